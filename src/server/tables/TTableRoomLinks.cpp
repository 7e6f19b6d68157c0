// TTableRoom: the table's connections: accepting, reading record by record with the flood
// limit, sending, dropping and letting go, and the sweep of connections that never asked for
// a place.
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "TTableRoom.h"

namespace dorvessa {

namespace {
constexpr qint64 ReadBufferBytes = 16 * 1024;
}  // namespace


TTableRoom::TTableRoom(int table, TTableFigures& figures, const TRoomOptions& options,
                       QObject* parent)
    : QObject(parent),
      FTable(table),
      FFigures(figures),
      FOptions(options),
      FServer(new QTcpServer(this)),
      FClock(new QTimer(this)),
      FSweep(new QTimer(this)) {
  FClock->setSingleShot(true);
  connect(FClock, &QTimer::timeout, this, &TTableRoom::ClockRanOut);
  FSweep->setInterval(std::clamp(options.ClockMs / 4, 100, 1000));
  connect(FSweep, &QTimer::timeout, this, &TTableRoom::Sweep);
  FSweep->start();
  connect(FServer, &QTcpServer::newConnection, this, &TTableRoom::OnNewConnection);
}

TTableRoom::~TTableRoom() {
  for (auto& c : FConns) {
    if (c->Socket) c->Socket->disconnect(this);
  }
}

bool TTableRoom::Listen(const QHostAddress& address, quint16 port) {
  return FServer->listen(address, port);
}

QString TTableRoom::ErrorText() const { return FServer->errorString(); }

int TTableRoom::Seated() const {
  int n = 0;
  for (const TConn* c : FSeats) n += c != nullptr;
  return n;
}

void TTableRoom::OnNewConnection() {
  while (QTcpSocket* socket = FServer->nextPendingConnection()) {
    if (static_cast<int>(FConns.size()) >= FOptions.MaxConnections) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // What one read may bring is bounded; the rest waits in the system until it is read.
    socket->setReadBufferSize(ReadBufferBytes);
    auto conn = std::make_unique<TConn>();
    TConn* c = conn.get();
    c->Socket = socket;
    c->Since.start();
    c->Window.start();
    FConns.push_back(std::move(conn));
    connect(socket, &QTcpSocket::readyRead, this, [this, c] { OnReadable(c); });
    connect(socket, &QTcpSocket::disconnected, this, [this, c] { OnLost(c); });
  }
}

void TTableRoom::OnReadable(TConn* c) {
  if (c->Dead) return;
  FArrival.start();
  const QByteArray bytes = c->Socket->readAll();
  const std::vector<TTableReader::TPiece> pieces =
      c->Reader.Feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (c->Window.elapsed() >= 1000) {
    c->Window.restart();
    c->Records = 0;
  }
  for (const TTableReader::TPiece& p : pieces) {
    // A flood is cut off where it passes the limit: nothing beyond reaches the others.
    if (++c->Records > FOptions.MaxRecordsPerSecond) {
      Drop(c, "flooded the table");
      return;
    }
    Handle(c, p.Record, p.Bytes);
    if (c->Dead) return;
  }
  if (c->Reader.Failed()) Drop(c, "sent what is no record");
}

void TTableRoom::OnLost(TConn* c) {
  if (c->Dead) return;
  Drop(c, "left");
}

void TTableRoom::Drop(TConn* c, const QString& why) {
  if (c->Dead) return;
  const int place = c->Place;
  emit Log(QStringLiteral("table %1: %2 %3; dropped")
               .arg(FTable)
               .arg(place == 0 ? QStringLiteral("a connection") : QStringLiteral("place %1").arg(place))
               .arg(why));
  Forget(c, false);
  if (place == 0) return;
  FSeats[static_cast<std::size_t>(place - 1)] = nullptr;
  if (FPhase == TPhase::Seating) {
    // The lobby shows the seats as they are: a place whose player is gone is free again.
    FFigures.FreePlace(FTable, place);
  } else if (FPhase == TPhase::Playing) {
    Abandon(place, ComposeTableAbandoned(place), nullptr);
  } else if (FPhase == TPhase::Ending && place == 1) {
    CloseTable(ComposeTableClosed());
  }
}

void TTableRoom::SendToOthers(int place, const std::string& bytes) {
  for (TConn* c : FSeats) {
    if (c != nullptr && c->Place != place) Send(c, bytes);
  }
}

void TTableRoom::Send(TConn* c, const std::string& bytes) {
  if (c == nullptr || c->Dead) return;
  c->Socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void TTableRoom::RestartClock() { FClock->start(FOptions.ClockMs + FOptions.GraceMs); }

void TTableRoom::Sweep() {
  for (auto& c : FConns) {
    if (!c->Dead && c->Place == 0 && c->Since.elapsed() > FOptions.ClockMs) Drop(c.get(), "sent no connect");
  }
}

void TTableRoom::Forget(TConn* c, bool graceful) {
  c->Dead = true;
  QTcpSocket* socket = c->Socket;
  socket->disconnect(this);
  if (graceful && socket->state() == QAbstractSocket::ConnectedState) {
    // Closed once what is written has left; a peer that never reads is cut off.
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(5000, socket, [socket] {
      socket->abort();
      socket->deleteLater();
    });
    socket->disconnectFromHost();
  } else {
    socket->abort();
    socket->deleteLater();
  }
  // The connection may be in the middle of its own read: it goes once the read is over.
  QTimer::singleShot(0, this, [this, c] {
    std::erase_if(FConns, [c](const std::unique_ptr<TConn>& p) { return p.get() == c; });
  });
}

}  // namespace dorvessa
