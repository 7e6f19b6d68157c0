// The table server survives whatever clients do: random bytes, half records, floods of
// records and more connections than a table takes, on every port at once; four honest bots
// then play a whole deal on the same server while the half records still hang.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "TablesFixture.h"

namespace dorvessa {
namespace {

TEST(TablesRobust, GarbageHalfRecordsAndFloodsLeaveTheServerPlaying) {
  TTablesProcess server;
  ASSERT_TRUE(server.Start({"--no-figures", "--clock", "3", "--grace", "0"})) << server.Log().constData();
  QRandomGenerator random(20261213);
  std::vector<std::unique_ptr<TRawPlayer>> noise;
  std::vector<std::unique_ptr<TRawPlayer>> halves;
  for (int table = 1; table <= 10; ++table) {
    const quint16 port = server.Port(table);
    // Random bytes.
    for (int k = 0; k < 2; ++k) {
      auto p = std::make_unique<TRawPlayer>(1);
      ASSERT_TRUE(p->Connect(port));
      std::string bytes(static_cast<std::size_t>(random.bounded(1, 5000)), '\0');
      for (char& b : bytes) b = static_cast<char>(random.bounded(256));
      p->SendBytes(bytes);
      noise.push_back(std::move(p));
    }
    // A flood: a place taken and then thousands of records in a burst.
    {
      auto p = std::make_unique<TRawPlayer>(2);
      ASSERT_TRUE(p->Connect(port));
      std::string flood = ComposeTableConnect(2);
      for (int k = 0; k < 2000; ++k) flood += ComposeTableChat("flood", 2);
      p->SendBytes(flood);
      noise.push_back(std::move(p));
    }
    // A half record that never ends (kept open while the bots play).
    {
      auto p = std::make_unique<TRawPlayer>(3);
      ASSERT_TRUE(p->Connect(port));
      p->SendBytes(ComposeTableConnect(3).substr(0, 25));
      halves.push_back(std::move(p));
    }
  }
  // More connections than a table takes: the surplus is closed at once.
  std::vector<std::unique_ptr<TRawPlayer>> crowd;
  for (int k = 0; k < 20; ++k) {
    auto p = std::make_unique<TRawPlayer>(4);
    p->Socket().connectToHost(QHostAddress::LocalHost, server.Port(6));
    crowd.push_back(std::move(p));
  }
  for (auto& p : noise) EXPECT_TRUE(p->WaitClosed()) << "a connection that broke the protocol stays open";
  EXPECT_TRUE(WaitFor([&] {
    int closed = 0;
    for (auto& p : crowd) closed += p->Closed();
    return closed >= 20 - 12;
  }));
  crowd.clear();
  ASSERT_TRUE(server.Running());

  std::vector<std::unique_ptr<TBotRun>> bots;
  for (int place = 1; place <= 4; ++place) {
    bots.push_back(StartBot({"--tournament-table", QStringLiteral("127.0.0.1:%1").arg(server.Port(1)),
                             "--place", QString::number(place), "--fast"}));
  }
  QByteArray first;
  for (auto& bot : bots) {
    ASSERT_TRUE(FinishBot(*bot));
    EXPECT_EQ(bot->Code, 0) << bot->Output.constData();
    const QByteArray line = ScoresLine(bot->Output);
    EXPECT_FALSE(line.isEmpty());
    if (first.isEmpty()) first = line;
    EXPECT_EQ(line, first);
  }
  // The half records are dropped once the clock has run out.
  for (auto& p : halves) EXPECT_TRUE(p->WaitClosed(10000));
  EXPECT_TRUE(server.Running());
}

}  // namespace
}  // namespace dorvessa
