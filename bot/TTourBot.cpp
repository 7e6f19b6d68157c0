/*
 * Plays one tournament deal as a socket client with no window. Start may first seat the bot
 * through blocking service calls, then connects to the table. Each readyRead feeds the record
 * reader and sends every record to OnRecord. Deal records fill FState, and the other places' moves
 * are replayed through the local game rules. Each change schedules MoveIfOnTurn through
 * RequestMove, which chooses the bot's own move and sends it through TEvents. Finish is the single
 * end point: FDone stops every later callback, and the socket is released on the next event-loop
 * turn, just before Finished is emitted.
 */
#include "TTourBot.h"

#include <cstdio>

#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include "UCaptures.h"
#include "UComputer.h"
#include "UDeal.h"
#include "UGameLoop.h"
#include "UHumanInput.h"
#include "UMoveCheck.h"
#include "UServiceClient.h"

namespace dorvessa {

namespace {
constexpr int PaceMs = 200;     // the game loop's tick
// The pause before the next try grows by 20 ms each attempt (100, 120, … 880 ms), so 40 tries wait
// about 4000 + 20·780 = 19.6 s in all.
constexpr int LobbyTries = 40;  // a taken place is tried again after a fresh table list
}

// The bot's own moves go out as records of its place.
class TTourBot::TEvents : public TGameEvents {
 public:
  // Holds a reference back to the bot that owns it; the bot deletes it in its destructor.
  explicit TEvents(TTourBot& bot) : FBot(bot) {}
  void SendBegin() override { FBot.Send(ComposeTableBegin(FBot.FPlace)); }
  void SendPut(int h, int t) override { FBot.Send(ComposeTablePut(h, t, FBot.FPlace)); }
  void SendSelect(int t) override { FBot.Send(ComposeTableSelect(t, FBot.FPlace)); }
  void SendTake() override { FBot.Send(ComposeTableTake(FBot.FPlace)); }

 private:
  TTourBot& FBot;
};

TTourBot::TTourBot(const TTourBotOptions& options, QObject* parent)
    : QObject(parent),
      FOptions(options),
      FEvents(new TEvents(*this)),
      FSocket(new QTcpSocket(this)),
      FIdle(new QTimer(this)) {
  // The game code reports the bot's own steps through Events, so every move made on FState goes
  // out on the socket.
  FState.Events = FEvents;
  FState.FlyCards = false;
  FState.FiguresHavePoints = false;
  // Single-shot and restarted on every read, so it fires only after IdleExitMs of silence from the
  // server.
  FIdle->setSingleShot(true);
  FIdle->setInterval(options.IdleExitMs);
  connect(FIdle, &QTimer::timeout, this, [this] {
    Say("idle");
    Finish(1);
  });
  connect(FSocket, &QTcpSocket::connected, this, [this] {
    // Turns off Nagle batching so the short records leave at once; the connect record is sent only
    // after the TCP connection is up.
    FSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    Send(ComposeTableConnect(FPlace));
  });
  connect(FSocket, &QTcpSocket::readyRead, this, [this] {
    FIdle->start();
    const QByteArray bytes = FSocket->readAll();
    for (const TTableReader::TPiece& p :
         FReader.Feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
      // A record that ends the game, such as TimeOut or Closed, stops the handling of the records
      // that arrived with it in the same read.
      if (FDone) return;
      OnRecord(p.Record);
    }
    if (FReader.Failed() && !FDone) {
      Say("the server sent what is no record");
      Finish(1);
    }
  });
  connect(FSocket, &QTcpSocket::disconnected, this, [this] {
    Say("disconnected");
    // A table that drops the connection after the deal was scored still counts as a whole game.
    Finish(FDealOver ? 0 : 1);
  });
  connect(FSocket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
    if (e == QAbstractSocket::RemoteHostClosedError) return;  // "disconnected" follows
    Say("connection error: " + FSocket->errorString());
    Finish(1);
  });
}

TTourBot::~TTourBot() {
  // Points FState away from the object deleted on the next line, so the state never refers to
  // freed memory.
  FState.Events = &TGameState::NoEvents;
  delete FEvents;
}

bool TTourBot::Start() {
  QString address = FOptions.Address;
  quint16 port = FOptions.Port;
  // TakePlace overwrites FOptions.Address and Port with the seated table's endpoint, so both are
  // read again afterwards.
  if (!FOptions.ServiceUrl.isEmpty()) {
    if (!TakePlace()) return false;
    address = FOptions.Address;
    port = FOptions.Port;
  } else {
    FPlace = FOptions.Place;
  }
  FState.TourneySeat = FPlace;
  FIdle->start();
  FSocket->connectToHost(address, port);
  return true;
}

bool TTourBot::TakePlace() {
  // These calls block the thread; main calls Start before app.exec, so nothing in the event loop
  // waits on them.
  TBlockingWaiter waiter;
  TCurlTransport transport(waiter);
  const std::string base = FOptions.ServiceUrl.toStdString();
  TServiceAddresses addresses;
  addresses.Account = base + "/account";
  addresses.Tables = base + "/tables";
  TServiceClient service(addresses, transport);
  TQelUser user;
  user.Nick = FOptions.Nick;
  user.Pw = FOptions.Password;
  user.City = "Bot";
  user.Country1 = "USA";
  user.Country2 = "3-034";
  user.Sex = 'M';
  user.EMail = "bot@example.org";
  user.DateR = "13.12.2026";
  user.R01 = user.R02 = user.R03 = "xxx";
  service.AccountRegister(user);  // a name already registered is fine: the password decides
  TQelClient me;
  me.Nick = FOptions.Nick;
  me.Country = "USA";
  me.City = "Bot";
  me.Sex = 'M';
  me.IP = "127.0.0.1";
  for (int attempt = 0; attempt < LobbyTries; ++attempt) {
    const TAnswer<TTableList> list = service.TablesRead(ServiceGameId);
    if (!list.Ok) {
      Say("no table list");
      return false;
    }
    // Example: nicks A, X, X, X give place 2. Nicks A, X, B, X give first free place 2, but place
    // 3 is taken, so the table is skipped.
    for (int t = 1; t <= 10; ++t) {
      if (FOptions.Table != 0 && t != FOptions.Table) continue;
      const TQelTable_4& table = list.Value[static_cast<std::size_t>(t - 1)];
      int place = 0;
      for (int k = 1; k <= 4 && place == 0; ++k) {
        if (table.Places[static_cast<std::size_t>(k - 1)].Nick == "X") place = k;
      }
      // Places fill in order: the place after the last taken one, never a gap.
      for (int k = place + 1; k <= 4 && place != 0; ++k) {
        if (table.Places[static_cast<std::size_t>(k - 1)].Nick != "X") place = 0;
      }
      if (place == 0) continue;
      // 0 means seated and 1 means refused for good. Any other result breaks out to read the list
      // again after the pause.
      const int result = service.PlaceTake(ServiceGameId, t, 4, place, 1, me, FOptions.Password);
      if (result == 0) {
        const TQelTable_4& first = list.Value[0];
        FOptions.Address = QString::fromStdString(first.IP);
        // Every table's port is counted from the first table's entry. For example, a first port of
        // 5000 gives table 3 port 5002, and all tables use the first entry's address.
        FOptions.Port = static_cast<quint16>(first.Port - 1 + t);
        FPlace = place;
        Say(QStringLiteral("seated: %1 %2").arg(t).arg(place));
        return true;
      }
      if (result == 1) {
        Say("the service refused the place");
        return false;
      }
      break;  // taken at the same moment: read the tables again
    }
    QThread::msleep(100 + static_cast<unsigned long>(attempt) * 20);
  }
  Say("no free place");
  return false;
}

void TTourBot::OnRecord(const TTableRecord& r) {
  switch (r.Kind) {
    case TTableKind::Deal: InstallDeal(r.Deal); return;
    case TTableKind::Begin:
      // A Begin record moves the waiting phase 1 into play (phase 2), on every place including the
      // one that pressed begin.
      if (FState.GameRunning && FState.PlayPhase == 1) FState.PlayPhase = 2;
      RequestMove();
      return;
    case TTableKind::Put:
    case TTableKind::Select:
    case TTableKind::Take: ApplyMove(r); return;
    case TTableKind::Chat:
      if (r.Text == "Move refused!" && r.Place == FPlace) {
        Say("refused");
      } else {
        Say(QStringLiteral("chat %1: %2").arg(r.Place).arg(QString::fromLatin1(r.Text.c_str())));
      }
      return;
    // A timeout or a leaving player ends this bot with code 1, whatever the deal's state.
    case TTableKind::TimeOut:
      Say(QStringLiteral("time out: %1").arg(r.Place));
      Finish(1);
      return;
    case TTableKind::Abandoned:
      Say(QStringLiteral("left: %1").arg(r.Seat));
      Finish(1);
      return;
    case TTableKind::Closed:
      Say("closed");
      Finish(FDealOver ? 0 : 1);
      return;
    // These kinds need no action from this bot.
    case TTableKind::Connect:
    case TTableKind::Results:
    case TTableKind::Leave: return;
  }
}

void TTourBot::InstallDeal(const TNetDeal& deal) {
  // The deck arrays are indexed 1..52, so index 0 is never touched.
  for (int p = 1; p <= 52; ++p) {
    FState.Deck[p] = deal.Deck[p];
    FState.DeckRank[p] = deal.Rank[p];
    FState.DeckValue[p] = deal.Value[p];
  }
  FState.TourneyRunning = true;
  StartDeal(FState, false);
  // Deck places 1-4 to place 4, 5-8 to place 3, 9-12 to place 2, 13-16 to place 1.
  for (int packet = 0; packet < 4; ++packet) {
    // Packet 0 (deck 1–4) goes to net place 4 and packet 3 (deck 13–16) to place 1. LocalSeatOfNet
    // turns each net place into a seat of FState, seen from FPlace.
    const int seat = LocalSeatOfNet(4 - packet, FPlace);
    for (int h = 1; h <= 4; ++h) {
      const int d = packet * 4 + h;
      FState.Hands[seat][h] = FState.Deck[d];
      FState.HandRank[seat][h] = FState.DeckRank[d];
      FState.HandValue[seat][h] = FState.DeckValue[d];
    }
  }
  FState.HandCount.Fill(4);
  Say("deal");
  // Only place 1 presses begin, after 1 s, or at once when fast; the other places wait for the
  // Begin record.
  if (FPlace == 1) {
    QTimer::singleShot(FOptions.Fast ? 0 : 1000, this, [this] {
      if (FDone) return;
      PressToBegin(FState);
      RequestMove();
    });
  }
}

void TTourBot::ApplyMove(const TTableRecord& r) {
  const int seat = LocalSeatOfNet(r.Place, FPlace);
  // A refill that is due is done before the move is applied, so the hand places in the record
  // refer to the refilled hands.
  DealRefillIfDue(FState);
  // Returns before Settle and RequestMove, so a centre select changes nothing and schedules
  // nothing.
  if (r.Kind == TTableKind::Select && r.Slot == CentreSlot) return;  // marks nothing
  TMoveCheck check = TMoveCheck::NotPlaying;
  if (r.Kind == TTableKind::Put) check = ApplyRemotePut(FState, seat, r.HandPlace, r.Slot);
  if (r.Kind == TTableKind::Select) check = ApplyRemoteSelect(FState, seat, r.Slot);
  if (r.Kind == TTableKind::Take) check = ApplyRemoteTake(FState, seat);
  // A move that fails the check is only reported; the code still settles and schedules the next
  // move.
  if (check != TMoveCheck::Allowed) Say(QStringLiteral("a forwarded move does not fit: place %1").arg(r.Place));
  Settle();
  RequestMove();
}

void TTourBot::RequestMove() {
  // Many records in one read schedule a single MoveIfOnTurn; the flag is cleared just before that
  // call runs.
  if (FMovePending || FDone) return;
  FMovePending = true;
  QTimer::singleShot(FOptions.Fast ? 0 : PaceMs, this, [this] {
    FMovePending = false;
    MoveIfOnTurn();
  });
}

void TTourBot::MoveIfOnTurn() {
  if (FDone) return;
  Settle();
  TGameState& s = FState;
  // Moves only in play, on its own turn, with cards in hand and an empty centre slot. A card in
  // the centre means a capture is still open.
  if (!s.GameRunning || s.PlayPhase != 2 || s.DealOver || s.Turn != LocalSeat ||
      s.HandCount[LocalSeat] == 0 || !s.Table[CentreSlot].IsEmpty()) {
    DealOverIfDue();
    return;
  }
  // The computer method, with every step sent as a player's copy sends it.
  TByteSet canTake;
  TByteSet best;
  const int place = ChooseCapture(s.Hands[LocalSeat], s.HandValue[LocalSeat], s.Table, canTake, best,
                                  s.FiguresHavePoints, s.TableValue);
  // A capture follows a player's order: put to the centre, change only the slots whose selection
  // differs from best, hold, then take. With the pace on, the hold blocks the thread for
  // CaptureHoldMs.
  if (place > 0) {
    PlayCard(s, LocalSeat, place, CentreSlot, true);
    for (int slot = 1; slot <= 8; ++slot) {
      if (best.Contains(slot) == s.Selected.Contains(slot)) continue;
      ToggleTableSelection(s, slot);
      FEvents->SendSelect(slot);
    }
    if (!FOptions.Fast) QThread::msleep(CaptureHoldMs);
    FEvents->SendTake();
    TakeCards(s, LocalSeat);
  } else if (const int slot = LowestFreeSlot(s); slot != 0) {
    PlayCard(s, LocalSeat, ChooseDiscard(s.Hands[LocalSeat], s.FiguresHavePoints), slot, true);
  }
  Settle();
  DealOverIfDue();
  // Scheduled again after its own move, so the bot moves on when the turn comes back to it without
  // a new record.
  RequestMove();
}

void TTourBot::Settle() {
  // Runs up to four timer steps, stopping early once a step changes neither Turn nor NextCard.
  for (int i = 0; i < 4 && FState.GameRunning && !FState.DealOver && FState.PlayPhase == 2; ++i) {
    const int turn = FState.Turn;
    const int next = FState.NextCard;
    Timer1Tick(FState);
    if (FState.Turn == turn && FState.NextCard == next && !FState.DealOver) break;
  }
  DealOverIfDue();
}

void TTourBot::DealOverIfDue() {
  // FDealOver makes this report happen once per bot.
  if (!FState.DealOver || FDealOver) return;
  FDealOver = true;
  std::array<int, 4> points{};
  int sum = 0;
  for (int p = 1; p <= 4; ++p) {
    points[static_cast<std::size_t>(p - 1)] = FState.GameTotal[LocalSeatOfNet(p, FPlace)];
    sum += points[static_cast<std::size_t>(p - 1)];
  }
  std::array<int, 4> scores{};
  // Score = 4·own − sum, so the four scores always sum to 0. Example: points 10, 5, 3, 2 (sum 20)
  // give 20, 0, −8, −12.
  for (std::size_t i = 0; i < 4; ++i) scores[i] = 3 * points[i] - (sum - points[i]);
  Say("deal over");
  Say(QStringLiteral("scores: %1 %2 %3 %4").arg(scores[0]).arg(scores[1]).arg(scores[2]).arg(scores[3]));
  if (FPlace == 1) {
    // "Exit to menu" at place 1 sends the results.
    QTimer::singleShot(FOptions.Fast ? 0 : 1000, this, [this, scores] {
      if (!FDone) Send(ComposeTableResults(scores, FPlace));
    });
  }
}

void TTourBot::Send(const std::string& record) {
  // Records made while not connected are dropped.
  if (FSocket->state() != QAbstractSocket::ConnectedState) return;
  FSocket->write(record.data(), static_cast<qint64>(record.size()));
  if (!FOptions.Fast) FSocket->flush();
}

void TTourBot::Say(const QString& line) {
  // Quiet silences every event line; Finish and the exit code still work as usual.
  if (FOptions.Quiet) return;
  std::printf("%s\n", line.toLocal8Bit().constData());
  std::fflush(stdout);
}

void TTourBot::Finish(int code) {
  // Finish is idempotent: the first code given wins.
  if (FDone) return;
  FDone = true;
  FExitCode = code;
  FIdle->stop();
  FSocket->flush();
  // Deferred so that a Finish called inside a socket handler does not tear the socket down
  // mid-handler. Disconnecting every signal first keeps the disconnected handler from printing or
  // running again.
  QTimer::singleShot(0, this, [this] {
    FSocket->disconnect(this);
    FSocket->disconnectFromHost();
    emit Finished();
  });
}

}  // namespace dorvessa
