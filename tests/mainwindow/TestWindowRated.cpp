// The window's side of statistics and the world tables: the menu pictures that open them, and
// the end of a local cycle reported to the real service and offered to the world table, also
// with the service stopped.
#include "URatedFixture.h"
#include "WindowFixture.h"

namespace dorvessa::test {
namespace {

class WindowRatedTest : public TWindowFixture {
 protected:
  QPoint IconPoint(TSideIcon kind) const {
    for (const TSideIconPlace& icon : FForm->MenuDecor().SideIcons) {
      if (icon.Icon == kind)
        return {icon.Rect.Left + icon.Rect.Width / 2, icon.Rect.Top + icon.Rect.Height / 2};
    }
    ADD_FAILURE() << "no such icon";
    return {};
  }
  // Plays a newcomer's whole 20-deal cycle to the menu.
  void PlayCycle(TForm1& form) {
    FDialogs->Welcome.push_back({true, "Alexandra", "abc"});
    Click(form.Button6);
    ASSERT_EQ(PlayToMenu(), 20);
    ASSERT_TRUE(form.MenuShown());
  }
  void UseService(TForm1& form, const TServiceAddresses& addresses) {
    TServiceAddresses a = form.Online().Client().Addresses();
    a.Statistics = addresses.Statistics;
    a.Records = addresses.Records;
    form.Online().Client().SetAddresses(a);
  }
};

TEST_F(WindowRatedTest, MenuPicturesOpenTheStatisticsAndTheWorldTables) {
  TForm1& form = Open();
  ClickAt(IconPoint(TSideIcon::Stats));
  EXPECT_EQ(FDialogs->Count("Stats"), 1);
  ClickAt(IconPoint(TSideIcon::Earth));
  ASSERT_EQ(FDialogs->Count("WorldTables"), 1);
  EXPECT_EQ(FDialogs->Texts.back(), "68");
  EXPECT_TRUE(form.MenuShown());
}

TEST_F(WindowRatedTest, AFinishedCycleIsReportedAndOfferedToTheWorldTable) {
  TServiceProcess service;
  ASSERT_TRUE(service.Ready());
  TForm1& form = Open();
  UseService(form, service.Addresses());
  PlayCycle(form);
  const TGameState& s = form.State();
  // The offer comes after the end-of-game dialog, with the cycle's score.
  const auto end = std::find(FDialogs->Log.begin(), FDialogs->Log.end(), "EndGame");
  const auto offer = std::find(FDialogs->Log.begin(), FDialogs->Log.end(), "OfferResult");
  ASSERT_NE(offer, FDialogs->Log.end());
  EXPECT_LT(end, offer);
  EXPECT_EQ(FDialogs->Texts.back(), QString::number(s.ShownScore));
  EXPECT_FALSE(form.Rated().WaitBannerShown());

  TBlockingWaiter waiter;
  TCurlTransport transport(waiter);
  TServiceClient client(service.Addresses(), transport);
  const auto totals = client.StatsRead(ServiceGameId);
  ASSERT_TRUE(totals.Ok);
  EXPECT_EQ(totals.Value.StatX[0], 20);  // deals played against the computer
  EXPECT_EQ(totals.Value.StatX[1], 1);   // a cycle ended
  EXPECT_EQ(totals.Value.StatX[2], s.GameScore > 0 ? s.GameScore : 0);
  EXPECT_EQ(totals.Value.StatX[3], s.GameScore < 0 ? -s.GameScore : 0);
}

TEST_F(WindowRatedTest, WithTheServiceStoppedTheGameEndsAsUsual) {
  TForm1& form = Open();
  {
    TServiceProcess gone;  // its addresses, then it stops
    ASSERT_TRUE(gone.Ready());
    UseService(form, gone.Addresses());
  }
  PlayCycle(form);
  EXPECT_EQ(FDialogs->Count("EndGame"), 1);
  EXPECT_EQ(FDialogs->Count("OfferResult"), 1);
  EXPECT_EQ(FDialogs->Count("Message"), 0);
  EXPECT_FALSE(form.State().GameRunning);
  EXPECT_FALSE(form.Rated().WaitBannerShown());
}

}  // namespace
}  // namespace dorvessa::test
