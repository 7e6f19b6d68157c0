/*
 * Drives play one tick at a time. A tick makes one computer move for the seat on turn, or, when
 * every hand and the centre are empty, deals the next refill; after the last refill it gives the
 * leftover table cards to a receiver and scores the deal. It then checks whether the seat on turn
 * holds cards, faces a full table and cannot capture, and if so ends the deal as a no-move.
 * Captures are chosen by ChooseCapture and lays by ChooseDiscard. Cards move and deals end through
 * PlayCard, TakeCards, DealRound and EndDeal, all working on the TGameState passed in.
 */
#include "UGameLoop.h"

#include "UCaptures.h"
#include "UComputer.h"
#include "UDeal.h"
#include "UScoring.h"

namespace dorvessa {

namespace {

bool AllHandsEmpty(const TGameState& s) {
  for (int seat = 1; seat <= 4; ++seat) {
    if (s.HandCount[seat] != 0) return false;
  }
  return true;
}

bool CardsRunOut(const TGameState& s) {
  // DealOver keeps a deal that has already ended from being refilled or closed a second time on a
  // later tick.
  return AllHandsEmpty(s) && s.Table[CentreSlot].IsEmpty() && !s.DealOver;
}

// A seat on turn that holds cards, faces a full table and cannot capture, ends the deal.
void EndIfStuck(TGameState& s, int seat) {
  // All four must hold: the seat is on turn, slots 1..8 are full (LowestFreeSlot 0), no capture is
  // pending and the seat has a card. A seat with an empty hand is waiting for the refill, not
  // stuck.
  if (s.Turn != seat || LowestFreeSlot(s) != 0 || !s.Table[CentreSlot].IsEmpty() ||
      s.HandCount[seat] == 0) {
    return;
  }
  if (!SeatCanCapture(s, seat)) EndDeal(s, seat, true);
}

}  // namespace

bool SeatCanCapture(const TGameState& s, int seat) {
  TByteSet canTake;
  TByteSet bestSlots;
  // ChooseCapture returns the hand place of the capturing card it picks, 0 when no card captures;
  // the two sets are only scratch here.
  return ChooseCapture(s.Hands[seat], s.HandValue[seat], s.Table, canTake, bestSlots,
                       s.FiguresHavePoints, s.TableValue) != 0;
}

void ComputerMove(TGameState& s, int seat) {
  TGameEvents& ev = *s.Events;
  TByteSet canTake;
  TByteSet bestSlots;
  const int place = ChooseCapture(s.Hands[seat], s.HandValue[seat], s.Table, canTake, bestSlots,
                                  s.FiguresHavePoints, s.TableValue);
  ev.ShowTurnPointer(s.Turn);
  // The card goes to the centre first. Then each best slot and the centre are marked, and sent to
  // peers in a network game, so the set shows during the hold before TakeCards.
  if (place > 0) {
    PlayCard(s, seat, place, CentreSlot, true);
    s.Selected.Clear();
    for (int j = 1; j <= 9; ++j) {
      if (!bestSlots.Contains(j) && j != CentreSlot) continue;
      if (s.NetGame) ev.SendSelect(j);
      s.Selected.Include(j);
      ev.SlotHighlighted(j, true);
    }
    ev.TableChanged();
    ev.HoldCapture(CaptureHoldMs);
    if (s.NetGame) ev.SendTake();
    TakeCards(s, seat);
  } else if (const int slot = LowestFreeSlot(s); slot != 0) {
    PlayCard(s, seat, ChooseDiscard(s.Hands[seat], s.FiguresHavePoints), slot, true);
  } else if (s.Turn == seat && s.HandCount[seat] > 0) {
    EndDeal(s, seat, true);
  }
  ev.ShowTurnPointer(s.Turn);
}

bool DealRefillIfDue(TGameState& s) {
  if (!s.GameRunning || !CardsRunOut(s) || s.NextCard > 52) return false;
  DealRound(s);
  return true;
}

void Timer1Tick(TGameState& s) {
  if (!s.GameRunning) return;
  // A computer move ends the tick, so a tick makes at most one such move; refills and the end
  // checks wait for a later tick.
  if (IsComputerSeat(s, s.Turn) && s.HandCount[s.Turn] > 0) {
    ComputerMove(s, s.Turn);
    return;
  }
  if (CardsRunOut(s)) {
    if (s.NextCard <= 52) DealRound(s);
    // The deck is spent and everything dealt has been played, so the leftover table cards are
    // marked for the take. Example: LastTaker 0 and LastMover 2 gives them to seat 2; both 0 gives
    // seat 1.
    if (s.NextCard > 52 && CardsRunOut(s)) {
      for (int slot = 1; slot <= 8; ++slot) {
        if (!s.Table[slot].IsEmpty()) s.Selected.Include(slot);
      }
      // Before any capture since program start, the seat that moved last takes the rest.
      int receiver = s.LastTaker != 0 ? s.LastTaker : s.LastMover;
      if (receiver == 0) receiver = 1;
      s.Events->LastCardsGoTo(receiver);
      TakeCards(s, receiver);
      // With NoMove false the seat argument is not shown to anyone.
      EndDeal(s, 1, false);
    }
  }
  // Turn 5 (deal over) and 6 fall through both branches, so no stuck check runs after the deal
  // ended.
  if (s.Turn == LocalSeat) {
    EndIfStuck(s, LocalSeat);
  } else if (s.Turn >= 1 && s.Turn <= 3) {
    EndIfStuck(s, s.Turn);
  }
  s.Events->ShowTurnPointer(s.Turn);
}

}  // namespace dorvessa
