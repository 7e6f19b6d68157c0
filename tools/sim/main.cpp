// dorvessa-sim: plays deals with the computer method at all four seats and prints their trace.
//   dorvessa-sim --seed N --deals M [--figures] [--quiet]
//   dorvessa-sim --decks FILE [--figures] [--quiet]

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "UDeckFile.h"
#include "USimulator.h"

namespace {

// Returns 2, the same exit code as a file that cannot be opened or a bad deck line.
int Usage(const std::string& why) {
  std::cerr << "dorvessa-sim: " << why << "\n"
            << "usage: dorvessa-sim --seed N --deals M [--figures] [--quiet]\n"
            << "       dorvessa-sim --decks FILE [--figures] [--quiet]\n";
  return 2;
}

template <typename T>
bool ParseNumber(std::string_view text, T& value) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "12x" fails, and empty text fails. For the unsigned seed,
  // "-1" also fails.
  return ec == std::errc() && ptr == text.data() + text.size() && !text.empty();
}

void Flush(dorvessa::TSimulator& sim, bool quiet) {
  if (!quiet) std::cout << sim.TakeTrace();
}

}  // namespace

int main(int argc, char** argv) {
  bool figures = false;
  bool quiet = false;
  bool haveSeed = false;
  bool haveDeals = false;
  uint64_t seed = 0;
  int deals = 0;
  std::string decksFile;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option that takes a value matches only when another argument follows; otherwise it falls
    // through to the unknown-option error.
    const bool hasValue = i + 1 < argc;
    if (arg == "--figures") {
      figures = true;
    } else if (arg == "--quiet") {
      quiet = true;
    } else if (arg == "--seed" && hasValue) {
      if (!ParseNumber(std::string_view(argv[++i]), seed)) return Usage("bad --seed value");
      haveSeed = true;
    } else if (arg == "--deals" && hasValue) {
      if (!ParseNumber(std::string_view(argv[++i]), deals) || deals < 0) {
        return Usage("bad --deals value");
      }
      haveDeals = true;
    } else if (arg == "--decks" && hasValue) {
      decksFile = argv[++i];
    } else {
      return Usage("unknown or incomplete option " + std::string(arg));
    }
  }
  const bool fromFile = !decksFile.empty();
  // This rejects both modes at once and neither mode. For example, --decks with --seed gives true
  // == true, no options gives false == false, and --seed alone fails the second test. An empty
  // --decks value counts as no file.
  if (fromFile == (haveSeed || haveDeals) || (!fromFile && !(haveSeed && haveDeals))) {
    return Usage("give either --seed and --deals, or --decks");
  }

  // With --quiet no trace is kept and only the checksum builds up.
  dorvessa::TSimulator sim(figures, !quiet);
  if (!fromFile) {
    sim.Seed(seed);
    for (int d = 0; d < deals; ++d) {
      sim.PlayDeal();
      // Printing every 64 deals keeps the held trace small.
      if (d % 64 == 63) Flush(sim, quiet);
    }
  } else {
    // Binary mode keeps any carriage return in the line for the deck parser to strip.
    std::ifstream in(decksFile, std::ios::binary);
    if (!in) {
      std::cerr << "dorvessa-sim: cannot open " << decksFile << "\n";
      return 2;
    }
    std::string line;
    int lineNo = 0;
    dorvessa::Array1<int, 52> deck;
    while (std::getline(in, line)) {
      ++lineNo;
      if (dorvessa::IsDeckCommentLine(line)) continue;
      std::string error;
      if (!dorvessa::ParseDeckLine(line, deck, error)) {
        // Deals already played are printed first, and cout is flushed so their output comes before
        // the error message.
        Flush(sim, quiet);
        std::cout.flush();
        std::cerr << "dorvessa-sim: " << decksFile << ":" << lineNo << ": " << error << "\n";
        return 2;
      }
      sim.PlayDeal(&deck);
      Flush(sim, quiet);
    }
  }
  Flush(sim, quiet);
  if (quiet) {
    char hex[17];
    // 16 hex digits plus the terminating NUL exactly fill hex.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(sim.Checksum()));
    std::cout << "deals " << sim.Deals() << " checksum " << hex << "\n";
  }
  return 0;
}
