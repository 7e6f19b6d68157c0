// The Spline36 resampling of card pictures and the bilinear resize of plate pictures.
#include <gtest/gtest.h>

#include "UResample.h"

namespace dorvessa {
namespace {

TRgbaPixels Filled(int w, int h, uint32_t colour) {
  return {w, h, std::vector<uint32_t>(static_cast<std::size_t>(w * h), colour)};
}

int Red(uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }

TEST(Spline36, IsOneAtZeroAndZeroAtTheOtherIntegers) {
  EXPECT_DOUBLE_EQ(Spline36(0), 1);
  for (const double t : {1.0, 2.0, 3.0, -1.0, -2.0, 4.5}) EXPECT_NEAR(Spline36(t), 0, 1e-12) << t;
  EXPECT_DOUBLE_EQ(Spline36(0.4), Spline36(-0.4));
  EXPECT_GT(Spline36(0.5), 0.5);
  EXPECT_LT(Spline36(1.5), 0);  // the negative lobe that keeps edges sharp
}

TEST(ResampleSpline36, SameSizeIsAnExactCopy) {
  TRgbaPixels p = Filled(5, 4, 0xFF000000);
  for (std::size_t i = 0; i < p.Pixels.size(); ++i) p.Pixels[i] |= static_cast<uint32_t>(i * 12);
  EXPECT_EQ(ResampleSpline36(p, 5, 4).Pixels, p.Pixels);
}

TEST(ResampleSpline36, KeepsFlatColourAndSharpFarFromEdges) {
  const TRgbaPixels flat = ResampleSpline36(Filled(69, 94, 0xFF336699), 146, 198);
  ASSERT_EQ(flat.Width, 146);
  ASSERT_EQ(flat.Height, 198);
  for (const uint32_t p : flat.Pixels) ASSERT_EQ(p, 0xFF336699u);

  // A black left half and a white right half scaled up twice: far from the edge the colours
  // stay pure, near it they pass from black to white.
  TRgbaPixels step = Filled(20, 4, 0xFF000000);
  for (int y = 0; y < 4; ++y) {
    for (int x = 10; x < 20; ++x) step.Pixels[static_cast<std::size_t>(y * 20 + x)] = 0xFFFFFFFF;
  }
  const TRgbaPixels up = ResampleSpline36(step, 40, 8);
  EXPECT_EQ(Red(up.At(5, 3)), 0);
  EXPECT_EQ(Red(up.At(34, 3)), 255);
  EXPECT_GT(Red(up.At(20, 3)), Red(up.At(19, 3)));
}

TEST(ResampleSpline36, ShrinkingWidensTheFilterOverEverySourcePixel) {
  // A one-pixel checkerboard shrunk three times: an unwidened filter would pick single
  // pixels (black or white); the widened one averages them to grey.
  TRgbaPixels board = Filled(90, 90, 0xFF000000);
  for (int y = 0; y < 90; ++y) {
    for (int x = 0; x < 90; ++x) {
      if ((x + y) % 2 != 0) board.Pixels[static_cast<std::size_t>(y * 90 + x)] = 0xFFFFFFFF;
    }
  }
  const TRgbaPixels small = ResampleSpline36(board, 30, 30);
  for (const uint32_t p : small.Pixels) {
    ASSERT_GT(Red(p), 100);
    ASSERT_LT(Red(p), 155);
  }
}

TEST(ResampleSpline36, EmptySourceOrSizeGivesNothing) {
  EXPECT_TRUE(ResampleSpline36(TRgbaPixels{}, 10, 10).Pixels.empty());
  EXPECT_TRUE(ResampleSpline36(Filled(3, 3, 0), 0, 10).Pixels.empty());
}

TEST(ResizeBilinear, BlendsTheFourPixelsRoundTheSourcePoint) {
  // Two columns, black and white: target x takes the source point x / 4.
  TRgbaPixels p{2, 2, {0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}};
  ResizeBilinear(p, 4, 4);
  ASSERT_EQ(p.Width, 4);
  const int expected[] = {0, 64, 128, 191};  // 63.75, 127.5 (to even), 191.25
  for (int x = 0; x < 4; ++x) EXPECT_EQ(Red(p.At(x, 3)), expected[x]) << x;
  EXPECT_EQ(p.At(2, 0) >> 24, 0xFFu);
}

TEST(ResizeBilinear, IgnoresTargetsOfOnePixelAndStretchesOnePixelSources) {
  TRgbaPixels p = Filled(3, 3, 0xFF123456);
  ResizeBilinear(p, 1, 20);
  EXPECT_EQ(p.Width, 3);
  TRgbaPixels dot = Filled(1, 1, 0x80ABCDEF);
  ResizeBilinear(dot, 6, 5);
  ASSERT_EQ(dot.Pixels.size(), 30u);
  for (const uint32_t px : dot.Pixels) EXPECT_EQ(px, 0x80ABCDEFu);
}

}  // namespace
}  // namespace dorvessa
