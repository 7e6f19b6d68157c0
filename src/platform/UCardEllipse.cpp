#include "UCardEllipse.h"

#include <algorithm>
#include <cstdint>

namespace dorvessa {

TBox CardEllipseBox(bool smallFace, bool wideDeck) {
  if (smallFace) return TBox{10, 10, 84, 59};
  return wideDeck ? TBox{10, 10, 188, 136} : TBox{10, 10, 188, 116};
}

bool InEllipse(const TBox& box, int x, int y) {
  // In doubled coordinates the centre is (l + r, t + b) and the radii are (r - l, b - t):
  // ((2x + 1 - l - r) / (r - l))^2 + ((2y + 1 - t - b) / (b - t))^2 <= 1.
  const int64_t w = int64_t{box.FRight} - box.FLeft, h = int64_t{box.FBottom} - box.FTop;
  if (w <= 0 || h <= 0) return false;
  const int64_t dx = 2 * int64_t{x} + 1 - box.FLeft - box.FRight;
  const int64_t dy = 2 * int64_t{y} + 1 - box.FTop - box.FBottom;
  return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

void InvertEllipse(TPicture& picture, const TBox& box) {
  const int x0 = std::max(box.FLeft, 0), x1 = std::min(box.FRight, picture.Width());
  const int y0 = std::max(box.FTop, 0), y1 = std::min(box.FBottom, picture.Height());
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      if (!InEllipse(box, x, y)) continue;
      TRgba c = picture.Pixel(x, y);
      c.R = static_cast<uint8_t>(~c.R);
      c.G = static_cast<uint8_t>(~c.G);
      c.B = static_cast<uint8_t>(~c.B);
      picture.SetPixel(x, y, c);
    }
}

}  // namespace dorvessa
