#pragma once
// The local human's mouse on the table: which hand place or table slot a point hits, whether
// a click there would be accepted (which also decides the cursor: the pointing hand exactly
// where a left click is accepted), and the picking of a hand card. Refused clicks change
// nothing. The window turns events into these calls; the moves themselves go through
// PlayCard and ToggleTableSelection.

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

// A left click on the own hand place p may pick or put back that card: the human is on turn
// in the play phase and no other card is picked. The pointing-hand cursor over the hand.
bool HandClickAccepted(const TGameState& s, int p);
// Picks hand place p, or puts it back when it was the picked card, and records whether the
// picked card can capture something. Returns false (and changes nothing) for a refused click.
bool PickHandCard(TGameState& s, int p);

// What a left click on table slot `slot` (0 = none) does: lay the picked card on an empty
// slot 1..8 or play it to the empty centre when it can capture (Play), mark or unmark a
// table card while a card lies in the centre (Mark), or nothing. The pointing hand shows
// exactly where it is not None.
enum class TTableClick { None, Play, Mark };
TTableClick TableClickAt(const TGameState& s, int slot);

// The card a right click speaks: hand place p of the own hand while a game runs, a table
// slot that holds a card; EmptyCard for nothing.
TCard HandCardToSpeak(const TGameState& s, int p);
TCard TableCardToSpeak(const TGameState& s, int slot);

}  // namespace dorvessa
