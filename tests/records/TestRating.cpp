/*
 * Tests the rating formats and arithmetic. FormatRating2 gives two decimals with a comma,
 * right-aligned to a width. FormatRating6 gives six decimals in exactly ten characters, clamped to
 * ±99,999999. ReadRating accepts either separator, and RatingAfter averages results over the deals
 * within ±99.99.
 */
#include <gtest/gtest.h>

#include "URating.h"

namespace dorvessa {
namespace {

struct TFormat2Case {
  int Width;
  double X;
  const char* Text;
};

TEST(Rating, FormatRating2) {
  // Width 0 means no padding at all.
  const TFormat2Case cases[] = {
      {6, 0.05, "  0,05"},  {6, -1.5, " -1,50"},       {0, 0.0, "0,00"},
      {0, 0.004, "0,00"},   {0, 0.07, "0,07"},         {0, 0.5, "0,50"},
      {0, 12.346, "12,35"}, {10, 99.99, "     99,99"}, {10, -99.99, "    -99,99"},
      {0, 0.125, "0,12"},    // ties go to the even hundredth
      {2, 123.0, "123,00"},  // wider than the width: never cut
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatRating2(c.Width, c.X), c.Text) << c.X;
  }
}

TEST(Rating, FormatRating6IsAlwaysTenCharacters) {
  const std::pair<double, const char*> cases[] = {
      {0.0, "  0,000000"},        {1.234567, "  1,234567"}, {12.345678, " 12,345678"},
      {-12.345678, "-12,345678"}, {6.0, "  6,000000"},      {0.0000005, "  0,000000"},
      {-0.5, " -0,500000"},       {1e9, " 99,999999"},      {-1e300, "-99,999999"},
  };
  for (const auto& [x, text] : cases) EXPECT_EQ(FormatRating6(x), text) << x;
}

TEST(Rating, ReadRatingTakesAnySeparator) {
  EXPECT_DOUBLE_EQ(*ReadRating("  1,234567"), 1.234567);
  EXPECT_DOUBLE_EQ(*ReadRating("-12.345678"), -12.345678);
  EXPECT_DOUBLE_EQ(*ReadRating("  6"), 6.0);
  // Rejected inputs: empty, blank, '#' fill, several separators, a sign alone, trailing junk, a
  // sign in the middle and an inner space.
  for (const char* bad : {"", "   ", "######", "1,2,3", "-", "1,2x", "1-5", "1 5"}) {
    EXPECT_FALSE(ReadRating(bad).has_value()) << bad;
  }
  // Reading back the six-decimal text restores the value for every case.
  for (const double x : {0.0, 0.6, -99.99, 42.123456}) {
    EXPECT_DOUBLE_EQ(*ReadRating(FormatRating6(x)), x);
  }
}

TEST(Rating, RatingAfter) {
  // dealNo counts the start deals with the session's.
  EXPECT_DOUBLE_EQ(RatingAfter(1, 6, 0.0, 0), 6.0);
  // (40 deals × 1.5 - 30) / 50 deals = 0.6: the start deals weight the start rating.
  EXPECT_DOUBLE_EQ(RatingAfter(50, -30, 1.5, 40), 0.6);
  // 120 / 1 is clamped to 99.99, and -150 to -99.99.
  EXPECT_DOUBLE_EQ(RatingAfter(1, 120, 0.0, 0), 99.99);
  EXPECT_DOUBLE_EQ(RatingAfter(1, -150, 0.0, 0), -99.99);
  // 1/3 and 2/3 are rounded to six decimals.
  EXPECT_DOUBLE_EQ(RatingAfter(3, 1, 0.0, 0), 0.333333);
  EXPECT_DOUBLE_EQ(RatingAfter(3, 2, 0.0, 0), 0.666667);
}

TEST(Rating, RatingAfterWithoutADealKeepsTheStartRating) {
  // A division by zero would give the upper bound: a profile never played would jump to 99.99.
  EXPECT_DOUBLE_EQ(RatingAfter(0, 0, 1.25, 0), 1.25);
  EXPECT_DOUBLE_EQ(RatingAfter(0, 5, -3.0, 0), -3.0);
}

}  // namespace
}  // namespace dorvessa
