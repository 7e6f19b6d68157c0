// The steps of flying cards, their pauses by speed, group flights and the flights' ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "UCardFlight.h"

namespace dorvessa {
namespace {

// Collects the position after every step but not the start, so each expected path has one point
// per step; the cap of 10000 turns a line that never arrives into a failed comparison instead of a
// hang.
std::vector<TPoint> Path(TPoint from, TPoint to) {
  TFlightLine line(from, to);
  std::vector<TPoint> path;
  while (!line.Arrived()) {
    line.Step();
    path.push_back(line.Position());
    if (path.size() > 10000) break;
  }
  return path;
}

TEST(TFlightLine, StartEqualToEndNeedsNoStep) {
  TFlightLine line({40, 50}, {40, 50});
  EXPECT_TRUE(line.Arrived());
  EXPECT_EQ(line.StepCount(), 0);
  line.Step();
  EXPECT_EQ(line.Position(), (TPoint{40, 50}));
}

TEST(TFlightLine, FollowsTheLineWithTiesToEven) {
  struct {
    TPoint From, To;
    std::vector<TPoint> Expected;
  } const cases[] = {
      // vertical: y moves one pixel a step, x stays
      {{10, 10}, {10, 13}, {{10, 11}, {10, 12}, {10, 13}}},
      // y = round(x / 4): 0.5 goes to 0
      {{0, 0}, {4, 1}, {{1, 0}, {2, 0}, {3, 1}, {4, 1}}},
      // y = round(x / 4 + 1): 1.5 goes to 2; the tie follows the whole value, start included
      {{0, 1}, {4, 2}, {{1, 1}, {2, 2}, {3, 2}, {4, 2}}},
      // backwards: y = round((x - 10) / 2), -0.5 -> 0, -1.5 -> -2, -2.5 -> -2
      {{10, 0}, {6, -2}, {{9, 0}, {8, -1}, {7, -2}, {6, -2}}},
      // steep: x = round(-y / 4), 0.5 -> 0
      {{0, 0}, {1, -4}, {{0, -1}, {0, -2}, {1, -3}, {1, -4}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Path(c.From, c.To), c.Expected) << c.From.X << "," << c.From.Y;
  }
}

// Seed 7 makes the 300 random lines the same on every run, and the range includes negative
// coordinates and lines both forwards and backwards.
TEST(TFlightLine, ArrivesAfterTheLongerDistanceMovingAPixelAtATime) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coord(-300, 1600);
  for (int i = 0; i < 300; ++i) {
    const TPoint from{coord(random), coord(random)};
    const TPoint to{coord(random), coord(random)};
    // On equal distances the line counts as moving along x, so x is the axis required to change by
    // exactly one each step.
    const bool alongX = std::abs(to.X - from.X) >= std::abs(to.Y - from.Y);
    TFlightLine line(from, to);
    const int steps = line.StepCount();
    // The step count is the larger of the two distances, e.g. from (0, 0) to (300, 40) it is 300.
    EXPECT_EQ(steps, std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y)));
    TPoint last = from;
    for (int k = 0; k < steps; ++k) {
      ASSERT_FALSE(line.Arrived());
      line.Step();
      const TPoint p = line.Position();
      EXPECT_EQ(std::abs((alongX ? p.X - last.X : p.Y - last.Y)), 1);
      EXPECT_LE(std::abs(alongX ? p.Y - last.Y : p.X - last.X), 1);
      last = p;
    }
    EXPECT_TRUE(line.Arrived());
    EXPECT_EQ(line.Position(), to);
  }
}

// One pace object serves every call, so any counters it keeps carry from frame to frame and from
// one call of this helper to the next.
std::vector<int> Pauses(TFlightPace& pace, int speed, int frames) {
  std::vector<int> ms;
  for (int i = 0; i < frames; ++i) ms.push_back(pace.PauseAfterFrame(speed));
  return ms;
}

// Speed 1 sleeps 2 ms each frame, 2 sleeps 1 ms, 3 sleeps 1 ms every second frame, 4 every third
// and 5 never; speed 0 pauses like 1 and 9 like 5, and speed 4 needs the fine timer while 5 does
// not.
TEST(TFlightPace, PausesBySpeed) {
  struct {
    int Speed;
    std::vector<int> Expected;
  } const cases[] = {
      {1, {2, 2, 2, 2, 2, 2}}, {2, {1, 1, 1, 1, 1, 1}}, {3, {0, 1, 0, 1, 0, 1}},
      {4, {0, 0, 1, 0, 0, 1}}, {5, {0, 0, 0, 0, 0, 0}}, {6, {0, 0, 0, 0, 0, 0}},
      {0, {2, 2}},             {9, {0, 0}},
  };
  for (const auto& c : cases) {
    TFlightPace pace;
    EXPECT_EQ(Pauses(pace, c.Speed, static_cast<int>(c.Expected.size())), c.Expected)
        << c.Speed;
  }
  EXPECT_TRUE(TFlightPace::NeedsFineTimer(4));
  EXPECT_FALSE(TFlightPace::NeedsFineTimer(5));
}

// Speeds 3 and 4 keep separate counters in one pace: speed 3 stops after 0, 1, 0 and resumes with
// 1, and speed 4 stops after 0, 0 and resumes with the 1 of its third frame.
TEST(TFlightPace, CountersOfSpeedsThreeAndFourRunOnAcrossFlights) {
  TFlightPace pace;
  EXPECT_EQ(Pauses(pace, 3, 3), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(Pauses(pace, 4, 2), (std::vector<int>{0, 0}));
  EXPECT_EQ(Pauses(pace, 3, 2), (std::vector<int>{1, 0}));  // the next flight goes on
  EXPECT_EQ(Pauses(pace, 4, 1), (std::vector<int>{1}));
}

// The line to (300, 40) has 300 steps, and at 2 ms each the sleep totals exactly 600 ms.
TEST(TFlightPace, A300PixelFlightAtSpeedOneSleepsAtLeast600Ms) {
  TFlightPace pace;
  int slept = 0;
  for (int i = 0; i < TFlightLine({0, 0}, {300, 40}).StepCount(); ++i) {
    slept += pace.PauseAfterFrame(1);
  }
  EXPECT_EQ(slept, 600);
}

// Card 0 needs 10 steps and card 2 needs 30; card 1 is added with false, so it is never drawn and
// never keeps the group from finishing.
TEST(TFlightGroup, FliesAllCardsInOneLoopUntilTheLastArrives) {
  TFlightGroup group(71, 96);
  ASSERT_TRUE(group.Add({100, 100}, {100, 90}));  // 10 steps
  ASSERT_TRUE(group.Add({0, 0}, {0, 0}, false));  // "##": takes no part
  ASSERT_TRUE(group.Add({200, 50}, {230, 50}));   // 30 steps
  EXPECT_FALSE(group.Done());

  const TGroupFrame first = group.NextFrame();
  // The box as it was before the step, 10 pixels round the flying cards only.
  EXPECT_EQ(first.Box, (TRect{90, 40, 200 + 71 + 10 - 90, 100 + 96 + 10 - 40}));
  EXPECT_EQ(first.Drawn, (std::vector<int>{0, 2}));
  EXPECT_EQ(group.Position(0), (TPoint{100, 99}));

  // The first frame is already counted, so after the loop frames equals the longest flight, 30.
  int frames = 1;
  while (!group.Done()) {
    const TGroupFrame f = group.NextFrame();
    ++frames;
    if (frames == 10) {
      EXPECT_EQ(f.Drawn, (std::vector<int>{0, 2}));  // the first arrives and is drawn there
    }
    // Before frame 11 card 2 has made ten steps to x 210, so the box around it alone starts at 200
    // and spans 71 plus 20 by 96 plus 20.
    if (frames == 11) {
      EXPECT_EQ(f.Drawn, (std::vector<int>{2}));
      EXPECT_EQ(f.Box, (TRect{200 + 10 - 10, 40, 71 + 20, 96 + 20}));
    }
  }
  EXPECT_EQ(frames, 30);
  EXPECT_EQ(group.Position(0), (TPoint{100, 90}));
  EXPECT_EQ(group.Position(2), (TPoint{230, 50}));
  EXPECT_TRUE(group.NextFrame().Drawn.empty());
}

// MaxGroupCards is 12; the thirteenth add is refused and the count stays at 12.
TEST(TFlightGroup, HoldsAtMostTwelveCards) {
  TFlightGroup group(71, 96);
  for (int i = 0; i < MaxGroupCards; ++i) EXPECT_TRUE(group.Add({i, 0}, {i, 10}));
  EXPECT_FALSE(group.Add({0, 0}, {0, 10}));
  EXPECT_EQ(group.Count(), 12);
}

// A card with no distance to fly still gets one frame so it is drawn at its end, and that frame
// finishes the group.
TEST(TFlightGroup, CardAlreadyAtItsEndIsDrawnOnce) {
  TFlightGroup group(71, 96);
  group.Add({5, 5}, {5, 5});
  EXPECT_EQ(group.NextFrame().Drawn, (std::vector<int>{0}));
  EXPECT_TRUE(group.Done());
}

// After a one-pixel step in any tested direction the frame rectangle still covers the card's old
// place, so one repaint both erases and draws.
TEST(SpriteRects, EachFrameRepaintsTheCardsOldPlace) {
  const TPoint old{100, 100};
  for (const TPoint step : {TPoint{1, 0}, TPoint{-1, 1}, TPoint{0, -1}, TPoint{-1, -1}}) {
    const TRect r = SpriteFrameRect({old.X + step.X, old.Y + step.Y}, 71, 96);
    EXPECT_LE(r.Left, old.X);
    EXPECT_LE(r.Top, old.Y);
    EXPECT_GE(r.Right(), old.X + 71);
    EXPECT_GE(r.Bottom(), old.Y + 96);
  }
  // The erase rectangle starts 2 pixels up and left of the card and is 2 pixels wider and taller,
  // so it ends at x 171 and y 196, the card's own right and bottom edges.
  EXPECT_EQ(SpriteEraseRect({100, 100}, 71, 96), (TRect{98, 98, 73, 98}));
}

TEST(SmallSpriteCorners, RoundTheFourCornersOfTheFrame) {
  // With width 71 the last column is x 70; entry 3 sits on the top row one pixel inside it, and
  // entry 11 lies on that column.
  const auto corners = SmallSpriteCornerPixels(71);
  EXPECT_EQ(corners[3], (TPoint{69, 0}));
  EXPECT_EQ(corners[11], (TPoint{70, 94}));
}

// In the small window a fuller pile starts higher: 52 cards start at y 220, 7 at 226 and 6 at 228.
TEST(FlightEnds, SmallWindow) {
  const TTableLayout l = LayoutTable(ScaleForWindow(SmallWindow, 0, 0), true);
  // From the top of the pile as it was before the card was taken.
  EXPECT_EQ(DealFlightStart(l, 52), (TPoint{650, 220}));
  EXPECT_EQ(DealFlightStart(l, 6), (TPoint{650, 228}));
  EXPECT_EQ(DealFlightStart(l, 7), (TPoint{650, 226}));
  // To the seat's hand: x = round(130 - 35.5 + c x 35.5), less CardW / 4 or / 2 for c 2, 3.
  EXPECT_EQ(DealFlightEnd(l, 4, 0), (TPoint{250 + 94, 395}));  // 94.5 -> 94
  EXPECT_EQ(DealFlightEnd(l, 4, 1), (TPoint{250 + 130, 395}));
  EXPECT_EQ(DealFlightEnd(l, 4, 2), (TPoint{250 + 166 - 18, 395}));
  EXPECT_EQ(DealFlightEnd(l, 4, 3), (TPoint{250 + 201 - 36, 395}));
  EXPECT_EQ(DealFlightEnd(l, 1, 0), (TPoint{30 + 60, 10}));  // 59.5 -> 60

  // Seat 4 plays from its place in the fan, others from the middle of their hand.
  EXPECT_EQ(PlayFlightStart(l, 4, 2, 4), (TPoint{312, 395}));
  EXPECT_EQ(PlayFlightStart(l, 4, 1, 1), (TPoint{343, 395}));
  EXPECT_EQ(PlayFlightStart(l, 1, 3, 4), (TPoint{90, 10}));   // 89.5 -> 90
  EXPECT_EQ(PlayFlightStart(l, 2, 1, 4), (TPoint{344, 10}));  // 344.5 -> 344
  EXPECT_EQ(PlayFlightEnd(l, 9), (TPoint{347, 205}));

  // Captured cards leave the window on the capturer's side.
  EXPECT_EQ(CaptureFlightEnd(l, 1), (TPoint{90, -97}));
  EXPECT_EQ(CaptureFlightEnd(l, 3), (TPoint{600, -97}));  // 599.5 -> 600
  EXPECT_EQ(CaptureFlightEnd(l, 4), (TPoint{344, 501}));
}

// Three cards from slots 1, 7 and 9 fly to seat 2's capture point as one group, so the capture
// takes as many frames as the longest of the three lines and every frame draws at least one card.
TEST(FlightEnds, CaptureOfTwoCardsAndThePlayedOneIsOneLoop) {
  const TTableLayout l = LayoutTable(ScaleForWindow(AverageWindow1, 0, 0), false);
  const TPoint end = CaptureFlightEnd(l, 2);
  TFlightGroup group(l.Card.CardW, l.Card.CardH);
  int longest = 0;
  for (const int slot : {1, 7, 9}) {
    const TPoint from = SlotWindowPosition(l, slot);
    group.Add(from, end);
    longest = std::max(longest, TFlightLine(from, end).StepCount());
  }
  int frames = 0;
  while (!group.Done()) {
    EXPECT_FALSE(group.NextFrame().Drawn.empty());
    ++frames;
  }
  EXPECT_EQ(frames, longest);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(group.Position(i), end);
  EXPECT_LT(end.Y + l.Card.CardH, 0);  // out of the window above seat 2
}

// In the large window seat 4's captured cards leave at y 1001 below the table and seat 2's at y
// -199 above it; both x values are 73 less than 760.
TEST(FlightEnds, LargeWindowLeavesBelowTheTable) {
  const TTableLayout l = LayoutTable(ScaleForWindow(LargeWindow, 0, 0), true);
  EXPECT_EQ(CaptureFlightEnd(l, 4), (TPoint{760 - 73, 1001}));
  EXPECT_EQ(CaptureFlightEnd(l, 2), (TPoint{570 + 190 - 73, -199}));
}

}  // namespace
}  // namespace dorvessa
