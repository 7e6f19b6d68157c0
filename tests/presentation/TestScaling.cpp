// Scale factors of the five window sizes, the rounding of placed positions and the card slot
// chosen for each scale.
#include <gtest/gtest.h>

#include "UScaling.h"

namespace dorvessa {
namespace {

TEST(RoundHalfEven, RoundsTiesToTheEvenNeighbourBothSigns) {
  struct {
    int64_t Num, Den, Expected;
  } const cases[] = {
      {5, 2, 2},   {7, 2, 4},   {-5, 2, -2}, {-7, 2, -4}, {-1, 2, 0}, {1, 2, 0},
      {13, 10, 1}, {15, 10, 2}, {25, 10, 2}, {1, 3, 0},   {2, 3, 1},  {-1, 3, 0},
      {-2, 3, -1}, {5, -2, -2}, {0, 7, 0},   {1999, 2, 1000},
  };
  // RoundHalfEven(Num, Den) rounds Num / Den to the nearest integer, with ties going to the even
  // one: 5/2 gives 2, 7/2 gives 4 and -1/2 gives 0. A negative denominator behaves like a negative
  // numerator, so 5/-2 gives -2. Non-ties such as -2/3 round normally, to -1.
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.Num, c.Den), c.Expected) << c.Num << "/" << c.Den;
  }
}

TEST(ScaleForWindow, GivesTheTableSizeAndFactorsOfEachWindowSize) {
  struct {
    int WindowSize, Width, Height;
    TRatio X, Y, S;
  } const cases[] = {
      {SmallWindow, 760, 500, {1, 1}, {1, 1}, {1, 1}},
      {AverageWindow1, 990, 650, {13, 10}, {13, 10}, {13, 10}},
      {AverageWindow2, 1290, 850, {17, 10}, {17, 10}, {17, 10}},
      {LargeWindow, 1520, 1000, {2, 1}, {2, 1}, {2, 1}},
  };
  // Each fixed size uses the same factor across, down and overall, held as an exact ratio such as
  // 13/10.
  for (const auto& c : cases) {
    // The client area only counts in full screen.
    const TScale s = ScaleForWindow(c.WindowSize, 1920, 1080);
    EXPECT_EQ(s.TableWidth, c.Width) << c.WindowSize;
    EXPECT_EQ(s.TableHeight, c.Height) << c.WindowSize;
    EXPECT_EQ(s.ScaleX, c.X) << c.WindowSize;
    EXPECT_EQ(s.ScaleY, c.Y) << c.WindowSize;
    EXPECT_EQ(s.Scale, c.S) << c.WindowSize;
  }
}

TEST(ScaleForWindow, FullScreenTakesTheSmallerFactorAsScale) {
  // 1920/760 ≈ 2.53 across is larger than 1080/500 = 2.16 down, so Scale takes the vertical
  // factor. For 800 by 1000, the horizontal 800/760 ≈ 1.05 is the smaller one.
  const TScale wide = ScaleForWindow(FullScreen, 1920, 1080);
  EXPECT_EQ(wide.TableWidth, 1920);
  EXPECT_EQ(wide.TableHeight, 1080);
  EXPECT_EQ(wide.ScaleX, (TRatio{1920, 760}));
  EXPECT_EQ(wide.ScaleY, (TRatio{216, 100}));
  EXPECT_EQ(wide.Scale, wide.ScaleY);

  const TScale tall = ScaleForWindow(FullScreen, 800, 1000);
  EXPECT_EQ(tall.Scale, (TRatio{800, 760}));
}

TEST(ScaleForWindow, UnknownSettingIsTheSmallWindow) {
  // Unknown settings, including 0 and negatives, fall back to the small window's 760 by 500 at
  // scale 1.
  for (const int size : {0, 6, -1}) {
    const TScale s = ScaleForWindow(size, 1920, 1080);
    EXPECT_TRUE(s.IsSmallWindow()) << size;
    EXPECT_EQ(s.TableWidth, 760);
    EXPECT_EQ(s.Scale, (TRatio{1, 1}));
  }
}

TEST(Scaled, RoundsExactTiesToEven) {
  const TScale s13 = ScaleForWindow(AverageWindow1, 0, 0);
  const TScale s17 = ScaleForWindow(AverageWindow2, 0, 0);
  // Scaled multiplies by the exact ratio and then rounds half to even, so ties such as 6.5 and 8.5
  // go down while 19.5 and 25.5 go up.
  EXPECT_EQ(Scaled(s13, 5), 6);     // 6.5
  EXPECT_EQ(Scaled(s13, 15), 20);   // 19.5
  EXPECT_EQ(Scaled(s13, 615), 800);  // 799.5, where a binary 1.3 would drift
  EXPECT_EQ(Scaled(s17, 5), 8);     // 8.5
  EXPECT_EQ(Scaled(s17, 15), 26);   // 25.5
}

TEST(Place, CentresTheElementInItsStretchedPlace) {
  // ScaleX 1.5, Scale 1: PlaceX = round(1.5 x) + round(0.25 w), both rounded half to even.
  const TScale s = ScaleForWindow(FullScreen, 1140, 500);
  struct {
    int X, W, Expected;
  } const cases[] = {{1, 1, 2}, {3, 2, 4}, {5, 6, 10}, {250, 260, 440}, {0, 0, 0}};
  // For example, (5, 6) gives round(7.5) = 8 plus round(1.5) = 2, which is 10; (250, 260) gives
  // 375 + 65 = 440.
  for (const auto& c : cases) EXPECT_EQ(PlaceX(s, c.X, c.W), c.Expected) << c.X << "," << c.W;
  // ScaleY equals Scale here, so PlaceY leaves 395 unchanged.
  EXPECT_EQ(PlaceY(s, 395, 96), 395);

  // At 760 by 750 the roles swap, with ScaleY 1.5 and ScaleX 1, so PlaceY shifts and PlaceX stays
  // put.
  const TScale t = ScaleForWindow(FullScreen, 760, 750);
  EXPECT_EQ(PlaceY(t, 3, 2), 4);
  EXPECT_EQ(PlaceY(t, 5, 6), 10);
  EXPECT_EQ(PlaceX(t, 250, 260), 250);
}

TEST(Place, FullHdHandOfTheLocalSeat) {
  const TScale s = ScaleForWindow(FullScreen, 1920, 1080);
  // 250 x 1920 / 760 ≈ 631.6 rounds to 632. Half the gap between 2.526 and 2.16, times 260, is ≈
  // 47.6 and rounds to 48.
  EXPECT_EQ(PlaceX(s, 250, 260), 632 + 48);
  // 260 x 2.16 = 561.6 rounds to 562.
  EXPECT_EQ(Scaled(s, 260), 562);
}

TEST(CardSlotFor, PicksSizeModeAndShiftByScaleAndDeck) {
  struct {
    int WindowSize, Width, Height;
    bool Wide;
    int CardW, CardH, Mode, Shift;
  } const cases[] = {
      {SmallWindow, 0, 0, true, 71, 96, 1, 0},
      {SmallWindow, 0, 0, false, 71, 96, 1, 0},
      {AverageWindow1, 0, 0, true, 92, 125, 0, 0},
      {AverageWindow1, 0, 0, false, 79, 125, 0, 5},
      {AverageWindow2, 0, 0, true, 121, 163, 0, 0},
      {AverageWindow2, 0, 0, false, 104, 163, 0, 5},
      {LargeWindow, 0, 0, true, 146, 198, 2, 0},
      {LargeWindow, 0, 0, false, 126, 198, 2, 5},
      {FullScreen, 1920, 1080, true, 146, 198, 2, 0},
      {FullScreen, 1920, 1080, false, 126, 198, 2, 5},
      // Boundaries: exactly 1.3 and exactly 2 take the larger mode.
      {FullScreen, 988, 650, true, 92, 125, 0, 0},
      {FullScreen, 987, 650, true, 71, 96, 1, 0},
      {FullScreen, 987, 650, false, 71, 96, 1, 5},
      {FullScreen, 1520, 1000, false, 126, 198, 2, 5},
      {FullScreen, 1519, 1000, false, 122, 192, 0, 5},
  };
  // Card size and mode follow Scale. Below 1.3 the card is 71 by 96 in mode 1; from 1.3 to just
  // below 2 it is mode 0 at a growing size; from 2 it is 146 by 198 in mode 2. Narrow decks shift
  // by 5 except in the small window itself, since full screen at 987 by 650 still shifts.
  for (const auto& c : cases) {
    const TCardSlot slot = CardSlotFor(ScaleForWindow(c.WindowSize, c.Width, c.Height), c.Wide);
    const std::string where = std::to_string(c.WindowSize) + " " + std::to_string(c.Width) +
                              (c.Wide ? " wide" : " narrow");
    EXPECT_EQ(slot.CardW, c.CardW) << where;
    EXPECT_EQ(slot.CardH, c.CardH) << where;
    EXPECT_EQ(slot.CardMode, c.Mode) << where;
    EXPECT_EQ(slot.SlotShift, c.Shift) << where;
  }
}

TEST(FontPixelSize, AppliesTheRolePercentageWithTiesToEven) {
  // FontPixelSize scales a size by a percentage with ties to even: 18 x 1.25 = 22.5 gives 22, and
  // 11 x 0.5 = 5.5 gives 6.
  EXPECT_EQ(FontPixelSize(20, 100), 20);
  EXPECT_EQ(FontPixelSize(18, 125), 22);  // 22.5
  EXPECT_EQ(FontPixelSize(26, 150), 39);
  EXPECT_EQ(FontPixelSize(11, 50), 6);  // 5.5
}

}  // namespace
}  // namespace dorvessa
