// The main window driven like a person drives it: mouse clicks on the buttons, the own hand
// and the table, the main timer's ticks, and the answers of the dialogs. Whole games are
// played to their end and the records they leave are read back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <sstream>

#include "FMain.h"
#include "FOptions.h"
#include "UClubTable.h"
#include "UComputer.h"
#include "UDialogKit.h"
#include "UHintBalloon.h"
#include "UHistory.h"
#include "UOwnArchive.h"
#include "UPictureWrite.h"
#include "URating.h"
#include "UScriptedDialogs.h"
#include "USoundNames.h"
#include "UWords.h"
#include "UWordsRows.h"

namespace dorvessa {
namespace {

// One window with its records in a fresh folder, past the title screen, silent, no flights.
class TWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FHome.isValid());
    qputenv("XDG_DATA_HOME", FHome.path().toUtf8());
  }
  TForm1& Open(int windowSize = SmallWindow) {
    auto own = TResourceLibrary::OpenMemory(OwnArchiveBytes());
    EXPECT_TRUE(own.has_value());
    auto dialogs = std::make_unique<TScriptedDialogs>();
    FDialogs = dialogs.get();
    FForm = std::make_unique<TForm1>(std::move(*own), std::move(dialogs));
    FForm->SetSilent(true);
    FForm->SetFullScreenClient({1920, 1080});
    FForm->FormPaint();
    FForm->MutableSettings().FlyCards = false;
    FForm->MutableSettings().WindowSize = static_cast<uint8_t>(windowSize);
    FForm->ApplyWindowSize();
    FForm->show();
    FForm->FormKeyUp();
    FForm->Timer1->stop();  // the test ticks the loop itself
    return *FForm;
  }
  std::string ProgramDir() const { return FHome.path().toStdString() + "/qel/dorvessa4"; }
  std::string ClubPath() const { return ProgramDir() + "/Dorvessa4.clb"; }

  // Clicks at a point of the window, as the mouse does.
  void ClickAt(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(FForm.get(), button, {}, at);
  }
  QPoint HandCardPoint(int place) const {
    const TTableLayout& l = FForm->Layout();
    const TGameState& s = FForm->State();
    const auto cards = HandCardPositions(l, LocalSeat, s.HandCount[LocalSeat], s.SelectedHandCard);
    const TRect& hand = l.Hand[LocalSeat];
    return {hand.Left + cards[static_cast<std::size_t>(place - 1)].X + 2,
            hand.Top + l.Card.CardH / 2};
  }
  QPoint SlotPoint(int slot) const {
    const TTableLayout& l = FForm->Layout();
    const TPoint at = SlotWindowPosition(l, slot);
    return {at.X + l.Card.CardW / 2, at.Y + l.Card.CardH / 2};
  }
  void Click(QPushButton* button) {
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // The local player's move, made with the mouse: the best capture when there is one (pick
  // the card, play it to the centre, mark the cards, "Take"), else the first card on the
  // first free slot. A player who can do neither waits for the loop to end the deal.
  void HumanMove() {
    const TGameState& s = FForm->State();
    TByteSet canTake;
    TByteSet best;
    const int place = ChooseCapture(s.Hands[LocalSeat], s.HandValue[LocalSeat], s.Table, canTake,
                                    best, s.FiguresHavePoints, s.TableValue);
    if (place > 0) {
      ClickAt(HandCardPoint(place));
      ClickAt(SlotPoint(CentreSlot));
      for (int slot = 1; slot <= 8; ++slot) {
        if (best.Contains(slot)) ClickAt(SlotPoint(slot));
      }
      ASSERT_TRUE(FForm->Button7->isEnabled()) << "a valid capture enables Take";
      Click(FForm->Button7);
      ++FHumanCaptures;
    } else if (const int slot = LowestFreeSlot(s); slot != 0) {
      ClickAt(HandCardPoint(1));
      ClickAt(SlotPoint(slot));
      ++FHumanLays;
    }
  }

  // Plays deals until the window is back on the menu screen; Exit to menu only when Next
  // game is no longer offered. Returns the deals played.
  int PlayToMenu(int maxDeals = 40) {
    int deals = 0;
    for (int step = 0; step < 200000 && !FForm->MenuShown(); ++step) {
      const TGameState& s = FForm->State();
      if (s.PlayPhase == 1 && FForm->Button7->isEnabled()) {
        Click(FForm->Button7);
      } else if (s.Turn == TurnDealOver) {
        ++deals;
        if (FForm->Button7->isEnabled() && deals < maxDeals) {
          Click(FForm->Button7);
        } else {
          Click(FForm->Button8);
        }
      } else if (s.Turn == LocalSeat && s.PlayPhase == 2 && s.Table[CentreSlot].IsEmpty() &&
                 s.HandCount[LocalSeat] > 0) {
        const std::string before = Snapshot();
        HumanMove();
        if (Snapshot() == before) FForm->Timer1Timer();  // stuck: the loop ends the deal
      } else {
        FForm->Timer1Timer();
      }
    }
    return deals;
  }

  // The parts of the state a click may change.
  std::string Snapshot() const {
    const TGameState& s = FForm->State();
    std::ostringstream out;
    for (int seat = 1; seat <= 4; ++seat) {
      for (int p = 1; p <= 4; ++p) out << s.Hands[seat][p].Code();
      out << int(s.HandCount[seat]) << '|';
    }
    for (int slot = 1; slot <= 9; ++slot) {
      out << s.Table[slot].Code() << (s.Selected.Contains(slot) ? "*" : "");
    }
    out << '|' << int(s.Turn) << int(s.PlayPhase) << int(s.SelectedHandCard) << s.SelectedCanTake
        << int(s.TakenCards[4]) << s.DealOver;
    return out.str();
  }

  QTemporaryDir FHome;
  std::unique_ptr<TForm1> FForm;
  TScriptedDialogs* FDialogs = nullptr;
  int FHumanCaptures = 0;
  int FHumanLays = 0;
};

std::optional<std::string> MemberRow(const std::string& clubPath, const std::string& name) {
  const auto lines = ReadClubFile(clubPath);
  if (!lines) return std::nullopt;
  for (int i = 0; i < 5; ++i) {
    if ((*lines)[static_cast<std::size_t>(i)].rfind(name, 0) == 0) {
      return (*lines)[static_cast<std::size_t>(i)];
    }
  }
  return std::nullopt;
}

TEST_F(TWindowFixture, NewcomerPlaysTwentyDealsAndTheRecordsFollow) {
  TForm1& form = Open();
  ASSERT_TRUE(form.MenuShown());
  FDialogs->Welcome.push_back({true, "Alexandra", "abc"});
  Click(form.Button6);
  ASSERT_FALSE(form.MenuShown());
  ASSERT_TRUE(form.State().GameRunning);
  EXPECT_EQ(form.State().DealNo, 1);

  const int deals = PlayToMenu();
  ASSERT_TRUE(form.MenuShown());
  EXPECT_EQ(deals, 20);
  EXPECT_GT(FHumanCaptures, 0);
  EXPECT_GT(FHumanLays, 0);
  const TGameState& s = form.State();
  EXPECT_EQ(s.DealNo, 20);
  EXPECT_EQ(s.GameDealNo, 20);
  EXPECT_FALSE(s.GameRunning);

  // The end-of-game dialog, once, with the cycle score.
  EXPECT_EQ(FDialogs->Count("EndGame"), 1);
  EXPECT_EQ(FDialogs->Count("Message"), 0) << "no record write failed";

  // The history line.
  const THistoryCheck history = CheckHistoryFile(ProgramDir(), "Dorvessa4", 1);
  ASSERT_TRUE(history.Valid);
  ASSERT_EQ(history.DataLines, 1);
  const auto rows = HistoryRows(history);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NE(rows[0].Player.find("Alexandra"), std::string::npos);
  EXPECT_EQ(std::stoi(rows[0].Games), 20);
  EXPECT_EQ(std::stoi(rows[0].Result), s.GameScore);
  EXPECT_EQ(rows[0].Kind, 'L');

  // The club row: 20 deals, a new cycle begun, and the rating = score per deal; the finished
  // cycle's score went to the table of best cycles.
  const auto row = MemberRow(ClubPath(), "Alexandra");
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->substr(30, 7), "     20");
  EXPECT_EQ(std::stoi(row->substr(38, 6)), 0);
  EXPECT_EQ(FDialogs->LastPlace.Score, s.ShownScore);
  if (FDialogs->LastPlace.Place > 0) {
    const auto champions = ReadChampions(*ReadClubFile(ClubPath()));
    const auto& entry = champions[static_cast<std::size_t>(FDialogs->LastPlace.Place - 1)];
    EXPECT_EQ(entry.Name.rfind("Alexandra", 0), 0u);
    EXPECT_EQ(std::stoi(entry.Score), s.ShownScore);
  }
  EXPECT_EQ(row->substr(20, 10), FormatRating6(s.GameScore / 20.0));
  EXPECT_DOUBLE_EQ(form.Session().Rating, std::round(s.GameScore / 20.0 * 1e6) / 1e6);
  // The member list of the menu shows the new member.
  bool listed = false;
  for (QPushButton* b : {form.Button1, form.Button2, form.Button3, form.Button4, form.Button5}) {
    listed = listed || b->text().startsWith(QStringLiteral("Alexandra"));
  }
  EXPECT_TRUE(listed);
}

TEST_F(TWindowFixture, MemberLogsInAgainAndAbandoningRemovesIt) {
  TForm1& form = Open();
  FDialogs->Welcome.push_back({true, "Boris", "pw1"});
  Click(form.Button6);
  ASSERT_EQ(PlayToMenu(1), 1);  // one deal, then "Exit to menu"
  const auto row = MemberRow(ClubPath(), "Boris");
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->substr(30, 7), "      1");
  EXPECT_EQ(FDialogs->Count("EndGame"), 0) << "no dialog in the middle of a cycle";

  // The member's button logs in with its stored counters.
  int slot = 0;
  QPushButton* members[5] = {form.Button1, form.Button2, form.Button3, form.Button4, form.Button5};
  for (int k = 0; k < 5; ++k) {
    if (members[k]->text().startsWith(QStringLiteral("Boris"))) slot = k + 1;
  }
  ASSERT_NE(slot, 0);
  FDialogs->Welcome.push_back({true, "Boris", "pw1"});
  Click(members[slot - 1]);
  ASSERT_TRUE(form.State().GameRunning);
  EXPECT_EQ(form.State().DealNo, 2) << "the stored deal count goes on";
  EXPECT_TRUE(form.GenCount->isEnabled());
  EXPECT_TRUE(form.Quit->isEnabled());

  // Abandoning: No changes nothing; Yes leaves the club and writes no history.
  const std::string before = Snapshot();
  FDialogs->YesNo.push_back(false);
  form.Quit->trigger();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(form.State().GameRunning);
  FDialogs->YesNo.push_back(true);
  form.Quit->trigger();
  EXPECT_TRUE(form.MenuShown());
  EXPECT_FALSE(form.State().GameRunning);
  EXPECT_FALSE(MemberRow(ClubPath(), "Boris").has_value());
  EXPECT_EQ(CheckHistoryFile(ProgramDir(), "Dorvessa4", 1).DataLines, 1);
  EXPECT_FALSE(form.Quit->isEnabled());
}

// A deal in the play phase with the local player on turn and a known hand and table.
class TRefusedClicks : public TWindowFixture {
 protected:
  static void Put(TCardRow& cards, TByteRow& ranks, TByteRow& values, int place, int number) {
    cards[place] = CardOfNumber(number);
    ranks[place] = RankOfNumber(number);
    values[place] = ValueOfNumber(number, false);
  }
  void SetUpDeal() {
    TForm1& form = Open();
    FDialogs->Welcome.push_back({true, "Clara", "x"});
    Click(form.Button6);
    TGameState& s = form.MutableState();
    // Hand of seat 4: a five, a seven, a king and an ace; on the table a two and a three.
    for (int p = 1; p <= 4; ++p) ClearPlace(s.Hands[4], s.HandRank[4], s.HandValue[4], p);
    const int hand[4] = {13, 21, 45, 49};
    for (int p = 1; p <= 4; ++p) Put(s.Hands[4], s.HandRank[4], s.HandValue[4], p, hand[p - 1]);
    s.HandCount[4] = 4;
    for (int slot = 1; slot <= 9; ++slot) ClearPlace(s.Table, s.TableRank, s.TableValue, slot);
    Put(s.Table, s.TableRank, s.TableValue, 1, 1);
    Put(s.Table, s.TableRank, s.TableValue, 2, 5);
    s.Turn = LocalSeat;
    form.RefreshTable();
  }
  // The hand place of a card that captures and one that does not.
  std::pair<int, int> CapturingAndNot() const {
    const TGameState& s = FForm->State();
    TByteSet canTake;
    TByteSet best;
    ChooseCapture(s.Hands[4], s.HandValue[4], s.Table, canTake, best, false, s.TableValue);
    int yes = 0;
    int no = 0;
    for (int p = 1; p <= 4; ++p) (canTake.Contains(p) ? yes : no) = p;
    return {yes, no};
  }
};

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

// Card flights only show what happens: the same deals played with and without them end
// with the same cards in the same places, and the window ends on the table, not on a frame.
TEST_F(TWindowFixture, FlightsChangeNothingOfTheGame) {
  std::string ends[2];
  for (const bool fly : {false, true}) {
    TForm1& form = Open();
    form.MutableSettings().FlyCards = fly;
    form.MutableState().ReseedFromClock = false;
    form.MutableState().Random.Seed(20261212);
    FDialogs->Welcome.push_back({true, "Fedor", "f"});
    Click(form.Button6);
    ASSERT_EQ(PlayToMenu(2), 2);
    ends[fly ? 1 : 0] = Snapshot() + std::to_string(form.State().GameScore);
    if (fly) {
      EXPECT_GT(form.FlightFrames(), 1000) << "deals, plays and captures fly";
    } else {
      EXPECT_EQ(form.FlightFrames(), 0);
    }
    const QImage shown = form.grab().toImage();
    EXPECT_EQ(shown.size(), QSize(760, 500));
    FForm.reset();
    qputenv("XDG_DATA_HOME", FHome.path().toUtf8());
  }
  EXPECT_EQ(ends[0], ends[1]);
}

// The pointing hand shows exactly where a left click would be taken.
TEST_F(TRefusedClicks, CursorShowsWhereAClickIsTaken) {
  SetUpDeal();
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

TEST_F(TWindowFixture, ClosingDuringAGameAsksAndNoKeepsIt) {
  TForm1& form = Open();
  FDialogs->Welcome.push_back({true, "Dora", "q"});
  Click(form.Button6);
  const std::string before = Snapshot();
  FDialogs->YesNo.push_back(false);
  EXPECT_FALSE(form.close());
  EXPECT_EQ(FDialogs->Count("Question"), 1);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(form.State().GameRunning);
  FDialogs->YesNo.push_back(true);
  EXPECT_TRUE(form.close());
  // The settings were written on the way out.
  EXPECT_TRUE(QFile::exists(QString::fromStdString(ProgramDir() + "/Dorvessa4.ini")));
}

TEST_F(TWindowFixture, BrokenClubFileStopsTheProgram) {
  // A club file that fails its check: the window says which file and closes.
  const QString dir = FHome.path() + QStringLiteral("/qel/dorvessa4");
  QDir().mkpath(dir);
  QFile bad(dir + QStringLiteral("/Dorvessa4.clb"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a club\r\n");
  bad.close();
  auto own = TResourceLibrary::OpenMemory(OwnArchiveBytes());
  auto dialogs = std::make_unique<TScriptedDialogs>();
  TScriptedDialogs* log = dialogs.get();
  TForm1 form(std::move(*own), std::move(dialogs));
  form.SetSilent(true);
  form.FormPaint();
  EXPECT_TRUE(form.Stopped());
  ASSERT_EQ(log->Count("Message"), 1);
  EXPECT_TRUE(log->Texts.back().contains(QStringLiteral("Dorvessa4.clb")));
  form.FormKeyUp();
  EXPECT_TRUE(form.TitleShown()) << "the menu never opens";
  EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/Dorvessa4.ini"))) << "settings not written";
}

// A click on the caption picture steps the caption colour 1..7 and round again; the mode
// button switches the club list's column.
TEST_F(TWindowFixture, MenuClicksStepCaptionColourAndClubColumn) {
  TForm1& form = Open();
  const QPoint caption(380, 47);
  form.MutableSettings().CaptionColour = 1;
  ClickAt(caption);
  EXPECT_EQ(form.Settings().CaptionColour, 2);
  form.MutableSettings().CaptionColour = 7;
  ClickAt(caption);
  EXPECT_EQ(form.Settings().CaptionColour, 1);
  ClickAt(QPoint(700, 160));  // elsewhere on the menu: nothing
  EXPECT_EQ(form.Settings().CaptionColour, 1);
  const QString header = form.Panel4->text();
  const int column = form.Settings().ClubColumn;
  Click(form.BMode);
  EXPECT_NE(form.Settings().ClubColumn, column);
  EXPECT_NE(form.Panel4->text(), header);
  Click(form.BMode);
  EXPECT_EQ(form.Settings().ClubColumn, column);
  EXPECT_EQ(form.Panel4->text(), header);
}

// The window at every size: its client area, the club list and the table buttons where the
// layout puts them, nothing outside the window.
TEST_F(TWindowFixture, LaysOutAtAllFiveSizes) {
  struct TCase {
    int Size;
    QSize Client;
    int Button1Top;
    bool Clock;
  };
  const TCase cases[] = {{SmallWindow, {760, 500}, 265, false},
                         {FullScreen, {1920, 1080}, 572, true},
                         {AverageWindow1, {990, 650}, 344, false},
                         {AverageWindow2, {1290, 850}, 450, true},
                         {LargeWindow, {1520, 1000}, 530, true}};
  for (const TCase& c : cases) {
    TForm1& form = Open(c.Size);
    SCOPED_TRACE(c.Size);
    EXPECT_EQ(form.size(), c.Client);
    EXPECT_EQ(form.Button1->geometry().top(), c.Button1Top);
    EXPECT_EQ(form.ClockShown(), c.Clock);
    const int bh = form.Button1->height();
    EXPECT_EQ(form.Button5->geometry().top(), c.Button1Top + 4 * bh);
    for (QPushButton* b : {form.Button1, form.Button5, form.Button6, form.Button9, form.Button10,
                           form.Button11, form.BHistory, form.BMode, form.Panel4}) {
      EXPECT_TRUE(b->isVisible());
      EXPECT_TRUE(form.rect().contains(b->geometry())) << b->objectName().toStdString();
    }
    const QImage menu = form.grab().toImage();
    EXPECT_EQ(menu.size(), c.Client);
    FDialogs->Welcome.push_back({true, "Emil", "e"});
    Click(form.Button6);
    EXPECT_EQ(form.size(), c.Client);
    const TRect& next = form.Layout().NextGameButton;
    EXPECT_EQ(form.Button7->geometry(), QRect(next.Left, next.Top, next.Width, next.Height));
    EXPECT_TRUE(form.rect().contains(form.Button8->geometry()));
    EXPECT_FALSE(form.Button1->isVisible());
    // The table picture shows the four table cards of the deal: no slot is plain background.
    const QImage table = form.grab().toImage();
    EXPECT_EQ(table.size(), c.Client);
    const TPoint slot = SlotWindowPosition(form.Layout(), 1);
    const QRgb centre =
        table.pixel(slot.X + form.Layout().Card.CardW / 2, slot.Y + form.Layout().Card.CardH / 2);
    const QRgb beside = table.pixel(slot.X - 3, slot.Y - 3);
    EXPECT_NE(centre, beside);
    FDialogs->YesNo.push_back(true);
    form.Quit->trigger();
    FForm.reset();
  }
}

// The options dialog's changes take effect on the open window at once: a new language
// re-labels the buttons and the popup menu, a new window size re-lays the window. On the menu
// screen the change comes through the "Options" button; during a game the host is told
// directly, as the dialog would.
TEST_F(TWindowFixture, OptionsHostAppliesLanguageAndWindowSizeAtOnce) {
  struct TLanguageBack {
    ~TLanguageBack() { SetLanguage(LanguageEnglish); }
  } languageBack;
  const auto change = [](TSettings& settings, TOptionsHost& host) {
    settings.Language = LanguageRussian;
    SetLanguage(LanguageRussian);
    host.OnLanguageChanged();
    settings.WindowSize = AverageWindow1;
    host.OnWindowSizeChanged();
    settings.NewButtons = true;
    host.OnNewButtonsChanged();
  };
  for (const bool inGame : {false, true}) {
    SCOPED_TRACE(inGame ? "during a game" : "on the menu screen");
    SetLanguage(LanguageEnglish);
    TForm1& form = Open(SmallWindow);
    const QString englishTopTen = form.Button9->text();
    const QString englishQuit = form.Quit->text();
    ASSERT_EQ(form.size(), QSize(760, 500));
    if (inGame) {
      FDialogs->Welcome.push_back({true, "Olga", "o"});
      Click(form.Button6);
      ASSERT_FALSE(form.MenuShown());
      const QString englishExit = form.Button8->text();
      change(form.MutableSettings(), form);
      EXPECT_NE(form.Button8->text(), englishExit);
      EXPECT_EQ(form.Button8->text(), WordText(Words::ExitToMenu));
      const TRect& next = form.Layout().NextGameButton;
      EXPECT_EQ(form.Button7->geometry(), QRect(next.Left, next.Top, next.Width, next.Height));
      EXPECT_TRUE(form.Button7->isVisible());
      EXPECT_FALSE(form.Button1->isVisible());
    } else {
      FDialogs->Options = change;
      Click(form.Button10);
      EXPECT_EQ(FDialogs->Count("Options"), 1);
      EXPECT_EQ(form.Sound().LastSound(), "WOpenFo");
      EXPECT_TRUE(form.MenuShown());
      EXPECT_EQ(form.Button1->geometry().top(), 344);
      EXPECT_TRUE(form.Button1->isVisible());
      EXPECT_NE(form.Button9->text(), englishTopTen);
      EXPECT_EQ(form.Button9->text(), WordText(Words::TopTen));
    }
    EXPECT_EQ(form.size(), QSize(990, 650));
    EXPECT_NE(form.Quit->text(), englishQuit);
    EXPECT_EQ(form.Quit->text(), WordText(Words::ExitToMenu));
    for (QPushButton* b : {form.Button1, form.Button7, form.Button9, form.Panel4}) {
      EXPECT_TRUE(static_cast<TQelCardsButton*>(b)->Nata()) << b->objectName().toStdString();
    }
    EXPECT_EQ(form.grab().toImage().size(), QSize(990, 650));
    if (inGame) {
      FDialogs->YesNo.push_back(true);
      form.Quit->trigger();
    }
    FForm.reset();
  }
}

// "Top Ten" and "History" open their windows on the club of the menu, with the window-open
// sound; the tournament picture without an account asks to log in.
TEST_F(TWindowFixture, MenuButtonsOpenChampionsAndHistory) {
  struct TCase {
    TQelCardsButton* TForm1::*Button;
    const char* Dialog;
  };
  const TCase cases[] = {{&TForm1::Button9, "TopTen"}, {&TForm1::BHistory, "History"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Dialog);
    TForm1& form = Open();
    Click(form.*c.Button);
    EXPECT_EQ(FDialogs->Count(c.Dialog), 1);
    EXPECT_EQ(FDialogs->Texts.back().toStdString(), ClubPath());
    EXPECT_EQ(form.Sound().LastSound(), "WOpenFo");
    FForm.reset();
  }
  // The tournament picture asks for an account first.
  TForm1& form = Open();
  for (const TSideIconPlace& icon : form.MenuDecor().SideIcons) {
    if (icon.Icon != TSideIcon::Tourney) continue;
    ClickAt(QPoint(icon.Rect.Left + icon.Rect.Width / 2, icon.Rect.Top + icon.Rect.Height / 2));
  }
  EXPECT_EQ(FDialogs->Count("LogInFirst"), 1);
}

// A dialog that finds the dialog graphics library missing turns the purple look off for good
// and has the window say so once.
TEST_F(TWindowFixture, DialogWithoutGraphicsLibraryFallsBackToGrey) {
  TForm1& form = Open();
  form.MutableSettings().PurpleDesign = true;
  form.MutableSettings().AuxDesign = 1;
  const TDialogContext context = FDialogs->Context();
  ASSERT_TRUE(context.LibraryMissing);
  context.LibraryMissing();
  EXPECT_FALSE(form.Settings().PurpleDesign);
  EXPECT_EQ(form.Settings().AuxDesign, 2);
  EXPECT_EQ(FDialogs->Count("MissingLibrary"), 1);
  EXPECT_FALSE(FDialogs->Context().Look.PurpleDesign);
}

// A game is recorded as a GIF only in the small window with "Save games as GIFs" on; the
// recording of the deal is written when the player leaves for the menu.
TEST_F(TWindowFixture, GamesAreRecordedInTheSmallWindowOnly) {
  struct TCase {
    int Size;
    bool SaveGif;
    bool Recorded;
  };
  const TCase cases[] = {
      {SmallWindow, true, true}, {SmallWindow, false, false}, {AverageWindow1, true, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Size * 10 + c.SaveGif);
    TForm1& form = Open(c.Size);
    form.MutableSettings().SaveGamesAsGif = c.SaveGif;
    form.MutableSettings().GifFrameDelay = 100;
    FDialogs->Welcome.push_back({true, "Gleb", "g"});
    Click(form.Button6);
    EXPECT_EQ(form.GifRecorder().Recording(), c.Recorded);
    if (c.Recorded) {
      QTest::qWait(3 * TGifRecorder::TickMs);
      EXPECT_GT(form.GifRecorder().FrameCount(), 0);
      // Switched off in the options: the recording so far is written and stops.
      form.MutableSettings().SaveGamesAsGif = false;
      form.OnGifRecordingChanged();
      EXPECT_FALSE(form.GifRecorder().Recording());
      const QDir gifs(QString::fromStdString(ProgramDir() + "/GIFGame"));
      EXPECT_EQ(gifs.entryList({QStringLiteral("*.gif")}, QDir::Files).size(), 1);
    }
    FDialogs->YesNo.push_back(true);
    form.Quit->trigger();
    FForm.reset();
  }
}

// The deal picture shows the deal information in a balloon while the mouse is over it, once
// per visit; leaving the picture closes it.
TEST_F(TWindowFixture, DealPictureShowsItsInformationBalloon) {
  TForm1& form = Open();
  FDialogs->Welcome.push_back({true, "Vera", "v"});
  Click(form.Button6);
  CloseHintBalloons();
  const TRect& deal = form.Layout().DealCounter;
  const QPoint over(deal.Left + deal.Width / 2, deal.Top + deal.Height / 2);
  QTest::mouseMove(&form, over);
  ASSERT_EQ(TALHintBalloon::Open().size(), 1u);
  QTest::mouseMove(&form, over + QPoint(1, 0));
  EXPECT_EQ(TALHintBalloon::Open().size(), 1u) << "one balloon per visit";
  const QRect balloon = TALHintBalloon::Open().front()->geometry();
  const QRect picture(form.mapToGlobal(QPoint(deal.Left, deal.Top)),
                      QSize(deal.Width, deal.Height));
  EXPECT_LT((balloon.center() - picture.center()).manhattanLength(), 400)
      << "the balloon stands at the deal picture";
  const TRect& table = form.Layout().Table;
  QTest::mouseMove(&form, QPoint(table.Left + table.Width / 2, table.Top + table.Height / 2));
  EXPECT_TRUE(TALHintBalloon::Open().empty());
  QTest::mouseMove(&form, over);
  EXPECT_EQ(TALHintBalloon::Open().size(), 1u);
  CloseHintBalloons();
  FDialogs->YesNo.push_back(true);
  form.Quit->trigger();
}

// A deck or background chosen in the options is loaded at once: the host answers true, the
// setting stays, and the pictures the window shows change.
TEST_F(TWindowFixture, OptionsHostLoadsChosenDeckAndBackground) {
  TForm1& form = Open();
  TOptionsHost& host = form;
  const QImage ownAce = host.SampleCards().front();
  form.MutableSettings().CardSet = 5;
  EXPECT_TRUE(host.OnDeckChanged());
  EXPECT_EQ(form.Settings().CardSet, 5);
  EXPECT_NE(host.SampleCards().front(), ownAce);
  const QImage before = form.grab().toImage();
  form.MutableSettings().Background = 0;
  form.MutableSettings().BackgroundColour = 3;
  EXPECT_TRUE(host.OnBackgroundChanged());
  EXPECT_EQ(form.Settings().Background, 0);
  const QImage after = form.grab().toImage();
  EXPECT_NE(after.pixel(250, 475), before.pixel(250, 475)) << "the menu is drawn anew";
}

// The own cursors go on the buttons while OwnCursor is set and come off when it is cleared.
TEST_F(TWindowFixture, OptionsHostSwitchesOwnCursors) {
  TForm1& form = Open();
  TOptionsHost& host = form;
  for (const bool own : {false, true, false}) {
    SCOPED_TRACE(own);
    form.MutableSettings().OwnCursor = own;
    host.OnCursorChanged();
    for (QPushButton* b : {form.Button1, form.Button9, form.Button7}) {
      EXPECT_EQ(b->cursor().shape(), own ? Qt::BitmapCursor : Qt::PointingHandCursor);
    }
  }
}

// The options dialog itself, driven on its controls, changes the open window through the
// window's host: the language box re-labels it, the size box re-lays it.
TEST_F(TWindowFixture, OptionsDialogControlsChangeTheOpenWindow) {
  struct TLanguageBack {
    ~TLanguageBack() { SetLanguage(LanguageEnglish); }
  } languageBack;
  TForm1& form = Open();
  TFormOptions dialog(form.MutableSettings(), form, TDialogContext{}, &form);
  const QString englishOptions = form.Button10->text();
  dialog.LanguageBox()->setCurrentIndex(LanguageRussian);
  EXPECT_EQ(Language(), LanguageRussian);
  EXPECT_NE(form.Button10->text(), englishOptions);
  EXPECT_EQ(form.Button10->text(), WordText(Words::Options));
  QComboBox* sizes = dialog.WindowSizeBox();
  // The offscreen screen offers the small window and full screen (a 1920 x 1080 client here).
  const int full = sizes->findData(FullScreen);
  ASSERT_GE(full, 0);
  sizes->setCurrentIndex(full);
  EXPECT_EQ(form.Settings().WindowSize, FullScreen);
  EXPECT_EQ(form.size(), QSize(1920, 1080));
  EXPECT_EQ(form.Button1->geometry().top(), 572);
}

}  // namespace
}  // namespace dorvessa

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  dorvessa::SubstituteProgramFonts();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
