#pragma once
// The local human's moves (seat 4): which clicks on the own hand and on the table are
// accepted, what an accepted click does, where the pointing-hand cursor shows, and the table
// buttons "To Begin", "Take" and "Next game". Refused clicks do nothing at all. The window
// finds the hand place or slot under the mouse and calls these; it never changes the game
// state itself.

#include "UDorvInt.h"

namespace dorvessa {

// Would a left click on hand place p (1..4; 0 = no card there) be accepted: the human is on
// turn in the play phase and no other card is picked? Also the pointing-hand cursor.
bool HandClickAccepted(const TGameState& s, int p);
// A left click on hand place p: picks the card, or puts the picked card back, and records
// whether the picked card can capture. Returns false (changing nothing) for a refused click.
bool PickHandCard(TGameState& s, int p);

// What a left click on table slot 1..9 (0 = none) would do: lay the picked card on an empty
// slot or play it to the empty centre when it can capture (Play), mark or unmark a table card
// while a card lies in the centre (Mark), or nothing. The pointing hand shows where not None.
enum class TTableClick { None, Play, Mark };
TTableClick TableClickAt(const TGameState& s, int slot);
// Makes that click: PlayCard or ToggleTableSelection; returns what it did.
TTableClick ClickTable(TGameState& s, int slot);

// The table buttons; each returns whether the press did anything.
bool PressToBegin(TGameState& s);   // PlayPhase 1: play begins
bool PressTake(TGameState& s);      // seat 4 takes the marked cards
bool PressNextGame(TGameState& s);  // the deal is over: the next one

}  // namespace dorvessa
