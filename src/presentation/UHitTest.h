#pragma once
// The local human's mouse on the table: which hand place or table slot a point hits, and which
// card a right click speaks. Whether a left click there is accepted, and what it does, is
// decided by the game rules (UHumanInput.h).

#include "UDorvInt.h"
#include "UTableLayout.h"

namespace dorvessa {

// Hand place 1..HandCount[Seat] under column X of the seat's hand element, or 0. Fanned cards
// overlap: a place covers its own left edge up to one column before the next place's, the
// last place its left edge plus the card width minus one. Only X counts; an empty place
// ("##") is never hit.
int HandCardAt(const TGameState& s, const TTableLayout& l, int Seat, int X);
// Table slot 1..9 under the point (X, Y) of the table element, or 0. A slot covers its card
// rectangle with the right and bottom edges included; where slots overlap the highest wins.
int SlotAt(const TTableLayout& l, int X, int Y);

// The card a right click speaks: hand place p of the own hand while a game runs, a table
// slot that holds a card; EmptyCard for nothing.
TCard HandCardToSpeak(const TGameState& s, int p);
TCard TableCardToSpeak(const TGameState& s, int slot);

}  // namespace dorvessa
