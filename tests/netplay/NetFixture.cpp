/*
 * Runs a network game's copies in one process and plays them in lockstep. Each TCopy pairs a game
 * state with its own table session and counts that session's signals. TNetRun opens a host and
 * clients over loopback and starts the first deal. It then alternates one move with a Sync, which
 * pumps events and idle-ticks every running copy until each copy's Snapshot matches the host's.
 * Snapshot is the only comparison key, so any field it leaves out may differ between copies
 * unnoticed.
 */
#include "NetFixture.h"

#include <gtest/gtest.h>

#include <sstream>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "UDeal.h"
#include "UGameLoop.h"
#include "UHumanInput.h"

namespace dorvessa {

// Pumps events in batches of at most 5 ms, so the predicate is rechecked often. The final pred()
// call reports the state after the last batch, not merely whether the time ran out.
bool WaitFor(const std::function<bool()>& pred, int ms) {
  QElapsedTimer t;
  t.start();
  while (!pred() && t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return pred();
}

// Table is built from State, and Events from Table, so TCopy must keep declaring State, Table and
// Events in that order.
TCopy::TCopy(const std::string& name) : Name(name), Table(State), Events(Table) {
  State.Events = &Events;
  State.FlyCards = false;
  QObject::connect(&Table, &TNetTable::PlayerJoined, [this](int) { ++Joined; });
  QObject::connect(&Table, &TNetTable::Seated, [this](int seat) { Seated = seat; });
  QObject::connect(&Table, &TNetTable::DealStarted, [this] { ++Deals; });
  QObject::connect(&Table, &TNetTable::GameAborted, [this] { ++Aborted; });
  QObject::connect(&Table, &TNetTable::ConnectFailed, [this] { ++Failed; });
  QObject::connect(&Table, &TNetTable::ChatReceived, [this](int seat, const QByteArray& text) {
    Chat.emplace_back(seat, text.toStdString());
  });
}

// Closing first stops signals from reaching the lambdas of a copy being destroyed. Events is
// destroyed before State (reverse declaration order), so State is pointed back at NoEvents and
// never holds a pointer to a destroyed Events.
TCopy::~TCopy() {
  Table.Close();
  State.Events = &TGameState::NoEvents;
}

std::string Snapshot(const TGameState& s) {
  std::ostringstream o;
  const int my = s.MySeat;
  // Converts only real seats 1..4 to network numbering; any other turn or taker value passes
  // through unchanged.
  auto net = [my](int local) { return local >= 1 && local <= 4 ? NetSeatOfLocal(local, my) : local; };
  o << "deal " << s.GameDealNo << " turn " << net(s.Turn) << " next " << int(s.NextCard)
    << " left " << int(s.DeckLeft) << " over " << s.DealOver << " taker " << net(s.LastTaker)
    << " phase " << int(s.PlayPhase) << "\n";
  // Prints seats in network order 1..4, so copies with different MySeat give the same text for the
  // same game.
  for (int n = 1; n <= 4; ++n) {
    const int seat = LocalSeatOfNet(n, my);
    o << "seat " << n << ":";
    for (int p = 1; p <= 4; ++p) o << ' ' << s.Hands[seat][p].Code();
    o << " n" << int(s.HandCount[seat]) << " cards " << int(s.TakenCards[seat]) << " clubs "
      << int(s.TakenClubs[seat]) << " bonus " << int(s.TakenBonus[seat]) << " total "
      << s.GameTotal[seat] << "\n";
  }
  o << "table:";
  for (int slot = 1; slot <= 9; ++slot) o << ' ' << s.Table[slot].Code() << int(s.TableValue[slot]);
  // Marks become part of the key only while the centre slot is empty.
  if (s.Table[CentreSlot].IsEmpty()) {
    o << " marked:";
    for (int slot = 1; slot <= 8; ++slot) o << (s.Selected.Contains(slot) ? '1' : '0');
  }
  return o.str();
}

// The host is always Copies[0], since Host() reads the front. A fixed seed with clock reseeding
// off makes the deals repeat for a given seed.
void TNetRun::Open(int clients, bool figures, uint64_t seed, bool keepSeats) {
  Copies.push_back(std::make_unique<TCopy>("Hana"));
  TGameState& h = Host().State;
  h.FiguresHavePoints = figures;
  h.ReseedFromClock = false;
  h.Random.Seed(seed);
  Host().Table.SetKeepSeats(keepSeats);
  ASSERT_TRUE(Host().Table.Host(0, "Hana", QHostAddress::LocalHost));
  static const char* names[] = {"Ben", "Cyril", "Dee"};
  for (int i = 0; i < clients; ++i) JoinClient(names[i]);
}

TCopy& TNetRun::JoinClient(const std::string& name, bool expectSeat) {
  Copies.push_back(std::make_unique<TCopy>(name));
  TCopy& c = *Copies.back();
  c.Table.Join("127.0.0.1", Host().Table.ListeningPort(), name);
  // When a refusal is expected, the caller waits for Failed itself.
  if (expectSeat) {
    EXPECT_TRUE(WaitFor([&] { return c.Seated != 0; })) << name << " got no seat";
  }
  return c;
}

// Only the host starts the game and the deal. Clients learn of them through messages, hence the
// wait on every copy before the first Sync.
void TNetRun::Start() {
  Host().Table.StartGame();
  StartDeal(Host().State, false);
  PressToBegin(Host().State);
  ASSERT_TRUE(WaitFor([&] {
    for (auto& c : Copies) {
      if (!c->State.GameRunning || c->State.PlayPhase != 2) return false;
    }
    return true;
  })) << "the first deal did not reach every copy";
  Sync();
}

namespace {

// What each copy's own game loop does between moves: refills, the last table cards, the end
// of a deal that a seat cannot continue; never a computer move (the driver makes those).
void IdleTick(TGameState& s) {
  // On a computer seat that still holds cards, only the refill is dealt. Timer1Tick would make the
  // move there, and that move belongs to MoveOnce.
  if (IsComputerSeat(s, s.Turn) && s.HandCount[s.Turn] > 0) {
    DealRefillIfDue(s);
  } else {
    Timer1Tick(s);
  }
}

}  // namespace

void TNetRun::Sync() {
  // Every copy in play (a returning player's copy joins at its first deal) must reach the
  // host's state: the move applied and any refill dealt.
  auto inPlay = [](const TCopy& c) { return c.State.GameRunning; };
  // Each poll idle-ticks every running copy, so repeated polls keep advancing copies until they
  // agree or time runs out.
  auto same = [&] {
    const std::string host = Snapshot(Host().State);
    for (auto& c : Copies) {
      if (!inPlay(*c)) continue;
      IdleTick(c->State);
      if (Snapshot(c->State) != host) return false;
    }
    return true;
  };
  // On a timeout, ASSERT_EQ fails on the first differing copy and prints both snapshots.
  if (!WaitFor(same)) {
    for (auto& c : Copies) {
      if (inPlay(*c)) {
        ASSERT_EQ(Snapshot(c->State), Snapshot(Host().State))
            << c->Name << " differs after move " << Host().Events.Moves;
      }
    }
  }
  // Any refused move on any copy fails the run, even when the states agree.
  for (auto& c : Copies) ASSERT_EQ(c->Table.RefusedMoves(), 0) << c->Name;
  ++Comparisons;
}

// Scans copies host first and makes exactly one move: either the copy's own seat by the computer
// method once the centre is empty, or a computer seat it holds via Timer1Tick.
bool TNetRun::MoveOnce() {
  for (auto& c : Copies) {
    TGameState& s = c->State;
    if (!s.GameRunning || s.PlayPhase != 2 || s.DealOver) continue;
    if (s.Turn == LocalSeat && s.HandCount[LocalSeat] > 0 && s.Table[CentreSlot].IsEmpty()) {
      ComputerMove(s, LocalSeat);
      return true;
    }
    if (IsComputerSeat(s, s.Turn) && s.HandCount[s.Turn] > 0) {
      Timer1Tick(s);
      return true;
    }
  }
  return false;
}

void TNetRun::Play(int moves) {
  // A moves value of 0 means no move limit.
  for (int made = 0; moves == 0 || made < moves;) {
    if (MoveOnce()) {
      ++made;
      Sync();
      if (::testing::Test::HasFatalFailure()) return;
      continue;
    }
    // Nobody can move: each copy's own loop has ended the deal in Sync.
    Sync();
    if (::testing::Test::HasFatalFailure()) return;
    TGameState& h = Host().State;
    for (auto& c : Copies) {
      if (c->State.GameRunning) {
        ASSERT_TRUE(c->State.DealOver) << c->Name << " stalled";
      }
    }
    // A deal number that is a multiple of NetGameDeals ends the game. If NetGameDeals were 4, deal
    // 4 gives 4 % 4 == 0 and Play returns.
    if (h.GameDealNo % NetGameDeals == 0) return;
    const int next = h.GameDealNo + 1;
    // Only the host presses Next game and To begin; every copy must then reach deal `next` in play
    // phase 2.
    ASSERT_TRUE(PressNextGame(h));
    PressToBegin(h);
    ASSERT_TRUE(WaitFor([&] {
      for (auto& c : Copies) {
        if (c->State.GameDealNo != next || c->State.PlayPhase != 2) return false;
      }
      return true;
    })) << "deal " << next << " did not reach every copy";
    Sync();
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace dorvessa
