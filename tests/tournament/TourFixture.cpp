/*
 * Runs four client copies of a tournament table against a local TCP server inside one test process
 * and checks that they agree after every move. The server cuts each socket's input into
 * fixed-length records and seats each connecting copy by its slot. Once all four places are
 * filled, it shuffles a deck from its seed and sends the same deal to every place. Other records
 * are relayed to the three other places, with time-out records rewritten. TTourRun drives the
 * copies: Seat connects them and waits for one deal each, Begin starts play from place 1, and
 * PlayToEnd repeatedly plays the move of the copy on turn and then calls Sync to wait until every
 * copy's snapshot matches place 1's.
 */
#include "TourFixture.h"

#include <gtest/gtest.h>

#include <QTcpSocket>

#include "NetFixture.h"
#include "UCaptures.h"
#include "UComputer.h"
#include "UScoring.h"
#include "UDeal.h"
#include "UGameLoop.h"
#include "UHumanInput.h"

namespace dorvessa {

TStandInTableServer::TStandInTableServer(uint64_t seed) : FSeed(seed) {
  // Port 0 lets the system pick a free port, which Port() later hands to the copies in Seat.
  FServer.listen(QHostAddress::LocalHost, 0);
  connect(&FServer, &QTcpServer::newConnection, this, [this] { OnNewConnection(); });
}

void TStandInTableServer::OnNewConnection() {
  // Drains every pending connection. Each socket gets its own receive buffer because a record may
  // arrive split across reads or packed with others in one read.
  while (QTcpSocket* s = FServer.nextPendingConnection()) {
    FBuffers.emplace_back(s, std::string());
    connect(s, &QTcpSocket::readyRead, this, [this, s] { OnRead(s); });
  }
}

// Appends the new bytes to this socket's buffer and cuts off whole records of TourRecordLength
// bytes, leaving a partial tail for the next read. Every record goes into Received, including ones
// ParseTourRecord rejects; rejected records are then neither seated nor forwarded.
void TStandInTableServer::OnRead(QTcpSocket* s) {
  std::string* buffer = nullptr;
  for (auto& [socket, bytes] : FBuffers) {
    if (socket == s) buffer = &bytes;
  }
  buffer->append(s->readAll().toStdString());
  while (buffer->size() >= TourRecordLength) {
    const std::string record = buffer->substr(0, TourRecordLength);
    buffer->erase(0, TourRecordLength);
    Received.push_back(record);
    const std::optional<TTourRecord> r = ParseTourRecord(record);
    if (!r) continue;
    if (r->Kind == TTourRecordKind::Connect) {
      // Slot is counted from 1, so slot 1 fills FPlaces[0]. A later connect for the same slot
      // replaces the earlier socket.
      FPlaces[static_cast<std::size_t>(r->Slot - 1)] = s;
      bool full = true;
      for (QTcpSocket* p : FPlaces) full = full && p;
      if (!full) continue;
      // The deal is built only once all four places hold a socket. The fresh state is seeded from
      // FSeed instead of the clock, so runs with the same seed deal the same deck.
      TGameState dealer;
      dealer.ReseedFromClock = false;
      dealer.Random.Seed(FSeed);
      ShuffleDeck(dealer);
      SendToAll(ComposeTourDeal(TourDealOf(dealer.Deck)));
      continue;
    }
    // A TimeOut record goes on as a "T" record for the same place, while any other kind is relayed
    // byte for byte. The sender itself never gets its own record back.
    const std::string out =
        r->Kind == TTourRecordKind::TimeOut ? ComposeTourRecord("T", r->Place) : record;
    for (QTcpSocket* p : FPlaces) {
      if (p && p != s) p->write(out.data(), static_cast<qint64>(out.size()));
    }
  }
}

void TStandInTableServer::SendToAll(const std::string& bytes) {
  for (QTcpSocket* p : FPlaces) {
    if (p) p->write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
}

// abort drops each connection at once and discards unsent data, so the copies see the server
// disappear rather than a clean close.
void TStandInTableServer::Stop() {
  FServer.close();
  for (auto& [socket, bytes] : FBuffers) socket->abort();
}

// Table is built on State and Events on Table, matching their declaration order. The signal
// handlers only count or record what the table reports.
TTourCopy::TTourCopy(int place) : Place(place), Table(State), Events(Table) {
  State.Events = &Events;
  State.FlyCards = false;
  // Every log message is counted as a refused record, and Sync requires that count to be zero.
  QObject::connect(&Table, &TTourTable::Log, [this](const QString&) { ++Refused; });
  QObject::connect(&Table, &TTourTable::DealStarted, [this](bool) { ++Deals; });
  QObject::connect(&Table, &TTourTable::Ended, [this](TTourEnd why, const QByteArray& name) {
    Ends.emplace_back(why, name.toStdString());
  });
  // Only non-empty sounds are kept, so silent ticks leave no entry.
  QObject::connect(&Table, &TTourTable::ClockTicked, [this](const QString& sound) {
    if (!sound.isEmpty()) TickSounds.push_back(sound.toStdString());
  });
}

// The table is closed first, and then the state is pointed back at the shared no-op events, so
// State no longer refers to this copy's Events once it is destroyed.
TTourCopy::~TTourCopy() {
  Table.Close();
  State.Events = &TGameState::NoEvents;
}

// Works on a copy of the state. The seat is set to the tournament seat so every copy is viewed in
// the same numbering, and events are silenced so taking the snapshot triggers nothing.
std::string TourSnapshot(const TGameState& s) {
  TGameState view = s;
  view.MySeat = static_cast<uint8_t>(s.TourneySeat);
  view.Events = &TGameState::NoEvents;
  return Snapshot(view);
}

// A positive result from ChooseCapture means a capturing card exists. That card is picked and
// played to the centre, each slot 1..8 in the best set is marked, and Take is pressed. Without a
// capture, the ChooseDiscard card goes to the lowest free slot, and with no free slot the local
// seat ends the deal. A failed ASSERT only returns from this function.
void PlayAsPerson(TGameState& s) {
  TByteSet canTake, best;
  const int place = ChooseCapture(s.Hands[LocalSeat], s.HandValue[LocalSeat], s.Table, canTake,
                                  best, s.FiguresHavePoints, s.TableValue);
  if (place > 0) {
    ASSERT_TRUE(PickHandCard(s, place));
    ASSERT_EQ(ClickTable(s, CentreSlot), TTableClick::Play);
    for (int slot = 1; slot <= 8; ++slot) {
      if (best.Contains(slot)) {
        ASSERT_EQ(ClickTable(s, slot), TTableClick::Mark);
      }
    }
    ASSERT_TRUE(PressTake(s));
  } else if (const int slot = LowestFreeSlot(s); slot != 0) {
    ASSERT_TRUE(PickHandCard(s, ChooseDiscard(s.Hands[LocalSeat], s.FiguresHavePoints)));
    ASSERT_EQ(ClickTable(s, slot), TTableClick::Play);
  } else {
    EndDeal(s, LocalSeat, true);
  }
}

// Places 1..4 are created in order, so Copies[i] is place i+1.
TTourRun::TTourRun(uint64_t seed) : Server(seed) {
  for (int place = 1; place <= 4; ++place) Copies.push_back(std::make_unique<TTourCopy>(place));
}

void TTourRun::Seat() {
  // Each copy connects to the loopback server with its place as slot. The deal is sent only after
  // the fourth connect, so the wait asks for exactly one deal on every copy.
  for (auto& c : Copies) c->Table.Connect("127.0.0.1", Server.Port(), c->Place);
  ASSERT_TRUE(WaitFor([&] {
    for (auto& c : Copies) {
      if (c->Deals != 1) return false;
    }
    return true;
  })) << "the deal did not reach every place";
}

void TTourRun::Begin() {
  // Only place 1 presses; the other copies must reach play phase 2 through the records it sends.
  ASSERT_TRUE(PressToBegin(Copies[0]->State));
  ASSERT_TRUE(WaitFor([&] {
    for (auto& c : Copies) {
      if (c->State.PlayPhase != 2) return false;
    }
    return true;
  }));
  Sync();
}

// A copy is on turn when its game runs in phase 2, the deal is not over, the local seat has the
// turn and still holds cards, and the centre slot is empty. The first match in place order is
// returned.
TTourCopy* TTourRun::OnTurn() {
  for (auto& c : Copies) {
    TGameState& s = c->State;
    if (s.GameRunning && s.PlayPhase == 2 && !s.DealOver && s.Turn == LocalSeat &&
        s.HandCount[LocalSeat] > 0 && s.Table[CentreSlot].IsEmpty())
      return c.get();
  }
  return nullptr;
}

void TTourRun::Sync() {
  // Each check advances every copy's timer by one tick so that timed steps keep running while
  // waiting. The copies agree when every snapshot equals place 1's.
  auto same = [&] {
    const std::string first = TourSnapshot(Copies[0]->State);
    for (auto& c : Copies) {
      Timer1Tick(c->State);
      if (TourSnapshot(c->State) != first) return false;
    }
    return true;
  };
  // If the wait runs out, comparing again with ASSERT_EQ prints the differing snapshots and the
  // place of the first mismatch.
  if (!WaitFor(same)) {
    for (auto& c : Copies)
      ASSERT_EQ(TourSnapshot(c->State), TourSnapshot(Copies[0]->State)) << "place " << c->Place;
  }
  for (auto& c : Copies) ASSERT_EQ(c->Refused, 0) << "place " << c->Place;
}

void TTourRun::PlayToEnd() {
  // The 400-move cap makes a stuck deal fail instead of looping forever.
  for (int moves = 0; moves < 400; ++moves) {
    TTourCopy* c = OnTurn();
    // With nobody on turn, after syncing the deal must either be over on every copy or someone
    // must now be on turn; otherwise the test fails.
    if (!c) {
      Sync();
      bool over = true;
      for (auto& k : Copies) over = over && k->State.DealOver;
      if (over) return;
      ASSERT_TRUE(OnTurn()) << "nobody can move and the deal is not over";
      continue;
    }
    PlayAsPerson(c->State);
    Sync();
    // Fatal failures inside PlayAsPerson or Sync only return from those helpers, so the loop has
    // to check for them here and stop.
    if (::testing::Test::HasFatalFailure()) return;
  }
  FAIL() << "the deal did not end";
}

}  // namespace dorvessa
