// The hint balloon's geometry: the room around a control, the side chosen with its cyclic
// fall-back, the window and its arrow, the content layout of long and short texts, and the
// appearing animation's uncovered part.
#include <gtest/gtest.h>

#include "UHintBalloonGeometry.h"

namespace dorvessa {
namespace {

using P = TALHintBalloonArrowPosition;
const TRect Screen{0, 0, 1000, 800};

TEST(BalloonRoom, MeasuresEachQuadrantFromTheControlEdges) {
  const TBalloonRoom room = BalloonRoom({300, 200, 100, 40}, Screen);
  // left = 300 + 20 - 10, above = 200 - 20 - 10, right = 1000 - 400 + 20 - 10,
  // below = 800 - 240 - 20 - 10.
  EXPECT_EQ(room.Quadrant[0], (TSize{310, 170}));
  EXPECT_EQ(room.Quadrant[1], (TSize{610, 170}));
  EXPECT_EQ(room.Quadrant[2], (TSize{310, 530}));
  EXPECT_EQ(room.Quadrant[3], (TSize{610, 530}));
  EXPECT_EQ(room.Largest, P::bapBottomRight);
  EXPECT_EQ(room.Max, (TSize{610, 530}));
}

TEST(BalloonRoom, ScreenEdgesLeaveNoNegativeRoom) {
  // A control touching the top-left corner of a screen that does not start at 0.
  const TBalloonRoom room = BalloonRoom({1920, 0, 50, 20}, {1920, 0, 1280, 1024});
  EXPECT_EQ(room.Quadrant[0], (TSize{10, 0}));  // only the arrow's overhang minus the margin
  EXPECT_EQ(room.Quadrant[3], (TSize{1280 - 50 + 10, 1024 - 20 - 30}));
  EXPECT_EQ(room.Largest, P::bapBottomRight);
}

TEST(BalloonPosition, FallsBackCyclicallyFromTheRequestedSide) {
  const TSize panel{300, 80};
  struct TCase {
    const char* Where;
    TRect Control;
    P Requested;
    P Expected;
  } cases[] = {
      {"room everywhere keeps the request", {450, 400, 100, 30}, P::bapTopLeft, P::bapTopLeft},
      {"bottom-right corner, asked below-right",
       {900, 750, 60, 30},
       P::bapBottomRight,
       P::bapTopLeft},
      {"top-left corner: three steps to below-right",
       {5, 5, 60, 30},
       P::bapTopLeft,
       P::bapBottomRight},
      {"top edge, asked above-right: one step",
       {600, 20, 60, 30},
       P::bapTopRight,
       P::bapBottomLeft},
      {"left edge, asked above-left: one step", {5, 500, 60, 30}, P::bapTopLeft, P::bapTopRight},
      {"right edge, little room above: on to below-left",
       {950, 100, 40, 30},
       P::bapBottomRight,
       P::bapBottomLeft},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ChooseBalloonPosition(BalloonRoom(c.Control, Screen), panel, c.Requested), c.Expected)
        << c.Where;
}

TEST(BalloonPosition, NoRoomHoldsThePanelTakesTheLargest) {
  const TBalloonRoom room = BalloonRoom({100, 600, 60, 30}, Screen);
  EXPECT_EQ(ChooseBalloonPosition(room, {2000, 2000}, P::bapTopLeft), P::bapTopRight);
  EXPECT_EQ(room.Largest, P::bapTopRight);
}

TEST(BalloonWindow, ArrowTipTouchesTheControlOnEverySide) {
  const TRect control{400, 300, 80, 24};
  const TSize panel{300, 100};
  struct TCase {
    P Position;
    TRect Window;
    TRect Body;
    std::array<TPoint, 3> Arrow;
    TPoint Tip;  // on the screen
  } cases[] = {
      {P::bapTopRight,
       {460, 181, 301, 119},
       {0, 0, 301, 101},
       {{{20, 99}, {20, 119}, {40, 99}}},
       {480, 300}},
      {P::bapTopLeft,
       {119, 181, 301, 119},
       {0, 0, 301, 101},
       {{{281, 99}, {281, 119}, {261, 99}}},
       {400, 300}},
      {P::bapBottomRight,
       {460, 322, 301, 123},
       {0, 22, 301, 101},
       {{{20, 2}, {20, 22}, {40, 22}}},
       {480, 324}},
      {P::bapBottomLeft,
       {119, 322, 301, 123},
       {0, 22, 301, 101},
       {{{281, 2}, {281, 22}, {261, 22}}},
       {400, 324}},
  };
  for (const TCase& c : cases) {
    const TBalloonWindow b = PlaceBalloon(control, panel, c.Position);
    const int i = static_cast<int>(c.Position);
    EXPECT_EQ(b.Window, c.Window) << i;
    EXPECT_EQ(b.Body, c.Body) << i;
    EXPECT_EQ(b.Arrow, c.Arrow) << i;
    // The tip is the arrow corner on the far side from the body.
    const TPoint tip =
        c.Position == P::bapTopLeft || c.Position == P::bapTopRight ? b.Arrow[1] : b.Arrow[0];
    EXPECT_EQ((TPoint{b.Window.Left + tip.X, b.Window.Top + tip.Y}), c.Tip) << i;
  }
}

TEST(BalloonWindow, TinyPanelsKeepTheMinimumWindow) {
  const TBalloonWindow b = PlaceBalloon({0, 100, 0, 0}, {5, 1}, P::bapTopRight);
  EXPECT_EQ(b.Window.Width, 41);
  EXPECT_EQ(b.Window.Height, 22);
}

// A measurer of a fixed-pitch font: 7 pixels a character, 15 a line, words never split.
TTextHeight FixedPitch(int characters) {
  return [characters](int width) {
    const int perLine = std::max(1, width / 7);
    return 15 * ((characters + perLine - 1) / perLine);
  };
}

TEST(BalloonText, ShortTextStillGetsTheBestWidth) {
  TBalloonTextInput in{{32, 32}, {90, 16}, 300, 600, 500};
  const TBalloonTextLayout l = LayOutBalloonText(in, FixedPitch(10));
  EXPECT_EQ(l.Icon, (TRect{10, 10, 32, 32}));
  EXPECT_EQ(l.Title, (TRect{50, 12, 90, 16}));
  EXPECT_EQ(l.Text, (TRect{10, 50, 280, 15}));  // below the icon (42) + 8
  EXPECT_EQ(l.PanelWidth, 300);
  EXPECT_EQ(l.PanelHeight, 75);
  EXPECT_FALSE(l.Scroll);
}

TEST(BalloonText, WithoutIconOrTitleTheTextStartsAtTheMargin) {
  const TBalloonTextLayout l = LayOutBalloonText({{}, {}, 300, 600, 500}, FixedPitch(400));
  // 280 / 7 = 40 characters a line: 10 lines.
  EXPECT_EQ(l.Text, (TRect{10, 10, 280, 150}));
  EXPECT_EQ(l.PanelHeight, 170);
}

TEST(BalloonText, TooTallTextIsWidenedOnlyAsFarAsNeeded) {
  // 2000 characters: 50 lines at 280 pixels; the room is 200 high.
  const TBalloonTextLayout l = LayOutBalloonText({{}, {}, 300, 900, 200}, FixedPitch(2000));
  // The widest text (880: 125 characters, 16 lines, 260 high) is still too tall, so it keeps
  // that width less the scroll bar's room, and the panel is cut to the room.
  EXPECT_TRUE(l.Scroll);
  EXPECT_EQ(l.PanelHeight, 200);
  EXPECT_EQ(l.PanelWidth, 900);
  EXPECT_EQ(l.Text.Width, 880 - 20);

  // 1000 characters fit at 880 (8 lines); narrowing goes on while 12 lines (200 high) are
  // enough: 590 pixels hold 84 characters a line, 580 only 82 (13 lines).
  const TBalloonTextLayout fit = LayOutBalloonText({{}, {}, 300, 900, 200}, FixedPitch(1000));
  EXPECT_FALSE(fit.Scroll);
  EXPECT_EQ(fit.Text.Width, 590);
  EXPECT_EQ(fit.PanelHeight, 200);
}

TEST(BalloonText, TooWideIsNarrowedAndAWideTitleWidens) {
  // A room 200 wide: the 280 text column is narrowed to 180.
  const TBalloonTextLayout l = LayOutBalloonText({{}, {}, 300, 200, 500}, FixedPitch(100));
  EXPECT_EQ(l.Text.Width, 180);
  EXPECT_EQ(l.PanelWidth, 200);
  EXPECT_FALSE(l.Scroll);

  const TBalloonTextLayout titled =
      LayOutBalloonText({{}, {400, 16}, 300, 600, 500}, FixedPitch(5));
  EXPECT_EQ(titled.PanelWidth, 420);
  EXPECT_EQ(titled.Text.Width, 280);
}

TEST(BalloonText, CutPanelsScrollAndMakeRoomForTheBar) {
  // A title wider than the room: the panel is cut to the room and the text loses 20 pixels.
  const TBalloonTextLayout l = LayOutBalloonText({{}, {500, 16}, 300, 250, 400}, FixedPitch(30));
  EXPECT_TRUE(l.Scroll);
  EXPECT_EQ(l.PanelWidth, 250);
  EXPECT_EQ(l.Text.Width, 230 - 20);
  EXPECT_EQ(l.ContentWidth, 520);
}

TEST(BalloonPicture, ShrinksToHeightThenWidth) {
  EXPECT_EQ(FitBalloonPicture({100, 80}, 500, 500), (TSize{100, 80}));
  EXPECT_EQ(FitBalloonPicture({400, 800}, 500, 400), (TSize{200, 400}));
  EXPECT_EQ(FitBalloonPicture({1000, 200}, 300, 400), (TSize{300, 60}));
}

TEST(BalloonReveal, EachAnimationUncoversItsOwnWay) {
  using A = TALHintBalloonAnimationType;
  const TSize w{200, 100};
  struct TCase {
    A Type;
    TRect Visible;
    TPoint Offset;
  } cases[] = {
      {A::batNone, {0, 0, 200, 100}, {0, 0}},
      {A::batBlend, {0, 0, 200, 100}, {0, 0}},
      {A::batCenter, {50, 25, 100, 50}, {0, 0}},
      {A::batWipeLeftToRight, {0, 0, 100, 100}, {0, 0}},
      {A::batWipeRightToLeft, {100, 0, 100, 100}, {0, 0}},
      {A::batWipeTopToBottom, {0, 0, 200, 50}, {0, 0}},
      {A::batWipeBottomToTop, {0, 50, 200, 50}, {0, 0}},
      {A::batSlideLeftToRight, {0, 0, 100, 100}, {-100, 0}},
      {A::batSlideRightToLeft, {100, 0, 100, 100}, {100, 0}},
      {A::batSlideTopToBottom, {0, 0, 200, 50}, {0, -50}},
      {A::batSlideBottomToTop, {0, 50, 200, 50}, {0, 50}},
  };
  for (const TCase& c : cases) {
    const TBalloonReveal r = BalloonReveal(c.Type, 0.5, w);
    EXPECT_EQ(r.Visible, c.Visible) << static_cast<int>(c.Type);
    EXPECT_EQ(r.Offset, c.Offset) << static_cast<int>(c.Type);
    EXPECT_EQ(BalloonReveal(c.Type, 1.0, w).Visible, (TRect{0, 0, 200, 100}));
  }
}

}  // namespace
}  // namespace dorvessa
