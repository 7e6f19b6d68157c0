// The rating formula, the records a rated game sends, the cycle prizes, the statistics game
// report and the passport check, as tables of cases.
#include <gtest/gtest.h>

#include "URatedGame.h"
#include "UStatReport.h"
#include "UWorldRecords.h"

namespace dorvessa {
namespace {

TEST(RatedFormula, DepositAndSettlementMoveTheRatingAsTheSumOfResults) {
  struct Case {
    int32_t Kon;
    double Rating;
    int32_t GameScore;
    double Deposited, Settled;
  };
  // K deals at R stand for A = K (R - K/20); the deposit adds 4 deals with -20, the
  // settlement gives the 20 back and adds the game's score over the same deals.
  const Case cases[] = {
      {0, 0, 6, -4.8, 1.7},                       // a new account: -20/4 + 4/20, then 6/4 + 0.2
      {0, 0, -20, -4.8, -4.8},                    // a game as bad as the deposit changes nothing
      {4, 1.7, 0, (6 - 20) / 8.0 + 0.4, 6 / 8.0 + 0.4},
      {40, 3.5, 60, (40 * 1.5 - 20) / 44.0 + 2.2, (40 * 1.5 + 60) / 44.0 + 2.2},
      {100, -2.0, -7, (100 * -7.0 - 20) / 104.0 + 5.2, (100 * -7.0 - 7) / 104.0 + 5.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Kon);
    TQelGame read;
    read.Kon = c.Kon;
    read.Rating = c.Rating;
    read.KonL = 8;
    read.Score = 11;
    read.R1 = 3;
    read.R2 = "keep";
    const TQelGame deposit = DepositRecord(read);
    EXPECT_EQ(deposit.Kon, c.Kon + 4);
    EXPECT_NEAR(deposit.Rating, c.Deposited, 1e-9);
    EXPECT_EQ(deposit.KonL, 0);
    EXPECT_EQ(deposit.Score, 0);
    EXPECT_EQ(deposit.R1, 3);  // the reserved fields go back as they came
    EXPECT_EQ(deposit.R2, "keep");
    const TQelGame settled = SettledRecord(deposit, 8, c.GameScore, 11 + c.GameScore);
    EXPECT_EQ(settled.Kon, c.Kon + 4);  // counted at the start, not again
    EXPECT_NEAR(settled.Rating, c.Settled, 1e-9);
  }
}

TEST(RatedFormula, NoDealsGiveRatingZeroNotADivisionByZero) {
  EXPECT_EQ(RatingOf(-20, 0), 0);
  EXPECT_EQ(RatingOf(35, -4), 0);
  EXPECT_NEAR(RatingOf(RatingSum(12, 2.25), 12), 2.25, 1e-12);
}

TEST(RatedFormula, TheCycleMovesOnByFourDealsAndCompletesAtTwenty) {
  struct Case {
    int32_t DealsBefore, Best, Shown;
    int32_t KonL, Score, Sessions, NewBest;
  };
  const Case cases[] = {
      {0, 50, 7, 4, 7, 2, 50},     {12, 50, -3, 16, -3, 2, 50},
      {16, 50, 61, 0, 0, 3, 61},   // the fifth game completes the cycle; a better total is the best
      {16, 50, 20, 0, 0, 3, 50},   // a worse total keeps the best
      {19, 0, -5, 0, 0, 3, 0},     // anything past 16 completes it as well
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.DealsBefore);
    TQelGame read;
    read.Kon = 40;
    read.Best = c.Best;
    read.Sessions = 2;
    const TQelGame g = SettledRecord(read, c.DealsBefore, 1, c.Shown);
    EXPECT_EQ(g.KonL, c.KonL);
    EXPECT_EQ(g.Score, c.Score);
    EXPECT_EQ(g.Sessions, c.Sessions);
    EXPECT_EQ(g.Best, c.NewBest);
  }
}

TEST(RatedFormula, OnlyTheTenBestPlacesEarnQels) {
  const std::pair<int32_t, int32_t> cases[] = {{1, 25}, {2, 10}, {10, 10}, {11, 0}, {0, 0}, {-1, 0}};
  for (const auto& [place, prize] : cases) EXPECT_EQ(CyclePrize(place), prize) << place;
}

TEST(StatReport, GameReportCountsEachKindOfGameInItsOwnValues) {
  struct Case {
    const char* Name;
    TGameReportInput Game;
    std::array<int32_t, 12> Values;
  };
  const Case cases[] = {
      {"lost by 3", {TReportKind::Computer, -3, 20, true, false, 0, 4}, {20, 1, 0, 3}},
      {"won by 9", {TReportKind::Computer, 9, 4, false, false, 0, 4}, {4, 0, 9, 0}},
      {"drawn", {TReportKind::Computer, 0, 7, false, false, 0, 4}, {7}},
      {"net client", {TReportKind::Net, 12, 4, false, false, 0, 4}, {}},
      {"net host", {TReportKind::Net, -12, 4, false, true, 0, 4}, {0, 0, 0, 0, 4}},
      {"table place 1", {TReportKind::Tourney, 5, 1, false, false, 1, 4}, {0, 0, 0, 0, 0, 1}},
      {"table place 3", {TReportKind::Tourney, 5, 1, false, false, 3, 4}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(GameReportValues(c.Game), c.Values) << c.Name;
}

TEST(WorldRecords, PassportTextsFollowTheNameRules) {
  struct Case {
    std::string Text;
    TPassportCheck Check;
  };
  const Case cases[] = {
      {"Ann", TPassportCheck::Latin},
      {"A.B-C_(1)!@,", TPassportCheck::Latin},
      {"\xC0\xed\xff", TPassportCheck::Cyrillic},  // cp1251 letters
      {"\xA8lka", TPassportCheck::Cyrillic},
      {"A", TPassportCheck::Invalid},  // one character
      {"", TPassportCheck::Invalid},
      {"Thirteen_char", TPassportCheck::Invalid},  // past 12
      {"Ann Lee", TPassportCheck::Invalid},        // a blank would split the record
      {"A&pw=1", TPassportCheck::Invalid},
      {"Ann$*", TPassportCheck::Invalid},
      {"\xB1\xB1", TPassportCheck::Invalid},  // a sign of the upper half, not a letter
  };
  for (const Case& c : cases) EXPECT_EQ(CheckPassportText(c.Text, 12), c.Check) << c.Text;
}

}  // namespace
}  // namespace dorvessa
