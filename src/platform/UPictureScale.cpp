/*
 * Holds the table's two picture scalers and the rounded-corner mask. ResizePng blends 2x2
 * neighbours with integer weights and replaces the picture in place. ResampleSpline36
 * premultiplies by alpha, filters the rows with taps from FilterTaps, then filters the columns. It
 * returns a new opaque RGB picture. ScaleCardPicture picks between a plain copy and the resample.
 * MakeRoundCorners then clears alpha in the four corners.
 */
#include "UPictureScale.h"

#include <algorithm>
#include <vector>

#include "URounding.h"

namespace dorvessa {

std::string ResizePng(TPicture& picture, int width, int height) {
  if (width <= 1 || height <= 1 || picture.Empty()) return {};
  const TColourType type = picture.ColourType();
  // Returning here happens before anything is written, so the picture keeps its size and pixels.
  if (type != TColourType::RGB && type != TColourType::RGBA) return ResizeColourTypeError;

  // The source point x * (sw - 1) / width is kept as the exact fraction ix + fx / width, so
  // the weights (width - fx, fx) and (height - fy, fy) are integers and rounding is exact.
  const int64_t sw = picture.Width(), sh = picture.Height();
  TPicture result(width, height, TRgba{}, type);
  const bool alpha = type == TColourType::RGBA;
  // Example: sw = 4, width = 8, x = 3 gives px = 9, x0 = 1, fx = 1. Along x the weights are 7/8
  // for column 1 and 1/8 for column 2. The division by width * height rounds the four-way sum just
  // once.
  for (int y = 0; y < height; ++y) {
    const int64_t py = y * (sh - 1);
    const int y0 = static_cast<int>(py / height);
    const int64_t fy = py % height;
    // The clamp only matters when the source is one pixel tall. Then fy is 0 and the duplicated
    // row gets no weight.
    const int y1 = std::min(y0 + 1, picture.Height() - 1);
    for (int x = 0; x < width; ++x) {
      const int64_t px = x * (sw - 1);
      const int x0 = static_cast<int>(px / width);
      const int64_t fx = px % width;
      const int x1 = std::min(x0 + 1, picture.Width() - 1);
      const TRgba a = picture.Pixel(x0, y0), b = picture.Pixel(x1, y0);
      const TRgba c = picture.Pixel(x0, y1), d = picture.Pixel(x1, y1);
      auto blend = [&](uint8_t TRgba::*channel) {
        const int64_t sum = (width - fx) * (height - fy) * (a.*channel) +
                            fx * (height - fy) * (b.*channel) + (width - fx) * fy * (c.*channel) +
                            fx * fy * (d.*channel);
        return ClampByte(RoundRatio(sum, int64_t{width} * height));
      };
      result.SetPixel(x, y,
                      TRgba{blend(&TRgba::R), blend(&TRgba::G), blend(&TRgba::B),
                            alpha ? blend(&TRgba::A) : uint8_t{255}});
    }
  }
  // The result is built separately so that reads never see pixels already written.
  picture = std::move(result);
  return {};
}

// A piecewise cubic in |t| on [0,1), [1,2) and [2,3), and 0 from 3 on. FilterTaps drops taps whose
// weight is exactly 0.
double Spline36(double t) {
  t = std::abs(t);
  if (t < 1) return ((13.0 / 11 * t - 453.0 / 209) * t - 3.0 / 209) * t + 1;
  if (t < 2) {
    const double u = t - 1;
    return ((-6.0 / 11 * u + 270.0 / 209) * u - 156.0 / 209) * u;
  }
  if (t < 3) {
    const double u = t - 2;
    return ((1.0 / 11 * u - 45.0 / 209) * u + 26.0 / 209) * u;
  }
  return 0;
}

namespace {

struct TTap {
  int FIndex;
  double FWeight;
};

// For each target position the source samples and their normalised weights. Sample centres
// map as (x + 0.5) * source / target - 0.5; indexes outside the source repeat its edge.
std::vector<std::vector<TTap>> FilterTaps(int source, int target) {
  // When shrinking, the kernel is stretched by the reduction factor. Example: source 8, target 4
  // gives ratio = scale = 2 and support 6. Target 0 then centres at 0.5 and spans taps -5..6,
  // clamped to 0..7. Each tap weight is Spline36((j - 0.5) / 2).
  const double ratio = static_cast<double>(source) / target;
  const double scale = std::max(1.0, ratio);
  const double support = 3 * scale;
  std::vector<std::vector<TTap>> taps(static_cast<std::size_t>(target));
  for (int x = 0; x < target; ++x) {
    const double centre = (x + 0.5) * ratio - 0.5;
    const int first = static_cast<int>(std::ceil(centre - support));
    const int last = static_cast<int>(std::floor(centre + support));
    auto& list = taps[static_cast<std::size_t>(x)];
    double sum = 0;
    for (int j = first; j <= last; ++j) {
      const double w = Spline36((j - centre) / scale);
      if (w == 0) continue;
      // An index clamped to an edge can appear several times, which gives that edge pixel more
      // weight.
      list.push_back(TTap{std::clamp(j, 0, source - 1), w});
      sum += w;
    }
    // Dividing by the sum makes the weights of each target add up to 1, so flat areas keep their
    // value.
    for (TTap& t : list) t.FWeight /= sum;
  }
  return taps;
}

}  // namespace

TPicture ResampleSpline36(const TPicture& picture, int width, int height) {
  if (width < 1 || height < 1 || picture.Empty()) return {};
  const int sw = picture.Width(), sh = picture.Height();
  // Composed onto black: each channel weighted by its alpha.
  std::vector<double> source(static_cast<std::size_t>(sw) * static_cast<std::size_t>(sh) * 3);
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x) {
      const TRgba c = picture.Pixel(x, y);
      double* out = &source[(static_cast<std::size_t>(y) * static_cast<std::size_t>(sw) +
                             static_cast<std::size_t>(x)) *
                            3];
      // Premultiplied and rounded. Example: R = 200, A = 128 gives 25600 / 255, about 100.4, which
      // stores 100. Fully transparent pixels become black.
      out[0] = static_cast<double>(RoundRatio(c.R * c.A, 255));
      out[1] = static_cast<double>(RoundRatio(c.G * c.A, 255));
      out[2] = static_cast<double>(RoundRatio(c.B * c.A, 255));
    }

  // First pass: horizontal only, into a width x sh buffer. The second pass reads that buffer by
  // column.
  const auto columns = FilterTaps(sw, width);
  std::vector<double> across(static_cast<std::size_t>(width) * static_cast<std::size_t>(sh) * 3);
  for (std::size_t y = 0; y < static_cast<std::size_t>(sh); ++y)
    for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x)
      for (const TTap& t : columns[x])
        for (std::size_t c = 0; c < 3; ++c)
          across[(y * static_cast<std::size_t>(width) + x) * 3 + c] +=
              t.FWeight *
              source[(y * static_cast<std::size_t>(sw) + static_cast<std::size_t>(t.FIndex)) * 3 +
                     c];

  const auto rows = FilterTaps(sh, height);
  TPicture result(width, height, TRgba{}, TColourType::RGB);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      double sum[3] = {0, 0, 0};
      for (const TTap& t : rows[static_cast<std::size_t>(y)])
        for (std::size_t c = 0; c < 3; ++c)
          sum[c] += t.FWeight *
                    across[(static_cast<std::size_t>(t.FIndex) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(x)) *
                               3 +
                           c];
      // The negative lobes of the kernel can overshoot 0..255, so each sum is rounded half to even
      // and then clamped.
      auto channel = [](double v) { return ClampByte(static_cast<int64_t>(RoundHalfEven(v))); };
      result.SetPixel(x, y, TRgba{channel(sum[0]), channel(sum[1]), channel(sum[2]), 255});
    }
  return result;
}

TPicture ScaleCardPicture(const TPicture& picture, int width, int height) {
  // At the same size the picture is returned as a copy with its alpha. Otherwise the resample
  // drops alpha.
  if (picture.Width() == width && picture.Height() == height) return picture;
  return ResampleSpline36(picture, width, height);
}

void MakeRoundCorners(TPicture& picture, int radius) {
  const int w = picture.Width(), h = picture.Height();
  // Clamping to half of each side keeps the four mirrored corner squares from overlapping.
  radius = std::min({radius, w / 2, h / 2});
  if (radius <= 0) return;
  // Doubled coordinates keep pixel centres (x + 0.5) integral.
  const int64_t r2 = int64_t{2} * radius;
  for (int y = 0; y < radius; ++y)
    for (int x = 0; x < radius; ++x) {
      // Example: radius 4 gives r2 = 8. Pixel (0,0) has dx = dy = 7, and 98 > 64, so it is
      // cleared. Pixel (0,2) gives 49 + 9 = 58, so it stays. Pixel (0,1) gives 74, so it is
      // cleared.
      const int64_t dx = r2 - (2 * x + 1), dy = r2 - (2 * y + 1);
      if (dx * dx + dy * dy <= r2 * r2) continue;
      for (const auto& [px, py] : {std::pair{x, y}, std::pair{w - 1 - x, y},
                                   std::pair{x, h - 1 - y}, std::pair{w - 1 - x, h - 1 - y}}) {
        TRgba c = picture.Pixel(px, py);
        c.A = 0;
        picture.SetPixel(px, py, c);
      }
    }
  // The type becomes RGBA so that HasAlpha, and with it EncodePng, keeps the cleared corners.
  if (picture.ColourType() != TColourType::RGBA) picture.SetColourType(TColourType::RGBA);
}

}  // namespace dorvessa
