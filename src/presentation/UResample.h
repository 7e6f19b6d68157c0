#pragma once
// Resizing of card and plate pictures, pure and independent of any image library: the
// separable Spline36 filter that scales the large card pictures, and the bilinear resize of
// the plate pictures. Pixels are 0xAARRGGBB words, row by row; every channel is filtered the
// same way.

#include <cstdint>
#include <vector>

namespace dorvessa {

struct TRgbaPixels {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;  // Width x Height

  uint32_t At(int x, int y) const {
    return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                  static_cast<std::size_t>(x)];
  }
};

// The Spline36 kernel (support radius 3): 1 at 0, 0 at the other integers.
double Spline36(double t);

// Resamples to w x h with a separable Spline36 filter, widened by the reduction factor when
// shrinking so that every source pixel contributes. An empty source or size gives an empty
// picture; the same size gives an exact copy.
TRgbaPixels ResampleSpline36(const TRgbaPixels& src, int w, int h);

// Bilinear resize: target pixel (x, y) blends the 2 x 2 source pixels round the point
// (x (sw - 1) / w, y (sh - 1) / h) with weights (1 - fraction, fraction) in each direction,
// rounded. Does nothing when w or h is 1 or less.
void ResizeBilinear(TRgbaPixels& picture, int w, int h);

}  // namespace dorvessa
