// Keyboard play through key events on the window: the focus mark, and a whole 20-deal game
// played with the arrow keys, Space and Enter that ends exactly as the simulator's game on the
// same decks. With the option off the same keys change nothing.
#include "USeededDecks.h"
#include "USimulator.h"
#include "WindowFixture.h"

namespace dorvessa::test {

class TKeyboardPlay : public TWindowFixture {
 protected:
  // A key pressed and released on the window, delivered as the platform delivers it. The
  // delivery runs the event loop, where the game's own timer would take steps the test takes
  // itself (more of them on a busy machine): its ticks are held back meanwhile.
  void Key(Qt::Key key) {
    const QSignalBlocker testTicksTheLoop(FForm->Timer1);
    QTest::keyClick(FForm->windowHandle(), key);
  }
  void Keys(Qt::Key key, int times) {
    for (int i = 0; i < times; ++i) Key(key);
  }
  // The mark onto hand place p or table slot `slot`, with the arrow keys only.
  void MarkHandPlace(int p) {
    Key(Qt::Key_Down);
    const int n = FForm->State().HandCount[LocalSeat];
    Keys(Qt::Key_Right, ((p - FForm->KeyFocus().Index) % n + n) % n);
    ASSERT_FALSE(FForm->KeyFocus().OnTable);
    ASSERT_EQ(FForm->KeyFocus().Index, p);
    ASSERT_TRUE(FForm->KeyFocusRect().contains(HandCardPoint(p)));
  }
  void MarkSlot(int slot) {
    Key(Qt::Key_Up);
    Keys(Qt::Key_Right, ((slot - FForm->KeyFocus().Index) % CentreSlot + CentreSlot) % CentreSlot);
    ASSERT_TRUE(FForm->KeyFocus().OnTable);
    ASSERT_EQ(FForm->KeyFocus().Index, slot);
    ASSERT_TRUE(FForm->KeyFocusRect().contains(SlotPoint(slot)));
  }

  // The computer's move for the local seat, made with the keys.
  void KeyboardMove() {
    const TGameState& s = FForm->State();
    TByteSet canTake;
    TByteSet best;
    const int place = ChooseCapture(s.Hands[LocalSeat], s.HandValue[LocalSeat], s.Table, canTake,
                                    best, s.FiguresHavePoints, s.TableValue);
    if (place > 0) {
      MarkHandPlace(place);
      Key(Qt::Key_Space);
      ASSERT_EQ(s.SelectedHandCard, place);
      MarkSlot(CentreSlot);
      Key(Qt::Key_Space);
      ASSERT_FALSE(s.Table[CentreSlot].IsEmpty());
      for (int slot = 1; slot <= 8; ++slot) {
        if (!best.Contains(slot)) continue;
        MarkSlot(slot);
        Key(Qt::Key_Space);
        ASSERT_TRUE(s.Selected.Contains(slot));
      }
      ASSERT_TRUE(FForm->Button7->isEnabled()) << "a valid capture enables Take";
      Key(Qt::Key_Return);
      ASSERT_TRUE(s.Table[CentreSlot].IsEmpty()) << "Enter took the cards";
      ++FHumanCaptures;
    } else if (const int slot = LowestFreeSlot(s); slot != 0) {
      MarkHandPlace(ChooseDiscard(s.Hands[LocalSeat], s.FiguresHavePoints));
      Key(Qt::Key_Space);
      MarkSlot(slot);
      Key(Qt::Key_Space);
      ASSERT_FALSE(s.Table[slot].IsEmpty());
      ++FHumanLays;
    }
  }
};

TEST_F(TKeyboardPlay, TwentyDealsWithTheKeysEndAsTheSimulator) {
  TForm1& form = Open();
  form.MutableSettings().KeyboardPlay = true;
  test::TSeededDecks decks(77);
  form.MutableState().NextDeck = decks.Next();
  FDialogs->Welcome.push_back({true, "Kira", "k"});
  Click(form.Button6);
  ASSERT_TRUE(form.State().GameRunning);
  ASSERT_EQ(form.State().FiguresHavePoints, false);

  for (int step = 0; step < 200000 && !form.MenuShown(); ++step) {
    const TGameState& s = form.State();
    if (s.PlayPhase == 1 && form.Button7->isEnabled()) {
      Key(Qt::Key_Return);  // "To Begin"
      ASSERT_EQ(s.PlayPhase, 2);
    } else if (s.Turn == TurnDealOver) {
      if (form.Button7->isEnabled()) {
        const int deal = s.DealNo;
        form.MutableState().NextDeck = decks.Next();
        Key(Qt::Key_Return);  // "Next game"
        ASSERT_EQ(s.DealNo, deal + 1);
      } else {
        Click(form.Button8);
      }
    } else if (s.Turn == LocalSeat && s.PlayPhase == 2 && s.Table[CentreSlot].IsEmpty() &&
               s.HandCount[LocalSeat] > 0) {
      const std::string before = Snapshot();
      KeyboardMove();
      if (HasFatalFailure()) return;
      if (Snapshot() == before) form.Timer1Timer();  // stuck: the loop ends the deal
    } else {
      form.Timer1Timer();
    }
  }
  ASSERT_TRUE(form.MenuShown());
  ASSERT_EQ(decks.Played().size(), 20u);
  EXPECT_GT(FHumanCaptures, 0);
  EXPECT_GT(FHumanLays, 0);
  TSimulator sim(false, false);
  for (const Array1<int, 52>& d : decks.Played()) sim.PlayDeal(&d);
  EXPECT_EQ(form.State().GameTotal, sim.State().GameTotal);
  EXPECT_EQ(form.State().GameScore, sim.State().GameScore);
}

// With the option off (as every older settings file reads) the keys do nothing at the table;
// with it on, the mark wraps around the hand and the table and follows Up and Down.
TEST_F(TKeyboardPlay, KeysActOnlyWithTheOptionAndTheMarkWraps) {
  TForm1& form = Open();
  ASSERT_FALSE(form.Settings().KeyboardPlay);
  FDialogs->Welcome.push_back({true, "Lev", "l"});
  Click(form.Button6);
  const TGameState& s = form.State();
  ASSERT_EQ(s.PlayPhase, 1);
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Up, Qt::Key_Space}) Key(key);
  EXPECT_EQ(s.PlayPhase, 1) << "Enter is no button press without the option";
  EXPECT_FALSE(form.KeyFocus().OnTable) << "Up moved no mark";

  form.MutableSettings().KeyboardPlay = true;
  form.OnKeyboardPlayChanged();
  Key(Qt::Key_Return);
  ASSERT_EQ(s.PlayPhase, 2);
  const int cards = s.HandCount[LocalSeat];
  ASSERT_GT(cards, 1);
  struct TCase {
    Qt::Key Key;
    bool OnTable;
    int Index;
  };
  const TCase walk[] = {{Qt::Key_Left, false, cards},     {Qt::Key_Right, false, 1},
                        {Qt::Key_Up, true, CentreSlot},   {Qt::Key_Right, true, 1},
                        {Qt::Key_Left, true, CentreSlot}, {Qt::Key_Left, true, 8},
                        {Qt::Key_Down, false, 1}};
  for (const TCase& c : walk) {
    Key(c.Key);
    EXPECT_EQ(form.KeyFocus().OnTable, c.OnTable) << c.Key;
    EXPECT_EQ(form.KeyFocus().Index, c.Index) << c.Key;
  }
}

}  // namespace dorvessa::test
