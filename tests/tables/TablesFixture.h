#pragma once
// The table server as a real process on 127.0.0.1 (ten free ports found per run), players that
// speak raw records over real sockets, and the bot as separate processes. Every wait is
// bounded; the sockets run on the test's QCoreApplication.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTcpSocket>

#include "TTableGame.h"
#include "UFreeTablePorts.h"
#include "UTableRecords.h"

namespace dorvessa {

using test::FreeTableBase;

bool WaitFor(const std::function<bool()>& pred, int ms = 10000);

class TTablesProcess {
 public:
  // Starts dorvessa4-tables with `extra` options on ten free ports (or those after `base`);
  // false (log kept) on failure.
  bool Start(const QStringList& extra, quint16 base = 0);
  void Stop();
  ~TTablesProcess() { Stop(); }
  quint16 Port(int table) const { return static_cast<quint16>(FBase + table); }
  quint16 Base() const { return FBase; }
  bool Running() const { return FProcess && FProcess->state() == QProcess::Running; }
  QByteArray Log();

 private:
  std::unique_ptr<QProcess> FProcess;
  QByteArray FLog;
  quint16 FBase = 0;
};

// A player's connection that the test writes record by record.
class TRawPlayer {
 public:
  explicit TRawPlayer(int place) : FPlace(place) {}
  bool Connect(quint16 port);
  void SendBytes(const std::string& bytes);
  void SendConnect() { SendBytes(ComposeTableConnect(FPlace)); }
  // Everything the server sent so far, record by record.
  const std::vector<TTableReader::TPiece>& Records();
  bool WaitRecords(std::size_t count, int ms = 10000);
  bool WaitClosed(int ms = 10000);
  bool Closed();
  int Place() const { return FPlace; }
  QTcpSocket& Socket() { return FSocket; }

 private:
  int FPlace;
  QTcpSocket FSocket;
  TTableReader FReader{true};
  std::vector<TTableReader::TPiece> FRecords;
};

using TFour = std::array<std::unique_ptr<TRawPlayer>, 4>;

// Four raw players seated at `port` (places 1..4) that have all received the deal; the
// game is the test's own copy of it.
bool SeatFour(quint16 port, TFour& players, TTableGame& game);
// Place 1 starts the play; the others see the start.
bool BeginPlay(TFour& players, TTableGame& game);
// The place on turn makes the computer method's move, record by record, waiting until the
// others have it; false when something did not arrive.
bool PlayOneMove(TFour& players, TTableGame& game);

// dorvessa-bot with `args`; its standard output once finished (exit code in `code`).
struct TBotRun {
  std::unique_ptr<QProcess> Process;
  QByteArray Output;
  int Code = -1;
};
std::unique_ptr<TBotRun> StartBot(const QStringList& args);
bool FinishBot(TBotRun& bot, int ms = 60000);
// The "scores:" line of a bot's output, empty when there is none.
QByteArray ScoresLine(const QByteArray& output);

}  // namespace dorvessa
