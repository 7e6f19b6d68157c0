// The lobby against the real service (a fresh database each test) and a listener in place of
// the table server: seats taken in order, a seat taken by another at the same moment ("is"),
// the refresh, giving up, the error watch, the server off, and the top ten in its three orders
// with the player's own place.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>

#include "NetFixture.h"
#include "TTourLobby.h"
#include "TourFixture.h"
#include "UGameLoop.h"
#include "UHumanInput.h"
#include "UFreeTablePorts.h"
#include "UServiceProcess.h"
#include "UTourTopTen.h"

namespace dorvessa {
namespace {

// Listens where table 3 is served; keeps what the players' copies send.
struct TTableListener {
  // Listens on port 0, so the system picks a free port. Each accepted socket is kept, and
  // everything it delivers is appended to Bytes. The tests read that one stream to see what the
  // players' copies sent.
  TTableListener() {
    Server.listen(QHostAddress::LocalHost, 0);
    // The loop takes every pending connection, so two players who connect at nearly the same
    // moment are both caught by one signal.
    QObject::connect(&Server, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* s = Server.nextPendingConnection()) {
        Sockets.push_back(s);
        // All sockets write into the same Bytes in arrival order, so records from different
        // players can land in either order, and the first test accepts both.
        QObject::connect(s, &QTcpSocket::readyRead, [this, s] { Bytes += s->readAll().toStdString(); });
      }
    });
  }
  // close stops new connections and abort drops the open ones at once. The copies that were
  // connected then see their table connection fail, as
  // AFailedTableConnectionGivesTheSeatUpWithTheErrorOnce waits for.
  void Stop() {
    Server.close();
    for (QTcpSocket* s : Sockets) s->abort();
  }
  // The base port of the service's tables so that table 3 lands on this listener.
  std::string TableServerOption() const {
    return "127.0.0.1:" + std::to_string(Server.serverPort() - 2);
  }
  QTcpServer Server;
  std::vector<QTcpSocket*> Sockets;
  std::string Bytes;
};

// The initializer list hands Transport to Client, State to Table, Client and Table to Lobby, and
// Table to Events. This only works because the members below are declared in that order, so each
// one is built before the member that uses it.
struct TPlayer {
  TPlayer(const test::TServiceProcess& service, const std::string& nick)
      : Client(service.Addresses(), Transport), Table(State), Lobby(Client, Table), Events(Table) {
    // The state reports its events to this player's own Events object.
    State.Events = &Events;
    State.FlyCards = false;
    Account.Nick = nick;
    Account.Pw = "secret1";
    Account.Country1 = "Norway";
    Account.City = "Oslo";
    // Sounds records every sound name the lobby asks for, for example "WWrongs" after a refused
    // seat. ConnectionErrors counts the error signal, which the failed-connection test expects
    // exactly once.
    QObject::connect(&Lobby, &TTourLobby::Sound, [this](const QString& s) { Sounds.push_back(s.toStdString()); });
    QObject::connect(&Lobby, &TTourLobby::ConnectionError, [this] { ++ConnectionErrors; });
  }
  // Registers with the same nick and password that Account carries, so that a later Open logs in
  // with matching details. It is true only when AccountRegister returns 0.
  bool Register() {
    TQelUser u;
    u.Nick = Account.Nick;
    u.Pw = Account.Pw;
    u.City = "Oslo";
    u.Country1 = "Norway";
    u.Country2 = "1-035";
    u.Sex = 'M';
    u.EMail = Account.Nick + "@example.org";
    u.DateR = "13.12.2026";
    return Client.AccountRegister(u) == 0;
  }
  // Open reads the lobby's figures for the account: TourTopTen adds figures before Open and then
  // finds them in Player().
  void Open() { Lobby.Open(Account, "127.0.0.1", false); }
  // Converts 1-based table and seat numbers to indices, so table 3 seat 2 is Seats()[2][1]. There
  // is no range check, so callers keep to 1..TourTables and 1..TourPlaces.
  const TSeatButton& Seat(int table, int seat) const {
    return Lobby.Seats()[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(seat - 1)];
  }
  TBlockingWaiter Waiter;
  TCurlTransport Transport{Waiter};
  TServiceClient Client;
  TGameState State;
  TTourTable Table;
  TTourLobby Lobby;
  TTourEvents Events;
  TTourAccount Account;
  std::vector<std::string> Sounds;
  int ConnectionErrors = 0;
};

// Members are built in declaration order. Listener comes first so that its port exists when
// Service takes TableServerOption, and the players come after Service. SetUp registers three
// accounts and opens all three lobbies at once, so each lobby's seat list is a snapshot. One
// player's take is unseen by the others until they refresh or are refused.
class TourLobbyTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Service.Ready()) << Service.Log();
    ASSERT_TRUE(Ann.Register());
    ASSERT_TRUE(Bob.Register());
    ASSERT_TRUE(Cid.Register());
    Ann.Open();
    Bob.Open();
    Cid.Open();
  }
  TTableListener Listener;
  test::TServiceProcess Service{{"--table-server", Listener.TableServerOption()}};
  TPlayer Ann{Service, "Ann"}, Bob{Service, "Bob"}, Cid{Service, "Cid"};
};

TEST_F(TourLobbyTest, SeatsFillInOrderAndASeatTakenAtTheSameMomentIsRefused) {
  ASSERT_TRUE(Ann.Lobby.ServerOnline());
  EXPECT_EQ(Ann.Lobby.Info().ServerInfoText, "Welcome to the tournament!");  // "_" read as spaces
  EXPECT_EQ(Ann.Seat(3, 1).Caption, TSeatCaption::TakeThePlace);
  // Seat 2 cannot be taken before seat 1: nothing is sent.
  EXPECT_EQ(Ann.Lobby.SeatClick(3, 2), TSeatResult::NotAllowed);

  // Taking seat 1 sets MyTable to 3 and turns the own seat into an enabled LogOff button. Every
  // other seat, the lobby buttons and Close are then disabled while the seat is held.
  EXPECT_EQ(Ann.Lobby.SeatClick(3, 1), TSeatResult::Taken);
  EXPECT_EQ(Ann.Lobby.MyTable(), 3);
  EXPECT_EQ(Ann.Seat(3, 1), (TSeatButton{TSeatCaption::LogOff, true, "", 0}));
  EXPECT_FALSE(Ann.Seat(1, 1).Enabled);  // one seat at a time
  EXPECT_FALSE(Ann.Lobby.ButtonsEnabled());
  EXPECT_FALSE(Ann.Lobby.Close());
  // The table connection is made asynchronously after the take, so the test polls until the copy
  // reports Seated.
  ASSERT_TRUE(WaitFor([&] { return Ann.Table.OnlineState() == TOnlineState::Seated; }));

  // Bob's list is older than Ann's take: he presses seat 1 too and is told "is".
  EXPECT_EQ(Bob.Seat(3, 1).Caption, TSeatCaption::TakeThePlace);
  // Bob's list still shows seat 1 free, but the service already holds Ann there. The take is
  // refused with one "WWrongs" sound, and Bob keeps no table and no table connection.
  EXPECT_EQ(Bob.Lobby.SeatClick(3, 1), TSeatResult::Refused);
  EXPECT_EQ(Bob.Sounds, std::vector<std::string>{"WWrongs"});
  EXPECT_EQ(Bob.Lobby.MyTable(), 0);
  EXPECT_FALSE(Bob.Table.OnlineState() != TOnlineState::Idle);
  // The refresh after the refusal shows Ann and offers seat 2.
  EXPECT_EQ(Bob.Seat(3, 1), (TSeatButton{TSeatCaption::Occupant, false, "Ann", 0}));
  EXPECT_EQ(Bob.Seat(3, 2), (TSeatButton{TSeatCaption::TakeThePlace, true, "", 0}));
  EXPECT_EQ(Bob.Seat(3, 3), (TSeatButton{TSeatCaption::Free, false, "", 0}));
  EXPECT_EQ(Bob.Lobby.SeatClick(3, 2), TSeatResult::Taken);

  // Cid's lobby learns of both at its next refresh.
  EXPECT_EQ(Cid.Seat(3, 2).Caption, TSeatCaption::Free);
  // Cid's list from SetUp still shows seat 2 free; only Refresh brings in Bob's take.
  Cid.Lobby.Refresh();
  EXPECT_EQ(Cid.Seat(3, 2), (TSeatButton{TSeatCaption::Occupant, false, "Bob", 0}));
  EXPECT_EQ(Cid.Seat(3, 3).Caption, TSeatCaption::TakeThePlace);

  // Each successful take connects that player's copy to table 3, which is the listener. The two
  // connect records come over separate sockets, so the test waits for their combined size and then
  // accepts either order.
  const std::string connects = ComposeTourConnect(1) + ComposeTourConnect(2);
  ASSERT_TRUE(WaitFor([&] { return Listener.Bytes.size() == connects.size(); }));
  EXPECT_TRUE(Listener.Bytes == connects || Listener.Bytes == ComposeTourConnect(2) + ComposeTourConnect(1));
}

TEST_F(TourLobbyTest, LeavingSeatOneFreesTheSeatsAfterIt) {
  ASSERT_EQ(Ann.Lobby.SeatClick(3, 1), TSeatResult::Taken);
  Bob.Lobby.Refresh();
  ASSERT_EQ(Bob.Lobby.SeatClick(3, 2), TSeatResult::Taken);
  Cid.Lobby.Refresh();
  ASSERT_EQ(Cid.Lobby.SeatClick(3, 3), TSeatResult::Taken);
  // Three takes send three connect records of TourRecordLength bytes each.
  ASSERT_TRUE(WaitFor([&] { return Listener.Bytes.size() == 3 * TourRecordLength; }));

  // Pressing the own seat again gives it up. Ann no longer holds a table, her buttons are enabled
  // again, and none of table 3's seats show an occupant in her grid. This matches
  // SeatsClearedAfter(1) clearing seats 2 and 3.
  EXPECT_EQ(Ann.Lobby.SeatClick(3, 1), TSeatResult::GivenUp);
  EXPECT_EQ(Ann.Lobby.MyTable(), 0);
  EXPECT_TRUE(Ann.Lobby.ButtonsEnabled());
  for (int k = 1; k <= 4; ++k) EXPECT_NE(Ann.Seat(3, k).Caption, TSeatCaption::Occupant) << k;
  // Waits for the bytes "disA" in the listener's stream before looking at Bob's lobby.
  ASSERT_TRUE(WaitFor([&] { return Listener.Bytes.find("disA") != std::string::npos; }));
  // Bob's next refresh finds his table broken up: he holds no seat any more.
  Bob.Lobby.Refresh();
  EXPECT_EQ(Bob.Lobby.MyTable(), 0);
  // After the refresh Bob sees seat 1 free and takeable again, like any player without a seat.
  EXPECT_EQ(Bob.Seat(3, 1), (TSeatButton{TSeatCaption::TakeThePlace, true, "", 0}));
}

TEST_F(TourLobbyTest, AFailedTableConnectionGivesTheSeatUpWithTheErrorOnce) {
  ASSERT_EQ(Ann.Lobby.SeatClick(3, 1), TSeatResult::Taken);
  Bob.Lobby.Refresh();
  ASSERT_EQ(Bob.Lobby.SeatClick(3, 2), TSeatResult::Taken);
  // Two connect records, one from Ann and one from Bob.
  ASSERT_TRUE(WaitFor([&] { return Listener.Bytes.size() == 2 * TourRecordLength; }));
  EXPECT_FALSE(Bob.Lobby.ErrorWatch());
  // Aborting both sockets makes the players' table connections fail.
  Listener.Stop();
  ASSERT_TRUE(WaitFor([&] { return Bob.Table.ConnectFailed(); }));
  // ErrorWatch reports a failure once: the first call after the failure is true, the next is
  // false, and the ConnectionError signal fires a single time.
  EXPECT_TRUE(Bob.Lobby.ErrorWatch());
  EXPECT_FALSE(Bob.Lobby.ErrorWatch());
  EXPECT_EQ(Bob.ConnectionErrors, 1);
  EXPECT_EQ(Bob.Lobby.MyTable(), 0);
  EXPECT_EQ(Bob.Table.OnlineState(), TOnlineState::Idle);
  // Bob's seat is free at the service; Ann's seat 1 is hers until her own watch sees it.
  EXPECT_EQ(Bob.Seat(3, 1).Nick, "Ann");
  EXPECT_EQ(Bob.Seat(3, 2).Caption, TSeatCaption::TakeThePlace);
}

// With no --table-server option the service reports the server offline. The info is still read,
// every seat is a disabled ServerOff button, and a click is NotAllowed without disabling the lobby
// buttons.
TEST(TourLobbyOff, WithoutATableServerEverySeatIsOff) {
  test::TServiceProcess service;
  ASSERT_TRUE(service.Ready());
  TPlayer ann(service, "Ann");
  ASSERT_TRUE(ann.Register());
  ann.Open();
  EXPECT_FALSE(ann.Lobby.ServerOnline());
  EXPECT_TRUE(ann.Lobby.InfoRead());
  EXPECT_EQ(ann.Seat(1, 1), (TSeatButton{TSeatCaption::ServerOff, false, "", 0}));
  EXPECT_EQ(ann.Lobby.SeatClick(1, 1), TSeatResult::NotAllowed);
  EXPECT_TRUE(ann.Lobby.ButtonsEnabled());
}

// The client points at an address where the test expects no service. Open must return, with
// nothing read: no server, no info, no own place, and every seat ServerOff.
TEST(TourLobbyOff, WithTheServiceAwayNothingIsReadAndNothingHangs) {
  TServiceAddresses nowhere;
  nowhere.Tables = "http://127.0.0.1:9/tables";
  TBlockingWaiter waiter;
  TCurlTransport transport{waiter};
  TServiceClient client(nowhere, transport);
  TGameState state;
  TTourTable table(state);
  TTourLobby lobby(client, table);
  TTourAccount account;
  account.Nick = "Ann";
  lobby.Open(account, "127.0.0.1", false);
  EXPECT_FALSE(lobby.ServerOnline());
  EXPECT_FALSE(lobby.InfoRead());
  EXPECT_FALSE(lobby.OwnPlace().Ok);
  EXPECT_EQ(lobby.Seats()[0][0].Caption, TSeatCaption::ServerOff);
}

// Figures as the table server leaves them in the service's database.
void AddFigures(const test::TServiceProcess& service,
                const std::vector<std::tuple<std::string, int, int, int>>& rows) {
  {
    // A named connection keeps this from touching Qt's default connection. The inner block ends db
    // and every query before removeDatabase, which Qt requires so that no handle to the connection
    // is left in use.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "figures");
    db.setDatabaseName(QString::fromStdString((service.Folder() / "data" / "service.db").string()));
    ASSERT_TRUE(db.open());
    for (const auto& [nick, score, kon, rating] : rows) {
      QSqlQuery q(db);
      q.prepare("INSERT INTO tour_players (gid, nick_key, nick, country, city, sex, score, kon,"
                " rating) VALUES (68, ?, ?, 'Norway', 'Oslo', 'M', ?, ?, ?)");
      // nick_key holds the nick in lower case, beside the nick as written.
      q.addBindValue(QString::fromStdString(nick).toLower());
      q.addBindValue(QString::fromStdString(nick));
      q.addBindValue(score);
      q.addBindValue(kon);
      q.addBindValue(rating);
      ASSERT_TRUE(q.exec()) << nick;
    }
  }
  QSqlDatabase::removeDatabase("figures");
}

// P1..P14 have scores 499..486, kon 1..14, and ratings 999..994 for P1..P6 and 93..86 for P7..P14.
// Me has score 10, kon 20 and rating 900. By score Me is 15th, by rating 7th (six ratings above
// 900), and by kon 1st ahead of P14 and P13.
TEST(TourTopTen, ThreeOrdersAndTheOwnPlaceInEach) {
  test::TServiceProcess service;
  ASSERT_TRUE(service.Ready());
  // "Me" is 7th by rating but 15th by score; 15 players in all.
  std::vector<std::tuple<std::string, int, int, int>> rows;
  for (int i = 1; i <= 14; ++i) {
    const int rating = i <= 6 ? 1000 - i : 100 - i;
    rows.emplace_back("P" + std::to_string(i), 500 - i, i, rating);
  }
  rows.emplace_back("Me", 10, 20, 900);
  AddFigures(service, rows);
  TPlayer me(service, "Me");
  ASSERT_TRUE(me.Register());
  me.Open();
  EXPECT_EQ(me.Lobby.Player().Score, 10);
  EXPECT_EQ(me.Lobby.Player().Rating, 900);
  EXPECT_EQ(me.Lobby.Player().Kon, 20);
  ASSERT_TRUE(me.Lobby.OwnPlace().Ok);
  // The lobby's own place, 15, is the place by score, the same as order 0 below.
  EXPECT_EQ(me.Lobby.OwnPlace().Value, 15);

  const struct {
    int Order;
    std::vector<std::string> FirstThree;
    int32_t FirstValue;
    int Place;
  } cases[] = {
      {0, {"P1", "P2", "P3"}, 499, 15},
      {1, {"P1", "P2", "P3"}, 999, 7},
      {2, {"Me", "P14", "P13"}, 20, 1},
  };
  // FirstValue for P1 is 499 in order 0 and 999 (its rating) in order 1, and for Me it is 20 (its
  // kon) in order 2. So each row's Score field carries the figure the list is ordered by. A medal
  // is expected only when the own place is within the ten, which here is the kon order.
  for (const auto& c : cases) {
    const TTourTopTen t = ReadTourTopTen(me.Client, c.Order, me.Lobby.Player());
    ASSERT_TRUE(t.ListOk) << c.Order;
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(t.Rows[i].Nick, c.FirstThree[i]) << c.Order;
    EXPECT_EQ(t.Rows[0].Score, c.FirstValue) << c.Order;
    EXPECT_EQ(t.Rows[0].Place, 1);
    EXPECT_EQ(t.Rows[9].Place, 10);
    ASSERT_TRUE(t.PlaceOk) << c.Order;
    EXPECT_EQ(t.Place, c.Place) << c.Order;
    EXPECT_EQ(t.Medal(), c.Place <= 10) << c.Order;
  }

  // A client pointed at an address with no service, sharing me's transport: neither the list nor
  // the place is read, and Medal is false.
  TServiceAddresses nowhere;
  nowhere.Tables = "http://127.0.0.1:9/tables";
  TServiceClient away(nowhere, me.Transport);
  const TTourTopTen failed = ReadTourTopTen(away, 0, me.Lobby.Player());
  EXPECT_FALSE(failed.ListOk);
  EXPECT_FALSE(failed.PlaceOk);
  EXPECT_FALSE(failed.Medal());
}

// Four players through the lobby, the real service and the real table server: a whole
// tournament deal, the results once at the service, and the table closed for everyone.
TEST(TourRealTables, FourPlayersPlayADealAndTheirFiguresAreUpdatedOnce) {
  // The service is told that tables start at base + 1, while the table server gets base itself.
  // Table 3 is therefore served at base + 3, which the probe below polls until it accepts a
  // connection.
  const quint16 base = test::FreeTableBase();
  ASSERT_NE(base, 0);
  test::TServiceProcess service({"--table-server", "127.0.0.1:" + std::to_string(base + 1)});
  ASSERT_TRUE(service.Ready()) << service.Log();
  QProcess tables;
  tables.setProcessChannelMode(QProcess::MergedChannels);
  tables.start(DORVESSA_TABLES_EXE,
               {"--base", QString::number(base), "--listen", "127.0.0.1", "--data",
                QString::fromStdString((service.Folder() / "data").string())});
  ASSERT_TRUE(tables.waitForStarted());
  ASSERT_TRUE(WaitFor([&] {
    QTcpSocket probe;
    probe.connectToHost("127.0.0.1", static_cast<quint16>(base + 3));
    return probe.waitForConnected(100);
  })) << tables.readAll().toStdString();

  std::vector<std::unique_ptr<TPlayer>> players;
  for (const char* nick : {"Ann", "Bob", "Cid", "Dee"}) {
    players.push_back(std::make_unique<TPlayer>(service, nick));
    ASSERT_TRUE(players.back()->Register());
  }
  int starts = 0;
  // starts counts the GameStarts signals of all four lobbies together.
  for (auto& p : players) QObject::connect(&p->Lobby, &TTourLobby::GameStarts, [&] { ++starts; });
  // Players are opened and seated one at a time in seat order. Each lobby reads the list just
  // before its click, so the earlier seats show as taken and the next seat can be taken, as seats
  // fill in order.
  for (int seat = 1; seat <= 4; ++seat) {
    TPlayer& p = *players[static_cast<std::size_t>(seat - 1)];
    p.Open();
    ASSERT_EQ(p.Lobby.SeatClick(3, seat), TSeatResult::Taken) << seat;
    ASSERT_TRUE(WaitFor([&] { return p.Table.OnlineState() == TOnlineState::Seated; }))
        << p.Table.ConnectFailed() << tables.readAll().toStdString();
  }
  // Once all four sit, every lobby signals the start. MyTable goes back to 0, and each copy names
  // its own local seat with its account's nick.
  ASSERT_TRUE(WaitFor([&] { return starts == 4; })) << tables.readAll().toStdString();
  for (auto& p : players) {
    EXPECT_EQ(p->Lobby.MyTable(), 0);
    EXPECT_EQ(p->Table.PlayerName(LocalSeat), p->Account.Nick);
  }

  // Ticks each copy's timer and compares its snapshot with player 0's. WaitFor retries until all
  // four agree, which gives records time to reach every copy.
  auto same = [&] {
    const std::string first = TourSnapshot(players[0]->State);
    for (auto& p : players) {
      Timer1Tick(p->State);
      if (TourSnapshot(p->State) != first) return false;
    }
    return true;
  };
  ASSERT_TRUE(PressToBegin(players[0]->State));
  ASSERT_TRUE(WaitFor([&] {
    for (auto& p : players) {
      if (p->State.PlayPhase != 2) return false;
    }
    return true;
  }));
  // At most 200 moves are played. Before each move the copies must agree, and the mover is the
  // copy whose local seat is on turn, holding cards, with an empty centre slot. The loop ends when
  // every copy has DealOver.
  for (int moves = 0; moves < 200; ++moves) {
    ASSERT_TRUE(WaitFor(same)) << "the copies differ after " << moves << " moves";
    TPlayer* mover = nullptr;
    for (auto& p : players) {
      TGameState& s = p->State;
      if (!s.DealOver && s.PlayPhase == 2 && s.Turn == LocalSeat && s.HandCount[LocalSeat] > 0 &&
          s.Table[CentreSlot].IsEmpty())
        mover = p.get();
    }
    bool over = true;
    for (auto& p : players) over = over && p->State.DealOver;
    if (over) break;
    ASSERT_TRUE(mover) << "nobody can move";
    PlayAsPerson(mover->State);
    if (HasFatalFailure()) return;
  }
  for (auto& p : players) ASSERT_TRUE(p->State.DealOver);

  // Totals by place are read from player 0's copy, which is place 1, so LocalSeatOfNet(place, 1)
  // maps each place to a seat of that copy.
  std::array<int, 4> totals{};
  for (int place = 1; place <= 4; ++place)
    totals[static_cast<std::size_t>(place - 1)] =
        players[0]->State.GameTotal[LocalSeatOfNet(place, 1)];
  const int sum = totals[0] + totals[1] + totals[2] + totals[3];
  std::vector<int> closed(4, 0);
  for (std::size_t i = 0; i < 4; ++i) {
    // Closed ends are counted per copy, with the handler connected before SendResults so that no
    // end is missed.
    QObject::connect(&players[i]->Table, &TTourTable::Ended, [&closed, i](TTourEnd why, const QByteArray&) {
      if (why == TTourEnd::Closed) ++closed[i];
    });
  }
  // Place 1 sends the results, and places 2 to 4 must each see their table closed exactly once.
  players[0]->Table.SendResults();
  ASSERT_TRUE(WaitFor([&] { return closed[1] == 1 && closed[2] == 1 && closed[3] == 1; }))
      << tables.readAll().toStdString();
  for (std::size_t i = 0; i < 4; ++i) {
    const TAnswer<TClientRating> figures =
        players[i]->Client.ClientRatingRead(ServiceGameId, players[i]->Account.Nick);
    ASSERT_TRUE(figures.Ok);
    EXPECT_EQ(figures.Value.Kon, 1) << i;
    // Example: with totals 5, -1, 3, 1 the sum is 8 and place 1 scores 4 * 5 - 8 = 12. A Kon of 1
    // shows the deal counted once.
    EXPECT_EQ(figures.Value.Score, 4 * totals[i] - sum) << i;
  }
  tables.terminate();
  tables.waitForFinished();
}

}  // namespace
}  // namespace dorvessa
