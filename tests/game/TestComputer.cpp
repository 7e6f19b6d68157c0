/*
 * Tests the computer player's choice of a capture and of a discard. Choose runs ChooseCapture on
 * one seat's hand and the table and turns the two returned sets into sorted lists: the table slots
 * of the best capture and the hand places able to capture anything. A randomised test compares
 * this optimised search with the literal procedure bit for bit, and the order of slot subsets the
 * search walks is checked for its size-then-lexicographic layout.
 */
#include <gtest/gtest.h>

#include <random>

#include "GameFixture.h"
#include "LiteralDeal.h"
#include "UComputer.h"

namespace dorvessa {
namespace {

// place is the hand place ChooseCapture returns, 0 when no card captures; slots holds the table
// slots of the best capture and canTake the hand places that can capture at all.
struct TChoice {
  int place;
  std::vector<int> slots;
  std::vector<int> canTake;
};

TChoice Choose(const TGameState& s, int seat) {
  TByteSet canTake, best;
  TChoice c;
  c.place = ChooseCapture(s.Hands[seat], s.HandValue[seat], s.Table, canTake, best,
                          s.FiguresHavePoints, s.TableValue);
  // Slots are read in ascending order, which the expected vectors below rely on; only slots 1..8
  // and hand places 1..4 are scanned.
  for (int i = 1; i <= 8; ++i) {
    if (best.Contains(i)) c.slots.push_back(i);
  }
  for (int i = 1; i <= 4; ++i) {
    if (canTake.Contains(i)) c.canTake.push_back(i);
  }
  return c;
}

TEST(ComputerPlayer, ChoosesTheBestCapture) {
  struct Case {
    const char* name;
    std::initializer_list<const char*> hand;
    std::initializer_list<const char*> table;
    bool figures;
    int place;
    std::vector<int> slots;
  };
  // Several cases pin tie-breaks: with equal captures the lower slot wins, a bonus card among the
  // taken cards outweighs a single, and four plain cards beat three with two clubs. The "##"
  // entries leave gaps the search must step over without counting them.
  const Case cases[] = {
      {"equal singles go to the lower slot", {"5d"}, {"5h", "5s"}, false, 1, {1}},
      {"bonus card beats a single", {"5s"}, {"2c", "3h", "5h"}, false, 1, {1, 2}},
      {"ten of diamonds played first", {"5h", "Td"}, {"Th", "5s"}, false, 2, {1}},
      {"jack takes all eight",
       {"Jc"},
       {"2h", "3h", "4h", "5h", "6h", "7h", "8h", "9h"},
       false,
       1,
       {1, 2, 3, 4, 5, 6, 7, 8}},
      {"four cards beat three with two clubs",
       {"9h"},
       {"4c", "5c", "6s", "2h", "As"},
       false,
       1,
       {3, 4, 5}},
      {"jack is played when the two of clubs cannot take", {"Jc", "2c"}, {"Kd"}, false, 1, {1}},
      {"figures by sum", {"Kh"}, {"Ts", "3d", "Qc"}, true, 1, {1, 2}},
      {"empty slots are skipped", {"7h"}, {"##", "3s", "##", "4d"}, false, 1, {2, 4}},
      {"no capture", {"5h", "Qh"}, {"9s", "Kd"}, false, 0, {}},
      {"no capture on an empty table", {"Jc", "2c"}, {}, false, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TGameState s = test::EmptyPlay(c.figures);
    test::SetHand(s, 1, c.hand);
    test::SetTable(s, c.table);
    const TChoice choice = Choose(s, 1);
    EXPECT_EQ(choice.place, c.place);
    EXPECT_EQ(choice.slots, c.slots);
  }
}

// Place 1 (5 = 2 + 3), place 3 (3 takes 3) and place 4 (the jack takes all) can capture; the king
// at place 2 finds no king to take here.
TEST(ComputerPlayer, CanTakeListsEveryCapturingCard) {
  TGameState s = test::EmptyPlay();
  test::SetHand(s, 1, {"5h", "Kd", "3s", "Jh"});
  test::SetTable(s, {"2c", "3d", "9s"});
  EXPECT_EQ(Choose(s, 1).canTake, (std::vector<int>{1, 3, 4}));
}

TEST(ComputerPlayer, DiscardFollowsTheOrderOfPreference) {
  struct Case {
    std::initializer_list<const char*> hand;
    bool figures;
    int place;
  };
  // The expected value is the hand place discarded; an empty hand gives 0.
  const Case cases[] = {
      {{"2c", "Jc"}, false, 1},  // bonus card before the jack of clubs
      {{"Jc", "2c"}, false, 2},
      {{"Ah", "Ts", "Kd"}, false, 2},  // high non-club first
      {{"9h", "9d", "9s"}, false, 3},  // spades before diamonds before hearts
      {{"3c", "2h"}, false, 2},        // non-clubs before clubs
      {{"Kc", "Ks"}, true, 2},         // with figures: kings first, club king later
      {{"Td", "2c"}, true, 1},
      {{"5h"}, false, 1},
      {{}, false, 0},
  };
  for (const Case& c : cases) {
    TGameState s = test::EmptyPlay(c.figures);
    test::SetHand(s, 1, c.hand);
    EXPECT_EQ(ChooseDiscard(s.Hands[1], c.figures), c.place);
  }
}

// The optimised search answers bit for bit as the literal procedure on random positions.
TEST(ComputerPlayer, MatchesTheLiteralSearch) {
  // The fixed seed keeps the 4000 positions reproducible; odd rounds turn figure values on.
  std::mt19937 rng(7);
  for (int round = 0; round < 4000; ++round) {
    const bool figures = round % 2 == 1;
    TGameState s = test::EmptyPlay(figures);
    std::vector<int> numbers(52);
    for (int i = 0; i < 52; ++i) numbers[static_cast<std::size_t>(i)] = i + 1;
    std::shuffle(numbers.begin(), numbers.end(), rng);
    literal::TRow hand, table;
    literal::TValues handValues{}, tableValues{};
    hand.fill("##");
    table.fill("##");
    std::size_t next = 0;
    // One to four hand cards, then each of the eight slots filled with chance 3 in 4, all drawn in
    // turn from one shuffled deck so no card repeats; at most 12 cards are used.
    const int handCards = 1 + static_cast<int>(rng() % 4);
    for (int p = 1; p <= handCards; ++p) {
      const int n = numbers[next++];
      s.Hands[1][p] = CardOfNumber(n);
      s.HandValue[1][p] = ValueOfNumber(n, figures);
      hand[p] = CardOfNumber(n).Code();
      handValues[p] = ValueOfNumber(n, figures);
    }
    for (int slot = 1; slot <= 8; ++slot) {
      if (rng() % 4 == 0) continue;  // leave gaps
      const int n = numbers[next++];
      s.Table[slot] = CardOfNumber(n);
      s.TableValue[slot] = ValueOfNumber(n, figures);
      table[slot] = CardOfNumber(n).Code();
      tableValues[slot] = ValueOfNumber(n, figures);
    }
    // The literal search returns its sets as bitmasks with bit n for slot or place n, so the lists
    // from Choose are packed the same way before comparing.
    unsigned canTake = 0, best = 0;
    const int expected =
        literal::ChooseCapture(hand, handValues, table, canTake, best, figures, tableValues);
    const TChoice got = Choose(s, 1);
    ASSERT_EQ(got.place, expected) << "round " << round;
    unsigned gotBest = 0, gotCan = 0;
    for (int slot : got.slots) gotBest |= 1u << slot;
    for (int h : got.canTake) gotCan |= 1u << h;
    ASSERT_EQ(gotBest, best) << "round " << round;
    ASSERT_EQ(gotCan, canTake) << "round " << round;
  }
}

TEST(ComputerPlayer, SubsetOrderBySizeThenLexicographic) {
  // SubsetOrder holds the 255 non-empty subsets of eight slots as bytes, bit 0 for slot 1: the 8
  // singles at 0..7, the 28 pairs at 8..35, triples from 36, and all eight last at 254.
  const auto& order = SubsetOrder();
  EXPECT_EQ(order[0], 0x01);    // {1}
  EXPECT_EQ(order[7], 0x80);    // {8}
  EXPECT_EQ(order[8], 0x03);    // {1,2}
  EXPECT_EQ(order[9], 0x05);    // {1,3}
  EXPECT_EQ(order[35], 0xC0);   // {7,8}: last pair
  EXPECT_EQ(order[36], 0x07);   // {1,2,3}
  EXPECT_EQ(order[254], 0xFF);  // {1..8}
  // After sorting, no two adjacent entries may be equal, so no subset appears twice.
  std::vector<uint8_t> sorted(order.begin(), order.end());
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

}  // namespace
}  // namespace dorvessa
