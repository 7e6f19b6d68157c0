#pragma once
// The game state: every variable of a game by its written name, with its written index range,
// and the game's fixed constants. One TGameState is one game; several can live in one process
// (network tests run four side by side). The rule procedures of the other units of this library
// are the only writers, apart from the human input that sets SelectedHandCard/SelectedCanTake.
//
// Invariants kept by the procedures: a hand's cards fill places 1..HandCount without gaps;
// empty places hold "##" with rank and value 99; slot 9 holds a card only between a play to
// the centre and the capture that follows; every card of the deck is in exactly one place.

#include <cstdint>

#include "Array1.h"
#include "TGameEvents.h"
#include "TRandom.h"
#include "UCards.h"

namespace dorvessa {

inline constexpr uint8_t GameId = 'D';
inline constexpr int PlayerCount = 4;
inline constexpr int LocalSeat = 4;   // the local human always sits at seat 4
inline constexpr int CentreSlot = 9;  // where a card played to capture lies
inline constexpr int TurnDealOver = 5;
inline constexpr int TurnTimeOut = 6;
inline constexpr int LocalGameDeals = 20;
inline constexpr int NetGameDeals = 4;
inline constexpr int SessionLength = 4;  // deals of a game played for the global rating
inline constexpr int CaptureHoldMs = 2000;
inline constexpr int Timer1MenuMs = 20;
inline constexpr int Timer1DealMs = 200;

using TCardRow = Array1<TCard, 64>;
using TByteRow = Array1<uint8_t, 64>;

struct TGameState {
  Array1<TCard, 52> Deck;
  Array1<uint8_t, 52> DeckRank;
  Array1<uint8_t, 52> DeckValue;
  uint8_t NextCard = 0;
  uint8_t DeckLeft = 0;

  Array1<TCardRow, 4> Hands;
  Array1<TByteRow, 4> HandRank;
  Array1<TByteRow, 4> HandValue;
  Array1<uint8_t, 4> HandCount;

  TCardRow Table;
  TByteRow TableRank;
  TByteRow TableValue;

  TByteSet Selected;
  uint8_t Turn = 0;
  uint8_t FirstSeat = 0;
  uint8_t PlayPhase = 0;
  bool GameRunning = false;
  bool DealOver = false;
  uint8_t SelectedHandCard = 0;
  bool SelectedCanTake = false;

  Array1<uint8_t, 4> TakenCards;
  Array1<uint8_t, 4> TakenClubs;
  Array1<uint8_t, 4> TakenBonus;
  uint8_t LastTaker = 0;
  // The seat that made the most recent move; receives the last table cards while no capture
  // has been made since program start (LastTaker 0).
  uint8_t LastMover = 0;

  Array1<int32_t, 4> GameTotal;
  int32_t GameScore = 0;
  int32_t BaseScore = 0;
  int32_t ShownScore = 0;
  int32_t DealNo = 0;
  int32_t GameDealNo = 0;

  // Mode variables set by the network, tournament and account parts.
  bool NetGame = false;
  uint8_t MySeat = 0;
  int RemoteCount = 0;
  bool TourneyRunning = false;
  int TourneySeat = 1;
  int AccountState = 0;
  // Set by the network message handler for the first deal a client receives after joining:
  // StartDeal then leaves DealNo and GameDealNo as they are, once.
  bool KeepDealCounters = false;
  // Host of a network game: seats whose player dropped out and that this copy's computer plays
  // until the player returns (the host's seat-keeping option).
  TByteSet StandInSeats;

  // Settings the rules read (copied from the settings record by the caller).
  bool FiguresHavePoints = false;
  bool FlyCards = true;

  // The shuffle's generator; reseeded from the clock at every shuffle unless a caller (the
  // simulator, tests) seeds it itself and clears ReseedFromClock.
  TRandom Random;
  bool ReseedFromClock = true;
  // A deck (card numbers in dealing order) that the next shuffle deals instead of a random
  // one: replays of recorded decks. Consumed by that shuffle; not owned.
  const Array1<int, 52>* NextDeck = nullptr;

  // Where the procedures send their side effects; never null.
  TGameEvents* Events = &NoEvents;

  static TGameEvents NoEvents;
};

int NextSeat(int seat);
// Does this copy own the deck (a local game or the host of a network game)?
bool OwnsDeck(const TGameState& s);
// The copy's view used by the seat tables: TourneySeat in a tournament, MySeat in a network
// game, 0 in a local game.
int ViewSeat(const TGameState& s);
// Seat `hostSeat` of the host's numbering in the numbering of the copy whose MySeat is m.
int SeatFromHost(int hostSeat, int mySeat);
// Is `seat` played by the computer of this copy (never seat 4)?
bool IsComputerSeat(const TGameState& s, int seat);
// Is `seat` played by a human here or on another copy (every seat in a tournament)?
bool IsHumanSeat(const TGameState& s, int seat);
// Lowest free table slot 1..8, 0 when the table is full.
int LowestFreeSlot(const TGameState& s);

// Empties a place of a card row with its rank and value rows.
void ClearPlace(TCardRow& cards, TByteRow& ranks, TByteRow& values, int place);

}  // namespace dorvessa
