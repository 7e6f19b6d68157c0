/*
 * Tests Timer1Tick, the step that moves computer seats, ends a stuck deal and hands out the last
 * table cards, and the rules deciding which seats each copy plays as computer or treats as human.
 * TRecorder implements three event hooks and records what the loop raises, so tests can check
 * which seat was shown as unable to move, how long a capture was held and which seat received the
 * last cards.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "UGameLoop.h"

namespace dorvessa {
namespace {

// Only these three hooks are overridden; the rest keep the behaviour of TGameEvents.
struct TRecorder : TGameEvents {
  std::vector<int> noMove;
  std::vector<int> holds;
  int lastTo = 0;
  void ShowNoMove(int seat) override { noMove.push_back(seat); }
  void HoldCapture(int ms) override { holds.push_back(ms); }
  void LastCardsGoTo(int seat) override { lastTo = seat; }
};

TEST(GameLoop, ComputerSeatsOfEachCopy) {
  struct Case {
    bool net;
    int mySeat, remoteCount;
    bool tourney;
    std::array<bool, 4> computer;
  };
  // For the host (MySeat 1) with no remote player seats 1 and 3 are computer, one remote leaves
  // only seat 3 and two leave none; a client copy plays no computer seat and a tourney has none.
  const Case cases[] = {
      {false, 0, 0, false, {true, true, true, false}},
      {true, 1, 0, false, {true, false, true, false}},
      {true, 1, 1, false, {false, false, true, false}},
      {true, 1, 2, false, {false, false, false, false}},
      {true, 2, 0, false, {false, false, false, false}},  // only the host plays them
      {false, 0, 0, true, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    TGameState s;
    s.NetGame = c.net;
    s.MySeat = static_cast<uint8_t>(c.mySeat);
    s.RemoteCount = c.remoteCount;
    s.TourneyRunning = c.tourney;
    for (int seat = 1; seat <= 4; ++seat) {
      EXPECT_EQ(IsComputerSeat(s, seat), c.computer[static_cast<std::size_t>(seat - 1)])
          << c.mySeat << "/" << c.remoteCount << " seat " << seat;
    }
  }
  // Human seats in each copy's own numbering (the rest are the host's computer seats).
  const std::array<bool, 4> humans[] = {{false, true, false, true},
                                        {false, true, false, true},
                                        {true, true, false, true},
                                        {false, true, true, true},
                                        {true, false, true, true}};
  // Pairs of MySeat and RemoteCount, matched row by row with humans above: for MySeat 2 with one
  // remote, seats 2, 3 and 4 are human in that copy's numbering.
  const int copies[][2] = {{1, 0}, {2, 0}, {1, 1}, {2, 1}, {3, 1}};
  for (std::size_t i = 0; i < 5; ++i) {
    TGameState s;
    s.NetGame = true;
    s.MySeat = static_cast<uint8_t>(copies[i][0]);
    s.RemoteCount = copies[i][1];
    for (int seat = 1; seat <= 4; ++seat) {
      EXPECT_EQ(IsHumanSeat(s, seat), humans[i][static_cast<std::size_t>(seat - 1)])
          << "copy " << i << " seat " << seat;
    }
  }
}

TEST(GameLoop, ComputerCaptureIsHeldThenTaken) {
  TGameState s = test::EmptyPlay();
  TRecorder rec;
  s.Events = &rec;
  test::SetHand(s, 1, {"5h"});
  test::SetHand(s, 2, {"9s"});
  test::SetTable(s, {"2c", "3d"});
  // Seat 1's 5 takes 2 + 3: one tick holds the capture for 2000 ms, counts three taken cards for
  // seat 1, records it as LastTaker and passes the turn to seat 2.
  Timer1Tick(s);
  EXPECT_EQ(rec.holds, std::vector<int>{2000});
  EXPECT_EQ(s.TakenCards[1], 3);
  EXPECT_EQ(s.Turn, 2);
  EXPECT_EQ(s.LastTaker, 1);
}

TEST(GameLoop, FullTableWithoutCaptureEndsTheDeal) {
  // Every seat, local or played by a remote human, holding an ace and a queen that take nothing on
  // a full table must end the deal with a single No move for that seat.
  for (int seat = 1; seat <= 4; ++seat) {
    for (bool remote : {false, true}) {
      TGameState s = test::EmptyPlay();
      TRecorder rec;
      s.Events = &rec;
      if (remote) {  // a remote human at this seat: every copy checks
        s.NetGame = true;
        s.MySeat = 2;
        s.RemoteCount = 2;
      }
      s.Turn = static_cast<uint8_t>(seat);
      test::SetHand(s, seat, {"Ah", "Qh"});
      test::SetTable(s, {"2c", "3d", "4h", "5s", "6c", "7d", "8h", "9s"});
      Timer1Tick(s);
      EXPECT_EQ(rec.noMove, std::vector<int>{seat}) << seat << (remote ? " remote" : "");
      EXPECT_TRUE(s.DealOver);
      EXPECT_EQ(s.Turn, TurnDealOver);
      EXPECT_EQ(s.HandCount[seat], 2);  // the cards stay, counted for nobody
    }
  }
}

TEST(GameLoop, ComputerSeatWithoutCardsIsSkipped) {
  TGameState s = test::EmptyPlay();
  TRecorder rec;
  s.Events = &rec;
  s.Turn = 2;
  test::SetHand(s, 3, {"5h"});
  test::SetTable(s, {"2c"});
  // Seat 2 on turn has no cards while seat 3 has one; the tick neither plays for seat 3 nor
  // reports No move.
  Timer1Tick(s);
  EXPECT_EQ(s.Turn, 2);  // the loop never passes the turn itself
  EXPECT_EQ(s.HandCount[3], 1);
  EXPECT_TRUE(rec.noMove.empty());
}

TEST(GameLoop, LastTableCardsGoToTheLastTaker) {
  struct Case {
    int lastTaker, lastMover, receiver;
  };
  // Before any capture since program start, the seat that moved last receives them.
  const Case cases[] = {{3, 2, 3}, {0, 2, 2}};
  for (const Case& c : cases) {
    TGameState s = test::EmptyPlay();
    TRecorder rec;
    s.Events = &rec;
    s.LastTaker = static_cast<uint8_t>(c.lastTaker);
    s.LastMover = static_cast<uint8_t>(c.lastMover);
    s.Turn = 3;
    test::SetTable(s, {"2c", "##", "Kd"});
    // With every hand empty the tick gives 2c and Kd to the receiver: two cards, one club, and 2c
    // also counts as a bonus card; the gap at slot 2 is skipped.
    Timer1Tick(s);
    EXPECT_EQ(rec.lastTo, c.receiver);
    EXPECT_EQ(s.TakenCards[c.receiver], 2);
    EXPECT_EQ(s.TakenClubs[c.receiver], 1);
    EXPECT_EQ(s.TakenBonus[c.receiver], 1);
    EXPECT_TRUE(s.DealOver);
    EXPECT_TRUE(rec.noMove.empty());
  }
}

TEST(GameLoop, NothingBeforeTheDealIsLaidOut) {
  TGameState s = test::EmptyPlay();
  s.GameRunning = false;
  test::SetHand(s, 1, {"5h"});
  // With GameRunning false the tick does nothing, so the card stays in seat 1's hand.
  Timer1Tick(s);
  EXPECT_EQ(s.HandCount[1], 1);
}

}  // namespace
}  // namespace dorvessa
