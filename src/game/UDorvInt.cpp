#include "UDorvInt.h"

namespace dorvessa {

TGameEvents TGameState::NoEvents;

int NextSeat(int seat) {
  return seat % 4 + 1;
}

bool OwnsDeck(const TGameState& s) {
  return !s.TourneyRunning && (!s.NetGame || s.MySeat == 1);
}

int ViewSeat(const TGameState& s) {
  // A local game deals as the host does, whatever MySeat an earlier network game left behind.
  if (s.TourneyRunning) return s.TourneySeat;
  return s.NetGame ? s.MySeat : 0;
}

int SeatFromHost(int hostSeat, int mySeat) {
  static constexpr int Shift[5] = {0, 0, 2, 3, 1};  // by MySeat 0..4
  const int k = (mySeat >= 0 && mySeat <= 4) ? Shift[mySeat] : 0;
  return (hostSeat - 1 + k) % 4 + 1;
}

bool IsComputerSeat(const TGameState& s, int seat) {
  if (seat < 1 || seat > 3) return false;
  if (s.TourneyRunning) return false;
  if (!s.NetGame) return true;
  if (s.MySeat != 1) return false;
  if (s.StandInSeats.Contains(seat)) return true;
  if (seat == 1) return s.RemoteCount == 0;
  if (seat == 3) return s.RemoteCount == 0 || s.RemoteCount == 1;
  return false;
}

bool IsHumanSeat(const TGameState& s, int seat) {
  if (s.TourneyRunning || seat == LocalSeat) return true;
  if (!s.NetGame) return false;
  if (s.MySeat == 1 && s.StandInSeats.Contains(seat)) return false;
  // The host plays its seats 1 and 3 by computer with one remote player, seat 3 with two.
  for (int hostSeat : {1, 3}) {
    const bool computer = hostSeat == 3 ? s.RemoteCount <= 1 : s.RemoteCount == 0;
    if (computer && SeatFromHost(hostSeat, s.MySeat) == seat) return false;
  }
  return true;
}

int LowestFreeSlot(const TGameState& s) {
  for (int slot = 1; slot <= 8; ++slot) {
    if (s.Table[slot].IsEmpty()) return slot;
  }
  return 0;
}

void ClearPlace(TCardRow& cards, TByteRow& ranks, TByteRow& values, int place) {
  cards[place] = EmptyCard;
  ranks[place] = EmptyPlace;
  values[place] = EmptyPlace;
}

}  // namespace dorvessa
