/*
 * Keeps pixels as 4 bytes each (R, G, B, A) in one byte vector, with a colour-type tag, and reads
 * and writes them through Offset.
 */
#include "UPicture.h"

namespace dorvessa {

TPicture::TPicture(int width, int height, TRgba fill, TColourType type) : FColourType(type) {
  // A side under 1 gives an empty picture that keeps only its colour type.
  if (width < 1 || height < 1) return;
  FWidth = width;
  FHeight = height;
  // The offset of row `height`, one past the last row, is the size of the whole buffer.
  FBytes.resize(Offset(0, height));
  for (std::size_t i = 0; i < FBytes.size(); i += 4) {
    FBytes[i] = fill.R;
    FBytes[i + 1] = fill.G;
    FBytes[i + 2] = fill.B;
    FBytes[i + 3] = fill.A;
  }
}

// Coordinates must lie inside the picture; Offset is used without a bounds check.
TRgba TPicture::Pixel(int x, int y) const {
  const uint8_t* p = FBytes.data() + Offset(x, y);
  return TRgba{p[0], p[1], p[2], p[3]};
}

void TPicture::SetPixel(int x, int y, TRgba c) {
  uint8_t* p = FBytes.data() + Offset(x, y);
  p[0] = c.R;
  p[1] = c.G;
  p[2] = c.B;
  p[3] = c.A;
}

}  // namespace dorvessa
