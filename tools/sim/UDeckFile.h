#pragma once
// Deck lines of the simulator's --decks files: 52 distinct card numbers 1..52 separated by
// single spaces, deck places 1..52 in dealing order.

#include <string>
#include <string_view>

#include "Array1.h"

namespace dorvessa {

// Is this line skipped (blank, or starting with '#')?
bool IsDeckCommentLine(std::string_view line);
// Parses one deck line; on failure returns false and says what is wrong in `error`.
bool ParseDeckLine(std::string_view line, Array1<int, 52>& deck, std::string& error);

}  // namespace dorvessa
