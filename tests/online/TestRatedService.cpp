// Rated games against the real service: the deposit, the settlement read back, the cycle's
// completion with its place and prize, and the connection cut at each step: the written
// failure path, and no result lost or counted twice when the player repeats.
#include "URatedFixture.h"

namespace dorvessa {
namespace {

using test::RatedServiceTest;

// Markers handed to the cut transport to pick out the request of one step, both for cutting it and
// for counting how often it was sent.
constexpr const char* DepositSave = "crddorv4kon=";
constexpr const char* RecordRead = "crddorv4best=0";
constexpr const char* CyclePost = "R8=5.7f";
constexpr const char* PrizeClaim = "labelqelsave";

// Plays rated games with `scores` one after another; `shown` carries the cycle's score.
void PlayGames(TRatedGame& game, const std::vector<int32_t>& scores, int32_t& shown) {
  // shown is the cycle's running total and goes back to 0 once a settlement completes the cycle.
  for (int32_t score : scores) {
    ASSERT_TRUE(game.Start());
    shown += score;
    ASSERT_EQ(game.Settle(score, shown), TSettleResult::Settled);
    if (game.CycleCompleted()) shown = 0;
  }
}

TEST_F(RatedServiceTest, AGameOfFourDealsIsDepositedThenSettledAndReadBack) {
  const TRatedAccount a = Register("Nordic");
  TRatedGame game(FClient, FUi);
  game.SetAccount(a);
  // Start deposits four deals at -20: Kon becomes 4 and the rating (0 - 20) / 4 + 4 / 20 = -4.8.
  ASSERT_TRUE(game.Start());
  EXPECT_TRUE(game.RatedGameOpen());
  TQelGame open = ReadRecord(a);
  EXPECT_EQ(open.Kon, 4);
  EXPECT_NEAR(open.Rating, -4.8, 1e-6);

  // Settling gives the 20 back and adds the score: 6 / 4 + 0.2 = 1.7. Kon stays 4 because the
  // deals were counted at the start.
  EXPECT_EQ(game.Settle(6, 6), TSettleResult::Settled);
  const TQelGame r = ReadRecord(a);
  EXPECT_EQ(r.Kon, 4);
  EXPECT_NEAR(r.Rating, 1.7, 1e-6);
  EXPECT_EQ(r.KonL, 4);
  EXPECT_EQ(r.Score, 6);
  EXPECT_EQ(r.Sessions, 0);
  EXPECT_FALSE(game.RatedGameOpen());
  EXPECT_FALSE(game.CycleCompleted());
  // Once settled, the game is closed, so a second Settle changes nothing.
  EXPECT_EQ(game.Settle(6, 6), TSettleResult::NotOpen);  // one game is settled once
  EXPECT_NEAR(ReadRecord(a).Rating, 1.7, 1e-6);
  // This account is the only one rated, so it holds place 1.
  EXPECT_EQ(FClient.RatingPlaceRead(r.Rating).Value, 1);
  EXPECT_TRUE(FUi.Asked.empty());
  EXPECT_EQ(FUi.WrongsCount, 0);

  // A game abandoned after its start keeps the deposit: the next start finds it counted.
  ASSERT_TRUE(game.Start());
  // A new game object finds that deposit counted and deposits four more. Settling 10 gives Kon 12
  // and the sum 6 - 20 + 10 over 12 deals, plus 12 / 20. KonL 8 counts only the two settled games.
  TRatedGame restarted(FClient, FUi);
  restarted.SetAccount(a);
  ASSERT_TRUE(restarted.Start());
  ASSERT_EQ(restarted.Settle(10, 16), TSettleResult::Settled);
  const TQelGame after = ReadRecord(a);
  EXPECT_EQ(after.Kon, 12);
  EXPECT_NEAR(after.Rating, (6 - 20 + 10) / 12.0 + 0.6, 1e-6);
  EXPECT_EQ(after.KonL, 8);
}

// Each game adds four deals to KonL. The fifth completes the cycle: Kon reaches 20, Sessions
// becomes 1, KonL and Score reset, and Best takes the total. Nordic's 10 - 5 + 20 + 0 + 5 = 30
// ranks first with 25 qels, and Renoir's 10 ranks second with 10.
TEST_F(RatedServiceTest, FiveGamesCompleteACycleThatEarnsItsPlaceAndPrize) {
  struct Player {
    const char* Nick;
    std::vector<int32_t> Scores;
    int32_t Total, Place, Prize;
  };
  const Player players[] = {{"Nordic", {10, -5, 20, 0, 5}, 30, 1, 25},
                            {"Renoir", {2, 2, 2, 2, 2}, 10, 2, 10}};
  for (const Player& p : players) {
    SCOPED_TRACE(p.Nick);
    const TRatedAccount a = Register(p.Nick);
    TRatedGame game(FClient, FUi);
    game.SetAccount(a);
    int32_t shown = 0;
    // All games but the last, which is played by hand below so the state before completion can be
    // checked.
    PlayGames(game, {p.Scores.begin(), p.Scores.end() - 1}, shown);
    EXPECT_FALSE(game.CycleCompleted());
    EXPECT_EQ(ReadRecord(a).KonL, 16);
    ASSERT_TRUE(game.Start());
    ASSERT_EQ(game.Settle(p.Scores.back(), p.Total), TSettleResult::Settled);
    EXPECT_TRUE(game.CycleCompleted());
    const TQelGame r = ReadRecord(a);
    EXPECT_EQ(r.Kon, 20);
    EXPECT_EQ(r.Sessions, 1);
    EXPECT_EQ(r.KonL, 0);
    EXPECT_EQ(r.Score, 0);
    EXPECT_EQ(r.Best, p.Total);

    const TCyclePost post = game.PostCompletedCycle(p.Total);
    EXPECT_TRUE(post.Posted);
    EXPECT_EQ(post.Place, p.Place);
    EXPECT_EQ(post.Prize, p.Prize);
    EXPECT_EQ(post.Qels, p.Prize);
    // The same cycle cannot be entered twice.
    TQelRecord again;
    again.Nick = a.Nick;
    again.City = a.City;
    again.Country = a.Country;
    again.Score = p.Total;
    again.R07 = "W";
    EXPECT_FALSE(FClient.RecordPost(AccountTableId, again).Ok);
  }
  // The table is ordered by score, and unused rows hold the nick "#".
  const auto table = FClient.RecordTableRead(AccountTableId);
  ASSERT_TRUE(table.Ok);
  EXPECT_EQ(table.Value[0].Nick, "Nordic");
  EXPECT_EQ(table.Value[0].Score, 30);
  EXPECT_EQ(table.Value[1].Nick, "Renoir");
  EXPECT_EQ(table.Value[2].Nick, "#");
  EXPECT_EQ(FClient.RecordCountRead(AccountTableId).Value, 2);
  EXPECT_TRUE(FUi.Asked.empty());
}

// If the record read fails, nothing happens: no error shown, no pause, no deposit. A failed save
// is tried again after pauses of 2000 and 3000, with three errors shown. A lost answer costs one
// error and one pause, and the read-back then finds the deposit stored once.
TEST_F(RatedServiceTest, AStartThatCannotReachTheServiceAnnouncesNothing) {
  struct Case {
    const char* Name;
    std::function<void(test::TCutTransport&)> Cut;
    bool Started;
    int Wrongs;
    std::vector<int> Pauses;
    int32_t KonAfter;
  };
  const Case cases[] = {
      {"stopped before the read", [](auto& t) { t.DownFrom(RecordRead); }, false, 0, {}, 0},
      {"stopped before the save", [](auto& t) { t.DownFrom(DepositSave); }, false, 3,
       {2000, 3000}, 0},
      // Stored, its answer lost: the record read back shows the deposit, counted once.
      {"answer of the save lost", [](auto& t) { t.LoseAnswer(DepositSave); }, true, 1, {2000}, 4},
      {"answer lost, then stopped",
       [](auto& t) {
         t.LoseAnswer(DepositSave);
         t.DownAfterLoss();
       },
       false, 3, {2000, 3000}, 4},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const TRatedAccount a = Register("Player" + std::to_string(++n));
    // A fresh account and a reset FUi for each case, so Kon starts at 0 and the counts are this
    // case's alone.
    FUi = {};
    TRatedGame game(FClient, FUi);
    game.SetAccount(a);
    c.Cut(FTransport);
    EXPECT_EQ(game.Start(), c.Started);
    EXPECT_EQ(game.RatedGameOpen(), c.Started);
    EXPECT_EQ(FUi.WrongsCount, c.Wrongs);
    EXPECT_EQ(FUi.Pauses, c.Pauses);
    // The service is brought back before the record is read. A started game then settles to 1.7,
    // which shows its deposit was counted once.
    FTransport.Down(false);
    const TQelGame r = ReadRecord(a);
    EXPECT_EQ(r.Kon, c.KonAfter);
    if (c.Started) {
      EXPECT_EQ(game.Settle(6, 6), TSettleResult::Settled);
      EXPECT_NEAR(ReadRecord(a).Rating, 1.7, 1e-6);
    }
  }
}

// The Answer callback brings the service back and repeats while at most three questions have been
// asked. Declining leaves the deposit, so the rating stays -4.8 and KonL stays 0. A lost answer is
// found by the read-back, so nobody is asked. At most two saves after the start's deposit show the
// result is never written a third time.
TEST_F(RatedServiceTest, ASettlementCutOffIsRepeatedWithoutCountingTwice) {
  struct Case {
    const char* Name;
    std::function<void(test::TCutTransport&)> Cut;
    bool Repeat;  // the player's answer to "Repeat?"
    TSettleResult Result;
    int Questions;
    double Rating;  // read back afterwards
    int32_t KonL;
  };
  const Case cases[] = {
      {"stopped, repeated", [](auto& t) { t.DownFrom(RecordRead); }, true, TSettleResult::Settled,
       1, 1.7, 4},
      {"stopped at the save, repeated", [](auto& t) { t.DownFrom(DepositSave); }, true,
       TSettleResult::Settled, 1, 1.7, 4},
      // Declining leaves the deposit: the game counts -20.
      {"stopped, declined", [](auto& t) { t.DownFrom(DepositSave); }, false, TSettleResult::GaveUp,
       1, -4.8, 0},
      // Stored, its answer lost: the read-back finds it, nobody is asked.
      {"answer lost", [](auto& t) { t.LoseAnswer(DepositSave); }, true, TSettleResult::Settled, 0,
       1.7, 4},
      // Stored, answer lost, service gone: repeating finds it stored and saves nothing again.
      {"answer lost, then stopped",
       [](auto& t) {
         t.LoseAnswer(DepositSave);
         t.DownAfterLoss();
       },
       true, TSettleResult::Settled, 1, 1.7, 4},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const TRatedAccount a = Register("Player" + std::to_string(++n));
    FUi = {};
    FUi.Answer = [&](TRatedQuestion q) {
      EXPECT_EQ(q, TRatedQuestion::SettleFailed);
      FTransport.Down(false);  // the service is back when the player answers
      return c.Repeat && FUi.Asked.size() <= 3;  // a player stops repeating at last
    };
    TRatedGame game(FClient, FUi);
    game.SetAccount(a);
    ASSERT_TRUE(game.Start());
    // Start's deposit is also a DepositSave, so the count is taken after it.
    const int savesBefore = FTransport.Sent(DepositSave);
    c.Cut(FTransport);
    EXPECT_EQ(game.Settle(6, 6), c.Result);
    FTransport.Down(false);
    EXPECT_EQ(static_cast<int>(FUi.Asked.size()), c.Questions);
    EXPECT_FALSE(game.RatedGameOpen());
    const TQelGame r = ReadRecord(a);
    EXPECT_EQ(r.Kon, 4);
    EXPECT_NEAR(r.Rating, c.Rating, 1e-6);
    EXPECT_EQ(r.KonL, c.KonL);
    // The game's own copy of the record agrees with the one the service holds.
    EXPECT_EQ(game.Record().KonL, c.KonL);
    EXPECT_LE(FTransport.Sent(DepositSave) - savesBefore, 2);
  }
}

// The replaced answer shows a record with no deals. Settle then reports NoDeposit, sends no save
// and closes the game, and the stored rating keeps the deposit's -4.8.
TEST_F(RatedServiceTest, ARecordWithoutTheGamesDepositIsNotCredited) {
  const TRatedAccount a = Register("Nordic");
  TRatedGame game(FClient, FUi);
  game.SetAccount(a);
  ASSERT_TRUE(game.Start());
  const int savesBefore = FTransport.Sent(DepositSave);
  // The service answers with a record that holds no deals at all.
  FTransport.ReplaceAnswer(RecordRead, "$0 0 0 0 0 0 0 #$\n");
  EXPECT_EQ(game.Settle(6, 6), TSettleResult::NoDeposit);
  EXPECT_EQ(FTransport.Sent(DepositSave), savesBefore);
  EXPECT_FALSE(game.RatedGameOpen());
  EXPECT_NEAR(ReadRecord(a).Rating, -4.8, 1e-6);
}

// A lost post answer still counts as posted, and nobody is asked. Declining gives Place -1, Prize
// 0 and Qels -1. A stopped prize claim keeps place 1 but gives Prize and Qels -1, and nothing is
// credited.
TEST_F(RatedServiceTest, ACyclePostCutOffKeepsOnePlaceAndOnePrize) {
  struct Case {
    const char* Name;
    std::function<void(test::TCutTransport&)> Cut;
    bool Repeat;
    bool Posted;
    int32_t Place, Prize, Qels;
    int Questions;
  };
  const Case cases[] = {
      {"answer of the post lost", [](auto& t) { t.LoseAnswer(CyclePost); }, false, true, 1, 25,
       25, 0},
      {"stopped at the post, repeated", [](auto& t) { t.DownFrom(CyclePost); }, true, true, 1, 25,
       25, 1},
      {"stopped at the post, declined", [](auto& t) { t.DownFrom(CyclePost); }, false, false, -1,
       0, -1, 1},
      {"answer of the prize lost", [](auto& t) { t.LoseAnswer(PrizeClaim); }, false, true, 1, 25,
       25, 0},
      {"stopped at the prize", [](auto& t) { t.DownFrom(PrizeClaim); }, false, true, 1, -1, -1,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A fresh service each time: every case is the table's first entry.
    test::TServiceProcess service;
    ASSERT_TRUE(service.Ready());
    // The client shares FTransport, and Down(false) clears whatever cut the previous case left
    // behind.
    TServiceClient client(service.Addresses(), FTransport);
    FTransport.Down(false);
    TQelUser u;
    u.Nick = "Nordic";
    u.Pw = "secret1";
    u.City = "Tromso";
    u.Country1 = "Norway";
    u.Country2 = "1-035";
    u.Sex = 'M';
    u.EMail = "n@example.org";
    u.DateR = "13.12.2026";
    // Registration is expected to return 0.
    ASSERT_EQ(client.AccountRegister(u), 0);
    FUi = {};
    FUi.Answer = [&](TRatedQuestion q) {
      EXPECT_EQ(q, TRatedQuestion::PostFailed);
      FTransport.Down(false);
      return c.Repeat && FUi.Asked.size() <= 3;
    };
    TRatedGame game(client, FUi);
    game.SetAccount(RatedAccountOf(u));
    int32_t shown = 0;
    // Five games of 4 points each make the total of 20 that is posted below.
    PlayGames(game, {4, 4, 4, 4, 4}, shown);
    ASSERT_TRUE(game.CycleCompleted());
    c.Cut(FTransport);
    const TCyclePost post = game.PostCompletedCycle(20);
    FTransport.Down(false);
    EXPECT_EQ(post.Posted, c.Posted);
    EXPECT_EQ(post.Place, c.Place);
    EXPECT_EQ(post.Prize, c.Prize);
    EXPECT_EQ(post.Qels, c.Qels);
    EXPECT_EQ(static_cast<int>(FUi.Asked.size()), c.Questions);
    // One entry at most, and the prize credited at most once.
    EXPECT_EQ(client.RecordCountRead(AccountTableId).Value, c.Posted ? 1 : 0);
    const auto qels = client.QelsRead("Nordic");
    ASSERT_TRUE(qels.Ok);
    EXPECT_EQ(qels.Value, c.Posted && c.Prize != -1 ? 25 : 0);
  }
}

}  // namespace
}  // namespace dorvessa
