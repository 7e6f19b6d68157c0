// Deck lines of the simulator's --decks files come from outside: no line may crash the parser,
// and an accepted line is always a permutation of 1..52.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "UDeckFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  dorvessa::Array1<int, 52> deck;
  std::string error;
  if (dorvessa::ParseDeckLine(line, deck, error)) {
    bool seen[53] = {};
    for (int p = 1; p <= 52; ++p) {
      if (deck[p] < 1 || deck[p] > 52 || seen[deck[p]]) std::abort();
      seen[deck[p]] = true;
    }
  } else if (error.empty()) {
    std::abort();
  }
  return 0;
}
