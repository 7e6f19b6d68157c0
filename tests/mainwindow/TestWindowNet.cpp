// The window in network play: the Multiplayer option's club, banner and records, and whole
// network games between two windows in one process (with chat both ways), between the window
// and the network bot in another process, and a partner dropping out in mid-deal.
#include <QLineEdit>
#include <QProcess>
#include <QTcpServer>

#include "TNetTable.h"
#include "UClubRows.h"
#include "UClubSeed.h"
#include "UStatusRules.h"
#include "WindowFixture.h"

namespace dorvessa::test {

namespace {

quint16 FreePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

std::string ReadFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// Waits, handling events, until `done` holds or `ms` passed.
bool WaitFor(const std::function<bool()>& done, int ms = 10000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

}  // namespace

// Windows of one program folder; the first one made also answers for the fixture's helpers.
class TNetWindows : public TWindowFixture {
 protected:
  void TearDown() override {
    // The client first: its buttons' pictures are the last window's.
    FClient.reset();
    FForm.reset();
  }
  // A window on the menu screen with the Multiplayer option on.
  static std::unique_ptr<TForm1> NetWindow(TScriptedDialogs*& dialogs) {
    auto own = TResourceLibrary::OpenMemory(OwnArchiveBytes());
    auto scripted = std::make_unique<TScriptedDialogs>();
    dialogs = scripted.get();
    auto form = std::make_unique<TForm1>(std::move(*own), std::move(scripted));
    form->SetSilent(true);
    form->SetFullScreenClient({1920, 1080});
    form->FormPaint();
    form->MutableSettings().FlyCards = false;
    form->MutableSettings().NetGame = true;
    form->OnNetGameChanged();
    form->ApplyWindowSize();
    form->show();
    form->FormKeyUp();
    form->Timer1->stop();
    return form;
  }
  TForm1& OpenHost() {
    FForm = NetWindow(FDialogs);
    return *FForm;
  }
  TForm1& OpenClient() {
    FClient = NetWindow(FClientDialogs);
    return *FClient;
  }
  std::string NetClubPath() const { return ProgramDir() + "/Dorvessa4.net"; }

  // "Anna" hosts a game and "Bert" joins it from the second window: the client joins while
  // the host waits, and once seated starts its own game and waits for the first deal. Gives
  // the port.
  std::string StartTwoWindowGame() {
    const std::string port = std::to_string(FreePort());
    TForm1& host = OpenHost();
    TForm1& client = OpenClient();
    FDialogs->Welcome.push_back({true, "Anna", "a"});
    FDialogs->NetWelcome.push_back({nullptr, "", port, 1});
    FClientDialogs->Welcome.push_back({true, "Bert", "b"});
    FClientDialogs->NetWelcome.push_back({nullptr, "127.0.0.1", port, 2});
    FDialogs->WhileWaiting = [&] { Click(client.Button6); };
    Click(host.Button6);
    return port;
  }

  // One step of the player at a window: "To Begin", a move when on turn, "Next game" or
  // "Exit to menu" when offered, else a tick of its loop.
  void Drive(TForm1& form) {
    if (form.MenuShown()) return;
    const TGameState& s = form.State();
    if (s.PlayPhase == 1) {
      if (form.Button7->isEnabled()) Click(form.Button7);
      return;
    }
    if (s.Turn == TurnDealOver) {
      if (form.Button7->isEnabled()) {
        Click(form.Button7);
      } else if (form.Button8->isEnabled()) {
        Click(form.Button8);
      }
      return;
    }
    if (s.Turn == LocalSeat && s.PlayPhase == 2 && s.Table[CentreSlot].IsEmpty() &&
        s.HandCount[LocalSeat] > 0) {
      std::unique_ptr<TForm1>& slot = &form == FForm.get() ? FForm : FClient;
      std::swap(slot, FForm);  // the fixture's mouse helpers act on FForm
      const std::string before = Snapshot();
      HumanMove();
      const bool moved = Snapshot() != before;
      std::swap(slot, FForm);
      if (moved) return;
    }
    form.Timer1Timer();
  }

  std::unique_ptr<TForm1> FClient;
  TScriptedDialogs* FClientDialogs = nullptr;
};

TEST_F(TNetWindows, MultiplayerOptionShowsTheNetworkClub) {
  // One member in each club file.
  TForm1& form = Open();
  TClubLines local = *ReadClubFile(ClubPath());
  local[0] = BuildMemberRow("Lokal", 3.0, 40, 5, EncodePassword(""));
  ASSERT_TRUE(WriteClubFile(TClubFile{ClubPath(), true}, local).Ok);
  TClubLines net = *ReadClubFile(NetClubPath());
  net[0] = BuildMemberRow("Netz", 3.0, 40, 5, EncodePassword(""));
  ASSERT_TRUE(WriteClubFile(TClubFile{NetClubPath(), true}, net).Ok);

  const struct {
    bool NetGame;
    const char* Member;
    const char* ClubFile;
  } cases[] = {{true, "Netz", "/Dorvessa4.net"}, {false, "Lokal", "/Dorvessa4.clb"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Member);
    form.MutableSettings().NetGame = c.NetGame;
    form.OnNetGameChanged();
    EXPECT_EQ(form.State().NetGame, c.NetGame);
    EXPECT_TRUE(form.Button1->text().startsWith(QString::fromLatin1(c.Member)));
    Click(form.Button9);
    Click(form.BHistory);
    ASSERT_GE(FDialogs->Texts.size(), 2u);
    const auto n = FDialogs->Texts.size();
    EXPECT_TRUE(FDialogs->Texts[n - 2].endsWith(QString::fromLatin1(c.ClubFile)));
    EXPECT_TRUE(FDialogs->Texts[n - 1].endsWith(QString::fromLatin1(c.ClubFile)));
  }
}

// A whole network game of two windows: the host ("Anna") and one client ("Bert"), with the
// computer at the other two seats; chat both ways; four deals; the records of both.
TEST_F(TNetWindows, TwoWindowsPlayAWholeGameWithChat) {
  const std::string port = StartTwoWindowGame();
  TForm1& host = *FForm;
  TForm1& client = *FClient;
  ASSERT_FALSE(host.MenuShown());
  ASSERT_FALSE(client.MenuShown()) << "the client was seated";
  EXPECT_EQ(host.State().MySeat, 1);
  EXPECT_EQ(client.State().MySeat, 2);
  EXPECT_EQ(host.State().RemoteCount, 0);
  EXPECT_EQ(host.Settings().ServerPort, port);
  EXPECT_EQ(client.Settings().ServerAddress, "127.0.0.1");
  ASSERT_TRUE(WaitFor([&] { return client.State().Deck[1] == host.State().Deck[1]; }));
  EXPECT_EQ(client.State().DealNo, 1) << "the first deal is counted once on the client";
  EXPECT_EQ(client.State().GameDealNo, 1);
  for (int hostSeat = 1; hostSeat <= 4; ++hostSeat) {
    for (int p = 1; p <= 4; ++p) {
      EXPECT_EQ(host.State().Hands[hostSeat][p],
                client.State().Hands[SeatFromHost(hostSeat, 2)][p]);
    }
  }
  // The names at the table, each copy seeing itself at the bottom.
  EXPECT_EQ(host.NetTable().PlayerName(LocalSeat), "Anna");
  EXPECT_EQ(client.NetTable().PlayerName(LocalSeat), "Bert");
  EXPECT_TRUE(host.Edit1->isVisible());
  EXPECT_TRUE(client.Edit1->isEnabled());

  // Chat: the host's line in maroon (seat 1), the client's in navy (seat 2), on both copies.
  host.Edit1->setText(QStringLiteral("hi Bert"));
  host.Edit1KeyPress();
  EXPECT_TRUE(host.Edit1->text().isEmpty());
  ASSERT_TRUE(WaitFor([&] { return client.ChatLines().Lines().size() == 1; }));
  client.Edit1->setText(QStringLiteral("hallo hbegin"));  // an "h" inside is no move
  client.BitBtn1Click();
  ASSERT_TRUE(WaitFor([&] {
    return host.ChatLines().Lines().size() == 2 && client.ChatLines().Lines().size() == 2;
  }));
  for (const TForm1* form : {&host, &client}) {
    const auto& lines = form->ChatLines().Lines();
    EXPECT_EQ(lines[0].Kind, 1);
    EXPECT_EQ(lines[0].Text, "hi Bert");
    EXPECT_EQ(lines[1].Kind, 2);
    EXPECT_EQ(lines[1].Text, "hallo hbegin");
  }
  EXPECT_EQ(client.State().PlayPhase, 1) << "a chat line begins nothing";

  for (int step = 0; step < 400000 && !(host.MenuShown() && client.MenuShown()); ++step) {
    Drive(host);
    QCoreApplication::processEvents();
    Drive(client);
    QCoreApplication::processEvents();
  }
  ASSERT_TRUE(host.MenuShown());
  ASSERT_TRUE(client.MenuShown());
  EXPECT_EQ(host.NetTable().RefusedMoves(), 0);
  EXPECT_EQ(client.NetTable().RefusedMoves(), 0);
  const TGameState& h = host.State();
  const TGameState& c = client.State();
  EXPECT_EQ(h.GameDealNo, 4);
  EXPECT_EQ(c.GameDealNo, 4);
  EXPECT_EQ(h.DealNo, 4);
  EXPECT_EQ(c.DealNo, 4) << "no deal counted twice or lost on the client";
  for (int hostSeat = 1; hostSeat <= 4; ++hostSeat)
    EXPECT_EQ(h.GameTotal[hostSeat], c.GameTotal[SeatFromHost(hostSeat, 2)]);

  // Both ended the game in the network club and the history: four deals, the joined names
  // from the last to join to the host, kind "N".
  const THistoryCheck history = CheckHistoryFile(ProgramDir(), "Dorvessa4", 1);
  ASSERT_TRUE(history.Valid);
  const auto rows = HistoryRows(history);
  ASSERT_EQ(rows.size(), 2u);
  for (const THistoryRow& row : rows) {
    EXPECT_EQ(row.Player.substr(0, 9), "Bert/Anna");
    EXPECT_EQ(std::stoi(row.Games), 4);
    EXPECT_EQ(row.Kind, 'N');
  }
  EXPECT_TRUE(MemberRow(NetClubPath(), "Anna").has_value());
  EXPECT_TRUE(MemberRow(NetClubPath(), "Bert").has_value());
  EXPECT_FALSE(MemberRow(ClubPath(), "Anna").has_value()) << "the local club is untouched";
  EXPECT_EQ(host.NetTable().JoinPhase(), 0) << "the game's end closed the table";
}

// The host drops out in mid-deal: the client shows the written box and returns to the menu;
// nothing is recorded and the network club stays as it was.
TEST_F(TNetWindows, HostDroppingOutAbandonsTheClientsGame) {
  StartTwoWindowGame();
  TForm1& host = *FForm;
  TForm1& client = *FClient;
  ASSERT_FALSE(client.MenuShown());
  Click(host.Button7);  // "To Begin"
  ASSERT_TRUE(WaitFor([&] { return client.State().PlayPhase == 2; }));
  const std::string clubBefore = ReadFile(NetClubPath());

  FDialogs->YesNo.push_back(true);  // "leave the game?"
  host.close();
  ASSERT_TRUE(WaitFor([&] { return client.MenuShown(); }));
  ASSERT_FALSE(FClientDialogs->Texts.empty());
  EXPECT_EQ(FClientDialogs->Texts.back(),
            QStringLiteral("One of player has interrupted game!\nPress OK for exit to the main "
                           "menu..."));
  EXPECT_FALSE(client.State().GameRunning);
  EXPECT_FALSE(client.Edit1->isVisible());
  EXPECT_EQ(ReadFile(NetClubPath()), clubBefore);
  EXPECT_FALSE(CheckHistoryFile(ProgramDir(), "Dorvessa4", 1).Valid) << "nothing recorded";
}

// The window hosts and the network bot, another process, joins: a whole game with a chat
// line, which reaches the bot's copy without disturbing it.
TEST_F(TNetWindows, WindowHostsTheBotForAWholeGame) {
  const QString bot = QStringLiteral(DORVESSA_BOT);
  ASSERT_TRUE(QFile::exists(bot)) << bot.toStdString();
  const std::string port = std::to_string(FreePort());
  TForm1& host = OpenHost();
  FDialogs->Welcome.push_back({true, "Anna", "a"});
  FDialogs->NetWelcome.push_back({nullptr, "", port, 1});
  QProcess process;
  FDialogs->WhileWaiting = [&] {
    process.start(bot, {QStringLiteral("--join"),
                        QStringLiteral("127.0.0.1:%1").arg(QString::fromStdString(port)),
                        QStringLiteral("--name"), QStringLiteral("Robo"),
                        QStringLiteral("--fast")});
  };
  Click(host.Button6);
  ASSERT_FALSE(host.MenuShown()) << "the bot joined";
  EXPECT_EQ(host.NetTable().PlayerName(2), "Robo");
  host.Edit1->setText(QStringLiteral("good luck"));
  host.Edit1KeyPress();
  ASSERT_EQ(host.ChatLines().Lines().size(), 1u);
  for (int step = 0; step < 400000 && !host.MenuShown(); ++step) {
    Drive(host);
    QCoreApplication::processEvents();
  }
  ASSERT_TRUE(host.MenuShown());
  EXPECT_EQ(host.State().GameDealNo, 4);
  EXPECT_EQ(host.NetTable().RefusedMoves(), 0);
  if (process.state() != QProcess::NotRunning) {
    ASSERT_TRUE(process.waitForFinished(20000));
  }
  const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
  EXPECT_EQ(process.exitCode(), 0) << out.toStdString();
  // The bot's last scores are the host's game totals by network seat.
  const qsizetype at = out.lastIndexOf(QStringLiteral("scores:"));
  ASSERT_GE(at, 0) << out.toStdString();
  const QStringList scores =
      out.mid(at + 7).section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  ASSERT_EQ(scores.size(), 4) << out.toStdString();
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(scores[n - 1].toInt(), host.State().GameTotal[LocalSeatOfNet(n, 1)])
        << out.toStdString();
  }
}

}  // namespace dorvessa::test
