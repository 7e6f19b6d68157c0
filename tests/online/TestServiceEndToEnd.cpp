// Every request of the catalogue against the real service on 127.0.0.1, a fresh database for
// each test.
#include <gtest/gtest.h>

#include <fstream>

#include "UCp1251.h"
#include "UDirectories.h"
#include "UDownload.h"
#include "UOnlineSession.h"
#include "UServiceClient.h"
#include "UServiceProcess.h"

namespace dorvessa {
namespace {

// A fresh fixture is built for each test, so each test gets its own service process and empty
// database. Members are constructed in declaration order, so FService and FTransport exist before
// FClient is given its addresses and transport.
class ServiceEndToEndTest : public testing::Test {
 protected:
  void SetUp() override {
    // If the service never came up, the test stops here and prints the service log.
    ASSERT_TRUE(FService.Ready()) << FService.Log();
    // An empty Account address means the executable's --addresses listing gave nothing.
    ASSERT_FALSE(FService.Addresses().Account.empty());
  }
  void TearDown() override {
    // The service log is printed only for a failed test, which keeps passing runs quiet.
    if (HasFailure()) std::cerr << "service log:\n" << FService.Log();
  }
  // Builds a complete account with password "secret1" and fixed country, sex and date fields; only
  // the nick, city and e-mail differ between calls.
  TQelUser User(const std::string& nick, const std::string& city) {
    TQelUser u;
    u.Nick = nick;
    u.Pw = "secret1";
    u.City = city;
    u.Country1 = "Norway";
    u.Country2 = "1-035";
    u.Sex = 'W';
    u.EMail = nick + "@example.org";
    u.DateR = "13.12.2026";
    u.R01 = u.R02 = u.R03 = "xxx";
    return u;
  }
  test::TServiceProcess FService;
  TBlockingWaiter FWaiter;
  TCurlTransport FTransport{FWaiter};
  TServiceClient FClient{FService.Addresses(), FTransport};
};

TEST_F(ServiceEndToEndTest, AccountsRegisterLogInAndKeepTheirCards) {
  EXPECT_EQ(FClient.AccountRegister(User("Nordic", "Nord")), 0);
  // Registering a nick that is already taken returns 1 and stores nothing, which is why the club
  // count below is 2, not 3.
  EXPECT_EQ(FClient.AccountRegister(User("Nordic", "Oslo")), 1);  // the name is taken
  EXPECT_EQ(FClient.AccountRegister(User("Renoir", "Reno")), 0);
  EXPECT_EQ(FClient.ClubCountRead().Value, 2);
  // Players from Nord and Reno log in: "no" in their record is not the refusal.
  for (const char* nick : {"Nordic", "Renoir"}) {
    SCOPED_TRACE(nick);
    const auto user = FClient.AccountLogIn(nick, "secret1");
    ASSERT_TRUE(user.Ok);
    EXPECT_EQ(user.Value.City, std::string(nick) == "Nordic" ? "Nord" : "Reno");
    EXPECT_EQ(user.Value.Country2, "1-035");
    EXPECT_EQ(user.Value.Sex, 'W');
    EXPECT_EQ(user.Value.DateR, "13.12.2026");
  }
  // A wrong password and an unknown nick both fail the login.
  EXPECT_FALSE(FClient.AccountLogIn("Nordic", "wrong1").Ok);
  EXPECT_FALSE(FClient.AccountLogIn("Nobody", "secret1").Ok);
  // A name with "&" or "=" is one value: it neither logs in as another field nor registers.
  EXPECT_FALSE(FClient.AccountLogIn("Nordic&pw=x", "secret1").Ok);
  // Registering such a name returns non-zero, and the unchanged club count shows that nothing was
  // stored.
  EXPECT_NE(FClient.AccountRegister(User("A&pw=1", "Oslo")), 0);
  EXPECT_EQ(FClient.ClubCountRead().Value, 2);

  TInfo14 card;
  card.Name1 = "Ann";
  // About and WebSite carry '&', '=' and '?', so the round trip checks that these characters stay
  // inside one field.
  card.About = "Knows Nord & Reno";
  card.WebSite = "https://example.org/a?b=c";
  // Saving a card needs the account's password; with the wrong one nothing is stored.
  EXPECT_FALSE(FClient.AccountInfoSave("Nordic", "wrong1", card));
  EXPECT_TRUE(FClient.AccountInfoSave("Nordic", "secret1", card));
  const auto read = FClient.AccountInfoRead("Nordic");
  ASSERT_TRUE(read.Ok);
  EXPECT_EQ(read.Value.Name1, "Ann");
  EXPECT_EQ(read.Value.WebSite, "https://example.org/a?b=c");
  // Reading the card of an unknown nick fails rather than returning an empty card.
  EXPECT_FALSE(FClient.AccountInfoRead("Nobody").Ok);
}

TEST_F(ServiceEndToEndTest, QelsAreReadAndNotMintedByTheClient) {
  ASSERT_EQ(FClient.AccountRegister(User("Ann", "Paris")), 0);
  const auto before = FClient.QelsRead("Ann");
  ASSERT_TRUE(before.Ok);
  EXPECT_FALSE(FClient.QelsSave("Ann", "secret1", 1000));  // a prize nobody earned
  EXPECT_FALSE(FClient.QelsSave("Ann", "secret1", -5));    // a debit beyond the balance
  // Neither refused save changed the balance that was read before them.
  EXPECT_EQ(FClient.QelsRead("Ann").Value, before.Value);
  EXPECT_FALSE(FClient.QelsRead("Nobody").Ok);
}

TEST_F(ServiceEndToEndTest, GameRecordsCarryTheDepositAndTheRating) {
  ASSERT_EQ(FClient.AccountRegister(User("Ann", "Paris")), 0);
  // A new account's game record reads successfully, with Kon at 0.
  const auto fresh = FClient.GameRecordRead("Ann", "secret1");
  ASSERT_TRUE(fresh.Ok);
  EXPECT_EQ(fresh.Value.Kon, 0);
  // The deposit of a new rated game: K' = 4, R' = -20 / 4 + 4 / 20 = -4.8.
  TQelGame deposit = fresh.Value;
  deposit.Kon = 4;
  deposit.Rating = -4.8;
  // The deposit is refused with a wrong password; the read-back below shows that only the correct
  // save took effect.
  EXPECT_FALSE(FClient.GameRecordSave("Ann", "wrong1", deposit));
  EXPECT_TRUE(FClient.GameRecordSave("Ann", "secret1", deposit));
  const auto saved = FClient.GameRecordRead("Ann", "secret1");
  ASSERT_TRUE(saved.Ok);
  EXPECT_EQ(saved.Value.Kon, 4);
  EXPECT_NEAR(saved.Value.Rating, -4.8, 1e-6);
  EXPECT_FALSE(FClient.GameRecordRead("Ann", "wrong1").Ok);
  // Settled with a game of 6: R = (4 * (-4.8 - 0.2) + 20 + 6) / 4 + 0.2 = 1.7.
  TQelGame settled = saved.Value;
  settled.Rating = 1.7;
  settled.KonL = 4;
  settled.Score = 6;
  EXPECT_TRUE(FClient.GameRecordSave("Ann", "secret1", settled));
  EXPECT_NEAR(FClient.GameRecordRead("Ann", "secret1").Value.Rating, 1.7, 1e-6);
  // Ann is the only rated player, so her rating of 1.7 ranks first.
  const auto place = FClient.RatingPlaceRead(1.7);
  EXPECT_TRUE(place.Ok);
  EXPECT_EQ(place.Value, 1);
  const auto top = FClient.RatingTopTenRead();
  ASSERT_TRUE(top.Ok);
  EXPECT_EQ(top.Value[0].Nick, "Ann");
  EXPECT_EQ(top.Value[0].Country, "1-035");
  EXPECT_NEAR(top.Value[0].Rating, 1.7, 1e-6);
  // Unfilled rows of the top ten come back with an empty nick.
  EXPECT_EQ(top.Value[1].Nick, "");
}

TEST_F(ServiceEndToEndTest, RecordTablesAndTheChat) {
  TQelRecord result;
  result.Nick = "Ann";
  result.City = "Paris";
  result.Country = "1-015";
  result.Score = 250;
  result.R07 = "W";
  result.R09 = "#";
  result.R10 = "#";
  // Value is the place the result took. Ann's 250 gets 1, then Bob's 300 outranks it and also gets
  // 1, pushing Ann to place 2.
  EXPECT_EQ(FClient.RecordPost(68, result).Value, 1);
  result.Score = 300;
  result.Nick = "Bob";
  EXPECT_EQ(FClient.RecordPost(68, result).Value, 1);
  EXPECT_EQ(FClient.RecordCountRead(68).Value, 2);
  const auto table = FClient.RecordTableRead(68);
  ASSERT_TRUE(table.Ok);
  EXPECT_EQ(table.Value[0].Nick, "Bob");
  EXPECT_EQ(table.Value[0].Score, 300);
  EXPECT_EQ(table.Value[1].Nick, "Ann");
  EXPECT_EQ(table.Value[1].Place, 2);
  // The row after the last filled one carries the nick "#", marking the end of the table.
  EXPECT_EQ(table.Value[2].Nick, "#");
  // Reading around Ann and Paris returns rows starting at her own entry.
  const auto around = FClient.RecordTableReadAround(68, "Ann", "Paris");
  ASSERT_TRUE(around.Ok);
  EXPECT_EQ(around.Value[0].Nick, "Ann");
  EXPECT_EQ(around.Value[0].Score, 250);
  // A chat line, and one whose text tries to add fields: refused, nothing stored.
  TQelRecord line;
  line.Nick = "Ann";
  line.City = "Paris";
  line.Country = "1-015";
  line.Score = 1;
  line.R07 = "W";
  line.R09 = "12:00_13.12.2026_Dorvessa";
  line.R10 = "Hello_all&gid=68";
  // The text holding "&gid=68" is refused outright, not posted with the extra field.
  EXPECT_FALSE(FClient.RecordPost(100, line).Ok);
  line.R10 = "Hello_all";
  EXPECT_GE(FClient.RecordPost(100, line).Value, 0);
  const auto chat = FClient.RecordTableRead(100);
  ASSERT_TRUE(chat.Ok);
  // The chat table keeps the Score and the text of the line as posted.
  EXPECT_EQ(chat.Value[0].Score, 1);
  EXPECT_EQ(chat.Value[0].Nick, "Ann");
  EXPECT_EQ(chat.Value[0].R10, "Hello_all");
  EXPECT_EQ(chat.Value[1].Nick, "#");
  EXPECT_EQ(FClient.RecordCountRead(68).Value, 2);  // nothing landed in table 68
}

TEST_F(ServiceEndToEndTest, OnlineTablesAndTheirPlaces) {
  ASSERT_EQ(FClient.AccountRegister(User("Ann", "Paris")), 0);
  ASSERT_EQ(FClient.AccountRegister(User("Bob", "Oslo")), 0);
  const auto tables = FClient.TablesRead(68);
  ASSERT_TRUE(tables.Ok);
  // A free place reads back with the nick "X".
  EXPECT_EQ(tables.Value[0].Places[0].Nick, "X");
  const TQelClient ann{"Ann", 0, 0, 0, "France", "Paris", 'W', "127.0.0.1"};
  const TQelClient bob{"Bob", 0, 0, 0, "Norway", "Oslo", 'M', "127.0.0.1"};
  // PlaceTake returns 1 for a wrong password, 0 when the player is seated and 2 when another
  // player holds the place.
  EXPECT_EQ(FClient.PlaceTake(68, 3, 4, 2, 1, ann, "wrong1"), 1);
  EXPECT_EQ(FClient.PlaceTake(68, 3, 4, 2, 1, ann, "secret1"), 0);
  EXPECT_EQ(FClient.PlaceTake(68, 3, 4, 2, 1, bob, "secret1"), 2);  // taken
  const auto seated = FClient.ClientRead(68, 3, 2);
  ASSERT_TRUE(seated.Ok);
  EXPECT_EQ(seated.Value.Nick, "Ann");
  EXPECT_EQ(seated.Value.City, "Paris");
  const auto after = FClient.TablesRead(68);
  ASSERT_TRUE(after.Ok);
  // Requests number tables and places from 1, while the returned arrays are indexed from 0.
  EXPECT_EQ(after.Value[2].Places[1].Nick, "Ann");  // table 3, place 2
  EXPECT_EQ(FClient.PlaceTake(68, 3, 4, 2, 2, ann, "secret1"), 0);  // given up
  // Once Ann has given the place up, Bob can take it.
  EXPECT_EQ(FClient.PlaceTake(68, 3, 4, 2, 1, bob, "secret1"), 0);
  EXPECT_TRUE(FClient.ServerInfoRead(68).Ok);
  const auto rating = FClient.ClientRatingRead(68, "Ann");
  EXPECT_TRUE(rating.Ok);
  EXPECT_TRUE(FClient.TourTopTenRead(68, TTourKind::Score).Ok);
  const auto place = FClient.TourPlaceRead(68, TTourKind::Rating, 10);
  EXPECT_TRUE(place.Ok);
  // Even with no tournament results, the place read for the value 10 is at least 1.
  EXPECT_GE(place.Value, 1);
}

TEST_F(ServiceEndToEndTest, StatisticsCountStartsLikesAndGames) {
  EXPECT_TRUE(FClient.StatCountersSave(68, 1, 1));
  EXPECT_TRUE(FClient.StatCountersSave(68, 1, 0));
  EXPECT_TRUE(FClient.StatTextSave(68, 1, "Ann"));
  // Lists add up element by element. The first entries give 20 + 4 = 24, and entries 3 and 4 come
  // only from the second list.
  EXPECT_TRUE(FClient.StatListSave(68, {20, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(FClient.StatListSave(68, {4, 0, 0, 3, 4, 0, 0, 0, 0, 0, 0, 0}));
  const auto stats = FClient.StatsRead(68);
  ASSERT_TRUE(stats.Ok);
  // Both counter saves count in Stat1, while Stat2 counts only the one whose last argument is 1.
  EXPECT_EQ(stats.Value.Stat1, 2);
  EXPECT_EQ(stats.Value.Stat2, 1);
  EXPECT_EQ(stats.Value.Stat3, 1);
  EXPECT_EQ(stats.Value.Stat4, "Ann");
  EXPECT_EQ(stats.Value.StatX[0], 24);
  EXPECT_EQ(stats.Value.StatX[3], 3);
  EXPECT_EQ(stats.Value.StatX[4], 4);
}

TEST_F(ServiceEndToEndTest, FetchesDirectoryAndLibraryDownload) {
  EXPECT_TRUE(FClient.NewsFetch().Ok);
  // The echo address reports how the service sees the caller, which is loopback here.
  EXPECT_EQ(FClient.FetchExternalAddress().Value, "127.0.0.1");
  // No picture is stored for an unknown nick, so the fetch fails.
  EXPECT_FALSE(FClient.PictureFetch("Nobody").Ok);
  // The directory read at start-up leads to this service's own addresses.
  TOnlineSession session(std::make_unique<TCurlTransport>(FWaiter));
  TServiceAddresses a = session.Client().Addresses();
  // Only the directory address points at the test service. The other addresses after Start can
  // therefore match the service's own only if they came from its directory.
  a.Directory = FService.Addresses().Directory;
  session.Client().SetAddresses(a);
  TSettings settings = DefaultSettings("Mr. X");
  session.Start(settings, true);
  EXPECT_EQ(session.Client().Addresses().Records, FService.Addresses().Records);
  EXPECT_EQ(session.Client().Addresses().Statistics, FService.Addresses().Statistics);
  EXPECT_EQ(session.Client().Addresses().Account, FService.Addresses().Account);
  EXPECT_TRUE(session.ChatAvailable());
  // A library the service holds arrives in the family folder.
  setenv("XDG_DATA_HOME", (FService.Folder() / "xdg").c_str(), 1);
  // The file is written into the folder passed to the service as --libraries, so the service can
  // serve it as library 5.
  std::ofstream(FService.Folder() / "libraries" / "QelRadio.rad") << "stations\n";
  TDownloadOptions options;
  options.FNoProxy = true;
  const TDownloadResult download =
      DownloadResourceLibrary(5, FService.Addresses().Libraries, options);
  EXPECT_TRUE(download.FOk) << download.FError;
  EXPECT_TRUE(std::filesystem::exists(FamilyDirectory() / "QelRadio.rad"));
  // No file exists for library 6, so its download fails.
  EXPECT_FALSE(DownloadResourceLibrary(6, FService.Addresses().Libraries, options).FOk);
}

}  // namespace
}  // namespace dorvessa
