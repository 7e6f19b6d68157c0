/*
 * Plays one network seat without a window, hosting or joining through TNetTable and driving the
 * game with the same loop steps the window uses. Table signals (a player joined, play begun, a
 * move applied) and a QTimer call Tick. Tick runs Step, which makes the computer move for the
 * bot's own seat or else one Timer1Tick. TBotEvents counts moves and records the scored deal,
 * which Step uses to detect progress and Tick uses to detect a deal's end. Progress goes to
 * standard output one line at a time, and Finish stops, flushes, closes and emits Finished at most
 * once.
 */
#include "TNetBot.h"

#include <cstdio>

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include "UDeal.h"
#include "UGameLoop.h"
#include "UHumanInput.h"

namespace dorvessa {

namespace {
constexpr int FastFallbackMs = 50;
}

// The bot's side effects: the game's own moves go to the table; at the game's pace a computer
// capture stays 2000 ms, as on the window's thread, with nothing else handled meanwhile.
class TNetBot::TBotEvents : public TNetEvents {
 public:
  TBotEvents(TNetTable& table, bool fast) : TNetEvents(table), FFast(fast) {}
  void HoldCapture(int ms) override {
    // In fast mode there is no hold. Otherwise the sockets are flushed first, so moves already
    // made go out before the thread sleeps.
    if (FFast) return;
    FTable.FlushSockets();
    QThread::msleep(static_cast<unsigned long>(ms));
  }
  // Each played card and each capture adds to Moves, which Step compares before and after a step.
  void CardPlayed(int, TCard, int) override { ++Moves; }
  void CardsTaken(int, const std::vector<TFlyingCard>&) override { ++Moves; }
  void DealScored(const TGameState& s, const std::array<int, 4>&) override {
    ScoredDeal = s.GameDealNo;
  }
  long Moves = 0;
  int ScoredDeal = 0;  // the deal scored since the last look, 0 none

 private:
  bool FFast;
};

TNetBot::TNetBot(const TBotOptions& options, QObject* parent)
    : QObject(parent),
      FOptions(options),
      FTable(FState),
      FEvents(nullptr),
      FTimer(new QTimer(this)) {
  // The bot owns FEvents; the destructor unhooks it from FState before deleting it.
  FEvents = new TBotEvents(FTable, options.Fast);
  FState.Events = FEvents;
  FState.FlyCards = false;
  FState.FiguresHavePoints = options.FiguresHavePoints;
  // A seed of 0 keeps clock reseeding; any other value fixes the random sequence.
  if (options.Seed != 0) {
    FState.ReseedFromClock = false;
    FState.Random.Seed(options.Seed);
  }
  FTable.SetKeepSeats(options.KeepSeats);
  // In fast mode the timer fires every 50 ms only as a fallback beside the signal-driven ticks;
  // otherwise it keeps the game's Timer1DealMs pace.
  FTimer->setInterval(options.Fast ? FastFallbackMs : Timer1DealMs);
  connect(FTimer, &QTimer::timeout, this, &TNetBot::Tick);

  connect(&FTable, &TNetTable::PlayerJoined, this, [this](int remoteCount) {
    Say(QStringLiteral("joined: %1").arg(QString::fromStdString(FTable.NetName(remoteCount + 2))));
    // FStarted keeps later joins from starting the game again. Starting runs StartGame, the first
    // deal and the begin press, then requests a tick so fast play continues at once.
    if (remoteCount + 2 >= FOptions.Players && !FStarted) {
      FStarted = true;
      FTable.StartGame();
      StartDeal(FState, false);
      PressToBegin(FState);
      RequestTick();
    }
  });
  connect(&FTable, &TNetTable::Seated, this,
          [this](int seat) { Say(QStringLiteral("seated: %1").arg(seat)); });
  connect(&FTable, &TNetTable::DealStarted, this, [this] {
    FStarted = true;
    Say(QStringLiteral("deal: %1").arg(FState.GameDealNo));
  });
  connect(&FTable, &TNetTable::PlayBegun, this, &TNetBot::RequestTick);
  connect(&FTable, &TNetTable::MoveApplied, this, &TNetBot::RequestTick);
  connect(&FTable, &TNetTable::ChatReceived, this, [this](int seat, const QByteArray& text) {
    Say(QStringLiteral("chat %1: %2").arg(seat).arg(QString::fromLatin1(text)));
  });
  connect(&FTable, &TNetTable::GameAborted, this, [this] {
    Say(QStringLiteral("aborted"));
    Finish(1);
  });
  connect(&FTable, &TNetTable::ConnectFailed, this, [this] {
    Say(QStringLiteral("no game at %1:%2").arg(FOptions.Address).arg(FOptions.Port));
    Finish(1);
  });
  connect(&FTable, &TNetTable::Log, this, [this](const QString& line) { Say("log: " + line); });
}

TNetBot::~TNetBot() {
  FState.Events = &TGameState::NoEvents;
  delete FEvents;
}

bool TNetBot::Start() {
  FTimer->start();
  // The "listening: <port>" line is what the four-bot benchmark parses to find the port.
  if (FOptions.Host) {
    if (!FTable.Host(FOptions.Port, FOptions.Name, QHostAddress::Any)) {
      Say("cannot listen: " + FTable.ErrorText());
      return false;
    }
    Say(QStringLiteral("listening: %1").arg(FTable.ListeningPort()));
    return true;
  }
  // A failed join arrives later as ConnectFailed, which finishes with code 1.
  FTable.Join(FOptions.Address, FOptions.Port, FOptions.Name);
  return true;
}

void TNetBot::RequestTick() {
  // Works only in fast mode. FTickPending merges many signals into one queued tick, and the
  // zero-delay shot runs Tick after the current handler returns rather than inside it.
  if (!FOptions.Fast || FTickPending || FDone) return;
  FTickPending = true;
  QTimer::singleShot(0, this, [this] {
    FTickPending = false;
    Tick();
  });
}

void TNetBot::Tick() {
  if (FDone) return;
  if (FOptions.Fast) {
    // As fast as the messages allow: keep stepping while this copy has something to do.
    for (int i = 0; i < 64 && Step(); ++i) {
    }
  } else {
    Step();
  }
  if (FEvents->ScoredDeal != 0) OnDealOver();
}

bool TNetBot::Step() {
  // Step acts only while a game runs, in play phase 2, and before the deal is over.
  if (!FState.GameRunning || FState.PlayPhase != 2 || FState.DealOver) return false;
  const long before = FEvents->Moves;
  const int nextCard = FState.NextCard;
  // The own seat is played by the computer method, like every computer seat of the loop.
  if (FState.Turn == LocalSeat && FState.HandCount[LocalSeat] > 0 &&
      FState.Table[CentreSlot].IsEmpty()) {
    // The own seat moves when it is its turn, it holds cards and the centre slot is empty; every
    // other case advances the shared loop.
    ComputerMove(FState, LocalSeat);
  } else {
    Timer1Tick(FState);
  }
  // Progress means a new move, a changed NextCard, or the deal ending; false ends the fast loop.
  return FEvents->Moves != before || FState.NextCard != nextCard || FState.DealOver;
}

void TNetBot::OnDealOver() {
  const int deal = FEvents->ScoredDeal;
  FEvents->ScoredDeal = 0;
  // The same deal number reported again is ignored.
  if (deal == FLastScoredDeal) return;
  FLastScoredDeal = deal;
  Say(QStringLiteral("deal over: %1 %2").arg(deal).arg(Scores()));
  // The game ends when the deal number is a multiple of NetGameDeals, with exit code 0.
  if (deal % NetGameDeals == 0) {
    Say("scores: " + Scores());
    Finish(0);
    return;
  }
  // Only net seat 1 presses for the next deal, after 2000 ms at the game's pace or at once in fast
  // mode.
  if (FState.MySeat == 1) {
    const int delay = FOptions.Fast ? 0 : 2000;
    QTimer::singleShot(delay, this, [this] {
      if (FDone) return;
      if (PressNextGame(FState)) PressToBegin(FState);
      RequestTick();
    });
  }
}

QString TNetBot::Scores() const {
  QStringList parts;
  for (int n = 1; n <= 4; ++n) {
    // Totals are listed in net seat order 1..4, mapped to local seats, so every bot prints the
    // same order.
    parts << QString::number(FState.GameTotal[LocalSeatOfNet(n, FState.MySeat)]);
  }
  return parts.join(' ');
}

void TNetBot::Say(const QString& line) {
  std::printf("%s\n", line.toLocal8Bit().constData());
  // Flushing each line lets a parent process reading the output see it at once.
  std::fflush(stdout);
}

void TNetBot::Finish(int code) {
  if (FDone) return;
  FDone = true;
  FExitCode = code;
  FTimer->stop();
  // Let the last messages leave before the sockets close.
  FTable.FlushSockets();
  // The host waits 300 ms before closing, while a guest closes at once; Finished is emitted only
  // after Close.
  QTimer::singleShot(FOptions.Host ? 300 : 0, this, [this] {
    FTable.Close();
    emit Finished();
  });
}

}  // namespace dorvessa
