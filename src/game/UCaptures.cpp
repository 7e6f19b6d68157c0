/*
 * Carries out the table moves. PlayCard moves a hand card to the table and compacts the hand;
 * ToggleTableSelection marks slots and enables the take button while the marked row is a valid
 * capture; TakeCards moves the centre card and the marked slots into the seat's counters. They
 * share s.Selected, s.Turn and the event hooks, and a take follows a PlayCard to the centre.
 */
#include "UCaptures.h"

#include "UCaptureRule.h"

namespace dorvessa {

void PlayCard(TGameState& s, int Seat, int HandIndex, int Slot, bool Notify) {
  TGameEvents& ev = *s.Events;
  // Only moves made on this copy are sent; Notify false serves moves that arrive from elsewhere,
  // so they are not echoed back.
  if (Notify && (s.NetGame || s.TourneyRunning)) ev.SendPut(HandIndex, Slot);

  TCardRow& hand = s.Hands[Seat];
  TByteRow& ranks = s.HandRank[Seat];
  TByteRow& values = s.HandValue[Seat];
  const TCard card = hand[HandIndex];
  s.Table[Slot] = card;
  s.TableRank[Slot] = ranks[HandIndex];
  s.TableValue[Slot] = values[HandIndex];
  ClearPlace(hand, ranks, values, HandIndex);
  --s.HandCount[Seat];
  s.LastMover = static_cast<uint8_t>(Seat);
  ev.CardPlayed(Seat, card, Slot);

  // Closes the gap left by the played card. Playing place 2 of a full hand gives k = 2: places 3
  // and 4 move to 2 and 3, and place 4 is cleared. Playing place 4 leaves k = 4 and moves nothing.
  int k = 1;
  while (k <= 4 && !hand[k].IsEmpty()) ++k;
  if (k <= 3) {
    for (int p = k; p <= 3; ++p) {
      hand[p] = hand[p + 1];
      ranks[p] = ranks[p + 1];
      values[p] = values[p + 1];
    }
    ClearPlace(hand, ranks, values, 4);
  }

  ev.HandChanged(Seat);
  if (s.FlyCards) ev.FlyHandToSlot(Seat, HandIndex, Slot);
  ev.TableChanged();
  ev.PlaySound("WHodsDo");
  s.SelectedHandCard = 0;
  // A card laid on slots 1..8 ends the move. A card in the centre keeps the turn, so the same seat
  // can mark and take.
  if (Slot != CentreSlot) {
    s.Turn = static_cast<uint8_t>(NextSeat(s.Turn));
    ev.PilesChanged();
  }
  s.Selected.Clear();
  if (Slot == CentreSlot && IsHumanSeat(s, Seat)) {
    s.Selected.Include(CentreSlot);
    ev.SlotHighlighted(CentreSlot, true);
  }
}

void BuildSelectionRow(const TGameState& s, TCardRow& cards, TByteRow& values) {
  cards.Fill(EmptyCard);
  values.Fill(0);
  cards[1] = s.Table[CentreSlot];
  values[1] = s.TableValue[CentreSlot];
  for (int slot = 1; slot <= 8; ++slot) {
    if (!s.Selected.Contains(slot)) continue;
    cards[slot + 1] = s.Table[slot];
    values[slot + 1] = s.TableValue[slot];
  }
}

void ToggleTableSelection(TGameState& s, int Slot) {
  if (Slot < 1 || Slot > 8 || s.Table[Slot].IsEmpty() || s.Table[CentreSlot].IsEmpty()) return;
  const bool on = !s.Selected.Contains(Slot);
  if (on) {
    s.Selected.Include(Slot);
  } else {
    s.Selected.Exclude(Slot);
  }
  s.Events->SlotHighlighted(Slot, on);
  if (s.Turn == LocalSeat) {
    TCardRow cards;
    TByteRow values;
    BuildSelectionRow(s, cards, values);
    // EvaluateCapture gives -1.0 for an invalid row, so the take button is on only for a legal
    // marked set.
    s.Events->SetButtonEnabled(7, EvaluateCapture(cards, values, s.FiguresHavePoints) > 0);
  }
}

void TakeCards(TGameState& s, int Seat) {
  TGameEvents& ev = *s.Events;
  std::vector<TFlyingCard> flying;
  for (int slot = 1; slot <= 9; ++slot) {
    const bool taken = s.Selected.Contains(slot) || slot == CentreSlot;
    // An empty slot is never counted, even when marked.
    if (!taken || s.Table[slot].IsEmpty()) continue;
    const TCard card = s.Table[slot];
    ++s.TakenCards[Seat];
    if (card.IsClub()) ++s.TakenClubs[Seat];
    if (IsBonusCard(card)) ++s.TakenBonus[Seat];
    flying.push_back({card, slot});
    ClearPlace(s.Table, s.TableRank, s.TableValue, slot);
  }
  ev.CardsTaken(Seat, flying);
  if (s.FlyCards) ev.FlyToPile(Seat, flying);
  ev.TableChanged();
  ev.PilesChanged();
  s.Selected.Clear();
  s.Turn = static_cast<uint8_t>(NextSeat(s.Turn));
  ev.PilesChanged();
  s.LastTaker = static_cast<uint8_t>(Seat);
}

}  // namespace dorvessa
