#pragma once
// Rounding to the nearest integer with ties to even, the rule every written "round" follows.
// RoundRatio works on exact integer fractions, so written factors such as 0.7 round their
// ties (0.7 x 5 = 3.5 -> 4) as written, not as their binary approximation would.

#include <cmath>
#include <cstdint>

namespace dorvessa {

// round(num / den) for den > 0, ties to even.
inline int64_t RoundRatio(int64_t num, int64_t den) {
  int64_t q = num / den;
  int64_t r = num % den;
  if (r < 0) {
    r += den;
    --q;
  }
  if (2 * r > den || (2 * r == den && (q & 1) != 0)) ++q;
  return q;
}

inline double RoundHalfEven(double x) {
  const double f = std::floor(x);
  const double d = x - f;
  if (d > 0.5) return f + 1;
  if (d < 0.5) return f;
  return std::fmod(f, 2.0) == 0.0 ? f : f + 1;
}

inline uint8_t ClampByte(int64_t v) {
  return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

}  // namespace dorvessa
