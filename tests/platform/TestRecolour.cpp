/*
 * Pins down the exact colour arithmetic of button and caption recolouring by pushing fixed pixels
 * through the single-pixel functions and comparing whole bytes. The cases cover the channel
 * exchange of each scheme, lightening towards white by a percentage, the new look that lightens
 * only pixels near pure red, the per-height gradient tables, the choice of button skin by height,
 * and the seven caption colours. The picture-level wrappers are checked against the per-pixel
 * results, and every half-way value is chosen so that rounding ties to even shows.
 */
#include <gtest/gtest.h>

#include "URecolour.h"

namespace dorvessa {
namespace {

// Pure red and a colour whose three channels all differ, so each exchange shows which source
// channel lands in which slot.
constexpr TRgba Red{255, 0, 0, 255};
constexpr TRgba Mixed{200, 100, 50, 255};

TEST(ButtonRecolour, SchemesExchangeChannelsAsWritten) {
  struct Case {
    TColorSB scheme;
    TRgba red, mixed;
  };
  // Tracing DOrang on Mixed: B becomes round(0.7 × 50) = 35, then G becomes 35 + round(0.4 × 165)
  // = 35 + 66 = 101.
  const Case cases[] = {
      {TColorSB::DRed, Red, Mixed},
      {TColorSB::DGreen, {0, 255, 0, 255}, {100, 200, 50, 255}},
      {TColorSB::DBlue, {0, 255, 255, 255}, {50, 200, 200, 255}},
      {TColorSB::DNavy, {0, 0, 255, 255}, {50, 100, 200, 255}},
      {TColorSB::DYellow, {255, 255, 0, 255}, {200, 200, 50, 255}},
      {TColorSB::DViolet, {255, 0, 255, 255}, {200, 100, 200, 255}},
      // B := round(0.7 B), then G := B + round(0.4 (R - B)).
      {TColorSB::DOrang, {255, 102, 0, 255}, {200, 101, 35, 255}},
      // round(0.7 x 255) = round(178.5) = 178, ties to even.
      {TColorSB::DCards, {178, 0, 255, 255}, {140, 0, 200, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.scheme));
    // With k = 0 and the old look, neither lightening nor the near-red test applies, so only the
    // scheme's exchange remains.
    EXPECT_EQ(RecolourButtonColour(Red, c.scheme, 0, false), c.red);
    EXPECT_EQ(RecolourButtonColour(Mixed, c.scheme, 0, false), c.mixed);
  }
}

// The second step then gives G = 4 + round(0.4 × 251) = 4 + 100 = 104. A pixel with R below G is
// left untouched, alpha 7 included.
TEST(ButtonRecolour, RoundsWrittenFactorsExactly) {
  // 0.7 x 5 = 3.5 exactly (4 by ties to even), though the binary 0.7 x 5 is below 3.5.
  EXPECT_EQ(RecolourButtonColour(TRgba{255, 10, 5, 255}, TColorSB::DOrang, 0, false),
            (TRgba{255, 104, 4, 255}));
  // Pixels that are not reddish stay as they are under DOrang.
  EXPECT_EQ(RecolourButtonColour(TRgba{50, 100, 20, 7}, TColorSB::DOrang, 0, false),
            (TRgba{50, 100, 20, 7}));
}

TEST(ButtonRecolour, LightensTowardsWhite) {
  struct Case {
    TRgba in;
    int k;
    TRgba out;
  };
  // Each channel moves k percent of its distance to 255. For {2, 1, 5} at 50: 2 + 126.5 = 128.5 →
  // 128, 1 + 127 = 128, 5 + 125 = 130. For {5, 5, 5} at 30: 5 + 75 = 80.
  const Case cases[] = {
      {Red, 50, {255, 128, 128, 255}},         // 127.5 -> 128
      {{2, 1, 5, 9}, 50, {128, 128, 130, 9}},  // 128.5 -> 128; alpha kept
      {{5, 5, 5, 255}, 30, {80, 80, 80, 255}},
      {{0, 100, 255, 255}, 100, {255, 255, 255, 255}},
      {{0, 100, 255, 255}, 200, {255, 255, 255, 255}},  // beyond 100 % stays white
  };
  for (const Case& c : cases)
    EXPECT_EQ(RecolourButtonColour(c.in, TColorSB::DRed, c.k, false), c.out) << c.k;
}

TEST(ButtonRecolour, NewLookTouchesOnlyPixelsNearRed) {
  // The distance is Euclidean from pure red: sqrt(55² + 30² + 30²) ≈ 69.5. The new look acts only
  // where it is strictly below 180.
  const TRgba nearRed{200, 30, 30, 255};  // distance 69
  const TRgba black{0, 0, 0, 255};        // distance 255
  const TRgba edge{255, 180, 0, 255};     // distance exactly 180: not below it
  const TRgba inside{255, 179, 0, 255};
  EXPECT_EQ(RecolourButtonColour(Red, TColorSB::DCards, 0, true), (TRgba{153, 0, 255, 255}));
  EXPECT_EQ(RecolourButtonColour(nearRed, TColorSB::DCards, 0, true), (TRgba{120, 21, 200, 255}));
  EXPECT_EQ(RecolourButtonColour(black, TColorSB::DCards, 0, true), black);
  EXPECT_EQ(RecolourButtonColour(edge, TColorSB::DCards, 0, true), edge);
  EXPECT_EQ(RecolourButtonColour(inside, TColorSB::DCards, 0, true), (TRgba{153, 125, 255, 255}));
  // Lightening: only near red.
  EXPECT_EQ(RecolourButtonColour(black, TColorSB::DRed, 50, true), black);
  // 200 + 27.5 = 227.5 → 228 and 30 + 112.5 = 142.5 → 142, both ties going to even.
  EXPECT_EQ(RecolourButtonColour(nearRed, TColorSB::DRed, 50, true), (TRgba{228, 142, 142, 255}));
  // The exchanges of the other schemes reach every pixel, lightened or not.
  EXPECT_EQ(RecolourButtonColour(TRgba{0, 0, 200, 255}, TColorSB::DNavy, 50, true),
            (TRgba{200, 0, 0, 255}));
}

// DRed with k = 0 changes no pixel, so the first call must leave the picture as it was.
TEST(ButtonRecolour, PicturesChangeOnlyWhenAsked) {
  TPicture picture(2, 1, Mixed);
  RecolourButtonPicture(picture, TColorSB::DRed, 0, false);
  EXPECT_EQ(picture.Pixel(1, 0), Mixed);
  RecolourButtonPicture(picture, TColorSB::DGreen, 0, false);
  EXPECT_EQ(picture.Pixel(1, 0), (TRgba{100, 200, 50, 255}));
}

TEST(ButtonGradient, TablesAndTheirColours) {
  // Line counts 29, 44 and 59 for height classes 1 to 3. Class 0 has no table.
  EXPECT_EQ(ButtonGradient(1).size(), 29u);
  EXPECT_EQ(ButtonGradient(2).size(), 44u);
  EXPECT_EQ(ButtonGradient(3).size(), 59u);
  EXPECT_TRUE(ButtonGradient(0).empty());
  struct Case {
    int heightClass, line;
    TColorSB scheme;
    int k;
    TRgba colour;
  };
  const Case cases[] = {
      {1, 1, TColorSB::DRed, 0, {0x80, 0, 0, 255}},
      {1, 29, TColorSB::DRed, 0, {0x80, 0, 0, 255}},
      {1, 4, TColorSB::DRed, 0, {0xE8, 0xAD, 0xAD, 255}},
      {1, 4, TColorSB::DGreen, 0, {0xAD, 0xE8, 0xAD, 255}},
      {2, 43, TColorSB::DRed, 0, {0xF4, 0, 0, 255}},
      {3, 2, TColorSB::DRed, 50, {132, 128, 128, 255}},  // #090000 lightened by half
      {3, 58, TColorSB::DNavy, 0, {0, 0, 0xF6, 255}},
      {1, 30, TColorSB::DRed, 0, {0, 0, 0, 255}},  // past the table: black
  };
  for (const Case& c : cases)
    EXPECT_EQ(ButtonGradientColour(c.heightClass, c.line, c.scheme, c.k), c.colour)
        << c.heightClass << " " << c.line;
}

TEST(ButtonSkin, PictureSetAndCapWidthByHeight) {
  struct Case {
    int height;
    bool nata;
    const char* stem;
    int heightClass, cap;
  };
  // Only heights 30, 45 and 60 get a non-zero height class, and `nata` picks the Q stem. The cap
  // scales with the height: 8 × 20 / 30 ≈ 5.3 → 5, 13 × 36 / 45 = 10.4 → 10, 17 × 46 / 60 ≈ 13.03
  // → 13.
  const Case cases[] = {
      {30, false, "R29", 1, 8},  {20, false, "R29", 0, 5},  {36, false, "R44", 0, 10},
      {45, true, "Q44", 2, 13},  {46, false, "R59", 0, 13}, {60, true, "Q59", 3, 17},
      {90, false, "R59", 0, 26},  // 17 x 90 / 60 = 25.5 -> 26
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    const TButtonSkin skin = ButtonSkin(c.height, c.nata);
    EXPECT_STREQ(skin.FStem, c.stem);
    EXPECT_EQ(skin.FScaledCap, c.cap);
    EXPECT_EQ(ButtonHeightClass(c.height), c.heightClass);
  }
}

TEST(CaptionColour, SevenColoursOfTheRedPicture) {
  const TRgba greenish{200, 40, 100, 128};
  struct Case {
    int colour;
    TRgba red, mixed, other;
  };
  // Colours 0 and 8 fall outside 1 to 7 and leave every pixel as it is. For greenish under orange:
  // 0.4 × (200 − 28) = 68.8 → 69, so G = 28 + 69 = 97 and B = 28.
  const Case cases[] = {
      {1, Red, Mixed, greenish},
      // Orange uses the smaller of blue and green: 0.7 x 40 = 28, then 28 + 0.4 x 172.
      {2, {255, 102, 0, 255}, {200, 101, 35, 255}, {200, 97, 28, 128}},
      {3, {255, 255, 0, 255}, {200, 200, 50, 255}, {200, 200, 100, 128}},
      {4, {0, 255, 0, 255}, {100, 200, 50, 255}, {40, 200, 100, 128}},
      {5, {0, 255, 255, 255}, {50, 200, 200, 255}, {100, 200, 200, 128}},
      {6, {0, 0, 255, 255}, {50, 100, 200, 255}, {100, 40, 200, 128}},
      {7, {255, 0, 255, 255}, {200, 100, 200, 255}, {200, 40, 200, 128}},
      {0, Red, Mixed, greenish},
      {8, Red, Mixed, greenish},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    EXPECT_EQ(RecolourCaptionColour(Red, c.colour), c.red);
    EXPECT_EQ(RecolourCaptionColour(Mixed, c.colour), c.mixed);
    EXPECT_EQ(RecolourCaptionColour(greenish, c.colour), c.other);
    // Each pass uses a fresh picture, so the whole-picture wrapper is compared with the per-pixel
    // result without earlier passes piling up.
    TPicture picture(1, 1, Mixed);
    RecolourCaption(picture, c.colour);
    EXPECT_EQ(picture.Pixel(0, 0), c.mixed);
  }
  // Orange leaves pixels that are not reddish alone.
  EXPECT_EQ(RecolourCaptionColour(TRgba{10, 200, 30, 255}, 2), (TRgba{10, 200, 30, 255}));
}

}  // namespace
}  // namespace dorvessa
