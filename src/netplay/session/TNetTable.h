#pragma once
// TNetTable: one copy's side of a direct network game. It owns the sockets (ServerSocket1 on
// the host, ClientSocket1 on a client) on the caller's thread, runs the join handshake, sends
// and receives names, the deal, the start, moves and chat, relays on the host every client's
// message to the other clients, and handles drop-outs. Peers' moves reach the game state only
// through the move check (ApplyRemotePut/Select/Take); a refused move is logged and ignored.
// Qt Core and Network only: the window, the bot and the tests use it alike.
//
// Usage (host):
//   TNetTable table(state);                    // state: the copy's TGameState, outlives table
//   table.Host(port, "Anna");                  // listens; JoinPhase 1, MySeat 1, NetGame set
//   ... PlayerJoined(remoteCount) per client; then, on the host's "Ok":
//   table.StartGame();                         // no more joins; computer seats are fixed
//   StartDeal(state, false);                   // the deck goes out through SendDeck below
//   PressToBegin(state);                       // "hbegin" goes out through SendBegin
// Usage (client):
//   table.Join("127.0.0.1", port, "Bert");     // connects, sends the join request
//   ... Seated(mySeat) closes the dialogs (the window may start its new game there with
//   StartDeal(state, false), as written: the first deal is counted once either way);
//   DealStarted() after the table called StartDeal itself with the host's deck; PlayBegun()
//   when the host pressed "To Begin": start Timer1.
// Both: the game's own moves go out when the state's events call SendPut/SendSelect/SendTake/
// SendBegin/SendDeck: either set state.Events to a TNetEvents (or a subclass), or forward those
// five hooks of your own TGameEvents to the same-named methods here. Remote moves are applied
// to the state directly; MoveApplied follows each one (redraw, turn pointer). Chat goes out with
// SendChat and comes in through ChatReceived. GameAborted is the written abort path: show the
// message box and abandon the game (the table has already closed its sockets and cleared
// GameRunning). A chat line is at most 15 bytes; ChatReceived also shows the own lines.
// The window's Timer1Tick stays as it is: moves of computer seats on the host go out through
// SendSelect/SendTake/SendPut like the player's own.
//
// Seat keeping (SetKeepSeats, host only, default off): when a client drops out of a running
// game, the host's computer plays its seat, the others are told by a chat line, and the same
// name may join again: it is answered at once and gets its seat back at the next deal.

#include <array>
#include <deque>
#include <string>
#include <vector>

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>

#include "TGameEvents.h"
#include "UDorvInt.h"
#include "UNetMessages.h"

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace dorvessa {

class TNetPeer;

class TNetTable : public QObject {
  Q_OBJECT

 public:
  explicit TNetTable(TGameState& state, QObject* parent = nullptr);
  ~TNetTable() override;

  // Host: starts listening on the port (any address unless given). False when the port
  // cannot be opened (ErrorText says why).
  bool Host(quint16 port, const std::string& name,
            const QHostAddress& address = QHostAddress::Any);
  // Client: connects and sends the join request when the connection is open.
  void Join(const QString& address, quint16 port, const std::string& name);
  // Host "Ok": the table is complete; later join requests are refused (unless a kept seat's
  // player returns). Sets the state's RemoteCount.
  void StartGame();
  // "Cancel" of the waiting dialog: stop listening / close the client socket; JoinPhase 0.
  void Cancel();
  // The end of a network game or "Exit to menu": closes every socket, JoinPhase 0.
  void Close();

  // Chat: cp1251 text, at most 15 bytes are sent. Shown through ChatReceived for the own line.
  void SendChat(const std::string& text);

  // The game's own moves and deck (from the state's events).
  void SendDeck(const TGameState& state);
  void SendBegin();
  void SendPut(int handPlace, int slot);
  void SendSelect(int slot);
  void SendTake();

  // Writes what the sockets hold without waiting (before a blocking hold or a close).
  void FlushSockets();
  // While held, arriving messages wait and are applied in order once released: a window that
  // keeps painting during a card flight or a capture's hold (a local event loop) holds them,
  // so that, as on the written single thread, no message is handled before the step ends.
  // Messages never reach the state re-entrantly in any case.
  void SetMessagesHeld(bool held);

  void SetKeepSeats(bool on) { FKeepSeats = on; }
  bool KeepSeats() const { return FKeepSeats; }

  int JoinPhase() const { return FJoinPhase; }
  bool IsHost() const { return FHost; }
  int MySeat() const { return FState.MySeat; }
  // Joined clients minus one (-1 none), as the waiting dialog counts them.
  int RemoteCount() const { return FRemoteCount; }
  // The four-byte name of network seat 1..4, and of local seat 1..4 (seat 4 = this copy).
  std::string NetName(int netSeat) const;
  std::string PlayerName(int localSeat) const;
  // Set by a failed connection or a join with no answer yet (the waiting dialog's line).
  bool WaitError() const { return FWaitError; }
  bool ChatEnabled() const { return FChatEnabled; }
  QString ErrorText() const { return FErrorText; }
  quint16 ListeningPort() const;
  // Moves refused by the move check since the game began (for logs and tests).
  int RefusedMoves() const { return FRefusedMoves; }

 signals:
  // Host: a client was seated; remoteCount 0, 1 or 2 (the waiting dialog's lines).
  void PlayerJoined(int remoteCount);
  // Client: the join answer arrived; the dialogs close (SetupDone).
  void Seated(int mySeat);
  // The names of the table changed.
  void NamesChanged();
  // Client: a deal arrived and StartDeal has laid it out.
  void DealStarted();
  // Client: the host pressed "To Begin": start the game loop.
  void PlayBegun();
  // A peer's move was applied to the state (localSeat = the seat that moved).
  void MoveApplied(int localSeat);
  // A chat line to show (also the own line); netSeat gives the colour; text in cp1251.
  void ChatReceived(int netSeat, const QByteArray& text);
  // The chat line and button are disabled from now on (a disconnect).
  void ChatDisabled();
  // The written abort: sound, error box, game abandoned. Sockets are already closed.
  void GameAborted();
  // Client: the connection failed or was lost before a seat was given (WaitError).
  void ConnectFailed();
  // Host with seat keeping: a client left and the computer plays its seat / it came back.
  void SeatKept(int netSeat);
  void SeatReturned(int netSeat);
  // A diagnostic line (refused moves, drop-outs, failed streams).
  void Log(const QString& line);

 private:
  friend class TNetPeer;
  void OnNewConnection();
  void OnPeerMessage(TNetPeer& peer, const TNetMessage& m, const std::string& bytes);
  void OnPeerLost(TNetPeer& peer, bool failedStream);
  void DrainQueue();
  void PeerLost(TNetPeer& peer, bool failedStream);
  void HostMessage(TNetPeer& peer, const TNetMessage& m, const std::string& bytes);
  void ClientMessage(const TNetMessage& m);
  void AcceptJoin(TNetPeer& peer, const std::string& name);
  bool ReturnToKeptSeat(TNetPeer& peer, const std::string& name);
  bool ApplyMove(const TNetMessage& m, int localSeat);
  void InstallDeal(const TNetDeal& deal);
  void Relay(const std::string& bytes, int fromNetSeat);
  void SendToClient(int netSeat, const std::string& bytes);
  void SendToAll(const std::string& bytes);
  void SendToHost(const std::string& bytes);
  void AbortGame();
  void UpdateNames();
  bool DealRunning() const;
  void RemovePeer(TNetPeer* peer);
  void KeepSeat(int netSeat);
  void FinishCentreCapture(int localSeat);
  void FinishDealIfDue();
  void PromoteReturning();
  bool FGotGameState = false;
  // Messages and losses in arrival order, applied one at a time.
  struct TQueued {
    QPointer<TNetPeer> Peer;
    bool Lost = false;
    bool FailedStream = false;
    TNetMessage Message;
    std::string Bytes;
  };
  std::deque<TQueued> FQueue;
  bool FDelivering = false;
  bool FHeld = false;

  TGameState& FState;
  bool FHost = false;
  int FJoinPhase = 0;
  int FRemoteCount = -1;
  bool FWaitError = false;
  bool FChatEnabled = false;
  bool FKeepSeats = false;
  bool FJoiningFirstDeal = false;
  bool FGameStarted = false;
  int FRefusedMoves = 0;
  QString FErrorText;
  std::string FOwnName;
  std::array<std::string, 4> FNetNames;  // network seats 1..4
  QTcpServer* FServer = nullptr;         // ServerSocket1
  TNetPeer* FHostPeer = nullptr;         // ClientSocket1 (client side)
  // Host: seated clients by network seat 2..4 (index 0..2); null for a free or dropped seat.
  std::array<TNetPeer*, 3> FSeated{};
  std::vector<TNetPeer*> FPeers;         // host: every connection, seated or not
  // Host with seat keeping: names of the seats a computer plays now (empty when none),
  // and peers that returned to them and wait for the next deal.
  std::array<std::string, 3> FKeptNames;
  std::array<TNetPeer*, 3> FReturning{};
};

// Events that send the game's own moves through a table; everything else does nothing.
// The bot and the tests use it directly or derive from it.
class TNetEvents : public TGameEvents {
 public:
  explicit TNetEvents(TNetTable& table) : FTable(table) {}
  void SendDeck(const TGameState& s) override { FTable.SendDeck(s); }
  void SendBegin() override { FTable.SendBegin(); }
  void SendPut(int handPlace, int slot) override { FTable.SendPut(handPlace, slot); }
  void SendSelect(int slot) override { FTable.SendSelect(slot); }
  void SendTake() override { FTable.SendTake(); }

 protected:
  TNetTable& FTable;
};

}  // namespace dorvessa
