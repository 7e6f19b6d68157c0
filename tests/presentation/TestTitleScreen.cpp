// The letters, colours and chasing pictures of the title screen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "UTitleScreen.h"

namespace dorvessa {
namespace {

TEST(TitleLetterX, CentresTheWordAndFollowsTheLetterShapes) {
  struct {
    std::u32string Word;
    std::vector<int> Expected;
  } const cases[] = {
      {U"A", {368}},
      {U"ABCDEFGHIJ", {257, 283, 309, 335, 361, 387, 413, 439, 468, 479}},  // I: 12 left after
      {U"DORVESSA4", {264, 290, 316, 342, 368, 394, 420, 446, 472}},
      // M: the following letters 8 right, the start 5 left; '-': 10 left, start 6 right,
      // itself 3 right.
      {U"VELMO-4", {291, 317, 343, 369, 403, 432, 445}},
      {U"ДОРВЕССА-4", {257, 283, 309, 335, 361, 387, 413, 439, 468, 481}},
      {U"QQ", {347, 379}},
      {U"ABCDEFGHJKLM", {251, 277, 303, 329, 355, 381, 407, 433, 459, 485}},  // ten at most
      {U"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TitleLetterX(c.Word), c.Expected) << c.Word.size();
  }
}

TEST(TTitleRing, LettersTakeThePlacesBackwardsAndTheRingTurnsEveryTenthTick) {
  TTitleRing ring;
  EXPECT_EQ(ring.LetterColour(1), 0x800080u);   // place 9
  EXPECT_EQ(ring.LetterColour(9), 0x800000u);   // place 1
  EXPECT_EQ(ring.LetterColour(10), 0x00FF00u);  // place 10
  for (int i = 0; i < 9; ++i) ring.Tick();
  EXPECT_EQ(ring.Place(1), 0x800000u);
  ring.Tick();
  EXPECT_EQ(ring.Place(1), 0x0000FFu);
  EXPECT_EQ(ring.Place(10), 0x800000u);
}

TEST(TitleChaserPosition, PicturesChaseEachOtherClockwise) {
  EXPECT_EQ(TitleChaserPosition(1, 0), (TPoint{155, 68}));
  EXPECT_EQ(TitleChaserPosition(2, 0), (TPoint{550, 68}));
  EXPECT_EQ(TitleChaserPosition(3, 0), (TPoint{155, 362}));
  EXPECT_EQ(TitleChaserPosition(4, 0), (TPoint{550, 362}));
  EXPECT_EQ(TitleChaserPosition(1, 1), (TPoint{156, 68}));
  EXPECT_EQ(TitleChaserPosition(2, 1), (TPoint{550, 69}));
  EXPECT_EQ(TitleChaserPosition(4, 1), (TPoint{549, 362}));
  EXPECT_EQ(TitleChaserPosition(3, 1), (TPoint{155, 361}));
  // Turning at a corner, and back at the start after a full round.
  EXPECT_EQ(TitleChaserPosition(1, 395), (TPoint{550, 68}));
  EXPECT_EQ(TitleChaserPosition(1, 396), (TPoint{550, 69}));
  EXPECT_EQ(TitleChaserPosition(1, 2 * (395 + 294)), (TPoint{155, 68}));
  EXPECT_EQ(TitleChaserPosition(2, 294), TitleChaserPosition(4, 0));
}

bool Overlap(const TRect& a, const TRect& b) {
  return a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
}

TEST(TitleReleaseLineAt, StaysClearOfTheLogosAndTheChasersInsideThePanel) {
  struct {
    int Width;
    int Height;
  } const cases[] = {{120, 27}, {265, 31}, {340, 31}, {470, 34}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Width);
    const TPoint at = TitleReleaseLineAt(c.Width, c.Height);
    const TRect line{at.X, at.Y, c.Width, c.Height};
    for (const TRect& logo : TitleLogos) EXPECT_FALSE(Overlap(line, logo));
    // The silver laid down round each chaser on every tick of a whole round.
    for (int ticks = 0; ticks < 2 * (395 + 294); ++ticks) {
      for (int picture = 1; picture <= 4; ++picture) {
        const TPoint chaser = TitleChaserPosition(picture, ticks);
        const TRect track{chaser.X - 2, chaser.Y - 2, TitleChaserSide + 4, TitleChaserSide + 4};
        ASSERT_FALSE(Overlap(line, track)) << picture << " after " << ticks;
      }
    }
    // Inside the sunken bevel, centred between the panel's sides.
    EXPECT_GT(line.Left, TitleOuterPanel.Left + 5);
    EXPECT_LT(line.Right(), TitleOuterPanel.Right() - 5);
    EXPECT_LT(line.Bottom(), TitleOuterPanel.Bottom() - 5);
    EXPECT_LE(std::abs(2 * line.Left + c.Width - 2 * TitleOuterPanel.Left - TitleOuterPanel.Width),
              1);
  }
}

}  // namespace
}  // namespace dorvessa
