/*
 * Computes card flight paths, the pauses between frames, the frames of a group of cards, repaint
 * rectangles, and where deal, play and capture flights start and end on the table layout.
 * TFlightLine moves one pixel per Step. TFlightGroup keeps one line per card and steps every
 * flying card on each NextFrame. TFlightPace keeps its counters between calls. The caller
 * therefore keeps one pace for the window and calls NextFrame on a group until Done.
 */
#include "UCardFlight.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "UDorvInt.h"

namespace dorvessa {

// This equals the number of Step calls needed to arrive, because each call moves the longer axis
// by exactly one pixel. For example, (0,0) to (4,1) takes 4 steps.
int TFlightLine::StepCount() const {
  return std::max(std::abs(FTo.X - FFrom.X), std::abs(FTo.Y - FFrom.Y));
}

void TFlightLine::Step() {
  if (Arrived()) return;
  const int dx = FTo.X - FFrom.X;
  const int dy = FTo.Y - FFrom.Y;
  if (std::abs(dx) >= std::abs(dy)) {
    FPos.X += dx > 0 ? 1 : -1;
    // The other coordinate is worked out again from the start point as a single fraction,
    // (dy·(x−x0) + y0·dx) / dx, so rounding never adds up. The 64-bit products keep large offsets
    // from overflowing. For (0,0) to (4,1): x=1 gives 1/4 → 0, x=3 gives 3/4 → 1, and x=4 gives
    // 4/4 → 1, so the card lands on the target.
    const int64_t num = int64_t{dy} * (FPos.X - FFrom.X) + int64_t{FFrom.Y} * dx;
    FPos.Y = static_cast<int>(RoundHalfEven(num, dx));
  } else {
    FPos.Y += dy > 0 ? 1 : -1;
    const int64_t num = int64_t{dx} * (FPos.Y - FFrom.Y) + int64_t{FFrom.X} * dy;
    FPos.X = static_cast<int>(RoundHalfEven(num, dy));
  }
}

// Each counter grows only while its own speed is in use. At speed 3, frames 2, 4, 6 and so on
// pause 1 ms; at speed 4, frames 3, 6, 9 and so on do.
int TFlightPace::PauseAfterFrame(int speed) {
  switch (std::clamp(speed, 1, 6)) {
    case 1:
      return 2;
    case 2:
      return 1;
    case 3:
      return ++FFramesAtSpeed3 % 2 == 0 ? 1 : 0;
    case 4:
      return ++FFramesAtSpeed4 % 3 == 0 ? 1 : 0;
    default:
      return 0;
  }
}

bool TFlightPace::NeedsFineTimer(int speed) { return std::clamp(speed, 1, 6) <= 4; }

// A card added as not flying still takes one of the twelve places and an index, so the indexes in
// Drawn match the order of Add.
bool TFlightGroup::Add(TPoint from, TPoint to, bool flying) {
  if (Count() >= MaxGroupCards) return false;
  FCards.push_back({TFlightLine(from, to), flying});
  return true;
}

bool TFlightGroup::Done() const {
  return std::none_of(FCards.begin(), FCards.end(), [](const TGroupCard& c) { return c.Flying; });
}

TGroupFrame TFlightGroup::NextFrame() {
  TGroupFrame frame;
  if (Done()) return frame;
  int left = std::numeric_limits<int>::max();
  int top = left;
  int right = std::numeric_limits<int>::min();
  int bottom = right;
  for (const TGroupCard& c : FCards) {
    if (!c.Flying) continue;
    const TPoint p = c.Line.Position();
    left = std::min(left, p.X);
    top = std::min(top, p.Y);
    right = std::max(right, p.X + FCardW);
    bottom = std::max(bottom, p.Y + FCardH);
  }
  // The box is taken before stepping. For 71x96 cards at (100,50) and (130,60), the cards span x
  // 100..201 and y 50..156, which gives the box (90, 40, 121, 126). With no card flying, Done has
  // already returned the default frame.
  frame.Box = {left - 10, top - 10, right - left + 20, bottom - top + 20};
  for (int i = 0; i < Count(); ++i) {
    TGroupCard& c = FCards[static_cast<std::size_t>(i)];
    if (!c.Flying) continue;
    c.Line.Step();
    frame.Drawn.push_back(i);
  }
  // Cards are retired only after this frame has stepped and drawn them, so each one is shown at
  // its target once.
  for (TGroupCard& c : FCards) {
    if (c.Flying && c.Line.Arrived()) c.Flying = false;
  }
  return frame;
}

TRect SpriteFrameRect(TPoint pos, int w, int h) { return {pos.X - 2, pos.Y - 2, w + 4, h + 4}; }

TRect SpriteEraseRect(TPoint pos, int w, int h) { return {pos.X - 2, pos.Y - 2, w + 2, h + 2}; }

// Rows 94 and 95 are the last two rows of a 96-pixel-high sprite. Each corner gets three pixels:
// two on the edge row and one on the row next to it.
std::array<TPoint, 12> SmallSpriteCornerPixels(int w) {
  return {{{0, 0},
           {1, 0},
           {0, 1},
           {w - 2, 0},
           {w - 1, 0},
           {w - 1, 1},
           {0, 95},
           {1, 95},
           {0, 94},
           {w - 2, 95},
           {w - 1, 95},
           {w - 1, 94}}};
}

TPoint DealFlightStart(const TTableLayout& l, int deckLeftBefore) {
  const TPoint back = PileBackPosition(l, deckLeftBefore);
  return {l.Deck.Left + back.X, l.Deck.Top + back.Y};
}

TPoint DealFlightEnd(const TTableLayout& l, int seat, int heldBefore) {
  const TRect& hand = l.Hand[seat];
  const int cardW = l.Card.CardW;
  // round(w / 2 - CardW / 2 + c x CardW / 2), drawn back a little for the third and fourth card
  int x = RoundToInt(TRatio{hand.Width - cardW + heldBefore * cardW, 2});
  // For a hand 301 wide, CardW 71 and heldBefore 2: (301−71+142)/2 = 186, less 71/4 rounded to 18,
  // gives x = 168.
  if (heldBefore == 2) x -= RoundToInt(TRatio{cardW, 4});
  if (heldBefore == 3) x -= RoundToInt(TRatio{cardW, 2});
  return {hand.Left + x, hand.Top};
}

TPoint PlayFlightStart(const TTableLayout& l, int seat, int handPlace, int handCountBefore) {
  const TRect& hand = l.Hand[seat];
  // The fan is known only for the local seat. handPlace is 1-based, and out-of-range places fall
  // through to the centred start, left + (width − CardW)/2.
  if (seat == LocalSeat && handPlace >= 1 && handPlace <= handCountBefore) {
    const std::vector<int> x = SpreadHand(hand.Width, handCountBefore, l.Card.CardW);
    return {hand.Left + x[static_cast<std::size_t>(handPlace - 1)], hand.Top};
  }
  return {RoundToInt(TRatio{2 * hand.Left + hand.Width - l.Card.CardW, 2}), hand.Top};
}

TPoint PlayFlightEnd(const TTableLayout& l, int slot) { return SlotWindowPosition(l, slot); }

TPoint CaptureFlightEnd(const TTableLayout& l, int seat) {
  const int cardW = l.Card.CardW;
  // The local seat's captures leave just below the table (TableHeight + 1). The other seats'
  // captures leave above it at −(CardH + 1), so the whole card ends outside the window.
  if (seat == LocalSeat) {
    return {RoundToInt(TRatio{l.Scale.TableWidth - cardW, 2}), l.Scale.TableHeight + 1};
  }
  const TRect& hand = l.Hand[seat];
  return {RoundToInt(TRatio{2 * hand.Left + hand.Width - cardW, 2}), -(l.Card.CardH + 1)};
}

}  // namespace dorvessa
