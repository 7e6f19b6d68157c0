#pragma once
// Level measurements of 16-bit audio for the sound tests.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace dorvessa::test {

// Peak and RMS as fractions of full scale, over samples [from, to) of one channel (`step` is
// the channel count of interleaved samples).
struct TLevels {
  double Peak = 0, Rms = 0;
  std::size_t FullScale = 0;  // samples at the limits: clipping
};

inline TLevels Levels(std::span<const int16_t> s, std::size_t from = 0, std::size_t to = SIZE_MAX,
                      std::size_t step = 1) {
  TLevels l;
  to = std::min(to, s.size());
  double sum = 0;
  std::size_t n = 0;
  for (std::size_t i = from; i < to; i += step) {
    const double v = s[i] / 32768.0;
    l.Peak = std::max(l.Peak, std::abs(v));
    sum += v * v;
    ++n;
    if (s[i] >= 32767 || s[i] <= -32767) ++l.FullScale;
  }
  l.Rms = n == 0 ? 0 : std::sqrt(sum / static_cast<double>(n));
  return l;
}

}  // namespace dorvessa::test
