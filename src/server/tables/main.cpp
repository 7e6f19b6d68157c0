// dorvessa4-tables: the online table server of the tournament. See TTableRoom.h.
#include <sodium.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <QCoreApplication>
#include <QTimer>

#include "TTableRoom.h"
#include "UTableFigures.h"
#include "UTablesOptions.h"

using namespace dorvessa;

namespace {

// Gives the element that would sit at index floor(q · (n − 1)) after sorting, reordering v in
// place to find it; for 11 samples and q 0.5 that is index 5. An empty vector gives 0.
qint64 Percentile(std::vector<qint64>& v, double q) {
  if (v.empty()) return 0;
  const auto k = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1));
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList arguments = app.arguments();
  // The program's own name is dropped, so the parser sees only options.
  arguments.removeFirst();
  const TTablesOptionsResult parsed = ParseTablesOptions(arguments);
  if (!parsed.Options) {
    std::fprintf(stderr, "dorvessa4-tables: %s\n%s", qPrintable(parsed.Error), qPrintable(TablesUsage()));
    return 2;
  }
  const TTablesOptions& o = *parsed.Options;
  if (sodium_init() < 0) {
    std::fprintf(stderr, "dorvessa4-tables: libsodium cannot start\n");
    return 2;
  }
  std::unique_ptr<TTableFigures> figures;
  if (o.NoFigures) {
    figures = MakeNoFigures();
  } else {
    QString error;
    figures = MakeDatabaseFigures(o.DatabaseUrl, o.DataDir, error);
    if (!figures) {
      std::fprintf(stderr, "dorvessa4-tables: %s\n", qPrintable(error));
      return 2;
    }
  }
  // Seconds from the command line become the rooms' milliseconds; the other room limits keep their
  // defaults.
  TRoomOptions ro;
  ro.ClockMs = o.ClockSeconds * 1000;
  ro.GraceMs = o.GraceSeconds * 1000;
  std::vector<qint64> forwards;
  std::vector<std::unique_ptr<TTableRoom>> rooms;
  // Ten rooms share the one figures object, table t on port base + t; a port that cannot be bound
  // ends the program with status 2.
  for (int t = 1; t <= 10; ++t) {
    auto room = std::make_unique<TTableRoom>(t, *figures, ro);
    if (!room->Listen(o.Listen, static_cast<quint16>(o.Base + t))) {
      std::fprintf(stderr, "dorvessa4-tables: cannot listen on port %d: %s\n", o.Base + t,
                   qPrintable(room->ErrorText()));
      return 2;
    }
    QObject::connect(room.get(), &TTableRoom::Log, [](const QString& line) {
      std::fprintf(stderr, "%s\n", qPrintable(line));
    });
    QObject::connect(room.get(), &TTableRoom::Forwarded, [&forwards](qint64 us) {
      // Forward times are collected only up to ten million samples; later ones are not kept, so
      // the figures cover the earliest forwards.
      if (forwards.size() < 10'000'000) forwards.push_back(us);
    });
    rooms.push_back(std::move(room));
  }
  QTimer stats;
  if (o.StatsSeconds > 0) {
    QObject::connect(&stats, &QTimer::timeout, [&] {
      long deals = 0, abandoned = 0;
      for (const auto& r : rooms) {
        deals += r->DealsFinished();
        abandoned += r->GamesAbandoned();
      }
      // Percentile reorders its argument, so it works on a copy; every report covers all kept
      // samples since start, not one interval.
      std::vector<qint64> v = forwards;
      std::fprintf(stdout, "stats: deals %ld abandoned %ld forwards %zu p50 %lld us p99 %lld us max %lld us\n",
                   deals, abandoned, v.size(), static_cast<long long>(Percentile(v, 0.5)),
                   static_cast<long long>(Percentile(v, 0.99)),
                   static_cast<long long>(v.empty() ? 0 : *std::max_element(v.begin(), v.end())));
      std::fflush(stdout);
    });
    // Without --stats the timer is never started and nothing is printed to stdout.
    stats.start(o.StatsSeconds * 1000);
  }
  std::fprintf(stderr, "dorvessa4-tables listening on %s ports %d-%d\n",
               qPrintable(o.Listen.toString()), o.Base + 1, o.Base + 10);
  return app.exec();
}
