#pragma once
// Windows bitmaps for the program's own small pictures: 4-bit with a palette of 16 colours
// chosen for the picture (median cut), or 24-bit. Bottom-up rows, BITMAPINFOHEADER.

#include <QImage>
#include <cstdint>
#include <vector>

namespace dorvessa {

std::vector<uint8_t> EncodeBmp16Colours(const QImage& image);
std::vector<uint8_t> EncodeBmp24(const QImage& image);

// The 16 colours that represent `image` best by median cut (fewer when it has fewer).
std::vector<QRgb> MedianCutPalette(const QImage& image, int colours);

}  // namespace dorvessa
