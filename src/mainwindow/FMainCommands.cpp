// TForm1's commands: the controls and the popup menu, a new game, the table buttons, the end
// of a game (ExitToMenu) and abandoning one.
#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDate>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

#include "FMain.h"
#include "UCp1251.h"
#include "UDeal.h"
#include "UDialogMessages.h"
#include "UHintBalloon.h"
#include "UHumanInput.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

// Each control button is made the same way: its object name matches its field, it never takes
// keyboard focus, and it shows the pointing hand. The window passed as parent owns it.
TQelCardsButton* NewButton(QWidget* parent, const char* name) {
  auto* button = new TQelCardsButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

// The item starts without text. SetPopupForGame writes every item's words each time it runs.
QAction* NewItem(QMenu* menu, const char* name) {
  QAction* item = menu->addAction(QString());
  item->setObjectName(QString::fromLatin1(name));
  return item;
}

}  // namespace

// All buttons must exist before AllButtons() is used below, because that list is read from these
// fields. Each button's own click handler is connected after the salute connection.
void TForm1::CreateControls() {
  Button1 = NewButton(this, "Button1");
  Button2 = NewButton(this, "Button2");
  Button3 = NewButton(this, "Button3");
  Button4 = NewButton(this, "Button4");
  Button5 = NewButton(this, "Button5");
  Button6 = NewButton(this, "Button6");
  Button7 = NewButton(this, "Button7");
  Button8 = NewButton(this, "Button8");
  Button9 = NewButton(this, "Button9");
  Button10 = NewButton(this, "Button10");
  Button11 = NewButton(this, "Button11");
  BHistory = NewButton(this, "BHistory");
  BMode = NewButton(this, "BMode");
  Panel4 = NewButton(this, "Panel4");
  // The header takes no clicks, so it keeps the arrow cursor.
  Panel4->setCursor(Qt::ArrowCursor);
  // The club header only shows the column names.
  Panel4->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Qt runs a signal's slots in the order they were connected. The firework therefore fires before
  // the button's own handler, which is connected further down.
  for (TQelCardsButton* b : AllButtons()) {
    if (b != Panel4) connect(b, &QPushButton::clicked, this, [this] { SaluteButton(); });
  }
  Button7->installEventFilter(this);
  Button8->installEventFilter(this);
  FDealAnchor = new QWidget(this);
  // The anchor never catches clicks and starts hidden.
  FDealAnchor->setAttribute(Qt::WA_TransparentForMouseEvents);
  FDealAnchor->hide();
  for (std::size_t i = 0; i < FGifPictures.size(); ++i) {
    FGifPictures[i] = new TGifPicture(this);
    // Names run from 1 while the index runs from 0: index 0 gives "GifMenu1".
    FGifPictures[i]->setObjectName(QStringLiteral("GifMenu%1").arg(i + 1));
    FGifPictures[i]->hide();
  }
  FCalendar = new TMenuCalendar(this);
  QPushButton* members[6] = {Button1, Button2, Button3, Button4, Button5, Button6};
  // Slot numbers run 1..6 and the array runs 0..5. Slot is captured by value, so each button
  // reports its own number: Button5 calls MemberButtonClick(5).
  for (int slot = 1; slot <= 6; ++slot) {
    connect(members[slot - 1], &QPushButton::clicked, this,
            [this, slot] { MemberButtonClick(slot); });
  }
  connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
  connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
  connect(BMode, &QPushButton::clicked, this, [this] { BModeClick(); });
  connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
  connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
  connect(BHistory, &QPushButton::clicked, this, [this] { BHistoryClick(); });
  // The exit button closes the window directly, with no handler of its own.
  connect(Button11, &QPushButton::clicked, this, [this] { close(); });
  // The timer is only created here. ExitToMenu and BackToMenu set its menu interval, and
  // BackToMenu starts it.
  Timer1 = new QTimer(this);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  PopupMenu1 = new QMenu(this);
  GenCount = NewItem(PopupMenu1, "GenCount");
  Quit = NewItem(PopupMenu1, "Quit");
  ChangeName = NewItem(PopupMenu1, "ChangeName");
  PopupMenu1->addSeparator();
  MSpeed = NewItem(PopupMenu1, "MSpeed");
  Help = NewItem(PopupMenu1, "Help");
  About = NewItem(PopupMenu1, "About");
  PopupMenu1->addSeparator();
  MRadio = NewItem(PopupMenu1, "MRadio");
  MChat = NewItem(PopupMenu1, "MChat");
  connect(GenCount, &QAction::triggered, this, [this] { GenCountClick(); });
  connect(Quit, &QAction::triggered, this, [this] { QuitClick(); });
  connect(ChangeName, &QAction::triggered, this, [this] { ChangeNameClick(); });
  connect(MSpeed, &QAction::triggered, this, [this] { MSpeedClick(); });
  connect(Help, &QAction::triggered, this, [this] { HelpClick(); });
  connect(About, &QAction::triggered, this, [this] { AboutClick(); });
  connect(MChat, &QAction::triggered, this, [this] { OpenChat(); });
  // Radio and chat belong to the online extras, which this build does not have.
  MRadio->setVisible(true);
  MChat->setVisible(true);
}

// All texts are rewritten on every call, so a change of words shows the next time the window
// switches between menu and game. Renaming is refused during a rated account game (AccountState 3)
// and a network game, matching the guard in ChangeNameClick.
void TForm1::SetPopupForGame(bool inGame) {
  GenCount->setText(WordText(Words::GeneralScore));
  Quit->setText(WordText(Words::ExitToMenu));
  ChangeName->setText(WordText(Words::ToChangeAName));
  MSpeed->setText(WordText(Words::Speed));
  Help->setText(WordText(Words::Help));
  About->setText(WordText(Words::About));
  MRadio->setText(WordText(Words::Radio));
  MChat->setText(WordText(Words::Chat));
  GenCount->setEnabled(inGame);
  Quit->setEnabled(inGame);
  ChangeName->setEnabled(inGame && FState.AccountState != 3 && !NetworkGame());
  // The radio and the chat are there from the menu screen on.
  MRadio->setEnabled(!FTitleShown);
  MChat->setEnabled(!FTitleShown);
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  // Over the own hand and the table a right click only speaks the card.
  if (FState.GameRunning && !FMenuShown) {
    // The test is half-open: a point on Left or Top counts as inside, one on Right() or Bottom()
    // does not. A click that lands on the hand or the table returns before the menu opens.
    const QPoint at = event->pos();
    const TRect hand = HandPictureRect(FLayout, LocalSeat);
    const auto inside = [&](const TRect& r) {
      return at.x() >= r.Left && at.x() < r.Right() && at.y() >= r.Top && at.y() < r.Bottom();
    };
    if (inside(hand) || inside(FLayout.Table)) return;
  }
  PopupMenu1->exec(event->globalPos());
}

// Button7, Button8 and the network controls are always shown or hidden together. They are placed
// only when shown. raise() keeps them above the table widgets created earlier, and styling comes
// after the new geometry.
void TForm1::ShowTableControls(bool shown) {
  Button7->setVisible(shown);
  Button8->setVisible(shown);
  ShowNetControls(shown);
  if (!shown) return;
  const auto place = [&](QPushButton* b, const TRect& r) {
    b->setGeometry(r.Left, r.Top, r.Width, r.Height);
    b->raise();
  };
  place(Button7, FLayout.NextGameButton);
  place(Button8, FLayout.ExitButton);
  StyleButtons();
}

// The list has fourteen buttons, header included. Callers that want only clickable buttons skip
// Panel4 themselves.
std::vector<TQelCardsButton*> TForm1::AllButtons() const {
  return {Button1, Button2, Button3,  Button4,  Button5,  Button6, Button7,
          Button8, Button9, Button10, Button11, BHistory, BMode,   Panel4};
}

// QCursor::pos() is in global screen coordinates, so the firework starts where the pointer is,
// wherever the window sits.
void TForm1::SaluteButton() {
  if (FSettings.SaluteButtons && !FSilent) FFirework->Fire(QCursor::pos());
}

// The menu screen must be up and nothing else busy. TBusy holds the busy depth while the dialog
// runs, so the other handlers that check FBusyDepth > 0 ignore clicks until it closes.
void TForm1::Button9Click() {
  if (!FMenuShown || FBusyDepth > 0) return;
  TBusy busy(FBusyDepth);
  PlaySound("WOpenFo");
  // The champions of the club the menu lists.
  FDialogs->OpenTopTen(this, FState.NetGame ? FNetClub.Path : FLocalClub.Path, FState.NetGame);
}

void TForm1::BHistoryClick() {
  if (!FMenuShown || FBusyDepth > 0) return;
  TBusy busy(FBusyDepth);
  PlaySound("WOpenFo");
  // History and top ten both read the club file of the current mode: network or local.
  FDialogs->OpenHistory(this, FDirs.ProgramDir, FState.NetGame ? FNetClub.Path : FLocalClub.Path);
}

void TForm1::ImTRClick() {
  if (!FMenuShown || FBusyDepth > 0) return;
  TBusy busy(FBusyDepth);
  PlaySound("WOpenFo");
  OpenTourLobby();
}

// The help picture opens the help, as the popup menu's "Help" does.
void TForm1::ImHpClick() {
  if (!FMenuShown || FBusyDepth > 0) return;
  HelpClick();
}

void TForm1::Button10Click() {
  if (!FMenuShown || FBusyDepth > 0) return;
  PlaySound("WOpenFo");
  // The dialog edits FSettings in place.
  FDialogs->OpenOptions(this, FSettings, *this);
  // What the dialog changed is in effect already; the club list follows the network mode.
  if (FMenuShown) LayoutMenuScreen();
}

void TForm1::StartNewGame() {
  // This order hides the menu and stops its music and timer before the first deal is laid out. The
  // fixed table size is set before the table buttons are placed into the layout's rectangles.
  TBusy busy(FBusyDepth);
  FMenuShown = false;
  LoadScreenBackground(true);
  ShowMenuControls(false);
  if (FMusic) FMusic->SetMusic(false);
  Timer1->stop();
  FState.Events = FEvents.get();
  // A local game always sits at seat 0. A network game keeps the seat it already has.
  FState.NetGame = FSettings.NetGame;
  if (!FState.NetGame) FState.MySeat = 0;
  FState.FlyCards = FSettings.FlyCards;
  // A client plays by the host's face-value setting, which came with a deal already laid out.
  if (FState.MySeat < 2 || !FState.GameRunning)
    FState.FiguresHavePoints = FSettings.FiguresHavePoints;
  if (NetworkGame()) PrepareNetGame();
  FTexts = TTableTexts{};
  FNoMoveSeat = 0;
  // bounded(1, 11) excludes its upper end, so the number passed is 1..10.
  FAssets->ChooseBackPicture(FChoice, QDate::currentDate(),
                             QRandomGenerator::global()->bounded(1, 11));
  FAssets->LoadCardBacks(FChoice);
  ReportMissingLibraries();
  setFixedSize(TableClientSize());
  ShowTableControls(true);
  SetPopupForGame(true);
  // The deal starts with the popup already in game mode and the table buttons visible.
  StartDeal(FState, false);
  RefreshTable();
  StartGifRecording();
}

void TForm1::Button7Click() {
  if (FBusyDepth > 0 || !FState.GameRunning || FMenuShown) return;
  TBusy busy(FBusyDepth);
  // What Enter or a click does depends on the caption the rules last gave Button7. With "Exit to
  // menu" nothing is pressed, but the table is still redrawn.
  switch (FButton7Caption) {
    case TButtonCaption::ToBegin:
      PressToBegin(FState);
      break;
    case TButtonCaption::Take:
      PressTake(FState);
      break;
    case TButtonCaption::NextGame:
      // Flight is re-read from the settings, so a change made during the last game takes effect
      // with this one. A new GIF recording starts with it.
      FState.FlyCards = FSettings.FlyCards;
      PressNextGame(FState);
      StartGifRecording();
      break;
    case TButtonCaption::ExitToMenu:
      break;
  }
  RefreshTable();
}

void TForm1::Button8Click() {
  // Exit works only once a deal is over. A tournament leaves through its own path instead.
  if (FBusyDepth > 0 || !FState.GameRunning || !FState.DealOver) return;
  FTexts.PointerSeat = 0;
  if (FState.TourneyRunning) {
    TourExitToMenu();
    return;
  }
  ExitToMenu(FState.GameScore, FState.GameDealNo, {});
}

void TForm1::ExitToMenu(int32_t gameScore, int32_t gameDealNo, const std::string&) {
  // The recording is saved and the balloons are closed while the table is still up. Rated
  // settlement runs before either record is written.
  TBusy busy(FBusyDepth);
  SaveGifRecording();
  CloseHintBalloons();
  ShowTableControls(false);
  Timer1->setInterval(Timer1MenuMs);
  const bool cyclePost = SettleRatedAtEnd();
  const TClubFile& club = FState.NetGame ? FNetClub : FLocalClub;
  TSessionEnd end;
  // An account game writes only its history outcome through the account path. The other parts of
  // end keep their defaults.
  if (FSession.PlayerSlot == SlotAccount) {
    end.History.Outcome = RecordAccountGameEnd();
  } else {
    end = RecordSessionEnd(FSession, FState, club, FDirs.ProgramDir, NetSeatNames(), StampNow());
  }
  // A skipped write is not an error. Only a real failure is reported, and the history and the club
  // are each reported once.
  if (!end.History.Outcome.Ok && !end.History.Outcome.Skipped) {
    ShowRecordsMessage(end.History.Outcome.Message);
  }
  if (!end.Club.Ok && !end.Club.Skipped) ShowRecordsMessage(end.Club.Message);
  ReportGameAtEnd(gameDealNo);
  // The win or loss sound plays only when the deal number is not a multiple of CycleLength. A zero
  // score plays neither sound.
  if (FState.DealNo % CycleLength != 0) {
    if (gameScore > 0) PlaySound("WKoGood");
    if (gameScore < 0) PlaySound("WKoBads");
  }
  CloseNetTable();
  // The end-game dialog appears only when the session finished its whole cycle.
  if (FSession.CycleComplete) {
    FDialogs->ShowEndGame(this, end.Place, {FState.NetGame, FState.AccountState});
  }
  OfferAndPostAtEnd(cyclePost);
  // The rated account game is left before BackToMenu lays out the menu, so button 5 and the popup
  // already see AccountState 2.
  if (FState.AccountState == 3) LeaveAccountGame();
  BackToMenu();
}

void TForm1::BackToMenu() {
  FState.GameRunning = false;
  FPictures->SetBackgroundOverride({});
  FTexts.PointerSeat = 0;
  FMenuShown = true;
  LoadScreenBackground(false);
  // Music comes back only if the player has it switched on.
  if (FMusic && FSettings.MusicOn) FMusic->SetMusic(true);
  LayoutMenuScreen();
  Timer1->setInterval(Timer1MenuMs);
  Timer1->start();
  SetPopupForGame(false);
}

void TForm1::QuitClick() {
  TBusy busy(FBusyDepth);  // the game waits while the dialog is open
  PlaySound("WOpenFo");
  if (FTitleShown || FMenuShown || !FState.GameRunning) return;
  if (!FDialogs->AskAbandonGame(this)) return;
  // A player in a club slot 1..5 has that club entry removed when the game is abandoned. Any other
  // slot writes nothing here.
  if (FSession.PlayerSlot >= 1 && FSession.PlayerSlot <= 5) {
    const TWriteOutcome removed =
        RemoveMember(FState.NetGame ? FNetClub : FLocalClub, FSession.PlayerSlot);
    if (!removed.Ok && !removed.Skipped) ShowRecordsMessage(removed.Message);
  }
  // This matches ExitToMenu's ending. It skips the records, sounds and end dialog, but still
  // closes the network table and saves the recording.
  if (FState.AccountState == 3) LeaveAccountGame();
  CloseNetTable();
  SaveGifRecording();
  CloseHintBalloons();
  ShowTableControls(false);
  BackToMenu();
}

void TForm1::GenCountClick() {
  TBusy busy(FBusyDepth);  // the game waits while the dialog is open
  if (!FState.GameRunning || FMenuShown) return;
  PlaySound("WOpenFo");
  FDialogs->ShowGameInformation(this, FillCount(FSession, FState), FSession.PlayerName,
                                {FState.NetGame, FState.AccountState});
}

void TForm1::ChangeNameClick() {
  TBusy busy(FBusyDepth);  // the game waits while the dialog is open
  // Renaming is refused during a rated account game, matching the popup item being disabled.
  if (!FState.GameRunning || FMenuShown || FState.AccountState == 3) return;
  PlaySound("WOpenFo");
  const auto answer = FDialogs->AskNewName(this, FSession.PlayerName);
  if (!answer) return;
  const TWriteOutcome renamed = RenameSessionPlayer(
      FSession, FState.NetGame ? FNetClub : FLocalClub, answer->Name, answer->Password);
  // A skipped rename still counts as done and shows the new name. In every case the plates and the
  // table are redrawn afterwards.
  if (!renamed.Ok && !renamed.Skipped) {
    ShowRecordsMessage(renamed.Message);
  } else {
    FDialogs->ShowNameChanged(this, QtFromCp1251(answer->Name));
  }
  UpdatePlates();
  RefreshTable();
}

void TForm1::MSpeedClick() {
  TBusy busy(FBusyDepth);  // the game waits while the dialog is open
  PlaySound("WOpenFo");
  // Speed is edited directly in FSettings.
  FDialogs->OpenSpeed(this, FSettings);
}

void TForm1::HelpClick() {
  TBusy busy(FBusyDepth);  // the game waits while the dialog is open
  PlaySound("WOpenFo");
  FDialogs->ShowHelp(this);
}

void TForm1::AboutClick() {
  TBusy busy(FBusyDepth);  // the game waits while the dialog is open
  PlaySound("WOpenFo");
  FDialogs->ShowAbout(this);
}

}  // namespace dorvessa
