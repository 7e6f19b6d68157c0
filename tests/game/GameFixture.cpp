/*
 * Test helpers that build card games by hand and check that no card is lost or doubled. C turns a
 * two-character name into a card, EmptyPlay gives a running game with empty hands, table and deck,
 * and SetHand or SetTable then fill places from 1, each through Put so card, rank and value stay
 * in step. CardsConserved counts every card in the undealt deck, the hands and the table, and adds
 * the taken cards to check the 52.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace dorvessa::test {

// Card number is 4 × rank index + suit index + 1, so "2h" is 1 and "As" is 4 × 12 + 3 + 1 = 52;
// "##" is the empty card, and any other letter throws.
TCard C(const std::string& name) {
  if (name == "##") return EmptyCard;
  const std::string ranks = "23456789TJQKA";
  const std::string suits = "hdcs";
  const auto r = ranks.find(name.at(0));
  const auto su = suits.find(name.at(1));
  if (r == std::string::npos || su == std::string::npos) throw std::invalid_argument(name);
  return CardOfNumber(static_cast<int>(4 * r + su + 1));
}

TGameState EmptyPlay(bool figures) {
  TGameState s;
  s.FiguresHavePoints = figures;
  s.GameRunning = true;
  s.PlayPhase = 2;
  s.Turn = 1;
  // NextCard 53 is past the deck's last place (52), so CardsConserved counts no deck cards for
  // this state.
  s.NextCard = 53;
  for (int seat = 1; seat <= 4; ++seat) {
    for (int p = 1; p <= 64; ++p) ClearPlace(s.Hands[seat], s.HandRank[seat], s.HandValue[seat], p);
  }
  for (int p = 1; p <= 64; ++p) ClearPlace(s.Table, s.TableRank, s.TableValue, p);
  return s;
}

namespace {
void Put(const TGameState& s, TCard c, TCard& card, uint8_t& rank, uint8_t& value) {
  const int n = NumberOfCard(c);
  card = c;
  rank = c.IsEmpty() ? EmptyPlace : RankOfNumber(n);
  value = c.IsEmpty() ? EmptyPlace : ValueOfNumber(n, s.FiguresHavePoints);
}
}  // namespace

void SetHand(TGameState& s, int seat, std::initializer_list<const char*> cards) {
  int p = 1;
  s.HandCount[seat] = 0;
  for (const char* name : cards) {
    Put(s, C(name), s.Hands[seat][p], s.HandRank[seat][p], s.HandValue[seat][p]);
    if (!s.Hands[seat][p].IsEmpty()) ++s.HandCount[seat];
    ++p;
  }
}

void SetTable(TGameState& s, std::initializer_list<const char*> cards) {
  int slot = 1;
  for (const char* name : cards) {
    Put(s, C(name), s.Table[slot], s.TableRank[slot], s.TableValue[slot]);
    ++slot;
  }
}

::testing::AssertionResult CardsConserved(const TGameState& s, int takenBefore) {
  int count[53] = {};
  auto add = [&](TCard c) {
    if (!c.IsEmpty()) ++count[NumberOfCard(c)];
  };
  for (int p = s.NextCard; p <= 52; ++p) add(s.Deck[p]);
  for (int seat = 1; seat <= 4; ++seat) {
    for (int p = 1; p <= 64; ++p) add(s.Hands[seat][p]);
    for (int p = 1; p <= 4; ++p) {
      // The first four places of each hand must be filled exactly up to HandCount; a filled place
      // after an empty one is reported as a gap.
      if (s.Hands[seat][p].IsEmpty() != (p > s.HandCount[seat])) {
        return ::testing::AssertionFailure() << "hand " << seat << " has a gap at " << p;
      }
    }
  }
  for (int slot = 1; slot <= 64; ++slot) add(s.Table[slot]);
  int placed = 0;
  for (int n = 1; n <= 52; ++n) {
    if (count[n] > 1) return ::testing::AssertionFailure() << "card " << n << " twice";
    placed += count[n];
  }
  int taken = takenBefore;
  for (int seat = 1; seat <= 4; ++seat) taken += s.TakenCards[seat];
  if (placed + taken != 52) {
    return ::testing::AssertionFailure() << placed << " placed + " << taken << " taken != 52";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace dorvessa::test
