/*
 * Plays many seeded deals and checks them. The step-by-step loop must keep the cards conserved,
 * the point limit and the score formula. TSimulator's trace must equal the literal transcription's
 * and the traces stored in data files. ParseDeckLine must accept or reject deck lines with the
 * listed error texts.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "GameFixture.h"
#include "LiteralDeal.h"
#include "UComputer.h"
#include "UDeal.h"
#include "UDeckFile.h"
#include "UGameLoop.h"
#include "USimulator.h"

namespace dorvessa {
namespace {

// Returns the file's bytes; a path that cannot be opened yields an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Whole deals played step by step: every card in exactly one place after every step, at most
// five points a deal, and the game result formula.
TEST(Simulator, InvariantsOverThousandsOfDeals) {
  for (bool figures : {false, true}) {
    TGameState s;
    s.FiguresHavePoints = figures;
    s.FlyCards = false;
    s.ReseedFromClock = false;
    s.Random.Seed(figures ? 11 : 12);
    for (int deal = 0; deal < 2500; ++deal) {
      // The second argument is true for the first deal and whenever DealNo is a multiple of 20.
      StartDeal(s, deal == 0 || s.DealNo % 20 == 0);
      // Phase 2 is set directly, so no To Begin press is needed.
      s.PlayPhase = 2;
      ASSERT_TRUE(test::CardsConserved(s));
      // A copy, so this deal's points are the differences after it.
      const auto before = s.GameTotal;
      int steps = 0;
      while (!s.DealOver) {
        // A deal still running after 200 steps counts as stuck.
        ASSERT_LT(++steps, 200);
        if (s.Turn == LocalSeat && s.HandCount[LocalSeat] > 0) {
          ComputerMove(s, LocalSeat);
        } else {
          Timer1Tick(s);
        }
        ASSERT_TRUE(test::CardsConserved(s)) << "deal " << deal << " step " << steps;
      }
      int points = 0;
      for (int i = 1; i <= 4; ++i) points += s.GameTotal[i] - before[i];
      ASSERT_LE(points, 5);
      ASSERT_EQ(s.GameScore, 3 * s.GameTotal[4] - s.GameTotal[1] - s.GameTotal[2] - s.GameTotal[3]);
    }
  }
}

// The simulator's trace equals the literal transcription's on the same decks.
TEST(Simulator, MatchesTheLiteralProcedures) {
  for (bool figures : {false, true}) {
    TSimulator sim(figures, true);
    literal::TLiteralGame lit(figures);
    TRandom rng(figures ? 5 : 6);
    for (int deal = 0; deal < 300; ++deal) {
      Array1<int, 52> deck;
      bool drawn[53] = {};
      // drawn has 53 entries so numbers up to 52 index it; repeats are drawn again, so no card
      // appears twice.
      for (int p = 1; p <= 52; ++p) {
        int n;
        do n = rng.Uniform1(52);
        while (drawn[n]);
        drawn[n] = true;
        deck[p] = n;
      }
      // Both sides play the same deck; traces accumulate and are compared once after 300 deals.
      sim.PlayDeal(&deck);
      lit.PlayDeal(deck.FItems);
    }
    const std::string got = sim.TakeTrace();
    ASSERT_EQ(got, lit.Trace);
  }
}

// Fixed-seed traces kept as expected output: a change of behaviour shows as a diff.
TEST(Simulator, SeededTracesAreStable) {
  for (bool figures : {false, true}) {
    TSimulator sim(figures, true);
    sim.Seed(1);
    for (int d = 0; d < 200; ++d) sim.PlayDeal();
    const std::string name = std::string("data/seed1-200") + (figures ? "-figures" : "") + ".trace";
    const std::string expected = ReadFile(name);
    // Keeps a missing trace file from passing as a behaviour change.
    ASSERT_FALSE(expected.empty()) << name;
    EXPECT_EQ(sim.TakeTrace(), expected) << name;
  }
}

TEST(Simulator, DeckLines) {
  std::string all;
  for (int n = 1; n <= 52; ++n) all += (n > 1 ? " " : "") + std::to_string(n);
  struct Case {
    std::string line;
    bool ok;
    const char* error;
  };
  // The bad lines derive from the good one. The 51-card line drops the last number. "2 " replacing
  // the leading "1 " repeats card 2. "53", "0" or "x" replace the leading 1.
  const Case cases[] = {
      {all, true, ""},
      {all + "\r", true, ""},
      {all + " ", false, "more than 52 cards"},
      {all + " 1", false, "more than 52 cards"},
      {all.substr(0, all.rfind(' ')), false, "only 51 cards, 52 expected"},
      {"2 " + all.substr(2), false, "card 2 appears twice"},
      {"53" + all.substr(1), false, "card 1 is 53, outside 1..52"},
      {"0" + all.substr(1), false, "card 1 is 0, outside 1..52"},
      {"x" + all.substr(1), false, "card 1 is not a number"},
      {"1  " + all.substr(2), false, "cards must be separated by single spaces"},
      {"1,2" + all.substr(3), false, "card 1 is not a number"},
      {"", false, "card 1 is not a number"},
  };
  for (const Case& c : cases) {
    Array1<int, 52> deck;
    std::string error;
    EXPECT_EQ(ParseDeckLine(c.line, deck, error), c.ok) << c.line;
    EXPECT_EQ(error, c.error) << c.line;
  }
  EXPECT_TRUE(IsDeckCommentLine("# a comment"));
  EXPECT_TRUE(IsDeckCommentLine(""));
  EXPECT_TRUE(IsDeckCommentLine("\r"));
  EXPECT_FALSE(IsDeckCommentLine(all));
}

}  // namespace
}  // namespace dorvessa
