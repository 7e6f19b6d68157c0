// Statistics reports, the like and the world record tables against the real service, with the
// connection cut where it matters.
#include "UClubFile.h"
#include "URatedFixture.h"
#include "UStatReport.h"
#include "UWorldRecords.h"

namespace dorvessa {
namespace {

using test::RatedServiceTest;

TSettings Fresh() {
  TSettings s;
  s.InstallReported = false;
  s.PollAnswered = false;
  return s;
}

TEST_F(RatedServiceTest, StartReportsCountTheInstallationOnceItsReportArrived) {
  TSettings s = Fresh();
  FTransport.Down(true);
  EXPECT_FALSE(ReportStart(FClient, s, "LNX"));  // lost: still to be counted as unique
  EXPECT_FALSE(s.InstallReported);
  FTransport.Down(false);
  EXPECT_TRUE(ReportStart(FClient, s, "LNX"));
  EXPECT_TRUE(s.InstallReported);
  EXPECT_FALSE(ReportStart(FClient, s, "LNX"));  // a later start: no settings to save
  EXPECT_FALSE(ReportStart(FClient, s, ReservedEditionLabel));  // the maker's copies: none
  const auto totals = FClient.StatsRead(ServiceGameId);
  ASSERT_TRUE(totals.Ok);
  EXPECT_EQ(totals.Value.Stat1, 2);
  EXPECT_EQ(totals.Value.Stat2, 1);
}

TEST_F(RatedServiceTest, GameReportsAddUpInTheCounters) {
  ReportGame(FClient, {TReportKind::Computer, -3, 20, true, false, 0, 4});
  ReportGame(FClient, {TReportKind::Computer, 7, 4, false, false, 0, 4});
  ReportGame(FClient, {TReportKind::Net, 9, 4, false, true, 0, 4});
  ReportGame(FClient, {TReportKind::Net, 9, 4, false, false, 0, 4});
  ReportGame(FClient, {TReportKind::Tourney, 2, 1, false, false, 1, 4});
  FTransport.Down(true);
  ReportGame(FClient, {TReportKind::Computer, 5, 4, false, false, 0, 4});  // lost, silently
  FTransport.Down(false);
  const auto totals = FClient.StatsRead(ServiceGameId);
  ASSERT_TRUE(totals.Ok);
  const std::array<int32_t, 12> expected{24, 1, 7, 3, 4, 1};
  EXPECT_EQ(totals.Value.StatX, expected);
}

TEST_F(RatedServiceTest, ALikeIsCountedOnceWithThePassportName) {
  TSettings s = Fresh();
  EXPECT_FALSE(SendLike(FClient, s, 0));  // "Incognito" must first give a name
  s.PassportNick = "Ann";
  FTransport.Down(true);
  EXPECT_FALSE(SendLike(FClient, s, 0));
  EXPECT_FALSE(s.PollAnswered);  // the button stays enabled
  FTransport.Down(false);
  // Counted, its answer lost: the totals read back show it, so it is not sent again.
  FTransport.LoseAnswer("stat3=");
  EXPECT_TRUE(SendLike(FClient, s, 0));
  EXPECT_TRUE(s.PollAnswered);
  EXPECT_FALSE(SendLike(FClient, s, 1));  // once per installation
  auto totals = FClient.StatsRead(ServiceGameId);
  ASSERT_TRUE(totals.Ok);
  EXPECT_EQ(totals.Value.Stat3, 1);
  EXPECT_EQ(totals.Value.Stat4, "Ann");

  TSettings other = Fresh();
  other.PassportNick = "Bob";
  EXPECT_TRUE(SendLike(FClient, other, 1));
  totals = FClient.StatsRead(ServiceGameId);
  EXPECT_EQ(totals.Value.Stat3, 2);
  EXPECT_EQ(totals.Value.Stat4, "Bob");
}

TEST_F(RatedServiceTest, AResultIsSentOnceAndTheTableReadsItBack) {
  TSettings s = Fresh();
  s.PassportCity = "Tromso";
  TResultOffer incognitoOffer(40);
  s.PassportNick = "A";  // one character: not valid, nothing sent
  EXPECT_FALSE(incognitoOffer.CanSend(s));
  EXPECT_FALSE(incognitoOffer.Send(FClient, s));

  const std::pair<const char*, int32_t> results[] = {{"Ann", 40}, {"Bob", 75}, {"Ann", 12}};
  for (const auto& [nick, score] : results) {
    s.PassportNick = nick;
    TResultOffer offer(score);
    ASSERT_TRUE(offer.Send(FClient, s)) << nick;
    EXPECT_FALSE(offer.CanSend(s));
    EXPECT_FALSE(offer.Send(FClient, s));  // one result is sent once
  }
  s.PassportNick = "Cid";
  TResultOffer cut(50);
  FTransport.Down(true);
  EXPECT_FALSE(cut.Send(FClient, s));
  EXPECT_EQ(cut.Place(), -1);
  EXPECT_TRUE(cut.CanSend(s));  // "Send" stays enabled
  const TWorldTableView away = ReadWorldTable(FClient, DesktopTableId, "Ann", "Tromso");
  EXPECT_FALSE(away.TableOk);
  EXPECT_FALSE(away.CountOk);
  EXPECT_FALSE(away.AroundOk);
  FTransport.Down(false);
  ASSERT_TRUE(cut.Send(FClient, s));
  EXPECT_EQ(cut.Place(), 2);

  const TWorldTableView v = ReadWorldTable(FClient, DesktopTableId, "Ann", "Tromso");
  ASSERT_TRUE(v.TableOk);
  const std::pair<const char*, int32_t> order[] = {{"Bob", 75}, {"Cid", 50}, {"Ann", 40},
                                                   {"Ann", 12}, {"#", 0}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(v.Rows[i].Nick, order[i].first) << i;
    EXPECT_EQ(v.Rows[i].Score, order[i].second) << i;
  }
  EXPECT_EQ(v.Rows[0].Place, 1);
  EXPECT_EQ(v.Rows[0].City, "Tromso");
  EXPECT_EQ(v.Rows[0].Country, s.PassportCountry);
  EXPECT_EQ(v.Rows[0].R07, "M");
  EXPECT_TRUE(v.CountOk);
  EXPECT_EQ(v.Count, 4);
  ASSERT_TRUE(v.AroundOk);
  EXPECT_EQ(v.Around[0].Place, 3);
  EXPECT_EQ(v.Around[1].Place, 4);
  EXPECT_EQ(v.Around[2].Nick, "#");
  // The other tables are apart.
  EXPECT_EQ(ReadWorldTable(FClient, MobileTableId, "Ann", "Tromso").Count, 0);
}

}  // namespace
}  // namespace dorvessa
