// A game at its edges: a picked card must not outlive its game, a club row that changed under
// the welcome dialog must not start a session, and a close request waits for the move that is
// running.
#include "UDialogMessages.h"
#include "WindowFixture.h"

namespace dorvessa::test {

TEST_F(TRefusedClicks, NoPickedCardSurvivesAnAbandonedGame) {
  SetUpDeal();
  Click(FForm->Button7);  // To Begin
  const int capturing = CapturingAndNot().first;
  ASSERT_NE(capturing, 0);
  ClickAt(HandCardPoint(capturing));
  ASSERT_EQ(FForm->State().SelectedHandCard, capturing);
  ASSERT_TRUE(FForm->State().SelectedCanTake);
  FDialogs->YesNo.push_back(true);
  FForm->Quit->trigger();
  ASSERT_TRUE(FForm->MenuShown());

  FDialogs->Welcome.push_back({true, "Clara", "x"});
  Click(FForm->Button6);
  ASSERT_TRUE(FForm->State().GameRunning);
  EXPECT_EQ(FForm->State().SelectedHandCard, 0) << "no card is raised in the new game";
  EXPECT_FALSE(FForm->State().SelectedCanTake);
  // Nothing picked: the centre refuses a card until one that captures is picked.
  Click(FForm->Button7);
  FForm->MutableState().Turn = LocalSeat;
  const std::string before = Snapshot();
  ClickAt(SlotPoint(CentreSlot));
  EXPECT_EQ(Snapshot(), before);
}

// The member's row is read when the game starts; if the club file changed since the click
// (another copy of the game, an editor) the game is refused with the club file's message, and
// nothing is written, so no member row without a name and password can appear.
TEST_F(TWindowFixture, MemberWhoseRowChangedIsRefusedWithTheClubMessage) {
  TForm1& form = Open();
  FDialogs->Welcome.push_back({true, "Boris", "pw1"});
  Click(form.Button6);
  ASSERT_EQ(PlayToMenu(1), 1);
  int slot = 0;
  QPushButton* members[5] = {form.Button1, form.Button2, form.Button3, form.Button4, form.Button5};
  for (int k = 0; k < 5; ++k) {
    if (members[k]->text().startsWith(QStringLiteral("Boris"))) slot = k + 1;
  }
  ASSERT_NE(slot, 0);
  const std::string club = ClubPath();
  const std::string original = *ReadFileBytes(club);

  struct TCase {
    const char* Name;
    std::function<void()> Change;
    TRecordsWord Word;
  };
  const std::vector<TCase> cases = {
      {"row removed", [&] { ASSERT_TRUE(RemoveMember(TClubFile{club}, slot).Ok); },
       TRecordsWord::IncorrectFile},
      {"file damaged", [&] { ASSERT_TRUE(WriteFileAtomic(club, "not a club\r\n")); },
       TRecordsWord::IncorrectFile},
      {"file gone", [&] { ASSERT_TRUE(QFile::remove(QString::fromStdString(club))); },
       TRecordsWord::CantFindFile},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ASSERT_TRUE(WriteFileAtomic(club, original));
    FDialogs->OnOpen = [&](const std::string& dialog) {
      if (dialog == "Welcome") c.Change();
    };
    const int messages = FDialogs->Count("Message");
    FDialogs->Welcome.push_back({true, "Boris", "pw1"});
    Click(members[slot - 1]);
    FDialogs->OnOpen = nullptr;
    EXPECT_FALSE(form.State().GameRunning);
    EXPECT_TRUE(form.MenuShown());
    ASSERT_EQ(FDialogs->Count("Message"), messages + 1);
    const QString expected = RecordsMessageText(TRecordsMessage().Word(c.Word)) +
                             QStringLiteral(" \"") + QString::fromStdString(club) +
                             QStringLiteral("\"!");
    EXPECT_EQ(FDialogs->Texts.back(), expected);
  }
  // With the file as it was, the member plays again.
  ASSERT_TRUE(WriteFileAtomic(club, original));
  FDialogs->Welcome.push_back({true, "Boris", "pw1"});
  Click(members[slot - 1]);
  EXPECT_TRUE(form.State().GameRunning);
  EXPECT_EQ(form.State().DealNo, 2);
}

// The window manager's close request during a card flight or the computer's 2-second hold is
// answered when that step is over: the leave question comes after the move, never inside it.
TEST_F(TRefusedClicks, CloseRequestWaitsForTheRunningStep) {
  for (const bool hold : {false, true}) {
    SCOPED_TRACE(hold ? "capture hold" : "card flight");
    SetUpDeal();
    Click(FForm->Button7);  // To Begin
    FForm->Timer1->stop();
    TGameState& s = FForm->MutableState();
    int framesAsked = -1;
    bool centreFullAsked = false;
    FDialogs->OnOpen = [&](const std::string& dialog) {
      if (dialog != "Question") return;
      framesAsked = FForm->FlightFrames();
      centreFullAsked = !FForm->State().Table[CentreSlot].IsEmpty();
    };
    if (hold) {
      // Seat 1 captures the two and the three with its five and holds the table.
      for (int p = 1; p <= 4; ++p) ClearPlace(s.Hands[1], s.HandRank[1], s.HandValue[1], p);
      Put(s.Hands[1], s.HandRank[1], s.HandValue[1], 1, 14);
      s.HandCount[1] = 1;
      s.Turn = 1;
      FForm->SetSilent(false);
      FForm->MutableSettings().SoundOn = false;
      QTimer::singleShot(300, FForm.get(), [this] { FForm->close(); });
      FForm->Timer1Timer();
      FForm->SetSilent(true);
    } else {
      s.FlyCards = true;
      ClickAt(HandCardPoint(CapturingAndNot().second));
      // Asked while the card flies to the free slot.
      QTimer::singleShot(0, FForm.get(), [this] { FForm->close(); });
      ClickAt(SlotPoint(3));
      ASSERT_GT(FForm->FlightFrames(), 1);
    }
    const int framesAfterMove = FForm->FlightFrames();
    EXPECT_EQ(FDialogs->Count("Question"), 0) << "nothing is asked inside the step";
    for (int i = 0; i < 200 && FDialogs->Count("Question") == 0; ++i) QTest::qWait(5);
    EXPECT_EQ(FDialogs->Count("Question"), 1) << "the request is answered after it";
    EXPECT_EQ(framesAsked, framesAfterMove);
    EXPECT_FALSE(centreFullAsked);
    EXPECT_TRUE(FForm->State().GameRunning) << "No keeps the game";
    FDialogs->OnOpen = nullptr;
    FDialogs->Log.clear();
  }
}

}  // namespace dorvessa::test
