#pragma once
// The seat rules of the tournament lobby, as plain functions over the last table list: what
// each of the forty seat buttons shows and whether it can be pressed, which seats a give-up
// clears after it, and the same-address check before a seat is taken. No Qt, no requests.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "UQelTypes.h"

namespace dorvessa {

inline constexpr int TourTables = 10;
inline constexpr int TourPlaces = 4;

enum class TSeatCaption {
  ServerOff,     // "Server Off": the server is off or the lists did not come
  LogOff,        // "Log off": the player's own seat 1..3
  Occupant,      // nick + " : " + score (also the player's own seat 4)
  TakeThePlace,  // "Take the place of": free, and seat 1 or the seat before is taken
  Free,          // "Free": the seat before is free too
};

struct TSeatButton {
  TSeatCaption Caption = TSeatCaption::ServerOff;
  bool Enabled = false;
  std::string Nick;  // the occupant (Occupant only)
  int32_t Score = 0;
  bool operator==(const TSeatButton&) const = default;
};

// Tables 1..10 at [0..9], seats 1..4 at [0..3].
using TSeatGrid = std::array<std::array<TSeatButton, TourPlaces>, TourTables>;

inline bool SeatIsFree(const TQelClient& c) { return c.Nick == "X"; }

// The buttons for the list; serverOn = both lists came and the server said "Y". The player
// holds seat lobbySeat of myTable (0 = none): a free seat can be taken only while he holds none.
TSeatGrid LobbySeatButtons(const TTableList& tables, bool serverOn, int myTable, int lobbySeat);

// The later seats a give-up of `seat` clears at the service: seat 1 clears 2 and 3, seat 2
// clears 3; seat 4 is never given up.
std::vector<int> SeatsClearedAfter(int seat);

// Before a seat k > 1 is taken: does one of the players before it (seats 1..k-1) have the
// player's own address, on a table server that is not this machine's?
bool SameAddressAtTable(const std::vector<TQelClient>& before, std::string_view ownAddress,
                        std::string_view tableServerAddress);

}  // namespace dorvessa
