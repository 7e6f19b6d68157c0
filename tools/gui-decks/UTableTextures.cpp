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
  std::vector<float> grain, fibre;
  if (style == 6) {
    // The grain of wood: many cells down, few across, so the noise runs in long streaks.
    grain = Fbm(w, h, 0.04, 60, 3, seed + 23);
    fibre = Fbm(w, h, 0.02, 300, 2, seed + 29);
  }
  // Whole numbers of repeats across the picture keep the patterned styles seamless.
  const auto repeats = [&](double down) { return std::pair{std::round(down * aspect), down}; };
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
        case 2:  // felt: an even nap with faint clouds
          light = 0.55 + 0.22 * (c - 0.5) + 0.28 * (g - 0.5) +
                  0.04 * std::sin((x + y) * 1.7) * std::sin((x - y) * 1.7);
          break;
        case 3: {  // gradient: a smooth light in the middle falling off to the edges
          const double dx = (u - 0.5) * aspect, dy = v - 0.5;
          const double r = std::sqrt(dx * dx + dy * dy) / std::sqrt(0.25 * aspect * aspect + 0.25);
          // A trace of grain breaks the bands an 8-bit picture would show.
          light = 0.92 - 0.62 * r * r + 0.012 * (g - 0.5);
          break;
        }
        case 4: {  // cloth: a plain weave, threads passing over and under each other
          const auto [across, down] = repeats(110);
          const double tu = u * across, tv = v * down;
          const double fu = tu - std::floor(tu), fv = tv - std::floor(tv);
          const bool warpOver =
              (static_cast<int>(std::floor(tu)) + static_cast<int>(std::floor(tv))) % 2 == 0;
          // Each thread is round: lit along its middle, dark where it dives under the next.
          const double thread = warpOver ? std::sin(fu * Pi) : std::sin(fv * Pi);
          const double dive = warpOver ? std::sin(fv * Pi) : std::sin(fu * Pi);
          light = 0.3 + 0.32 * thread + 0.12 * dive + 0.18 * (c - 0.5) + 0.08 * (g - 0.5);
          break;
        }
        case 5: {  // carpet: rows of lozenge medallions inside a border, on a deep pile
          const auto [across, down] = repeats(6);
          const double tu = u * across, tv = v * down;
          const double su = std::abs(tu - std::floor(tu) - 0.5);
          const double sv = std::abs(tv - std::floor(tv) - 0.5);
          const double d = su + sv;  // 0 in a medallion's middle, 0.5 on its outline
          const double edge = std::min(std::min(u, 1 - u) * aspect, std::min(v, 1 - v));
          const bool border = edge < 0.06 && edge > 0.015;
          const bool medallion = d < 0.34 && !(d > 0.2 && d < 0.25);
          const bool heart = d < 0.08;
          light = 0.3 + (medallion ? 0.22 : 0.0) + (heart ? 0.12 : 0.0) + (border ? 0.25 : 0.0) +
                  0.1 * (c - 0.5) + 0.2 * (g - 0.5);
          detail = border ? 1.0 : medallion ? (heart ? 0.9 : 0.5) : 0.0;
          break;
        }
        case 6: {  // tree: the dark lines of growth rings, bent gently, and grain streaks
          const double streak = grain[i];
          const double ring = v * 9 + c * 1.2 + streak * 0.4;
          const double line = std::pow(0.5 + 0.5 * std::cos(2 * Pi * ring), 6.0);
          light = 0.52 - 0.18 * line + 0.2 * (streak - 0.5) + 0.14 * (fibre[i] - 0.5) +
                  0.03 * (g - 0.5);
          break;
        }
        case 7: {  // casino: a gaming table's baize with its printed gold lines
          const double dx = (u - 0.5) * aspect / (0.42 * aspect), dy = (v - 0.5) / 0.36;
          const double r = std::sqrt(dx * dx + dy * dy);
          const double band = std::min(std::abs(r - 1.0), std::abs(r - 1.06)) * 0.36;
          const double line = band < 0.004 ? 1.0 : band < 0.007 ? 0.5 : 0.0;
          light = 0.5 + 0.16 * (c - 0.5) + 0.22 * (g - 0.5) - 0.18 * r * r * 0.25 + 0.3 * line;
          detail = line;
          break;
        }
        case 8: {  // pattern: a harlequin of diamonds crossed by thin lines
          // Even counts both ways, so the alternating shades meet themselves at the edges.
          const double down = 10, across = 2 * std::round(5 * aspect);
          const double tu = u * across, tv = v * down;
          const double su = tu - std::floor(tu) - 0.5, sv = tv - std::floor(tv) - 0.5;
          const bool inner = std::abs(su) + std::abs(sv) < 0.5;
          // The diamonds inside the cells are dark, in two tones taking turns; those their
          // corners make between them are light.
          const int cu = static_cast<int>(std::floor(tu)), cv = static_cast<int>(std::floor(tv));
          const double shade = !inner ? 0.62 : (cu + cv) % 2 == 0 ? 0.34 : 0.44;
          const bool stitch = std::abs(std::abs(su) + std::abs(sv) - 0.5) < 0.025;
          light = shade + 0.06 * (c - 0.5) + 0.04 * (g - 0.5) + (stitch ? 0.22 : 0.0);
          detail = stitch ? 1.0 : 0.0;
          break;
        }
        case 9: {  // silk: smooth folds with a sheen on their crests
          const double fold = std::sin((v * 2 + u + c * 0.7) * 2 * Pi);
          const double sheen = std::pow((fold + 1) / 2, 4.0);
          light = 0.45 + 0.2 * (fold + 1) / 2 + 0.15 * sheen +
                  0.015 * std::sin(v * 2 * Pi * std::round(h / 2.9));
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
      {0.30, 0.62, 0.90},
      {0.07, 0.14, 0.38},
      {0.38, 0.16, 0.54},
  }};
  const auto& c = base[static_cast<std::size_t>(std::clamp(colour, 0, 6))];
  // Wood keeps some of its own tone; the printed lines of the casino are gold, the carpet's
  // border and medallions and the pattern's stitches lighter.
  const double own = style == 6 ? 0.35 : 0.0;
  const std::array<double, 3> natural =
      style == 6 ? std::array<double, 3>{0.55, 0.34, 0.18} : std::array<double, 3>{0.5, 0.5, 0.5};
  static constexpr std::array<double, 3> Gold = {0.85, 0.68, 0.25};
  QImage image(f.Size, QImage::Format_RGB32);
  for (int y = 0; y < f.Size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < f.Size.width(); ++x) {
      const auto i = static_cast<std::size_t>(y * f.Size.width() + x);
      const double l = f.Light[i], d = f.Detail[i];
      std::array<int, 3> rgb{};
      for (std::size_t k = 0; k < 3; ++k) {
        double tone = c[k] * (1 - own) + natural[k] * own;
        if (style == 7) tone = tone * (1 - 0.7 * d) + Gold[k] * 0.7 * d;
        if (style == 5) tone = tone * (1 - 0.3 * d) + (1 - c[k]) * 0.3 * d;  // counter-colour
        if (style == 8 || style == 10) tone = tone * (1 - 0.25 * d) + 0.85 * 0.25 * d;
        const double v = tone * (0.3 + 1.4 * l) + std::max(0.0, l - 0.8) * 0.6;
        rgb[k] = static_cast<int>(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
      }
      line[x] = qRgb(rgb[0], rgb[1], rgb[2]);
    }
  }
  return image;
}

}  // namespace dorvessa
