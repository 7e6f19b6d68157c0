// Whole games through the window: a newcomer's twenty deals and the records they leave, a
// member logging in again and abandoning, closing during a game, a broken club file, and
// flights that change nothing of the game.
#include "WindowFixture.h"

namespace dorvessa::test {

// The game information and end-of-game windows pick their animations by the kind of game and
// the account lamp by the account state.
TEST(PlaySituationTest, ModeAndLampFollowTheGame) {
  struct TCase {
    TPlaySituation Situation;
    TPlayMode Mode;
    int Lamp;
  };
  const TCase cases[] = {
      {{false, 1}, TPlayMode::Club, 1},    {{false, 2}, TPlayMode::Club, 2},
      {{false, 3}, TPlayMode::Account, 3}, {{true, 1}, TPlayMode::Net, 1},
      {{true, 2}, TPlayMode::Net, 2},      {{false, 0}, TPlayMode::Club, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Situation.NetGame << " " << c.Situation.AccountState);
    EXPECT_EQ(PlayModeOf(c.Situation), c.Mode);
    EXPECT_EQ(AccountLampOf(c.Situation), c.Lamp);
  }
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

}  // namespace dorvessa::test
