#pragma once
// Decks for scripted whole games: each Next() is a new random order of the 52 cards from one
// seeded generator, and every deck handed out stays in Played() at the same address, so a
// game can point NextDeck at it and a simulator can replay the same decks afterwards.

#include <deque>

#include "Array1.h"
#include "TRandom.h"

namespace dorvessa::test {

class TSeededDecks {
 public:
  explicit TSeededDecks(uint64_t seed) : FRandom(seed) {}
  const Array1<int, 52>* Next() {
    Array1<int, 52> d;
    bool seen[53] = {};
    for (int p = 1; p <= 52; ++p) {
      int n;
      do n = FRandom.Uniform1(52);
      while (seen[n]);
      seen[n] = true;
      d[p] = n;
    }
    FPlayed.push_back(d);
    return &FPlayed.back();
  }
  const std::deque<Array1<int, 52>>& Played() const { return FPlayed; }

 private:
  TRandom FRandom;
  std::deque<Array1<int, 52>> FPlayed;  // a deque keeps the addresses handed out
};

}  // namespace dorvessa::test
