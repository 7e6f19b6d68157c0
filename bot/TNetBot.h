#pragma once
// TNetBot: a player without a window. It hosts or joins a direct game through a TNetTable and
// plays its own seat (and, on the host, the computer seats) by the computer method. At the
// game's pace it moves on the 200 ms tick of the game loop and holds a capture 2000 ms; fast,
// it moves as soon as the messages allow. It prints what happens on standard output, one line
// an event; the last line of a finished game is "scores:" with the four game totals by
// network seat 1..4.

#include <cstdint>
#include <string>

#include <QObject>
#include <QString>

#include "TNetTable.h"
#include "UDorvInt.h"

class QTimer;

namespace dorvessa {

struct TBotOptions {
  bool Host = false;
  quint16 Port = 0;
  QString Address;
  std::string Name = "Bot";
  bool Fast = false;
  int Players = 4;        // host: start when this many players (2..4) are at the table
  bool KeepSeats = false;  // host: the seat-keeping option
  bool FiguresHavePoints = false;
  uint64_t Seed = 0;       // host: shuffle seed (0 = from the clock)
};

class TNetBot : public QObject {
  Q_OBJECT

 public:
  explicit TNetBot(const TBotOptions& options, QObject* parent = nullptr);
  ~TNetBot() override;
  // Starts hosting or joining; false when the port cannot be opened.
  bool Start();
  // The process exit code once finished: 0 a whole game, 1 aborted or failed.
  int ExitCode() const { return FExitCode; }
  const TGameState& State() const { return FState; }

 signals:
  void Finished();

 private:
  class TBotEvents;
  void Tick();
  void RequestTick();
  bool Step();
  void OnDealOver();
  void Finish(int code);
  void Say(const QString& line);
  QString Scores() const;

  TBotOptions FOptions;
  TGameState FState;
  TNetTable FTable;
  TBotEvents* FEvents;
  QTimer* FTimer;
  bool FTickPending = false;
  bool FStarted = false;
  bool FDone = false;
  int FExitCode = 1;
  int FLastScoredDeal = 0;
};

}  // namespace dorvessa
