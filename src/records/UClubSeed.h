#pragma once
// The initial club files shipped with the program: five empty member rows, ten best cycles
// with made-up players, line 16's marks and a sealed line 17 with this edition's label.

#include "UClubFile.h"

namespace dorvessa {

// The edition label of the copies built from this source (never the reserved one).
inline constexpr std::string_view EditionLabel = "LNX";

TClubLines InitialClubLines(bool network);

}  // namespace dorvessa
