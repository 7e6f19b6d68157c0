#include <gtest/gtest.h>

#include "GameFixture.h"
#include "UCaptureRule.h"

namespace dorvessa {
namespace {

using test::C;

// Scores a played card against taken table cards with the row layout of the capture search.
double Score(const char* played, std::initializer_list<const char*> taken, bool figures) {
  TGameState s = test::EmptyPlay(figures);
  test::SetHand(s, 1, {played});
  TCardRow cards;
  TByteRow values;
  cards.Fill(EmptyCard);
  values.Fill(0);
  cards[1] = s.Hands[1][1];
  values[1] = s.HandValue[1][1];
  test::SetTable(s, taken);
  for (int i = 1; i <= static_cast<int>(taken.size()); ++i) {
    cards[i + 1] = s.Table[i];
    values[i + 1] = s.TableValue[i];
  }
  return EvaluateCapture(cards, values, figures);
}

TEST(CaptureRule, ValidityTable) {
  struct Case {
    const char* played;
    std::initializer_list<const char*> taken;
    bool figures;
    bool valid;
  };
  const Case cases[] = {
      {"Jh", {"2c", "3h", "4d", "5s", "6h", "7d", "8s", "9h"}, false, true},  // jack takes all
      {"Js", {"Kd"}, false, true},
      {"Qh", {"Qs"}, false, true},
      {"Qh", {"Qs", "Qd"}, false, false},  // a queen takes one queen only
      {"Qh", {"Qs", "2c"}, false, false},
      {"Qh", {"Kc"}, false, false},
      {"Kh", {"Ks"}, false, true},
      {"9h", {"4c", "5d", "Ks"}, false, true},  // the king adds 0
      {"9h", {"Ks"}, false, false},             // but cannot be taken alone
      {"7d", {"3h", "4s", "Kh"}, false, true},
      {"Ah", {"Ac"}, false, true},  // ace is 1 whatever the option
      {"Ah", {"Ac"}, true, true},
      {"Kh", {"Ts", "3d"}, true, true},  // 13 = 10 + 3
      {"Kh", {"Qs", "Ad"}, true, true},  // 13 = 12 + 1
      {"Kh", {"Ks"}, true, true},        // 13 = 13
      {"Kh", {"Qs"}, true, false},       // sums only
      {"Jh", {"9s", "2d"}, true, true},
      {"Jh", {"5s"}, true, false},
      {"5h", {}, false, false},  // nothing taken is never valid
      {"5h", {}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.played) + (c.figures ? " figures" : " plain"));
    const double x = Score(c.played, c.taken, c.figures);
    if (c.valid) {
      EXPECT_GT(x, 0.0);
    } else {
      EXPECT_EQ(x, -1.0);
    }
  }
}

TEST(CaptureRule, ScoresAccumulateInWrittenOrder) {
  struct Case {
    const char* played;
    std::initializer_list<const char*> taken;
    double score;
  };
  const Case cases[] = {
      {"5d", {"5h"}, 0.16},
      {"5s", {"2c", "3h"}, 1.28},
      {"Td", {"Th"}, 1.16},
      {"9h", {"4c", "5c"}, 0.31999999999999995},  // three cards, two clubs
      {"9h", {"6s", "2h", "As"}, 0.32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.played);
    EXPECT_DOUBLE_EQ(Score(c.played, c.taken, false), c.score);
  }
  // Compared exactly as accumulated: equal in exact arithmetic, not in doubles.
  EXPECT_EQ(Score("9h", {"4c", "5c"}, false), 0.31999999999999995);
  EXPECT_EQ(Score("9h", {"6s", "2h", "As"}, false), 0.32);
  EXPECT_EQ(CaptureScore(3, 2, false, false), 0.31999999999999995);
  EXPECT_LT(CaptureScore(3, 2, false, false), CaptureScore(4, 0, false, false));
}

}  // namespace
}  // namespace dorvessa
