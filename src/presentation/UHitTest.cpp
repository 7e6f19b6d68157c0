#include "UHitTest.h"

#include <algorithm>

#include "UComputer.h"

namespace dorvessa {

namespace {

bool HumanMayMove(const TGameState& s) {
  return s.GameRunning && s.Turn == LocalSeat && s.PlayPhase == 2;
}

int ValidHandCount(const TGameState& s, int seat) {
  return std::clamp(int{s.HandCount[seat]}, 0, TCardRow::High);
}

}  // namespace

int HandCardAt(const TGameState& s, const TTableLayout& l, int Seat, int X) {
  if (Seat < 1 || Seat > PlayerCount) return 0;
  const int n = ValidHandCount(s, Seat);
  const std::vector<int> x = SpreadHand(l.Hand[Seat].Width, n, l.Card.CardW);
  for (int p = 1; p <= n; ++p) {
    const int left = x[static_cast<std::size_t>(p - 1)];
    const int last = p < n ? x[static_cast<std::size_t>(p)] - 1 : left + l.Card.CardW - 1;
    if (X >= left && X <= last) return s.Hands[Seat][p].IsEmpty() ? 0 : p;
  }
  return 0;
}

int SlotAt(const TTableLayout& l, int X, int Y) {
  for (int slot = CentreSlot; slot >= 1; --slot) {
    const TRect r = SlotRect(l, slot);
    if (X >= r.Left && X <= r.Right() && Y >= r.Top && Y <= r.Bottom()) return slot;
  }
  return 0;
}

bool HandClickAccepted(const TGameState& s, int p) {
  if (!HumanMayMove(s) || p < 1 || p > ValidHandCount(s, LocalSeat)) return false;
  return s.SelectedHandCard == 0 || s.SelectedHandCard == p;
}

bool PickHandCard(TGameState& s, int p) {
  if (!HandClickAccepted(s, p) || s.Hands[LocalSeat][p].IsEmpty()) return false;
  s.SelectedHandCard = s.SelectedHandCard == p ? 0 : static_cast<uint8_t>(p);
  if (s.SelectedHandCard != 0) {
    TByteSet canTake;
    TByteSet bestSlots;
    ChooseCapture(s.Hands[LocalSeat], s.HandValue[LocalSeat], s.Table, canTake, bestSlots,
                  s.FiguresHavePoints, s.TableValue);
    s.SelectedCanTake = canTake.Contains(p);
  }
  return true;
}

TTableClick TableClickAt(const TGameState& s, int slot) {
  if (!HumanMayMove(s) || slot < 1 || slot > CentreSlot) return TTableClick::None;
  const bool centreEmpty = s.Table[CentreSlot].IsEmpty();
  const int picked = s.SelectedHandCard;
  // The picked place must still hold a card: laying "##" would put a hole on the table.
  const bool havePicked = picked >= 1 && picked <= ValidHandCount(s, LocalSeat) &&
                          !s.Hands[LocalSeat][picked].IsEmpty();
  if (havePicked && centreEmpty && s.Table[slot].IsEmpty() &&
      (slot != CentreSlot || s.SelectedCanTake)) {
    return TTableClick::Play;
  }
  if (!centreEmpty && slot != CentreSlot && !s.Table[slot].IsEmpty()) return TTableClick::Mark;
  return TTableClick::None;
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
