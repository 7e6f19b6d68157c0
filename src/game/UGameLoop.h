#pragma once
// One tick of the game loop (Timer1 during a deal): at most one computer move of this copy,
// the refills, the last table cards to the last taker, and the end of a deal that a seat
// cannot continue. The window calls it every 200 ms; the simulator and tests call it directly.

#include "UDorvInt.h"

namespace dorvessa {

// The deal part of Timer1Timer (from the GameRunning check on).
void Timer1Tick(TGameState& s);
// Deals the next refill when every hand and the centre are empty and the deck has cards, as
// the next tick would; true when it dealt. A copy applies a peer's move only after it, since
// the peer may have ticked first.
bool DealRefillIfDue(TGameState& s);
// The computer's move for `seat`: capture the best set, else lay a card, else end the deal.
void ComputerMove(TGameState& s, int seat);
// Can any card of `seat`'s hand capture on the current table?
bool SeatCanCapture(const TGameState& s, int seat);

}  // namespace dorvessa
