#pragma once
// The command line of dorvessa4-service:
//   --data DIR --listen [ADDRESS:]PORT [--database URL] [--public-url URL] [--libraries DIR]
//   [--table-server ADDRESS:PORT] [--rate-limits LOGIN:REGISTER:POST] [--password-cost COST]
//   [--addresses]
// A bare port listens on loopback only. The database URL is sqlite:///path/file.db or postgresql://user[:password]@host[:port]/name
// (a host that starts with "/" is a socket folder). Without --database the service keeps one
// SQLite file in the data folder.

#include <optional>

#include <QHostAddress>
#include <QString>
#include <QStringList>

namespace dorvessa::service {

struct TServiceOptions {
  QString DataDir;
  QHostAddress ListenAddress = QHostAddress::LocalHost;
  quint16 ListenPort = 0;
  QString DatabaseUrl;      // empty: SQLite in DataDir
  QString PublicUrl;        // the base the addresses are given under; default from --listen
  QString LibrariesDir;     // empty: DataDir/libraries
  QString TableServerHost;  // the online table server announced to the lobby
  quint16 TableServerPort = 0;
  int LoginsPerMinute = 30;         // per client address; 0 = no limit
  int RegistrationsPerMinute = 3;
  int PostsPerMinute = 60;
  bool LightPasswordCost = false;   // only for tests: the cheapest Argon2id parameters
  bool PrintAddresses = false;
};

struct TOptionsResult {
  std::optional<TServiceOptions> Options;
  QString Error;  // set when Options is empty
};

TOptionsResult ParseServiceOptions(const QStringList& arguments);  // arguments without argv[0]
QString ServiceUsage();

// The base URL (http://address:port) of the service's addresses.
QString ServiceBaseUrl(const TServiceOptions& options, quint16 boundPort);
// "NAME URL" lines, one per address, in a fixed order.
QStringList ServiceAddressLines(const TServiceOptions& options, quint16 boundPort);

}  // namespace dorvessa::service
