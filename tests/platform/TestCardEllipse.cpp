/*
 * Checks the ellipse fitted to a card face: the box chosen for each face size, which pixels fall
 * inside its outline, and the colour inversion drawn within it.
 */
#include <gtest/gtest.h>

#include "UCardEllipse.h"
#include "UTestPictures.h"

namespace dorvessa {
namespace {

// The small face (first flag true) gets the same box whatever the second flag is. A large face is
// taller when the second flag is true.
TEST(CardEllipse, BoxesOfTheThreeFaceSizes) {
  EXPECT_EQ(CardEllipseBox(true, true), (TBox{10, 10, 84, 59}));
  EXPECT_EQ(CardEllipseBox(true, false), (TBox{10, 10, 84, 59}));
  EXPECT_EQ(CardEllipseBox(false, true), (TBox{10, 10, 188, 136}));
  EXPECT_EQ(CardEllipseBox(false, false), (TBox{10, 10, 188, 116}));
}

// Right and bottom edges are exclusive. In the small box, x = 83 gives |83.5 - 47| / 37 ≈ 0.99,
// which is inside, while x = 84 gives 37.5 / 37 > 1, which is outside.
TEST(CardEllipse, OutlinePixelsByHand) {
  // Small box: centre (47, 34.5), radii 37 and 24.5, tested at pixel centres.
  // Large wide box: centre (99, 73), radii 89 and 63; narrow: centre (99, 63), radii 89, 53.
  struct Case {
    TBox box;
    int x, y;
    bool inside;
  };
  const TBox small = CardEllipseBox(true, true), wide = CardEllipseBox(false, true),
             narrow = CardEllipseBox(false, false);
  const Case cases[] = {
      {small, 10, 34, true},    {small, 9, 34, false},  {small, 47, 10, true},
      {small, 47, 9, false},    {small, 47, 58, true},  {small, 47, 59, false},
      {small, 10, 10, false},   {small, 68, 34, true},  {small, 83, 34, true},
      {small, 84, 34, false},   {wide, 10, 73, true},   {wide, 9, 73, false},
      {wide, 99, 10, true},     {wide, 99, 9, false},   {wide, 99, 135, true},
      {wide, 99, 136, false},   {wide, 145, 73, true},  {narrow, 99, 115, true},
      {narrow, 99, 116, false}, {narrow, 99, 10, true}, {narrow, 11, 20, false},
  };
  // The box bottom is printed on failure because each of the three boxes has a different one.
  for (const Case& c : cases)
    EXPECT_EQ(InEllipse(c.box, c.x, c.y), c.inside) << c.box.FBottom << ": " << c.x << "," << c.y;
}

TEST(CardEllipse, InvertsColoursInsideOnlyAndTwiceRestores) {
  const TPicture face = test::Gradient(69, 94, true);
  TPicture inverted = face;
  InvertEllipse(inverted, CardEllipseBox(true, true));  // reaches past the right edge
  // Pixel (68, 34) is the picture's last column and also inside the small ellipse (21.5 / 37 from
  // the centre), so it checks edge clipping and inversion together; alpha must stay as it was.
  const TRgba before = face.Pixel(68, 34), after = inverted.Pixel(68, 34);
  EXPECT_EQ(after,
            (TRgba{static_cast<uint8_t>(255 - before.R), static_cast<uint8_t>(255 - before.G),
                   static_cast<uint8_t>(255 - before.B), before.A}));
  // The box corner and the first row below the ellipse lie outside it and must be untouched.
  EXPECT_EQ(inverted.Pixel(10, 10), face.Pixel(10, 10));
  EXPECT_EQ(inverted.Pixel(47, 59), face.Pixel(47, 59));
  // Inversion is its own inverse, so a second pass must restore every pixel.
  InvertEllipse(inverted, CardEllipseBox(true, true));
  EXPECT_EQ(inverted, face);
}

}  // namespace
}  // namespace dorvessa
