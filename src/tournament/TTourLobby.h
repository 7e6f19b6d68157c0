#pragma once
// TTourLobby: the tournament lobby without its window: the player's figures, the ten tables
// from the service, the seat rules, taking and giving up a seat, the 10-second refresh and the
// 1-second error watch, and the hand-over to the online table (TTourTable) when a seat is
// taken. The window (TFTour4) draws what it holds and turns clicks into calls here. Requests
// are made through the service client on the caller's thread, one at a time.
//
// The account (nick, password, country, city, sex) is handed in by whoever knows it: the
// window reads it through its account source.

#include <array>
#include <string>

#include <QObject>

#include "TTourTable.h"
#include "UServiceClient.h"
#include "UTourSeats.h"

class QTimer;

namespace dorvessa {

struct TTourAccount {
  std::string Nick, Pw, Country1 = "X", City = "X";
  char Sex = 'M';
};

enum class TSeatResult {
  Taken,        // the seat is held, the connection to the table server is opening
  GivenUp,      // the held seat (and the later ones) were given up
  Refused,      // the service refused ("is": taken by another) or failed: "WWrongs"
  SameAddress,  // "This table is already occupied by a player with your IP!": nothing sent
  NotAllowed,   // the seat rules do not allow it now: nothing sent
};

class TTourLobby : public QObject {
  Q_OBJECT

 public:
  TTourLobby(TServiceClient& client, TTourTable& table, QObject* parent = nullptr);

  // Opening: the state reset, the player's figures, the first refresh, the timers started
  // (`timers` false leaves them stopped: tests call Refresh and ErrorWatch themselves).
  void Open(const TTourAccount& account, const std::string& ownAddress, bool timers = true);
  // Closing stops both timers; refused (false) while a seat is held.
  bool Close();
  bool Closable() const { return FMyTable == 0; }

  void Refresh();
  TSeatResult SeatClick(int table, int seat);
  // The error watch's tick: a failed table connection gives the seat up; true when it did.
  bool ErrorWatch();

  const TSeatGrid& Seats() const { return FSeats; }
  const TTableList& Tables() const { return FTables; }
  bool ServerOnline() const { return FServerOnline; }
  bool InfoRead() const { return FInfoOk; }
  const TServerInfo& Info() const { return FInfo; }
  const TQelClient& Player() const { return FPlayer; }
  // The player's place by score; Ok false when the request failed ("No Connect").
  const TAnswer<int32_t>& OwnPlace() const { return FOwnPlace; }
  int MyTable() const { return FMyTable; }
  int LobbySeat() const { return FLobbySeat; }
  const std::string& TableServerAddress() const { return FServerAddress; }
  int TablePortBase() const { return FPortBase; }
  // "Refresh", "Close" and "Top 10": disabled while a seat is held and the server is on.
  bool ButtonsEnabled() const { return !(FMyTable != 0 && FServerOnline); }

 signals:
  void Changed();
  void Sound(const QString& name);
  // "This table is already occupied by a player with your IP!"
  void SameAddressRefused();
  // "Server connection error!"
  void ConnectionError();
  // The table dealt the game's first deal: the lobby closes.
  void GameStarts();

 private:
  void ReadPlayer();
  void GiveUpAtService(int table, int seat, int firstCan);
  void ResetSeat();
  void OnFirstDeal();

  TServiceClient& FClient;
  TTourTable& FTable;
  TTourAccount FAccount;
  QTimer* FRefreshTimer;
  QTimer* FWatchTimer;
  TTableList FTables{};
  TSeatGrid FSeats{};
  bool FServerOnline = false;
  bool FInfoOk = false;
  TServerInfo FInfo;
  TQelClient FPlayer;
  TAnswer<int32_t> FOwnPlace;
  int FMyTable = 0;
  int FLobbySeat = 0;
  std::string FServerAddress = "0.0.0.0";
  int FPortBase = -1;
};

}  // namespace dorvessa
