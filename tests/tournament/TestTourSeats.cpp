// The lobby's seat rules over a table list: captions and which buttons can be pressed, the
// seats a give-up clears, and the same-address check.
#include <gtest/gtest.h>

#include "UTourSeats.h"

namespace dorvessa {
namespace {

// The address defaults to one that none of the address tests use for their own player.
TQelClient Player(const std::string& nick, int32_t score, const std::string& ip = "10.0.0.9") {
  TQelClient c;
  c.Nick = nick;
  c.Score = score;
  c.IP = ip;
  return c;
}

TSeatButton Button(TSeatCaption caption, bool enabled, const std::string& nick = "",
                   int32_t score = 0) {
  return TSeatButton{caption, enabled, nick, score};
}

// Converts 1-based table and seat numbers to grid indices.
const TSeatButton& At(const TSeatGrid& g, int table, int seat) {
  return g[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(seat - 1)];
}

// Index 2 is table 3. At table 3 only seat 2, the seat right after Ivan, can be taken, and later
// seats are disabled Free buttons. While a seat is held, every take button is disabled and only
// the own seat 1 shows LogOff. Seat 4 of a full own table cannot be left and shows the occupant.
TEST(TourSeats, CaptionsFollowWhoSitsWhereAndWhetherThePlayerHoldsASeat) {
  TTableList tables{};
  tables[2].Places[0] = Player("Ivan", 40);  // table 3 seat 1: another player
  tables[1].Places[0] = Player("Me", 12);    // table 2 seat 1
  tables[4].Places[0] = Player("Ann", 1);    // table 5: full, the player at seat 4
  tables[4].Places[1] = Player("Bob", 2);
  tables[4].Places[2] = Player("Cid", -3);
  tables[4].Places[3] = Player("Me", 12);
  const auto S = TSeatCaption::Occupant;
  const struct {
    const char* Case;
    int MyTable, LobbySeat, Table, Seat;
    TSeatButton Expected;
  } cases[] = {
      {"free seat 1, no seat held", 0, 0, 1, 1, Button(TSeatCaption::TakeThePlace, true)},
      {"seat after a free one", 0, 0, 1, 2, Button(TSeatCaption::Free, false)},
      {"another's seat", 0, 0, 3, 1, Button(S, false, "Ivan", 40)},
      {"seat after another's", 0, 0, 3, 2, Button(TSeatCaption::TakeThePlace, true)},
      {"two after another's", 0, 0, 3, 3, Button(TSeatCaption::Free, false)},
      {"last seat, two before free", 0, 0, 3, 4, Button(TSeatCaption::Free, false)},
      {"own seat 1", 2, 1, 2, 1, Button(TSeatCaption::LogOff, true)},
      {"free seat while holding one", 2, 1, 1, 1, Button(TSeatCaption::TakeThePlace, false)},
      {"next seat while holding one", 2, 1, 3, 2, Button(TSeatCaption::TakeThePlace, false)},
      {"own seat 4 cannot be left", 5, 4, 5, 4, Button(S, false, "Me", 12)},
      {"others at the own table", 5, 4, 5, 3, Button(S, false, "Cid", -3)},
  };
  for (const auto& c : cases) {
    // The second argument says the table server is online; the other two give the held table and
    // seat, with 0, 0 meaning no seat is held.
    const TSeatGrid grid = LobbySeatButtons(tables, true, c.MyTable, c.LobbySeat);
    EXPECT_EQ(At(grid, c.Table, c.Seat), c.Expected) << c.Case;
  }
}

TEST(TourSeats, WithTheServerOffEverySeatIsOffAndDisabled) {
  TTableList tables{};
  tables[0].Places[0] = Player("Ivan", 40);
  const TSeatGrid grid = LobbySeatButtons(tables, false, 1, 2);
  for (int t = 1; t <= TourTables; ++t) {
    for (int k = 1; k <= TourPlaces; ++k) EXPECT_EQ(At(grid, t, k), Button(TSeatCaption::ServerOff, false));
  }
}

// Giving up seat 1 clears seats 2 and 3, and seat 2 clears seat 3. Seats 3 and 4 clear nothing.
TEST(TourSeats, GivingUpClearsTheSeatsFilledAfterIt) {
  EXPECT_EQ(SeatsClearedAfter(1), (std::vector<int>{2, 3}));
  EXPECT_EQ(SeatsClearedAfter(2), (std::vector<int>{3}));
  EXPECT_TRUE(SeatsClearedAfter(3).empty());
  EXPECT_TRUE(SeatsClearedAfter(4).empty());
}

// The take stops only when an earlier player shares the own address and the table server's address
// is not 127.0.0.1. An empty list never stops it.
TEST(TourSeats, APlayerWithTheOwnAddressBeforeTheSeatStopsTheTake) {
  const std::vector<TQelClient> before = {Player("Ann", 0, "10.0.0.1"), Player("Bob", 0, "10.0.0.9")};
  EXPECT_TRUE(SameAddressAtTable(before, "10.0.0.9", "203.0.113.5"));
  EXPECT_FALSE(SameAddressAtTable(before, "10.0.0.7", "203.0.113.5"));
  // A table server on this machine: everyone shares the address, so nothing is refused.
  EXPECT_FALSE(SameAddressAtTable(before, "10.0.0.9", "127.0.0.1"));
  EXPECT_FALSE(SameAddressAtTable({}, "10.0.0.9", "203.0.113.5"));
}

}  // namespace
}  // namespace dorvessa
