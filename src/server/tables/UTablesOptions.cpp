/*
 * Turns the table server's arguments into TTablesOptions, or into an error text for the first
 * argument that is unknown or lacks a good value, and gives the usage text printed with that
 * error. Options with a value consume the next argument; numeric ones must parse as integers
 * within fixed bounds.
 */
#include "UTablesOptions.h"

namespace dorvessa {

QString TablesUsage() {
  return "usage: dorvessa4-tables --base PORT [--listen ADDRESS]\n"
         "         [--data DIR | --database URL | --no-figures]\n"
         "         [--clock SECONDS] [--grace SECONDS] [--stats SECONDS]\n";
}

TTablesOptionsResult ParseTablesOptions(const QStringList& args) {
  TTablesOptions o;
  bool haveBase = false;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    QString v;
    auto next = [&](QString& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    // Fails on a missing value, text that is no integer, or a number outside low..high; out keeps
    // its old value on failure.
    auto number = [&](int low, int high, int& out) {
      bool ok = false;
      if (!next(v)) return false;
      const int n = v.toInt(&ok);
      if (!ok || n < low || n > high) return false;
      out = n;
      return true;
    };
    if (a == "--base") {
      int base = 0;
      // Tables listen on base + 1 up to base + 10, which must fit in 16 bits, so base stops at
      // 65525.
      if (!number(1, 65535 - 10, base)) return {{}, "--base needs a port up to 65525"};
      o.Base = static_cast<quint16>(base);
      haveBase = true;
    } else if (a == "--listen") {
      if (!next(v) || !o.Listen.setAddress(v)) return {{}, "--listen needs an address"};
    } else if (a == "--data") {
      if (!next(o.DataDir)) return {{}, "--data needs a folder"};
    } else if (a == "--database") {
      if (!next(o.DatabaseUrl)) return {{}, "--database needs a URL"};
    } else if (a == "--no-figures") {
      o.NoFigures = true;
    } else if (a == "--clock") {
      if (!number(1, 3600, o.ClockSeconds)) return {{}, "--clock needs seconds (1..3600)"};
    } else if (a == "--grace") {
      if (!number(0, 600, o.GraceSeconds)) return {{}, "--grace needs seconds (0..600)"};
    } else if (a == "--stats") {
      if (!number(1, 86400, o.StatsSeconds)) return {{}, "--stats needs seconds"};
    } else {
      return {{}, "unknown option " + a};
    }
  }
  if (!haveBase) return {{}, "--base is required"};
  // Passes only when --no-figures stands alone or is absent while --data or --database is given;
  // all other combinations are refused.
  if (o.NoFigures == (!o.DataDir.isEmpty() || !o.DatabaseUrl.isEmpty()))
    return {{}, "give --data or --database (the service's), or --no-figures"};
  return {o, {}};
}

}  // namespace dorvessa
