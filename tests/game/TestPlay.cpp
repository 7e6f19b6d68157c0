/*
 * Tests the basic moves: laying a hand card on a slot, playing one to the centre and taking marked
 * cards, the Take button's enabling, and the checks on moves that arrive from another copy.
 * PlayCard moves a card from a hand to a slot; a centre card then waits while ToggleTableSelection
 * marks slots, and TakeCards moves the centre card and the marked ones to the seat's taken counts.
 * The ApplyRemote calls answer with a TMoveCheck and, in these tests, change the board only when
 * it is Allowed.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "UCaptures.h"
#include "UMoveCheck.h"

namespace dorvessa {
namespace {

using test::C;

TEST(Play, LayingClosesTheHandAndPassesTheTurn) {
  TGameState s = test::EmptyPlay();
  test::SetHand(s, 1, {"2h", "3h", "4h", "5h"});
  s.LastTaker = 3;
  // Laying hand place 2 on slot 5 closes the gap: places 3 and 4 shift down one, place 4 becomes
  // empty with value EmptyPlace, the count drops to 3, the turn passes and LastTaker keeps 3 since
  // nothing was taken.
  PlayCard(s, 1, 2, 5, false);
  EXPECT_EQ(s.Hands[1][1], C("2h"));
  EXPECT_EQ(s.Hands[1][2], C("4h"));
  EXPECT_EQ(s.Hands[1][3], C("5h"));
  EXPECT_TRUE(s.Hands[1][4].IsEmpty());
  EXPECT_EQ(s.HandValue[1][4], EmptyPlace);
  EXPECT_EQ(s.HandCount[1], 3);
  EXPECT_EQ(s.Table[5], C("3h"));
  EXPECT_EQ(s.TableValue[5], 3);
  EXPECT_EQ(s.Turn, 2);
  EXPECT_EQ(s.LastTaker, 3);
}

TEST(Play, CaptureCountsCardsClubsAndBonus) {
  TGameState s = test::EmptyPlay();
  s.Turn = 4;
  test::SetHand(s, 4, {"5s", "9h"});
  test::SetTable(s, {"2c", "3h", "Kd"});
  PlayCard(s, 4, 1, CentreSlot, false);
  EXPECT_EQ(s.Turn, 4);                          // playing to the centre keeps the turn
  EXPECT_TRUE(s.Selected.Contains(CentreSlot));  // a human's centre card is marked
  ToggleTableSelection(s, 1);
  ToggleTableSelection(s, 2);
  ToggleTableSelection(s, 3);
  ToggleTableSelection(s, 3);  // unmarked again
  // The centre 5 takes 2c and 3h: three cards, one club, one bonus for 2c; the unmarked king
  // stays, the turn passes to seat 1 and the selection is cleared.
  TakeCards(s, 4);
  EXPECT_EQ(s.TakenCards[4], 3);
  EXPECT_EQ(s.TakenClubs[4], 1);
  EXPECT_EQ(s.TakenBonus[4], 1);
  EXPECT_EQ(s.Table[3], C("Kd"));
  EXPECT_TRUE(s.Table[1].IsEmpty());
  EXPECT_TRUE(s.Table[CentreSlot].IsEmpty());
  EXPECT_EQ(s.Turn, 1);
  EXPECT_EQ(s.LastTaker, 4);
  EXPECT_TRUE(s.Selected.Empty());
}

TEST(Play, TakeButtonFollowsTheSelection) {
  struct Buttons : TGameEvents {
    std::vector<bool> enabled;
    void SetButtonEnabled(int button, bool on) override {
      // Records only button 7's changes, one per toggle, in call order.
      if (button == 7) enabled.push_back(on);
    }
  } buttons;
  TGameState s = test::EmptyPlay();
  s.Events = &buttons;
  s.Turn = 4;
  test::SetHand(s, 4, {"7h"});
  test::SetTable(s, {"3s", "4d", "Kh"});
  PlayCard(s, 4, 1, CentreSlot, false);
  ToggleTableSelection(s, 1);  // 3: not yet
  ToggleTableSelection(s, 2);  // 3 + 4 = 7
  ToggleTableSelection(s, 3);  // the king adds nothing
  ToggleTableSelection(s, 1);  // 4 + K: not valid
  // The button is re-evaluated on every toggle; adding the king at value 0 keeps 3 + 4 valid,
  // while 4 + K alone is not.
  EXPECT_EQ(buttons.enabled, (std::vector<bool>{false, true, true, false}));
}

// Compares hands, table, selection, turn, taken counts and last taker, the parts these refusal
// tests watch.
bool SameBoard(const TGameState& a, const TGameState& b) {
  return a.Hands == b.Hands && a.HandValue == b.HandValue && a.HandCount == b.HandCount &&
         a.Table == b.Table && a.TableValue == b.TableValue && a.Selected == b.Selected &&
         a.Turn == b.Turn && a.TakenCards == b.TakenCards && a.LastTaker == b.LastTaker;
}

// A move from another copy that the check refuses leaves the state untouched.
TEST(Play, RefusedRemoteMovesChangeNothing) {
  TGameState base = test::EmptyPlay();
  base.Turn = 2;
  test::SetHand(base, 2, {"5h", "9s"});
  test::SetTable(base, {"2c", "3h", "##", "Qd"});

  struct Case {
    const char* name;
    int seat, hand, slot;
    bool centreCard;
    TMoveCheck expected;
  };
  // Slot 9 is the centre and 10 is out of range. Place 2 (9) captures nothing among 2, 3 and Q, so
  // it may not go to the centre, while place 1 (5 = 2 + 3) may.
  const Case puts[] = {
      {"not on turn", 3, 1, 5, false, TMoveCheck::NotYourTurn},
      {"empty hand place", 2, 3, 5, false, TMoveCheck::BadHandPlace},
      {"hand place 0", 2, 0, 5, false, TMoveCheck::BadHandPlace},
      {"occupied slot", 2, 1, 1, false, TMoveCheck::SlotOccupied},
      {"slot 10", 2, 1, 10, false, TMoveCheck::BadSlot},
      {"centre without capture", 2, 2, 9, false, TMoveCheck::NoCapture},
      {"centre taken already", 2, 1, 9, true, TMoveCheck::CentreOccupied},
      {"free slot", 2, 1, 3, false, TMoveCheck::Allowed},
      {"centre with capture", 2, 1, 9, false, TMoveCheck::Allowed},
  };
  for (const Case& c : puts) {
    TGameState s = base;
    // Puts 5d in slot 9 so a centre card is already played.
    if (c.centreCard) test::SetTable(s, {"2c", "3h", "##", "Qd", "##", "##", "##", "##", "5d"});
    const TGameState before = s;
    EXPECT_EQ(ApplyRemotePut(s, c.seat, c.hand, c.slot), c.expected) << c.name;
    // An allowed move must change the board and a refused one must leave it as it was.
    EXPECT_EQ(SameBoard(s, before), c.expected != TMoveCheck::Allowed) << c.name;
  }

  // Marks need a centre card; slot 9 itself cannot be marked and slot 3 is empty.
  const Case marks[] = {
      {"mark without centre card", 2, 0, 1, false, TMoveCheck::CentreEmpty},
      {"mark an empty slot", 2, 0, 3, true, TMoveCheck::SlotEmpty},
      {"mark slot 9", 2, 0, 9, true, TMoveCheck::BadSlot},
      {"mark off turn", 1, 0, 1, true, TMoveCheck::NotYourTurn},
      {"mark", 2, 0, 1, true, TMoveCheck::Allowed},
  };
  for (const Case& c : marks) {
    TGameState s = base;
    if (c.centreCard) test::SetTable(s, {"2c", "3h", "##", "Qd", "##", "##", "##", "##", "5d"});
    const TGameState before = s;
    EXPECT_EQ(ApplyRemoteSelect(s, c.seat, c.slot), c.expected) << c.name;
    EXPECT_EQ(SameBoard(s, before), c.expected != TMoveCheck::Allowed) << c.name;
  }

  // First no centre card; then slot 1 alone (2) does not make 5; with DealOver set the take is
  // refused as NotPlaying; once cleared, 2 + 3 takes three cards.
  TGameState s = base;
  EXPECT_EQ(ApplyRemoteTake(s, 2), TMoveCheck::CentreEmpty);
  test::SetTable(s, {"2c", "3h", "##", "Qd", "##", "##", "##", "##", "5d"});
  s.Selected.Include(1);
  const TGameState before = s;
  EXPECT_EQ(ApplyRemoteTake(s, 2), TMoveCheck::NoCapture);
  EXPECT_TRUE(SameBoard(s, before));
  s.DealOver = true;
  s.Selected.Include(2);
  EXPECT_EQ(ApplyRemoteTake(s, 2), TMoveCheck::NotPlaying);
  s.DealOver = false;
  EXPECT_EQ(ApplyRemoteTake(s, 2), TMoveCheck::Allowed);
  EXPECT_EQ(s.TakenCards[2], 3);
}

}  // namespace
}  // namespace dorvessa
