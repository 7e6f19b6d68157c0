#include "UTableTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace dorvessa {

namespace {

constexpr double Pi = std::numbers::pi;

uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
  uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ seed * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  return h;
}

// Value noise on a lattice that repeats every `px` x `py` cells.
class TNoise {
 public:
  TNoise(int px, int py, uint32_t seed) : FPx(std::max(px, 1)), FPy(std::max(py, 1)) {
    FValues.resize(static_cast<std::size_t>(FPx * FPy));
    for (int y = 0; y < FPy; ++y)
      for (int x = 0; x < FPx; ++x)
        FValues[static_cast<std::size_t>(y * FPx + x)] =
            static_cast<float>(Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed) &
                               0xFFFF) /
            65535.0f;
  }
  // (u, v) in cells.
  float At(double u, double v) const {
    const double fu = std::floor(u), fv = std::floor(v);
    const int x0 = Wrap(static_cast<int>(fu), FPx), y0 = Wrap(static_cast<int>(fv), FPy);
    const int x1 = (x0 + 1) % FPx, y1 = (y0 + 1) % FPy;
    const double tu = Smooth(u - fu), tv = Smooth(v - fv);
    const double a = V(x0, y0) + (V(x1, y0) - V(x0, y0)) * tu;
    const double b = V(x0, y1) + (V(x1, y1) - V(x0, y1)) * tu;
    return static_cast<float>(a + (b - a) * tv);
  }

 private:
  static int Wrap(int i, int n) { return ((i % n) + n) % n; }
  static double Smooth(double t) { return t * t * (3 - 2 * t); }
  double V(int x, int y) const { return FValues[static_cast<std::size_t>(y * FPx + x)]; }
  int FPx, FPy;
  std::vector<float> FValues;
};

// Fractal noise over the picture: `cells` lattice cells across the height at the first
// octave, each further octave twice as fine at half the weight. u, v in 0..1 of the picture.
class TFbm {
 public:
  TFbm(double aspect, int cells, int octaves, uint32_t seed) {
    for (int o = 0; o < octaves; ++o) {
      const int cy = cells << o;
      const int cx = std::max(1, static_cast<int>(std::lround(cy * aspect)));
      FOctaves.emplace_back(cx, cy, seed + static_cast<uint32_t>(o) * 977u);
      FCells.push_back({cx, cy});
    }
  }
  float At(double u, double v) const {
    double sum = 0, weight = 1, total = 0;
    for (std::size_t o = 0; o < FOctaves.size(); ++o) {
      sum += FOctaves[o].At(u * FCells[o][0], v * FCells[o][1]) * weight;
      total += weight;
      weight *= 0.5;
    }
    return static_cast<float>(sum / total);
  }

 private:
  std::vector<TNoise> FOctaves;
  std::vector<std::array<int, 2>> FCells;
};

float Clamp01(double v) {
  return static_cast<float>(std::clamp(v, 0.0, 1.0));
}

}  // namespace

TTextureField TextureField(int style, QSize size) {
  const int w = size.width(), h = size.height();
  const double aspect = static_cast<double>(w) / h;
  TTextureField f{size, std::vector<float>(static_cast<std::size_t>(w * h)),
                  std::vector<float>(static_cast<std::size_t>(w * h), 0.0f)};
  const uint32_t seed = static_cast<uint32_t>(style) * 7919u;
  const TFbm coarse(aspect, 3, 4, seed);
  const TFbm fine(aspect, 48, 3, seed + 11);
  // Grain finer than the small picture's pixels would only alias: the fine noise is taken
  // at the same number of cells in both sizes.
  for (int y = 0; y < h; ++y) {
    const double v = (y + 0.5) / h;
    for (int x = 0; x < w; ++x) {
      const double u = (x + 0.5) / w;
      const double c = coarse.At(u, v), g = fine.At(u, v);
      double light = 0.5, detail = 0;
      switch (style) {
        case 1: {  // sun: a glow with soft rays
          const double dx = (u - 0.5) * aspect, dy = v - 0.45;
          const double r = std::sqrt(dx * dx + dy * dy);
          const double a = std::atan2(dy, dx);
          light = 0.95 - r * 0.9 + 0.08 * std::sin(a * 18 + c * 4) * (1 - std::min(r * 1.5, 1.0)) +
                  0.1 * (c - 0.5) + 0.05 * (g - 0.5);
          break;
        }
        case 2:  // cloth: felt, an even nap with faint clouds
          light = 0.55 + 0.22 * (c - 0.5) + 0.28 * (g - 0.5) +
                  0.04 * std::sin((x + y) * 1.7) * std::sin((x - y) * 1.7);
          break;
        case 3: {  // marble: veins bent by turbulence
          const double t = u * aspect * 3 + v * 2 + c * 5.0 + g * 0.6;
          const double vein = std::pow(std::abs(std::sin(t * Pi)), 0.35);
          light = 0.35 + 0.55 * vein + 0.1 * (g - 0.5);
          detail = 1 - vein;
          break;
        }
        case 4: {  // wood: rings around a far centre, stretched along the grain
          const double d =
              std::sqrt(std::pow((v - 0.5 + c * 0.25) * 9, 2.0) + std::pow(u * 0.4, 2.0));
          const double ring = d * 6 + c * 3;
          const double s = ring - std::floor(ring);
          light = 0.45 + 0.25 * std::pow(s, 3.0) + 0.2 * (fine.At(u * 0.05, v) - 0.5) +
                  0.08 * (c - 0.5);
          break;
        }
        case 5: {  // leather: pebbled grain with creases
          const double cells = std::abs(fine.At(u, v) - 0.5) * 2;
          light = 0.5 + 0.18 * (c - 0.5) + 0.3 * (0.5 - std::pow(cells, 0.5)) +
                  0.08 * (fine.At(v, u) - 0.5);
          break;
        }
        case 6: {  // stone: granite flecks on a cloudy ground
          const double fleck = fine.At(u * 1.0, v * 1.0);
          light = 0.5 + 0.3 * (c - 0.5) +
                  (fleck > 0.7   ? 0.22
                   : fleck < 0.3 ? -0.18
                                 : 0.0) +
                  0.1 * (g - 0.5);
          detail = fleck > 0.72 ? 1.0 : 0.0;
          break;
        }
        case 7: {  // silk: sheen folds running across, fine threads
          const double fold = std::sin((v * 3 + c * 1.2) * 2 * Pi);
          light = 0.55 + 0.25 * fold + 0.05 * std::sin(y * 2.2) + 0.06 * (g - 0.5);
          break;
        }
        case 8: {  // velvet: deep pile, light at the crests
          light = 0.35 + 0.5 * std::pow(c, 1.5) + 0.12 * (g - 0.5);
          const double dx = (u - 0.5) * aspect, dy = v - 0.5;
          light *= 1.0 - 0.25 * (dx * dx + dy * dy);
          break;
        }
        case 9: {  // mosaic: square tesserae in grout
          const double cellsY = 24, cellsX = std::round(cellsY * aspect);
          const double tu = u * cellsX, tv = v * cellsY;
          const double fu = tu - std::floor(tu), fv = tv - std::floor(tv);
          const uint32_t id = Hash(static_cast<uint32_t>(tu), static_cast<uint32_t>(tv), seed);
          const bool grout = fu < 0.08 || fv < 0.08;
          light =
              grout ? 0.18 : 0.42 + 0.4 * static_cast<double>(id & 0xFF) / 255.0 + 0.08 * (g - 0.5);
          detail = grout ? 0.0 : static_cast<double>((id >> 8) & 0xFF) / 255.0;
          break;
        }
        default: {  // ornament: a damask of repeating rosettes, tone on tone
          const double cellsY = 5, cellsX = std::round(cellsY * aspect);
          const double tu = u * cellsX, tv = v * cellsY;
          const double su = (tu - std::floor(tu)) - 0.5, sv = (tv - std::floor(tv)) - 0.5;
          const double r = std::sqrt(su * su + sv * sv), a = std::atan2(sv, su);
          const double petal = std::abs(std::cos(a * 4)) * 0.32;
          const double motif =
              (r < petal + 0.05 && r > 0.06) || (r < 0.04) || std::abs(r - 0.42) < 0.012 ? 1.0
                                                                                         : 0.0;
          light = 0.5 + 0.12 * motif + 0.12 * (c - 0.5) + 0.06 * (g - 0.5);
          detail = motif;
          break;
        }
      }
      const auto i = static_cast<std::size_t>(y * w + x);
      f.Light[i] = Clamp01(light);
      f.Detail[i] = static_cast<float>(detail);
    }
  }
  return f;
}

QImage ColourTexture(const TTextureField& f, int style, int colour) {
  // Green, red, orange, yellow, blue, dark blue, violet.
  static const std::array<std::array<double, 3>, 7> base = {{
      {0.12, 0.46, 0.20},
      {0.58, 0.09, 0.11},
      {0.82, 0.40, 0.10},
      {0.84, 0.70, 0.20},
      {0.16, 0.38, 0.72},
      {0.07, 0.14, 0.38},
      {0.38, 0.16, 0.54},
  }};
  const auto& c = base[static_cast<std::size_t>(std::clamp(colour, 0, 6))];
  // Wood and stone keep some of their own tone; marble veins and mosaic tiles vary the hue.
  const double own = style == 4 ? 0.35 : style == 6 ? 0.3 : 0.0;
  const std::array<double, 3> natural =
      style == 4 ? std::array<double, 3>{0.55, 0.34, 0.18} : std::array<double, 3>{0.5, 0.5, 0.5};
  QImage image(f.Size, QImage::Format_RGB32);
  for (int y = 0; y < f.Size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < f.Size.width(); ++x) {
      const auto i = static_cast<std::size_t>(y * f.Size.width() + x);
      const double l = f.Light[i], d = f.Detail[i];
      std::array<int, 3> rgb{};
      for (std::size_t k = 0; k < 3; ++k) {
        double tone = c[k] * (1 - own) + natural[k] * own;
        if (style == 3) tone = tone * (1 - 0.5 * d) + 0.9 * 0.5 * d;  // pale veins
        if (style == 9) tone *= 0.8 + 0.4 * (k == (static_cast<std::size_t>(d * 3) % 3) ? 1 : 0.4);
        if (style == 10) tone = tone * (1 - 0.25 * d) + 0.85 * 0.25 * d;  // lighter motif
        const double v = tone * (0.3 + 1.4 * l) + std::max(0.0, l - 0.8) * 0.6;
        rgb[k] = static_cast<int>(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
      }
      line[x] = qRgb(rgb[0], rgb[1], rgb[2]);
    }
  }
  return image;
}

}  // namespace dorvessa
