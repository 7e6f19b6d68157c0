// What the tournament top ten shows for one order.
#include "UTourTopTen.h"

namespace dorvessa {

TTourKind TopTenKind(int order) {
  // Order 1 gives rating and 2 gives deals; any other number, 0 included, gives score.
  return order == 1 ? TTourKind::Rating : order == 2 ? TTourKind::Deals : TTourKind::Score;
}

int32_t TopTenOwnValue(const TQelClient& player, int order) {
  return order == 1 ? player.Rating : order == 2 ? player.Kon : player.Score;
}

TTourTopTen ReadTourTopTen(TServiceClient& client, int order, const TQelClient& player) {
  TTourTopTen t;
  const TAnswer<TRecordTable> rows = client.TourTopTenRead(ServiceGameId, TopTenKind(order));
  t.ListOk = rows.Ok;
  t.Rows = rows.Value;
  // The place is asked only after the list came. On failure PlaceOk stays false, so Medal() is
  // false.
  if (!t.ListOk) return t;
  const TAnswer<int32_t> place =
      client.TourPlaceRead(ServiceGameId, TopTenKind(order), TopTenOwnValue(player, order));
  t.PlaceOk = place.Ok;
  t.Place = place.Value;
  return t;
}

}  // namespace dorvessa
