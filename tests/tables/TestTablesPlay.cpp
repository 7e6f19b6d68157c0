// The table server with scripted players: what it forwards and what it refuses, who may sit
// where, and how a game ends when a player's clock runs out, he leaves or breaks the protocol.
#include <gtest/gtest.h>

#include <algorithm>

#include "TablesFixture.h"

namespace dorvessa {
namespace {

// Builds a record from any text, so a test can name one place in the text and pad it as from
// another.
std::string Padded(const std::string& text, int place) { return PadTableRecord(text, place); }

// Each test gets a fresh server with a short clock and no grace, so clock cases end quickly. The
// member's destructor stops the server.
class TablesPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Server.Start({"--no-figures", "--clock", "2", "--grace", "0"})) << Server.Log().constData();
  }
  TTablesProcess Server;
};

TEST_F(TablesPlay, RefusedMovesReachOnlyTheirSenderAndAllowedOnesTheOthers) {
  TFour players;
  TTableGame game;
  ASSERT_TRUE(SeatFour(Server.Port(4), players, game));
  // Before the start only place 1 may begin.
  players[1]->SendBytes(ComposeTableBegin(2));
  ASSERT_TRUE(players[1]->WaitRecords(2));
  ASSERT_TRUE(BeginPlay(players, game));
  const int onTurn = game.PlaceOnTurn();
  // The place after the one on turn, wrapping around: 4 gives 1 and 2 gives 3.
  const int other = onTurn % 4 + 1;
  const struct {
    const char* Why;
    int Place;
    std::string Record;
  } refused[] = {
      {"begin twice", 1, ComposeTableBegin(1)},
      {"out of turn", other, ComposeTablePut(1, 5, other)},
      {"on an occupied slot", onTurn, ComposeTablePut(1, 1, onTurn)},
      {"no capture to take", onTurn, ComposeTableTake(onTurn)},
      {"nothing in the centre to mark for", onTurn, ComposeTableSelect(2, onTurn)},
  };
  // Counts taken before the refused moves, so the check below covers everything the others
  // received since.
  std::array<std::size_t, 4> seen{};
  for (std::size_t i = 0; i < 4; ++i) seen[i] = players[i]->Records().size();
  for (const auto& c : refused) {
    SCOPED_TRACE(c.Why);
    TRawPlayer& sender = *players[static_cast<std::size_t>(c.Place - 1)];
    const std::size_t before = sender.Records().size();
    sender.SendBytes(c.Record);
    ASSERT_TRUE(sender.WaitRecords(before + 1));
    const TTableRecord& told = sender.Records()[before].Record;
    EXPECT_EQ(told.Kind, TTableKind::Chat);
    EXPECT_EQ(told.Text, "Move refused!");
    EXPECT_EQ(told.Place, c.Place);
  }
  // The allowed move that follows is the first thing the others see; the senders of refused
  // moves got their notices, and nothing else.
  const std::string lay = ComposeTablePut(1, 5, onTurn);
  players[static_cast<std::size_t>(onTurn - 1)]->SendBytes(lay);
  for (std::size_t i = 0; i < 4; ++i) {
    const int place = static_cast<int>(i) + 1;
    if (place == onTurn) continue;
    ASSERT_TRUE(WaitFor([&] { return players[i]->Records().back().Bytes == lay; }));
    std::vector<std::string> seenNow;
    for (std::size_t k = seen[i]; k < players[i]->Records().size(); ++k) {
      const TTableReader::TPiece& piece = players[i]->Records()[k];
      // Refusal notices addressed to this place, from its own refused moves, are left out.
      // Anything else received must be the allowed move.
      const bool notice = piece.Record.Kind == TTableKind::Chat && piece.Record.Place == place;
      if (!notice) seenNow.push_back(piece.Bytes);
    }
    // Only the lay remains, which shows that no refused record was forwarded.
    EXPECT_EQ(seenNow, std::vector<std::string>{lay}) << "place " << place;
  }
}

TEST_F(TablesPlay, AWholeDealPlayedRecordByRecordEndsWithTheTableClosed) {
  TFour players;
  TTableGame game;
  ASSERT_TRUE(SeatFour(Server.Port(10), players, game));
  ASSERT_TRUE(BeginPlay(players, game));
  // Capped at 200 moves so a stuck game fails instead of looping.
  for (int moves = 0; !game.Over() && moves < 200; ++moves) ASSERT_TRUE(PlayOneMove(players, game));
  ASSERT_TRUE(game.Over());
  // A wrong "o" from place 1 is logged and ignored; the table closes for all four.
  players[0]->SendBytes(ComposeTableResults({100, 100, 100, 100}, 1));
  for (auto& p : players) {
    ASSERT_TRUE(p->WaitClosed());
    EXPECT_EQ(p->Records().back().Record.Kind, TTableKind::Closed);
  }
  const std::array<int, 4> s = game.Scores();
  // The server's scores must match those of the test's copy.
  EXPECT_TRUE(Server.Log().contains(QStringLiteral("deal over, scores %1 %2 %3 %4")
                                        .arg(s[0]).arg(s[1]).arg(s[2]).arg(s[3]).toLatin1()));
  EXPECT_TRUE(WaitFor([&] { return Server.Log().contains("disagree; ignored"); }));
}

// Holder keeps place 2 on table 2. Each intruder is dropped with no record received, and the
// holder keeps its place.
TEST_F(TablesPlay, APlaceIsHeldByOneConnectionAskedForInItsOwnName) {
  const quint16 port = Server.Port(2);
  TRawPlayer holder(2);
  ASSERT_TRUE(holder.Connect(port));
  holder.SendConnect();
  const struct {
    const char* Why;
    std::string Bytes;
  } dropped[] = {
      {"a second connect for a held place", ComposeTableConnect(2)},
      {"a connect in another place's name", Padded("connect3", 4)},
      {"a move before the connect", ComposeTableBegin(1)},
      {"bytes that are no record", std::string(50, 'x')},
  };
  for (const auto& c : dropped) {
    SCOPED_TRACE(c.Why);
    TRawPlayer intruder(2);
    ASSERT_TRUE(intruder.Connect(port));
    intruder.SendBytes(c.Bytes);
    EXPECT_TRUE(intruder.WaitClosed());
    EXPECT_TRUE(intruder.Records().empty());
  }
  // Giving up a place before the game frees it for the next player.
  TRawPlayer leaver(3);
  ASSERT_TRUE(leaver.Connect(port));
  leaver.SendConnect();
  // Leaving before the game frees place 3, so a new player takes it below and the deal arrives.
  leaver.SendBytes(ComposeTableLeave(3));
  EXPECT_TRUE(leaver.WaitClosed());
  std::array<std::unique_ptr<TRawPlayer>, 3> rest;
  for (int place : {1, 3, 4}) {
    // Places 1, 3 and 4 map to indexes 0, 1 and 2.
    auto& p = rest[static_cast<std::size_t>(place == 1 ? 0 : place - 2)];
    p = std::make_unique<TRawPlayer>(place);
    ASSERT_TRUE(p->Connect(port));
    p->SendConnect();
  }
  ASSERT_TRUE(holder.WaitRecords(1));
  EXPECT_EQ(holder.Records()[0].Record.Kind, TTableKind::Deal);
  // The holder is still connected after the intruders and the leaver.
  EXPECT_FALSE(holder.Closed());
  for (auto& p : rest) ASSERT_TRUE(p->WaitRecords(1));
}

// Each case names the culprit place, whether play begins first, what happens, and the last record
// the other three must receive.
TEST_F(TablesPlay, AGameThatCannotFinishEndsThroughTheWrittenRecords) {
  const struct {
    const char* Why;
    int Culprit;
    bool Begin;
    std::function<void(TFour&)> Act;
    std::function<std::string()> Told;  // what the other three receive
  } cases[] = {
      {"silence past the clock (a TOut off turn is ignored)", 1, false,
       [](TFour& f) { f[2]->SendBytes(ComposeTableTimeOut(3)); },
       [] { return ComposeTableTimeOut(1); }},
      {"the player on turn reports his clock", 1, false,
       [](TFour& f) { f[0]->SendBytes(ComposeTableTimeOut(1)); },
       [] { return ComposeTableTimeOut(1); }},
      {"a player leaves", 3, true, [](TFour& f) { f[2]->Socket().disconnectFromHost(); },
       [] { return ComposeTableAbandoned(3); }},
      {"a player gives up his place in the game", 4, true,
       [](TFour& f) { f[3]->SendBytes(ComposeTableLeave(4)); },
       [] { return ComposeTableAbandoned(4); }},
      {"a player sends what is no record", 2, true,
       [](TFour& f) { f[1]->SendBytes(std::string(50, '\x01')); },
       [] { return ComposeTableAbandoned(2); }},
      {"a player floods the table", 2, true,
       [](TFour& f) {
         // 5000 chat records in one write.
         std::string flood;
         for (int k = 0; k < 5000; ++k) flood += ComposeTableChat("flood", 2);
         f[1]->SendBytes(flood);
       },
       [] { return ComposeTableAbandoned(2); }},
      {"a player writes in another's name", 2, true,
       [](TFour& f) { f[1]->SendBytes(ComposeTablePut(1, 5, 3)); },
       [] { return ComposeTableAbandoned(2); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Why);
    TFour players;
    TTableGame game;
    // The same table, again and again: each end frees it for the next four.
    ASSERT_TRUE(SeatFour(Server.Port(7), players, game));
    if (c.Begin) {
      ASSERT_TRUE(BeginPlay(players, game));
    }
    c.Act(players);
    for (auto& p : players) {
      ASSERT_TRUE(p->WaitClosed());
      // The culprit is skipped: its last record is not checked.
      if (p->Place() == c.Culprit) continue;
      EXPECT_EQ(p->Records().back().Bytes, c.Told());
      // A flood reaches the others only up to the limit of a second.
      const auto chats = std::count_if(p->Records().begin(), p->Records().end(), [](const auto& r) {
        return r.Record.Kind == TTableKind::Chat;
      });
      EXPECT_LE(chats, 100);
    }
  }
}

}  // namespace
}  // namespace dorvessa
