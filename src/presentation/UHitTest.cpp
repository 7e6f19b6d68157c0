/*
 * Turns mouse positions on the table into hand places and table slots, using the layout's
 * SpreadHand card lefts and SlotRect, and picks the card a right click speaks.
 */
#include "UHitTest.h"

#include <algorithm>

namespace dorvessa {

namespace {

int ValidHandCount(const TGameState& s, int seat) {
  // The clamp keeps a bad count from indexing past the hand row.
  return std::clamp(int{s.HandCount[seat]}, 0, TCardRow::High);
}

}  // namespace

int HandCardAt(const TGameState& s, const TTableLayout& l, int Seat, int X) {
  if (Seat < 1 || Seat > PlayerCount) return 0;
  const int n = ValidHandCount(s, Seat);
  const std::vector<int> x = SpreadHand(l.Hand[Seat].Width, n, l.Card.CardW);
  for (int p = 1; p <= n; ++p) {
    const int left = x[static_cast<std::size_t>(p - 1)];
    // With lefts 0 and 15 and a card 70 wide, place 1 covers 0..14 and place 2 covers 15..84.
    const int last = p < n ? x[static_cast<std::size_t>(p)] - 1 : left + l.Card.CardW - 1;
    if (X >= left && X <= last) return s.Hands[Seat][p].IsEmpty() ? 0 : p;
  }
  return 0;
}

int SlotAt(const TTableLayout& l, int X, int Y) {
  // Searching downward from CentreSlot makes the highest slot win where slots overlap.
  for (int slot = CentreSlot; slot >= 1; --slot) {
    const TRect r = SlotRect(l, slot);
    if (X >= r.Left && X <= r.Right() && Y >= r.Top && Y <= r.Bottom()) return slot;
  }
  return 0;
}

TCard HandCardToSpeak(const TGameState& s, int p) {
  if (!s.GameRunning || p < 1 || p > ValidHandCount(s, LocalSeat)) return EmptyCard;
  return s.Hands[LocalSeat][p];
}

TCard TableCardToSpeak(const TGameState& s, int slot) {
  if (slot < 1 || slot > CentreSlot) return EmptyCard;
  return s.Table[slot];
}

}  // namespace dorvessa
