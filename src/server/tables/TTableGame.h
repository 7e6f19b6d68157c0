#pragma once
// TTableGame: the table server's own copy of the deal at one online table. It deals from a deck,
// replays every move with the game's rules and computes the results itself, so that a move no
// honest copy could make is refused before anyone sees it. Places 1..4 are the players' places
// at the table; the state is kept in the view of place 1 (TourneySeat 1), as a player's copy
// keeps it in its own. No Qt, no sockets.

#include <array>

#include "Array1.h"
#include "UDorvInt.h"
#include "UMoveCheck.h"
#include "UNetMessages.h"

namespace dorvessa {

class TTableGame {
 public:
  TTableGame();
  TTableGame(const TTableGame&) = delete;
  TTableGame& operator=(const TTableGame&) = delete;

  // Lays out a new deal from a deck of card numbers in dealing order, as the players' copies do
  // with the deal record: hands of places 4, 3, 2, 1 from deck places 1-4, 5-8, 9-12, 13-16.
  void Deal(const Array1<int, 52>& numbers);
  // The deal as the deal record carries it.
  TNetDeal DealOfTable() const;

  // "hbegin" from `place`: only place 1 starts the play, once.
  bool Begin(int place);
  // A move record of `place` (Put, Select or Take); Allowed when it was applied.
  TMoveCheck Move(int place, const TNetMessage& move);

  bool Dealt() const { return FState.GameRunning; }
  bool Begun() const { return FState.PlayPhase == 2; }
  bool Over() const { return FState.DealOver; }
  // The place whose move (or, before the play, whose "hbegin") is awaited; 0 once it is over.
  int PlaceOnTurn() const;
  // Points of the deal by place (index 0 = place 1) and each place's score: 3 x its points
  // minus the other three places' points.
  std::array<int, 4> Points() const;
  std::array<int, 4> Scores() const;
  const TGameState& State() const { return FState; }

  static int LocalOfPlace(int place);
  static int PlaceOfLocal(int localSeat);

 private:
  // The steps the players' game loops take between moves: refills, the last cards, the end.
  void Settle();

  TGameState FState;
};

}  // namespace dorvessa
