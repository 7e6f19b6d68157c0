#pragma once
// TGameEvents: what the rule procedures do to the outside world. The procedures call these
// hooks at the written points of their steps; the caller hands in an implementation (the
// window draws, flies cards and plays sounds; the network layer sends messages; the simulator
// writes its trace). Every hook's default does nothing, so tests and the simulator never wait.

#include <array>
#include <string_view>
#include <vector>

#include "UCards.h"

namespace dorvessa {

struct TGameState;

enum class TButtonCaption { ToBegin, Take, NextGame, ExitToMenu };

struct TFlyingCard {
  TCard Card;
  int Slot = 0;  // table slot 1..9 the card is taken from
};

class TGameEvents {
 public:
  virtual ~TGameEvents() = default;

  // StartDeal of a new game: load DealNo and BaseScore from the player's record or account.
  virtual void LoadCounters(TGameState&) {}
  // StartDeal on the host of a network game: send the deck to every client.
  virtual void SendDeck(const TGameState&) {}
  // StartDeal has laid out the deal: redraw everything, seat labels and hints.
  virtual void DealLaidOut(const TGameState&) {}

  virtual void SetButton(int /*button*/, TButtonCaption, bool /*enabled*/) {}
  virtual void SetButtonEnabled(int /*button*/, bool /*enabled*/) {}
  // Timer1's interval and whether it runs.
  virtual void SetTimer1(int /*intervalMs*/, bool /*running*/) {}

  virtual void PlaySound(std::string_view /*name*/) {}
  virtual void DeckChanged(int /*deckLeft*/) {}
  virtual void HandChanged(int /*seat*/) {}
  virtual void TableChanged() {}
  virtual void PilesChanged() {}
  virtual void SlotHighlighted(int /*slot*/, bool /*on*/) {}
  virtual void ShowTurnPointer(int /*seat*/) {}
  // A seat cannot move: all hands face up and "No move" at that seat.
  virtual void ShowNoMove(int /*seat*/) {}
  // A tournament deal ended: the move clock of the table's first player restarts.
  virtual void StartMoveClock(int /*seconds*/) {}

  // Card flights, called only with FlyCards on.
  virtual void FlyDeckToHand(int /*seat*/, int /*handPlace*/) {}
  virtual void FlyHandToSlot(int /*seat*/, int /*handPlace*/, int /*slot*/) {}
  virtual void FlyToPile(int /*seat*/, const std::vector<TFlyingCard>&) {}

  // The computer's capture stays visible this long before it is taken.
  virtual void HoldCapture(int /*ms*/) {}

  // Moves of this copy for the other copies or the tournament server.
  virtual void SendBegin() {}
  virtual void SendPut(int /*handPlace*/, int /*slot*/) {}
  virtual void SendSelect(int /*slot*/) {}
  virtual void SendTake() {}

  // A move was made (always called, whatever the mode): the card left hand place `handPlace`
  // of `seat` for `slot`; and a capture was taken.
  virtual void CardPlayed(int /*seat*/, TCard, int /*slot*/) {}
  virtual void CardsTaken(int /*seat*/, const std::vector<TFlyingCard>&) {}
  // The game loop is about to hand the last table cards to `seat`.
  virtual void LastCardsGoTo(int /*seat*/) {}
  // EndDeal has scored the deal with these points per seat (index 0 = seat 1).
  // (also the point where a recorded game picture takes its frame).
  virtual void DealScored(const TGameState&, const std::array<int, 4>& /*points*/) {}
};

}  // namespace dorvessa
