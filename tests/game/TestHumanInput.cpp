#include <gtest/gtest.h>

#include "GameFixture.h"
#include "UCaptures.h"
#include "UComputer.h"
#include "UDeal.h"
#include "UGameLoop.h"
#include "UHumanInput.h"
#include "UScoring.h"
#include "USeededDecks.h"
#include "USimulator.h"

namespace dorvessa {
namespace {

using test::C;

TGameState HumanToMove(std::initializer_list<const char*> hand,
                       std::initializer_list<const char*> table) {
  TGameState s = test::EmptyPlay();
  s.Turn = 4;
  test::SetHand(s, 4, hand);
  test::SetTable(s, table);
  return s;
}

TEST(HumanInput, PickingHandCards) {
  TGameState s = HumanToMove({"5h", "9s", "2d"}, {"5d"});
  s.Turn = 1;
  EXPECT_FALSE(PickHandCard(s, 1));  // not on turn
  s.Turn = 4;
  EXPECT_FALSE(PickHandCard(s, 4));  // no card there
  EXPECT_FALSE(PickHandCard(s, 0));
  EXPECT_TRUE(PickHandCard(s, 2));
  EXPECT_EQ(s.SelectedHandCard, 2);
  EXPECT_FALSE(s.SelectedCanTake);
  EXPECT_FALSE(HandClickAccepted(s, 3));
  EXPECT_FALSE(PickHandCard(s, 3));  // another card is picked: put it back first
  EXPECT_EQ(s.SelectedHandCard, 2);
  EXPECT_TRUE(PickHandCard(s, 2));  // put back
  EXPECT_EQ(s.SelectedHandCard, 0);
  EXPECT_TRUE(PickHandCard(s, 1));
  EXPECT_TRUE(s.SelectedCanTake);  // 5 takes 5
  s.PlayPhase = 1;
  EXPECT_FALSE(HandClickAccepted(s, 1));  // before "To Begin"
}

TEST(HumanInput, LayingAndPlayingThePickedCard) {
  TGameState s = HumanToMove({"9s", "5h"}, {"5d", "##", "3c"});
  ASSERT_TRUE(PickHandCard(s, 1));  // 9 captures nothing here
  EXPECT_EQ(TableClickAt(s, CentreSlot), TTableClick::None);
  EXPECT_EQ(ClickTable(s, CentreSlot), TTableClick::None);
  EXPECT_EQ(TableClickAt(s, 1), TTableClick::None);  // occupied
  EXPECT_EQ(ClickTable(s, 0), TTableClick::None);
  EXPECT_EQ(TableClickAt(s, 2), TTableClick::Play);
  EXPECT_EQ(ClickTable(s, 2), TTableClick::Play);
  EXPECT_EQ(s.Table[2], C("9s"));
  EXPECT_EQ(s.Turn, 1);
  EXPECT_EQ(s.SelectedHandCard, 0);
}

TEST(HumanInput, CapturingWithTheCentreCard) {
  TGameState s = HumanToMove({"7h", "Ks"}, {"3s", "4d", "Kh", "##"});
  ASSERT_TRUE(PickHandCard(s, 1));
  ASSERT_EQ(ClickTable(s, CentreSlot), TTableClick::Play);
  EXPECT_EQ(s.Turn, 4);
  EXPECT_FALSE(PressTake(s));                      // nothing marked yet
  ASSERT_TRUE(PickHandCard(s, 1));                 // the king, now at place 1
  EXPECT_EQ(ClickTable(s, 4), TTableClick::None);  // no laying with a card in the centre
  EXPECT_EQ(ClickTable(s, 1), TTableClick::Mark);
  EXPECT_EQ(ClickTable(s, 2), TTableClick::Mark);
  EXPECT_EQ(ClickTable(s, 3), TTableClick::Mark);
  EXPECT_EQ(ClickTable(s, 3), TTableClick::Mark);  // unmarked again
  EXPECT_TRUE(PressTake(s));
  EXPECT_EQ(s.TakenCards[4], 3);
  EXPECT_EQ(s.Table[3], C("Kh"));
  EXPECT_EQ(s.Turn, 1);
  EXPECT_FALSE(PressTake(s));  // no card in the centre: nothing happens
}

TEST(HumanInput, TableButtonsFollowTheDeal) {
  TGameState s;
  s.ReseedFromClock = false;
  EXPECT_FALSE(PressToBegin(s));  // no deal laid out
  StartDeal(s, false);
  EXPECT_FALSE(PressNextGame(s));
  EXPECT_TRUE(PressToBegin(s));
  EXPECT_EQ(s.PlayPhase, 2);
  EXPECT_FALSE(PressToBegin(s));
}

// A picked card belongs to the deal it was picked in: a new deal, a new game (after one was
// left through the menu) and a deal ended by "No move" all start without one, so no stale
// pick can later play a card to the centre that captures nothing.
TEST(HumanInput, NoPickedCardOutlivesItsDeal) {
  struct TCase {
    const char* Name;
    void (*End)(TGameState&);
  };
  const TCase cases[] = {
      {"next deal", [](TGameState& s) { StartDeal(s, true); }},
      {"new game after leaving", [](TGameState& s) { StartDeal(s, false); }},
      {"no move", [](TGameState& s) { Timer1Tick(s); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A full table that seat 4's five cannot capture, and nothing free to lay it on.
    TGameState s = HumanToMove({"5h", "9s"}, {"2d", "2c", "Kh", "Kd", "Kc", "Ks", "Qh", "Qd"});
    s.ReseedFromClock = false;
    s.DealNo = 3;
    ASSERT_TRUE(PickHandCard(s, 1));
    ASSERT_EQ(s.SelectedHandCard, 1);
    c.End(s);
    EXPECT_EQ(s.SelectedHandCard, 0);
    EXPECT_FALSE(s.SelectedCanTake);
    if (s.DealOver) continue;
    // The next deal: nothing is raised, the centre refuses a click until a card is picked.
    s.PlayPhase = 2;
    s.Turn = LocalSeat;
    EXPECT_EQ(TableClickAt(s, CentreSlot), TTableClick::None);
    EXPECT_TRUE(HandClickAccepted(s, 2));
  }
}

// A scripted player who plays the computer's choices through the same calls as the mouse
// ends a 20-deal game exactly as the simulator does on the same decks.
TEST(HumanInput, ScriptedPlayerPlaysAWholeGame) {
  TGameState s;
  s.ReseedFromClock = false;
  s.FlyCards = false;
  TSimulator sim(false, false);
  test::TSeededDecks decks(77);
  s.NextDeck = decks.Next();
  StartDeal(s, false);
  ASSERT_TRUE(PressToBegin(s));
  for (int guard = 0; guard < 5000; ++guard) {
    if (s.DealOver) {
      if (s.DealNo % 20 == 0) {
        EXPECT_FALSE(PressNextGame(s));  // the game is over: only "Exit to menu"
        break;
      }
      s.NextDeck = decks.Next();
      ASSERT_TRUE(PressNextGame(s));
      ASSERT_TRUE(PressToBegin(s));
      continue;
    }
    if (s.Turn != LocalSeat || s.HandCount[LocalSeat] == 0) {
      Timer1Tick(s);
      continue;
    }
    TByteSet canTake, best;
    const int place =
        ChooseCapture(s.Hands[4], s.HandValue[4], s.Table, canTake, best, false, s.TableValue);
    if (place != 0) {
      ASSERT_TRUE(PickHandCard(s, place));
      ASSERT_EQ(ClickTable(s, CentreSlot), TTableClick::Play);
      for (int slot = 1; slot <= 8; ++slot) {
        if (best.Contains(slot)) {
          ASSERT_EQ(ClickTable(s, slot), TTableClick::Mark);
        }
      }
      ASSERT_TRUE(PressTake(s));
    } else if (LowestFreeSlot(s) != 0) {
      ASSERT_TRUE(PickHandCard(s, ChooseDiscard(s.Hands[4], false)));
      ASSERT_EQ(ClickTable(s, LowestFreeSlot(s)), TTableClick::Play);
    } else {
      Timer1Tick(s);  // cannot move: the loop ends the deal
    }
  }
  ASSERT_EQ(s.DealNo, 20);
  EXPECT_FALSE(EndDealButtons(s).NextGame);
  EXPECT_TRUE(EndDealButtons(s).ExitToMenu);
  for (const Array1<int, 52>& d : decks.Played()) sim.PlayDeal(&d);
  EXPECT_EQ(s.GameTotal, sim.State().GameTotal);
  EXPECT_EQ(s.GameScore, sim.State().GameScore);
}

}  // namespace
}  // namespace dorvessa
