// All ten tables of a table server full: forty tournament bots in this process play deal after
// deal as fast as the records allow, each place taken again as soon as its deal is over. The
// server runs as its own process without figures; its CPU and memory come from /proc, the time
// from a move's arrival to its forward from the server's own statistics line.
// DORVESSA_BENCH_SECONDS sets the length of the run (20 s), DORVESSA_BENCH_TABLES the number of
// full tables (10).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <vector>
#include <memory>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>

#include "TTourBot.h"
#include "UFreeTablePorts.h"

namespace dorvessa {
namespace {

double CpuSeconds(qint64 pid) {
  QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QByteArray line = f.readAll();
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  // utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
  const double ticks = static_cast<double>(fields.value(11).toLongLong() + fields.value(12).toLongLong());
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

qint64 StatusKb(qint64 pid, const char* key) {
  QFile f(QStringLiteral("/proc/%1/status").arg(pid));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : f.readAll().split('\n')) {
    if (line.startsWith(key)) return line.mid(static_cast<qsizetype>(qstrlen(key))).trimmed().split(' ').first().toLongLong();
  }
  return 0;
}

// One place of one table, taken again by a new bot whenever its deal is over.
struct TSeat {
  quint16 Port = 0;
  int Place = 0;
  long Deals = 0;
  std::unique_ptr<TTourBot> Bot;
  bool Stop = false;

  void Start() {
    TTourBotOptions o;
    o.Address = "127.0.0.1";
    o.Port = Port;
    o.Place = Place;
    o.Fast = true;
    o.Quiet = true;
    o.IdleExitMs = 10000;
    Bot = std::make_unique<TTourBot>(o);
    QObject::connect(Bot.get(), &TTourBot::Finished, Bot.get(), [this] {
      Deals += Bot->ExitCode() == 0;
      Bot.release()->deleteLater();
      if (!Stop) Start();
    });
    Bot->Start();
  }
};

void BM_TenTablesFull(benchmark::State& state) {
  const int seconds = qEnvironmentVariableIsSet("DORVESSA_BENCH_SECONDS")
                          ? qEnvironmentVariableIntValue("DORVESSA_BENCH_SECONDS")
                          : 20;
  for (auto _ : state) {
    const quint16 base = test::FreeTableBase();
    QProcess server;
    server.start(DORVESSA_TABLES_EXE, {"--base", QString::number(base), "--no-figures", "--stats", "1"});
    server.setReadChannel(QProcess::StandardError);
    server.waitForStarted(5000);
    QByteArray log;
    while (!log.contains("listening on") && server.waitForReadyRead(5000)) log += server.readAllStandardError();
    if (!log.contains("listening on")) {
      state.SkipWithError("the table server did not start");
      return;
    }
    const qint64 pid = server.processId();
    const int tables = qEnvironmentVariableIsSet("DORVESSA_BENCH_TABLES")
                           ? std::clamp(qEnvironmentVariableIntValue("DORVESSA_BENCH_TABLES"), 1, 10)
                           : 10;
    std::vector<TSeat> seats(static_cast<std::size_t>(4 * tables));
    for (std::size_t i = 0; i < seats.size(); ++i) {
      seats[i].Port = static_cast<quint16>(base + 1 + static_cast<int>(i / 4));
      seats[i].Place = static_cast<int>(i % 4) + 1;
      seats[i].Start();
    }
    const double cpuBefore = CpuSeconds(pid);
    QElapsedTimer wall;
    wall.start();
    QByteArray stats;
    while (wall.elapsed() < seconds * 1000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      stats += server.readAllStandardOutput();
    }
    const double cpu = CpuSeconds(pid) - cpuBefore;
    const double elapsed = static_cast<double>(wall.elapsed()) / 1000.0;
    const qint64 rss = StatusKb(pid, "VmRSS:");
    const qint64 peak = StatusKb(pid, "VmHWM:");
    for (TSeat& s : seats) s.Stop = true;
    server.setReadChannel(QProcess::StandardOutput);
    server.waitForReadyRead(1500);
    stats += server.readAllStandardOutput();
    server.terminate();
    server.waitForFinished(3000);
    // The last statistics line: "stats: deals D abandoned A forwards F p50 X us p99 Y us max Z us".
    const QList<QByteArray> lines = stats.trimmed().split('\n');
    const QList<QByteArray> f = lines.isEmpty() ? QList<QByteArray>{} : lines.last().split(' ');
    long played = 0;
    for (const TSeat& s : seats) played += s.Deals;
    state.counters["deals_per_min"] = static_cast<double>(f.value(2).toLong()) * 60.0 / elapsed;
    state.counters["abandoned"] = static_cast<double>(f.value(4).toLong());
    state.counters["forwards"] = static_cast<double>(f.value(6).toLong());
    state.counters["fwd_p50_us"] = static_cast<double>(f.value(8).toLong());
    state.counters["fwd_p99_us"] = static_cast<double>(f.value(11).toLong());
    state.counters["fwd_max_us"] = static_cast<double>(f.value(14).toLong());
    state.counters["server_cpu_pct"] = 100.0 * cpu / elapsed;
    state.counters["server_rss_kb"] = static_cast<double>(rss);
    state.counters["server_peak_kb"] = static_cast<double>(peak);
    state.counters["bot_deals"] = static_cast<double>(played) / 4.0;
    for (int k = 0; k < 50; ++k) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}
BENCHMARK(BM_TenTablesFull)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace dorvessa

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
