#pragma once
// Scoring of a deal and the end of a game. A deal gives 2 points for most cards (1 each to a
// tie of exactly two), 1 for most clubs (nothing on a tie) and 1 for each bonus card taken, so
// at most 5 points in all. The local human's game result is 3 x his total minus the others'.

#include <array>

#include "UDorvInt.h"

namespace dorvessa {

using TDealPoints = std::array<int, 4>;  // index 0 = seat 1

TDealPoints DealPoints(const Array1<uint8_t, 4>& TakenCards, const Array1<uint8_t, 4>& TakenClubs,
                       const Array1<uint8_t, 4>& TakenBonus);
int32_t GameScoreOf(const Array1<int32_t, 4>& GameTotal);
// Scores the deal; Seat is the seat that cannot move when NoMove is set.
void EndDeal(TGameState& s, int Seat, bool NoMove);
// Button 7 ("Next game") and button 8 ("Exit to menu") after a deal.
struct TEndButtons {
  bool NextGame = false;
  bool ExitToMenu = false;
};
TEndButtons EndDealButtons(const TGameState& s);

}  // namespace dorvessa
