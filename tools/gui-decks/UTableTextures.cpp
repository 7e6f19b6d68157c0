#include "UTableTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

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

// Value noise on a lattice that repeats every `px` x `py` cells, evaluated over a whole
// picture at once: interpolated along each lattice row first, then down the columns, so each
// pixel costs one interpolation.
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
  // Adds weight x the noise at every pixel centre of a w x h picture that the lattice covers
  // exactly once.
  void AddTo(std::vector<float>& out, int w, int h, float weight) const {
    std::vector<int> x0(static_cast<std::size_t>(w)), x1(static_cast<std::size_t>(w));
    std::vector<float> tx(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x) {
      const double u = (x + 0.5) / w * FPx;
      const int i = std::min(static_cast<int>(u), FPx - 1);
      const auto k = static_cast<std::size_t>(x);
      x0[k] = i;
      x1[k] = i + 1 == FPx ? 0 : i + 1;
      tx[k] = Smooth(static_cast<float>(u - i));
    }
    std::vector<float> rows(static_cast<std::size_t>(FPy) * static_cast<std::size_t>(w));
    for (int j = 0; j < FPy; ++j) {
      float* row = rows.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(w);
      for (int x = 0; x < w; ++x) {
        const auto k = static_cast<std::size_t>(x);
        const float a = V(x0[k], j), b = V(x1[k], j);
        row[x] = a + (b - a) * tx[k];
      }
    }
    for (int y = 0; y < h; ++y) {
      const double v = (y + 0.5) / h * FPy;
      const int j0 = std::min(static_cast<int>(v), FPy - 1), j1 = j0 + 1 == FPy ? 0 : j0 + 1;
      const float ty = Smooth(static_cast<float>(v - j0));
      const float* a = rows.data() + static_cast<std::size_t>(j0) * static_cast<std::size_t>(w);
      const float* b = rows.data() + static_cast<std::size_t>(j1) * static_cast<std::size_t>(w);
      float* o = out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
      for (int x = 0; x < w; ++x) o[x] += weight * (a[x] + (b[x] - a[x]) * ty);
    }
  }

 private:
  static float Smooth(float t) { return t * t * (3 - 2 * t); }
  float V(int x, int y) const { return FValues[static_cast<std::size_t>(y * FPx + x)]; }
  int FPx, FPy;
  std::vector<float> FValues;
};

// Fractal noise over a w x h picture, values 0..1: `cells` lattice cells down the picture at
// the first octave (and as many across as keep them square, times `stretch`), each further
// octave twice as fine at half the weight.
std::vector<float> Fbm(int w, int h, double stretch, int cells, int octaves, uint32_t seed) {
  std::vector<float> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0.0f);
  const double aspect = static_cast<double>(w) / h * stretch;
  float weight = 1, total = 0;
  for (int o = 0; o < octaves; ++o) {
    const int cy = cells << o;
    const int cx = std::max(1, static_cast<int>(std::lround(cy * aspect)));
    TNoise(cx, cy, seed + static_cast<uint32_t>(o) * 977u).AddTo(out, w, h, weight);
    total += weight;
    weight *= 0.5f;
  }
  for (float& v : out) v /= total;
  return out;
}

// Cellular noise: the distances (in cells) from (u, v) to the nearest and the second nearest
// of one random point per cell, on a grid of `cells` rows that repeats over the picture.
std::pair<double, double> Worley(double u, double v, double aspect, int cells, uint32_t seed) {
  const int cy = cells, cx = std::max(1, static_cast<int>(std::lround(cells * aspect)));
  const double x = u * cx, y = v * cy;
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  double f1 = 9, f2 = 9;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int gx = ix + dx, gy = iy + dy;
      const auto wx = static_cast<uint32_t>(((gx % cx) + cx) % cx);
      const auto wy = static_cast<uint32_t>(((gy % cy) + cy) % cy);
      const uint32_t h = Hash(wx, wy, seed);
      const double px = gx + (h & 0xFFFF) / 65535.0, py = gy + (h >> 16) / 65535.0;
      const double d = std::sqrt((px - x) * (px - x) + (py - y) * (py - y));
      if (d < f1) {
        f2 = f1;
        f1 = d;
      } else if (d < f2) {
        f2 = d;
      }
    }
  return {f1, f2};
}

// 0 below `from`, 1 beyond `to`, smooth between (either direction).
double Step(double from, double to, double v) {
  const double t = std::clamp((v - from) / (to - from), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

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
  const std::vector<float> coarse = Fbm(w, h, 1.0, 3, 4, seed);
  const std::vector<float> fine = Fbm(w, h, 1.0, 48, 3, seed + 11);
  std::vector<float> mid, grain, fibre;
  if (style == 3) mid = Fbm(w, h, 1.0, 2, 3, seed + 5);
  std::vector<float> speck;
  if (style == 6) speck = Fbm(w, h, 1.0, 110, 2, seed + 31);
  if (style == 4) {
    // The grain of wood: many cells down, few across, so the noise runs in long streaks.
    grain = Fbm(w, h, 0.04, 60, 3, seed + 23);
    fibre = Fbm(w, h, 0.02, 300, 2, seed + 29);
  }
  // Grain finer than the small picture's pixels would only alias: the fine noise is taken
  // at the same number of cells in both sizes.
  for (int y = 0; y < h; ++y) {
    const double v = (y + 0.5) / h;
    for (int x = 0; x < w; ++x) {
      const double u = (x + 0.5) / w;
      const auto i = static_cast<std::size_t>(y * w + x);
      const double c = coarse[i], g = fine[i];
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
        case 3: {  // marble: thin veins bent by turbulence on a cloudy ground
          const double turb = mid[i];
          // Whole periods of the sine across the picture keep the veins seamless.
          const double t1 = u * 2 + v * 2 + turb * 3.0;
          const double t2 = u * 2 - v * 2 + turb * 2.2 + 0.3;
          const double vein1 = std::exp(-std::abs(std::sin(t1 * Pi)) * 9);
          const double vein2 = std::exp(-std::abs(std::sin(t2 * Pi)) * 16);
          light = 0.6 + 0.08 * std::sin(t1 * Pi) + 0.12 * (c - 0.5) - 0.3 * vein1 - 0.15 * vein2 +
                  0.03 * (g - 0.5);
          detail = std::min(1.0, vein1 + vein2 * 0.6);
          break;
        }
        case 4: {  // wood: the dark lines of growth rings, bent gently, and grain streaks
          const double streak = grain[i];
          const double ring = v * 9 + c * 1.2 + streak * 0.4;
          const double line = std::pow(0.5 + 0.5 * std::cos(2 * Pi * ring), 6.0);
          light = 0.52 - 0.18 * line + 0.2 * (streak - 0.5) + 0.14 * (fibre[i] - 0.5) +
                  0.03 * (g - 0.5);
          break;
        }
        case 5: {  // leather: pebbled grain with creases between the pebbles
          const auto [f1, f2] = Worley(u, v, aspect, 70, seed);
          const double crease = std::clamp((f2 - f1) * 4.0, 0.0, 1.0);
          light = 0.32 + 0.3 * (1 - f1 * f1) * crease + 0.2 * (c - 0.5) + 0.1 * crease;
          break;
        }
        case 6: {  // stone: fine light and dark granite flecks on a cloudy ground
          const double fleck = speck[i];
          const double fleckLight = Step(0.6, 0.7, fleck), dark = Step(0.4, 0.3, fleck);
          light = 0.5 + 0.25 * (c - 0.5) + 0.18 * fleckLight - 0.16 * dark + 0.06 * (g - 0.5);
          detail = fleckLight;
          break;
        }
        case 7: {  // silk: smooth folds with a sheen on their crests
          const double fold = std::sin((v * 2 + u + c * 0.7) * 2 * Pi);
          const double sheen = std::pow((fold + 1) / 2, 4.0);
          light = 0.45 + 0.2 * (fold + 1) / 2 + 0.15 * sheen +
                  0.015 * std::sin(v * 2 * Pi * std::round(h / 2.9));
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
