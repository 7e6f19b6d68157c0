// The statistics window, the world tables and the result offer against the real service
// (fresh database per test), and with the service away.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "DialogTestKit.h"
#include "FServerRead.h"
#include "FServerWrite.h"
#include "FStat.h"
#include "URatedFixture.h"
#include "USettings.h"
#include "UWordsRows.h"

namespace dorvessa {
namespace {

using WorldWindowsTest = test::RatedServiceTest;

// These settings hold a filled passport and a PollAnswered flag of false, so the like button
// starts out enabled.
TSettings Passport(const std::string& nick) {
  TSettings s;
  s.PollAnswered = false;
  s.PassportNick = nick;
  s.PassportCity = "Tromso";
  s.PassportCountry = "1-033";
  s.PassportSex = "W";
  return s;
}

TEST_F(WorldWindowsTest, StatisticsShowTheTotalsAndTakeOneLike) {
  // The counters and the list are seeded on the service before the form reads them.
  ASSERT_TRUE(FClient.StatCountersSave(ServiceGameId, 1, 1));
  ASSERT_TRUE(FClient.StatListSave(ServiceGameId, {20, 1, 0, 3}));
  TSettings s = Passport("Incognito");
  std::vector<std::string> offered = {"A", "Ann Lee", "Ann"};  // two refused by the name rule
  // Each call to the name question takes offered[asked++], so the form must stop asking once
  // "Ann", the third name, passes the rule.
  int asked = 0, saved = 0;
  TFStat form(&FClient, s,
              {[&]() -> std::optional<std::string> { return offered[static_cast<std::size_t>(asked++)]; },
               [&] { ++saved; }},
              {});
  form.Load();
  // The expected texts of Value(0) to Value(9) in order; Value(2) holds the likes and Value(3) the
  // nick, which stays empty until a name is given.
  const char* const shown[] = {"1", "1", "0", "", "20", "1", "0", "3", "0", "0"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(form.Value(i)->text(), shown[i]) << i;
  ASSERT_TRUE(form.LikeButton()->isEnabled());
  form.LikeButton()->click();
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(s.PassportNick, "Ann");
  EXPECT_TRUE(s.PollAnswered);
  // The settings are saved at least once after the accepted name and the like.
  EXPECT_GE(saved, 1);
  EXPECT_FALSE(form.LikeButton()->isEnabled());
  EXPECT_EQ(form.Value(2)->text(), "1");
  EXPECT_EQ(form.Value(3)->text(), "Ann");
  // Loading again shows that the service itself kept the like and the nick, not only the labels.
  form.Load();  // read back from the service
  EXPECT_EQ(form.Value(2)->text(), "1");
  EXPECT_EQ(form.Value(3)->text(), "Ann");
}

TEST_F(WorldWindowsTest, StatisticsWithTheServiceAwaySayNoConnectAndKeepTheLike) {
  TSettings s = Passport("Ann");
  // With the service away, Value(0) shows NoConnect, the other values stay empty, and a like
  // changes neither the button nor PollAnswered.
  FTransport.Down(true);
  TFStat form(&FClient, s, {}, {});
  form.Load();
  EXPECT_EQ(form.Value(0)->text(), WordText(Words::NoConnect));
  EXPECT_TRUE(form.Value(1)->text().isEmpty());
  form.LikeButton()->click();
  EXPECT_TRUE(form.LikeButton()->isEnabled());
  EXPECT_FALSE(s.PollAnswered);
  // Cancelling the name question sends nothing.
  TSettings incognito = Passport("Incognito");
  FTransport.Down(false);
  // The name question returns an empty optional here, which stands for cancelling, so no like
  // reaches the service and Stat3 stays 0.
  TFStat cancelled(&FClient, incognito, {[] { return std::optional<std::string>(); }, {}}, {});
  cancelled.LikeButton()->click();
  EXPECT_FALSE(incognito.PollAnswered);
  EXPECT_EQ(FClient.StatsRead(ServiceGameId).Value.Stat3, 0);
}

TEST_F(WorldWindowsTest, TheOfferSendsOnceAndTheViewerReadsTheTablesBack) {
  TSettings s = Passport("Ann");
  std::vector<QString> notices;
  // The offer sends a score of 137, and every notice it raises is collected in notices.
  TFormServerWrite offer(&FClient, s, 137, {{}, [&](const QString& t) { notices.push_back(t); }},
                         {});
  EXPECT_FALSE(offer.PassportButton()->isEnabled());  // no passport window handed in
  // A failed send raises exactly one CantWriteResult notice, leaves Send enabled for a retry and
  // keeps the place line hidden.
  FTransport.Down(true);
  offer.SendButton()->click();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], WordText(Words::CantWriteResult));
  EXPECT_TRUE(offer.SendButton()->isEnabled());
  EXPECT_FALSE(offer.PlaceLine()->isVisibleTo(&offer));
  FTransport.Down(false);
  // A successful send reports place 1, disables Send and shows both the place and the score.
  offer.SendButton()->click();
  EXPECT_EQ(offer.Offer().Place(), 1);
  EXPECT_FALSE(offer.SendButton()->isEnabled());
  EXPECT_TRUE(offer.PlaceLine()->text().endsWith(": 1"));
  EXPECT_TRUE(offer.ScoreLine()->text().endsWith(": 137"));
  // A city of one character keeps "Send" disabled.
  TSettings shortCity = Passport("Bob");
  shortCity.PassportCity = "X";
  TFormServerWrite refused(&FClient, shortCity, 20, {}, {});
  EXPECT_FALSE(refused.SendButton()->isEnabled());

  std::vector<int> read;
  TFormServerRead viewer(
      [&](int gid) {
        read.push_back(gid);
        return ReadWorldTable(FClient, gid, "Ann", "Tromso");
      },
      DesktopTableId, {});
  EXPECT_EQ(viewer.Rows()[0].Place->text(), "1.");
  EXPECT_EQ(viewer.Rows()[0].Name->text(), "Ann");
  EXPECT_EQ(viewer.Rows()[0].Where->text(), "Tromso");
  EXPECT_EQ(viewer.Rows()[0].Score->text(), "137");
  EXPECT_TRUE(viewer.Rows()[1].Name->text().isEmpty());  // fewer than ten: the rest empty
  EXPECT_TRUE(viewer.CountLine()->text().endsWith(": 1"));
  EXPECT_EQ(viewer.OwnRows()[0].Place->text(), "1.");
  EXPECT_TRUE(viewer.TableButton(0)->isChecked());
  // Choosing table 2 unchecks table 0 and loads AccountCycleTableId, which has no entries, so the
  // count reads 0.
  viewer.TableButton(2)->click();
  EXPECT_EQ(viewer.Selected(), AccountCycleTableId);
  EXPECT_TRUE(viewer.TableButton(2)->isChecked());
  EXPECT_FALSE(viewer.TableButton(0)->isChecked());
  EXPECT_TRUE(viewer.Rows()[0].Name->text().isEmpty());
  EXPECT_TRUE(viewer.CountLine()->text().endsWith(": 0"));
  // Reading with the service away fills both notices with NoConnect and clears the count and the
  // rows, but it still calls the reader.
  FTransport.Down(true);
  viewer.TableButton(0)->click();
  EXPECT_EQ(viewer.TableNotice()->text(), WordText(Words::NoConnect));
  EXPECT_EQ(viewer.OwnNotice()->text(), WordText(Words::NoConnect));
  EXPECT_TRUE(viewer.CountLine()->text().isEmpty());
  EXPECT_TRUE(viewer.Rows()[0].Name->text().isEmpty());
  // The reader is called for the initial table, then for each button click, in that order.
  EXPECT_EQ(read, (std::vector<int>{DesktopTableId, AccountCycleTableId, DesktopTableId}));
}

}  // namespace
}  // namespace dorvessa
