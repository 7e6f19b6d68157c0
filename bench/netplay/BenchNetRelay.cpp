// Direct play on loopback: how long a move takes from one client through the host to another
// client, what the host's reading of a move costs, and the host's CPU while four bots play a
// whole game as fast as the messages allow.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>

#include "TNetTable.h"
#include "UDeal.h"
#include "UHumanInput.h"
#include "UNetSplitter.h"

namespace dorvessa {
namespace {

bool Pump(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  return done();
}

struct TRaw {
  QTcpSocket Socket;
  std::size_t Received = 0;
  TRaw(quint16 port, const std::string& name) {
    QObject::connect(&Socket, &QTcpSocket::readyRead,
                     [this] { Received += static_cast<std::size_t>(Socket.readAll().size()); });
    Socket.connectToHost("127.0.0.1", port);
    Pump([this] { return Socket.state() == QAbstractSocket::ConnectedState; });
    const std::string join = ComposeJoin(name);
    Socket.write(join.data(), static_cast<qint64>(join.size()));
  }
};

// Network seat 2 marks and unmarks a table card while its capture card lies in the centre:
// a move the host checks, applies and forwards to network seat 3, as often as wanted.
void BM_MoveThroughHost(benchmark::State& state) {
  TGameState host;
  TNetTable table(host);
  TNetEvents events(table);
  host.Events = &events;
  host.FlyCards = false;
  table.Host(0, "Host", QHostAddress::LocalHost);
  TRaw mover(table.ListeningPort(), "Move");
  Pump([&] { return table.RemoteCount() == 0; });
  TRaw watcher(table.ListeningPort(), "Look");
  Pump([&] { return table.RemoteCount() == 1; });
  table.StartGame();
  StartDeal(host, false);
  PressToBegin(host);
  Pump([&] { return watcher.Received > 300; });
  host.Turn = static_cast<uint8_t>(LocalSeatOfNet(2, 1));
  host.Table[CentreSlot] = host.Hands[host.Turn][1];
  host.TableValue[CentreSlot] = host.HandValue[host.Turn][1];
  const std::string move = ComposeSelect(1, 2);
  for (auto _ : state) {
    const std::size_t before = watcher.Received;
    const auto start = std::chrono::steady_clock::now();
    mover.Socket.write(move.data(), static_cast<qint64>(move.size()));
    mover.Socket.flush();
    if (!Pump([&] { return watcher.Received >= before + move.size(); })) {
      state.SkipWithError("the move was not forwarded");
      break;
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  host.Events = &TGameState::NoEvents;
  table.Close();
}
BENCHMARK(BM_MoveThroughHost)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The host's own share: cutting a move out of a read and parsing it.
void BM_SplitAMove(benchmark::State& state) {
  TNetSplitter s;
  for (auto _ : state) benchmark::DoNotOptimize(s.Feed("hputs142"));
}
BENCHMARK(BM_SplitAMove);

void BM_SplitAChatAndAMove(benchmark::State& state) {
  TNetSplitter s;
  for (auto _ : state) benchmark::DoNotOptimize(s.Feed("s2good luck!htake##2"));
}
BENCHMARK(BM_SplitAChatAndAMove);

// Four dorvessa-bot processes play a game at full speed; the host reports its CPU time.
void BM_FourBotGameHostCpu(benchmark::State& state) {
  for (auto _ : state) {
    QProcess host;
    QString out;
    QObject::connect(&host, &QProcess::readyReadStandardOutput,
                     [&] { out += QString::fromLocal8Bit(host.readAllStandardOutput()); });
    host.start(QStringLiteral(DORVESSA_BOT), {"--host", "0", "--fast", "--name", "Host"});
    const QRegularExpression listening("listening: (\\d+)");
    Pump([&] { return listening.match(out).hasMatch(); });
    const QString port = listening.match(out).captured(1);
    std::vector<std::unique_ptr<QProcess>> guests;
    for (const char* name : {"Ben", "Cyd", "Dot"}) {
      guests.push_back(std::make_unique<QProcess>());
      guests.back()->start(QStringLiteral(DORVESSA_BOT),
                           {"--join", "127.0.0.1:" + port, "--name", name, "--fast"});
    }
    const auto start = std::chrono::steady_clock::now();
    if (!Pump([&] { return host.state() == QProcess::NotRunning; }, 60000)) {
      state.SkipWithError("the game did not end");
      break;
    }
    for (auto& g : guests) g->waitForFinished(5000);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    const QRegularExpressionMatch m =
        QRegularExpression("cpu: (\\d+) ms wall: (\\d+) ms").match(out);
    if (!m.hasMatch() || host.exitCode() != 0) {
      state.SkipWithError("the host did not finish the game");
      break;
    }
    state.counters["host_cpu_ms"] = m.captured(1).toDouble();
    state.counters["host_wall_ms"] = m.captured(2).toDouble();
    state.counters["host_cpu_share"] = m.captured(1).toDouble() / m.captured(2).toDouble();
  }
}
BENCHMARK(BM_FourBotGameHostCpu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace dorvessa

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
