// The window in the tournament: the trophy picture without an account, and with one the
// lobby, a seat taken at the real service, a deal played in the window with three players'
// copies through a stand-in table server, the history line and the lobby again, and the
// server gone in mid-deal.
#include <QApplication>
#include <QPushButton>

#include "FTour4.h"
#include "NetFixture.h"
#include "TTourLobby.h"
#include "TourFixture.h"
#include "UGameLoop.h"
#include "UHumanInput.h"
#include "UServiceProcess.h"
#include "WindowFixture.h"

namespace dorvessa::test {

namespace {

// Runs `step` inside the next modal loop (the lobby), once it is shown.
void InModal(std::function<void(TFTour4&)> step) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, step] {
    if (auto* lobby = qobject_cast<TFTour4*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      step(*lobby);
    }
  });
  timer->start(20);
}

class TTourWindow : public TWindowFixture {
 protected:
  void SetUp() override {
    TWindowFixture::SetUp();
    ASSERT_TRUE(FService.Ready()) << FService.Log();
  }
  void TearDown() override {
    FCopies.clear();
    FForm.reset();
  }
  // Three players on places 1..3 of table 3 (at the service and at the stand-in), the window's
  // player "Dee" logged in, the window on the menu screen.
  void SeatThree() {
    TBlockingWaiter waiter;
    TCurlTransport transport{waiter};
    TServiceClient client(FService.Addresses(), transport);
    const char* nicks[] = {"Ann", "Bob", "Cid", "Dee"};
    for (const char* nick : nicks) {
      TQelUser u;
      u.Nick = nick;
      u.Pw = "secret1";
      u.City = "Oslo";
      u.Country1 = "Norway";
      u.Country2 = "1-035";
      u.Sex = 'M';
      u.EMail = std::string(nick) + "@example.org";
      u.DateR = "13.12.2026";
      ASSERT_EQ(client.AccountRegister(u), 0) << nick;
    }
    for (int place = 1; place <= 3; ++place) {
      TQelClient c;
      c.Nick = nicks[place - 1];
      c.IP = "127.0.0.1";
      ASSERT_EQ(client.PlaceTake(ServiceGameId, 3, 4, place, 1, c, "secret1"), 0);
      FCopies.push_back(std::make_unique<TTourCopy>(place));
      FCopies.back()->Table.SetPlaceNames({"Ann", "Bob", "Cid", "Dee"});
      FCopies.back()->Table.Connect("127.0.0.1", FStandIn.Port(), place);
    }
    Open();
    FForm->Online().Client().SetAddresses(FService.Addresses());
    FForm->SetTourAccountSource([] {
      TTourAccount a;
      a.Nick = "Dee";
      a.Pw = "secret1";
      return std::optional<TTourAccount>(a);
    });
  }
  // The trophy picture, then seat 4 of table 3 in the lobby: the deal closes the lobby.
  void SitDown() {
    InModal([](TFTour4& lobby) {
      EXPECT_EQ(lobby.SeatButton(3, 4)->text(), WordText(Words::TakeThePlaceOf));
      lobby.SeatButton(3, 4)->click();
    });
    FForm->ImTRClick();
  }
  void Sync() {
    auto same = [&] {
      const std::string window = TourSnapshot(FForm->State());
      FForm->Timer1Timer();
      for (auto& c : FCopies) {
        Timer1Tick(c->State);
        if (TourSnapshot(c->State) != window) return false;
      }
      return TourSnapshot(FForm->State()) == window;
    };
    ASSERT_TRUE(dorvessa::WaitFor(same)) << TourSnapshot(FForm->State()) << "\n"
                                         << TourSnapshot(FCopies[0]->State);
  }
  bool CanMove(const TGameState& s) {
    return !s.DealOver && s.PlayPhase == 2 && s.Turn == LocalSeat && s.HandCount[LocalSeat] > 0 &&
           s.Table[CentreSlot].IsEmpty();
  }
  // One move of whoever is on turn; false when nobody can move.
  bool MoveOnce() {
    if (CanMove(FForm->State())) {
      PlayAsPerson(FForm->MutableState());
      return true;
    }
    for (auto& c : FCopies) {
      if (CanMove(c->State)) {
        PlayAsPerson(c->State);
        return true;
      }
    }
    return false;
  }
  TStandInTableServer FStandIn{5};
  test::TServiceProcess FService{
      {"--table-server", "127.0.0.1:" + std::to_string(FStandIn.Port() - 2)}};
  std::vector<std::unique_ptr<TTourCopy>> FCopies;
};

TEST_F(TWindowFixture, TheTrophyWithoutAnAccountAsksForALogIn) {
  TForm1& form = Open();
  form.ImTRClick();
  EXPECT_EQ(FDialogs->Log, std::vector<std::string>{"LogInFirst"});
}

TEST_F(TTourWindow, ATournamentDealIsPlayedInTheWindowAndTheLobbyComesBack) {
  SeatThree();
  if (HasFatalFailure()) return;
  SitDown();
  ASSERT_TRUE(FForm->State().TourneyRunning);
  EXPECT_FALSE(FForm->MenuShown());
  EXPECT_EQ(FForm->State().TourneySeat, 4);
  EXPECT_EQ(FForm->TourTable().PlayerName(LocalSeat), "Dee");
  ASSERT_TRUE(dorvessa::WaitFor([&] {
    for (auto& c : FCopies) {
      if (c->Deals != 1) return false;
    }
    return true;
  }));
  // The clock runs for place 1 until it begins.
  EXPECT_EQ(FForm->TourTable().Clock(), TourMoveSeconds);
  EXPECT_EQ(NetSeatOfLocal(FForm->TourTable().ClockSeat(), 4), 1);
  EXPECT_FALSE(FForm->Button7->isEnabled());  // only place 1 begins
  ASSERT_TRUE(PressToBegin(FCopies[0]->State));
  ASSERT_TRUE(dorvessa::WaitFor([&] { return FForm->State().PlayPhase == 2; }));
  Sync();
  for (int moves = 0; moves < 200 && !FForm->State().DealOver; ++moves) {
    if (!MoveOnce()) {
      Sync();
      continue;
    }
    Sync();
    if (HasFatalFailure()) return;
  }
  ASSERT_TRUE(FForm->State().DealOver);
  EXPECT_FALSE(FForm->Button8->isEnabled());  // place 1 leaves first
  // Place 1 leaves with the results; the server closes the table.
  FCopies[0]->Table.SendResults();
  FStandIn.SendToAll("e" + std::string(49, '#'));
  ASSERT_TRUE(dorvessa::WaitFor([&] { return FForm->Button8->isEnabled(); }));
  bool lobbyAgain = false;
  InModal([&](TFTour4& lobby) {
    lobbyAgain = true;
    lobby.reject();
  });
  FForm->Button8Click();
  ASSERT_TRUE(dorvessa::WaitFor([&] { return lobbyAgain; }));
  EXPECT_TRUE(FForm->MenuShown());
  EXPECT_FALSE(FForm->State().TourneyRunning);
  // The deal went into the club's history.
  EXPECT_FALSE(ListHistoryFiles(ProgramDir(), "Dorvessa4").empty());
}

TEST_F(TTourWindow, TheServerGoneMidDealShowsLostConnection) {
  SeatThree();
  if (HasFatalFailure()) return;
  SitDown();
  ASSERT_TRUE(FForm->State().TourneyRunning);
  ASSERT_TRUE(PressToBegin(FCopies[0]->State));
  ASSERT_TRUE(dorvessa::WaitFor([&] { return FForm->State().PlayPhase == 2; }));
  Sync();
  for (int moves = 0; moves < 4; ++moves) {
    ASSERT_TRUE(MoveOnce());
    Sync();
  }
  FStandIn.Stop();
  const QString lost = WordText(Words::LostConnection);
  ASSERT_TRUE(dorvessa::WaitFor([&] {
    return std::find(FDialogs->Texts.begin(), FDialogs->Texts.end(), lost) != FDialogs->Texts.end();
  }));
  EXPECT_EQ(FForm->State().Turn, TurnTimeOut);
  EXPECT_TRUE(FForm->Button8->isEnabled());
  EXPECT_FALSE(FForm->Button7->isEnabled());
}

}  // namespace
}  // namespace dorvessa::test
