#include "UServiceOptions.h"

#include <QUrl>

namespace dorvessa::service {

namespace {

// "ADDRESS:PORT", or a bare port for the loopback address.
bool ParseHostPort(const QString& text, QString& host, quint16& port) {
  const qsizetype colon = text.lastIndexOf(':');
  if (colon == 0) return false;
  host = colon < 0 ? QString("127.0.0.1") : text.left(colon);
  if (host.startsWith('[') && host.endsWith(']')) host = host.mid(1, host.size() - 2);
  bool ok = false;
  const uint value = text.mid(colon + 1).toUInt(&ok);
  if (!ok || value > 65535) return false;
  port = static_cast<quint16>(value);
  return true;
}

bool ParseLimits(const QString& text, TServiceOptions& o) {
  const QStringList parts = text.split(':');
  if (parts.size() != 3) return false;
  int values[3];
  for (int i = 0; i < 3; ++i) {
    bool ok = false;
    values[i] = parts[i].toInt(&ok);
    if (!ok || values[i] < 0) return false;
  }
  o.LoginsPerMinute = values[0];
  o.RegistrationsPerMinute = values[1];
  o.PostsPerMinute = values[2];
  return true;
}

}  // namespace

QString ServiceUsage() {
  return "usage: dorvessa4-service --data DIR --listen ADDRESS:PORT [--database URL]\n"
         "         [--public-url URL] [--libraries DIR] [--table-server ADDRESS:PORT]\n"
         "         [--rate-limits LOGIN:REGISTER:POST] [--password-cost interactive|light]\n"
         "         [--addresses]\n";
}

TOptionsResult ParseServiceOptions(const QStringList& args) {
  TServiceOptions o;
  bool haveListen = false;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    auto next = [&](QString& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    QString v;
    if (a == "--addresses") {
      o.PrintAddresses = true;
    } else if (a == "--data") {
      if (!next(o.DataDir) || o.DataDir.isEmpty()) return {{}, "--data needs a folder"};
    } else if (a == "--listen") {
      QString host;
      if (!next(v) || !ParseHostPort(v, host, o.ListenPort))
        return {{}, "--listen needs ADDRESS:PORT"};
      if (host == "localhost") host = "127.0.0.1";
      if (!o.ListenAddress.setAddress(host)) return {{}, "--listen: not an address: " + host};
      haveListen = true;
    } else if (a == "--database") {
      if (!next(o.DatabaseUrl)) return {{}, "--database needs a URL"};
    } else if (a == "--public-url") {
      if (!next(o.PublicUrl) || !QUrl(o.PublicUrl).isValid() || QUrl(o.PublicUrl).scheme().isEmpty())
        return {{}, "--public-url needs a URL"};
      while (o.PublicUrl.endsWith('/')) o.PublicUrl.chop(1);
    } else if (a == "--libraries") {
      if (!next(o.LibrariesDir)) return {{}, "--libraries needs a folder"};
    } else if (a == "--table-server") {
      if (!next(v) || !ParseHostPort(v, o.TableServerHost, o.TableServerPort))
        return {{}, "--table-server needs ADDRESS:PORT"};
    } else if (a == "--rate-limits") {
      if (!next(v) || !ParseLimits(v, o))
        return {{}, "--rate-limits needs LOGIN:REGISTER:POST (per minute, 0 = none)"};
    } else if (a == "--password-cost") {
      if (!next(v) || (v != "interactive" && v != "light"))
        return {{}, "--password-cost is interactive or light"};
      o.LightPasswordCost = v == "light";
    } else {
      return {{}, "unknown option: " + a};
    }
  }
  if (!haveListen) return {{}, "--listen ADDRESS:PORT is required"};
  if (o.DataDir.isEmpty() && !o.PrintAddresses) return {{}, "--data DIR is required"};
  return {o, {}};
}

QString ServiceBaseUrl(const TServiceOptions& o, quint16 boundPort) {
  if (!o.PublicUrl.isEmpty()) return o.PublicUrl;
  QString host = o.ListenAddress.toString();
  if (o.ListenAddress == QHostAddress::Any || o.ListenAddress == QHostAddress::AnyIPv4)
    host = "127.0.0.1";
  if (o.ListenAddress.protocol() == QAbstractSocket::IPv6Protocol) host = "[" + host + "]";
  return QString("http://%1:%2").arg(host).arg(boundPort);
}

QStringList ServiceAddressLines(const TServiceOptions& o, quint16 boundPort) {
  const QString base = ServiceBaseUrl(o, boundPort);
  return {"account " + base + "/account",       "records " + base + "/records",
          "tables " + base + "/tables",         "statistics " + base + "/statistics",
          "pictures " + base + "/pictures/",    "news " + base + "/news",
          "echo " + base + "/echo",             "directory " + base + "/directory",
          "libraries " + base + "/libraries/"};
}

}  // namespace dorvessa::service
