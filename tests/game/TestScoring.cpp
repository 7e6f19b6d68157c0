/*
 * Checks the scoring rules against hand-made tables and one real run. DealPoints turns each seat's
 * taken cards, clubs and bonus into deal points. GameScoreOf and EndDeal give the game score, the
 * shown score and a judging sound. EndDealButtons picks the buttons after a deal. The last test
 * drives StartDeal, Timer1Tick and the press functions to see where a local game stops.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "UDeal.h"
#include "UGameLoop.h"
#include "UHumanInput.h"
#include "UScoring.h"

namespace dorvessa {
namespace {

// Builds a 1-based array of four seats, with seat 1 from a through seat 4 from d; each value is
// cast to uint8_t.
Array1<uint8_t, 4> Four(int a, int b, int c, int d) {
  Array1<uint8_t, 4> r;
  r[1] = static_cast<uint8_t>(a);
  r[2] = static_cast<uint8_t>(b);
  r[3] = static_cast<uint8_t>(c);
  r[4] = static_cast<uint8_t>(d);
  return r;
}

TEST(Scoring, DealPoints) {
  struct Case {
    std::array<int, 4> cards, clubs, bonus;
    TDealPoints points;
  };
  // As the rows expect, a lone leader in cards gets 2, two tied leaders get 1 each and three tied
  // get none. Clubs give 1 to a lone leader only (5,4,3,1 yes, 4,4,3,2 no), and the bonus passes
  // straight through. The seventh row is 2 for 20 cards, 1 for 7 clubs and 2 bonus: 5.
  const Case cases[] = {
      {{14, 12, 13, 13}, {0, 0, 0, 0}, {0, 0, 0, 0}, {2, 0, 0, 0}},
      {{13, 13, 12, 14}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 2}},
      {{14, 14, 12, 12}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 0, 0}},
      {{14, 14, 14, 10}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {{13, 13, 13, 13}, {4, 4, 3, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {{13, 13, 13, 13}, {5, 4, 3, 1}, {0, 0, 0, 0}, {1, 0, 0, 0}},
      {{20, 10, 12, 10}, {7, 2, 2, 2}, {2, 0, 0, 0}, {5, 0, 0, 0}},
      {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    const TDealPoints p = DealPoints(Four(c.cards[0], c.cards[1], c.cards[2], c.cards[3]),
                                     Four(c.clubs[0], c.clubs[1], c.clubs[2], c.clubs[3]),
                                     Four(c.bonus[0], c.bonus[1], c.bonus[2], c.bonus[3]));
    EXPECT_EQ(p, c.points) << c.cards[0] << " " << c.cards[1] << " " << c.cards[2];
  }
}

TEST(Scoring, GameScoreAndJudgingSound) {
  Array1<int32_t, 4> totals;
  totals[1] = 3;
  totals[2] = 2;
  totals[3] = 4;
  totals[4] = 6;
  // 3 * 6 - 3 - 2 - 4 = 9, which is three times seat 4's total less the other three seats' totals.
  EXPECT_EQ(GameScoreOf(totals), 9);

  // Collects each sound EndDeal plays, so the test sees that exactly one was played.
  struct Sounds : TGameEvents {
    std::vector<std::string> names;
    void PlaySound(std::string_view name) override { names.emplace_back(name); }
  };
  struct Case {
    std::array<int, 4> cards;
    const char* sound;
  };
  // The local human's own points judge the deal, whatever the others scored.
  const Case cases[] = {
      {{0, 14, 12, 14}, "WNichya"}, {{20, 10, 12, 10}, "WKoBadX"}, {{10, 10, 12, 20}, "WKoGutX"}};
  for (const Case& c : cases) {
    TGameState s = test::EmptyPlay();
    Sounds sounds;
    s.Events = &sounds;
    s.TakenCards = Four(c.cards[0], c.cards[1], c.cards[2], c.cards[3]);
    // A nonzero base shows that ShownScore adds GameScore to it.
    s.BaseScore = 100;
    EndDeal(s, 1, false);
    EXPECT_EQ(sounds.names, std::vector<std::string>{c.sound});
    EXPECT_EQ(s.Turn, TurnDealOver);
    EXPECT_TRUE(s.DealOver);
    EXPECT_EQ(s.ShownScore, 100 + s.GameScore);
  }
}

TEST(Scoring, ButtonsAfterADeal) {
  struct Case {
    const char* name;
    bool net;
    int mySeat;
    bool tourney;
    int tourneySeat;
    int accountState;
    int dealNo;
    int gameDealNo;
    bool next;
    bool exit;
  };
  // In the local rows DealNo decides: 20 or 40 stops the run, while 19 and 21 go on, whatever
  // GameDealNo or a leftover MySeat holds.
  const Case cases[] = {
      {"local mid-game", false, 0, false, 1, 0, 19, 5, true, true},
      {"local end of game", false, 0, false, 1, 0, 20, 6, false, true},
      {"local next game", false, 0, false, 1, 0, 21, 1, true, true},
      {"host mid-game", true, 1, false, 1, 0, 7, 3, true, false},
      {"host after four", true, 1, false, 1, 0, 8, 4, false, true},
      {"client mid-game", true, 2, false, 1, 0, 7, 3, false, false},
      {"client after four", true, 3, false, 1, 0, 8, 8, false, true},
      {"tournament place 1", false, 0, true, 1, 0, 1, 1, false, true},
      {"tournament place 2", false, 0, true, 2, 0, 1, 1, false, false},
      {"rated mid-session", false, 0, false, 1, 3, 6, 2, true, false},
      {"rated session end", false, 0, false, 1, 3, 8, 4, false, true},
      // A network game left MySeat behind: the local game's own count decides.
      {"local after hosting", false, 1, false, 1, 0, 20, 3, false, true},
      {"local after hosting, mid-game", false, 1, false, 1, 0, 19, 4, true, true},
      {"local after joining", false, 3, false, 1, 0, 40, 1, false, true},
  };
  for (const Case& c : cases) {
    TGameState s;
    s.NetGame = c.net;
    s.MySeat = static_cast<uint8_t>(c.mySeat);
    s.TourneyRunning = c.tourney;
    s.TourneySeat = c.tourneySeat;
    s.AccountState = c.accountState;
    s.DealNo = c.dealNo;
    s.GameDealNo = c.gameDealNo;
    const TEndButtons b = EndDealButtons(s);
    EXPECT_EQ(b.NextGame, c.next) << c.name;
    EXPECT_EQ(b.ExitToMenu, c.exit) << c.name;
  }
}

TEST(Scoring, ALocalGameAfterHostingStopsAtTheTwentiethDeal) {
  TGameState s;
  s.MySeat = 1;    // left by an earlier network game
  s.DealNo = 17;   // the player's running deal count: three deals to the end of the twenty
  // Clock reseeding off keeps Seed(3), so the deals repeat on every run.
  s.ReseedFromClock = false;
  s.Random.Seed(3);
  s.FlyCards = false;
  StartDeal(s, false);
  int deals = 1;
  // Presses To Begin in phase 1 and accepts Next game until it is refused. The computer moves for
  // the local seat, and the loop ticks otherwise. The step cap ends a run that never finishes.
  for (int step = 0; step < 100000; ++step) {
    if (s.PlayPhase == 1) PressToBegin(s);
    if (s.DealOver) {
      if (!PressNextGame(s)) break;
      ++deals;
      continue;
    }
    if (s.Turn == LocalSeat && s.HandCount[LocalSeat] > 0) {
      ComputerMove(s, LocalSeat);
    } else {
      Timer1Tick(s);
    }
  }
  // The first deal plus two accepted Next game presses make three; the refusal after the last
  // leaves DealNo at LocalGameDeals.
  EXPECT_EQ(deals, 3);
  EXPECT_EQ(s.DealNo, LocalGameDeals);
}

}  // namespace
}  // namespace dorvessa
