#pragma once
// The fixed-length message forms of direct play as patterns, one byte a position: lower-case
// letters, digits and "#", "+" stand for themselves; upper-case letters are classes (D any
// digit, H hand place 1..4, T slot 1..9, S seat 1..4, X joined seat 2..4, L seat 0..4, N a name byte,
// A any byte). Chat is the one form without a fixed length and is not listed here.

#include <string>
#include <string_view>
#include <vector>

#include "UNetMessages.h"

namespace dorvessa {

struct TNetForm {
  TNetKind Kind;
  std::string Pattern;
};

const std::vector<TNetForm>& NetForms();
// Do the bytes match the pattern as far as both go?
bool FitsPattern(std::string_view bytes, std::string_view pattern);
// The form whose pattern the bytes fill exactly, or null.
const TNetForm* MatchingForm(std::string_view bytes);

}  // namespace dorvessa
