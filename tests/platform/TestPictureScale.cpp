#include <gtest/gtest.h>

#include "UPictureScale.h"
#include "UTestPictures.h"

namespace dorvessa {
namespace {

// 2x2 source of the bilinear cases: the blue of the bottom-right pixel makes ties.
TPicture Square(TColourType type) {
  TPicture p(2, 2, TRgba{}, type);
  p.SetPixel(0, 0, TRgba{0, 0, 0, 255});
  p.SetPixel(1, 0, TRgba{100, 0, 0, 255});
  p.SetPixel(0, 1, TRgba{0, 200, 0, 255});
  p.SetPixel(1, 1, TRgba{100, 200, 60, type == TColourType::RGBA ? uint8_t{0} : uint8_t{255}});
  return p;
}

TEST(ResizePng, BlendsTheFourNeighboursAndRoundsTiesToEven) {
  // 2x2 -> 4x4: target x samples the source at x * (2 - 1) / 4, so 0, 1/4, 1/2, 3/4.
  struct Case {
    int x, y;
    TRgba expected;
  };
  const Case cases[] = {
      {0, 0, {0, 0, 0, 255}},     {2, 0, {50, 0, 0, 255}},
      {1, 0, {25, 0, 0, 255}},    {2, 2, {50, 100, 15, 191}},  // alpha 255 * 3/4 = 191.25
      {1, 2, {25, 100, 8, 223}},                               // blue 60 / 8 = 7.5 -> 8
      {3, 2, {75, 100, 22, 159}},  // blue 60 * 3/8 = 22.5 -> 22; alpha 159.375
      {3, 3, {75, 150, 34, 112}},  // blue 33.75, alpha 111.5625
  };
  TPicture rgba = Square(TColourType::RGBA);
  ASSERT_EQ(ResizePng(rgba, 4, 4), "");
  ASSERT_EQ(rgba.Width(), 4);
  EXPECT_EQ(rgba.ColourType(), TColourType::RGBA);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(rgba.Pixel(c.x, c.y), c.expected);
  }
  // Without alpha in the colour type the result stays opaque.
  TPicture rgb = Square(TColourType::RGB);
  ASSERT_EQ(ResizePng(rgb, 4, 4), "");
  EXPECT_EQ(rgb.ColourType(), TColourType::RGB);
  EXPECT_EQ(rgb.Pixel(3, 3), (TRgba{75, 150, 34, 255}));
}

TEST(ResizePng, RefusesOtherColourTypesAndIgnoresTinySizes) {
  for (TColourType type : {TColourType::Palette, TColourType::Grey, TColourType::GreyAlpha}) {
    TPicture p(3, 3, TRgba{1, 2, 3, 255}, type);
    const TPicture before = p;
    EXPECT_EQ(ResizePng(p, 5, 5), ResizeColourTypeError);
    EXPECT_EQ(p, before);
    // A size of 1 or less returns before the colour type is looked at.
    EXPECT_EQ(ResizePng(p, 1, 5), "");
    EXPECT_EQ(ResizePng(p, 5, 0), "");
    EXPECT_EQ(p, before);
  }
}

TEST(ResizePng, HandlesSingleColumnAndShrinking) {
  // One source column: its neighbour to the right would be outside; it takes the column.
  TPicture column(1, 2, TRgba{}, TColourType::RGB);
  column.SetPixel(0, 1, TRgba{200, 200, 200, 255});
  ASSERT_EQ(ResizePng(column, 3, 2), "");
  for (int x = 0; x < 3; ++x) {
    EXPECT_EQ(column.Pixel(x, 0), (TRgba{0, 0, 0, 255}));
    EXPECT_EQ(column.Pixel(x, 1), (TRgba{100, 100, 100, 255}));  // y samples 1/2
  }
  // 4 -> 2 columns: x = 1 samples 1.5, between source columns 1 and 2.
  TPicture row(4, 2, TRgba{}, TColourType::RGB);
  for (int x = 0; x < 4; ++x) row.SetPixel(x, 0, TRgba{static_cast<uint8_t>(10 * x), 0, 0, 255});
  ASSERT_EQ(ResizePng(row, 2, 2), "");
  EXPECT_EQ(row.Pixel(0, 0).R, 0);
  EXPECT_EQ(row.Pixel(1, 0).R, 15);
}

TEST(Spline36, WeighsAsWritten) {
  struct Case {
    double t, weight;
  };
  const Case cases[] = {{0, 1},           {1, 0},          {-1, 0},         {2, 0},
                        {3, 0},           {3.5, 0},        {0.5, 0.598684}, {-0.5, 0.598684},
                        {1.5, -0.118421}, {2.5, 0.019737}, {-2.5, 0.019737}};
  for (const Case& c : cases) EXPECT_NEAR(Spline36(c.t), c.weight, 1e-6) << c.t;
}

TEST(Spline36, ResamplesOntoBlackWithoutAlpha) {
  // The same size passes every pixel through (the weights at whole distances are 0).
  const TPicture opaque = test::Gradient(5, 4, false);
  EXPECT_EQ(ResampleSpline36(opaque, 5, 4), opaque);

  TPicture halfWhite(2, 2, TRgba{255, 255, 255, 128});
  const TPicture composed = ResampleSpline36(halfWhite, 2, 2);
  EXPECT_EQ(composed.Pixel(1, 1), (TRgba{128, 128, 128, 255}));
  EXPECT_EQ(composed.ColourType(), TColourType::RGB);

  // A flat colour stays flat whether enlarged or shrunk (the weights are normalised).
  const TPicture flat(10, 10, TRgba{90, 150, 210, 255});
  for (const auto& [w, h] : {std::pair{23, 17}, std::pair{3, 4}, std::pair{10, 1}}) {
    const TPicture scaled = ResampleSpline36(flat, w, h);
    ASSERT_EQ(scaled.Width(), w);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) ASSERT_EQ(scaled.Pixel(x, y), (TRgba{90, 150, 210, 255}));
  }
}

TEST(Spline36, WidensTheFilterWhenShrinking) {
  // A white column at x = 3 of 12 shrunk to 3 columns (centres 1.5, 5.5, 9.5). A filter of
  // fixed width would give the first column a negative weight there (1.5 source pixels away);
  // widened fourfold it counts positively, and fades with distance.
  TPicture lines(12, 4, TRgba{0, 0, 0, 255});
  for (int y = 0; y < 4; ++y) lines.SetPixel(3, y, TRgba{255, 255, 255, 255});
  const TPicture small = ResampleSpline36(lines, 3, 4);
  EXPECT_NEAR(small.Pixel(0, 1).R, 48, 3);
  EXPECT_NEAR(small.Pixel(1, 1).R, 28, 3);
  EXPECT_EQ(small.Pixel(2, 1).R, 0);
}

TEST(ScaleCardPicture, KeepsAPictureOfTheRightSize) {
  const TPicture card = test::Gradient(6, 8, true);
  EXPECT_EQ(ScaleCardPicture(card, 6, 8), card);
  const TPicture scaled = ScaleCardPicture(card, 5, 7);
  EXPECT_EQ(scaled.ColourType(), TColourType::RGB);
  EXPECT_EQ(scaled.Pixel(0, 0).A, 255);
}

TEST(MakeRoundCorners, ClearsOnlyPixelsOutsideTheCornerCircles) {
  // Radius 8: pixel centres farther than 8 from the corner circle's centre (8, 8).
  struct Case {
    int x, y;
    bool cleared;
  };
  const Case cases[] = {{0, 0, true},  {0, 2, true},  {3, 0, true},  {0, 4, true},
                        {0, 5, false}, {2, 2, false}, {8, 0, false}, {10, 10, false}};
  TPicture card(20, 30, TRgba{9, 9, 9, 255}, TColourType::RGB);
  MakeRoundCorners(card, 8);
  EXPECT_EQ(card.ColourType(), TColourType::RGBA);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    const uint8_t alpha = c.cleared ? 0 : 255;
    EXPECT_EQ(card.Pixel(c.x, c.y).A, alpha);
    EXPECT_EQ(card.Pixel(19 - c.x, c.y).A, alpha);
    EXPECT_EQ(card.Pixel(c.x, 29 - c.y).A, alpha);
    EXPECT_EQ(card.Pixel(19 - c.x, 29 - c.y).A, alpha);
  }
  // A radius larger than the picture is limited to half its size instead of reaching across.
  TPicture tiny(3, 3, TRgba{}, TColourType::RGB);
  MakeRoundCorners(tiny, 8);
  EXPECT_EQ(tiny.Pixel(1, 1).A, 255);
}

}  // namespace
}  // namespace dorvessa
