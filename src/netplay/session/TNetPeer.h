#pragma once
// TNetPeer: one TCP connection of a network table (a client's connection on the host, or the
// client's connection to the host) with its own stream splitter. Whole messages go to the
// table in order; a failed stream or a closed connection is reported once as lost. A chat
// that waits for its end is ended after a short quiet.

#include <string>

#include <QObject>

#include "UNetSplitter.h"

class QTcpSocket;
class QTimer;

namespace dorvessa {

class TNetTable;

class TNetPeer : public QObject {
  Q_OBJECT

 public:
  // Takes the socket over (it becomes the peer's child).
  TNetPeer(TNetTable& table, QTcpSocket* socket);
  ~TNetPeer() override;

  void Send(const std::string& bytes);
  // Closes the connection without reporting it as lost.
  void Close();
  bool Open() const;
  // Closed by this copy (not by the other side).
  bool ClosedHere() const { return FClosedHere; }
  QTcpSocket* Socket() const { return FSocket; }

  int NetSeat = 0;          // 0 until seated
  bool KeepAware = false;   // announced that it understands the seat-keeping messages
  std::string Name;

 private:
  void OnReadyRead();
  void OnGone();
  void Deliver(std::vector<TNetSplitter::TPiece> pieces);

  TNetTable& FTable;
  QTcpSocket* FSocket;
  QTimer* FQuiet;
  TNetSplitter FSplitter;
  bool FLost = false;
  bool FClosedHere = false;
};

}  // namespace dorvessa
