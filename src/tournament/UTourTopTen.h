#pragma once
// What the tournament top ten shows for one order (score, rating or deals): the ten rows the
// service lists and the player's own place in the same order, read with the player's own
// value for that order. The window (TFormTourTop10) draws it: the medal and place picture for
// a place 1..10, "Your place:" and the number for any other, nothing when the place request
// failed, and "No Connect" when the list failed.

#include <cstdint>

#include "UServiceClient.h"

namespace dorvessa {

struct TTourTopTen {
  bool ListOk = false;
  TRecordTable Rows{};  // a row whose Nick is "#" is empty
  bool PlaceOk = false;
  int32_t Place = 0;
  bool Medal() const { return PlaceOk && Place >= 1 && Place <= 10; }
};

// The order key of TopTenOrder 0, 1, 2.
TTourKind TopTenKind(int order);
// The player's own value for that order.
int32_t TopTenOwnValue(const TQelClient& player, int order);

TTourTopTen ReadTourTopTen(TServiceClient& client, int order, const TQelClient& player);

}  // namespace dorvessa
