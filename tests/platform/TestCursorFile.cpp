/*
 * Round-trips the program's own animated cursor format. It checks that decoding refuses every
 * truncated, padded or header-corrupted file, and that encoding refuses cursors that break its
 * rules.
 */
#include <gtest/gtest.h>

#include "UCursorFile.h"

namespace dorvessa {
namespace {

TPicture Square(int side, TRgba fill) {
  return TPicture(side, side, fill, TColourType::RGBA);
}

TOwnCursor TwoFrames() {
  TPicture second = Square(4, {0, 0, 0, 0});
  second.SetPixel(1, 2, {200, 10, 30, 128});
  // Hot spot (1, 2), then an opaque white frame held 120 ms and the mostly transparent frame held
  // 90 ms.
  return {1, 2, {{Square(4, {255, 255, 255, 255}), 120}, {second, 90}}};
}

TEST(CursorFile, FramesHotSpotAndDelaysSurviveTheRoundTrip) {
  const TOwnCursor cursor = TwoFrames();
  const auto bytes = EncodeOwnCursor(cursor);
  ASSERT_TRUE(bytes);
  const auto back = DecodeOwnCursor(*bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->FHotX, 1);
  EXPECT_EQ(back->FHotY, 2);
  ASSERT_EQ(back->FFrames.size(), 2u);
  EXPECT_EQ(back->FFrames[0].FDelayMs, 120);
  EXPECT_EQ(back->FFrames[1].FDelayMs, 90);
  // Partly transparent pixels keep their alpha: a cursor is drawn over anything.
  EXPECT_EQ(back->FFrames[1].FPicture.Pixel(1, 2), (TRgba{200, 10, 30, 128}));
  EXPECT_EQ(back->FFrames[1].FPicture.Pixel(0, 0).A, 0);
}

TEST(CursorFile, EveryTruncationAndTrailingGarbageIsRefused) {
  auto bytes = EncodeOwnCursor(TwoFrames());
  ASSERT_TRUE(bytes);
  // Every shorter length, down to zero bytes, must fail, and one extra byte after a complete file
  // fails too, so the decoder demands the exact length.
  for (std::size_t n = 0; n < bytes->size(); ++n)
    EXPECT_FALSE(DecodeOwnCursor(TBytes(bytes->data(), n))) << "cut at " << n;
  bytes->push_back(0);
  EXPECT_FALSE(DecodeOwnCursor(*bytes));
}

TEST(CursorFile, BrokenHeadersAreRefused) {
  const auto good = EncodeOwnCursor(TwoFrames());
  ASSERT_TRUE(good);
  struct TCase {
    const char* FWhat;
    std::size_t FOffset;
    uint8_t FValue;
  };
  // Each case overwrites one byte of a valid encoding at the offset its label names. Hot x set to
  // 4 equals the 4-pixel frame side, so a hot spot must lie below the side.
  const TCase cases[] = {
      {"magic", 0, 'X'},
      {"version", 4, 2},
      {"hot x outside", 6, 4},
      {"hot y outside", 8, 9},
      {"no frames", 10, 0},
      {"more frames than stored", 10, 3},
      {"frame length too long", 16, 0xFF},
  };
  for (const TCase& c : cases) {
    // A fresh copy per case keeps one patch from masking another.
    auto bytes = *good;
    bytes[c.FOffset] = c.FValue;
    EXPECT_FALSE(DecodeOwnCursor(bytes)) << c.FWhat;
  }
}

TEST(CursorFile, CursorsBreakingTheRulesAreNotWritten) {
  TOwnCursor mixedSizes = TwoFrames();
  mixedSizes.FFrames[1].FPicture = Square(5, {});
  TOwnCursor hotOutside = TwoFrames();
  hotOutside.FHotX = 4;
  TOwnCursor tooLarge{0, 0, {{Square(MaxCursorSide + 1, {}), 0}}};
  TOwnCursor empty{0, 0, {}};
  // Frames of 4 and 5 pixels, a hot spot at the side, one frame just over MaxCursorSide and no
  // frames at all each make the encoder return nothing.
  for (const TOwnCursor* c : {&mixedSizes, &hotOutside, &tooLarge, &empty})
    EXPECT_FALSE(EncodeOwnCursor(*c));
}

}  // namespace
}  // namespace dorvessa
