#pragma once
// Small picture files made in memory for the tests: each builder writes one stored layout so
// a test can check the decoder against pixels it chose.

#include <cstdint>
#include <vector>

#include <png.h>

#include "UPicture.h"

namespace dorvessa::test {

// A picture whose every pixel differs (alpha varying too when `alpha`).
TPicture Gradient(int width, int height, bool alpha);
// A 4x2 PNG written in one of libpng's simplified formats (grey, grey+alpha, colour-mapped).
std::vector<uint8_t> PngOfFormat(png_uint_32 format);
std::vector<uint8_t> Jpeg(const TPicture& picture, bool grey);
// Bitmaps from rows of pixels, top row first.
std::vector<uint8_t> Bmp24(const std::vector<std::vector<TRgba>>& rows, bool topDown);
std::vector<uint8_t> Bmp32(const std::vector<std::vector<TRgba>>& rows, bool topDown);
std::vector<uint8_t> BmpPalette(int bits, const std::vector<TRgba>& palette,
                                const std::vector<std::vector<int>>& rows);
// A 2x1 GIF of three frames written byte by byte (see its test for the contents).
std::vector<uint8_t> HandMadeGif();

}  // namespace dorvessa::test
