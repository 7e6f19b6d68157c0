// Games between separate processes over loopback: dorvessa-bot against itself, and three
// bots joining a game hosted and played here.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "NetFixture.h"
#include "UComputer.h"
#include "UDeal.h"
#include "UGameLoop.h"
#include "UHumanInput.h"

namespace dorvessa {
namespace {

// The time allowed both for a whole game and for the bot processes to exit afterwards.
constexpr int GameMs = 60000;

// Starts the executable named by the DORVESSA_BOT definition. Its stderr passes through to the
// test's stderr. Stdout is appended to Output only while events are processed, as inside WaitFor.
struct TBot {
  QProcess Process;
  QString Output;
  explicit TBot(const QStringList& args) {
    Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&Process, &QProcess::readyReadStandardOutput,
                     [this] { Output += QString::fromLocal8Bit(Process.readAllStandardOutput()); });
    Process.start(QStringLiteral(DORVESSA_BOT), args);
  }
  // Kills a bot still running when the test ends, so a failed test leaves no process behind.
  ~TBot() {
    if (Process.state() != QProcess::NotRunning) {
      Process.kill();
      Process.waitForFinished(2000);
    }
  }
  // The value after "key: " on the first line that has it.
  QString Line(const QString& key) const {
    // The key goes into the pattern unescaped, so it must contain no regex characters.
    // MultilineOption lets ^ and $ match at each output line. For example, output "listening:
    // 40123" gives "40123".
    const QRegularExpression re("^" + key + ": (.*)$", QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(Output);
    return m.hasMatch() ? m.captured(1) : QString();
  }
  bool Done() const { return Process.state() == QProcess::NotRunning; }
};

TEST(NetProcesses, TwoBotsPlayAWholeGame) {
  TBot host({"--host", "0", "--players", "2", "--fast", "--seed", "11", "--name", "Ann"});
  ASSERT_TRUE(WaitFor([&] { return !host.Line("listening").isEmpty(); })) << "host did not start";
  // The guest's address uses the port value that the host printed after being given 0.
  TBot guest({"--join", "127.0.0.1:" + host.Line("listening"), "--name", "Bob", "--fast"});
  ASSERT_TRUE(WaitFor([&] { return host.Done() && guest.Done(); }, GameMs))
      << host.Output.toStdString() << guest.Output.toStdString();
  EXPECT_EQ(host.Process.exitCode(), 0) << host.Output.toStdString();
  EXPECT_EQ(guest.Process.exitCode(), 0) << guest.Output.toStdString();
  EXPECT_FALSE(host.Line("scores").isEmpty());
  // Both score lines must match as whole strings, and the guest must report seat 2.
  EXPECT_EQ(host.Line("scores"), guest.Line("scores"));
  EXPECT_EQ(guest.Line("seated"), "2");
  EXPECT_FALSE(host.Output.contains("refused")) << host.Output.toStdString();
}

TEST(NetProcesses, ThreeBotsAndAGameHostedHereEndWithTheSameScores) {
  TCopy host("Hana");
  host.State.ReseedFromClock = false;
  host.State.Random.Seed(12);
  ASSERT_TRUE(host.Table.Host(0, "Hana", QHostAddress::LocalHost));
  const QString target = QStringLiteral("127.0.0.1:%1").arg(host.Table.ListeningPort());
  std::vector<std::unique_ptr<TBot>> bots;
  for (const char* name : {"Ben", "Cyd", "Dot"}) {
    bots.push_back(std::make_unique<TBot>(QStringList{"--join", target, "--name", name, "--fast"}));
    const int joined = static_cast<int>(bots.size());
    // Each bot must be counted in before the next one starts, so Joined climbs 1, 2, 3 in turn.
    ASSERT_TRUE(WaitFor([&] { return host.Joined == joined; }, 10000)) << name;
  }
  host.Table.StartGame();
  TGameState& s = host.State;
  StartDeal(s, false);
  PressToBegin(s);
  // This copy plays its seat by the computer method as fast as the messages allow.
  const bool finished = WaitFor(
      [&] {
        // Each poll takes at most one step: start the next deal, move the own seat, or tick. It
        // returns true only once the game's last deal is over; WaitFor handles the bots' messages
        // between polls.
        if (s.DealOver) {
          if (s.GameDealNo % NetGameDeals == 0) return true;
          if (PressNextGame(s)) PressToBegin(s);
        } else if (s.Turn == LocalSeat && s.HandCount[LocalSeat] > 0) {
          ComputerMove(s, LocalSeat);
        } else {
          Timer1Tick(s);
        }
        return false;
      },
      GameMs);
  ASSERT_TRUE(finished) << "the hosted game did not end";
  ASSERT_TRUE(WaitFor([&] {
    for (auto& b : bots) {
      if (!b->Done()) return false;
    }
    return true;
  }, GameMs));
  QStringList mine;
  // Totals are listed in network seat order, with the host at network seat 1 and single spaces
  // between them. This is the form each bot's "scores" line must equal.
  for (int n = 1; n <= 4; ++n) mine << QString::number(s.GameTotal[LocalSeatOfNet(n, 1)]);
  for (auto& b : bots) {
    EXPECT_EQ(b->Process.exitCode(), 0) << b->Output.toStdString();
    EXPECT_EQ(b->Line("scores"), mine.join(' ')) << b->Output.toStdString();
  }
  EXPECT_EQ(host.Table.RefusedMoves(), 0);
  EXPECT_EQ(host.Aborted, 0);
}

}  // namespace
}  // namespace dorvessa
