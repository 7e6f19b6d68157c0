#pragma once
// Checks of moves that arrive from other copies or the tournament server, made before the move
// reaches the rule procedures: a refused move leaves the state untouched. Each check answers
// why a move is refused, or TMoveCheck::Allowed.

#include "UDorvInt.h"

namespace dorvessa {

enum class TMoveCheck {
  Allowed,
  NotPlaying,      // no deal running, deal over, or play not begun
  NotYourTurn,     // the seat is not on turn
  BadHandPlace,    // hand place outside 1..4 or empty
  BadSlot,         // slot outside the allowed range
  SlotOccupied,    // laying on a slot that holds a card
  SlotEmpty,       // marking a slot that holds no card
  CentreOccupied,  // a card already lies in the centre
  CentreEmpty,     // marking or taking while no card lies in the centre
  NoCapture,       // a card to the centre that captures nothing, or an invalid selection
};

// The reason in a few words, for logs.
const char* MoveCheckName(TMoveCheck c);

TMoveCheck CheckPlayCard(const TGameState& s, int Seat, int HandIndex, int Slot);
TMoveCheck CheckToggleTableSelection(const TGameState& s, int Seat, int Slot);
TMoveCheck CheckTakeCards(const TGameState& s, int Seat);

// Checks a move of another copy and, when allowed, applies it (without notifying anyone);
// a refused move leaves the state as it was.
TMoveCheck ApplyRemotePut(TGameState& s, int Seat, int HandIndex, int Slot);
TMoveCheck ApplyRemoteSelect(TGameState& s, int Seat, int Slot);
TMoveCheck ApplyRemoteTake(TGameState& s, int Seat);

}  // namespace dorvessa
