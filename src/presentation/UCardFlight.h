#pragma once
// The motion of flying cards as pure steps: the straight path of one card, the pauses by game
// speed, the frames of a group of cards flying at once, the screen rectangles each frame
// repaints, and where the flights of a deal, a play and a capture start and end. The window
// runs them (drawing, copying to the screen, sleeping); nothing here draws or waits.
//
// Coordinates are window pixels; a card's position is its top-left corner.

#include <array>
#include <vector>

#include "UTableLayout.h"

namespace dorvessa {

// One card's straight path from `from` to `to`: each step moves one pixel along the longer
// axis and puts the other coordinate on the line, rounded to nearest with ties to even, so a
// flight takes max(|dx|, |dy|) steps and ends exactly at `to`.
class TFlightLine {
 public:
  TFlightLine() = default;
  TFlightLine(TPoint from, TPoint to) : FFrom(from), FTo(to), FPos(from) {}

  TPoint Position() const { return FPos; }
  TPoint Target() const { return FTo; }
  bool Arrived() const { return FPos == FTo; }
  int StepCount() const;
  // One step; nothing once arrived.
  void Step();

 private:
  TPoint FFrom;
  TPoint FTo;
  TPoint FPos;
};

// The pause after each frame by game speed (1..6; others are taken as the nearest): speed 1
// sleeps 2 ms, 2 sleeps 1 ms, 3 sleeps 1 ms after every second frame, 4 after every third,
// 5 and 6 never. The counters of speeds 3 and 4 run on from one flight to the next, so keep
// one pace for the window's lifetime.
class TFlightPace {
 public:
  int PauseAfterFrame(int speed);
  // Speeds that sleep need a 1 ms timer resolution.
  static bool NeedsFineTimer(int speed);

 private:
  int FFramesAtSpeed3 = 0;
  int FFramesAtSpeed4 = 0;
};

// Up to twelve cards flying together (a capture); a card given as not flying ("##") takes no
// part. Each frame repaints the bounding box of the cards still flying (10 pixels round them,
// as it was before the step), moves each of them one step on its own line, draws them in
// order, and retires the cards that have arrived.
inline constexpr int MaxGroupCards = 12;

struct TGroupFrame {
  TRect Box;
  std::vector<int> Drawn;  // indexes (0-based) of the cards drawn in this frame, in order
};

class TFlightGroup {
 public:
  TFlightGroup(int cardW, int cardH) : FCardW(cardW), FCardH(cardH) {}
  // Adds the next card; returns false when the group already holds twelve.
  bool Add(TPoint from, TPoint to, bool flying = true);

  bool Done() const;
  TGroupFrame NextFrame();
  int Count() const { return static_cast<int>(FCards.size()); }
  TPoint Position(int index) const { return FCards[static_cast<std::size_t>(index)].Line.Position(); }
  bool Flying(int index) const { return FCards[static_cast<std::size_t>(index)].Flying; }

 private:
  struct TGroupCard {
    TFlightLine Line;
    bool Flying = false;
  };
  int FCardW;
  int FCardH;
  std::vector<TGroupCard> FCards;
};

// What one frame of a single-card flight copies to the screen: the card's rectangle with
// 2 pixels on every side (a step moves at most one pixel, so this also clears its old place).
TRect SpriteFrameRect(TPoint pos, int w, int h);
// What the end of a flight with eraseAtEnd restores: 2 pixels more to the left and top only.
TRect SpriteEraseRect(TPoint pos, int w, int h);
// The twelve pixels of a small sprite (w x 96) that are set black to round its corners.
std::array<TPoint, 12> SmallSpriteCornerPixels(int w);

// Dealing: a back flies from the top of the pile, where deckLeftBefore cards lay before this
// one was taken, to the place of the seat's card after heldBefore cards (0..3).
TPoint DealFlightStart(const TTableLayout& l, int deckLeftBefore);
TPoint DealFlightEnd(const TTableLayout& l, int seat, int heldBefore);
// Playing: from the card's place in the fan of the hand it left (seat 4; the fan of
// handCountBefore cards) or from the middle of a hidden hand (other seats) to the slot.
TPoint PlayFlightStart(const TTableLayout& l, int seat, int handPlace, int handCountBefore);
TPoint PlayFlightEnd(const TTableLayout& l, int slot);
// Capturing: the slots' cards fly out of the window on the capturing seat's side.
TPoint CaptureFlightEnd(const TTableLayout& l, int seat);

}  // namespace dorvessa
