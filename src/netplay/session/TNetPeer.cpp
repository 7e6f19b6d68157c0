/*
 * Wraps one socket. Each readyRead feeds the raw bytes into the splitter, and Deliver hands every
 * whole message to the table in order. Deliver then either reports a failed stream as lost or arms
 * the quiet timer while a chat is pending. When the timer fires with no new bytes, FlushChat ends
 * that chat. FLost limits the loss report to one, and Close sets it first, so a connection closed
 * here is never reported.
 */
#include "TNetPeer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include "TNetTable.h"

namespace dorvessa {

namespace {
constexpr int ChatQuietMs = 30;
}

TNetPeer::TNetPeer(TNetTable& table, QTcpSocket* socket)
    : QObject(&table), FTable(table), FSocket(socket), FQuiet(new QTimer(this)) {
  FSocket->setParent(this);
  FSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  FQuiet->setSingleShot(true);
  FQuiet->setInterval(ChatQuietMs);
  connect(FQuiet, &QTimer::timeout, this, [this] { Deliver(FSplitter.FlushChat()); });
  connect(FSocket, &QTcpSocket::readyRead, this, &TNetPeer::OnReadyRead);
  connect(FSocket, &QTcpSocket::disconnected, this, &TNetPeer::OnGone);
  connect(FSocket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
    // Only an error that leaves the socket unconnected is taken as the connection ending.
    if (FSocket->state() != QAbstractSocket::ConnectedState) OnGone();
  });
}

TNetPeer::~TNetPeer() = default;

void TNetPeer::Send(const std::string& bytes) {
  if (!Open()) return;
  FSocket->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void TNetPeer::Close() {
  FLost = true;
  FClosedHere = true;
  FQuiet->stop();
  // Cutting the socket's connections to this peer before abort keeps the disconnected signal that
  // follows from reaching OnGone.
  FSocket->disconnect(this);
  FSocket->flush();
  FSocket->disconnectFromHost();
  FSocket->abort();
}

bool TNetPeer::Open() const {
  return !FLost && FSocket->state() == QAbstractSocket::ConnectedState;
}

void TNetPeer::OnReadyRead() {
  if (FLost) return;
  const QByteArray data = FSocket->readAll();
  Deliver(FSplitter.Feed(std::string_view(data.constData(), static_cast<std::size_t>(data.size()))));
}

void TNetPeer::Deliver(std::vector<TNetSplitter::TPiece> pieces) {
  QPointer<TNetPeer> alive(this);
  for (const TNetSplitter::TPiece& piece : pieces) {
    FTable.OnPeerMessage(*this, piece.Message, piece.Bytes);
    // The table may close this peer while handling a message, and delivery stops at that point.
    if (!alive || FLost) return;
  }
  if (FSplitter.Failed()) {
    FLost = true;
    FTable.OnPeerLost(*this, true);
    return;
  }
  if (FSplitter.ChatPending()) {
    // start() restarts the single-shot timer, so the quiet is counted from the latest read.
    FQuiet->start();
  } else {
    FQuiet->stop();
  }
}

void TNetPeer::OnGone() {
  if (FLost) return;
  FLost = true;
  FQuiet->stop();
  FTable.OnPeerLost(*this, false);
}

}  // namespace dorvessa
