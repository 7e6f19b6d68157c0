/*
 * Checks a move from another copy in a fixed order: a deal is in play, the seat is on turn, and
 * then the move's own arguments. The first test that fails gives the answer. The Apply functions
 * run the same check and call the rule procedure only on Allowed, so a refused move never reaches
 * PlayCard, ToggleTableSelection or TakeCards. Capture legality uses ChooseCapture for a card to
 * the centre and BuildSelectionRow with EvaluateCapture for a take. The local human's input uses
 * the same tests, so both sides judge a move alike.
 */
#include "UMoveCheck.h"

#include "UCaptureRule.h"
#include "UCaptures.h"
#include "UComputer.h"

namespace dorvessa {

namespace {

TMoveCheck CheckTurn(const TGameState& s, int seat) {
  // Run and phase come first, so a move that arrives after the deal ended reports NotPlaying
  // rather than NotYourTurn.
  if (!s.GameRunning || s.DealOver || s.PlayPhase != 2) return TMoveCheck::NotPlaying;
  // The 1..4 bound stops Turn values 5 (deal over) and 6 from matching a seat number sent in.
  if (seat < 1 || seat > 4 || s.Turn != seat) return TMoveCheck::NotYourTurn;
  return TMoveCheck::Allowed;
}

}  // namespace

TMoveCheck CheckPlayCard(const TGameState& s, int Seat, int HandIndex, int Slot) {
  if (const TMoveCheck turn = CheckTurn(s, Seat); turn != TMoveCheck::Allowed) return turn;
  // The place is bounded before the hand is indexed; a place holding "##" is refused as well.
  if (HandIndex < 1 || HandIndex > 4 || s.Hands[Seat][HandIndex].IsEmpty()) {
    return TMoveCheck::BadHandPlace;
  }
  if (Slot < 1 || Slot > CentreSlot) return TMoveCheck::BadSlot;
  // Checked before the slot's own state: while a capture is pending, no card may be played
  // anywhere.
  if (!s.Table[CentreSlot].IsEmpty()) return TMoveCheck::CentreOccupied;
  // Laying on 1..8 needs only an empty slot, never a capture.
  if (Slot != CentreSlot) {
    return s.Table[Slot].IsEmpty() ? TMoveCheck::Allowed : TMoveCheck::SlotOccupied;
  }
  TByteSet canTake;
  TByteSet bestSlots;
  ChooseCapture(s.Hands[Seat], s.HandValue[Seat], s.Table, canTake, bestSlots, s.FiguresHavePoints,
                s.TableValue);
  // Example: hand place 3 on slot 9 with an empty centre still gives NoCapture when ChooseCapture
  // does not count place 3 among the capturing cards.
  return canTake.Contains(HandIndex) ? TMoveCheck::Allowed : TMoveCheck::NoCapture;
}

TMoveCheck CheckToggleTableSelection(const TGameState& s, int Seat, int Slot) {
  if (const TMoveCheck turn = CheckTurn(s, Seat); turn != TMoveCheck::Allowed) return turn;
  // Only table cards 1..8 can be marked.
  if (Slot < 1 || Slot > 8) return TMoveCheck::BadSlot;
  if (s.Table[CentreSlot].IsEmpty()) return TMoveCheck::CentreEmpty;
  return s.Table[Slot].IsEmpty() ? TMoveCheck::SlotEmpty : TMoveCheck::Allowed;
}

TMoveCheck CheckTakeCards(const TGameState& s, int Seat) {
  if (const TMoveCheck turn = CheckTurn(s, Seat); turn != TMoveCheck::Allowed) return turn;
  if (s.Table[CentreSlot].IsEmpty()) return TMoveCheck::CentreEmpty;
  TCardRow cards;
  TByteRow values;
  BuildSelectionRow(s, cards, values);
  return EvaluateCapture(cards, values, s.FiguresHavePoints) > 0 ? TMoveCheck::Allowed
                                                                 : TMoveCheck::NoCapture;
}

TMoveCheck ApplyRemotePut(TGameState& s, int Seat, int HandIndex, int Slot) {
  const TMoveCheck check = CheckPlayCard(s, Seat, HandIndex, Slot);
  // PlayCard gets false here where the local click paths pass true, so a peer's move is applied
  // without notifying anyone.
  if (check == TMoveCheck::Allowed) PlayCard(s, Seat, HandIndex, Slot, false);
  return check;
}

TMoveCheck ApplyRemoteSelect(TGameState& s, int Seat, int Slot) {
  const TMoveCheck check = CheckToggleTableSelection(s, Seat, Slot);
  if (check == TMoveCheck::Allowed) ToggleTableSelection(s, Slot);
  return check;
}

TMoveCheck ApplyRemoteTake(TGameState& s, int Seat) {
  const TMoveCheck check = CheckTakeCards(s, Seat);
  if (check == TMoveCheck::Allowed) TakeCards(s, Seat);
  return check;
}

// Each enumerator has its text; "?" comes back only for a value outside the enumeration.
const char* MoveCheckName(TMoveCheck c) {
  switch (c) {
    case TMoveCheck::Allowed: return "allowed";
    case TMoveCheck::NotPlaying: return "no deal in play";
    case TMoveCheck::NotYourTurn: return "not on turn";
    case TMoveCheck::BadHandPlace: return "no such hand card";
    case TMoveCheck::BadSlot: return "no such slot";
    case TMoveCheck::SlotOccupied: return "slot occupied";
    case TMoveCheck::SlotEmpty: return "slot empty";
    case TMoveCheck::CentreOccupied: return "centre occupied";
    case TMoveCheck::CentreEmpty: return "centre empty";
    case TMoveCheck::NoCapture: return "no capture";
  }
  return "?";
}

}  // namespace dorvessa
