#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "UPictureRead.h"
#include "UPictureWrite.h"
#include "UTestPictures.h"

namespace dorvessa {
namespace {

TEST(PngRead, KeepsPixelsAndStoredColourType) {
  const TPicture rgba = test::Gradient(5, 3, true);
  const std::optional<TPicture> back = DecodePng(*EncodePng(rgba));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, rgba);

  TPicture rgb = test::Gradient(4, 4, false);
  const std::optional<TPicture> backRgb = DecodePng(*EncodePng(rgb));
  ASSERT_TRUE(backRgb);
  EXPECT_EQ(backRgb->ColourType(), TColourType::RGB);
  EXPECT_EQ(backRgb->Pixel(3, 2), rgb.Pixel(3, 2));
}

TEST(PngRead, ReportsGreyAndPaletteFiles) {
  // Written with libpng's own simplified writer in the formats the game refuses to resize.
  struct Case {
    png_uint_32 format;
    TColourType expected;
  };
  const Case cases[] = {{PNG_FORMAT_GRAY, TColourType::Grey},
                        {PNG_FORMAT_GA, TColourType::GreyAlpha},
                        {PNG_FORMAT_RGB_COLORMAP, TColourType::Palette}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const std::vector<uint8_t> png = test::PngOfFormat(c.format);
    const std::optional<TPicture> picture = DecodePng(png);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->ColourType(), c.expected);
    EXPECT_EQ(picture->Width(), 4);
  }
}

TEST(JpegRead, DecodesColourAndGrey) {
  const TPicture flat(16, 8, TRgba{200, 40, 90, 255}, TColourType::RGB);
  const std::optional<TPicture> colour = DecodeJpeg(test::Jpeg(flat, false));
  ASSERT_TRUE(colour);
  EXPECT_EQ(colour->ColourType(), TColourType::RGB);
  EXPECT_EQ(colour->Width(), 16);
  EXPECT_EQ(colour->Height(), 8);
  const TRgba c = colour->Pixel(7, 5);
  EXPECT_NEAR(c.R, 200, 3);
  EXPECT_NEAR(c.G, 40, 3);
  EXPECT_NEAR(c.B, 90, 3);
  EXPECT_EQ(c.A, 255);

  const std::optional<TPicture> grey = DecodeJpeg(test::Jpeg(flat, true));
  ASSERT_TRUE(grey);
  EXPECT_EQ(grey->ColourType(), TColourType::Grey);
  const TRgba g = grey->Pixel(0, 0);
  EXPECT_EQ(g.R, g.G);
  EXPECT_EQ(g.G, g.B);
}

TEST(BmpRead, DecodesEveryStoredLayout) {
  const TRgba red{255, 0, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    TColourType type;
    std::vector<TRgba> topRow;  // first pixels of the top row
    std::vector<TRgba> bottomRow;
  };
  const Case cases[] = {
      // 3 pixels of 24 bits: 9 bytes, padded to 12.
      {"24 bit bottom-up",
       test::Bmp24({{red, blue, white}, {blue, white, red}}, false),
       TColourType::RGB,
       {red, blue, white},
       {blue, white, red}},
      {"24 bit top-down",
       test::Bmp24({{red, blue, white}, {blue, white, red}}, true),
       TColourType::RGB,
       {red, blue, white},
       {blue, white, red}},
      {"32 bit with alpha",
       test::Bmp32({{TRgba{10, 20, 30, 128}}, {red}}, false),
       TColourType::RGBA,
       {TRgba{10, 20, 30, 128}},
       {red}},
      // All fourth bytes 0: the writer left them unused, the picture is opaque.
      {"32 bit unused fourth byte",
       test::Bmp32({{TRgba{10, 20, 30, 0}}, {TRgba{1, 2, 3, 0}}}, false),
       TColourType::RGB,
       {TRgba{10, 20, 30, 255}},
       {TRgba{1, 2, 3, 255}}},
      {"8 bit palette",
       test::BmpPalette(8, {red, blue}, {{0, 1, 1}, {1, 0, 0}}),
       TColourType::Palette,
       {red, blue, blue},
       {blue, red, red}},
      {"4 bit palette",
       test::BmpPalette(4, {red, blue, white}, {{2, 1, 0}, {0, 2, 1}}),
       TColourType::Palette,
       {white, blue, red},
       {red, white, blue}},
      {"1 bit palette",
       test::BmpPalette(1, {red, blue}, {{1, 0, 1}, {0, 0, 1}}),
       TColourType::Palette,
       {blue, red, blue},
       {red, red, blue}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<TPicture> picture = DecodeBmp(c.file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->ColourType(), c.type);
    ASSERT_EQ(picture->Height(), 2);
    for (std::size_t x = 0; x < c.topRow.size(); ++x) {
      EXPECT_EQ(picture->Pixel(static_cast<int>(x), 0), c.topRow[x]) << "top x " << x;
      EXPECT_EQ(picture->Pixel(static_cast<int>(x), 1), c.bottomRow[x]) << "bottom x " << x;
    }
  }
}

TEST(BmpRead, RefusesForgedHeaders) {
  const std::vector<uint8_t> good = test::Bmp24({{TRgba{}, TRgba{}}}, false);
  auto patched = [&](std::size_t at, uint32_t value) {
    std::vector<uint8_t> b = good;
    for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(value >> (8 * i));
    return b;
  };
  EXPECT_TRUE(DecodeBmp(good));
  EXPECT_FALSE(DecodeBmp(patched(18, 0)));           // width 0
  EXPECT_FALSE(DecodeBmp(patched(18, 0x7FFFFFFF)));  // width beyond any file
  EXPECT_FALSE(DecodeBmp(patched(22, 0x80000000)));  // height INT_MIN
  EXPECT_FALSE(DecodeBmp(patched(22, 3)));           // more rows than bytes
  EXPECT_FALSE(DecodeBmp(patched(10, 0xFFFFFFF0)));  // data offset past the end
  EXPECT_FALSE(DecodeBmp(patched(30, 1)));           // run-length compression
}

TEST(GifRead, ComposesFramesWithTransparencyAndDisposal) {
  // 2x1 screen, global map {black, red, green, blue}. Frame 1 (300 ms, disposal "restore to
  // background"): red, green. Frame 2 covers only x = 1 with blue. Frame 3 at x = 0 draws
  // colour 1 but declares 1 transparent, so the canvas shows through.
  const std::optional<TAnimation> a = DecodeGif(test::HandMadeGif());
  ASSERT_TRUE(a);
  ASSERT_EQ(a->FFrames.size(), 3u);
  EXPECT_EQ(a->FLoopCount, 0);
  const TRgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, none{0, 0, 0, 0};
  EXPECT_EQ(a->FFrames[0].FDelayMs, 300);
  EXPECT_EQ(a->FFrames[0].FPicture.Pixel(0, 0), red);
  EXPECT_EQ(a->FFrames[0].FPicture.Pixel(1, 0), green);
  // Frame 1 was cleared to transparent after showing.
  EXPECT_EQ(a->FFrames[1].FPicture.Pixel(0, 0), none);
  EXPECT_EQ(a->FFrames[1].FPicture.Pixel(1, 0), blue);
  EXPECT_EQ(a->FFrames[1].FDelayMs, 0);
  EXPECT_EQ(a->FFrames[2].FPicture.Pixel(0, 0), none);
  EXPECT_EQ(a->FFrames[2].FPicture.Pixel(1, 0), blue);
}

TEST(PictureRead, NeverFailsBadlyOnAnyPrefix) {
  // Every prefix of every format (and the whole file with one byte flipped at each place)
  // either decodes or is refused; the sanitizer run checks there is no bad access.
  const TPicture source = test::Gradient(9, 7, true);
  const std::vector<std::vector<uint8_t>> files = {
      *EncodePng(source), test::Jpeg(source, false), test::HandMadeGif(),
      test::BmpPalette(4, {TRgba{1, 2, 3, 255}}, {{0, 0, 0}, {0, 0, 0}}),
      test::Bmp24({{TRgba{}, TRgba{}}}, true)};
  for (const std::vector<uint8_t>& file : files) {
    for (std::size_t n = 0; n < file.size(); ++n) {
      const std::vector<uint8_t> prefix(file.begin(), file.begin() + static_cast<long>(n));
      (void)DecodePicture(prefix);
      (void)DecodeGif(prefix);
      std::vector<uint8_t> flipped = file;
      flipped[n] ^= 0x5A;
      (void)DecodePicture(flipped);
      (void)DecodeGif(flipped);
    }
    EXPECT_TRUE(DecodePicture(file));
  }
  EXPECT_FALSE(DecodePicture({}));
  const std::vector<uint8_t> junk = {'G', 'I', 'F', '8', '9', 'a', 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_FALSE(DecodePicture(junk));
}

TEST(PictureRead, RefusesScreensBeyondTheLimit) {
  // A GIF whose logical screen claims 65535 x 65535 pixels in a few bytes.
  std::vector<uint8_t> gif = test::HandMadeGif();
  gif[6] = gif[7] = gif[8] = gif[9] = 0xFF;
  EXPECT_FALSE(DecodeGif(gif));
}

}  // namespace
}  // namespace dorvessa
