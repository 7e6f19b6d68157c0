// The local human's mouse: hand places and table slots under a point, and which clicks are
// accepted in which state of the game.
#include <gtest/gtest.h>

#include "UHitTest.h"
#include "UHumanInput.h"

namespace dorvessa {
namespace {

constexpr TCard FiveOfClubs{'5', SuitClubs};
constexpr TCard NineOfHearts{'9', SuitHearts};
constexpr TCard KingOfSpades{RankKing, SuitSpades};
constexpr TCard TwoOfDiamonds{'2', SuitDiamonds};
constexpr TCard FiveOfHearts{'5', SuitHearts};
constexpr TCard ThreeOfSpades{'3', SuitSpades};
constexpr TCard SevenOfClubs{'7', SuitClubs};

void Put(TCardRow& cards, TByteRow& ranks, TByteRow& values, int place, TCard card) {
  const int number = NumberOfCard(card);
  cards[place] = card;
  ranks[place] = RankOfNumber(number);
  values[place] = ValueOfNumber(number, false);
}

// The human on turn in the play phase with 5♣ 9♥ K♠ 2♦ against 5♥ and 3♠ on slots 1 and 3:
// the five can capture, the nine cannot.
class HumanInput : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int seat = 1; seat <= 4; ++seat) {
      for (int p = 1; p <= TCardRow::High; ++p) {
        ClearPlace(s.Hands[seat], s.HandRank[seat], s.HandValue[seat], p);
      }
    }
    for (int slot = 1; slot <= TCardRow::High; ++slot) {
      ClearPlace(s.Table, s.TableRank, s.TableValue, slot);
    }
    const TCard hand[] = {FiveOfClubs, NineOfHearts, KingOfSpades, TwoOfDiamonds};
    for (int p = 1; p <= 4; ++p) PutHand(p, hand[p - 1]);
    s.HandCount[4] = 4;
    PutTable(1, FiveOfHearts);
    PutTable(3, ThreeOfSpades);
    s.GameRunning = true;
    s.Turn = 4;
    s.PlayPhase = 2;
  }
  void PutHand(int p, TCard c) { Put(s.Hands[4], s.HandRank[4], s.HandValue[4], p, c); }
  void PutTable(int slot, TCard c) { Put(s.Table, s.TableRank, s.TableValue, slot, c); }

  TGameState s;
  TTableLayout small = LayoutTable(ScaleForWindow(SmallWindow, 0, 0), true);
};

TEST_F(HumanInput, HandPlacesCoverUpToTheNextCardAndTheLastItsWidth) {
  // Four cards fanned at 0, 62, 124, 186 of 260, each 71 wide.
  const int cases[][2] = {{-1, 0},  {0, 1},   {61, 1},  {62, 2},  {185, 3},
                          {186, 4}, {256, 4}, {257, 0}, {259, 0}};
  for (const auto& c : cases) EXPECT_EQ(HandCardAt(s, small, 4, c[0]), c[1]) << c[0];

  // Three cards fit side by side at 19, 93, 167: the gap after a card belongs to it.
  s.HandCount[4] = 3;
  ClearPlace(s.Hands[4], s.HandRank[4], s.HandValue[4], 4);
  const int three[][2] = {{18, 0}, {19, 1}, {92, 1}, {93, 2}, {237, 3}, {238, 0}};
  for (const auto& c : three) EXPECT_EQ(HandCardAt(s, small, 4, c[0]), c[1]) << c[0];
}

TEST_F(HumanInput, EmptyHandPlaceIsNeverHit) {
  ClearPlace(s.Hands[4], s.HandRank[4], s.HandValue[4], 2);
  EXPECT_EQ(HandCardAt(s, small, 4, 70), 0);
  s.HandCount[4] = 0;
  EXPECT_EQ(HandCardAt(s, small, 4, 10), 0);
}

TEST_F(HumanInput, SlotsIncludeTheirRightAndBottomEdges) {
  struct {
    int X, Y, Slot;
  } const cases[] = {
      {20, 9, 1},    {91, 105, 1},   {92, 9, 0},    {19, 9, 0},    {20, 106, 0},
      {109, 9, 2},   {376, 116, 8},  {447, 212, 8}, {448, 212, 0}, {198, 65, 9},
      {269, 161, 9}, {197, 100, 0},  {20, 116, 5},  {0, 0, 0},     {-5, -5, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(SlotAt(small, c.X, c.Y), c.Slot) << c.X << "," << c.Y;

  const TTableLayout large = LayoutTable(ScaleForWindow(LargeWindow, 0, 0), false);
  const TRect r = SlotRect(large, 4);
  EXPECT_EQ(SlotAt(large, r.Right(), r.Bottom()), 4);
  EXPECT_EQ(SlotAt(large, r.Right() + 1, r.Bottom()), 0);
}

TEST_F(HumanInput, OverlappingSlotsGoToTheHigherNumber) {
  // A full screen so small that the cards (71 x 96) are wider than the slots' spacing.
  const TTableLayout tiny = LayoutTable(ScaleForWindow(FullScreen, 380, 250), true);
  const TRect two = SlotRect(tiny, 2);
  ASSERT_LT(two.Left, SlotRect(tiny, 1).Right());
  EXPECT_EQ(SlotAt(tiny, two.Left, two.Top), 2);
  EXPECT_EQ(SlotAt(tiny, two.Left - 1, two.Top), 1);
}

TEST_F(HumanInput, HandClickNeedsTheTurnAndNoOtherPickedCard) {
  struct {
    bool Running;
    int Turn, Phase, Picked, Place;
    bool Accepted;
  } const cases[] = {
      {true, 4, 2, 0, 1, true},  {true, 4, 2, 2, 2, true},   {true, 4, 2, 2, 3, false},
      {true, 1, 2, 0, 1, false}, {true, 4, 1, 0, 1, false},  {false, 4, 2, 0, 1, false},
      {true, 4, 2, 0, 0, false}, {true, 4, 2, 0, 5, false},
  };
  for (const auto& c : cases) {
    s.GameRunning = c.Running;
    s.Turn = static_cast<uint8_t>(c.Turn);
    s.PlayPhase = static_cast<uint8_t>(c.Phase);
    s.SelectedHandCard = static_cast<uint8_t>(c.Picked);
    EXPECT_EQ(HandClickAccepted(s, c.Place), c.Accepted)
        << c.Running << c.Turn << c.Phase << c.Picked << c.Place;
  }
}

TEST_F(HumanInput, PickedCardMustBePutBackBeforeAnotherIsPicked) {
  EXPECT_TRUE(PickHandCard(s, 2));
  EXPECT_EQ(s.SelectedHandCard, 2);
  EXPECT_FALSE(PickHandCard(s, 3));
  EXPECT_EQ(s.SelectedHandCard, 2);
  EXPECT_TRUE(PickHandCard(s, 2));
  EXPECT_EQ(s.SelectedHandCard, 0);
  EXPECT_TRUE(PickHandCard(s, 3));
  EXPECT_EQ(s.SelectedHandCard, 3);
}

TEST_F(HumanInput, PickingRecordsWhetherTheCardCanCapture) {
  ASSERT_TRUE(PickHandCard(s, 1));  // 5 takes the 5, or nothing else
  EXPECT_TRUE(s.SelectedCanTake);
  ASSERT_TRUE(PickHandCard(s, 1));
  ASSERT_TRUE(PickHandCard(s, 2));  // 9: nothing adds up to it
  EXPECT_FALSE(s.SelectedCanTake);
  s.Turn = 2;
  EXPECT_FALSE(PickHandCard(s, 2));
  EXPECT_EQ(s.SelectedHandCard, 2);
}

TEST_F(HumanInput, TableClicksLayPlayOrMark) {
  using enum TTableClick;
  // A picked card that cannot capture: an empty slot takes it, the centre does not.
  ASSERT_TRUE(PickHandCard(s, 2));
  EXPECT_EQ(TableClickAt(s, 2), Play);
  EXPECT_EQ(TableClickAt(s, 9), None);
  EXPECT_EQ(TableClickAt(s, 1), None);  // occupied, and nothing lies in the centre
  EXPECT_EQ(TableClickAt(s, 0), None);
  // A card that captures may go to the centre.
  ASSERT_TRUE(PickHandCard(s, 2));
  ASSERT_TRUE(PickHandCard(s, 1));
  EXPECT_EQ(TableClickAt(s, 9), Play);
  EXPECT_EQ(TableClickAt(s, 8), Play);

  // With a card in the centre only table cards can be marked, picked card or not.
  PutTable(9, SevenOfClubs);
  for (const int picked : {0, 2}) {
    s.SelectedHandCard = static_cast<uint8_t>(picked);
    EXPECT_EQ(TableClickAt(s, 1), Mark) << picked;
    EXPECT_EQ(TableClickAt(s, 3), Mark) << picked;
    EXPECT_EQ(TableClickAt(s, 2), None) << picked;
    EXPECT_EQ(TableClickAt(s, 9), None) << picked;
  }
  s.Turn = 1;
  EXPECT_EQ(TableClickAt(s, 1), None);
}

TEST_F(HumanInput, NothingIsLaidWithoutAPickedCard) {
  EXPECT_EQ(TableClickAt(s, 2), TTableClick::None);
  // A stale pick of an emptied place lays nothing either.
  s.SelectedHandCard = 4;
  s.HandCount[4] = 3;
  ClearPlace(s.Hands[4], s.HandRank[4], s.HandValue[4], 4);
  EXPECT_EQ(TableClickAt(s, 2), TTableClick::None);
}

TEST_F(HumanInput, RightClickSpeaksCardsEvenOffTurn) {
  s.Turn = 2;
  EXPECT_EQ(HandCardToSpeak(s, 3), KingOfSpades);
  EXPECT_EQ(TableCardToSpeak(s, 3), ThreeOfSpades);
  EXPECT_TRUE(TableCardToSpeak(s, 2).IsEmpty());
  EXPECT_TRUE(HandCardToSpeak(s, 0).IsEmpty());
  s.GameRunning = false;
  EXPECT_TRUE(HandCardToSpeak(s, 3).IsEmpty());
}

}  // namespace
}  // namespace dorvessa
