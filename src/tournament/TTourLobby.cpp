// TTourLobby: the lobby's requests and state.
#include "TTourLobby.h"

#include <QTimer>

namespace dorvessa {

// Both timers are only configured here; Open starts them. Of the table's DealStarted signals only
// the first deal of a game reaches OnFirstDeal.
TTourLobby::TTourLobby(TServiceClient& client, TTourTable& table, QObject* parent)
    : QObject(parent),
      FClient(client),
      FTable(table),
      FRefreshTimer(new QTimer(this)),
      FWatchTimer(new QTimer(this)) {
  FRefreshTimer->setInterval(10000);
  FWatchTimer->setInterval(1000);
  connect(FRefreshTimer, &QTimer::timeout, this, [this] { Refresh(); });
  connect(FWatchTimer, &QTimer::timeout, this, [this] { ErrorWatch(); });
  connect(&FTable, &TTourTable::DealStarted, this, [this](bool first) {
    if (first) OnFirstDeal();
  });
}

void TTourLobby::Open(const TTourAccount& account, const std::string& ownAddress, bool timers) {
  FAccount = account;
  FMyTable = 0;
  FLobbySeat = 0;
  FTable.ClearConnectFailed();
  FPlayer = TQelClient{};
  FPlayer.Nick = account.Nick;
  FPlayer.Country = account.Country1;
  FPlayer.City = account.City;
  FPlayer.Sex = account.Sex;
  FPlayer.IP = ownAddress.empty() ? "0.0.0.0" : ownAddress;
  Refresh();
  if (timers) {
    FRefreshTimer->start();
    FWatchTimer->start();
  }
}

bool TTourLobby::Close() {
  if (!Closable()) return false;
  FRefreshTimer->stop();
  FWatchTimer->stop();
  return true;
}

void TTourLobby::ReadPlayer() {
  const TAnswer<TClientRating> rating = FClient.ClientRatingRead(ServiceGameId, FPlayer.Nick);
  if (rating.Ok) {
    FPlayer.Score = rating.Value.Score;
    FPlayer.Kon = rating.Value.Kon;
    FPlayer.Rating = rating.Value.Rating;
  }
  FOwnPlace = FClient.TourPlaceRead(ServiceGameId, TTourKind::Score, FPlayer.Score);
}

void TTourLobby::Refresh() {
  const TAnswer<TTableList> tables = FClient.TablesRead(ServiceGameId);
  const TAnswer<TServerInfo> info = FClient.ServerInfoRead(ServiceGameId);
  FTables = tables.Value;
  FInfoOk = info.Ok;
  FInfo = info.Value;
  // The table server's address and port base come from table 1's entry, whose port is base + 1, so
  // table t is reached at FPortBase + t. The entry is read even when the list request failed.
  FServerAddress = FTables[0].IP;
  FPortBase = FTables[0].Port - 1;
  // Online needs both requests answered and the server flag 'Y'.
  FServerOnline = tables.Ok && info.Ok && info.Value.ServerOn == 'Y';
  if (FServerOnline) {
    // The table broke up (its first seat is free again): the seat is no longer held.
    if (FMyTable != 0 && FMyTable <= TourTables &&
        SeatIsFree(FTables[static_cast<std::size_t>(FMyTable - 1)].Places[0])) {
      FTable.GiveUp();
      ResetSeat();
    }
  } else if (FMyTable != 0) {
    GiveUpAtService(FMyTable, FLobbySeat, 2);
    FTable.GiveUp();
    ResetSeat();
  }
  FSeats = LobbySeatButtons(FTables, FServerOnline, FMyTable, FLobbySeat);
  ReadPlayer();
  emit Changed();
}

void TTourLobby::ResetSeat() {
  FMyTable = 0;
  FLobbySeat = 0;
}

// The held seat with `firstCan` (2 give up, 0 clear), then the later seats it clears.
void TTourLobby::GiveUpAtService(int table, int seat, int firstCan) {
  const TQelClient free;
  FClient.PlaceTake(ServiceGameId, table, TourPlaces, seat, firstCan, free, FAccount.Pw);
  for (int later : SeatsClearedAfter(seat))
    FClient.PlaceTake(ServiceGameId, table, TourPlaces, later, 0, free, FAccount.Pw);
}

TSeatResult TTourLobby::SeatClick(int table, int seat) {
  if (table < 1 || table > TourTables || seat < 1 || seat > TourPlaces) return TSeatResult::NotAllowed;
  const TSeatButton& button =
      FSeats[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(seat - 1)];
  if (!button.Enabled) return TSeatResult::NotAllowed;
  const TQelClient free;
  if (button.Caption == TSeatCaption::LogOff) {
    // Releasing uses can 2; a nonzero answer changes nothing locally and only plays the refusal
    // sound.
    if (FClient.PlaceTake(ServiceGameId, table, TourPlaces, seat, 2, free, FAccount.Pw) != 0) {
      emit Sound(QStringLiteral("WWrongs"));
      return TSeatResult::Refused;
    }
    for (int later : SeatsClearedAfter(seat))
      FClient.PlaceTake(ServiceGameId, table, TourPlaces, later, 0, free, FAccount.Pw);
    ResetSeat();
    FTable.GiveUp();
    Refresh();
    return TSeatResult::GivenUp;
  }
  // Before taking seat k the holders of seats 1..k−1 are read one by one; those that cannot be
  // read are skipped. A shared address refuses without any PlaceTake.
  if (seat > 1) {
    std::vector<TQelClient> before;
    for (int k = 1; k < seat; ++k) {
      const TAnswer<TQelClient> c = FClient.ClientRead(ServiceGameId, table, k);
      if (c.Ok) before.push_back(c.Value);
    }
    if (SameAddressAtTable(before, FPlayer.IP, FServerAddress)) {
      emit SameAddressRefused();
      return TSeatResult::SameAddress;
    }
  }
  // Can 1 takes the seat with the player's record. On 0 the seat is held and the table connects to
  // port FPortBase + table with the seat as its place; either way the lobby refreshes.
  const int result = FClient.PlaceTake(ServiceGameId, table, TourPlaces, seat, 1, FPlayer, FAccount.Pw);
  TSeatResult outcome = TSeatResult::Refused;
  if (result == 0) {
    FMyTable = table;
    FLobbySeat = seat;
    FTable.Connect(QString::fromStdString(FServerAddress),
                   static_cast<quint16>(FPortBase + table), seat);
    outcome = TSeatResult::Taken;
  } else {
    emit Sound(QStringLiteral("WWrongs"));
  }
  Refresh();
  return outcome;
}

bool TTourLobby::ErrorWatch() {
  // The flag is cleared first, so one failure is reported on one tick only.
  if (!FTable.ConnectFailed()) return false;
  FTable.ClearConnectFailed();
  emit ConnectionError();
  if (FMyTable != 0) {
    const TQelClient free;
    // The held seat and every later one are cleared with can 0 before the table is closed.
    for (int k = FLobbySeat; k <= TourPlaces; ++k)
      FClient.PlaceTake(ServiceGameId, FMyTable, TourPlaces, k, 0, free, FAccount.Pw);
  }
  FTable.Close();
  ResetSeat();
  Refresh();
  return true;
}

void TTourLobby::OnFirstDeal() {
  if (FMyTable != 0) {
    // The names at the table as the service has them now (the fourth player sat down last).
    const TAnswer<TTableList> tables = FClient.TablesRead(ServiceGameId);
    if (tables.Ok) FTables = tables.Value;
    std::array<std::string, 4> names;
    // If the fresh read failed, the names come from the last refresh.
    for (std::size_t k = 0; k < 4; ++k)
      names[k] = FTables[static_cast<std::size_t>(FMyTable - 1)].Places[k].Nick;
    FTable.SetPlaceNames(names);
  }
  // Once the game runs the lobby holds no seat, so Closable is true, and both timers stop.
  ResetSeat();
  FRefreshTimer->stop();
  FWatchTimer->stop();
  emit GameStarts();
}

}  // namespace dorvessa
