// TForm1 in the tournament: the trophy picture opens the lobby (TFTour4) for a logged-in
// account, the online table (TTourTable) plays the deal in the window with the move clock,
// the early ends show their notices, and "Exit to menu" records the deal and returns to the
// lobby. The account comes from the account source the account windows fill.
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "FMain.h"
#include "FTour4.h"
#include "FTourTop10.h"
#include "TTourLobby.h"
#include "TTourTable.h"
#include "UCp1251.h"
#include "UDialogMessages.h"
#include "UHintBalloon.h"
#include "UHistory.h"
#include "UStatusDecor.h"
#include "UStatusRules.h"
#include "UTableView.h"
#include "UWordsRows.h"

namespace dorvessa {

void TForm1::CreateTourControls() {
  FTour = std::make_unique<TTourTable>(FState);
  FLobby = std::make_unique<TTourLobby>(FOnline->Client(), *FTour);
  TTourTable* tour = FTour.get();
  connect(tour, &TTourTable::DealStarted, this, [this](bool first) { TourDealStarted(first); });
  connect(tour, &TTourTable::PlayBegun, this, [this] { RefreshTable(); });
  connect(tour, &TTourTable::MoveApplied, this, [this](int) { ShowTurnPointer(FState.Turn); });
  connect(tour, &TTourTable::ChatReceived, this, [this](int place, const QByteArray& text) {
    if (place != FState.TourneySeat) PlaySound("WToMenK");
    FMemo->AddMemoLine(place, "s" + Utf8FromCp1251(text.toStdString()));
    if (FState.GameRunning && !FMenuShown) RefreshTable();
  });
  connect(tour, &TTourTable::Ended, this,
          [this](TTourEnd why, const QByteArray& name) { TourEnded(why, name); });
  connect(tour, &TTourTable::ClockTicked, this, [this](const QString& sound) {
    if (!sound.isEmpty()) PlaySound(sound.toStdString());
    if (FState.GameRunning && !FMenuShown) RefreshTable();
  });
}

void TForm1::SetTourAccountSource(TTourAccountSource source) {
  FTourAccount = std::move(source);
}

TTourTable& TForm1::TourTable() const { return *FTour; }
TTourLobby& TForm1::TourLobby() const { return *FLobby; }

// The lobby, modal; its requests and timers run while it is open. The first deal closes it
// and the game starts on the table screen.
void TForm1::OpenTourLobby() {
  const std::optional<TTourAccount> account = FTourAccount ? FTourAccount() : std::nullopt;
  if (!account) {
    FDialogs->ShowLogInFirst(this);
    return;
  }
  FTourStarting = false;
  FState.Events = FEvents.get();
  FState.NetGame = false;
  const TAnswer<std::string> address = FOnline->Client().FetchExternalAddress();
  TFTour4 lobby(DialogContext(), this);
  FLobbyWindow = &lobby;
  TTourLobby& model = *FLobby;
  auto show = [this, &lobby, &model] {
    lobby.ShowLobby(LobbyView(model));
    // The deal counters of the coming game are the player's tournament figures.
    FStartDealNo = model.Player().Kon;
    FStartBaseScore = model.Player().Score;
  };
  QMetaObject::Connection changed = connect(&model, &TTourLobby::Changed, &lobby, show);
  connect(&model, &TTourLobby::Sound, &lobby, [this](const QString& s) { PlaySound(s.toStdString()); });
  connect(&model, &TTourLobby::SameAddressRefused, &lobby,
          [this] { FDialogs->ShowError(this, WordText(Words::TableOccupiedByYourIp)); });
  connect(&model, &TTourLobby::ConnectionError, &lobby,
          [this] { FDialogs->ShowError(this, WordText(Words::ServerConnectionError)); });
  connect(&model, &TTourLobby::GameStarts, &lobby, [this, &lobby, &model] {
    FTourStarting = true;
    lobby.ShowLobby(LobbyView(model));
    lobby.accept();
  });
  connect(&lobby, &TFTour4::SeatClicked, &lobby, [&model](int t, int k) { model.SeatClick(t, k); });
  connect(&lobby, &TFTour4::RefreshClicked, &lobby, [&model] { model.Refresh(); });
  connect(&lobby, &TFTour4::TopTenClicked, &lobby, [this, &model] {
    TServiceClient& client = FOnline->Client();
    const TQelClient player = model.Player();
    TFormTourTop10 top(
        [&client, player](int order) { return ReadTourTopTen(client, order, player); },
        FTopTenOrder, DialogContext(), this);
    top.exec();
  });
  model.Open(*account, address.Ok ? address.Value : std::string());
  show();
  lobby.exec();
  model.Close();
  disconnect(changed);
  FLobbyWindow = nullptr;
  if (FTourStarting) StartTourGame(*account);
}

void TForm1::TourDealStarted(bool first) {
  if (first && FLobbyWindow) return;  // the lobby closes first; StartTourGame shows the table
  if (first && FTourJoining) {
    const TTourAccount account = *FTourJoining;
    FTourJoining.reset();
    StartTourGame(account);
    return;
  }
  RefreshTable();
}

void TForm1::JoinTourTable(const TTourAccount& account, const QString& address, quint16 port,
                           int place) {
  FState.Events = FEvents.get();
  FState.NetGame = false;
  FTourJoining = account;
  FTour->Connect(address, port, place);
}

// The table screen for the deal the table server has dealt (already laid out).
void TForm1::StartTourGame(const TTourAccount& account) {
  TBusy busy(FBusyDepth);
  FSession = TSession{};
  FSession.PlayerSlot = SlotTourney;
  FSession.PlayerName = account.Nick;
  FTourStartScore = FStartBaseScore;
  FMenuShown = false;
  LoadScreenBackground(true);
  ShowMenuControls(false);
  if (FMusic) FMusic->SetMusic(false);
  FState.FlyCards = FSettings.FlyCards;
  FTexts = TTableTexts{};
  FNoMoveSeat = 0;
  FMemo->Clear();
  FAssets->LoadCardBacks(FChoice);
  setFixedSize(TableClientSize());
  ShowTableControls(true);
  SetPopupForGame(true);
  RefreshTable();
}

// The deal stopped early: the written notice, the table stays until "Exit to menu".
void TForm1::TourEnded(TTourEnd why, const QByteArray& name) {
  EnableChat(false);
  if (FMenuShown) return;
  const QString who = QtFromCp1251(name.toStdString()).trimmed();
  QString text;
  switch (why) {
    case TTourEnd::Closed:
      RefreshTable();
      return;
    case TTourEnd::PlayerLeft:
      text = WordText(Words::PlayerInterrupted) + QLatin1Char(' ') + who + QLatin1Char(' ') +
             WordText(Words::InterruptedTheGame) + QLatin1Char('\n') + WordText(Words::YouWon);
      break;
    case TTourEnd::PlayerTimedOut:
      text = WordText(Words::PlayerTimeUp) + QLatin1Char(' ') + who + QLatin1Char(' ') +
             WordText(Words::TimeIsUp) + QLatin1Char('\n') + WordText(Words::YouWon);
      break;
    case TTourEnd::OwnTimeOut:
      text = WordText(Words::YourTimeIsUp) + QLatin1Char('\n') + WordText(Words::YouLose);
      break;
    case TTourEnd::LostConnection:
      text = WordText(Words::LostConnection);
      break;
  }
  FTexts.PointerSeat = 0;
  RefreshTable();
  FDialogs->ShowError(this, text);
}

// "Exit to menu" of a tournament deal: place 1 sends the results; the deal goes into the
// history with the player's new figures; the club file is not touched; the lobby opens again.
void TForm1::TourExitToMenu() {
  TBusy busy(FBusyDepth);
  if (FState.TourneySeat == 1 && FTour->OnlineState() != TOnlineState::Ended) FTour->SendResults();
  FTour->Close();
  EnableChat(false);
  SaveGifRecording();
  CloseHintBalloons();
  ShowTableControls(false);
  std::string names;
  for (int place = 1; place <= 4; ++place) {
    if (place > 1) names += "/";
    names += FTour->PlaceName(place);
  }
  if (names.size() > 51) names.resize(51);
  const TAnswer<TClientRating> figures =
      FOnline->Client().ClientRatingRead(ServiceGameId, FSession.PlayerName);
  const int32_t newScore = figures.Ok ? figures.Value.Score : FTourStartScore + FState.GameScore;
  const double newRating = figures.Ok ? figures.Value.Rating : 0;
  const std::string club = QFileInfo(QString::fromStdString(FLocalClub.Path)).completeBaseName().toStdString();
  const THistoryAppend history = AppendHistory(
      FDirs.ProgramDir, club, TourneyHistoryRecord(names, newScore - FTourStartScore, newRating),
      StampNow());
  if (!history.Outcome.Ok && !history.Outcome.Skipped) ShowRecordsMessage(history.Outcome.Message);
  FState.TourneyRunning = false;
  BackToMenu();
  QTimer::singleShot(0, this, [this] {
    if (FMenuShown && FBusyDepth == 0) OpenTourLobby();
  });
}

void TForm1::DrawTourClock(QImage& window) const {
  if (!FState.TourneyRunning || !FTour) return;
  const int seat = FTour->ClockSeat();
  if (seat < 1 || seat > 4) return;
  const TRect r = MoveTimerRect(FLayout.Plate[seat], Scaled(FScale, 10));
  const QRect place(r.Left, r.Top, r.Width, r.Height);
  QFont font(QString::fromStdString(FSettings.FontName[1]));
  font.setBold(true);
  font.setPixelSize(std::max(8, r.Height / 2));
  QPainter p(&window);
  p.drawImage(place.topLeft(),
              MoveTimerPicture(window.copy(place), OwnPictures(), FTour->Clock(), font));
}

}  // namespace dorvessa
