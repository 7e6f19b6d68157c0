// The online table in four copies against a stand-in table server: a whole deal played to the
// same end everywhere with the results record, the move clock and its run-out, a player who
// leaves, the server gone mid-deal or while waiting, and records that must not be applied.
#include <gtest/gtest.h>

#include "NetFixture.h"
#include "TourFixture.h"
#include "UGameLoop.h"
#include "UHumanInput.h"

namespace dorvessa {
namespace {

// Indexed by place minus 1, so place 3 is "Chen".
const std::array<std::string, 4> Nicks = {"Anna", "Boris", "Chen", "Dora"};

void Name(TTourRun& run) {
  for (auto& c : run.Copies) c->Table.SetPlaceNames(Nicks);
}

TEST(TourTable, FourPlacesPlayTheDealToTheSameEndAndPlaceOneSendsTheResults) {
  TTourRun run;
  Name(run);
  run.Seat();
  if (HasFatalFailure()) return;
  // The server's "connect" records name each place.
  ASSERT_EQ(run.Server.Received.size(), 4u);
  for (const std::string& r : run.Server.Received) EXPECT_EQ(r.substr(0, 7), "connect");
  for (auto& c : run.Copies) {
    TGameState& s = c->State;
    EXPECT_TRUE(s.TourneyRunning);
    EXPECT_EQ(s.HandCount[LocalSeat], 4);
    // Before "To Begin" the clock runs for place 1, seen from every place.
    EXPECT_EQ(c->Table.Clock(), TourMoveSeconds);
    // NetSeatOfLocal turns a copy's local seat into a place, so every copy reports place 1
    // whatever its own place is.
    EXPECT_EQ(NetSeatOfLocal(c->Table.ClockSeat(), s.TourneySeat), 1);
    EXPECT_EQ(c->Table.PlayerName(LocalSeat), Nicks[static_cast<std::size_t>(c->Place - 1)]);
  }
  run.Begin();
  run.PlayToEnd();
  if (HasFatalFailure()) return;

  // Copy 0 is place 1, so LocalSeatOfNet(place, 1) finds each place's seat in its totals.
  TGameState& first = run.Copies[0]->State;
  std::array<int, 4> totals{};
  for (int place = 1; place <= 4; ++place) {
    totals[static_cast<std::size_t>(place - 1)] = first.GameTotal[LocalSeatOfNet(place, 1)];
  }
  for (auto& c : run.Copies) {
    EXPECT_TRUE(c->State.DealOver);
    EXPECT_TRUE(c->Ends.empty());
    // Place 1's clock runs for "Exit to menu".
    EXPECT_EQ(NetSeatOfLocal(c->Table.ClockSeat(), c->Place), 1);
  }
  run.Copies[0]->Table.SendResults();
  // Waits until the last record received starts with 'o', which is the results record parsed
  // below.
  ASSERT_TRUE(WaitFor([&] { return run.Server.Received.back()[0] == 'o'; }));
  const std::optional<TTourRecord> results = ParseTourRecord(run.Server.Received.back());
  ASSERT_TRUE(results);
  EXPECT_EQ(results->Place, 1);
  const int sum = totals[0] + totals[1] + totals[2] + totals[3];
  // Each score is 4 * total - sum, so the four always add up to zero. For example, totals 2, 0,
  // -1, 3 (sum 4) give 4, -4, -8, 8.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(results->Scores[i], 4 * totals[i] - sum) << i;
  EXPECT_EQ(run.Copies[0]->Table.OnlineState(), TOnlineState::Ended);
}

TEST(TourTable, TheClockRestartsForTheSeatOnTurnAfterEveryMove) {
  TTourRun run;
  run.Seat();
  run.Begin();
  if (HasFatalFailure()) return;
  // Two ticks in every copy move each clock off TourMoveSeconds. After the move, every copy must
  // have reset it to TourMoveSeconds for the local seat now on turn.
  for (int move = 0; move < 6; ++move) {
    for (auto& c : run.Copies) {
      c->Table.TimerTimerTimer();
      c->Table.TimerTimerTimer();
    }
    TTourCopy* mover = run.OnTurn();
    ASSERT_TRUE(mover);
    PlayAsPerson(mover->State);
    run.Sync();
    ASSERT_TRUE(WaitFor([&] {
      for (auto& c : run.Copies) {
        if (c->Table.Clock() != TourMoveSeconds || c->Table.ClockSeat() != c->State.Turn) return false;
      }
      return true;
    })) << "move " << move;
  }
}

TEST(TourTable, TheOwnClockRunsOutOnceAndTheOthersWin) {
  TTourRun run;
  Name(run);
  // A tick interval of an hour keeps the real timer from firing, so only the manual ticks below
  // count.
  for (auto& c : run.Copies) c->Table.SetTickMs(3600 * 1000);
  run.Seat();
  run.Begin();
  if (HasFatalFailure()) return;
  TTourCopy* slow = run.OnTurn();
  ASSERT_TRUE(slow);
  // The five ticks past the run-out add no sound and no second end: Ends holds a single
  // OwnTimeOut.
  for (int tick = 0; tick < TourMoveSeconds + 5; ++tick) slow->Table.TimerTimerTimer();

  // 18 ticks above 7, then 7 from 7 down to 1.
  std::vector<std::string> expected(18, "STimerA");
  expected.insert(expected.end(), 7, "STimerB");
  EXPECT_EQ(slow->TickSounds, expected);
  ASSERT_EQ(slow->Ends.size(), 1u);
  EXPECT_EQ(slow->Ends[0].first, TTourEnd::OwnTimeOut);
  EXPECT_EQ(slow->State.Turn, TurnTimeOut);
  EXPECT_TRUE(slow->State.DealOver);
  EXPECT_FALSE(slow->Table.Connected());

  const std::string& slowNick = Nicks[static_cast<std::size_t>(slow->Place - 1)];
  ASSERT_TRUE(WaitFor([&] {
    for (auto& c : run.Copies) {
      if (c.get() != slow && c->Ends.empty()) return false;
    }
    return true;
  }));
  int timeOuts = 0;
  // Exactly one "TOut" record reaches the server, from the slow copy only.
  for (const std::string& r : run.Server.Received) timeOuts += r.substr(0, 4) == "TOut";
  EXPECT_EQ(timeOuts, 1);
  for (auto& c : run.Copies) {
    if (c.get() == slow) continue;
    ASSERT_EQ(c->Ends.size(), 1u);
    // Each other copy ends once with PlayerTimedOut and the slow place's nick, plays "WKoGutX" and
    // stops its clock.
    EXPECT_EQ(c->Ends[0], std::make_pair(TTourEnd::PlayerTimedOut, slowNick));
    EXPECT_EQ(c->State.Turn, TurnTimeOut);
    EXPECT_EQ(c->Events.Sounds.back(), "WKoGutX");
    EXPECT_FALSE(c->Table.ClockRunning());
  }
}

TEST(TourTable, ALeavingPlayerEndsTheDealOnceAndIsNamedFromEachPlace) {
  TTourRun run;
  Name(run);
  run.Seat();
  run.Begin();
  if (HasFatalFailure()) return;
  // A 50-byte record that starts with "a" and names place 2. Each copy turns place 2 into its own
  // slot with TourLeftPlayerSlot(2, own place) and names whoever sits there.
  const std::string left = "a####2" + std::string(44, '#');
  run.Server.SendToAll(left);
  ASSERT_TRUE(WaitFor([&] {
    for (auto& c : run.Copies) {
      if (c->Ends.empty()) return false;
    }
    return true;
  }));
  for (auto& c : run.Copies) {
    const int slot = TourLeftPlayerSlot(2, c->Place);
    EXPECT_EQ(c->Ends, (std::vector<std::pair<TTourEnd, std::string>>{
                           {TTourEnd::PlayerLeft, c->Table.PlayerName(slot)}}));
    EXPECT_EQ(c->Events.Sounds.back(), "WWrongs");
    EXPECT_EQ(c->Table.OnlineState(), TOnlineState::Ended);
    EXPECT_EQ(c->State.Turn, TurnTimeOut);
  }
}

TEST(TourTable, TheServerGoneMidDealStopsTheDealWithoutALoser) {
  TTourRun run;
  run.Seat();
  run.Begin();
  if (HasFatalFailure()) return;
  for (int move = 0; move < 5; ++move) {
    TTourCopy* mover = run.OnTurn();
    ASSERT_TRUE(mover);
    PlayAsPerson(mover->State);
    run.Sync();
  }
  // Stopping the server after five moves ends each copy once with LostConnection and disables
  // chat. ConnectFailed stays false, since that flag is left for a connection lost while waiting.
  run.Server.Stop();
  ASSERT_TRUE(WaitFor([&] {
    for (auto& c : run.Copies) {
      if (c->Ends.empty()) return false;
    }
    return true;
  }));
  for (auto& c : run.Copies) {
    EXPECT_EQ(c->Ends.size(), 1u);
    EXPECT_EQ(c->Ends[0].first, TTourEnd::LostConnection);
    EXPECT_TRUE(c->State.DealOver);
    EXPECT_EQ(c->State.Turn, TurnTimeOut);
    EXPECT_FALSE(c->Table.ChatEnabled());
    EXPECT_FALSE(c->Table.ConnectFailed());
  }
}

TEST(TourTable, ALostConnectionWhileWaitingIsLeftToTheLobby) {
  TStandInTableServer server(3);
  TTourCopy waiting(2);
  waiting.Table.Connect("127.0.0.1", server.Port(), 2);
  ASSERT_TRUE(WaitFor([&] { return waiting.Table.OnlineState() == TOnlineState::Seated; }));
  ASSERT_TRUE(WaitFor([&] { return server.Received.size() == 1; }));
  EXPECT_EQ(server.Received[0], ComposeTourConnect(2));
  // Lost while only seated, the copy falls back to Idle with ConnectFailed set and no end. The
  // failure is left to the lobby's ErrorWatch.
  server.Stop();
  ASSERT_TRUE(WaitFor([&] { return waiting.Table.ConnectFailed(); }));
  EXPECT_EQ(waiting.Table.OnlineState(), TOnlineState::Idle);
  EXPECT_TRUE(waiting.Ends.empty());

  // Nobody listening at all.
  TTourCopy nowhere(1);
  // Connects to the port of the server already stopped, so the connection itself fails.
  nowhere.Table.Connect("127.0.0.1", server.Port(), 1);
  EXPECT_TRUE(WaitFor([&] { return nowhere.Table.ConnectFailed(); }));
}

TEST(TourTable, RecordsThatAreNoMoveOfTheSeatOnTurnChangeNothing) {
  TTourRun run;
  run.Seat();
  run.Begin();
  if (HasFatalFailure()) return;
  TTourCopy* mover = run.OnTurn();
  ASSERT_TRUE(mover);
  const int moverPlace = mover->Place;
  // The next place in turn, wrapping 4 to 1, so it is never the mover's place.
  const int other = moverPlace % 4 + 1;
  const std::string before = TourSnapshot(run.Copies[0]->State);
  // A card of a place not on turn, and a begin from place 3 once play has begun.
  run.Server.SendToAll(ComposeTourPut(1, 8, other));
  run.Server.SendToAll(ComposeTourBegin(3));
  // The test waits until the refusal counts of all four copies add up to 4.
  ASSERT_TRUE(WaitFor([&] {
    int refused = 0;
    for (auto& c : run.Copies) refused += c->Refused;
    return refused == 4;
  }));
  // An extra 100 ms lets any late record arrive before each copy's snapshot is compared with the
  // one taken before.
  WaitFor([] { return false; }, 100);
  for (auto& c : run.Copies) EXPECT_EQ(TourSnapshot(c->State), before) << c->Place;
}

}  // namespace
}  // namespace dorvessa
