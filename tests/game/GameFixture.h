#pragma once
// Small helpers for laying out positions by hand in tests: cards by their cp1251 codes.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "UCards.h"
#include "UDorvInt.h"

namespace dorvessa::test {

// A card from a readable name: rank 2..9, T (ten), J, Q, K, A; suit h, d, c, s. "##" is empty.
TCard C(const std::string& name);
// A state in play (GameRunning, PlayPhase 2, Turn 1) with empty hands and table.
TGameState EmptyPlay(bool figures = false);
void SetHand(TGameState& s, int seat, std::initializer_list<const char*> cards);
void SetTable(TGameState& s, std::initializer_list<const char*> cards);  // slots 1.. in order
// Every card of the deck is in exactly one place (undealt deck, hands, table, taken piles).
::testing::AssertionResult CardsConserved(const TGameState& s, int takenBefore = 0);

}  // namespace dorvessa::test
