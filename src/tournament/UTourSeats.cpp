// The seat rules of the tournament lobby.
#include "UTourSeats.h"

namespace dorvessa {

// An occupied seat shows LogOff, enabled, only when it is the player's own seat 1..3; his own seat
// 4 shows as an occupant. A free seat shows TakeThePlace when it is seat 1 or follows a taken
// seat, enabled only when myTable is 0. Any other free seat shows Free, disabled.
TSeatGrid LobbySeatButtons(const TTableList& tables, bool serverOn, int myTable, int lobbySeat) {
  TSeatGrid grid;
  if (!serverOn) return grid;  // every button "Server Off", disabled
  const bool holding = myTable != 0;
  for (int t = 1; t <= TourTables; ++t) {
    const TQelTable_4& table = tables[static_cast<std::size_t>(t - 1)];
    for (int k = 1; k <= TourPlaces; ++k) {
      const TQelClient& c = table.Places[static_cast<std::size_t>(k - 1)];
      TSeatButton& b = grid[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(k - 1)];
      if (!SeatIsFree(c)) {
        if (t == myTable && k == lobbySeat && k <= 3) {
          b.Caption = TSeatCaption::LogOff;
          b.Enabled = true;
        } else {
          b.Caption = TSeatCaption::Occupant;
          b.Nick = c.Nick;
          b.Score = c.Score;
        }
      } else if (k == 1 || !SeatIsFree(table.Places[static_cast<std::size_t>(k - 2)])) {
        b.Caption = TSeatCaption::TakeThePlace;
        b.Enabled = !holding;
      } else {
        b.Caption = TSeatCaption::Free;
      }
    }
  }
  return grid;
}

std::vector<int> SeatsClearedAfter(int seat) {
  // Seats 3 and 4 clear nothing; any other number also gives an empty list.
  if (seat == 1) return {2, 3};
  if (seat == 2) return {3};
  return {};
}

bool SameAddressAtTable(const std::vector<TQelClient>& before, std::string_view ownAddress,
                        std::string_view tableServerAddress) {
  if (tableServerAddress == "127.0.0.1") return false;
  for (const TQelClient& c : before) {
    if (c.IP == ownAddress) return true;
  }
  return false;
}

}  // namespace dorvessa
