// Rated games end to end: the announcement with its deposit, the settlement, the cycle, the
// world table of accounts and the prize it earns, and the saves the service refuses.
#include <cmath>
#include <cstdio>

#include "ServiceFixture.h"

namespace {

struct TRecord {
  int Kon = 0, Best = 0, Sessions = 0, KonL = 0, Score = 0;
  double Rating = 0;
};

QByteArray Real(double r) {
  char text[40];
  std::snprintf(text, sizeof text, "%.15g", std::fabs(r) < 0.00001 ? 0.0 : r);
  return text;
}

class ServiceRatedGameTest : public ServiceTest {
protected:
  void SetUp() override {
    ServiceTest::SetUp();
    ASSERT_EQ(Register("Player", "secret1").Body, "ok\n");
  }

  QByteArray Save(const TRecord& r, const QByteArray& pw = "secret1") {
    return Account("nick=Player&pw=" + pw + "&crddorv4kon=" + QByteArray::number(r.Kon) +
                   "&crddorv4best=" + QByteArray::number(r.Best) + "&crddorv4rating=" + Real(r.Rating) +
                   "&crddorv4ses=" + QByteArray::number(r.Sessions) + "&crddorv4konl=" +
                   QByteArray::number(r.KonL) + "&crddorv4score=" + QByteArray::number(r.Score) +
                   "&crddorv4R1=0&crddorv4R2=%23")
        .Body;
  }

  TRecord Read() {
    const QByteArray body = Account("nick=Player&&pw=secret1&&crddorv4best=0").Body;
    EXPECT_TRUE(body.startsWith("ok$")) << body.constData();
    const QList<QByteArray> f = body.mid(3, body.indexOf('$', 3) - 3).split(' ');
    TRecord r;
    if (f.size() != 8) return r;
    r.Kon = f[0].toInt();
    r.Best = f[1].toInt();
    r.Rating = f[2].toDouble();
    r.Sessions = f[3].toInt();
    r.KonL = f[4].toInt();
    r.Score = f[5].toInt();
    return r;
  }

  // The client's two steps of one rated game with result `g`, as the game computes them.
  void PlayGame(int g) {
    const TRecord start = Read();
    TRecord deposit = start;
    deposit.Kon = start.Kon + 4;
    const double a = start.Kon * (start.Rating - start.Kon / 20.0);
    deposit.Rating = (a - 20) / deposit.Kon + deposit.Kon / 20.0;
    deposit.KonL = 0;
    deposit.Score = 0;
    ASSERT_EQ(Save(deposit), "ok\n");
    TRecord settled = Read();
    const double k = settled.Kon;
    settled.Rating = (k * (settled.Rating - k / 20) + 20 + g) / k + k / 20;
    const int shown = start.Score + g;
    if (start.KonL + 4 >= 20) {
      settled.Best = std::max(start.Best, shown);
      settled.Sessions = start.Sessions + 1;
      settled.KonL = 0;
      settled.Score = 0;
    } else {
      settled.KonL = start.KonL + 4;
      settled.Score = shown;
    }
    ASSERT_EQ(Save(settled), "ok\n");
  }
};

}  // namespace

TEST_F(ServiceRatedGameTest, NewAccountDepositThenGameScoredSix) {
  EXPECT_EQ(Account("nick=Player&&pw=secret1&&crddorv4best=0").Body, "ok$0 0 0 0 0 0 0 #$\n");
  EXPECT_EQ(Save({4, 0, 0, 0, 0, -4.8}), "ok\n");
  EXPECT_NEAR(Read().Rating, -4.8, 1e-9);
  EXPECT_EQ(Save({4, 0, 0, 4, 6, 1.7}), "ok\n");
  const TRecord r = Read();
  EXPECT_EQ(r.Kon, 4);
  EXPECT_NEAR(r.Rating, 1.7, 1e-9);
  EXPECT_EQ(r.KonL, 4);
  EXPECT_EQ(r.Score, 6);
  // The rating list: place 1 for 1.7, place 2 for anything below.
  EXPECT_EQ(Account("crddorv4rating=1.7").Body, "$1\n");
  EXPECT_EQ(Account("crddorv4rating=1.6").Body, "$2\n");
  EXPECT_EQ(Account("crddorv4kon=0").Body, "$1 Player Reno USA 3-034 M 1.7*\n");
}

TEST_F(ServiceRatedGameTest, RefusesSavesNoRatedGameCouldMake) {
  EXPECT_EQ(Save({4, 0, 0, 0, 0, -4.8}, "wrong1").left(2), "no");
  EXPECT_EQ(Save({8, 0, 0, 0, 0, -4.6}).left(2), "no");   // eight deals at once
  EXPECT_EQ(Save({4, 0, 0, 0, 0, 5.0}).left(2), "no");    // no deposit
  EXPECT_EQ(Save({0, 0, 0, 4, 6, 1.7}).left(2), "no");    // a settlement of nothing
  ASSERT_EQ(Save({4, 0, 0, 0, 0, -4.8}), "ok\n");
  // Four deals give at most 60: a rating of 16.2 would need 61.
  EXPECT_EQ(Save({4, 0, 0, 4, 61, (4 * -5.0 + 20 + 61) / 4 + 0.2}).left(2), "no");
  EXPECT_EQ(Save({4, 0, 0, 8, 6, 1.7}).left(2), "no");    // cycle out of order
  EXPECT_EQ(Save({4, 0, 0, 4, 9, 1.7}).left(2), "no");    // score does not follow
  EXPECT_EQ(Save({4, 99, 0, 4, 6, 1.7}).left(2), "no");   // best changed mid-cycle
  EXPECT_EQ(Save({4, 0, 0, 4, 6, 1.7}), "ok\n");
  EXPECT_EQ(Save({4, 0, 0, 8, 12, 3.2}).left(2), "no");   // the same deals counted twice
  const TRecord r = Read();
  EXPECT_EQ(r.KonL, 4);
  EXPECT_NEAR(r.Rating, 1.7, 1e-9);
}

TEST_F(ServiceRatedGameTest, CompletedCycleEntersTheAccountTableAndEarnsItsPrizeOnce) {
  for (int g : {10, -3, 7, 0, 12}) PlayGame(g);
  const TRecord r = Read();
  EXPECT_EQ(r.Kon, 20);
  EXPECT_EQ(r.Sessions, 1);
  EXPECT_EQ(r.KonL, 0);
  EXPECT_EQ(r.Best, 26);
  const QByteArray post = "gid=368&nick=Player&city=Reno&country=USA&score=";
  const QByteArray rest = "&R7=M&R8=5.7f&R9=%23&R10=%23*";
  EXPECT_EQ(S.Post("/records", post + "300" + rest).Status, 409);  // not the cycle played
  EXPECT_EQ(S.Post("/records", post + "26" + rest).Body, "$1\n");
  EXPECT_EQ(S.Post("/records", post + "26" + rest).Status, 409);   // posted once
  EXPECT_EQ(Account("nick=Player&labelqelsave=0&R04=50&pw=secret1").Status, 409);
  EXPECT_EQ(Account("nick=Player&labelqelsave=0&R04=25&pw=secret1").Body, "ok\n");
  EXPECT_EQ(Account("nick=Player&labelqelsave=0&R04=25&pw=secret1").Status, 409);
  EXPECT_EQ(Account("nick=Player&&labelqelread=0").Body, "$25$\n");
}

TEST_F(ServiceRatedGameTest, TransfersQelsOnlyWithTheSendersPasswordAndBalance) {
  for (int g : {10, -3, 7, 0, 12}) PlayGame(g);
  ASSERT_EQ(S.Post("/records", "gid=368&nick=Player&city=Reno&country=USA&score=26&R7=M&R8=5.7f&R9=%23&R10=%23*").Body, "$1\n");
  ASSERT_EQ(Account("nick=Player&labelqelsave=0&R04=25&pw=secret1").Body, "ok\n");
  ASSERT_EQ(Register("Friend", "secret2").Body, "ok\n");
  // The written sequence: + to the recipient, then - from the sender, both with the sender's
  // password.
  EXPECT_EQ(Account("nick=Stranger&labelqelsave=0&R04=10&pw=secret1").Body, "no\n");
  EXPECT_EQ(Account("nick=Friend&labelqelsave=0&R04=10&pw=secret1").Body, "ok\n");
  EXPECT_EQ(Account("nick=Player&labelqelsave=0&R04=-10&pw=secret1").Body, "ok\n");
  EXPECT_EQ(Account("nick=Player&&labelqelread=0").Body, "$15$\n");
  EXPECT_EQ(Account("nick=Friend&&labelqelread=0").Body, "$10$\n");
  // A debit without the matching offer, a debit beyond the balance, an offer made with a
  // guessed password: nothing moves.
  EXPECT_EQ(Account("nick=Player&labelqelsave=0&R04=-5&pw=secret1").Status, 400);
  EXPECT_EQ(Account("nick=Friend&labelqelsave=0&R04=99&pw=secret1").Body, "ok\n");
  EXPECT_EQ(Account("nick=Player&labelqelsave=0&R04=-99&pw=secret1").Status, 409);
  EXPECT_EQ(Account("nick=Friend&labelqelsave=0&R04=7&pw=guess11").Body, "ok\n");
  EXPECT_EQ(Account("nick=Player&labelqelsave=0&R04=-7&pw=secret1").Status, 400);
  EXPECT_EQ(Account("nick=Player&&labelqelread=0").Body, "$15$\n");
  EXPECT_EQ(Account("nick=Friend&&labelqelread=0").Body, "$10$\n");
}
