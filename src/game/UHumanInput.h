#pragma once
// The local human's moves (seat 4): which clicks on the own hand and on the table are
// accepted, what an accepted click does, where the pointing-hand cursor shows, and the table
// buttons "To Begin", "Take" and "Next game". Refused clicks do nothing at all. The window
// finds the hand place or slot under the mouse and calls these; it never changes the game
// state itself.

#include "UDorvInt.h"

namespace dorvessa {

// A left click on hand place p (1..4; 0 = no card there) of the own hand. Picks the card,
// or puts the picked card back; returns whether the click was accepted.
bool ClickHandCard(TGameState& s, int p);
// Would a left click on hand place p be accepted (the pointing-hand cursor)?
bool HandCardClickable(const TGameState& s, int p);

enum class TTableClick { Refused, Played, Marked };
// A left click on table slot 1..9 (0 = none): lays or plays the picked card there, or marks
// or unmarks a table card while a card lies in the centre.
TTableClick ClickTable(TGameState& s, int slot);
// Would a left click on this slot be accepted (the pointing-hand cursor)?
bool TableSlotClickable(const TGameState& s, int slot);

// The table buttons; each returns whether the press did anything.
bool PressToBegin(TGameState& s);   // PlayPhase 1: play begins
bool PressTake(TGameState& s);      // seat 4 takes the marked cards
bool PressNextGame(TGameState& s);  // the deal is over: the next one

}  // namespace dorvessa
