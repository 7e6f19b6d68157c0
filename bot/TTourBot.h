#pragma once
// TTourBot: a tournament player without a window. It takes a place in the lobby through the
// online service (registering its account when the service does not know it), connects to
// the table server's port of that table, sends its "connect" record and plays the deal by the
// computer method, as a player's copy does: it deals from the deal record, applies the other
// places' moves through the move check, sends its own moves as records and, at place 1, starts
// the play and sends the results. Without a service (TourDirect) it connects to a table port
// and asks for a given place (a table server without figures).
//
// Output, one line an event: "seated: T P", "deal", "refused" (the server refused a move),
// "left: P", "time out: P", "deal over", "scores: S1 S2 S3 S4" (by place), "closed".
// Exit code: 0 the deal was played and the table closed, 1 any other end.

#include <cstdint>
#include <string>

#include <QObject>
#include <QString>

#include "UDorvInt.h"
#include "UTableRecords.h"

class QTcpSocket;
class QTimer;

namespace dorvessa {

struct TTourBotOptions {
  QString ServiceUrl;  // the lobby: base address of the service (http://host:port)
  std::string Nick;
  std::string Password;
  int Table = 0;       // 0: the first table with a free place in order
  QString Address;     // without a service: the table server's address, port and place
  quint16 Port = 0;
  int Place = 0;
  bool Fast = false;
  int IdleExitMs = 120000;  // nothing from the server this long: give up
  bool Quiet = false;       // print nothing (many bots in one process)
};

class TTourBot : public QObject {
  Q_OBJECT

 public:
  explicit TTourBot(const TTourBotOptions& options, QObject* parent = nullptr);
  ~TTourBot() override;
  // Takes a place (lobby) and connects; false when no place could be taken.
  bool Start();
  int ExitCode() const { return FExitCode; }

 signals:
  void Finished();

 private:
  class TEvents;
  bool TakePlace();
  void OnRecord(const TTableRecord& r);
  void InstallDeal(const TNetDeal& deal);
  void ApplyMove(const TTableRecord& r);
  void RequestMove();
  void MoveIfOnTurn();
  void Settle();
  void DealOverIfDue();
  void Send(const std::string& record);
  void Say(const QString& line);
  void Finish(int code);

  TTourBotOptions FOptions;
  TGameState FState;
  TEvents* FEvents;
  QTcpSocket* FSocket;
  QTimer* FIdle;
  TTableReader FReader{true};
  int FPlace = 0;
  bool FDealOver = false;
  bool FMovePending = false;
  bool FDone = false;
  int FExitCode = 1;
};

}  // namespace dorvessa
