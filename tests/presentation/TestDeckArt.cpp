// The asset build's own picture work: the 16-colour bitmap writer and the table textures.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "UBmpWrite.h"
#include "UPictureQt.h"
#include "UPictureRead.h"
#include "UTableTextures.h"

namespace dorvessa {
namespace {

TEST(Bitmap16, PictureOfAtMostSixteenColoursComesBackExactly) {
  // Odd width: the last half byte of each row and the row padding are where writers slip.
  for (const QSize size : {QSize(69, 94), QSize(1, 1), QSize(7, 3)}) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) {
        const int i = (x * 3 + y * 5) % 16;
        image.setPixel(x, y, qRgb(i * 16, 255 - i * 13, (i * 71) % 256));
      }
    const std::vector<uint8_t> bmp = EncodeBmp16Colours(image);
    ASSERT_EQ(bmp[28], 4);
    const auto decoded = DecodeBmp(bmp);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(PictureToImage(*decoded).convertToFormat(QImage::Format_RGB32), image)
        << size.width() << "x" << size.height();
  }
}

TEST(Bitmap16, ManyColoursKeepTheDominantOnesExact) {
  // A card: white paper, black and red ink, and a gradient that must share what is left.
  QImage image(69, 94, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int y = 0; y < 94; ++y)
    for (int x = 0; x < 20; ++x) image.setPixel(x + 40, y, qRgb(x * 12, y * 2, 128));
  for (int x = 5; x < 15; ++x) image.setPixel(x, 5, qRgb(0, 0, 0));
  for (int x = 5; x < 15; ++x) image.setPixel(x, 80, qRgb(220, 0, 0));
  const auto decoded = DecodeBmp(EncodeBmp16Colours(image));
  ASSERT_TRUE(decoded);
  const QImage back = PictureToImage(*decoded).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(back.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(back.pixel(10, 5), qRgb(0, 0, 0));
  EXPECT_EQ(back.pixel(10, 80), qRgb(220, 0, 0));
  std::set<QRgb> colours;
  for (int y = 0; y < 94; ++y)
    for (int x = 0; x < 69; ++x) colours.insert(back.pixel(x, y));
  EXPECT_LE(colours.size(), 16u);
}

// The brightness step across the picture's edge (last column to first, last row to first)
// against the mean step between neighbours in the same direction inside: a texture that
// tiles has no seam larger than its grain.
TEST(TableTextures, RepeatWithoutSeams) {
  const QSize size(190, 125);
  const int w = size.width(), h = size.height();
  for (int style = 2; style <= 10; ++style) {
    SCOPED_TRACE("style " + std::to_string(style));
    const TTextureField f = TextureField(style, size);
    auto at = [&](int x, int y) { return f.Light[static_cast<std::size_t>(y * w + x)]; };
    double insideX = 0, insideY = 0, seamX = 0, seamY = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 1; x < w; ++x) insideX += std::abs(at(x, y) - at(x - 1, y));
      seamX += std::abs(at(0, y) - at(w - 1, y));
    }
    for (int x = 0; x < w; ++x) {
      for (int y = 1; y < h; ++y) insideY += std::abs(at(x, y) - at(x, y - 1));
      seamY += std::abs(at(x, 0) - at(x, h - 1));
    }
    EXPECT_LT(seamX / h, insideX / ((w - 1) * h) * 3 + 0.01);
    EXPECT_LT(seamY / w, insideY / ((h - 1) * w) * 3 + 0.01);
  }
}

TEST(TableTextures, ColoursAreTheirOwnAndDistinct) {
  // Green, red, orange, yellow, blue, dark blue, violet: each variant's mean colour leans to
  // its name, so a swapped or repeated entry shows.
  const TTextureField f = TextureField(2, QSize(64, 42));
  std::vector<std::array<double, 3>> means;
  for (int colour = 0; colour < 7; ++colour) {
    const QImage image = ColourTexture(f, 2, colour);
    EXPECT_EQ(image.size(), QSize(64, 42));
    std::array<double, 3> m{};
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        m[0] += qRed(p);
        m[1] += qGreen(p);
        m[2] += qBlue(p);
      }
    for (double& v : m) v /= image.width() * image.height();
    means.push_back(m);
  }
  auto [g, r, o, yel, b1, b2, vi] =
      std::tuple{means[0], means[1], means[2], means[3], means[4], means[5], means[6]};
  EXPECT_GT(g[1], g[0]);
  EXPECT_GT(g[1], g[2]);
  EXPECT_GT(r[0], r[1] * 2);
  EXPECT_GT(o[0], o[1]);
  EXPECT_GT(o[1], o[2]);
  EXPECT_GT(yel[1], o[1]);
  EXPECT_GT(b1[2], b1[0]);
  EXPECT_GT(b1[2] + b1[1], b2[2] + b2[1]);
  EXPECT_GT(vi[2], vi[1]);
  EXPECT_GT(vi[0], vi[1]);
}

}  // namespace
}  // namespace dorvessa
