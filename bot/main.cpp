// dorvessa-bot: a network player without a window.
//   dorvessa-bot --host PORT [--players N] [--keep-seats] [--figures] [--seed S] [--name NAME] [--fast]
//   dorvessa-bot --join ADDRESS:PORT --name NAME [--fast]
//   dorvessa-bot --tournament SERVICE-URL --name NICK --password PW [--table 1..10] [--fast]
//   dorvessa-bot --tournament-table ADDRESS:PORT --place 1..4 [--fast]
// Exit status: 0 after a whole game, 1 when the game was aborted or no game was found,
// 2 for a wrong command line. The last lines are "scores: ..." and "cpu: ... ms wall: ... ms".
#include <sys/resource.h>

#include <cstdio>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include "TNetBot.h"
#include "TTourBot.h"

namespace {

// Returns 2, the exit status for a wrong command line.
int Usage() {
  std::fprintf(stderr,
               "usage: dorvessa-bot --host PORT [--players 2..4] [--keep-seats] [--figures]\n"
               "                    [--seed N] [--name NAME] [--fast]\n"
               "       dorvessa-bot --join ADDRESS:PORT --name NAME [--fast]\n"
               "       dorvessa-bot --tournament SERVICE-URL --name NICK --password PW\n"
               "                    [--table 1..10] [--fast]\n"
               "       dorvessa-bot --tournament-table ADDRESS:PORT --place 1..4 [--fast]\n");
  return 2;
}

// Rejects anything that is not a number up to 65535. A port of 0 passes here, and callers that
// need a real port check for 0 themselves.
bool ParsePort(const QString& text, quint16& port) {
  bool ok = false;
  const uint value = text.toUInt(&ok);
  if (!ok || value > 65535) return false;
  port = static_cast<quint16>(value);
  return true;
}

// Returns the process's user plus system CPU time in milliseconds, for the closing cpu line.
double CpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  const double user = static_cast<double>(u.ru_utime.tv_sec) * 1000.0 +
                      static_cast<double>(u.ru_utime.tv_usec) / 1000.0;
  const double sys = static_cast<double>(u.ru_stime.tv_sec) * 1000.0 +
                     static_cast<double>(u.ru_stime.tv_usec) / 1000.0;
  return user + sys;
}

}  // namespace

// The tournament player: a place in the lobby of a service, or a given place at a table port.
static int TournamentMain(QCoreApplication& app, const QStringList& args) {
  dorvessa::TTourBotOptions o;
  bool nameGiven = false;
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    // An option that needs a value but comes last fails this test and falls through to the usage
    // error.
    const bool hasValue = i + 1 < args.size();
    if (a == "--fast") {
      o.Fast = true;
    } else if (a == "--tournament" && hasValue) {
      o.ServiceUrl = args[++i];
    } else if (a == "--tournament-table" && hasValue) {
      const QString target = args[++i];
      // Splitting at the last colon lets the address hold colons itself. A colon at position 0 or
      // none at all means no address, and that is a usage error.
      const qsizetype colon = target.lastIndexOf(':');
      if (colon <= 0 || !ParsePort(target.mid(colon + 1), o.Port) || o.Port == 0) return Usage();
      o.Address = target.left(colon);
    } else if (a == "--name" && hasValue) {
      o.Nick = args[++i].toLocal8Bit().toStdString();
      nameGiven = true;
    } else if (a == "--password" && hasValue) {
      o.Password = args[++i].toLocal8Bit().toStdString();
    } else if (a == "--table" && hasValue) {
      o.Table = args[++i].toInt();
      if (o.Table < 1 || o.Table > 10) return Usage();
    } else if (a == "--place" && hasValue) {
      o.Place = args[++i].toInt();
      if (o.Place < 1 || o.Place > 4) return Usage();
    } else {
      return Usage();
    }
  }
  const bool lobby = !o.ServiceUrl.isEmpty();
  // The lobby needs a name and a password, and it cannot be combined with --tournament-table. A
  // direct table needs a port and a place. --place is ignored in the lobby, and --table is ignored
  // without one.
  if (lobby ? (!nameGiven || o.Password.empty() || o.Port != 0) : (o.Port == 0 || o.Place == 0))
    return Usage();
  QElapsedTimer wall;
  wall.start();
  dorvessa::TTourBot bot(o);
  QObject::connect(&bot, &dorvessa::TTourBot::Finished, &app, &QCoreApplication::quit);
  // Start fails before the event loop, for example when no place could be taken, and this returns
  // 1 without printing the cpu line.
  if (!bot.Start()) return 1;
  app.exec();
  // Printed even when the bot is quiet, after the event loop has quit on Finished.
  std::printf("cpu: %.0f ms wall: %lld ms\n", CpuMs(), static_cast<long long>(wall.elapsed()));
  return bot.ExitCode();
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  // Either tournament option sends the whole argument list to TournamentMain, where host options
  // such as --seed are usage errors.
  if (args.contains("--tournament") || args.contains("--tournament-table")) return TournamentMain(app, args);
  dorvessa::TBotOptions o;
  bool modeGiven = false;
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--fast") {
      o.Fast = true;
    } else if (a == "--keep-seats") {
      o.KeepSeats = true;
    } else if (a == "--figures") {
      o.FiguresHavePoints = true;
    } else if (a == "--host" && hasValue) {
      o.Host = true;
      modeGiven = true;
      // --host accepts port 0, unlike --join and --tournament-table.
      if (!ParsePort(args[++i], o.Port)) return Usage();
    } else if (a == "--join" && hasValue) {
      const QString target = args[++i];
      const qsizetype colon = target.lastIndexOf(':');
      if (colon <= 0 || !ParsePort(target.mid(colon + 1), o.Port) || o.Port == 0) return Usage();
      o.Address = target.left(colon);
      o.Host = false;
      modeGiven = true;
    } else if (a == "--name" && hasValue) {
      o.Name = args[++i].toLocal8Bit().toStdString();
    } else if (a == "--players" && hasValue) {
      o.Players = args[++i].toInt();
      if (o.Players < 2 || o.Players > 4) return Usage();
    } else if (a == "--seed" && hasValue) {
      o.Seed = args[++i].toULongLong();
    } else {
      return Usage();
    }
  }
  // The name defaults to "Bot", so it is empty only when --name is given an empty value.
  if (!modeGiven || o.Name.empty()) return Usage();

  QElapsedTimer wall;
  wall.start();
  dorvessa::TNetBot bot(o);
  QObject::connect(&bot, &dorvessa::TNetBot::Finished, &app, &QCoreApplication::quit);
  if (!bot.Start()) return 1;
  app.exec();
  std::printf("cpu: %.0f ms wall: %lld ms\n", CpuMs(), static_cast<long long>(wall.elapsed()));
  return bot.ExitCode();
}
