#pragma once
// A stand-in table server for one test (it seats four "connect" records, deals a seeded deck,
// forwards every record to the other three and turns "TOut" into "T"), and four players'
// copies at its table driven move by move, their states compared after every move.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <QByteArray>
#include <QTcpServer>

#include "TTourTable.h"
#include "UDorvInt.h"

class QTcpSocket;

namespace dorvessa {

class TStandInTableServer : public QObject {
 public:
  explicit TStandInTableServer(uint64_t seed);
  quint16 Port() const { return FServer.serverPort(); }
  // Closes every connection and stops listening (the server went away).
  void Stop();
  void SendToAll(const std::string& bytes);
  // Every record received, in order ("connect", moves, "TOut", "o", "disA").
  std::vector<std::string> Received;

 private:
  void OnNewConnection();
  void OnRead(QTcpSocket* s);
  QTcpServer FServer;
  std::array<QTcpSocket*, 4> FPlaces{};
  std::vector<std::pair<QTcpSocket*, std::string>> FBuffers;
  uint64_t FSeed;
};

class TTourCountingEvents : public TTourEvents {
 public:
  using TTourEvents::TTourEvents;
  void CardPlayed(int, TCard, int) override { ++Moves; }
  void CardsTaken(int, const std::vector<TFlyingCard>&) override { ++Moves; }
  void PlaySound(std::string_view name) override { Sounds.emplace_back(name); }
  long Moves = 0;
  std::vector<std::string> Sounds;
};

struct TTourCopy {
  explicit TTourCopy(int place);
  ~TTourCopy();
  int Place;
  TGameState State;
  TTourTable Table;
  TTourCountingEvents Events;
  int Deals = 0;
  int Refused = 0;  // records the move check refused
  std::vector<std::pair<TTourEnd, std::string>> Ends;
  std::vector<std::string> TickSounds;
};

// Four copies seated at places 1..4 of the stand-in's table, the deal laid out everywhere.
struct TTourRun {
  explicit TTourRun(uint64_t seed = 11);
  TStandInTableServer Server;
  std::vector<std::unique_ptr<TTourCopy>> Copies;  // index = place - 1
  // Seats the four and waits for the deal on every copy.
  void Seat();
  // Place 1 presses "To Begin"; every copy starts play.
  void Begin();
  // Plays by the computer method until the deal is over everywhere; checks that every copy
  // sees the same table after each move.
  void PlayToEnd();
  // The copy whose player is on turn (or nullptr).
  TTourCopy* OnTurn();
  void Sync();
};

// The move of the player at seat 4 by the computer's choice, made through the clicks and
// buttons a person uses (so it goes out as records).
void PlayAsPerson(TGameState& s);

// The state of a copy in the places' numbering: what every copy must agree on.
std::string TourSnapshot(const TGameState& s);

}  // namespace dorvessa
