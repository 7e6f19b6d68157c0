/*
 * Drives the table server and the bot as real processes for tests. WaitFor is the one bounded
 * poll: it pumps Qt events so the QTcpSocket players receive data. TTablesProcess starts the
 * server on a base port and waits for its "listening on" line. TRawPlayer writes raw records and
 * keeps everything the server sent, decoded by its TTableReader. SeatFour, BeginPlay and
 * PlayOneMove must run in that order: they keep the test's own TTableGame in step with each record
 * sent and check that the other three places receive it.
 */
#include "TablesFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QThread>

#include "UComputer.h"

namespace dorvessa {

// Checks the predicate at least once. Between checks it processes events for up to 20 ms, so
// socket reads and state changes arrive, then sleeps 1 ms. It returns false once more than `ms`
// has passed.
bool WaitFor(const std::function<bool()>& pred, int ms) {
  QElapsedTimer t;
  t.start();
  while (!pred()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(1);
  }
  return true;
}

// With base 0, each of up to five attempts probes a fresh base. The only failure that earns a
// retry is "cannot listen" on a self-chosen base, where a probed port was taken before the server
// bound it.
bool TTablesProcess::Start(const QStringList& extra, quint16 base) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    FBase = base != 0 ? base : FreeTableBase();
    FProcess = std::make_unique<QProcess>();
    FProcess->setReadChannel(QProcess::StandardError);
    FProcess->start(DORVESSA_TABLES_EXE, QStringList{"--base", QString::number(FBase)} + extra);
    if (!FProcess->waitForStarted(10000)) return false;
    while (!FLog.contains("listening on")) {
      // Stops reading when nothing arrives for 10 s or the process ends.
      if (!FProcess->waitForReadyRead(10000)) break;
      FLog += FProcess->readAllStandardError();
    }
    if (FLog.contains("listening on")) return true;
    // Lets a failed server exit so the rest of its error output, such as "cannot listen", reaches
    // the log.
    FProcess->waitForFinished(2000);
    FLog += FProcess->readAllStandardError();
    if (!FLog.contains("cannot listen") || base != 0) return false;  // no retry
  }
  return false;
}

// Does nothing when no process was started. Otherwise it asks the server to terminate, kills it
// after 5 s, and drops it so Running() turns false.
void TTablesProcess::Stop() {
  if (!FProcess) return;
  FProcess->terminate();
  if (!FProcess->waitForFinished(5000)) FProcess->kill();
  FProcess->waitForFinished(2000);
  FProcess.reset();
}

// Drains output written since the last read, so messages logged after start are included.
QByteArray TTablesProcess::Log() {
  if (FProcess) FLog += FProcess->readAllStandardError();
  return FLog;
}

bool TRawPlayer::Connect(quint16 port) {
  FSocket.connectToHost(QHostAddress::LocalHost, port);
  return WaitFor([this] { return FSocket.state() == QAbstractSocket::ConnectedState; }, 5000);
}

void TRawPlayer::SendBytes(const std::string& bytes) {
  FSocket.write(bytes.data(), static_cast<qint64>(bytes.size()));
  FSocket.flush();
}

// The reader may hold back a partial record until the rest arrives. Only complete pieces are
// appended, and the list holds everything received since the connect.
const std::vector<TTableReader::TPiece>& TRawPlayer::Records() {
  const QByteArray bytes = FSocket.readAll();
  for (auto& p : FReader.Feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
    FRecords.push_back(std::move(p));
  }
  return FRecords;
}

// `count` is the total since the connect, not new records, so callers pass their earlier size plus
// one.
bool TRawPlayer::WaitRecords(std::size_t count, int ms) {
  return WaitFor([&] { return Records().size() >= count; }, ms);
}

// Reads pending data first, so the last records sent before the close are kept.
bool TRawPlayer::Closed() {
  Records();
  return FSocket.state() == QAbstractSocket::UnconnectedState;
}

bool TRawPlayer::WaitClosed(int ms) {
  return WaitFor([this] { return Closed(); }, ms);
}

// Connects places 1 to 4 in order and waits for each to receive a Deal first. The test's copy is
// then dealt from place 1's deck, turned back into card numbers 1 to 52.
bool SeatFour(quint16 port, TFour& players, TTableGame& game) {
  for (int place = 1; place <= 4; ++place) {
    auto& p = players[static_cast<std::size_t>(place - 1)];
    p = std::make_unique<TRawPlayer>(place);
    if (!p->Connect(port)) return false;
    p->SendConnect();
  }
  for (auto& p : players) {
    if (!p->WaitRecords(1) || p->Records()[0].Record.Kind != TTableKind::Deal) return false;
  }
  const TNetDeal& deal = players[0]->Records()[0].Record.Deal;
  Array1<int, 52> deck;
  for (int d = 1; d <= 52; ++d) deck[d] = NumberOfCard(deal.Deck[d]);
  game.Deal(deck);
  return true;
}

namespace {

// Sends one move record of `place`, applies it to the test's copy and waits for the others.
bool SendMove(TFour& players, TTableGame& game, int place, const std::string& record) {
  // Counts each player's records before sending, so each wait targets exactly the next record.
  std::array<std::size_t, 4> before{};
  for (std::size_t i = 0; i < 4; ++i) before[i] = players[i]->Records().size();
  players[static_cast<std::size_t>(place - 1)]->SendBytes(record);
  const TTableRecord r = *ParsePlayerRecord(record);
  if (r.Kind == TTableKind::Begin) {
    game.Begin(place);
  } else {
    TNetMessage m;
    m.Kind = r.Kind == TTableKind::Put ? TNetKind::Put
             : r.Kind == TTableKind::Select ? TNetKind::Select : TNetKind::Take;
    m.HandPlace = r.HandPlace;
    m.Slot = r.Slot;
    // The move must also pass in the test's copy; otherwise the copy would drift from the server.
    if (game.Move(place, m) != TMoveCheck::Allowed) return false;
  }
  // The sender is skipped. Every other place must receive the identical bytes as its next record.
  for (std::size_t i = 0; i < 4; ++i) {
    if (static_cast<int>(i) + 1 == place) continue;
    if (!players[i]->WaitRecords(before[i] + 1)) return false;
    if (players[i]->Records()[before[i]].Bytes != record) return false;
  }
  return true;
}

}  // namespace

bool BeginPlay(TFour& players, TTableGame& game) {
  return SendMove(players, game, 1, ComposeTableBegin(1));
}

// Place 0 means no one is on turn, so there is no move to make. A capture is sent as a put to the
// centre, then a select for each chosen slot in ascending order, then a take. Otherwise the player
// discards to the lowest free slot.
bool PlayOneMove(TFour& players, TTableGame& game) {
  const int place = game.PlaceOnTurn();
  if (place == 0) return false;
  const int seat = TTableGame::LocalOfPlace(place);
  const TGameState& s = game.State();
  TByteSet canTake;
  TByteSet best;
  const int hand = ChooseCapture(s.Hands[seat], s.HandValue[seat], s.Table, canTake, best, false, s.TableValue);
  if (hand > 0) {
    if (!SendMove(players, game, place, ComposeTablePut(hand, CentreSlot, place))) return false;
    for (int slot = 1; slot <= 8; ++slot) {
      if (best.Contains(slot) && !SendMove(players, game, place, ComposeTableSelect(slot, place))) return false;
    }
    return SendMove(players, game, place, ComposeTableTake(place));
  }
  return SendMove(players, game, place,
                  ComposeTablePut(ChooseDiscard(s.Hands[seat], false), LowestFreeSlot(s), place));
}

// Channels are merged, so Output also holds the bot's error messages. The start is not awaited.
std::unique_ptr<TBotRun> StartBot(const QStringList& args) {
  auto run = std::make_unique<TBotRun>();
  run->Process = std::make_unique<QProcess>();
  run->Process->setProcessChannelMode(QProcess::MergedChannels);
  run->Process->start(DORVESSA_BOT, args);
  return run;
}

// A bot still running after `ms` is killed. Code is the exit code only after a normal exit in
// time, and -1 otherwise.
bool FinishBot(TBotRun& bot, int ms) {
  const bool done = WaitFor([&] { return bot.Process->state() == QProcess::NotRunning; }, ms);
  if (!done) {
    bot.Process->kill();
    bot.Process->waitForFinished(2000);
  }
  bot.Output += bot.Process->readAll();
  bot.Code = done && bot.Process->exitStatus() == QProcess::NormalExit ? bot.Process->exitCode() : -1;
  return done;
}

// "scores: " is 8 characters long, so "scores: 3 -1 -1 -1" gives "3 -1 -1 -1". Only the first such
// line counts.
QByteArray ScoresLine(const QByteArray& output) {
  for (const QByteArray& line : output.split('\n')) {
    if (line.startsWith("scores: ")) return line.mid(8);
  }
  return {};
}

}  // namespace dorvessa
