// The player's clicks during a deal: what is refused, picking and taking, the pointing hand,
// the flight's pace, the spoken card names and the computer's capture on the table.
#include "WindowFixture.h"

namespace dorvessa::test {

TEST_F(TRefusedClicks, ClicksThatAreNotAllowedChangeNothing) {
  SetUpDeal();
  TForm1& form = *FForm;
  // Before "To Begin" nothing on the table answers.
  ASSERT_EQ(form.State().PlayPhase, 1);
  std::string before = Snapshot();
  ClickAt(HandCardPoint(1));
  ClickAt(SlotPoint(3));
  EXPECT_EQ(Snapshot(), before) << "before To Begin";
  Click(form.Button7);
  ASSERT_EQ(form.State().PlayPhase, 2);
  const std::pair<int, int> places = CapturingAndNot();
  const int capturing = places.first;
  const int quiet = places.second;
  ASSERT_NE(capturing, 0) << "the fixture hand holds a capturing card";
  ASSERT_NE(quiet, 0) << "and one that cannot capture";

  struct TCase {
    const char* Name;
    std::function<void()> Prepare;  // accepted clicks that set the scene
    std::function<void()> Refused;  // the click that must change nothing
  };
  const std::vector<TCase> cases = {
      {"another card while one is picked", [&] { ClickAt(HandCardPoint(quiet)); },
       [&] { ClickAt(HandCardPoint(capturing)); }},
      {"a card that cannot capture to the centre", [&] { ClickAt(HandCardPoint(quiet)); },
       [&] { ClickAt(SlotPoint(CentreSlot)); }},
      {"an occupied slot", [&] { ClickAt(HandCardPoint(quiet)); }, [&] { ClickAt(SlotPoint(1)); }},
      {"Take with nothing in the centre", [] {},
       [&] { QTest::mouseClick(FForm->Button7, Qt::LeftButton); }},
      {"an empty slot while a card lies in the centre",
       [&] {
         ClickAt(HandCardPoint(capturing));
         ClickAt(SlotPoint(CentreSlot));
       },
       [&] { ClickAt(SlotPoint(5)); }},
      {"Take with an invalid selection",
       [&] {
         ClickAt(HandCardPoint(capturing));
         ClickAt(SlotPoint(CentreSlot));
       },
       [&] { QTest::mouseClick(FForm->Button7, Qt::LeftButton); }},
      {"a right click on a hand card", [] {}, [&] { ClickAt(HandCardPoint(2), Qt::RightButton); }},
      {"Exit to menu during the deal", [] {},
       [&] { QTest::mouseClick(FForm->Button8, Qt::LeftButton); }},
  };
  for (const TCase& c : cases) {
    SetUpDeal();
    Click(FForm->Button7);
    c.Prepare();
    before = Snapshot();
    c.Refused();
    EXPECT_EQ(Snapshot(), before) << c.Name;
    EXPECT_TRUE(FForm->State().GameRunning) << c.Name;
  }
}

TEST_F(TRefusedClicks, PickingPuttingBackAndTakingWork) {
  SetUpDeal();
  TForm1& form = *FForm;
  Click(form.Button7);
  const std::pair<int, int> places = CapturingAndNot();
  const int capturing = places.first;
  const int quiet = places.second;
  ClickAt(HandCardPoint(quiet));
  EXPECT_EQ(form.State().SelectedHandCard, quiet);
  ClickAt(HandCardPoint(quiet));
  EXPECT_EQ(form.State().SelectedHandCard, 0) << "clicked again: put back";
  ClickAt(HandCardPoint(capturing));
  ClickAt(SlotPoint(CentreSlot));
  ASSERT_FALSE(form.State().Table[CentreSlot].IsEmpty());
  EXPECT_FALSE(form.Button7->isEnabled());
  // Mark what the computer would take; Take enables and takes it.
  const TGameState& s = form.State();
  TCardRow hand;
  hand.Fill(EmptyCard);
  TByteRow values;
  values.Fill(EmptyPlace);
  hand[1] = s.Table[CentreSlot];
  values[1] = s.TableValue[CentreSlot];
  TByteSet canTake;
  TByteSet best;
  ASSERT_EQ(ChooseCapture(hand, values, s.Table, canTake, best, false, s.TableValue), 1);
  for (int slot = 1; slot <= 8; ++slot) {
    if (best.Contains(slot)) ClickAt(SlotPoint(slot));
  }
  ASSERT_TRUE(form.Button7->isEnabled());
  const int taken = form.State().TakenCards[4];
  Click(form.Button7);
  EXPECT_GT(form.State().TakenCards[4], taken);
  EXPECT_TRUE(form.State().Table[CentreSlot].IsEmpty());
  EXPECT_EQ(form.State().Turn, 1);
}

// A card move on the hand or the table closes an open balloon first; a refused click leaves
// it standing.
TEST_F(TRefusedClicks, CardMovesCloseAnOpenBalloon) {
  struct TCase {
    const char* Name;
    std::function<void()> Prepare;
    std::function<void()> Click;
    bool Closes;
  };
  const auto quiet = [&] { return CapturingAndNot().second; };
  const auto capturing = [&] { return CapturingAndNot().first; };
  const std::vector<TCase> cases = {
      {"picking a hand card", [] {}, [&] { ClickAt(HandCardPoint(quiet())); }, true},
      {"laying it on an empty slot", [&] { ClickAt(HandCardPoint(quiet())); },
       [&] { ClickAt(SlotPoint(3)); }, true},
      {"playing it to the centre", [&] { ClickAt(HandCardPoint(capturing())); },
       [&] { ClickAt(SlotPoint(CentreSlot)); }, true},
      {"marking a table card",
       [&] {
         ClickAt(HandCardPoint(capturing()));
         ClickAt(SlotPoint(CentreSlot));
       },
       [&] { ClickAt(SlotPoint(1)); }, true},
      {"a refused click on an occupied slot", [&] { ClickAt(HandCardPoint(quiet())); },
       [&] { ClickAt(SlotPoint(1)); }, false},
  };
  for (const TCase& c : cases) {
    SetUpDeal();
    Click(FForm->Button7);
    c.Prepare();
    ShowInfoBalloon(QStringLiteral("Title"), QStringLiteral("Text"), FForm->Button8,
                    TALHintBalloonArrowPosition::bapTopRight);
    ASSERT_EQ(TALHintBalloon::Open().size(), 1u) << c.Name;
    c.Click();
    EXPECT_EQ(TALHintBalloon::Open().empty(), c.Closes) << c.Name;
    CloseHintBalloons();
  }
}

// The pointing hand shows exactly where a left click would be taken.
TEST_F(TRefusedClicks, CursorShowsWhereAClickIsTaken) {
  SetUpDeal();
  // The system's cursors tell the hand from the arrow by their shape.
  FForm->MutableSettings().OwnCursor = false;
  static_cast<TOptionsHost&>(*FForm).OnCursorChanged();
  Click(FForm->Button7);
  const std::pair<int, int> places = CapturingAndNot();
  const auto handAt = [&](QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, FForm->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(FForm.get(), &move);
    return FForm->cursor().shape() != Qt::ArrowCursor;
  };
  EXPECT_TRUE(handAt(HandCardPoint(places.second))) << "a card on turn";
  EXPECT_FALSE(handAt(SlotPoint(3))) << "nothing picked yet";
  EXPECT_FALSE(handAt(QPoint(5, 5))) << "outside hand and table";
  ClickAt(HandCardPoint(places.second));
  EXPECT_FALSE(handAt(HandCardPoint(places.first))) << "another card is picked";
  EXPECT_TRUE(handAt(HandCardPoint(places.second))) << "the picked card goes back";
  EXPECT_TRUE(handAt(SlotPoint(3))) << "an empty slot takes it";
  EXPECT_FALSE(handAt(SlotPoint(CentreSlot))) << "it cannot capture";
  EXPECT_FALSE(handAt(SlotPoint(1))) << "an occupied slot";
  ClickAt(HandCardPoint(places.second));
  ClickAt(HandCardPoint(places.first));
  EXPECT_TRUE(handAt(SlotPoint(CentreSlot))) << "a capturing card goes to the centre";
}

// A played card flies one pixel a frame from its place in the hand to its slot; at speed 1
// every frame waits 2 ms, at speed 6 none, and the path is the same.
TEST_F(TRefusedClicks, FlightPacesBySpeed) {
  struct TRun {
    int Frames = 0;
    qint64 Ms = 0;
  };
  const auto layOne = [&](int speed) {
    SetUpDeal();
    Click(FForm->Button7);
    FForm->Timer1->stop();
    FForm->MutableState().FlyCards = true;
    FForm->MutableSettings().Speed = static_cast<uint8_t>(speed);
    FForm->MutableSettings().SoundOn = false;
    FForm->SetSilent(false);
    ClickAt(HandCardPoint(CapturingAndNot().second));
    const int before = FForm->FlightFrames();
    QElapsedTimer clock;
    clock.start();
    ClickAt(SlotPoint(3));
    TRun run{FForm->FlightFrames() - before, clock.elapsed()};
    EXPECT_FALSE(FForm->State().Table[3].IsEmpty());
    return run;
  };
  const TRun slow = layOne(1);
  const TRun fast = layOne(6);
  const TTableLayout& l = FForm->Layout();
  const TPoint to = PlayFlightEnd(l, 3);
  EXPECT_GE(slow.Frames, std::abs(to.Y - l.Hand[4].Top)) << "one pixel a frame";
  EXPECT_EQ(fast.Frames, slow.Frames);
  EXPECT_GE(slow.Ms, 2 * (slow.Frames - 1));
}

// A right click speaks the card under the mouse from the voice library, in the own hand and
// on the table, and nothing at all with the sound off.
TEST_F(TRefusedClicks, RightClickSpeaksTheCardUnderTheMouse) {
  SetUpDeal();
  ASSERT_TRUE(WriteResourceLibrary(ProgramDir() + "/" + VoiceLibraryFile,
                                   {{std::string(ResRcData), "KR10VOICEENG", {1, 2, 3}}}));
  const TGameState& s = FForm->State();
  struct TCase {
    const char* Name;
    QPoint At;
    TCard Spoken;  // EmptyCard: nothing
  };
  const TCase cases[] = {
      {"hand card 2", HandCardPoint(2), s.Hands[4][2]},
      {"table slot 2", SlotPoint(2), s.Table[2]},
      {"hand card 4", HandCardPoint(4), s.Hands[4][4]},
      {"an empty slot", SlotPoint(7), EmptyCard},
  };
  for (const TCase& c : cases) {
    const std::string before = FForm->Sound().LastSound();
    const std::string state = Snapshot();
    ClickAt(c.At, Qt::RightButton);
    EXPECT_EQ(FForm->Sound().LastSound(),
              c.Spoken.IsEmpty() ? before : VoiceResourceName(c.Spoken, LanguageEnglish))
        << c.Name;
    EXPECT_EQ(Snapshot(), state) << c.Name;
  }
  FForm->MutableSettings().SoundOn = false;
  const std::string before = FForm->Sound().LastSound();
  ClickAt(HandCardPoint(1), Qt::RightButton);
  EXPECT_EQ(FForm->Sound().LastSound(), before) << "the sound is off";
}

// A computer capture stays on the table for 2000 ms, marked; meanwhile the window keeps
// running its events, but the game loop does not move again until the capture is taken.
TEST_F(TRefusedClicks, ComputerCaptureHoldsTheTableTwoSeconds) {
  SetUpDeal();
  Click(FForm->Button7);  // To Begin
  FForm->Timer1->stop();
  TGameState& s = FForm->MutableState();
  for (int p = 1; p <= 4; ++p) ClearPlace(s.Hands[1], s.HandRank[1], s.HandValue[1], p);
  Put(s.Hands[1], s.HandRank[1], s.HandValue[1], 1, 14);  // a five: takes the two and three
  s.HandCount[1] = 1;
  s.Turn = 1;
  FForm->SetSilent(false);
  FForm->MutableSettings().SoundOn = false;
  std::string during;
  std::string afterTick;
  QTimer::singleShot(500, FForm.get(), [&] {
    during = Snapshot();
    FForm->Timer1Timer();  // a tick inside the hold does nothing
    afterTick = Snapshot();
  });
  QElapsedTimer clock;
  clock.start();
  FForm->Timer1Timer();
  const qint64 held = clock.elapsed();
  EXPECT_GE(held, CaptureHoldMs);
  EXPECT_LT(held, CaptureHoldMs + 1500);
  ASSERT_FALSE(during.empty()) << "events ran during the hold";
  EXPECT_EQ(afterTick, during);
  EXPECT_NE(during.find("*"), std::string::npos) << "the capture was marked while it waited";
  EXPECT_TRUE(FForm->State().Table[CentreSlot].IsEmpty());
  EXPECT_EQ(FForm->State().TakenCards[1], 3);
  EXPECT_EQ(FForm->State().Turn, 2);
}

}  // namespace dorvessa::test
