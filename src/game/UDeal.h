#pragma once
// Dealing and turn order: the shuffle, the opening deal of sixteen hand cards and four table
// cards, and the two refills of sixteen cards each. Who moves first and where each card goes
// depend on the copy's view (MySeat, or TourneySeat in a tournament), so that every copy of a
// network game deals the same cards to the same players, each seeing itself at seat 4.

#include "UDorvInt.h"

namespace dorvessa {

// Fills Deck, DeckRank and DeckValue with a uniformly random order of the 52 cards.
void ShuffleDeck(TGameState& s);
// Installs a deck given as card numbers 1..52 in dealing order (a client's or a test's deck).
void SetDeck(TGameState& s, const Array1<int, 52>& numbers);
// Lays out a new deal; ContinueGame false starts a new game.
void StartDeal(TGameState& s, bool ContinueGame);
// Deals one refill of sixteen cards (all hands must be empty and 16 cards left in the deck).
void DealRound(TGameState& s);
// The seat that opens a deal (the first-seat rules of a local or a network game).
int FirstSeatOf(const TGameState& s);

}  // namespace dorvessa
