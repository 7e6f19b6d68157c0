#pragma once
// The command line of dorvessa4-tables:
//   --base PORT [--listen ADDRESS] [--data DIR | --database URL | --no-figures]
//   [--clock SECONDS] [--grace SECONDS] [--stats SECONDS]
// Table t (1..10) listens on port base + t. The database is the service's (the same --data
// folder or --database URL that dorvessa4-service is given); without one the server runs
// without figures. --stats prints the counters and the forward times every so many seconds.

#include <optional>

#include <QHostAddress>
#include <QString>
#include <QStringList>

namespace dorvessa {

struct TTablesOptions {
  quint16 Base = 0;
  QHostAddress Listen = QHostAddress::LocalHost;
  QString DataDir;
  QString DatabaseUrl;
  bool NoFigures = false;
  int ClockSeconds = 26;
  int GraceSeconds = 4;
  int StatsSeconds = 0;
};

struct TTablesOptionsResult {
  std::optional<TTablesOptions> Options;
  QString Error;
};

TTablesOptionsResult ParseTablesOptions(const QStringList& arguments);
QString TablesUsage();

}  // namespace dorvessa
