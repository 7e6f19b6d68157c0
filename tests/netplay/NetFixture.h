#pragma once
// Copies of a network game in one process over loopback sockets, and a driver that plays
// them move by move: after every move it waits until every copy has applied it and compares
// the copies' states, each read through its own seat mapping.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "TNetTable.h"
#include "UDorvInt.h"

namespace dorvessa {

// Processes events until pred holds or ms pass; returns pred().
bool WaitFor(const std::function<bool()>& pred, int ms = 5000);

class TCountingEvents : public TNetEvents {
 public:
  using TNetEvents::TNetEvents;
  void CardPlayed(int, TCard, int) override { ++Moves; }
  void CardsTaken(int, const std::vector<TFlyingCard>&) override { ++Moves; }
  long Moves = 0;
};

struct TCopy {
  explicit TCopy(const std::string& name);
  ~TCopy();
  TCopy(const TCopy&) = delete;
  TCopy& operator=(const TCopy&) = delete;

  std::string Name;
  TGameState State;
  TNetTable Table;
  TCountingEvents Events;
  int Joined = 0;    // PlayerJoined signals (host)
  int Seated = 0;    // the seat given (client)
  int Deals = 0;     // DealStarted signals
  int Aborted = 0;   // GameAborted signals
  int Failed = 0;    // ConnectFailed signals
  std::vector<std::pair<int, std::string>> Chat;
};

// The state of a copy in the host's numbering: what every copy must agree on.
std::string Snapshot(const TGameState& s);

class TNetRun {
 public:
  // A host and `clients` joined clients (names given), the game not yet started.
  void Open(int clients, bool figures, uint64_t seed = 7, bool keepSeats = false);
  // Joins one more client; returns it (seated, or not when refused).
  TCopy& JoinClient(const std::string& name, bool expectSeat = true);
  // Host "Ok", the first deal and "To Begin".
  void Start();
  // Plays on until the game's last deal is scored (or `moves` moves made when > 0); fails the
  // running test on a desynchronised state or a stall.
  void Play(int moves = 0);
  // One move of whichever copy is to move; false when nobody could move.
  bool MoveOnce();
  // Waits until every copy applied the same number of moves, deals any refill due, and
  // compares the states.
  void Sync();

  TCopy& Host() { return *Copies.front(); }
  std::vector<std::unique_ptr<TCopy>> Copies;
  int Comparisons = 0;
};

}  // namespace dorvessa
