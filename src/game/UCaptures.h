#pragma once
// The three procedures that change the table: laying or playing a hand card, marking table
// cards for a capture, and taking them. They trust their arguments: moves from the mouse are
// filtered by the window, the computer proposes only legal moves, and moves from other copies
// pass UMoveCheck first.

#include "UDorvInt.h"

namespace dorvessa {

// Lays hand place HandIndex of Seat on table slot 1..8, or plays it to the centre (slot 9).
void PlayCard(TGameState& s, int Seat, int HandIndex, int Slot, bool Notify);
// Marks or unmarks table slot 1..8 while a card lies in the centre.
void ToggleTableSelection(TGameState& s, int Slot);
// Takes the marked slots (and the centre card) for Seat.
void TakeCards(TGameState& s, int Seat);
// The capture row of the centre card and the marked slots 1..8 (slot i at place i + 1).
void BuildSelectionRow(const TGameState& s, TCardRow& cards, TByteRow& values);

}  // namespace dorvessa
