#pragma once
// TRandom: the shuffle's pseudo-random generator (xoshiro256**, seeded through SplitMix64).
// Chosen for a sequence that is the same with every compiler and standard library, so seeded
// simulator traces are reproducible everywhere.

#include <cstdint>

namespace dorvessa {

class TRandom {
 public:
  explicit TRandom(uint64_t seed = 0) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t Next();
  // Uniform in 1..n (n >= 1), without modulo bias.
  int Uniform1(int n);

 private:
  uint64_t FState[4] = {};
};

}  // namespace dorvessa
