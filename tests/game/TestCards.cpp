/*
 * Checks the mapping between card numbers 1..52, their two-character codes, ranks and point
 * values, and the empty place that stands for no card on the table or in a hand.
 */
#include <gtest/gtest.h>

#include "UCards.h"

namespace dorvessa {
namespace {

TEST(Cards, NumbersMapToCodesRanksAndValues) {
  struct Case {
    int number;
    const char* code;
    int rank;
    int valueFigures;
    int valuePlain;
  };
  // Numbers run four to a rank, so 1 and 4 share rank 1 and 5 starts rank 2; ranks 10..12 are
  // worth 11..13 with figures on and 0 without, while rank 13 is worth 1 either way.
  const Case cases[] = {
      {1, "2\xF7", 1, 2, 2},       {4, "2\xEF", 1, 2, 2},       {5, "3\xF7", 2, 3, 3},
      {33, "1\xF7", 9, 10, 10},    {34, "1\xE1", 9, 10, 10},    {37, "\xC2\xF7", 10, 11, 0},
      {41, "\xC4\xF7", 11, 12, 0}, {45, "\xCA\xF7", 12, 13, 0}, {49, "\xD2\xF7", 13, 1, 1},
      {52, "\xD2\xEF", 13, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(CardOfNumber(c.number).Code(), c.code);
    EXPECT_EQ(RankOfNumber(c.number), c.rank);
    EXPECT_EQ(ValueOfNumber(c.number, true), c.valueFigures);
    EXPECT_EQ(ValueOfNumber(c.number, false), c.valuePlain);
    // Round trip: number to card and back must give the same number for every case.
    EXPECT_EQ(NumberOfCard(CardOfNumber(c.number)), c.number);
  }
}

TEST(Cards, EmptyPlaceIsNoCard) {
  EXPECT_TRUE(EmptyCard.IsEmpty());
  EXPECT_EQ(EmptyCard.Code(), "##");
  EXPECT_EQ(NumberOfCard(EmptyCard), 0);
  // No real card may compare equal to the empty place.
  for (int n = 1; n <= 52; ++n) EXPECT_NE(CardOfNumber(n), EmptyCard);
  EXPECT_FALSE(CardFromCode("##").has_value());
  EXPECT_FALSE(CardFromCode("0\xF7").has_value());
  EXPECT_EQ(CardFromCode("2\xEA"), TwoOfClubs);
  EXPECT_TRUE(IsBonusCard(TwoOfClubs));
  EXPECT_TRUE(IsBonusCard(TenOfDiamonds));
  // Number 7 falls in rank 2 (numbers 5..8) and is not one of the bonus cards.
  EXPECT_FALSE(IsBonusCard(CardOfNumber(3 + 4)));
}

}  // namespace
}  // namespace dorvessa
