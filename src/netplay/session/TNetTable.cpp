/*
 * Runs a network table from either side. As host it listens, seats up to three clients at net
 * seats 2..4 and relays their chat and moves; as client it keeps one peer to the host. Peers
 * report messages and losses through OnPeerMessage and OnPeerLost, which only queue them.
 * DrainQueue then delivers them in arrival order, never re-entering itself and pausing while
 * messages are held. Host, Join and the destructor all go through Close, which ends every
 * connection and clears the seats, the queue and the join phase.
 */
#include "TNetTable.h"

#include <algorithm>

#include <QTcpServer>
#include <QTcpSocket>

#include "TNetPeer.h"

namespace dorvessa {

namespace {
constexpr long MaxWaitingConnections = 8;
}

TNetTable::TNetTable(TGameState& state, QObject* parent) : QObject(parent), FState(state) {
  FNetNames.fill(std::string(NetComputerName));
}

TNetTable::~TNetTable() {
  Close();
}

bool TNetTable::Host(quint16 port, const std::string& name, const QHostAddress& address) {
  Close();
  FServer = new QTcpServer(this);
  // If listening fails, the server is deleted at once and FErrorText keeps the reason.
  if (!FServer->listen(address, port)) {
    FErrorText = FServer->errorString();
    delete FServer;
    FServer = nullptr;
    return false;
  }
  connect(FServer, &QTcpServer::newConnection, this, &TNetTable::OnNewConnection);
  FHost = true;
  FOwnName = dorvessa::NetName(name);
  FNetNames = {FOwnName, std::string(NetComputerName), std::string(NetComputerName),
               std::string(NetComputerName)};
  FState.NetGame = true;
  FState.MySeat = 1;
  FState.RemoteCount = 0;
  FState.StandInSeats.Clear();
  FJoinPhase = 1;
  // -1 means no client yet. AcceptJoin pre-increments, so the first joiner gets index 0 and net
  // seat 2.
  FRemoteCount = -1;
  FJoiningFirstDeal = false;
  FWaitError = false;
  FChatEnabled = true;
  FGameStarted = false;
  FRefusedMoves = 0;
  UpdateNames();
  return true;
}

void TNetTable::Join(const QString& address, quint16 port, const std::string& name) {
  Close();
  FHost = false;
  FOwnName = dorvessa::NetName(name);
  FState.NetGame = true;
  FState.MySeat = 2;
  FState.StandInSeats.Clear();
  FJoinPhase = 1;
  FJoiningFirstDeal = true;
  FGotGameState = false;
  FWaitError = true;
  FChatEnabled = false;
  FRefusedMoves = 0;
  auto* socket = new QTcpSocket();
  FHostPeer = new TNetPeer(*this, socket);
  connect(socket, &QTcpSocket::connected, this, [this] {
    // The join is sent only if the join phase still holds when the connection comes up; a Close in
    // between sets the phase to 0.
    if (FJoinPhase == 1 && FHostPeer != nullptr) FHostPeer->Send(ComposeJoin(FOwnName));
  });
  socket->connectToHost(address, port);
}

void TNetTable::StartGame() {
  if (!FHost) return;
  FGameStarted = true;
  // With no client seated FRemoteCount is -1, which is clamped here to 0.
  FState.RemoteCount = FRemoteCount < 0 ? 0 : FRemoteCount;
}

void TNetTable::Cancel() {
  Close();
}

void TNetTable::Close() {
  if (FServer != nullptr) {
    FServer->close();
    FServer->deleteLater();
    FServer = nullptr;
  }
  // Each peer is closed before its deletion is scheduled. The queue is then cleared so that
  // nothing already queued from them is delivered.
  for (TNetPeer* p : FPeers) RemovePeer(p);
  FPeers.clear();
  FQueue.clear();
  if (FHostPeer != nullptr) RemovePeer(FHostPeer);
  FHostPeer = nullptr;
  FSeated.fill(nullptr);
  FReturning.fill(nullptr);
  FKeptNames.fill({});
  FJoinPhase = 0;
}

void TNetTable::RemovePeer(TNetPeer* peer) {
  peer->Close();
  peer->deleteLater();
}

void TNetTable::FlushSockets() {
  for (TNetPeer* p : FPeers) {
    if (p->Open()) p->Socket()->flush();
  }
  if (FHostPeer != nullptr && FHostPeer->Open()) FHostPeer->Socket()->flush();
}

quint16 TNetTable::ListeningPort() const {
  return FServer != nullptr ? FServer->serverPort() : 0;
}

std::string TNetTable::NetName(int netSeat) const {
  if (netSeat < 1 || netSeat > 4) return {};
  return FNetNames[static_cast<std::size_t>(netSeat - 1)];
}

std::string TNetTable::PlayerName(int localSeat) const {
  // With no seat yet, net seat 1's view is used. The result is the name of the net seat that
  // LocalSeatOfNet maps onto localSeat, or empty when none does.
  const int view = FState.MySeat == 0 ? 1 : FState.MySeat;
  for (int n = 1; n <= 4; ++n) {
    if (LocalSeatOfNet(n, view) == localSeat) return NetName(n);
  }
  return {};
}

void TNetTable::UpdateNames() {
  emit NamesChanged();
}

bool TNetTable::DealRunning() const {
  return FState.GameRunning && !FState.DealOver;
}

void TNetTable::SendToHost(const std::string& bytes) {
  if (FHostPeer != nullptr) FHostPeer->Send(bytes);
}

void TNetTable::SendToClient(int netSeat, const std::string& bytes) {
  if (netSeat < 2 || netSeat > 4) return;
  // FSeated holds net seats 2..4 at indexes 0..2.
  TNetPeer* p = FSeated[static_cast<std::size_t>(netSeat - 2)];
  if (p != nullptr) p->Send(bytes);
}

void TNetTable::SendToAll(const std::string& bytes) {
  // A client talks only to the host, which relays to the others.
  if (!FHost) {
    SendToHost(bytes);
    return;
  }
  for (int n = 2; n <= 4; ++n) SendToClient(n, bytes);
}

void TNetTable::Relay(const std::string& bytes, int fromNetSeat) {
  for (int n = 2; n <= 4; ++n) {
    if (n != fromNetSeat) SendToClient(n, bytes);
  }
}

void TNetTable::SendChat(const std::string& text) {
  if (text.empty() || FJoinPhase == 0 || !FChatEnabled) return;
  const int seat = FHost ? 1 : FState.MySeat;
  const std::string bytes = ComposeChat(seat, text);
  SendToAll(bytes);
  // The sender shows its own chat here because Relay never sends a chat back to its sender.
  // substr(2) skips the two-byte chat head.
  emit ChatReceived(seat, QByteArray::fromStdString(bytes.substr(2)));
}

void TNetTable::OnNewConnection() {
  while (FServer != nullptr && FServer->hasPendingConnections()) {
    QTcpSocket* socket = FServer->nextPendingConnection();
    // FRemoteCount < 2 leaves room for one more of the three clients. A kept name for a returning
    // player also makes a seat free.
    bool seatFree = FJoinPhase == 1 && !FGameStarted && FRemoteCount < 2;
    for (const std::string& kept : FKeptNames) seatFree = seatFree || !kept.empty();
    // Connections that have not asked for a seat yet are few: idle ones cannot pile up.
    const auto waiting = std::count_if(FPeers.begin(), FPeers.end(),
                                       [](const TNetPeer* p) { return p->NetSeat == 0; });
    // Connections that have not asked for a seat yet are capped at MaxWaitingConnections.
    seatFree = seatFree && waiting < MaxWaitingConnections;
    if (!seatFree) {
      // A connection with no seat to give: refused at once, never counted.
      emit Log(QStringLiteral("refused a connection: no free seat"));
      // A refused socket never becomes a peer, so it neither counts as waiting nor reaches the
      // queue.
      socket->abort();
      socket->deleteLater();
      continue;
    }
    FPeers.push_back(new TNetPeer(*this, socket));
  }
}

void TNetTable::OnPeerMessage(TNetPeer& peer, const TNetMessage& m, const std::string& bytes) {
  // The message is queued rather than handled at once, so one that arrives while another is being
  // handled waits its turn.
  FQueue.push_back({&peer, false, false, m, bytes});
  DrainQueue();
}

void TNetTable::OnPeerLost(TNetPeer& peer, bool failedStream) {
  FQueue.push_back({&peer, true, failedStream, {}, {}});
  DrainQueue();
}

void TNetTable::SetMessagesHeld(bool held) {
  FHeld = held;
  if (!held) DrainQueue();
}

void TNetTable::DrainQueue() {
  // A nested call from inside a handler returns here, and the outer loop picks up whatever it
  // queued.
  if (FDelivering) return;
  FDelivering = true;
  while (!FQueue.empty() && !FHeld) {
    TQueued q = std::move(FQueue.front());
    FQueue.pop_front();
    if (q.Peer == nullptr) continue;
    if (q.Lost) {
      PeerLost(*q.Peer, q.FailedStream);
    } else if (q.Peer->ClosedHere()) {
      continue;  // closed by this copy meanwhile (an abort, a refusal)
    } else if (FHost) {
      HostMessage(*q.Peer, q.Message, q.Bytes);
    } else {
      ClientMessage(q.Message);
    }
  }
  FDelivering = false;
}

void TNetTable::AcceptJoin(TNetPeer& peer, const std::string& name) {
  const int k = ++FRemoteCount;
  const int seat = k + 2;
  // Example: the second client gets k = 1, net seat 3 and FSeated[1], and seat 2 is sent the new
  // names.
  FSeated[static_cast<std::size_t>(k)] = &peer;
  peer.NetSeat = seat;
  peer.Name = dorvessa::NetName(name);
  FNetNames[static_cast<std::size_t>(seat - 1)] = peer.Name;
  peer.Send(ComposeJoinAnswer(seat, FNetNames));
  // Only clients seated earlier get the names message; the new one already has the names in its
  // join answer.
  for (int n = seat - 1; n >= 2; --n) SendToClient(n, ComposeNames(seat, FNetNames));
  UpdateNames();
  emit PlayerJoined(k);
}

void TNetTable::HostMessage(TNetPeer& peer, const TNetMessage& m, const std::string& bytes) {
  const int seat = peer.NetSeat;
  // The slot must hold this very peer, so a peer whose seat now belongs to another is treated as
  // unseated.
  const bool seated = seat >= 2 && FSeated[static_cast<std::size_t>(seat - 2)] == &peer;
  // KeepSeats is taken even from an unseated connection.
  if (m.Kind == TNetKind::KeepSeats) {
    peer.KeepAware = true;
    return;
  }
  if (!seated) {
    if (m.Kind != TNetKind::Join || seat != 0) return;
    if (!m.GameIdMatches) return;  // another game or protocol: ignored, as the writers expect
    if (ReturnToKeptSeat(peer, m.Name)) return;
    if (FJoinPhase == 1 && !FGameStarted && FRemoteCount < 2) {
      AcceptJoin(peer, m.Name);
    } else {
      emit Log(QStringLiteral("refused a join request: the table is complete"));
      // The peer is removed from FPeers first, so a later Close does not handle it again.
      // RemovePeer marks it closed here, so any of its queued messages are skipped.
      FPeers.erase(std::remove(FPeers.begin(), FPeers.end(), &peer), FPeers.end());
      RemovePeer(&peer);
    }
    return;
  }
  switch (m.Kind) {
    case TNetKind::Chat:
      // A client may only speak for its own seat.
      if (m.Seat != seat) {
        emit Log(QStringLiteral("chat from seat %1 names seat %2").arg(seat).arg(m.Seat));
        return;
      }
      Relay(bytes, seat);
      emit ChatReceived(seat, QByteArray::fromStdString(m.Text));
      return;
    case TNetKind::Put:
    case TNetKind::Select:
    case TNetKind::Take:
      if (m.Seat != seat) {
        // A mismatched move is counted as well as logged, unlike a mismatched chat.
        ++FRefusedMoves;
        emit Log(QStringLiteral("move from seat %1 names seat %2").arg(seat).arg(m.Seat));
        return;
      }
      // The host applies the move as seen from its own seat 1 and relays it only if the move was
      // accepted.
      if (ApplyMove(m, LocalSeatOfNet(seat, 1))) Relay(bytes, seat);
      return;
    default:
      emit Log(QStringLiteral("ignored a message the host does not take from seat %1").arg(seat));
      return;
  }
}

}  // namespace dorvessa
