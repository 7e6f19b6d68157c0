// The table session's exchanges: the join handshake and its edge cases, chat, a peer sending
// garbage, illegal moves and moves out of turn, and drop-outs of a client and of the host.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "NetFixture.h"
#include "UComputer.h"
#include "UDeal.h"
#include "UGameLoop.h"
#include "UHumanInput.h"

namespace dorvessa {
namespace {

// A peer written by hand: raw bytes in and out.
struct TRawPeer {
  QTcpSocket Socket;
  std::string Received;
  explicit TRawPeer(quint16 port) {
    QObject::connect(&Socket, &QTcpSocket::readyRead,
                     [this] { Received += Socket.readAll().toStdString(); });
    Socket.connectToHost("127.0.0.1", port);
    WaitFor([this] { return Socket.state() != QAbstractSocket::ConnectingState &&
                            Socket.state() != QAbstractSocket::HostLookupState; });
  }
  void Send(const std::string& bytes) {
    Socket.write(bytes.data(), static_cast<qint64>(bytes.size()));
    Socket.flush();
  }
  bool Closed() const { return Socket.state() == QAbstractSocket::UnconnectedState; }
};

TEST(NetHandshake, ThreeClientsGetTheirSeatsAndEveryoneAllNames) {
  TNetRun run;
  run.Open(3, false);
  TCopy& host = run.Host();
  EXPECT_EQ(host.Joined, 3);
  EXPECT_EQ(host.Table.RemoteCount(), 2);
  const std::string names[4] = {"Hana", "Ben ", "Cyri", "Dee "};
  // The later "connect3+"/"connect4+" updates reach the earlier clients.
  ASSERT_TRUE(WaitFor([&] { return run.Copies[1]->Table.NetName(4) == names[3]; }));
  ASSERT_TRUE(WaitFor([&] { return run.Copies[2]->Table.NetName(4) == names[3]; }));
  for (int i = 0; i < 4; ++i) {
    TCopy& c = *run.Copies[static_cast<std::size_t>(i)];
    EXPECT_EQ(c.State.MySeat, i + 1);
    EXPECT_EQ(c.Table.RemoteCount(), 2) << c.Name;
    EXPECT_EQ(c.Table.PlayerName(LocalSeat), names[i]) << c.Name;
    for (int n = 1; n <= 4; ++n) {
      EXPECT_EQ(c.Table.PlayerName(LocalSeatOfNet(n, i + 1)), names[n - 1]) << c.Name;
    }
  }
}

TEST(NetHandshake, AClientAloneSeesComputerSeatsAndTheHostWaits) {
  TNetRun run;
  run.Open(1, false);
  TCopy& ben = *run.Copies[1];
  EXPECT_EQ(ben.Table.RemoteCount(), 0);
  EXPECT_EQ(ben.Table.NetName(3), "PC  ");
  EXPECT_EQ(ben.Table.JoinPhase(), 2);
  EXPECT_FALSE(ben.Table.WaitError());
}

TEST(NetHandshake, AFourthClientIsRefusedAndNeverCounted) {
  TNetRun run;
  run.Open(3, false);
  TCopy& fourth = run.JoinClient("Eve", false);
  ASSERT_TRUE(WaitFor([&] { return fourth.Failed == 1; }));
  EXPECT_TRUE(fourth.Table.WaitError());
  EXPECT_EQ(fourth.Seated, 0);
  EXPECT_EQ(run.Host().Joined, 3);
  EXPECT_EQ(run.Host().Table.RemoteCount(), 2);
}

TEST(NetHandshake, ForeignRequestsGetNoSeat) {
  TNetRun run;
  run.Open(0, false);
  // Another game id: ignored, the connection stays and waits, as the writers expect.
  TRawPeer other(run.Host().Table.ListeningPort());
  other.Send("qel6725connect1Eve ");
  WaitFor([] { return false; }, 200);
  EXPECT_EQ(other.Received, "");
  EXPECT_FALSE(other.Closed());
  // A request after the host's "Ok" is refused and closed.
  run.Host().Table.StartGame();
  TRawPeer late(run.Host().Table.ListeningPort());
  late.Send("qel6825connect1Late");
  EXPECT_TRUE(WaitFor([&] { return late.Closed(); }));
  EXPECT_FALSE(other.Closed());
  EXPECT_EQ(late.Received, "");
  EXPECT_EQ(run.Host().Joined, 0);
}

TEST(NetHandshake, IdleConnectionsCannotPileUp) {
  TNetRun run;
  run.Open(0, false);
  std::vector<std::unique_ptr<TRawPeer>> idle;
  for (int i = 0; i < 10; ++i) {
    idle.push_back(std::make_unique<TRawPeer>(run.Host().Table.ListeningPort()));
  }
  EXPECT_TRUE(WaitFor([&] { return idle[8]->Closed() && idle[9]->Closed(); }));
  EXPECT_FALSE(idle[7]->Closed());
  // A seated player still gets in once one of the waiting ones asks for its seat.
  idle[0]->Send(ComposeJoin("Zed"));
  EXPECT_TRUE(WaitFor([&] { return run.Host().Joined == 1; }));
}

TEST(NetHandshake, NoHostListeningSetsWaitError) {
  TCopy c("Ben");
  quint16 port = 0;
  {
    QTcpServer probe;  // a port that was free a moment ago and has no listener now
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    port = probe.serverPort();
  }
  c.Table.Join("127.0.0.1", port, "Ben");
  ASSERT_TRUE(WaitFor([&] { return c.Failed == 1; }));
  EXPECT_TRUE(c.Table.WaitError());
}

TEST(NetChat, LinesReachEveryoneInTheSendersColourAndAnHIsText) {
  TNetRun run;
  run.Open(2, false);
  run.Copies[1]->Table.SendChat("hhh hello there!");  // 16 bytes: cut to 15
  ASSERT_TRUE(WaitFor([&] { return !run.Copies[2]->Chat.empty() && !run.Host().Chat.empty(); }));
  const auto expected = std::make_pair(2, std::string("hhh hello there"));
  EXPECT_EQ(run.Copies[2]->Chat.back(), expected);
  EXPECT_EQ(run.Host().Chat.back(), expected);
  EXPECT_EQ(run.Copies[1]->Chat.back(), expected);  // the own line
  run.Host().Table.SendChat("hi");
  ASSERT_TRUE(WaitFor([&] { return run.Copies[2]->Chat.size() == 2; }));
  EXPECT_EQ(run.Copies[2]->Chat.back(), std::make_pair(1, std::string("hi")));
}

TEST(NetChat, HeldMessagesWaitAndKeepTheirOrder) {
  TNetRun run;
  run.Open(1, false);
  TCopy& host = run.Host();
  host.Table.SetMessagesHeld(true);
  run.Copies[1]->Table.SendChat("one");
  run.Copies[1]->Table.SendChat("two");
  WaitFor([] { return false; }, 150);
  EXPECT_TRUE(host.Chat.empty());
  host.Table.SetMessagesHeld(false);
  const std::vector<std::pair<int, std::string>> expected = {{2, "one"}, {2, "two"}};
  EXPECT_EQ(host.Chat, expected);
}

// A host, a client of this program (Ben, seat 2) and a raw peer seated at network seat 3.
struct TRawTable {
  TNetRun Run;
  std::unique_ptr<TRawPeer> Raw;
  TRawTable() {
    Run.Open(1, false, 77);
    Raw = std::make_unique<TRawPeer>(Run.Host().Table.ListeningPort());
    Raw->Send(ComposeJoin("Raw"));
    EXPECT_TRUE(WaitFor([&] { return Run.Host().Joined == 2; }));
    Run.Host().Table.StartGame();
    StartDeal(Run.Host().State, false);
    PressToBegin(Run.Host().State);
    EXPECT_TRUE(WaitFor([&] { return Run.Copies[1]->State.PlayPhase == 2; }));
  }
  TCopy& Ben() { return *Run.Copies[1]; }
};

TEST(NetPeers, IllegalMovesAndMovesOutOfTurnAreRefusedAndNotForwarded) {
  TRawTable t;
  TGameState& h = t.Run.Host().State;
  // Deal 1 opens at the host's seat 1: network seat 3, the raw peer.
  ASSERT_EQ(h.Turn, LocalSeatOfNet(3, 1));
  const std::string before = Snapshot(h);
  const int free = LowestFreeSlot(h);
  ASSERT_GT(free, 1);
  const std::string refused[] = {
      "hputs113",                              // slot 1 holds a card
      "hsell1#3",                              // marking with no card in the centre
      "htake##3",                              // taking with no card in the centre
      "hputs1" + std::to_string(free) + "2",   // names another seat than its own
  };
  for (const std::string& m : refused) t.Raw->Send(m);
  t.Raw->Send("hbegin##3");  // only the host starts: ignored, not a move
  ASSERT_TRUE(WaitFor([&] { return t.Run.Host().Table.RefusedMoves() == 4; }));
  EXPECT_EQ(Snapshot(h), before);

  const long benMoves = t.Ben().Events.Moves;
  t.Raw->Send("hputs1" + std::to_string(free) + "3");
  ASSERT_TRUE(WaitFor([&] { return t.Ben().Events.Moves == benMoves + 1; }));
  EXPECT_FALSE(h.Table[free].IsEmpty());
  // Ben (network seat 2) is next; the raw peer's move now is out of turn.
  ASSERT_EQ(h.Turn, LocalSeatOfNet(2, 1));
  t.Raw->Send("hputs1" + std::to_string(LowestFreeSlot(h)) + "3");
  ASSERT_TRUE(WaitFor([&] { return t.Run.Host().Table.RefusedMoves() == 5; }));
  WaitFor([] { return false; }, 50);
  EXPECT_EQ(t.Ben().Events.Moves, benMoves + 1);
  EXPECT_EQ(t.Ben().Table.RefusedMoves(), 0);
  EXPECT_EQ(Snapshot(t.Ben().State), Snapshot(h));
}

TEST(NetPeers, GarbageClosesTheConnectionAsADropOutWithTheWrittenAbort) {
  TRawTable t;
  t.Raw->Send("GET / HTTP/1.1\r\n\r\n");
  ASSERT_TRUE(WaitFor([&] { return t.Raw->Closed(); }));
  ASSERT_TRUE(WaitFor([&] { return t.Ben().Aborted == 1; }));
  EXPECT_EQ(t.Run.Host().Aborted, 1);
  EXPECT_FALSE(t.Run.Host().State.GameRunning);
  EXPECT_FALSE(t.Ben().State.GameRunning);
  EXPECT_EQ(t.Run.Host().Table.ListeningPort(), 0);  // no longer listening
  EXPECT_EQ(t.Ben().Table.JoinPhase(), 0);
}

struct TDropCase {
  const char* Name;
  int Clients;
  int Leaver;  // index of the copy that leaves (0 = the host)
};

class NetDrops : public ::testing::TestWithParam<TDropCase> {};

TEST_P(NetDrops, ALeaverMidDealAbandonsTheGameEverywhere) {
  TNetRun run;
  run.Open(GetParam().Clients, false);
  run.Start();
  run.Play(6);
  ASSERT_FALSE(HasFatalFailure());
  const auto leaver = static_cast<std::size_t>(GetParam().Leaver);
  run.Copies[leaver]->Table.Close();
  for (std::size_t i = 0; i < run.Copies.size(); ++i) {
    if (i == leaver) continue;
    TCopy& c = *run.Copies[i];
    ASSERT_TRUE(WaitFor([&] { return c.Aborted == 1; })) << c.Name;
    EXPECT_FALSE(c.State.GameRunning) << c.Name;
    EXPECT_FALSE(c.Table.ChatEnabled()) << c.Name;
    EXPECT_EQ(c.Table.JoinPhase(), 0) << c.Name;
  }
}

INSTANTIATE_TEST_SUITE_P(Leavers, NetDrops,
                         ::testing::Values(TDropCase{"HostOfOne", 1, 0},
                                           TDropCase{"HostOfThree", 3, 0},
                                           TDropCase{"ClientOfOne", 1, 1},
                                           TDropCase{"SecondOfThree", 3, 2}),
                         [](const ::testing::TestParamInfo<TDropCase>& p) {
                           return std::string(p.param.Name);
                         });

TEST(NetDrops, ALeaverBetweenDealsAbortsNothing) {
  TNetRun run;
  run.Open(1, false);
  run.Start();
  for (int i = 0; i < 200 && !run.Host().State.DealOver; ++i) {
    run.MoveOnce();
    run.Sync();
    ASSERT_FALSE(HasFatalFailure());
  }
  ASSERT_TRUE(run.Host().State.DealOver);
  run.Copies[1]->Table.Close();
  WaitFor([] { return false; }, 200);
  EXPECT_EQ(run.Host().Aborted, 0);
  EXPECT_TRUE(run.Host().State.GameRunning);
  EXPECT_FALSE(run.Host().Table.ChatEnabled());  // nobody left to talk to
}

}  // namespace
}  // namespace dorvessa
