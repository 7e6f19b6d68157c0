// TTourTable: the socket, the records in and out, the deal, the clock and the early ends.
#include "TTourTable.h"

#include <QTcpSocket>
#include <QTimer>

#include "UDeal.h"
#include "UGameLoop.h"
#include "UMoveCheck.h"
#include "UScoring.h"

namespace dorvessa {

// The clock ticks once a second; SetTickMs changes the period.
TTourTable::TTourTable(TGameState& state, QObject* parent)
    : QObject(parent), FState(state), FTimer(new QTimer(this)) {
  FTimer->setInterval(1000);
  connect(FTimer, &QTimer::timeout, this, [this] { TimerTimerTimer(); });
}

TTourTable::~TTourTable() {
  // Set before the abort, so the disconnected and error signals it may raise do not reach OnGone.
  FClosing = true;
  if (FSocket) FSocket->abort();
}

void TTourTable::SetTickMs(int ms) { FTimer->setInterval(ms); }

bool TTourTable::Connected() const {
  return FSocket && FSocket->state() == QAbstractSocket::ConnectedState;
}

bool TTourTable::ClockRunning() const { return FTimer->isActive(); }

void TTourTable::Connect(const QString& address, quint16 port, int place) {
  // Close drops any earlier socket; each handler below also checks socket == FSocket, so late
  // signals from a replaced socket are ignored.
  Close();
  FClosing = false;
  FReader = TTourReader();
  FDeals = 0;
  FConnectFailed = false;
  FOnlineState = TOnlineState::Connecting;
  FState.TourneySeat = place;
  FSocket = new QTcpSocket(this);
  QTcpSocket* socket = FSocket;
  connect(socket, &QTcpSocket::connected, this, [this] { OnConnected(); });
  connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
    if (socket == FSocket) OnReadyRead();
  });
  connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
    if (socket == FSocket) OnGone();
  });
  connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] {
    if (socket == FSocket) OnGone();
  });
  socket->connectToHost(address, port);
}

void TTourTable::OnConnected() {
  // Only the first connected signal of a connecting table sends the connect record for its place
  // and seats it.
  if (FOnlineState != TOnlineState::Connecting) return;
  Send(ComposeTourConnect(FState.TourneySeat));
  FOnlineState = TOnlineState::Seated;
  FState.DealNo = 0;
  FChatEnabled = true;
}

void TTourTable::GiveUp() {
  if (Connected()) {
    Send(ComposeTourGiveUp(FState.TourneySeat));
    // Flushed before Close, so the give-up record is written before the disconnect.
    FSocket->flush();
  }
  Close();
  FOnlineState = TOnlineState::Idle;
}

void TTourTable::Close() {
  FClosing = true;
  FChatEnabled = false;
  ClearClock();
  if (FSocket) {
    QTcpSocket* socket = FSocket;
    FSocket = nullptr;
    socket->disconnect(this);
    if (socket->state() == QAbstractSocket::ConnectedState) socket->flush();
    socket->disconnectFromHost();
    socket->deleteLater();
  }
}

// A connection closed or failed: while waiting at the table the lobby's error watch reports
// it; during a game the deal stops with the written notice.
void TTourTable::OnGone() {
  // Signals after Close, or with no socket, do nothing. Before the first deal of a running game a
  // loss counts as a failed connection for the lobby's watch; after the game ended it only closes.
  if (FClosing || !FSocket) return;
  FChatEnabled = false;
  const bool playing = FState.TourneyRunning && FDeals > 0;
  if (!playing) {
    FConnectFailed = true;
    Close();
    FOnlineState = TOnlineState::Idle;
    emit ConnectionFailed();
    return;
  }
  if (FOnlineState == TOnlineState::Ended) {
    Close();
    return;
  }
  StopEarly(TTourEnd::LostConnection, {}, nullptr);
}

void TTourTable::OnReadyRead() {
  const QByteArray bytes = FSocket->readAll();
  for (const TTourRecord& r : FReader.Feed(
           std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
    Apply(r);
    if (!FSocket) return;  // an early end closed the connection
  }
}

void TTourTable::Send(const std::string& record) {
  if (!Connected()) return;
  FSocket->write(record.data(), static_cast<qint64>(record.size()));
}

std::string TTourTable::PlaceName(int place) const {
  if (place < 1 || place > 4) return "X";
  return FPlaceNames[static_cast<std::size_t>(place - 1)];
}

std::string TTourTable::PlayerName(int localSeat) const {
  for (int place = 1; place <= 4; ++place) {
    if (LocalSeatOfNet(place, FState.TourneySeat) == localSeat) return PlaceName(place);
  }
  return "X";
}

void TTourTable::Apply(const TTourRecord& r) {
  switch (r.Kind) {
    case TTourRecordKind::Deal:
      InstallDeal(r.Deal);
      return;
    case TTourRecordKind::Begin:
      // Honoured only from place 1 while a game runs in play phase 1: it moves to phase 2 and
      // starts the clock for the seat on turn.
      if (!FState.GameRunning || FState.PlayPhase != 1 || r.Place != 1) return;
      FState.PlayPhase = 2;
      FState.Events->SetButton(7, TButtonCaption::Take, false);
      FState.Events->SetTimer1(Timer1DealMs, true);
      RestartClock(FState.Turn);
      emit PlayBegun();
      return;
    case TTourRecordKind::Put:
    case TTourRecordKind::Select:
    case TTourRecordKind::Take:
      ApplyMove(r);
      return;
    case TTourRecordKind::Chat:
      // Chat in no place's name is dropped.
      if (r.Place == 0) return;
      emit ChatReceived(r.Place, QByteArray::fromStdString(r.Text));
      return;
    case TTourRecordKind::Closed:
      FOnlineState = TOnlineState::Ended;
      FChatEnabled = false;
      ClearClock();
      FState.Events->SetButton(8, TButtonCaption::ExitToMenu, true);
      emit Ended(TTourEnd::Closed, {});
      return;
    case TTourRecordKind::Left: {
      if (FOnlineState == TOnlineState::Ended) return;
      // The digit of the record gives the local slot whose name goes into the notice.
      const int slot = TourLeftPlayerSlot(r.LeftDigit, FState.TourneySeat);
      StopEarly(TTourEnd::PlayerLeft, QByteArray::fromStdString(PlayerName(slot)), "WWrongs");
      return;
    }
    case TTourRecordKind::TimeOut: {
      if (FOnlineState == TOnlineState::Ended) return;
      const int seat = LocalSeatOfNet(r.Place, FState.TourneySeat);
      StopEarly(TTourEnd::PlayerTimedOut, QByteArray::fromStdString(PlayerName(seat)), "WKoGutX");
      return;
    }
    case TTourRecordKind::Connect:
    case TTourRecordKind::Results:
    case TTourRecordKind::GiveUp:
    case TTourRecordKind::Unknown:
      return;
  }
}

// The server's deck: places 4, 3, 2, 1 get deck places 1-4, 5-8, 9-12, 13-16, each into the
// local seat of that place. Face cards carry no points at a tournament table.
void TTourTable::InstallDeal(const TNetDeal& deal) {
  // A deal arriving before the connect record went out, or after the end, is ignored.
  if (FOnlineState != TOnlineState::Seated) return;
  FState.TourneyRunning = true;
  FState.NetGame = false;
  FState.FiguresHavePoints = false;
  for (int p = 1; p <= 52; ++p) {
    FState.Deck[p] = deal.Deck[p];
    FState.DeckRank[p] = deal.Rank[p];
    FState.DeckValue[p] = deal.Value[p];
  }
  for (int seat = 1; seat <= 4; ++seat) {
    // Every seat's hand places 1..64 are emptied before each seat gets four cards in places 1-4.
    for (int place = 1; place <= 64; ++place)
      ClearPlace(FState.Hands[seat], FState.HandRank[seat], FState.HandValue[seat], place);
  }
  for (int place = 1; place <= 4; ++place) {
    const int seat = LocalSeatOfNet(place, FState.TourneySeat);
    // Worked: place 1 gets first = 12, deck places 13-16; place 4 gets first = 0, deck places 1-4.
    const int first = (4 - place) * 4;
    for (int h = 1; h <= 4; ++h) {
      FState.Hands[seat][h] = deal.Deck[first + h];
      FState.HandRank[seat][h] = deal.Rank[first + h];
      FState.HandValue[seat][h] = deal.Value[first + h];
    }
    FState.HandCount[seat] = 4;
  }
  // Read before the count grows: only a game's first deal resets LastTaker and LastMover and
  // passes false to StartDeal.
  const bool first = FDeals == 0;
  ++FDeals;
  if (first) {
    // Who takes the last cards of a deal without captures must not depend on what each copy
    // played before.
    FState.LastTaker = 0;
    FState.LastMover = 0;
  }
  StartDeal(FState, !first);
  FChatEnabled = true;
  // Each deal's clock starts for the local seat of place 1.
  RestartClock(LocalSeatOfNet(1, FState.TourneySeat));
  FTimer->start();
  emit DealStarted(first);
}

void TTourTable::ApplyMove(const TTourRecord& r) {
  // A due refill is made first, so Turn is read after it.
  DealRefillIfDue(FState);
  const int seat = FState.Turn;
  TMoveCheck check = TMoveCheck::NotYourTurn;
  // A move belongs to the seat on turn, never to this copy's own, and the record must come
  // from that seat's place.
  if (seat >= 1 && seat <= 3 && NetSeatOfLocal(seat, FState.TourneySeat) == r.Place &&
      FOnlineState == TOnlineState::Seated) {
    if (r.Kind == TTourRecordKind::Select && r.Slot == CentreSlot) {
      // The centre is always taken with a capture; marking it changes nothing.
      check = FState.Table[CentreSlot].IsEmpty() ? TMoveCheck::CentreEmpty : TMoveCheck::Allowed;
    } else if (r.Kind == TTourRecordKind::Put) {
      check = ApplyRemotePut(FState, seat, r.HandPlace, r.Slot);
    } else if (r.Kind == TTourRecordKind::Select) {
      check = ApplyRemoteSelect(FState, seat, r.Slot);
    } else {
      check = ApplyRemoteTake(FState, seat);
    }
  }
  // A refused record is logged and changes nothing, not even the clock of the seat on turn.
  if (check != TMoveCheck::Allowed) {
    emit Log(QStringLiteral("refused a record of place %1 for seat %2").arg(r.Place).arg(seat));
    return;
  }
  RestartClock(FState.Turn);
  emit MoveApplied(seat);
}

// Ended and DealOver are set before Close, and Close sets FClosing, so signals raised while
// closing do not end the game a second time.
void TTourTable::StopEarly(TTourEnd why, const QByteArray& name, const char* sound) {
  if (sound) FState.Events->PlaySound(sound);
  FOnlineState = TOnlineState::Ended;
  FState.DealOver = true;
  ClearClock();
  Close();
  FState.Events->SetButtonEnabled(7, false);
  FState.Events->SetButton(8, TButtonCaption::ExitToMenu, true);
  FState.Events->SetTimer1(Timer1DealMs, false);
  // Turn becomes TurnTimeOut, so no seat is on turn after an early end.
  FState.Turn = TurnTimeOut;
  emit Ended(why, name);
}

void TTourTable::RestartClock(int localSeat) {
  // Seats outside 1..4 leave the clock as it is; otherwise it resets to TourMoveSeconds and an
  // empty sound redraws it.
  if (localSeat < 1 || localSeat > 4) return;
  FClock = TourMoveSeconds;
  FClockSeat = localSeat;
  emit ClockTicked(QString());
}

void TTourTable::StartEndClock() {
  RestartClock(LocalSeatOfNet(1, FState.TourneySeat));
}

void TTourTable::ClearClock() {
  FTimer->stop();
  FClock = 0;
  FClockSeat = 0;
}

void TTourTable::TimerTimerTimer() {
  if (!FState.TourneyRunning || FClockSeat == 0) return;
  if (FClock > 0) --FClock;
  QString sound;
  // Warning sounds play only for the local seat: STimerA above 7 seconds left, STimerB from 7 down
  // to 1.
  if (FClockSeat == LocalSeat && FClock > 0) sound = FClock > 7 ? "STimerA" : "STimerB";
  emit ClockTicked(sound);
  // Only the local seat's clock reaching 0 acts; another seat's clock stays at 0 and keeps ticking
  // silently until a move restarts it.
  if (FClock > 0 || FClockSeat != LocalSeat || FOnlineState == TOnlineState::Ended) return;
  if (FState.DealOver) {
    // Place 1 did not leave the finished deal in time: its results go out all the same.
    if (FState.TourneySeat == 1) SendResults();
    ClearClock();
    return;
  }
  Send(ComposeTourTimeOut(FState.TourneySeat));
  // Flushed before StopEarly closes the socket, so the timeout record is written first.
  if (FSocket) FSocket->flush();
  StopEarly(TTourEnd::OwnTimeOut, {}, "WWrongs");
}

void TTourTable::SendBegin() {
  Send(ComposeTourBegin(FState.TourneySeat));
  // Queued, so RestartClock reads Turn after the caller's move has passed the turn.
  QMetaObject::invokeMethod(this, [this] { RestartClock(FState.Turn); }, Qt::QueuedConnection);
}

// The clock restarts for the seat on turn once the move has been made (the record goes out
// before the rules pass the turn).
void TTourTable::SendPut(int handPlace, int slot) {
  Send(ComposeTourPut(handPlace, slot, FState.TourneySeat));
  QMetaObject::invokeMethod(this, [this] { RestartClock(FState.Turn); }, Qt::QueuedConnection);
}

void TTourTable::SendSelect(int slot) {
  Send(ComposeTourSelect(slot, FState.TourneySeat));
  QMetaObject::invokeMethod(this, [this] { RestartClock(FState.Turn); }, Qt::QueuedConnection);
}

void TTourTable::SendTake() {
  Send(ComposeTourTake(FState.TourneySeat));
  QMetaObject::invokeMethod(this, [this] { RestartClock(FState.Turn); }, Qt::QueuedConnection);
}

void TTourTable::SendChat(const std::string& text) {
  if (!FChatEnabled || text.empty()) return;
  const std::string record = ComposeTourChat(text, FState.TourneySeat);
  Send(record);
  // The own line is shown as parsed back from the composed record, the text as it went out.
  emit ChatReceived(FState.TourneySeat, QByteArray::fromStdString(ParseTourRecord(record)->Text));
}

void TTourTable::SendResults() {
  // An ended table with no connection sends nothing.
  if (FOnlineState == TOnlineState::Ended && !Connected()) return;
  std::array<int, 4> scores{};
  for (int place = 1; place <= 4; ++place) {
    const int own = FState.GameTotal[LocalSeatOfNet(place, FState.TourneySeat)];
    int others = 0;
    for (int q = 1; q <= 4; ++q) {
      if (q != place) others += FState.GameTotal[LocalSeatOfNet(q, FState.TourneySeat)];
    }
    // Worked: totals 10, 4, 3, 3 give place 1 3·10 − 10 = 20 and place 2 12 − 16 = −4; the four
    // scores always sum to zero.
    scores[static_cast<std::size_t>(place - 1)] = 3 * own - others;
  }
  Send(ComposeTourResults(scores, FState.TourneySeat));
  if (FSocket) FSocket->flush();
  // Once ended, the ticks stop acting (the clock seat is cleared) and later Left or TimeOut
  // records are ignored.
  FOnlineState = TOnlineState::Ended;
  FChatEnabled = false;
  ClearClock();
}

}  // namespace dorvessa
