/*
 * Implements TRandom. Seed fills the four state words from one seed by repeated SplitMix64 steps,
 * Next advances xoshiro256** and returns its output, and Uniform1 maps Next onto 1..n.
 */
#include "TRandom.h"

namespace dorvessa {

namespace {
uint64_t Rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

void TRandom::Seed(uint64_t seed) {
  uint64_t z = seed;
  for (uint64_t& s : FState) {
    z += 0x9E3779B97F4A7C15ULL;
    uint64_t x = z;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    s = x ^ (x >> 31);
  }
}

uint64_t TRandom::Next() {
  const uint64_t result = Rotl(FState[1] * 5, 7) * 9;
  const uint64_t t = FState[1] << 17;
  FState[2] ^= FState[0];
  FState[3] ^= FState[1];
  FState[1] ^= FState[2];
  FState[0] ^= FState[3];
  FState[2] ^= t;
  FState[3] = Rotl(FState[3], 45);
  return result;
}

int TRandom::Uniform1(int n) {
  const uint64_t range = static_cast<uint64_t>(n);
  // limit is a multiple of n; draws at or past it are redrawn, so each remainder 0..n-1 is equally
  // likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  uint64_t x;
  do {
    x = Next();
  } while (x >= limit);
  return static_cast<int>(x % range) + 1;
}

}  // namespace dorvessa
