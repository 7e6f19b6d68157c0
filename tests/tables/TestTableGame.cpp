// The table server's own copy of a deal: the hands go where the players' copies put them
// (deck places 1-4 to place 4 ... 13-16 to place 1, 17-20 on the table), place 1 alone starts,
// and the opener is the place every copy names for the first deal of a game.
#include <gtest/gtest.h>

#include "TTableGame.h"
#include "UComputer.h"
#include "UDeal.h"

namespace dorvessa {
namespace {

// Cards 1..52 in dealing order.
const Array1<int, 52> Ordered = [] {
  Array1<int, 52> deck;
  for (int p = 1; p <= 52; ++p) deck[p] = p;
  return deck;
}();

TEST(TableGame, DealsAsThePlayersCopiesDo) {
  TTableGame game;
  game.Deal(Ordered);
  const TGameState& s = game.State();
  for (int place = 1; place <= 4; ++place) {
    SCOPED_TRACE(place);
    const int seat = TTableGame::LocalOfPlace(place);
    for (int h = 1; h <= 4; ++h) EXPECT_EQ(s.Hands[seat][h], CardOfNumber((4 - place) * 4 + h));
  }
  for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(s.Table[slot], CardOfNumber(16 + slot));

  // A player's copy at place 3, dealing from the same deck with its own view, names the same
  // opener once the play begins.
  TGameState copy;
  copy.TourneyRunning = true;
  copy.TourneySeat = 3;
  SetDeck(copy, Ordered);
  StartDeal(copy, false);
  EXPECT_EQ(game.PlaceOnTurn(), 1) << "before the start, place 1's \"hbegin\" is awaited";
  EXPECT_FALSE(game.Begin(2));
  ASSERT_TRUE(game.Begin(1));
  EXPECT_FALSE(game.Begin(1));
  EXPECT_EQ(game.PlaceOnTurn(), NetSeatOfLocal(copy.Turn, 3));
}

TEST(TableGame, ScoresAreThreeTimesOwnPointsLessTheOthers) {
  TTableGame game;
  game.Deal(Ordered);
  ASSERT_TRUE(game.Begin(1));
  // Play the deal out with the computer's choice for whoever is on turn.
  auto move = [&](int place, TNetKind kind, int hand, int slot) {
    TNetMessage m;
    m.Kind = kind;
    m.HandPlace = hand;
    m.Slot = slot;
    return game.Move(place, m) == TMoveCheck::Allowed;
  };
  for (int moves = 0; moves < 200 && !game.Over(); ++moves) {
    const int place = game.PlaceOnTurn();
    const int seat = TTableGame::LocalOfPlace(place);
    const TGameState& s = game.State();
    TByteSet canTake;
    TByteSet best;
    const int hand = ChooseCapture(s.Hands[seat], s.HandValue[seat], s.Table, canTake, best, false, s.TableValue);
    bool ok = true;
    if (hand > 0) {
      ok = move(place, TNetKind::Put, hand, CentreSlot);
      for (int slot = 1; slot <= 8 && ok; ++slot) {
        if (best.Contains(slot)) ok = move(place, TNetKind::Select, 0, slot);
      }
      ok = ok && move(place, TNetKind::Take, 0, 0);
    } else {
      ok = move(place, TNetKind::Put, ChooseDiscard(s.Hands[seat], false), LowestFreeSlot(s));
    }
    ASSERT_TRUE(ok) << "move " << moves;
  }
  ASSERT_TRUE(game.Over());
  const std::array<int, 4> p = game.Points();
  const std::array<int, 4> s = game.Scores();
  const int sum = p[0] + p[1] + p[2] + p[3];
  EXPECT_GT(sum, 0);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(s[i], 4 * p[i] - sum);
  EXPECT_EQ(game.PlaceOnTurn(), 0);
}

}  // namespace
}  // namespace dorvessa
