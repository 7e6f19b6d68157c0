/*
 * Turns seat 4's clicks and button presses into rule calls. Each action is guarded by a predicate
 * that also drives the cursor, so a refused click changes nothing. PickHandCard picks a hand place
 * and records whether it can capture. ClickTable lays that card on an empty slot, plays it to the
 * centre, or, while a card lies in the centre, toggles marks on table cards. PressTake takes the
 * marked set when it forms a capture. PressToBegin opens play, and PressNextGame starts the next
 * deal when the end buttons allow it.
 */
#include "UHumanInput.h"

#include "UCaptureRule.h"
#include "UCaptures.h"
#include "UComputer.h"
#include "UDeal.h"
#include "UScoring.h"

namespace dorvessa {

namespace {

bool HumanOnTurn(const TGameState& s) {
  // PlayPhase 1 waits for "To Begin"; only phase 2 accepts moves.
  return s.GameRunning && s.Turn == LocalSeat && s.PlayPhase == 2;
}

bool CanPlayPickedTo(const TGameState& s, int slot) {
  // The picked place must still hold a card: laying "##" would put a hole on the table.
  const int picked = s.SelectedHandCard;
  return HumanOnTurn(s) && picked >= 1 && picked <= 4 && !s.Hands[LocalSeat][picked].IsEmpty() &&
         s.Table[CentreSlot].IsEmpty() && slot >= 1 && slot <= CentreSlot &&
         s.Table[slot].IsEmpty() && (slot != CentreSlot || s.SelectedCanTake);
}

bool CanMark(const TGameState& s, int slot) {
  // Marking is open only between a play to the centre and the take. Slot 9 cannot be marked, since
  // its card is part of every capture.
  return HumanOnTurn(s) && !s.Table[CentreSlot].IsEmpty() && slot >= 1 && slot <= 8 &&
         !s.Table[slot].IsEmpty();
}

bool SelectionIsValid(const TGameState& s) {
  TCardRow cards;
  TByteRow values;
  BuildSelectionRow(s, cards, values);
  // The row is built from the centre card and the marked slots; a result above 0 means the set is
  // a legal capture.
  return EvaluateCapture(cards, values, s.FiguresHavePoints) > 0;
}

}  // namespace

bool HandClickAccepted(const TGameState& s, int p) {
  return HumanOnTurn(s) && p >= 1 && p <= 4 && !s.Hands[LocalSeat][p].IsEmpty() &&
         (s.SelectedHandCard == 0 || s.SelectedHandCard == p);
}

bool PickHandCard(TGameState& s, int p) {
  if (!HandClickAccepted(s, p)) return false;
  // Example: picked 2, click on 2 gives 0 (put back); picked 0, click on 3 gives 3.
  s.SelectedHandCard = static_cast<uint8_t>(s.SelectedHandCard == p ? 0 : p);
  s.SelectedCanTake = false;
  if (s.SelectedHandCard != 0) {
    TByteSet canTake;
    TByteSet best;
    // The capture is worked out for the whole hand on the current table; only whether place p is
    // among the capturing cards is kept.
    ChooseCapture(s.Hands[LocalSeat], s.HandValue[LocalSeat], s.Table, canTake, best,
                  s.FiguresHavePoints, s.TableValue);
    s.SelectedCanTake = canTake.Contains(p);
  }
  s.Events->HandChanged(LocalSeat);
  return true;
}

TTableClick TableClickAt(const TGameState& s, int slot) {
  if (CanPlayPickedTo(s, slot)) return TTableClick::Play;
  if (CanMark(s, slot)) return TTableClick::Mark;
  return TTableClick::None;
}

TTableClick ClickTable(TGameState& s, int slot) {
  const TTableClick click = TableClickAt(s, slot);
  if (click == TTableClick::Play) {
    PlayCard(s, LocalSeat, s.SelectedHandCard, slot, true);
    // The pointer is redrawn here only when the play passed the turn to another seat.
    if (s.Turn != LocalSeat) s.Events->ShowTurnPointer(s.Turn);
  } else if (click == TTableClick::Mark) {
    if (s.NetGame || s.TourneyRunning) s.Events->SendSelect(slot);
    ToggleTableSelection(s, slot);
  }
  return click;
}

bool PressToBegin(TGameState& s) {
  if (!s.GameRunning || s.PlayPhase != 1) return false;
  TGameEvents& ev = *s.Events;
  s.PlayPhase = 2;
  // Button 7 now serves as "Take" for the captures of this deal.
  ev.SetButton(7, TButtonCaption::Take, false);
  ev.SetTimer1(Timer1DealMs, true);
  if (s.NetGame || s.TourneyRunning) ev.SendBegin();
  return true;
}

bool PressTake(TGameState& s) {
  if (!HumanOnTurn(s) || s.Table[CentreSlot].IsEmpty() || !SelectionIsValid(s)) return false;
  TGameEvents& ev = *s.Events;
  // Button 7 is disabled before the take runs, so a second press cannot take again.
  ev.SetButtonEnabled(7, false);
  if (s.NetGame || s.TourneyRunning) ev.SendTake();
  TakeCards(s, LocalSeat);
  ev.ShowTurnPointer(s.Turn);
  return true;
}

bool PressNextGame(TGameState& s) {
  if (s.Turn != TurnDealOver || !s.DealOver || !EndDealButtons(s).NextGame) return false;
  s.Events->SetTimer1(Timer1DealMs, false);
  StartDeal(s, true);
  return true;
}

}  // namespace dorvessa
