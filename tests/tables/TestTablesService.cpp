// The table server beside the real service and its database: four bots take their places in
// the lobby and play; the figures change once per deal, computed by the table server, and the
// lobby's table list shows the places free again. A place not taken in the lobby is refused,
// and one whose player is gone before the game is free again.
#include <gtest/gtest.h>

#include "ServiceFixture.h"
#include "TablesFixture.h"

namespace dorvessa {
namespace {

class TablesService : public ServiceTest {
 protected:
  void SetUp() override {
    const quint16 base = FreeTableBase();
    ASSERT_NE(base, 0);
    ASSERT_TRUE(S.Start({"--table-server", QStringLiteral("127.0.0.1:%1").arg(base + 1)}))
        << S.Log().constData();
    ASSERT_TRUE(Tables.Start({"--data", S.DataDir()}, base)) << Tables.Log().constData();
  }

  // The service's answer to the lobby's rating request: "$score kon rating$".
  QByteArray Figures(const QByteArray& nick) {
    return S.Post("/tables", "readrating68=0&&nick=" + nick).Body.trimmed();
  }

  QByteArray TakePlace(int table, int place, const QByteArray& nick, const QByteArray& pw) {
    const QByteArray p = QByteArray::number(place);
    return S.Post("/tables", "client4on" + p + "=0&gid=68&num=" + QByteArray::number(table) +
                                 "&can=1&nick" + p + "=" + nick + "&score" + p + "=0&kon" + p +
                                 "=0&rating" + p + "=0&country" + p + "=USA&city" + p +
                                 "=Reno&sex" + p + "=M&ip" + p + "=127.0.0.1&pw=" + pw)
        .Body.trimmed();
  }

  TTablesProcess Tables;
};

// Four bots through the lobby at `table`; the scores by place, and each bot's place.
void PlayFourBots(TServiceProcess& s, int table, std::array<int, 4>& scores,
                  std::array<int, 4>& placeOfBot) {
  std::vector<std::unique_ptr<TBotRun>> bots;
  for (int i = 1; i <= 4; ++i) {
    bots.push_back(StartBot({"--tournament", s.Url(""), "--name", QStringLiteral("Bot%1").arg(i),
                             "--password", "secret", "--table", QString::number(table), "--fast"}));
  }
  QByteArray first;
  for (std::size_t i = 0; i < 4; ++i) {
    TBotRun& bot = *bots[i];
    ASSERT_TRUE(FinishBot(bot));
    ASSERT_EQ(bot.Code, 0) << bot.Output.constData();
    const QByteArray line = ScoresLine(bot.Output);
    ASSERT_FALSE(line.isEmpty()) << bot.Output.constData();
    if (i == 0) first = line;
    EXPECT_EQ(line, first) << "every copy ends with the same scores";
    const qsizetype at = bot.Output.indexOf("seated: ");
    ASSERT_GE(at, 0);
    const QList<QByteArray> seat = bot.Output.mid(at + 8).split('\n').first().split(' ');
    ASSERT_EQ(seat.size(), 2);
    EXPECT_EQ(seat[0].toInt(), table);
    placeOfBot[i] = seat[1].toInt();
  }
  const QList<QByteArray> parts = first.split(' ');
  ASSERT_EQ(parts.size(), 4);
  for (std::size_t k = 0; k < 4; ++k) scores[k] = parts[static_cast<qsizetype>(k)].toInt();
  std::array<int, 4> sorted = placeOfBot;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::array<int, 4>{1, 2, 3, 4}));
}

TEST_F(TablesService, FourBotsPlayThroughTheLobbyAndEachDealCountsOnce) {
  std::array<int, 4> total{};
  for (int deal = 1; deal <= 2; ++deal) {
    SCOPED_TRACE(deal);
    std::array<int, 4> scores{};
    std::array<int, 4> place{};
    PlayFourBots(S, 3, scores, place);
    if (HasFatalFailure()) return;
    EXPECT_EQ(scores[0] + scores[1] + scores[2] + scores[3], 0);
    EXPECT_TRUE(Tables.Log().contains(QStringLiteral("table 3: deal over, scores %1 %2 %3 %4")
                                          .arg(scores[0]).arg(scores[1]).arg(scores[2]).arg(scores[3])
                                          .toLatin1()));
    for (std::size_t i = 0; i < 4; ++i) {
      total[i] += scores[static_cast<std::size_t>(place[i] - 1)];
      const int rating = total[i] * 100 / deal;
      EXPECT_EQ(Figures("Bot" + QByteArray::number(i + 1)),
                QStringLiteral("$%1 %2 %3$").arg(total[i]).arg(deal).arg(rating).toLatin1());
    }
    // The lobby shows the table free again.
    EXPECT_TRUE(WaitFor([&] {
      return S.Post("/tables", "readclient1=0&&gid=68&&num=3").Body.startsWith("$X 0 0 0");
    }));
  }
}

TEST_F(TablesService, OnlyThePlacesTakenInTheLobbyCanBeAskedFor) {
  ASSERT_EQ(Register("Ann", "secret1").Body, "ok\n");
  TRawPlayer stranger(1);
  ASSERT_TRUE(stranger.Connect(Tables.Port(5)));
  stranger.SendConnect();
  EXPECT_TRUE(stranger.WaitClosed());
  EXPECT_TRUE(Tables.Log().contains("not taken in the lobby"));

  ASSERT_EQ(TakePlace(5, 1, "Ann", "secret1"), "ok");
  TRawPlayer ann(1);
  ASSERT_TRUE(ann.Connect(Tables.Port(5)));
  ann.SendConnect();
  EXPECT_TRUE(WaitFor([&] { return Tables.Log().contains("table 5: Ann at place 1"); }))
      << Tables.Log().constData();
  EXPECT_FALSE(ann.Closed());
  EXPECT_TRUE(S.Post("/tables", "readclient1=0&&gid=68&&num=5").Body.startsWith("$Ann "));
  // A player who is gone before the game began leaves his place free in the lobby.
  ann.Socket().disconnectFromHost();
  EXPECT_TRUE(WaitFor([&] {
    return S.Post("/tables", "readclient1=0&&gid=68&&num=5").Body.startsWith("$X 0 0 0");
  }));
}

}  // namespace
}  // namespace dorvessa
