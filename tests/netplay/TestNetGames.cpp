// Whole network games between copies in one process: every number of joined clients, both
// face-card rules, the copies compared after every move; and seat keeping.
#include <gtest/gtest.h>

#include "NetFixture.h"
#include "UCaptures.h"
#include "UComputer.h"
#include "UGameLoop.h"

namespace dorvessa {
namespace {

struct TGameCase {
  int Clients;
  bool Figures;
};

class NetGames : public ::testing::TestWithParam<TGameCase> {};

TEST_P(NetGames, CopiesStayIdenticalThroughAWholeGame) {
  TNetRun run;
  run.Open(GetParam().Clients, GetParam().Figures, 1000 + static_cast<uint64_t>(GetParam().Clients));
  ASSERT_EQ(run.Host().Table.RemoteCount(), GetParam().Clients - 1);
  run.Start();
  run.Play();
  ASSERT_FALSE(HasFatalFailure());
  for (auto& c : run.Copies) {
    EXPECT_EQ(c->State.GameDealNo, NetGameDeals) << c->Name;
    EXPECT_TRUE(c->State.DealOver) << c->Name;
    EXPECT_EQ(c->State.FiguresHavePoints, GetParam().Figures) << c->Name;
    EXPECT_EQ(c->Aborted, 0);
  }
  // Four deals of 52 cards: every card was played once.
  EXPECT_GT(run.Comparisons, 4 * 40);
  int points = 0;
  for (int seat = 1; seat <= 4; ++seat) points += run.Host().State.GameTotal[seat];
  EXPECT_GE(points, 4 * 3);
}

INSTANTIATE_TEST_SUITE_P(EveryTable, NetGames,
                         ::testing::Values(TGameCase{1, false}, TGameCase{1, true},
                                           TGameCase{2, false}, TGameCase{2, true},
                                           TGameCase{3, false}, TGameCase{3, true}),
                         [](const ::testing::TestParamInfo<TGameCase>& p) {
                           return "Clients" + std::to_string(p.param.Clients) +
                                  (p.param.Figures ? "Figures" : "NoFigures");
                         });

TEST(NetKeepSeats, ADroppedSeatIsPlayedByTheHostAndTakenBackAtTheNextDeal) {
  TNetRun run;
  run.Open(2, false, 55, true);
  run.Start();
  run.Play(9);
  ASSERT_FALSE(HasFatalFailure());

  // Cyril (network seat 3) leaves mid-deal: no abort, the host's computer plays the seat.
  TCopy& ben = *run.Copies[1];
  run.Copies[2]->Table.Close();
  run.Copies.erase(run.Copies.begin() + 2);
  ASSERT_TRUE(WaitFor([&] { return !ben.Chat.empty(); }));
  EXPECT_EQ(ben.Chat.back(), std::make_pair(1, std::string("Cyri: PC plays")));
  EXPECT_TRUE(run.Host().State.StandInSeats.Contains(LocalSeatOfNet(3, 1)));
  EXPECT_EQ(run.Host().Aborted + ben.Aborted, 0);

  // He comes back at once; the seat is his from the next deal, with the game's counters.
  TCopy& back = run.JoinClient("Cyril");
  EXPECT_EQ(back.Seated, 3);
  EXPECT_FALSE(back.State.GameRunning);
  run.Play();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(back.State.GameDealNo, NetGameDeals);
  EXPECT_TRUE(back.State.DealOver);
  EXPECT_TRUE(run.Host().State.StandInSeats.Empty());
  EXPECT_EQ(ben.Chat.back(), std::make_pair(1, std::string("Cyri is back")));
  EXPECT_EQ(back.Table.PlayerName(LocalSeat), "Cyri");
}

TEST(NetKeepSeats, ThePlayerLeavingWithACardInTheCentreHasItsCaptureFinished) {
  TNetRun run;
  run.Open(2, false, 57, true);
  run.Start();
  TCopy& cyril = *run.Copies[2];
  // Play on until Cyril is on turn with a card that captures.
  for (int i = 0; i < 400; ++i) {
    TGameState& c = cyril.State;
    if (c.Turn == LocalSeat && !c.DealOver && SeatCanCapture(c, LocalSeat)) break;
    run.Play(1);
    ASSERT_FALSE(HasFatalFailure());
  }
  TGameState& c = cyril.State;
  ASSERT_TRUE(c.Turn == LocalSeat && SeatCanCapture(c, LocalSeat)) << "no capture came up";
  TByteSet canTake;
  TByteSet best;
  const int place = ChooseCapture(c.Hands[LocalSeat], c.HandValue[LocalSeat], c.Table, canTake,
                                  best, c.FiguresHavePoints, c.TableValue);
  PlayCard(c, LocalSeat, place, CentreSlot, true);
  TGameState& h = run.Host().State;
  ASSERT_TRUE(WaitFor([&] { return !h.Table[CentreSlot].IsEmpty(); }));
  const int taken = h.TakenCards[LocalSeatOfNet(3, 1)];
  run.Copies.pop_back();  // Cyril leaves before marking and taking
  ASSERT_TRUE(WaitFor([&] { return h.Table[CentreSlot].IsEmpty(); }));
  EXPECT_GT(h.TakenCards[LocalSeatOfNet(3, 1)], taken + 1);
  run.Sync();  // Ben saw the same marks and the take
  ASSERT_FALSE(HasFatalFailure());
  run.Play();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(h.GameDealNo, NetGameDeals);
}

TEST(NetKeepSeats, ASeatLeftBeforeTheStartIsPlayedByTheHostsComputer) {
  TNetRun run;
  run.Open(2, false, 59, false);
  run.Copies.pop_back();  // Cyril leaves while the host still waits for "Ok"
  TGameState& h = run.Host().State;
  ASSERT_TRUE(WaitFor([&] { return h.StandInSeats.Contains(LocalSeatOfNet(3, 1)); }));
  run.Start();
  run.Play();
  ASSERT_FALSE(HasFatalFailure());
  for (auto& c : run.Copies) {
    EXPECT_EQ(c->State.GameDealNo, NetGameDeals) << c->Name;
    EXPECT_EQ(c->Aborted, 0) << c->Name;
  }
}

TEST(NetKeepSeats, WithoutTheOptionADropOutAbortsAsWritten) {
  TNetRun run;
  run.Open(2, false, 56, false);
  run.Start();
  run.Play(5);
  ASSERT_FALSE(HasFatalFailure());
  run.Copies.pop_back();
  TCopy& ben = *run.Copies[1];
  ASSERT_TRUE(WaitFor([&] { return ben.Aborted == 1 && run.Host().Aborted == 1; }));
  EXPECT_TRUE(run.Host().State.StandInSeats.Empty());
}

}  // namespace
}  // namespace dorvessa
