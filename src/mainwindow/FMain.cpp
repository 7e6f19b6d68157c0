// TForm1: creation, the first paint's start-up steps, the title screen, painting, the main
// timer and closing.
#include "FMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <filesystem>

#include "TNetTable.h"
#include "UCp1251.h"
#include "UDialogLookNames.h"
#include "UDialogMessages.h"
#include "UDirectories.h"
#include "UGameLoop.h"
#include "UHintBalloon.h"
#include "UOwnArchive.h"
#include "UPictureQt.h"
#include "UStatusDecor.h"
#include "UWaitCursor.h"
#include "UWindowNet.h"
#include "UWindowNewsChat.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

// The title screen's fixed client size. DrawTitleBase paints an image of exactly this size, and
// FormCreate fixes the window to it until a game sets the table size.
constexpr int TitleWidth = 760;
constexpr int TitleHeight = 500;
const QString VersionText = QStringLiteral("V 5.7f");

void RaisedPanel(QPainter& p, QRect r) {
  p.fillRect(r, QColor(0xC0, 0xC0, 0xC0));
  for (int i = 0; i < 2; ++i) {
    const QRect b = r.adjusted(i, i, -i, -i);
    p.setPen(Qt::white);
    p.drawLine(b.topLeft(), b.topRight());
    p.drawLine(b.topLeft(), b.bottomLeft());
    p.setPen(Qt::black);
    p.drawLine(b.bottomLeft(), b.bottomRight());
    p.drawLine(b.topRight(), b.bottomRight());
  }
  const QRect s = r.adjusted(5, 5, -5, -5);
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawLine(s.topLeft(), s.topRight());
  p.drawLine(s.topLeft(), s.bottomLeft());
  p.setPen(Qt::white);
  p.drawLine(s.bottomLeft(), s.bottomRight());
  p.drawLine(s.topRight(), s.bottomRight());
}

// A text with a silver halo, readable where it crosses a logo.
void HaloText(QPainter& p, int x, int y, const QString& text, const QColor& colour) {
  p.setPen(QColor(0xE8, 0xE8, 0xE8));
  // The text is drawn four times, offset one pixel each way in light grey, then once on top in its
  // colour.
  for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
    p.drawText(x + d.x(), y + d.y(), text);
  }
  p.setPen(colour);
  p.drawText(x, y, text);
}

// The four small pictures that chase each other round the title: the suits.
void DrawChaser(QPainter& p, int picture, TPoint at) {
  static const char* const Symbols[4] = {"\u2665", "\u2660", "\u2666", "\u2663"};
  // Pictures 1 and 3 (heart and diamond in Symbols) are the red suits.
  const bool red = picture == 1 || picture == 3;
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0xFF, 0xFF, 0xF0));
  p.setPen(QColor(0x40, 0x40, 0x40));
  // The half-pixel offset puts the antialiased one-pixel outline on pixel centres, so it stays
  // sharp.
  p.drawRoundedRect(QRectF(at.X + 0.5, at.Y + 0.5, 23, 23), 4, 4);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(20);
  p.setFont(font);
  p.setPen(red ? QColor(0xC0, 0x10, 0x10) : Qt::black);
  p.drawText(QRect(at.X, at.Y, 24, 24), Qt::AlignCenter, QString::fromUtf8(Symbols[picture - 1]));
}

}  // namespace

// The dialogs' sounds go through the window's, obeying SoundOn.
class TForm1::TWindowDialogSounds : public TDialogSounds {
 public:
  // Holds a reference to the window, which owns this object through FDialogSounds.
  explicit TWindowDialogSounds(TForm1& form) : F(form) {}
  void PlaySound(std::string_view name) override { F.PlaySound(name); }

 private:
  TForm1& F;
};

bool TForm1::PurpleScreen(bool table) const {
  // Design 1 is the purple one; the table and the menu each have their own design setting.
  return (table ? FSettings.TableDesign : FSettings.MainMenuDesign) == 1;
}

void TForm1::LoadScreenBackground(bool table) {
  // When both screens share a design, the background already loaded fits and nothing is reloaded.
  if (FSettings.MainMenuDesign == FSettings.TableDesign) return;
  LoadBackground(table);
  ReportMissingLibraries();
  // FTableDirty makes the next paintEvent rebuild the table image with the new background.
  FTableDirty = true;
}

void TForm1::LoadBackground(bool table) {
  const bool purple = PurpleScreen(table);
  // Settings fall back only when the purple background failed and the library cannot be opened; a
  // failed load of another design changes nothing here.
  if (!FAssets->LoadTableBackground(FChoice, purple) && purple &&
      !FOpener(DialogGraphicsLibrary)) {
    // Without the dialog graphics library there is no purple design: the customizable one
    // stays, so its attention box is not shown again at every change of screen.
    FSettings.PurpleDesign = false;
    FSettings.MainMenuDesign = 0;
    FSettings.TableDesign = 0;
  }
}

TDialogContext TForm1::DialogContext() {
  // The context's lambdas capture this, so a context must not be used after the window is gone.
  TDialogContext context;
  context.Sounds = FDialogSounds.get();
  context.Pictures = FDialogPictures.get();
  context.Look = DialogLookOf(FSettings);
  // The button firework of a dialog's "Ok"; it asks SaluteButtons when it goes off.
  context.Firework = [this] { SaluteButton(); };
  context.LibraryMissing = [this] { DialogLibraryMissing(); };
  context.ApplyCursors = [this](QWidget* dialog) { ApplyDialogCursors(dialog); };
  return context;
}

// A dialog found the dialog graphics library missing: the grey look from now on, said once.
void TForm1::DialogLibraryMissing() {
  FSettings.PurpleDesign = false;
  FSettings.AuxDesign = 2;
  FDialogs->ShowMissingLibrary(this, std::string(DialogGraphicsLibrary));
}

TForm1::TForm1(TResourceLibrary own, std::unique_ptr<TWindowDialogs> dialogs, QWidget* parent)
    : QWidget(parent), FDialogs(std::move(dialogs)) {
  // FOpener is set before FAssets is built, because TAssets opens libraries through the lambda
  // that calls it.
  FOpener = [](std::string_view file) { return OpenResourceLibrary(file); };
  FCursors = std::make_unique<TOwnCursors>();
  // A cursor missing from the archive leaves the system's; the first paint says so when the
  // settings ask for the own cursors.
  FCursors->Load(own);
  FCursorError = FCursors->Error();
  FAssets = std::make_unique<TAssets>(std::move(own),
                                      [this](std::string_view file) { return FOpener(file); });
  const TAssets* assets = FAssets.get();
  // The button pictures reach the assets through a raw pointer, cleared again in the destructor.
  TQelCardsButton::SetDefaultPictures([assets](std::string_view n) { return assets->Picture(n); });
  FFirework = std::make_unique<TFirework>();
  FFirework->SetStrip(FAssets->LoadLibraryPng("GTouch", DialogGraphicsLibrary));
  FGifRecorder = std::make_unique<TGifRecorder>([this] { return CaptureGifFrame(); },
                                                std::filesystem::path(RecordDirs().ProgramDir));
  FPictures = std::make_unique<TWindowPictures>(*FAssets);
  FVectorCards = std::make_unique<TVectorCards>();
  FPictures->SetVectorCards(FVectorCards.get());
  FSound = std::make_unique<TWindowSound>(*FAssets, FOpener, this);
  FDialogSounds = std::make_unique<TWindowDialogSounds>(*this);
  FDialogPictures = std::make_unique<TAssetDialogPictures>(*FAssets);
  FDialogs->Context = [this] { return DialogContext(); };
  // While a request to the online service is out, the window paints but the game waits.
  FRequestWaiter = std::make_unique<TEventLoopWaiter>([this](bool waiting) {
    // FBusyDepth counts open busy sections; Timer1Timer skips ticks and closeEvent defers while it
    // is above 0.
    FBusyDepth += waiting ? 1 : -1;
  });
  FOnline = std::make_unique<TOnlineSession>(std::make_unique<TCurlTransport>(*FRequestWaiter));
  FRated = std::make_unique<TRatedWindow>(
      *this, *FDialogs, *FOnline,
      TRatedWindow::THooks{[this](std::string_view name) { PlaySound(name); },
                           [this] { return DialogContext(); }});
  FEvents = MakeEvents();
  // The network table may lay out a client's first deal before the game's own start.
  FState.Events = FEvents.get();
  // The controls must exist before FormCreate, which enables and disables MRadio, MChat and
  // Button9.
  CreateControls();
  CreateNetControls();
  CreateNewsChat();
  CreateTourControls();
  ShareAccountWithTournament();
  FormCreate();
}

TForm1::~TForm1() {
  // The state is pointed back at NoEvents before the members are destroyed, so no rule procedure
  // reaches the destroyed FEvents.
  FState.Events = &TGameState::NoEvents;
  // The buttons' pictures came from this window's assets.
  TQelCardsButton::SetDefaultPictures({});
}

void TForm1::SetSilent(bool silent) {
  FSilent = silent;
  FSound->SetSilent(silent);
  // Going silent also stops music that is already playing.
  if (silent && FMusic) FMusic->SetMusic(false);
}

void TForm1::SetLibraries(TLibraryOpener opener) {
  FOpener = std::move(opener);
  // The sound object keeps its own copy of the opener, so it is given the new one too.
  FSound->SetOpener(FOpener);
}

void TForm1::FormCreate() {
  FRadio = std::make_unique<TWindowRadio>(
      this, TWindowRadioHooks{[this](std::string_view name) { return FAssets->Picture(name); },
                              [this] { return DialogContext(); },
                              [this](const QString& text) { FDialogs->ShowError(this, text); }});
  connect(MRadio, &QAction::triggered, this, [this] { FRadio->OpenDialog(); });
  FDirs = RecordDirs();
  FLocalClub = {LocalClubPath(FDirs), true};
  FNetClub = {NetClubPath(FDirs), true};
  // Start-up account state; EndDealButtons treats only state 3 specially.
  FState.AccountState = 1;
  FState.TourneyRunning = false;
  setWindowTitle(WordText(Words::GameName));
  move(0, 0);
  setFixedSize(TitleWidth, TitleHeight);
  setAutoFillBackground(false);
  setMouseTracking(true);
  FTitleShown = true;
  FMenuShown = false;
  FFirstPaintPending = true;
  FState.GameRunning = false;
  ShowMenuControls(false);
  ShowTableControls(false);
  SetPopupForGame(false);
  MRadio->setEnabled(false);
  MChat->setEnabled(false);
  Button9->setToolTip(QStringLiteral("20"));
  // Defaults with the anonymous name stand until FirstPaint reads the settings file.
  FSettings = DefaultSettings(Text(Words::MrX, LanguageEnglish));
  // 20 ms drives the title animation; play uses Timer1DealMs.
  Timer1->setInterval(Timer1MenuMs);
  Timer1->start();
}

void TForm1::FormPaint() {
  // The start-up steps run once, from the first paintEvent through a zero timer, so they run after
  // the window is shown and outside the paint handler.
  if (!FFirstPaintPending) return;
  FFirstPaintPending = false;
  FirstPaint();
}

void TForm1::FirstPaint() {
  // Reset to defaults before the club check, so a refused start keeps defaults; LoadSettings below
  // replaces them.
  FSettings = DefaultSettings(Text(Words::MrX, LanguageEnglish));
  DrawTitleBase();
  PrepareProgramDir(FDirs, DataDirectory().string());
  // The local club's structure check feeds both the local club file check and the language choice.
  const TClubStructureCheck structure = CheckClubFileStructure(FLocalClub.Path);
  for (TClubFile* file : {&FLocalClub, &FNetClub}) {
    const TClubCheck check =
        CheckClubFile(*file, true, file == &FLocalClub && structure.StructureWrong);
    if (!check.Message.Empty()) ShowRecordsMessage(check.Message);
    if (!check.Usable) {
      // The program refuses to run without its club; the settings are not written.
      FClubBad = true;
      FStopped = true;
      Timer1->stop();
      // The close is posted rather than called inside this step; FStopped makes FormCloseQuery
      // accept without asking or saving.
      QTimer::singleShot(0, this, [this] { close(); });
      return;
    }
  }
  const std::string anonymous = Text(Words::MrX, LanguageEnglish);
  const TSettingsLoad load = LoadSettings(SettingsPath(FDirs), anonymous);
  FSettings = load.Settings;
  FOnline->Start(FSettings, load.ReadToEnd);
  StartNewsChat();
  if (!FSilent) FRadio->PrepareRadio(FOnline->LibraryWebFolder(), FSettings.RadioListFromServer);
  if (structure.RussianLanguage) FSettings.Language = LanguageRussian;
  FState.NetGame = FSettings.NetGame;  // the club, banner and games of the Multiplayer option
  // A stored language without tables (10..20) speaks English, and the options say so.
  SetLanguage(InterfaceLanguage(FSettings.Language));
  setWindowTitle(WordText(Words::GameName));
  SetInfoBalloonFontFace(QString::fromStdString(FSettings.FontName[1]));
  ApplyCursors();
  ApplyNewButtons(this, FSettings.NewButtons);
  FLastName = FSettings.PlayerName;
  const auto local = ReadClubFile(FLocalClub.Path);
  // The edition is read from the local club file; for that edition the start-up settings save and
  // music-file removal are skipped.
  const bool makersEdition = local && (*local)[16].substr(6, 3) == ReservedEditionLabel;
  ReportStartToService(makersEdition);
  if (!makersEdition) {
    if (FMusic) FMusic->RemoveMusicFile();
    const TWriteOutcome saved = SaveSettings(SettingsPath(FDirs), FSettings, FClubBad);
    if (!saved.Ok && !saved.Skipped) ShowRecordsMessage(saved.Message);
  }
  AutoLogIn();
  ApplyWindowSize();
  if (!FSilent) {
    // The player is created only when not silent; FMusic stays null otherwise, which is why other
    // code tests it first.
    FMusic = std::make_unique<TMusicPlayer>(this);
    const std::vector<uint8_t> song = FAssets->OwnData("MidiSong");
    if (!song.empty()) {
      const QByteArray bytes(reinterpret_cast<const char*>(song.data()),
                             static_cast<qsizetype>(song.size()));
      if (!FMusic->PrepareMusic(bytes)) {
        FDialogs->ShowError(this, WordText(Words::CantCreateMusicFile));
      } else if (FSettings.MusicOn) {
        FMusic->SetMusic(true);
      }
    }
    FRadio->PreparePlayer();
  }
}

void TForm1::ApplyWindowSize() {
  // Full screen uses the recorded full-screen client size, else the screen's size, else 1920x1080
  // when no screen is known. Other window sizes pass an invalid QSize.
  const QSize client =
      FSettings.WindowSize == FullScreen
          ? (FFullScreenClient.isValid() ? FFullScreenClient
                                         : (screen() ? screen()->size() : QSize(1920, 1080)))
          : QSize();
  FScale = ScaleForWindow(FSettings.WindowSize, client.width(), client.height());
  const TCardSlot slot = CardSlotFor(FScale, true);
  FChoice.CardSet = FSettings.CardSet;
  FChoice.DeckBack = FSettings.DeckBack;
  FChoice.DeckAlwaysOne = FSettings.DeckAlwaysOne;
  FChoice.Background = FSettings.Background;
  FChoice.BackgroundColour = FSettings.BackgroundColour;
  FChoice.CardMode = slot.CardMode;
  FChoice.SmallWindow = FScale.IsSmallWindow();
  FChoice.TableSize = QSize(FScale.TableWidth, FScale.TableHeight);
  {
    // The block limits the wait cursor to the loading of card faces and background.
    const TWaitCursor wait(OwnCursorsFor(TCursorRole::Wait));
    FAssets->LoadCardFaces(FChoice);
    // The table's background is loaded only while a game runs and the menu is hidden; otherwise
    // the menu's is loaded.
    LoadBackground(FState.GameRunning && !FMenuShown);
  }
  ReportMissingLibraries();
  ApplyPictures();
}

void TForm1::ApplyPictures() {
  // The choice is written back into the settings, so the next SaveSettings stores what is shown.
  FSettings.CardSet = static_cast<uint8_t>(FChoice.CardSet);
  FSettings.DeckBack = static_cast<uint8_t>(FChoice.DeckBack);
  FSettings.Background = FChoice.Background;
  FSettings.BackgroundColour = static_cast<uint8_t>(FChoice.BackgroundColour);
  FLayout = LayoutTable(FScale, FChoice.WideDeck);
  FPictures->SetTableSize(FChoice.TableSize);
  TFontRoles fonts;
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    fonts[i].Face = QString::fromStdString(FSettings.FontName[i]);
    fonts[i].Percentage = FSettings.FontScale[i];
  }
  // The view is rebuilt for every new layout. Each font role pairs FontName[i] with FontScale[i].
  FView = std::make_unique<TTableView>(FLayout, *FPictures, fonts, ScreenRatio());
  ResizeMemoPanel();
  FTableDirty = true;
  if (FMenuShown) LayoutMenuScreen();
  if (FState.GameRunning) {
    // The window takes the table size only during a game; the menu lays itself out above.
    setFixedSize(TableClientSize());
    ShowTableControls(true);
    RefreshTable();
  }
}

QSize TForm1::TableClientSize() const {
  return {FScale.TableWidth, FScale.TableHeight};
}

void TForm1::DrawTitleBase() {
  FTitleImage = QImage(TitleWidth, TitleHeight, QImage::Format_RGB32);
  FTitleImage.fill(Qt::black);
  QPainter p(&FTitleImage);
  RaisedPanel(p, QRect(QPoint(130, 50), QPoint(630, 450)));
  RaisedPanel(p, QRect(QPoint(230, 150), QPoint(530, 350)));
  // The logos go under the texts, so that a long credits line stays readable over them.
  const QImage logo = FPictures->Picture("Logo");
  if (!logo.isNull()) {
    for (const TRect& at : TitleLogos) p.drawImage(at.Left, at.Top, logo);
  }
  QFont font(QStringLiteral("Comic Sans MS"));
  font.setPixelSize(22);
  p.setFont(font);
  const QFontMetrics metrics(font);
  // drawText takes a baseline, so adding the ascent puts the text's top at y 240.
  HaloText(p, 250, 240 + metrics.ascent(), WordText(Words::CreditsLine), QColor(0x00, 0x00, 0xFF));
  const QString release = WordText(Words::ReleaseDateLine);
  const TPoint releaseAt = TitleReleaseLineAt(metrics.horizontalAdvance(release), metrics.height());
  HaloText(p, releaseAt.X, releaseAt.Y + metrics.ascent(), release, QColor(0x00, 0x64, 0x64));
  p.setPen(Qt::black);
  // The version line is centred between x 230 and 530, the inner panel's edges.
  p.drawText(CentredTextX(230, 530, metrics.horizontalAdvance(VersionText)), 315 + metrics.ascent(),
             VersionText);
}

void TForm1::DrawTitleTick() {
  if (FTitleImage.isNull()) DrawTitleBase();
  QPainter p(&FTitleImage);
  // The letters' band and the chasers' track are laid down again, then drawn anew.
  p.fillRect(QRect(237, 165, 287, 66), QColor(0xC0, 0xC0, 0xC0));
  for (int picture = 1; picture <= 4; ++picture) {
    const TPoint at = TitleChaserPosition(picture, FTitleTicks);
    // Each chaser's old place, before FTitleTicks advances, is covered with a 28x28 grey square: 2
    // pixels beyond the 24-pixel card on each side.
    p.fillRect(QRect(at.X - 2, at.Y - 2, 28, 28), QColor(0xC0, 0xC0, 0xC0));
  }
  // UTF-32 gives one element per letter, matching TitleLetterX's one x per letter.
  const std::u32string word = QString::fromStdString(Text(Words::TitleWord)).toStdU32String();
  const std::vector<int> xs = TitleLetterX(word);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(44);
  font.setBold(true);
  p.setFont(font);
  const QFontMetrics metrics(font);
  for (std::size_t k = 0; k < xs.size(); ++k) {
    // Each letter gets its colour from FTitleRing by its 1-based position; Tick below shifts the
    // colours for the next frame.
    p.setPen(QColor(QRgb(FTitleRing.LetterColour(static_cast<int>(k) + 1))));
    const char32_t letter = word[k];
    p.drawText(xs[k], TitleLetterY + metrics.ascent(), QString::fromUcs4(&letter, 1));
  }
  // The ticks advance between erasing and drawing, so each chaser moves one step per timer tick.
  ++FTitleTicks;
  FTitleRing.Tick();
  for (int picture = 1; picture <= 4; ++picture) {
    DrawChaser(p, picture, TitleChaserPosition(picture, FTitleTicks));
  }
  update();
}

void TForm1::paintEvent(QPaintEvent* event) {
  // The first paint only schedules FormPaint, so the start-up steps run after this paint has
  // finished.
  if (FFirstPaintPending) QTimer::singleShot(0, this, [this] { FormPaint(); });
  FollowScreenRatio();
  QPainter p(this);
  if (FTitleShown) {
    if (FTitleImage.isNull()) DrawTitleBase();
    p.drawImage(0, 0, FTitleImage);
    return;
  }
  // During a card flight, the prepared flight image is shown instead of the table.
  if (FFlying && !FFlightImage.isNull()) {
    p.drawImage(0, 0, FFlightImage);
    return;
  }
  if (FMenuShown || !FState.GameRunning) {
    if (FMenuImage.isNull()) DrawMenuPicture();
    // Piece by piece: the idle menu repaints six small flames at every tick, and a picture
    // drawn under a clip of several rectangles costs as much as the box around them all.
    for (const QRect& r : event->region()) p.drawImage(r.topLeft(), FMenuImage, r);
    return;
  }
  // The table image is rebuilt only when marked dirty, as RefreshTable and the picture changes do.
  if (FTableDirty || FTableImage.isNull()) {
    FTableImage = WindowPicture(FState);
    FTableDirty = false;
  }
  p.drawImage(0, 0, FTableImage);
  DrawKeyFocus(p);
  if (!FGifBanner.isNull()) p.drawImage(FGifBannerAt, FGifBanner);
}

QImage TForm1::WindowPicture(const TGameState& s) const {
  SetVectorDeck();
  QImage window = FView->DrawWindow(s, FTexts);
  DrawMemoPanel(window);
  DrawTourClock(window);
  return window;
}

void TForm1::RefreshTable() {
  if (FState.GameRunning) UpdatePlates();
  FTableDirty = true;
  update();
}

void TForm1::Timer1Timer() {
  // While busy, ticks are dropped, not queued: a hold, a flight, a synchronous sound, a dialog or
  // an online request is under way.
  if (FBusyDepth > 0) return;
  if (FTitleShown) {
    DrawTitleTick();
    return;
  }
  if (FMenuShown) RefreshMenuScreen();
  if (!FState.GameRunning) return;
  // The tick counts as busy, so events processed inside it (as in Hold) cannot start another tick
  // or close the window.
  TBusy busy(FBusyDepth);
  Timer1Tick(FState);
}

void TForm1::Hold(int ms) {
  // A silent window does not wait at all.
  if (FSilent || ms <= 0) return;
  TBusy busy(FBusyDepth);
  QElapsedTimer clock;
  clock.start();
  // Paint and timer events are processed in 10 ms slices with 5 ms sleeps, while user input and
  // socket events stay queued. A 2000 ms capture hold runs about 130 such rounds.
  while (clock.elapsed() < ms) {
    // A network partner's message waits too: it must not change the game in mid-hold.
    QCoreApplication::processEvents(
        QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers, 10);
    QThread::msleep(5);
  }
}

void TForm1::PlaySound(std::string_view name) {
  TBusy busy(FBusyDepth);
  // Busy around the sound, so a synchronous sound holds off ticks while it plays.
  FSound->PlayResourceSound(name, IsSynchronousSound(name), FSettings.SoundOn);
}

void TForm1::ReportMissingLibraries() {
  for (const std::string& file : FAssets->TakeMissing()) FDialogs->ShowMissingLibrary(this, file);
}

void TForm1::ShowRecordsMessage(const TRecordsMessage& message) {
  FDialogs->ShowRecordsMessage(this, message);
}

void TForm1::keyReleaseEvent(QKeyEvent*) {
  FormKeyUp();
}

void TForm1::FormKeyUp() {
  // Keys and clicks leave the title only after the start-up steps ran and the start was not
  // refused.
  if (FTitleShown && !FFirstPaintPending && !FStopped) LeaveTitle();
}

void TForm1::Image1Click() {
  if (FTitleShown && !FFirstPaintPending && !FStopped) LeaveTitle();
}

void TForm1::LeaveTitle() {
  // The timer is stopped while the menu is laid out, then restarted at the menu rate; FMenuShown
  // is set last.
  Timer1->stop();
  FTitleShown = false;
  MRadio->setEnabled(true);
  if (FRadio->RestartAfterTitle() && FMusic) FMusic->SetMusic(false);
  MChat->setEnabled(true);
  LayoutMenuScreen();
  Timer1->setInterval(Timer1MenuMs);
  Timer1->start();
  FMenuShown = true;
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (FBusyDepth > 0) {
    // A card flight, the capture's hold, a synchronous sound or a dialog of a command is
    // running: the move finishes first, then the request is answered as usual.
    event->ignore();
    // The poll timer is created once and reused. Every 20 ms it checks whether the busy section
    // has ended.
    if (FDeferredClose == nullptr) {
      FDeferredClose = new QTimer(this);
      FDeferredClose->setInterval(20);
      connect(FDeferredClose, &QTimer::timeout, this, [this] { AnswerDeferredClose(); });
    }
    FDeferredClose->start();
    return;
  }
  if (FormCloseQuery()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void TForm1::AnswerDeferredClose() {
  if (FBusyDepth > 0) return;
  FDeferredClose->stop();
  // close() enters closeEvent again, now not busy, which goes on to FormCloseQuery.
  close();
}

bool TForm1::FormCloseQuery() {
  if (FDeferredClose != nullptr) FDeferredClose->stop();  // this is the answer
  // A refused start closes without a question and without saving.
  if (FStopped) return true;
  // Busy while the question is open, so the game does not tick on behind the dialog.
  TBusy busy(FBusyDepth);
  const bool inGame = !FTitleShown && !FMenuShown;
  if (inGame) {
    PlaySound("WOpenFo");
    if (!FDialogs->AskLeaveGame(this)) return false;
  }
  if (FMusic) FMusic->SetMusic(false);
  FRadio->Shutdown();
  SaveGifRecording();
  CloseHintBalloons();
  // Settings are saved only if FirstPaint ran; before that FSettings hold only defaults.
  if (!FFirstPaintPending) {
    if (FMusic) FMusic->RemoveMusicFile();
    const TWriteOutcome saved = SaveSettings(SettingsPath(FDirs), FSettings, FClubBad);
    if (!saved.Ok && !saved.Skipped) ShowRecordsMessage(saved.Message);
  }
  // Leaving in mid-game removes the player's slot 1..5 from the club of the current mode, network
  // or local.
  if (inGame && FSession.PlayerSlot >= 1 && FSession.PlayerSlot <= 5) {
    const TWriteOutcome removed =
        RemoveMember(FState.NetGame ? FNetClub : FLocalClub, FSession.PlayerSlot);
    if (!removed.Ok && !removed.Skipped) ShowRecordsMessage(removed.Message);
  }
  CloseNetTable();
  Timer1->stop();
  // GameRunning is cleared last, so no later tick reaches the closed game.
  FState.GameRunning = false;
  return true;
}

}  // namespace dorvessa
