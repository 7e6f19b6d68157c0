// The catalogue's requests as the service sees them: address, body, user agent, time-out; and
// how a failed exchange reads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UServiceClient.h"

namespace dorvessa {
namespace {

// Keeps every request and answers each with one canned reply (or fails it).
class TRecordingTransport : public TServiceTransport {
 public:
  // Every request is kept in call order and answered with the same Reply and Ok. A test either
  // clears Requests or counts everything since construction.
  THttpAnswer Exchange(const THttpRequest& request) override {
    Requests.push_back(request);
    THttpAnswer answer;
    answer.Ok = Ok;
    answer.Body = Reply;
    return answer;
  }
  std::vector<THttpRequest> Requests;
  std::string Reply = "ok\n";
  bool Ok = true;
};

TServiceAddresses Addresses() {
  TServiceAddresses a;
  a.Account = "http://s/account";
  a.Records = "http://s/records";
  a.Tables = "http://s/tables";
  a.Statistics = "http://s/stat";
  a.Pictures = "http://s/pictures/";
  a.News = "http://s/news";
  a.Echo = "http://s/echo";
  a.Directory = "http://s/directory";
  a.Libraries = "http://s/libraries/";
  return a;
}

TEST(CatalogueTest, EveryRequestPostsItsBodyToItsAddress) {
  TRecordingTransport transport;
  TServiceClient client(Addresses(), transport);
  TQelUser user;
  user.Nick = "Ann";
  user.Pw = "pass1";
  user.City = "Paris";
  user.Country1 = "France";
  user.Country2 = "1-015";
  user.Sex = 'W';
  user.EMail = "a@b.c";
  user.DateR = "01.02.2024";
  user.R01 = user.R02 = user.R03 = "xxx";
  TQelGame game;
  game.Kon = 24;
  game.Best = 310;
  game.Rating = -4.8;
  game.Sessions = 1;
  game.KonL = 4;
  game.Score = 120;
  TQelRecord record;
  record.Nick = "Ann";
  record.City = "Paris";
  record.Country = "1-015";
  record.Score = 250;
  record.R07 = "W";
  record.R09 = "#";
  record.R10 = "#";
  TQelClient seat{"Ann", 10, 4, 7, "France", "Paris", 'W', "1.2.3.4"};
  struct Case {
    const char* name;
    std::function<void()> call;
    std::string url;
    std::string body;
  };
  // Bodies are compared as exact strings. The doubled '&' in several of them, the order of the
  // fields and the percent-encoding ('@' as %40, '#' as %23) are all part of what is expected.
  // Fields the test never set, such as R04 to R06, are still sent as 0.
  const std::vector<Case> cases = {
      {"AccountRegister", [&] { client.AccountRegister(user); }, "http://s/account",
       "nick=Ann&pw=pass1&city=Paris&country1=France&country2=1-015&sex=W&email=a%40b.c&"
       "dater=01.02.2024&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0"},
      {"AccountLogIn", [&] { client.AccountLogIn("Ann", "pass1"); }, "http://s/account",
       "nick=Ann&&pw=pass1&&label0=0"},
      {"AccountInfoRead", [&] { client.AccountInfoRead("Ann"); }, "http://s/account",
       "nick=Ann&&labelinforead=0"},
      {"AccountInfoSave",
       [&] {
         TInfo14 card;
         card.Name1 = "Ann";
         // '$' and '~' are replaced by blanks before encoding, so "a$b~c" is sent as "a%20b%20c".
         card.About = "a$b~c";  // never breaks the "~" answer it comes back in
         client.AccountInfoSave("Ann", "pass1", card);
       },
       "http://s/account",
       "nick=Ann&labelinfosave=0&namei=Ann&name2=&about=a%20b%20c&telephone=&emailo=&"
       "website=&skype=&ok=&vk=&telegram=&facebook=&twitter=&instagramm=&youtube=&pw=pass1"},
      {"QelsRead", [&] { client.QelsRead("Ann"); }, "http://s/account",
       "nick=Ann&&labelqelread=0"},
      {"QelsSave", [&] { client.QelsSave("Bob", "pass1", -25); }, "http://s/account",
       "nick=Bob&labelqelsave=0&R04=-25&pw=pass1"},
      {"ClubCountRead", [&] { client.ClubCountRead(); }, "http://s/account", "label1=0"},
      {"GameRecordRead", [&] { client.GameRecordRead("Ann", "pass1"); }, "http://s/account",
       "nick=Ann&&pw=pass1&&crddorv4best=0"},
      {"GameRecordSave", [&] { client.GameRecordSave("Ann", "pass1", game); },
       "http://s/account",
       "nick=Ann&pw=pass1&crddorv4kon=24&crddorv4best=310&crddorv4rating=-4.8&crddorv4ses=1&"
       "crddorv4konl=4&crddorv4score=120&crddorv4R1=0&crddorv4R2=%23"},
      {"RatingPlaceRead", [&] { client.RatingPlaceRead(0.000001); }, "http://s/account",
       "crddorv4rating=0"},
      {"RatingTopTenRead", [&] { client.RatingTopTenRead(); }, "http://s/account",
       "crddorv4kon=0"},
      {"RecordCountRead", [&] { client.RecordCountRead(68); }, "http://s/records", "rgid=68"},
      {"RecordTableRead", [&] { client.RecordTableRead(100); }, "http://s/records", "gid=100"},
      {"RecordTableReadAround", [&] { client.RecordTableReadAround(168, "Ann", "Paris"); },
       "http://s/records", "gid=168&nick=Ann&city=Paris"},
      {"RecordPost", [&] { client.RecordPost(68, record); }, "http://s/records",
       "gid=68&nick=Ann&city=Paris&country=1-015&score=250&R7=W&R8=5.7f&R9=%23&R10=%23*"},
      {"TablesRead", [&] { client.TablesRead(68); }, "http://s/tables",
       "readtable410=68&&gid=68"},
      {"PlaceTake", [&] { client.PlaceTake(68, 3, 4, 2, 1, seat, "pass1"); }, "http://s/tables",
       "client4on2=0&gid=68&num=3&can=1&nick2=Ann&score2=10&kon2=4&rating2=7&country2=France&"
       "city2=Paris&sex2=W&ip2=1.2.3.4&pw=pass1"},
      {"PlaceTake of two places", [&] { client.PlaceTake(68, 1, 2, 1, 2, seat, "pass1"); },
       "http://s/tables",
       "clienton1=0&gid=68&num=1&can=2&nick1=Ann&score1=10&kon1=4&rating1=7&country1=France&"
       "city1=Paris&sex1=W&ip1=1.2.3.4&pw=pass1"},
      {"ClientRead", [&] { client.ClientRead(68, 5, 3); }, "http://s/tables",
       "readclient3=0&&gid=68&&num=5"},
      {"ServerInfoRead", [&] { client.ServerInfoRead(68); }, "http://s/tables",
       "serverinforead=0&&gid=68"},
      {"ClientRatingRead", [&] { client.ClientRatingRead(68, "Ann"); }, "http://s/tables",
       "readrating68=0&nick=Ann"},
      {"TourTopTenRead", [&] { client.TourTopTenRead(68, TTourKind::Rating); },
       "http://s/tables", "top10r68=0&&nick=z"},
      {"TourPlaceRead", [&] { client.TourPlaceRead(68, TTourKind::Deals, 40); },
       "http://s/tables", "placek68=0&kon1=40"},
      {"TourPlaceRead by score", [&] { client.TourPlaceRead(68, TTourKind::Score, -5); },
       "http://s/tables", "places68=0&score1=-5"},
      {"StatsRead", [&] { client.StatsRead(68); }, "http://s/stat", "gid=68"},
      {"StatCountersSave", [&] { client.StatCountersSave(68, 1, 0); }, "http://s/stat",
       "gid=68&stat1=1&stat2=0"},
      {"StatTextSave", [&] { client.StatTextSave(68, 1, "Ann"); }, "http://s/stat",
       "gid=68&stat3=1&stat4=Ann"},
      {"StatListSave", [&] { client.StatListSave(68, {20, 1, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0}); },
       "http://s/stat", "gid=68&R1=20&R2=1&R3=0&R4=3&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0"},
  };
  // Each call must give exactly one POST, carrying the catalogue's user agent.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    transport.Requests.clear();
    c.call();
    ASSERT_EQ(transport.Requests.size(), 1u);
    const THttpRequest& r = transport.Requests[0];
    EXPECT_TRUE(r.Post);
    EXPECT_EQ(r.Url, c.url);
    EXPECT_EQ(r.Body, c.body);
    EXPECT_EQ(r.UserAgent, "VodurIziRezav");
  }
}

TEST(CatalogueTest, FetchesAreGetsWithTheirOwnUserAgent) {
  TRecordingTransport transport;
  TServiceClient client(Addresses(), transport);
  transport.Reply = "<html>QelNews00007</html>";
  // News, the external address, the directory and pictures are fetched with GET. The news number
  // is read from the page, and the address is cut out of its blanks and line break.
  EXPECT_EQ(client.NewsFetch().Value, 7);
  transport.Reply = " 203.0.113.9\r\n";
  EXPECT_EQ(client.FetchExternalAddress().Value, "203.0.113.9");
  transport.Reply = "WTGamesPatt=abc#";
  EXPECT_EQ(client.ServiceDirectoryFetch(), "WTGamesPatt=abc#");
  transport.Reply = "\xFF\xD8\xFF\xE0jpeg";
  // The nick in a picture address is percent-encoded, so "A&B" becomes A%26B.jpg. A reply that is
  // not a JPEG stream is refused.
  EXPECT_TRUE(client.PictureFetch("A&B").Ok);
  transport.Reply = "<html>not found</html>";
  EXPECT_FALSE(client.PictureFetch("Ann").Ok);  // only a JPEG goes into a picture slot
  const std::vector<std::string> urls = {"http://s/news", "http://s/echo", "http://s/directory",
                                         "http://s/pictures/A%26B.jpg",
                                         "http://s/pictures/Ann.jpg"};
  ASSERT_EQ(transport.Requests.size(), urls.size());
  for (std::size_t i = 0; i < urls.size(); ++i) {
    SCOPED_TRACE(urls[i]);
    EXPECT_FALSE(transport.Requests[i].Post);
    EXPECT_EQ(transport.Requests[i].Url, urls[i]);
    EXPECT_EQ(transport.Requests[i].UserAgent, "Dorvessa4");
  }
}

TEST(CatalogueTest, TheRecordRequestsSetTheReadTimeOutForEveryLaterRequest) {
  TRecordingTransport transport;
  TServiceClient client(Addresses(), transport);
  client.ClubCountRead();
  client.RecordTableRead(68);
  client.ClubCountRead();
  ASSERT_EQ(transport.Requests.size(), 3u);
  // The first request uses the default read time-out. RecordTableRead sets 3000 ms, and the client
  // keeps that value for the later ClubCountRead too.
  EXPECT_EQ(transport.Requests[0].ReadTimeoutMs, DefaultReadTimeoutMs);
  EXPECT_EQ(transport.Requests[1].ReadTimeoutMs, 3000);
  EXPECT_EQ(transport.Requests[2].ReadTimeoutMs, 3000);
  TServiceClient stats(Addresses(), transport);
  stats.StatsRead(68);
  // StatsRead sets the same 3000 ms on a client of its own.
  EXPECT_EQ(stats.ReadTimeoutMs(), 3000);
}

TEST(CatalogueTest, AFailedExchangeGivesTheDefaults) {
  TRecordingTransport transport;
  transport.Ok = false;
  TServiceClient client(Addresses(), transport);
  // A failed exchange reads as a refused answer: 2 from a registration and 1 from a place take,
  // the same values an answer with no marker gives.
  EXPECT_EQ(client.AccountRegister(TQelUser{}), 2);
  EXPECT_FALSE(client.AccountLogIn("Ann", "pass1").Ok);
  EXPECT_EQ(client.ClubCountRead().Value, -1);
  EXPECT_EQ(client.RecordPost(68, TQelRecord{}).Value, -1);
  EXPECT_EQ(client.PlaceTake(68, 1, 4, 1, 1, TQelClient{}, "p"), 1);
  // The table is marked not Ok, yet every row still carries the requested gid and the "#"
  // defaults.
  const auto table = client.RecordTableRead(168);
  EXPECT_FALSE(table.Ok);
  EXPECT_EQ(table.Value[0].GID, 168);
  EXPECT_EQ(table.Value[0].Nick, "#");
  EXPECT_FALSE(client.StatListSave(68, {}));
  EXPECT_FALSE(client.ServiceDirectoryFetch().has_value());
}

}  // namespace
}  // namespace dorvessa
