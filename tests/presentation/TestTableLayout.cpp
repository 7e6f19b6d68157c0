// Where the table's elements, slots, pile and texts lie at the window sizes, and the fan rule
// that spaces the cards of a hand.
#include <gtest/gtest.h>

#include "UTableLayout.h"

namespace dorvessa {
namespace {

// The client size defaults to 0 by 0; only the full-screen case passes 1920 by 1080.
TTableLayout Layout(int windowSize, bool wideDeck, int w = 0, int h = 0) {
  return LayoutTable(ScaleForWindow(windowSize, w, h), wideDeck);
}

// Printing all four numbers shows at once which edge of a failing rectangle is off.
void ExpectRect(const TRect& r, TRect expected, const char* what) {
  EXPECT_EQ(r, expected) << what << ": " << r.Left << "," << r.Top << " " << r.Width << "x"
                         << r.Height;
}

// At the small size the rectangles come out unscaled. The three computer hands lie in a 190-wide
// row at the top and the human hand, 260 wide, at the bottom.
TEST(LayoutTable, SmallWindowUsesTheDesignRectangles) {
  const TTableLayout l = Layout(SmallWindow, false);
  ExpectRect(l.Hand[1], {30, 10, 190, 96}, "hand 1");
  ExpectRect(l.Hand[2], {285, 10, 190, 96}, "hand 2");
  ExpectRect(l.Hand[3], {540, 10, 190, 96}, "hand 3");
  ExpectRect(l.Hand[4], {250, 395, 260, 96}, "hand 4");
  ExpectRect(l.Plate[1], {45, 110, 160, 20}, "plate 1");
  ExpectRect(l.Plate[4], {300, 372, 160, 20}, "plate 4");
  ExpectRect(l.Pointer[3], {530, 107, 20, 30}, "pointer 3");
  ExpectRect(l.Pointer[4], {270, 362, 20, 30}, "pointer 4");
  ExpectRect(l.Table, {149, 140, 462, 220}, "table");
  ExpectRect(l.Deck, {614, 180, 150, 150}, "deck");
  ExpectRect(l.DealCounter, {10, 220, 130, 60}, "deal counter");
  ExpectRect(l.Memo, {10, 373, 130, 90}, "memo");
  ExpectRect(l.NextGameButton, {615, 360, 140, 30}, "next game");
  ExpectRect(l.ExitButton, {615, 390, 140, 30}, "exit");
}

TEST(LayoutTable, AverageWindow1RoundsTiesToEven) {
  const TTableLayout l = Layout(AverageWindow1, false);
  ExpectRect(l.Hand[4], {325, 514, 338, 125}, "hand 4");  // 513.5 -> 514
  ExpectRect(l.Table, {194, 182, 601, 286}, "table");
  ExpectRect(l.Pointer[1], {20, 139, 26, 39}, "pointer 1");  // 19.5 -> 20
  ExpectRect(l.NextGameButton, {800, 468, 182, 39}, "next game");  // 799.5 -> 800
  ExpectRect(l.ExitButton, {800, 507, 182, 39}, "exit");
}

// Full HD with the wide deck: the hand, table and deck grow by about 2.16, the same factor across
// and down.
TEST(LayoutTable, FullHdKeepsProportionsAndCentresElements) {
  const TTableLayout l = Layout(FullScreen, true, 1920, 1080);
  ExpectRect(l.Hand[4], {680, 853, 562, 198}, "hand 4");
  ExpectRect(l.Table, {461, 302, 998, 475}, "table");
  ExpectRect(l.Deck, {1578, 389, 324, 324}, "deck");
  ExpectRect(l.Plate[1], {143, 238, 346, 43}, "plate 1");
  ExpectRect(l.Pointer[1], {46, 231, 43, 65}, "pointer 1");
  // The buttons stretch with the window instead of keeping their proportions.
  ExpectRect(l.NextGameButton, {1554, 778, 354, 65}, "next game");
  ExpectRect(l.ExitButton, {1554, 842, 354, 65}, "exit");
}

// Slot positions are relative to the table rectangle: slot 1 at (20, 9) plus the table's (149,
// 140) gives (169, 149) in the window. At the average size 25 × 1.3 = 32.5 goes to 32. With the
// wide deck the same slot sits 6 further left, at 26.
TEST(TableSlots, ShiftNarrowCardsAndScaleInsideTheTable) {
  const TTableLayout small = Layout(SmallWindow, false);
  EXPECT_EQ(SlotPosition(small, 1), (TPoint{20, 9}));
  EXPECT_EQ(SlotPosition(small, 8), (TPoint{376, 116}));
  EXPECT_EQ(SlotPosition(small, 9), (TPoint{198, 65}));
  EXPECT_EQ(SlotWindowPosition(small, 1), (TPoint{169, 149}));
  ExpectRect(SlotRect(small, 5), {20, 116, 71, 96}, "slot 5");

  const TTableLayout avg = Layout(AverageWindow1, false);
  EXPECT_EQ(SlotPosition(avg, 1), (TPoint{32, 12}));  // 32.5 -> 32
  EXPECT_EQ(SlotPosition(avg, 9), (TPoint{264, 84}));  // 84.5 -> 84

  const TTableLayout wide = Layout(AverageWindow1, true);
  EXPECT_EQ(SlotPosition(wide, 1), (TPoint{26, 12}));
}

// The glow reaches one pixel further left than on the other sides. On the small wide layout, slot
// 9 at (198, 65) gets 11 left and 10 elsewhere, so 71 + 21 by 96 + 20. A glow may start above the
// table's top (−1 here).
TEST(TableSlots, GlowSurroundsEverySlotUnevenly) {
  const TTableLayout small = Layout(SmallWindow, true);
  ExpectRect(GlowRect(small, 9), {187, 55, 92, 116}, "glow 9");
  const TTableLayout avg = Layout(AverageWindow1, false);
  // slot 1 at (32, 12), card 79 x 125, margins 14 left and 13 elsewhere
  ExpectRect(GlowRect(avg, 1), {18, -1, 79 + 27, 125 + 26}, "glow 1");
}

// The pile stands at 48 for one to six cards, rises 2 for every further six, and stays at 40 from
// 25 cards on.
TEST(Deck, PileRisesTwoPixelsEverySixCards) {
  const int expected[][2] = {{1, 48},  {6, 48},  {7, 46},  {12, 46}, {13, 44},
                             {18, 44}, {19, 42}, {24, 42}, {25, 40}, {52, 40}};
  for (const auto& e : expected) EXPECT_EQ(PileHeight(e[0]), e[1]) << e[0];
  EXPECT_EQ(PileBackPosition(Layout(LargeWindow, true), 7), (TPoint{72, 92}));
}

TEST(Deck, NumberSitsInTheBandOfThePicture) {
  const TTableLayout small = Layout(SmallWindow, true);
  ExpectRect(DeckPictureRect(small), {42, 1, 58, 25}, "deck picture");
  EXPECT_EQ(DeckNumberTop(small, 30), 4);
  const TTableLayout large = Layout(LargeWindow, true);
  ExpectRect(DeckPictureRect(large), {84, 2, 116, 50}, "deck picture");
  EXPECT_EQ(DeckNumberLeft(large), 84);
  EXPECT_EQ(DeckNumberRight(large), 202);
  EXPECT_EQ(DeckNumberTop(large, 30), 2 + 10);
}

// The text starts at left + (right − left − text) / 2, cut towards zero: 42 + (101 − 42 − 20) / 2
// = 42 + 19 = 61, and (10 − 0 − 15) / 2 = −2.5 gives −2, not −3.
TEST(CentredTextX, TruncatesTowardsZeroEvenForWideTexts) {
  EXPECT_EQ(CentredTextX(42, 101, 20), 61);  // 19.5 -> 19
  EXPECT_EQ(CentredTextX(0, 10, 15), -2);    // -2.5 -> -2
  EXPECT_EQ(CentredTextX(10, 10, 0), 10);
}

// The sizes are tried in order 36, 32, 28, and the first whose measured width is at most 300 wins.
// If none fits, the last size is used. The measure returns 700 for 28, so that size is never tried
// for fit.
TEST(PlateTextBase, StepsDownWhileTheNameIsTooWide) {
  const TTableLayout large = Layout(LargeWindow, true);  // bases 36, 32, 28; limit 300
  struct {
    int WidthAt36, WidthAt32, Expected;
  } const cases[] = {
      {300, 267, 36},  // exactly as wide as the limit still fits
      {301, 300, 32},
      {400, 301, 28},
      {900, 800, 28},  // never smaller than the last step
  };
  for (const auto& c : cases) {
    const int base = PlateTextBase(large, [&](int b) {
      return b == 36 ? c.WidthAt36 : b == 32 ? c.WidthAt32 : 700;
    });
    EXPECT_EQ(base, c.Expected) << c.WidthAt36 << " " << c.WidthAt32;
  }
}

// The comments give the unrounded sizes; results go to the nearest pixel, and 19.5 goes to 20 as
// the even neighbour.
TEST(Fonts, ButtonsAndPanelsFollowTheScale) {
  EXPECT_EQ(ButtonFontPixels(Layout(SmallWindow, true), 100), 20);
  EXPECT_EQ(ButtonFontPixels(Layout(AverageWindow1, true), 100), 23);  // 23.4
  EXPECT_EQ(ButtonFontPixels(Layout(AverageWindow2, true), 100), 31);  // 30.6
  EXPECT_EQ(ButtonFontPixels(Layout(LargeWindow, true), 125), 45);
  const TPanelFont small = PanelFont(Layout(SmallWindow, true));
  EXPECT_EQ(small.Role, 3);
  EXPECT_EQ(small.Base, 11);
  EXPECT_FALSE(small.Bold);
  const TPanelFont avg = PanelFont(Layout(AverageWindow1, true));
  EXPECT_EQ(avg.Role, 4);
  EXPECT_EQ(avg.Base, 21);  // 20.8
  EXPECT_TRUE(avg.Bold);
  EXPECT_EQ(DealCounterTextBase(Layout(AverageWindow1, true)), 34);
  EXPECT_EQ(DealCounterTextTop(Layout(AverageWindow1, true)), 20);  // 19.5
}

// A row that fits in the width at a step of card width plus 3 is centred on round(width / 2): for
// 71-wide cards the step is 74, so one card sits at 130 − 37 = 93. Otherwise the row starts at 0
// with step (width − 3 − cardW) / (n − 1), cut down: (190 − 74) / 3 = 38.67 gives 38. Positions
// never go below 0.
TEST(SpreadHand, CentresRowsThatFitAndOverlapTheRest) {
  struct {
    int Width, N, CardW;
    std::vector<int> Expected;
  } const cases[] = {
      {260, 4, 71, {0, 62, 124, 186}},   // the human's hand of four: step 62
      {190, 4, 71, {0, 38, 76, 114}},    // a computer hand of four: step 38
      {260, 1, 71, {93}},                // one card centred: 130 - 37
      {260, 2, 71, {56, 130}},
      {260, 3, 71, {19, 93, 167}},
      {261, 1, 71, {93}},                // m = round(130.5) = 130
      {296, 4, 71, {0, 74, 148, 222}},   // exactly a step per card: no overlap
      {260, 1, 72, {92}},                // 92.5 -> 92
      {260, 3, 72, {18, 92, 168}},       // 17.5, 92.5, 167.5 to even
      {260, 8, 71, {0, 26, 52, 78, 104, 130, 156, 182}},
      {260, 0, 71, {}},
      {50, 1, 71, {0}},                  // narrower than one card
      {50, 3, 71, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SpreadHand(c.Width, c.N, c.CardW), c.Expected)
        << c.Width << " " << c.N << " " << c.CardW;
  }
}

// Because the step is cut down, the last card ends at most 3 pixels short of the edge and loses
// less than one pixel per card beyond that.
TEST(SpreadHand, OverlappingCardsEndAboutThreePixelsBeforeTheEdge) {
  for (int n = 2; n <= 36; ++n) {
    for (const int width : {190, 260, 338, 562}) {
      const std::vector<int> x = SpreadHand(width, n, 71);
      // Rows that fit are centred instead, so the bound does not apply to them.
      if (width >= n * 74) continue;
      const int end = x.back() + 71;
      EXPECT_LE(end, width - 3) << width << " " << n;
      EXPECT_GT(end, width - 3 - n) << width << " " << n;
    }
  }
}

// Only seat 4 raises its picked card, the second (x 62 as in the 260-wide spread), and it moves up
// by HandRaise. Seat 1 with the same pick keeps every card at y 0.
TEST(HandCardPositions, RaisesOnlyTheLocalHumansPickedCard) {
  const TTableLayout l = Layout(SmallWindow, true);
  const std::vector<TPoint> own = HandCardPositions(l, 4, 4, 2);
  ASSERT_EQ(own.size(), 4u);
  EXPECT_EQ(own[0], (TPoint{0, 0}));
  EXPECT_EQ(own[1], (TPoint{62, -l.HandRaise}));
  EXPECT_GT(l.HandRaise, 0);
  for (const TPoint& p : HandCardPositions(l, 1, 4, 2)) EXPECT_EQ(p.Y, 0);
}

}  // namespace
}  // namespace dorvessa
