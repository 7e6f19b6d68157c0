/*
 * Converts pictures to Qt images and back, keeping straight rather than premultiplied alpha. An
 * alpha-less image maps to an RGB picture, and an empty picture to a null image.
 */
#include <gtest/gtest.h>

#include "UPictureQt.h"

namespace dorvessa {
namespace {

TEST(PictureQt, CopiesPixelsBothWaysWithStraightAlpha) {
  TPicture picture(3, 2, TRgba{10, 20, 30, 40}, TColourType::RGBA);
  picture.SetPixel(2, 1, TRgba{250, 0, 5, 255});
  const QImage image = PictureToImage(picture);
  ASSERT_EQ(image.size(), QSize(3, 2));
  EXPECT_EQ(image.pixelColor(2, 1), QColor(250, 0, 5, 255));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(10, 20, 30, 40));  // not premultiplied
  EXPECT_EQ(PictureFromImage(image), picture);

  // RGB32 carries no alpha, so the picture comes back RGB with every alpha 255.
  QImage opaque(2, 2, QImage::Format_RGB32);
  opaque.fill(QColor(1, 2, 3));
  const TPicture fromOpaque = PictureFromImage(opaque);
  EXPECT_EQ(fromOpaque.ColourType(), TColourType::RGB);
  EXPECT_EQ(fromOpaque.Pixel(1, 1), (TRgba{1, 2, 3, 255}));
  EXPECT_TRUE(PictureToImage(TPicture()).isNull());
}

}  // namespace
}  // namespace dorvessa
