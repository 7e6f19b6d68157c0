/*
 * Checks and reads single lines of a deck file. Both functions first drop one trailing carriage
 * return, so lines with CRLF endings read the same as LF ones. ParseDeckLine walks the line once,
 * number by number, and stops at the first fault with a message naming the card or count.
 */
#include "UDeckFile.h"

#include <charconv>

namespace dorvessa {

bool IsDeckCommentLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line.empty() || line.front() == '#';
}

bool ParseDeckLine(std::string_view line, Array1<int, 52>& deck, std::string& error) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // Indexed by card number, so slot 0 is never used; it catches a number given twice.
  bool seen[53] = {};
  std::size_t pos = 0;
  for (int place = 1; place <= 52; ++place) {
    if (place > 1) {
      if (pos >= line.size()) {
        error = "only " + std::to_string(place - 1) + " cards, 52 expected";
        return false;
      }
      // pos is on the character after the previous number, and the check below has shown it is a
      // space; skipping it and then refusing a second space enforces exactly one separator.
      ++pos;  // the separator; the number parser stopped at the first character not a digit
      if (pos < line.size() && line[pos] == ' ') {
        error = "cards must be separated by single spaces";
        return false;
      }
    }
    int n = 0;
    const char* first = line.data() + pos;
    const char* last = line.data() + line.size();
    const auto [ptr, ec] = std::from_chars(first, last, n);
    if (ec != std::errc() || ptr == first || *first == '+') {
      error = "card " + std::to_string(place) + " is not a number";
      return false;
    }
    if (ptr != last && *ptr != ' ') {
      error = "card " + std::to_string(place) + " is not a number";
      return false;
    }
    // Negative numbers such as "-3" get past from_chars and are rejected here.
    if (n < 1 || n > 52) {
      error = "card " + std::to_string(place) + " is " + std::to_string(n) + ", outside 1..52";
      return false;
    }
    if (seen[n]) {
      error = "card " + std::to_string(n) + " appears twice";
      return false;
    }
    seen[n] = true;
    // deck is indexed from 1, so place 1 is the first card dealt.
    deck[place] = n;
    pos = static_cast<std::size_t>(ptr - line.data());
  }
  // Catches anything after the 52nd card, including a single trailing space.
  if (pos != line.size()) {
    error = "more than 52 cards";
    return false;
  }
  return true;
}

}  // namespace dorvessa
