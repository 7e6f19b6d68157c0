/*
 * Tests dealing: how the host's seat numbers map into each network copy, which seat moves first,
 * where each card of an ordered deck lands in the opening deal and in the refills, and the deal
 * counters. A dealing copy takes its deck through NextDeck and a receiving copy through SetDeck,
 * and ReseedFromClock is cleared so nothing depends on the clock. NetCopy builds the state one
 * copy sees; MySeat 0 makes it a local game.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "UDeal.h"

namespace dorvessa {
namespace {

// Position p holds card number p, so every deal below hands out cards in number order and the
// expected card at each place can be computed.
Array1<int, 52> OrderedDeck() {
  Array1<int, 52> deck;
  for (int p = 1; p <= 52; ++p) deck[p] = p;
  return deck;
}

TGameState NetCopy(int mySeat, int remoteCount) {
  TGameState s;
  s.NetGame = mySeat != 0;
  s.MySeat = static_cast<uint8_t>(mySeat);
  s.RemoteCount = remoteCount;
  return s;
}

TEST(Deal, SeatMappingBetweenCopies) {
  // Host seat 1..4 as seen by the copy with MySeat 1..4.
  const int expected[5][5] = {
      {}, {0, 1, 2, 3, 4}, {0, 3, 4, 1, 2}, {0, 4, 1, 2, 3}, {0, 2, 3, 4, 1}};
  // For MySeat 2 the host's seat 2 becomes 4 and its seat 4 becomes 2; MySeat 0 leaves the seat
  // number unchanged, as the last check shows.
  for (int m = 1; m <= 4; ++m) {
    for (int hostSeat = 1; hostSeat <= 4; ++hostSeat) {
      EXPECT_EQ(SeatFromHost(hostSeat, m), expected[m][hostSeat]) << "MySeat " << m;
    }
  }
  EXPECT_EQ(SeatFromHost(3, 0), 3);
}

TEST(Deal, FirstSeatTables) {
  // In a local game the first seat cycles with DealNo: deal 6 gives 2 and deal 8 gives 4.
  for (int dealNo = 1; dealNo <= 8; ++dealNo) {
    TGameState s;
    s.DealNo = dealNo;
    EXPECT_EQ(FirstSeatOf(s), dealNo % 4 == 0 ? 4 : dealNo % 4);
  }
  // Rows MySeat 1..4, columns GameDealNo mod 4 = 1, 2, 3, 0.
  const int table[5][4] = {{}, {1, 2, 3, 4}, {3, 4, 1, 2}, {4, 1, 2, 3}, {2, 3, 4, 1}};
  // In network play and in a tourney the first seat comes from GameDealNo and the copy's seat,
  // with DealNo ignored; for MySeat 3 and game 5, (5 - 1) % 4 = 0 picks column 0, seat 4.
  for (int m = 1; m <= 4; ++m) {
    for (int g = 1; g <= 8; ++g) {
      TGameState net = NetCopy(m, 2);
      net.GameDealNo = g;
      net.DealNo = 1;  // ignored in network play
      EXPECT_EQ(FirstSeatOf(net), table[m][(g - 1) % 4]) << "MySeat " << m << " game " << g;
      TGameState tour;
      tour.TourneyRunning = true;
      tour.TourneySeat = m;
      tour.GameDealNo = g;
      EXPECT_EQ(FirstSeatOf(tour), table[m][(g - 1) % 4]);
    }
  }
}

TEST(Deal, OpeningDealPlacesEveryCard) {
  // Deck packets 1..4, 5..8, 9..12, 13..16 by MySeat.
  const int packetSeat[5][4] = {
      {4, 2, 1, 3}, {4, 2, 1, 3}, {2, 4, 3, 1}, {3, 1, 4, 2}, {1, 3, 2, 4}};
  const Array1<int, 52> deck = OrderedDeck();
  for (int m = 0; m <= 4; ++m) {
    TGameState s = NetCopy(m, 2);
    // MySeat 0 and 1 deal from NextDeck themselves; only the copies with MySeat 2..4 are given the
    // deck.
    if (m > 1) SetDeck(s, deck);  // clients receive the deck
    s.NextDeck = &deck;
    s.ReseedFromClock = false;
    StartDeal(s, false);
    for (int packet = 0; packet < 4; ++packet) {
      for (int place = 1; place <= 4; ++place) {
        EXPECT_EQ(s.Hands[packetSeat[m][packet]][place], CardOfNumber(packet * 4 + place))
            << "MySeat " << m;
      }
    }
    // After 16 hand cards, cards 17..20 fill slots 1..4 and slots 5..9 stay empty, so NextCard is
    // 21 and 52 - 20 = 32 cards remain.
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(s.Table[slot], CardOfNumber(16 + slot));
    for (int slot = 5; slot <= 9; ++slot) EXPECT_TRUE(s.Table[slot].IsEmpty());
    EXPECT_EQ(s.NextCard, 21);
    EXPECT_EQ(s.DeckLeft, 32);
    EXPECT_EQ(s.PlayPhase, 1);
    EXPECT_TRUE(test::CardsConserved(s));
  }
}

TEST(Deal, ALocalGameDealsAsItsOwnWhateverMySeatWasLeft) {
  const Array1<int, 52> deck = OrderedDeck();
  for (int m = 1; m <= 4; ++m) {
    TGameState s;
    s.MySeat = static_cast<uint8_t>(m);  // left by an earlier network game
    s.NextDeck = &deck;
    s.ReseedFromClock = false;
    StartDeal(s, false);
    // With NetGame false the leftover MySeat is ignored: card 1 still goes to seat 4 and card 9 to
    // seat 1, as in row 0 above, and seat 2 is not human.
    EXPECT_EQ(s.Hands[4][1], CardOfNumber(1)) << "MySeat " << m;
    EXPECT_EQ(s.Hands[1][1], CardOfNumber(9)) << "MySeat " << m;
    EXPECT_EQ(s.Turn, 1) << "MySeat " << m;
    EXPECT_FALSE(IsHumanSeat(s, 2));
  }
}

TEST(Deal, RefillsCountDownAndFollowTheCopysOrder) {
  // Each refill round hands out 16 cards in four passes; in pass p the card first + (p - 1) * 4 +
  // k goes to place p of the k-th seat in the copy's order. Round one starts at 21 and leaves 16,
  // round two starts at 37 and leaves 0 with NextCard 53.
  const int order[5][4] = {{1, 2, 3, 4}, {1, 2, 3, 4}, {3, 4, 1, 2}, {4, 1, 2, 3}, {2, 3, 4, 1}};
  const Array1<int, 52> deck = OrderedDeck();
  for (int m = 0; m <= 4; ++m) {
    for (bool fly : {false, true}) {
      TGameState s = NetCopy(m, 2);
      s.FlyCards = fly;
      SetDeck(s, deck);
      s.NextCard = 21;
      s.DeckLeft = 32;
      const int expectLeft[3] = {32, 16, 0};
      const int expectNext[3] = {21, 37, 53};
      for (int round = 1; round <= 2; ++round) {
        const int first = s.NextCard;
        DealRound(s);
        EXPECT_EQ(s.NextCard, expectNext[round]);
        EXPECT_EQ(s.DeckLeft, expectLeft[round]);
        for (int pass = 1; pass <= 4; ++pass) {
          for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(s.Hands[order[m][k]][pass], CardOfNumber(first + (pass - 1) * 4 + k));
          }
        }
        // Emptying the hand counts lets the next round deal into places 1..4 again.
        s.HandCount.Fill(0);
      }
      // With NextCard at 53 no card is left, so a third round changes nothing.
      DealRound(s);  // the deck is used up: nothing happens
      EXPECT_EQ(s.NextCard, 53);
    }
  }
}

TEST(Deal, TwoHumansSeeTheSameHands) {
  const Array1<int, 52> deck = OrderedDeck();
  // One host and one client copy, each with MySeat set and no remote count, dealt from the same
  // ordered deck.
  TGameState host = NetCopy(1, 0);
  host.NextDeck = &deck;
  TGameState client = NetCopy(2, 0);
  SetDeck(client, deck);
  StartDeal(host, false);
  StartDeal(client, false);
  // The host's seat 4 is the client's seat 2 and the other way round.
  EXPECT_EQ(host.Hands[4], client.Hands[2]);
  EXPECT_EQ(host.Hands[2], client.Hands[4]);
  EXPECT_EQ(host.Hands[1], client.Hands[3]);
  EXPECT_EQ(host.Table, client.Table);
  // The first seat also agrees once mapped from host to client numbering.
  EXPECT_EQ(SeatFromHost(host.FirstSeat, 2), client.FirstSeat);
}

// StartDeal with true continues the game, raising DealNo and keeping totals; with false it starts
// a new game, resetting GameDealNo to 1 and totals to 0 while DealNo still rises. KeepDealCounters
// skips one increment and is cleared by that call.
TEST(Deal, CountersAndNewGame) {
  TGameState s;
  s.DealNo = 19;
  s.GameTotal.Fill(7);
  StartDeal(s, true);
  EXPECT_EQ(s.DealNo, 20);
  EXPECT_EQ(s.GameTotal[1], 7);
  StartDeal(s, false);
  EXPECT_EQ(s.DealNo, 21);
  EXPECT_EQ(s.GameDealNo, 1);
  EXPECT_EQ(s.GameTotal[1], 0);
  s.KeepDealCounters = true;  // a client's first deal after joining
  StartDeal(s, true);
  EXPECT_EQ(s.DealNo, 21);
  EXPECT_FALSE(s.KeepDealCounters);
  StartDeal(s, true);
  EXPECT_EQ(s.DealNo, 22);
}

// With a fixed seed the shuffle must use each card number exactly once, with DeckValue and
// DeckRank matching the number; a figure is worth 0 exactly when FiguresHavePoints is off.
TEST(Deal, ShuffleIsAPermutationWithFiguresValued) {
  for (bool figures : {false, true}) {
    TGameState s;
    s.FiguresHavePoints = figures;
    s.ReseedFromClock = false;
    s.Random.Seed(99);
    ShuffleDeck(s);
    bool seen[53] = {};
    for (int p = 1; p <= 52; ++p) {
      const int n = NumberOfCard(s.Deck[p]);
      ASSERT_FALSE(seen[n]);
      seen[n] = true;
      EXPECT_EQ(s.DeckValue[p], ValueOfNumber(n, figures));
      EXPECT_EQ(s.DeckRank[p], RankOfNumber(n));
      if (s.Deck[p].IsFigure()) {
        EXPECT_EQ(s.DeckValue[p] == 0, !figures);
      }
    }
  }
}

}  // namespace
}  // namespace dorvessa
