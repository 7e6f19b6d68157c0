#pragma once
// TTableRoom: one online table of the table server, on its own port. It seats the players by
// their "connect" records (a place must have been taken in the lobby, and is held by one
// connection), deals when four are seated, replays every move with its own copy of the deal
// (TTableGame) and forwards only the moves it allowed, forwards chat as written, and ends the
// game through the written records: "T" for a player whose clock ran out (his own "TOut", or
// silence past the clock), "a" for one who left or broke the protocol, "e" once the deal is
// over and place 1 has sent its results (or has let the clock run out for them). It computes the
// results itself and records them once; an "o" record that disagrees is logged and ignored.
//
// A connection is dropped, never answered, when it sends what is no record, a record in
// another place's name, more than MaxRecordsPerSecond records in a second, or no "connect"
// within the clock; a connection beyond MaxConnections is closed at once.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>

#include "TTableGame.h"
#include "UTableFigures.h"
#include "UTableRecords.h"

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace dorvessa {

struct TRoomOptions {
  int ClockMs = 26000;  // the move clock of the players' copies
  int GraceMs = 4000;   // added before the server takes silence for a run-out clock
  int MaxConnections = 12;
  int MaxRecordsPerSecond = 100;
};

class TTableRoom : public QObject {
  Q_OBJECT

 public:
  TTableRoom(int table, TTableFigures& figures, const TRoomOptions& options,
             QObject* parent = nullptr);
  ~TTableRoom() override;

  bool Listen(const QHostAddress& address, quint16 port);
  QString ErrorText() const;
  int Table() const { return FTable; }
  int Seated() const;
  // Deals finished at this table and games that ended unfinished (for logs and benchmarks).
  long DealsFinished() const { return FDealsFinished; }
  long GamesAbandoned() const { return FGamesAbandoned; }

 signals:
  void Log(const QString& line);
  // A record was forwarded: the microseconds from the arrival of its bytes to its forward.
  void Forwarded(qint64 microseconds);

 private:
  struct TConn {
    QTcpSocket* Socket = nullptr;
    TTableReader Reader{false};
    int Place = 0;
    bool Dead = false;
    QElapsedTimer Since;   // since the connection opened
    QElapsedTimer Window;  // the current second of the flood count
    int Records = 0;
  };
  enum class TPhase { Seating, Playing, Ending };

  void OnNewConnection();
  void OnReadable(TConn* c);
  void OnLost(TConn* c);
  void Handle(TConn* c, const TTableRecord& r, const std::string& bytes);
  void HandleSeated(TConn* c, const TTableRecord& r, const std::string& bytes);
  void Seat(TConn* c, int place);
  void StartDeal();
  void Move(TConn* c, const TTableRecord& r, const std::string& bytes);
  void DealOver();
  void ClockRanOut();
  void Drop(TConn* c, const QString& why);
  void Abandon(int place, const std::string& record, TConn* skip);
  void CloseTable(const std::string& last);
  void SendToOthers(int place, const std::string& bytes);
  void Send(TConn* c, const std::string& bytes);
  void RestartClock();
  void Sweep();
  // Closes the connection (after what is written has left, when graceful) and lets it go.
  void Forget(TConn* c, bool graceful);

  int FTable;
  TTableFigures& FFigures;
  TRoomOptions FOptions;
  QTcpServer* FServer;
  QTimer* FClock;
  QTimer* FSweep;
  std::vector<std::unique_ptr<TConn>> FConns;
  std::array<TConn*, 4> FSeats{};
  std::array<THolder, 4> FHolders;
  std::unique_ptr<TTableGame> FGame;
  TPhase FPhase = TPhase::Seating;
  bool FRecorded = false;
  QElapsedTimer FArrival;
  long FDealsFinished = 0;
  long FGamesAbandoned = 0;
};

}  // namespace dorvessa
