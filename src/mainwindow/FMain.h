#pragma once
// TForm1: the main window. It owns everything that lives as long as the program: the game
// state, the settings, the session of the player at the table, the loaded pictures and the
// sounds. It shows three screens in turn (the title, the menu with the club, the table), turns
// mouse clicks into calls of the game rules and the rules' events into pictures, flights and
// sounds; it never decides a rule itself.
//
// Threading: everything runs on the GUI thread. A blocking hold (the 2000 ms capture pause,
// a card flight, a synchronous sound) keeps the window painted and takes no input; while one
// runs, Timer1Timer and every handler that would change the game return at once.
#include <QCursor>
#include <QImage>
#include <QTime>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "FOptions.h"
#include "TAssets.h"
#include "TFirework.h"
#include "TGifRecorder.h"
#include "TMusicPlayer.h"
#include "TOwnCursors.h"
#include "UCardFlight.h"
#include "UClubFile.h"
#include "UDorvInt.h"
#include "UEventLoopWaiter.h"
#include "UMenuCalendar.h"
#include "UMenuDecor.h"
#include "UAccount.h"
#include "UOnlineSession.h"
#include "UStatusRules.h"
#include "URatedWindow.h"
#include "UQelCardsButton.h"
#include "URecordDirs.h"
#include "USession.h"
#include "USettings.h"
#include "UTableView.h"
#include "UTitleScreen.h"
#include "TTourLobby.h"
#include "UWindowDialogs.h"
#include "UWindowPictures.h"
#include "UWindowRadio.h"
#include "UWindowSound.h"
class QAction;
class QLineEdit;
class QPainter;
class QMenu;
class QPushButton;
class QTimer;
namespace dorvessa {
class TMemoLines;
class TMemoPanel;
class TNetSetup;
class TNetTable;
class TWindowNetSetup;
class TWindowNewsChat;
class TFTour4;
// The logged-in account for the tournament, or nothing (the account windows fill it).
using TTourAccountSource = std::function<std::optional<TTourAccount>()>;
// The window is also the options dialog's host: every change the dialog writes into the
// settings takes effect on the open window at once.
class TForm1 : public QWidget, public TOptionsHost {
 public:
  TForm1(TResourceLibrary own, std::unique_ptr<TWindowDialogs> dialogs, QWidget* parent = nullptr);
  ~TForm1() override;

  // Controls by their designer names.
  TQelCardsButton* Button1;  // club members 1..5
  TQelCardsButton* Button2;
  TQelCardsButton* Button3;
  TQelCardsButton* Button4;
  TQelCardsButton* Button5;
  TQelCardsButton* Button6;   // "New Player"
  TQelCardsButton* Button7;   // "To Begin" / "Take" / "Next game"
  TQelCardsButton* Button8;   // "Exit to menu"
  TQelCardsButton* Button9;   // "Top Ten"
  TQelCardsButton* Button10;  // "Options"
  TQelCardsButton* Button11;  // "Exit"
  TQelCardsButton* BHistory;
  TQelCardsButton* BMode;
  TQelCardsButton* Panel4;  // the club header
  QTimer* Timer1;
  QMenu* PopupMenu1;
  QAction* GenCount;
  QAction* Quit;
  QAction* ChangeName;
  QAction* MSpeed;
  QAction* Help;
  QAction* About;
  QAction* MRadio;
  QAction* MChat;
  QLineEdit* Edit1;     // the chat line of a network game
  QPushButton* BitBtn1;  // its send button

  // Handlers by their written names. Mouse coordinates are relative to the element.
  void FormPaint();  // the first call runs the start-up steps
  void FormKeyUp();
  void Image1Click();
  void Timer1Timer();
  void ImageCards4MouseUp(Qt::MouseButton button, int x, int y);
  void ImageCards4MouseMove(int x, int y);
  void ImageStolMouseUp(Qt::MouseButton button, int x, int y);
  void ImageStolMouseMove(int x, int y);
  void FormMouseMove();
  void ImageKonMouseEnter(const QPoint& globalAt);
  void MemberButtonClick(int slot);  // Button1Click..Button6Click
  void Button7Click();
  void Button8Click();
  void BModeClick();
  void Button9Click();    // the champions window
  void Button10Click();   // the options dialog
  void BHistoryClick();   // the history window
  void ImTRClick();       // the tournament picture
  void ImHpClick();       // the help picture
  void ImageAdvR2Click();  // the world record tables (the globe)
  void ImageAdvR3Click();  // the statistics window
  void ImCaptionClick();  // steps the caption colour
  void GenCountClick();
  void QuitClick();
  void ChangeNameClick();
  void MSpeedClick();
  void HelpClick();
  void AboutClick();
  // The end of a game: records, sounds, the end-of-game dialog, back to the menu screen.
  void ExitToMenu(int32_t gameScore, int32_t gameDealNo, const std::string& extra);
  // The chat line of a network game (Enter) and its send button; focus and keys on the
  // button (the hidden hand display).
  void Edit1KeyPress();
  void BitBtn1Click();
  void BitBtn1Enter();
  void BitBtn1Exit();
  void BitBtn1KeyPress(const QString& typed);

  // The network table (its sockets, the set-up, the messages) and the chat panel's lines.
  TNetTable& NetTable() const { return *FNet; }
  TNetSetup* NetSetup() const;
  const TMemoLines& ChatLines() const;

  // The tournament: where the account comes from, the online table and the lobby.
  void SetTourAccountSource(TTourAccountSource source);
  TTourTable& TourTable() const;
  TTourLobby& TourLobby() const;
  // Sits down at an online table directly, as the lobby hands over after a seat was taken
  // (the screen renderer); the first deal shows the table.
  void JoinTourTable(const TTourAccount& account, const QString& address, quint16 port, int place);

  // Screens and state, for the tests and the screen renderer.
  bool TitleShown() const { return FTitleShown; }
  bool MenuShown() const { return FMenuShown; }
  bool Stopped() const { return FStopped; }
  // Does the menu screen show its clock (the larger windows only)?
  bool ClockShown() const;
  const TGameState& State() const { return FState; }
  TGameState& MutableState() { return FState; }
  const TSettings& Settings() const { return FSettings; }
  TSettings& MutableSettings() { return FSettings; }
  const TSession& Session() const { return FSession; }
  // The online service: its client, addresses and what its directory said at start-up.
  TOnlineSession& Online() { return *FOnline; }
  // The player's account (FMainAccount.cpp): made on first use over the online client and the
  // user file of the family folder. AutoLogIn is the start-up log-in; ImAcClick the account
  // lamp's click; OpenAccountDialog shows TFAcc1 (true when the account state changed).
  TAccount& Account();
  void AutoLogIn();
  void ImAcClick();
  bool OpenAccountDialog(bool forGame);
  // A rated game for the account (slot 7) after "Play global rating" (AccountState 3): true
  // once its deposit is with the service and the game runs.
  bool StartAccountGame();
  // What the information display shows for its mode now.
  const TInfoValue& InfoValue() const { return FInfoValue; }
  // News and chat: the polls, the menu's sirens, the chat window and the passport.
  TWindowNewsChat& NewsChat() { return *FNewsChat; }
  void OpenChat();
  // Rated games of the account, the waiting banner and the statistics reports.
  TRatedWindow& Rated() { return *FRated; }
  const TTableLayout& Layout() const { return FLayout; }
  const TWindowSound& Sound() const { return *FSound; }
  // The table background loaded for the screen shown (the menu's or the table's design).
  QImage Background() const { return FAssets->Background(); }
  // The pictures the window hands to its dialogs (its archives and the graphics library).
  const TDialogPictures* DialogPictures() const { return FDialogPictures.get(); }
  const QString& PointerCursorArea() const { return FCursorArea; }
  // Frames of card flights shown since the window was made.
  int FlightFrames() const { return FFlightFrames; }
  // Tests: no sound and no wait at all (holds, flights' pauses).
  void SetSilent(bool silent);
  // Tests: where the resource libraries come from (default: the program's folders).
  void SetLibraries(TLibraryOpener opener);
  // The client area of the full-screen window size (default: the screen's).
  void SetFullScreenClient(QSize size) { FFullScreenClient = size; }
  // Applies WindowSize: scales, card slot, pictures, the table view.
  void ApplyWindowSize();
  // The pointing hand at seat 1..4; 0 hides it.
  void ShowTurnPointer(int seat);
  // Redraws the table from the state now (the renderer marks cards and picks one first).
  void RefreshTable();
  // The menu screen's decorations (tests and the renderer).
  const TMenuDecorLayout& MenuDecor() const { return FDecor; }
  // The time of day the menu screen's clock and information display follow (default: the
  // system's; tests set their own), and the mode 1..7 the information display shows.
  void SetTimeOfDay(std::function<QTime()> now) { FTimeOfDay = std::move(now); }
  int InfoDisplayMode() const { return FInfoMode; }
  // The menu screen's holiday calendar, and the day it shows (default: the system's date;
  // tests set their own).
  const TMenuCalendar& Calendar() const { return *FCalendar; }
  TMenuCalendar& MutableCalendar() { return *FCalendar; }
  void SetToday(std::function<QDate()> today) { FToday = std::move(today); }
  const TGifRecorder& GifRecorder() const { return *FGifRecorder; }
  // Keyboard play: the focus mark stands on hand place Index (1..the cards in hand) or, when
  // OnTable, on table slot Index (1..9).
  struct TKeyFocus {
    bool OnTable = false;
    int Index = 1;
  };
  TKeyFocus KeyFocus() const { return FKeyFocus; }
  // The mark's rectangle in the window (empty when it stands on no card).
  QRect KeyFocusRect() const;
  const TFirework& Firework() const { return *FFirework; }
  // The internet radio and the music player (UWindowRadio).
  TWindowRadio& RadioPart() { return *FRadio; }

  // TOptionsHost: the options dialog's changes, applied to the open window.
  void OnSoundChanged() override;
  void OnMusicChanged() override;
  void OnGifAnimationChanged() override;
  void OnFlyCardsChanged() override;
  void OnCursorChanged() override;
  void OnNewButtonsChanged() override;
  void OnNetGameChanged() override;
  void OnLanguageChanged() override;
  void OnWindowSizeChanged() override;
  void OnSpeedChanged() override;
  void OpenPassport() override;
  bool OnDeckChanged() override;
  bool OnBacksChanged() override;
  bool OnBackgroundChanged() override;
  bool OnDesignChanged() override;
  void OnFiguresHavePointsChanged() override;
  void OnFontsChanged() override;
  void OnGifRecordingChanged() override;
  void OnRadioListChanged() override;
  void OnSaluteChanged() override;
  void OnKeyboardPlayChanged() override;
  std::vector<QImage> SampleCards() const override;
  QImage SampleBack() const override;
  QSize ScreenSize() const override;
  TLibraryCheck CheckLibraries() const override;
  std::string LibraryWebFolder() const override;
  void OnLibraryDownloaded(int kind) override;

 protected:
  // The table buttons' text turns dark when they are disabled (their skin is lightened).
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  class TWindowEvents;
  class TWindowDialogSounds;
  class TSendButtonKeys;
  friend class TWindowEvents;
  // Counts nested holds and handlers; Timer1Timer and the handlers do nothing while set.
  class TBusy {
   public:
    explicit TBusy(int& depth) : FDepth(depth) { ++FDepth; }
    ~TBusy() { --FDepth; }
    TBusy(const TBusy&) = delete;
    TBusy& operator=(const TBusy&) = delete;

   private:
    int& FDepth;
  };

  std::unique_ptr<TGameEvents> MakeEvents();
  // Keyboard play (FMainKeys.cpp): on while a game shows and the setting is on.
  bool KeyboardPlayActive() const;
  // One key of keyboard play; false when the key is not one of its keys.
  bool KeyboardPlayKey(int key);
  void DrawKeyFocus(QPainter& p) const;
  // Reads the chosen member's row (slot 1..5) or takes the newcomer's answer (slot 6) into the
  // session; false, after the club file's message, when the row cannot be read any more.
  bool BeginSession(int slot, const TWelcomeAnswer& answer);
  // The table background for the screen; a purple design whose library is missing is cleared.
  void LoadBackground(bool table);
  // A close request that came while a step was running is answered once it is done.
  void AnswerDeferredClose();
  void FormCreate();
  void FirstPaint();
  bool FormCloseQuery();
  void CreateControls();
  void LeaveTitle();
  void DrawTitleBase();
  void DrawTitleTick();
  void LayoutMenuScreen();
  void RefreshMenuScreen();
  static int ClockFace(QTime now);
  void DrawMenuPicture();
  QRect CaptionRect() const;
  void ShowMenuControls(bool shown);
  void ShowTableControls(bool shown);
  void StartNewGame();
  void BackToMenu();
  void SetPopupForGame(bool inGame);
  void UpdateCursor(const QPoint& at);
  // The balloon of side icon `index` of the menu screen, and closing it.
  void ShowSideIconBalloon(int index);
  void CloseMenuBalloon();
  // The program's own cursors on every button while OwnCursor is set, the system's otherwise.
  void ApplyCursors();
  void SetPointer(bool hand);
  // Every push button of the window.
  std::vector<TQelCardsButton*> AllButtons() const;
  // The look of the buttons for the designs, the fonts and NewButtons.
  void StyleButtons();
  // Shrinks a centred button's font from its styled size until the caption fits the skin.
  static void FitButtonText(TQelCardsButton* button);
  // Captions of everything open that carries text, in the current language.
  void ApplyCaptions();
  // The firework at the pointer after a button press (SaluteButtons).
  void SaluteButton();
  // The loaded pictures and their fall-backs into the settings, the table laid out for them.
  void ApplyPictures();
  // The deck (or only the backs) of the settings loaded; false when the one asked for fell
  // back because its library is missing (whose attention box is shown).
  bool ReloadCards(bool faces);
  void StartGifRecording();
  void SaveGifRecording();
  QImage CaptureGifFrame();
  QSize TableClientSize() const;
  // Holds the window for ms milliseconds, painted and deaf to input.
  void Hold(int ms);
  void PlaySound(std::string_view name);
  void ShowRecordsMessage(const TRecordsMessage& message);
  // Attention boxes for the libraries the last loads did not find (their fall-backs are used).
  void ReportMissingLibraries();
  TDialogContext DialogContext();
  // The own or the system's cursors on a dialog's buttons and edit fields.
  void ApplyDialogCursors(QWidget* dialog);
  // The own cursors when the setting asks for them and this one could be read; else null.
  TOwnCursors* OwnCursorsFor(TCursorRole role) const;
  // Whether the screen about to show (the table or the menu) has the purple design.
  bool PurpleScreen(bool table) const;
  // Loads the background of the screen about to show when the two designs differ.
  void LoadScreenBackground(bool table);
  void DialogLibraryMissing();
  QString PlayerDisplayName() const;
  void UpdatePlates();
  // Card flights: the window's picture without the moving cards is `clean`.
  void FlyCard(TPoint from, TPoint to, bool eraseAtEnd, TCard card, const QImage& clean);
  void FlyCardGroup(int seat, const std::vector<TFlyingCard>& cards, const QImage& clean);
  void FlightPause();
  void ShowFlightFrame(const QRect& rect);
  QImage WindowPicture(const TGameState& s) const;
  // Dense screens (FMainDense.cpp): the device pixel ratio the table is drawn at, a new table
  // view when the window's screen changed it, and the deck the artwork draws.
  qreal ScreenRatio() const;
  void FollowScreenRatio();
  void SetVectorDeck() const;
  // Network play (FMainNet.cpp).
  void CreateNetControls();
  bool NetworkGame() const;
  void NetSetupChanged();
  void NetSetupDone(const TNetWelcome& net);
  void PrepareNetGame();
  void NetDealStarted();
  void NetGameAborted();
  void NetChatReceived(int netSeat, const QByteArray& text);
  void CloseNetTable();
  std::vector<std::string> NetSeatNames() const;
  QString NetPlayerName(int seat) const;
  void ShowNetControls(bool shown);
  void EnableChat(bool on);
  void ResizeMemoPanel();
  void DrawMemoPanel(QImage& window) const;

  // The tournament (FMainTour.cpp).
  void CreateTourControls();
  void OpenTourLobby();
  void TourDealStarted(bool first);
  void StartTourGame(const TTourAccount& account);
  void TourEnded(TTourEnd why, const QByteArray& name);
  void TourExitToMenu();
  void DrawTourClock(QImage& window) const;

  TPictureSource OwnPictures() const;
  QColor BaseColour() const;

  std::unique_ptr<TWindowDialogs> FDialogs;
  TLibraryOpener FOpener;
  std::unique_ptr<TEventLoopWaiter> FRequestWaiter;
  std::unique_ptr<TOnlineSession> FOnline;
  // The account and the information display's value (FMainAccount.cpp).
  std::unique_ptr<TAccount> FAccount;
  TInfoValue FInfoValue;
  int FInfoReadMode = 0;  // the mode FInfoValue was read for (0: none)
  bool AccountOnButton5() const;
  void AccountButtonClick();
  // The end of an account game records the history line only; after the end-of-game steps
  // the account is logged in again.
  TWriteOutcome RecordAccountGameEnd();
  void LeaveAccountGame();
  // The logged-in account for the rated games, the world tables and the tournament.
  void ShareAccount();
  void ShareAccountWithTournament();
  void ShowAccountOnButton5(const QFontMetrics& metrics);
  void ReadInfoDisplay(int mode);
  std::unique_ptr<TWindowNewsChat> FNewsChat;  // FMainChat.cpp
  void CreateNewsChat();
  void StartNewsChat();
  void NewsChatMenuLaidOut();
  void NewsChatMenuLeft();
  void OpenPassportDialog();
  std::unique_ptr<TRatedWindow> FRated;
  // The steps of the end of a game that talk to the online service (FMainRated.cpp).
  bool SettleRatedAtEnd();
  void ReportGameAtEnd(int32_t gameDealNo);
  void OfferAndPostAtEnd(bool cyclePost);
  void ReportStartToService(bool makersEdition);
  std::unique_ptr<TDialogSounds> FDialogSounds;
  std::unique_ptr<TAssetDialogPictures> FDialogPictures;
  TMenuDecorLayout FDecor;
  TMenuFlames FFlames;
  std::function<QTime()> FTimeOfDay = [] { return QTime::currentTime(); };
  TInfoSwitch FInfoSwitch;
  int FInfoMode = 1;    // the information display's mode shown now
  int FClockFace = -1;  // what the menu's clock shows now (ClockFace)
  std::array<TGifPicture*, 2> FGifPictures{};
  TMenuCalendar* FCalendar = nullptr;  // owned by the window as its child
  std::function<QDate()> FToday = [] { return QDate::currentDate(); };
  std::unique_ptr<TOwnCursors> FCursors;
  std::unique_ptr<TFirework> FFirework;
  std::unique_ptr<TGifRecorder> FGifRecorder;
  std::unique_ptr<TAssets> FAssets;
  std::unique_ptr<TWindowPictures> FPictures;
  std::unique_ptr<TVectorCards> FVectorCards;  // dense screens (FMainDense.cpp)
  std::unique_ptr<TWindowSound> FSound;
  std::unique_ptr<TMusicPlayer> FMusic;
  std::unique_ptr<TWindowRadio> FRadio;
  // Places the radio switch and the player buttons for the menu screen or hides them.
  void LayoutRadio(bool menu);
  std::unique_ptr<TGameEvents> FEvents;
  std::unique_ptr<TTableView> FView;
  TGameState FState;
  TSettings FSettings;
  TSession FSession;
  TRecordDirs FDirs;
  TClubFile FLocalClub;
  TClubFile FNetClub;
  TAssetChoice FChoice;
  TScale FScale;
  TTableLayout FLayout;
  TTableTexts FTexts;
  TFlightPace FPace;
  QSize FFullScreenClient;
  int32_t FStartDealNo = 0;  // the session's counters, read when the player was chosen
  int32_t FStartBaseScore = 0;
  std::unique_ptr<TNetTable> FNet;
  std::unique_ptr<TWindowNetSetup> FNetSetup;
  std::unique_ptr<TMemoPanel> FMemo;  // the chat panel of a network game
  QString FHiddenKeys;                // typed on the focused send button
  bool FChatWaitsForDeal = false;     // a client before its first deal
  std::string FLastName;    // cp1251: the newcomer proposed in the welcome dialog
  QString FCursorArea;
  QString FCursorError;  // the own cursors that could not be read, not yet said
  QImage FTitleImage;
  QImage FMenuImage;
  QImage FMenuBackground;  // the background at the window's size, under the decorations
  QImage FTableImage;
  QImage FFlightImage;  // the work copy while cards fly
  QImage FGifBanner;    // "Creating a GIF..." while a recording is written
  QPoint FGifBannerAt;
  bool FTableDirty = true;
  bool FTitleShown = true;
  bool FMenuShown = false;
  bool FFirstPaintPending = true;
  bool FStopped = false;
  bool FSilent = false;
  bool FClubBad = false;
  bool FFlying = false;
  bool FDealInfoShown = false;     // the deal information balloon
  bool FPlateHintShown = false;    // a plate's hint
  QWidget* FDealAnchor = nullptr;  // the deal picture's place, where its balloon points
  int FMenuBalloon = -1;           // the side icon whose balloon is open
  int FBusyDepth = 0;
  QTimer* FDeferredClose = nullptr;  // polls for the end of the step a close request waits for
  int FTitleTicks = 0;
  TTitleRing FTitleRing;
  TButtonCaption FButton7Caption = TButtonCaption::ToBegin;
  int FNoMoveSeat = 0;
  TKeyFocus FKeyFocus;
  qint64 FLastFlightEvents = 0;
  int FFlightFrames = 0;
  // The tournament.
  std::unique_ptr<TTourTable> FTour;
  std::unique_ptr<TTourLobby> FLobby;
  TTourAccountSource FTourAccount;
  TFTour4* FLobbyWindow = nullptr;  // while the lobby is open
  bool FTourStarting = false;       // the lobby closed for the first deal
  std::optional<TTourAccount> FTourJoining;  // JoinTourTable: waits for the first deal
  int FTopTenOrder = 0;             // the tournament top ten's order, kept for the run
  int32_t FTourStartScore = 0;      // the tournament score when the lobby opened
};
// The information display's value of `mode` (1..7) read from the service; not connected when
// the request failed (mode 6 also while the account is logged out).
TInfoValue ReadInfoValue(TServiceClient& client, int mode, const TAccount& account);

}  // namespace dorvessa
