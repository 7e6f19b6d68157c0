#pragma once
// TTourTable: the player's side of an online tournament table: the socket CS to the table
// server, the "connect" record, the deal, the moves in and out as 50-byte records, the chat,
// the move clock (TimerTimer) and every way a tournament deal ends early ("e", "a", "T", the
// own time running out, the server lost). Qt Core and Network only: the window, the bot and
// the tests use it alike.
//
// Usage:
//   TTourTable table(state);                  // state outlives table
//   table.Connect("127.0.0.1", port, place);  // OnlineState Connecting, TourneySeat = place
//   ... DealStarted(first): the deal is laid out with StartDeal (TourneyRunning set);
//   the game's own moves go out through SendBegin/SendPut/SendSelect/SendTake (TTourEvents);
//   others' moves are checked and applied to the state (MoveApplied); Ended(why, name) when
//   the deal is stopped (the window shows the notice); SendResults at "Exit to menu".
// A move is applied only for the seat on turn, from the place the record names, and only
// when the move check allows it; anything else is logged and ignored.

#include <array>
#include <string>

#include <QObject>
#include <QString>

#include "TGameEvents.h"
#include "UDorvInt.h"
#include "UTourWire.h"

class QTcpSocket;
class QTimer;

namespace dorvessa {

enum class TOnlineState { Idle = 0, Connecting = 1, Seated = 2, Ended = 10 };

// Why a tournament deal stopped before its end.
enum class TTourEnd {
  Closed,          // "e": the table is closed
  PlayerLeft,      // "a": a player left; the own player won
  PlayerTimedOut,  // "T": another player's clock ran out; the own player won
  OwnTimeOut,      // the own clock ran out: "TOut" was sent; the own player lost
  LostConnection,  // the server went away during the game
};

class TTourTable : public QObject {
  Q_OBJECT

 public:
  explicit TTourTable(TGameState& state, QObject* parent = nullptr);
  ~TTourTable() override;

  // Opens CS to the table server; "connect" + place goes out once the connection is open.
  void Connect(const QString& address, quint16 port, int place);
  // The place is given up in the lobby: "disA", then the connection closes; Idle.
  void GiveUp();
  // Closes the connection without a word (leaving the game, the end of the program).
  void Close();

  TOnlineState OnlineState() const { return FOnlineState; }
  bool Connected() const;
  // The connection failed or was lost while waiting at the table (the lobby's error watch
  // reads and clears it).
  bool ConnectFailed() const { return FConnectFailed; }
  void ClearConnectFailed() { FConnectFailed = false; }
  bool ChatEnabled() const { return FChatEnabled; }

  // The nicks of places 1..4 (from the lobby's table), shown at the seats.
  void SetPlaceNames(const std::array<std::string, 4>& names) { FPlaceNames = names; }
  std::string PlaceName(int place) const;
  // The name of local seat 1..4 through the seat mapping.
  std::string PlayerName(int localSeat) const;

  // The game's own moves and chat.
  void SendBegin();
  void SendPut(int handPlace, int slot);
  void SendSelect(int slot);
  void SendTake();
  void SendChat(const std::string& text);
  // Place 1 leaves the finished deal: the four results, each 3 x own total - the others'.
  void SendResults();

  // The move clock: the seconds left and the local seat it is shown at (0 when cleared).
  int Clock() const { return FClock; }
  int ClockSeat() const { return FClockSeat; }
  bool ClockRunning() const;
  // The deal is over: place 1's clock runs for "Exit to menu". Should it run out on this
  // copy, the results go out as if place 1 had left the deal, and nobody loses on time.
  void StartEndClock();
  // One tick of TimerTimer (the timer calls it every second; tests may call it directly).
  void TimerTimerTimer();
  // The tick's length (tests run the clock faster).
  void SetTickMs(int ms);

 signals:
  // A deal arrived and StartDeal laid it out; first = the game's first deal (the lobby closes).
  void DealStarted(bool first);
  // Place 1 pressed "To Begin".
  void PlayBegun();
  void MoveApplied(int localSeat);
  // A chat line (also the own): the sender's place gives the colour; text in cp1251.
  void ChatReceived(int place, const QByteArray& text);
  // The deal stopped early; name = the player concerned (cp1251), empty when none.
  void Ended(TTourEnd why, const QByteArray& name);
  // The clock changed (redraw it); sound = "STimerA"/"STimerB" on the own turn, else empty.
  void ClockTicked(const QString& sound);
  // The connection failed while waiting at the table.
  void ConnectionFailed();
  void Log(const QString& line);

 private:
  void OnConnected();
  void OnReadyRead();
  void OnGone();
  void Apply(const TTourRecord& r);
  void InstallDeal(const TNetDeal& deal);
  void ApplyMove(const TTourRecord& r);
  void StopEarly(TTourEnd why, const QByteArray& name, const char* sound);
  void RestartClock(int localSeat);
  void ClearClock();
  void Send(const std::string& record);

  TGameState& FState;
  QTcpSocket* FSocket = nullptr;
  QTimer* FTimer = nullptr;  // TimerTimer
  TTourReader FReader;
  TOnlineState FOnlineState = TOnlineState::Idle;
  bool FConnectFailed = false;
  bool FChatEnabled = false;
  bool FClosing = false;
  int FDeals = 0;
  int FClock = 0;
  int FClockSeat = 0;
  std::array<std::string, 4> FPlaceNames{"X", "X", "X", "X"};
};

// Events that send the game's own moves to the table server; everything else does nothing.
class TTourEvents : public TGameEvents {
 public:
  explicit TTourEvents(TTourTable& table) : FTable(table) {}
  void SendBegin() override { FTable.SendBegin(); }
  void SendPut(int handPlace, int slot) override { FTable.SendPut(handPlace, slot); }
  void SendSelect(int slot) override { FTable.SendSelect(slot); }
  void SendTake() override { FTable.SendTake(); }
  void StartMoveClock(int) override { FTable.StartEndClock(); }

 protected:
  TTourTable& FTable;
};

}  // namespace dorvessa
