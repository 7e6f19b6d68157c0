/*
 * Resizes 0xAARRGGBB pixel grids in two ways. ResampleSpline36 first builds the normalised kernel
 * weights of every target pixel for each axis (Contributions). It filters each source row
 * horizontally into unrounded doubles, then filters those columns vertically and rounds each
 * channel once in Pack. ResizeBilinear blends the four source pixels round each target pixel's
 * fractional source point. Both split words with Channel and rebuild them with Pack in the same
 * byte order.
 */
#include "UResample.h"

#include <algorithm>
#include <cmath>

namespace dorvessa {

namespace {

// Channel 0 is the lowest byte, blue, and channel 3 is alpha.
int Channel(uint32_t pixel, int c) { return static_cast<int>((pixel >> (8 * c)) & 0xFFu); }

// Rounded to nearest with ties to even (the default rounding mode), then clamped.
uint32_t ClampChannel(double v) {
  return static_cast<uint32_t>(std::clamp(std::nearbyint(v), 0.0, 255.0));
}

// Each channel is clamped on its own, so a filter overshoot such as 258.7 becomes 255 rather than
// carrying into the next byte.
uint32_t Pack(const double (&ch)[4]) {
  return ClampChannel(ch[0]) | ClampChannel(ch[1]) << 8 | ClampChannel(ch[2]) << 16 |
         ClampChannel(ch[3]) << 24;
}

struct TContribution {
  int First = 0;
  std::vector<double> Weights;  // for source pixels First, First + 1, ... (clamped at edges)
};

// The weights of every target pixel of one axis.
std::vector<TContribution> Contributions(int srcSize, int dstSize) {
  // When shrinking, a filterScale below 1 widens the kernel and support grows by the same factor:
  // for 100 to 50, support is 6.
  const double scale = static_cast<double>(dstSize) / srcSize;
  const double filterScale = std::min(scale, 1.0);
  const double support = 3.0 / filterScale;
  std::vector<TContribution> out(static_cast<std::size_t>(dstSize));
  for (int i = 0; i < dstSize; ++i) {
    // centre is the target pixel's centre in source coordinates; for 100 to 50 and i = 0 it is
    // 0.5, so First is -5 and last is 6, twelve taps whose out-of-range indices the passes clamp
    // to the edge pixels.
    const double centre = (i + 0.5) / scale - 0.5;
    TContribution& c = out[static_cast<std::size_t>(i)];
    c.First = static_cast<int>(std::floor(centre - support)) + 1;
    const int last = static_cast<int>(std::floor(centre + support));
    double sum = 0;
    for (int j = c.First; j <= last; ++j) {
      const double w = Spline36((j - centre) * filterScale);
      c.Weights.push_back(w);
      sum += w;
    }
    // Weights that sum to 1 keep a flat area at its value; a zero sum is left as it is rather than
    // divided by.
    if (sum != 0) {
      for (double& w : c.Weights) w /= sum;
    }
  }
  return out;
}

}  // namespace

double Spline36(double t) {
  const double a = std::fabs(t);
  if (a < 1) return ((13.0 / 11 * a - 453.0 / 209) * a - 3.0 / 209) * a + 1;
  if (a < 2) {
    const double u = a - 1;
    return ((-6.0 / 11 * u + 270.0 / 209) * u - 156.0 / 209) * u;
  }
  if (a < 3) {
    const double u = a - 2;
    return ((1.0 / 11 * u - 45.0 / 209) * u + 26.0 / 209) * u;
  }
  return 0;
}

TRgbaPixels ResampleSpline36(const TRgbaPixels& src, int w, int h) {
  TRgbaPixels dst;
  if (src.Width <= 0 || src.Height <= 0 || w <= 0 || h <= 0) return dst;
  if (src.Width == w && src.Height == h) return src;
  const std::vector<TContribution> cx = Contributions(src.Width, w);
  const std::vector<TContribution> cy = Contributions(src.Height, h);

  // Horizontal pass into unrounded channels, then the vertical pass.
  const auto sw = static_cast<std::size_t>(w);
  // The vector starts zeroed, which the += below needs; only the vertical pass rounds.
  std::vector<double> rows(sw * static_cast<std::size_t>(src.Height) * 4);
  for (int y = 0; y < src.Height; ++y) {
    for (int x = 0; x < w; ++x) {
      const TContribution& c = cx[static_cast<std::size_t>(x)];
      double* out = &rows[(static_cast<std::size_t>(y) * sw + static_cast<std::size_t>(x)) * 4];
      for (std::size_t k = 0; k < c.Weights.size(); ++k) {
        const int sx = std::clamp(c.First + static_cast<int>(k), 0, src.Width - 1);
        const uint32_t p = src.At(sx, y);
        for (int ch = 0; ch < 4; ++ch) out[ch] += c.Weights[k] * Channel(p, ch);
      }
    }
  }
  dst.Width = w;
  dst.Height = h;
  dst.Pixels.resize(sw * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    const TContribution& c = cy[static_cast<std::size_t>(y)];
    for (int x = 0; x < w; ++x) {
      double acc[4] = {0, 0, 0, 0};
      for (std::size_t k = 0; k < c.Weights.size(); ++k) {
        const int sy = std::clamp(c.First + static_cast<int>(k), 0, src.Height - 1);
        const double* in =
            &rows[(static_cast<std::size_t>(sy) * sw + static_cast<std::size_t>(x)) * 4];
        for (int ch = 0; ch < 4; ++ch) acc[ch] += c.Weights[k] * in[ch];
      }
      dst.Pixels[static_cast<std::size_t>(y) * sw + static_cast<std::size_t>(x)] = Pack(acc);
    }
  }
  return dst;
}

void ResizeBilinear(TRgbaPixels& picture, int w, int h) {
  // An early return leaves the picture unchanged, so a target 1 pixel wide or high keeps the old
  // size.
  if (w <= 1 || h <= 1 || picture.Width <= 0 || picture.Height <= 0) return;
  TRgbaPixels out;
  out.Width = w;
  out.Height = h;
  out.Pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  // Source point x / fx with fx = w / (sw - 1); a one-pixel source stays on its pixel.
  const double stepX = static_cast<double>(picture.Width - 1) / w;
  const double stepY = static_cast<double>(picture.Height - 1) / h;
  for (int y = 0; y < h; ++y) {
    const double sy = y * stepY;
    const int y0 = static_cast<int>(sy);
    const int y1 = std::min(y0 + 1, picture.Height - 1);
    const double fy = sy - y0;
    for (int x = 0; x < w; ++x) {
      // For a source 5 wide and w = 8, stepX is 0.5, so x = 3 samples 1.5 and blends columns 1 and
      // 2 half and half.
      const double sx = x * stepX;
      const int x0 = static_cast<int>(sx);
      const int x1 = std::min(x0 + 1, picture.Width - 1);
      const double fx = sx - x0;
      const uint32_t p00 = picture.At(x0, y0);
      const uint32_t p10 = picture.At(x1, y0);
      const uint32_t p01 = picture.At(x0, y1);
      const uint32_t p11 = picture.At(x1, y1);
      double ch[4];
      for (int c = 0; c < 4; ++c) {
        ch[c] = (1 - fy) * ((1 - fx) * Channel(p00, c) + fx * Channel(p10, c)) +
                fy * ((1 - fx) * Channel(p01, c) + fx * Channel(p11, c));
      }
      out.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                 static_cast<std::size_t>(x)] = Pack(ch);
    }
  }
  // Writing into a separate picture keeps the source unchanged while every target pixel reads it.
  picture = std::move(out);
}

}  // namespace dorvessa
