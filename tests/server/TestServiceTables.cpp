// Record tables, chat, online tables, statistics and the GET addresses end to end.
#include <QDir>
#include <QFile>

#include "ServiceFixture.h"
#include "UScramble.h"

namespace {

// Builds the form body of a record post: fixed city, country and the R7 to R9 fields, with `score`
// and the R10 text varying. For example, PostBody(68, "P3", 30) gives
// "gid=68&nick=P3&city=Reno&country=3-034&score=30&...&R10=%23*". The default text "%23" decodes
// to '#', which the table lines below show before the closing '*'.
QByteArray PostBody(int gid, const QByteArray& nick, int score, const QByteArray& text = "%23") {
  return "gid=" + QByteArray::number(gid) + "&nick=" + nick + "&city=Reno&country=3-034&score=" +
         QByteArray::number(score) + "&R7=M&R8=5.7f&R9=12%3A00_13.12.2026&R10=" + text + "*";
}

// Builds a short byte stream with the height and then the width as two big-endian bytes each. For
// example, Jpeg(200, 250) writes 0x00 0xFA, then 0x00 0xC8. The picture test relies on these two
// values: 200 by 250 is stored, and 201 by 250 is refused.
QByteArray Jpeg(int width, int height) {
  QByteArray j("\xFF\xD8", 2);
  j += QByteArray("\xFF\xE0\x00\x04\x00\x00", 6);
  j += QByteArray("\xFF\xC0\x00\x0B\x08", 5);
  j += static_cast<char>(height >> 8);
  j += static_cast<char>(height & 0xFF);
  j += static_cast<char>(width >> 8);
  j += static_cast<char>(width & 0xFF);
  j += QByteArray("\x01\x01\x11\x00", 4);
  j += QByteArray("\xFF\xD9", 2);
  return j;
}

}  // namespace

// Twelve players post scores 10 to 120. Seven of them (60 to 120) beat 55, so the late post is
// told place 8.
TEST_F(ServiceTest, RecordTablesRankByScoreAndKeepTenInTheList) {
  for (int i = 1; i <= 12; ++i)
    ASSERT_EQ(S.Post("/records", PostBody(68, "P" + QByteArray::number(i), i * 10)).Status, 200);
  EXPECT_EQ(S.Post("/records", PostBody(68, "Late", 55)).Body, "$8\n");
  // "rgid" answers the number of stored records, 12 plus the late one, although the list below
  // holds only ten.
  EXPECT_EQ(S.Post("/records", "rgid=68").Body, "$13\n");
  const QByteArray table = S.Post("/records", "gid=68").Body;
  EXPECT_EQ(table.count('$'), 10);
  EXPECT_EQ(table.count('*'), 10);
  EXPECT_TRUE(table.startsWith("$1 68 120 P12 3-034 Reno M 5.7f 12:00_13.12.2026 #*$2 68 110 P11"))
      << table.constData();
  // A query with nick and city returns only the matching record, led by its place in the whole
  // table.
  EXPECT_EQ(S.Post("/records", "gid=68&nick=Late&city=Reno").Body,
            "$8 68 55 Late 3-034 Reno M 5.7f 12:00_13.12.2026 #*\n");
  // A table with no records answers a bare newline.
  EXPECT_EQ(S.Post("/records", "gid=168").Body, "\n");
  // Beyond what 20 deals can give, and tables that do not exist.
  EXPECT_EQ(S.Post("/records", PostBody(68, "Cheat", 301)).Status, 409);
  EXPECT_EQ(S.Post("/records", PostBody(69, "Odd", 10)).Status, 400);
  // The count is still 13, so neither refused post was stored.
  EXPECT_EQ(S.Post("/records", "rgid=68").Body, "$13\n");
}

// Here the score field carries the number the sender asks for. The service gives each message the
// next number instead, and the listing starts with the newest.
TEST_F(ServiceTest, ChatNumbersMessagesItselfNewestFirst) {
  // Both senders read message 0 as the newest and ask for number 1; they get 1 and 2.
  EXPECT_EQ(S.Post("/records", PostBody(100, "Ann", 1, "Hello_all!")).Body, "$1\n");
  // Bob also asked for 1 but gets 2, because Ann's message already holds 1.
  EXPECT_EQ(S.Post("/records", PostBody(100, "Bob", 1, "Hi")).Body, "$2\n");
  const QByteArray chat = S.Post("/records", "gid=100").Body;
  EXPECT_TRUE(chat.startsWith("$1 100 2 Bob ")) << chat.constData();
  EXPECT_TRUE(chat.contains("$2 100 1 Ann 3-034 Reno M 5.7f 12:00_13.12.2026 Hello_all!*"));
  // A text that would break the list is refused.
  EXPECT_EQ(S.Post("/records", PostBody(100, "Eve", 3, "a%20b")).Status, 400);
  EXPECT_EQ(S.Post("/records", PostBody(100, "Eve", 3, "a%24b")).Status, 400);
}

// Places at online table 3 of game 68 are taken with can=1. With can=2 an occupant gives a place
// up, and can=0 clears one, going by the outcomes traced below.
TEST_F(ServiceTest, PlacesAtOnlineTablesNeedTheirPlayersPasswords) {
  ASSERT_EQ(Register("Ann", "secret1").Body, "ok\n");
  ASSERT_EQ(Register("Bob", "secret2").Body, "ok\n");
  // Sends every per-place field with the place number appended. Place 2, for example, sends nick2,
  // score2, kon2 and so on.
  const auto take = [&](int place, const QByteArray& nick, int can, const QByteArray& pw) {
    const QByteArray p = QByteArray::number(place);
    return S.Post("/tables", "client4on" + p + "=0&gid=68&num=3&can=" + QByteArray::number(can) +
                                 "&nick" + p + "=" + nick + "&score" + p + "=999&kon" + p +
                                 "=0&rating" + p + "=0&country" + p + "=USA&city" + p +
                                 "=Reno&sex" + p + "=M&ip" + p + "=10.0.0.1&pw=" + pw);
  };
  // Ann's own password is needed; Bob's is refused with 403.
  EXPECT_EQ(take(1, "Ann", 1, "secret2").Status, 403);
  EXPECT_EQ(take(1, "Ann", 1, "secret1").Body, "ok\n");
  // An occupied place answers "is" rather than a status code.
  EXPECT_EQ(take(1, "Bob", 1, "secret2").Body, "is\n");
  EXPECT_EQ(take(2, "Ann", 1, "secret1").Body, "is\n");  // one place per player
  EXPECT_EQ(take(2, "Bob", 1, "secret2").Body, "ok\n");
  // The service's own figures, not the 999 the client sent.
  EXPECT_EQ(S.Post("/tables", "readclient1=0&&gid=68&&num=3").Body, "$Ann 0 0 0 USA Reno M 10.0.0.1$\n");
  // The ten tables come back separated by '*', from table 10 down to table 1, so index 7 is table
  // 3.
  const QByteArray tables = S.Post("/tables", "readtable410=68&&gid=68").Body;
  EXPECT_EQ(tables.count('*'), 10);
  const QByteArray table3 = tables.split('*').at(7);
  EXPECT_TRUE(table3.startsWith("$3 0.0.0.0 0 N 0 X Ann 0 0 0 USA Reno M 10.0.0.1 Bob ")) << table3.constData();
  EXPECT_EQ(table3.split(' ').size(), 38);
  // Giving up needs the occupant's password; a place left behind a free one may be cleared.
  EXPECT_EQ(take(1, "X", 2, "secret2").Status, 403);
  // Clearing place 2 is refused while place 1 in front of it is still held; after place 1 is given
  // up, the same request succeeds.
  EXPECT_EQ(take(2, "X", 0, "nopass1").Status, 403);
  EXPECT_EQ(take(1, "X", 2, "secret1").Body, "ok\n");
  EXPECT_EQ(take(2, "X", 0, "nopass1").Body, "ok\n");
  // A cleared place reads back with X in its text fields.
  EXPECT_EQ(S.Post("/tables", "readclient2=0&&gid=68&&num=3").Body, "$X 0 0 0 X X M X$\n");
}

TEST_F(ServiceTest, AnswersTheTournamentRequests) {
  // With no table server given, the info line starts with X. The next test shows Y once a server
  // is given.
  EXPECT_EQ(S.Post("/tables", "serverinforead=0&&gid=68").Body, "$X Welcome_to_the_tournament!$\n");
  EXPECT_EQ(S.Post("/tables", "readrating68=0&nick=Ann").Body, "$0 0 0$\n");
  EXPECT_EQ(S.Post("/tables", "top10s68=0&&nick=z").Body, "\n");
  EXPECT_EQ(S.Post("/tables", "places68=0&score1=5").Body, "$1\n");
  // "5x" is not a number and is refused with 400.
  EXPECT_EQ(S.Post("/tables", "placer68=0&rating1=5x").Status, 400);
}

// The given server's port is the base for table ports: table n gets 7000 + n, so 7001 for table 1
// and 7010 for table 10.
TEST(ServiceTableServer, AnnouncesTheTableServerGiven) {
  TServiceProcess s;
  ASSERT_TRUE(s.Start({"--table-server", "192.0.2.7:7001"})) << s.Log().constData();
  EXPECT_EQ(s.Post("/tables", "serverinforead=0&&gid=68").Body.left(3), "$Y ");
  const QList<QByteArray> tables = s.Post("/tables", "readtable410=68&&gid=68").Body.split('*');
  EXPECT_TRUE(tables.at(9).startsWith("$1 192.0.2.7 7001 ")) << tables.at(9).constData();
  EXPECT_TRUE(tables.at(0).startsWith("$10 192.0.2.7 7010 ")) << tables.at(0).constData();
}

// Each accepted post answers the same "$:ok#" line.
TEST_F(ServiceTest, StatisticsAddOnlyWhatOneStartLikeOrGameCanGive) {
  const QByteArray saved = "$:ok#\n";
  EXPECT_EQ(S.Post("/statistics", "gid=68&stat1=1&stat2=1").Body, saved);
  EXPECT_EQ(S.Post("/statistics", "gid=68&stat1=1&stat2=0").Body, saved);
  EXPECT_EQ(S.Post("/statistics", "gid=68&stat3=1&stat4=Ann").Body, saved);
  EXPECT_EQ(S.Post("/statistics", "gid=68&R1=20&R2=1&R3=0&R4=3&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0").Body, saved);
  // stat1=500 and R1=9999 lie beyond one post's limit, and "%20" puts a space in the name. All
  // three are refused and leave the totals below unchanged.
  EXPECT_EQ(S.Post("/statistics", "gid=68&stat1=500&stat2=0").Status, 400);
  EXPECT_EQ(S.Post("/statistics", "gid=68&R1=9999&R2=1&R3=0&R4=3&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0").Status, 400);
  EXPECT_EQ(S.Post("/statistics", "gid=68&stat3=1&stat4=A%20B").Status, 400);
  // stat1 was sent as 1 twice and totals 2. The name is the one from the single accepted stat4
  // post.
  EXPECT_EQ(S.Post("/statistics", "gid=68").Body, "$2 1 1 Ann 20 1 0 3 0 0 0 0 0 0 0 0 0 #*\n");
}

TEST_F(ServiceTest, ServesEchoNewsDirectoryAndLibraries) {
  // /echo answers the caller's own address, here loopback.
  EXPECT_EQ(S.Get("/echo").Body, "127.0.0.1");
  const QByteArray news = S.Get("/news").Body;
  EXPECT_EQ(news.mid(news.indexOf("QelNews") + 7, 5), "00001");
  const QByteArray directory = S.Get("/directory").Body;
  // Skips the key and the one separator after it, takes the text up to the next '#', and
  // unscrambles it. It gives "?" when unscrambling fails, so a bad entry fails the comparison
  // instead of crashing.
  const auto value = [&](const QByteArray& key) {
    const qsizetype at = directory.indexOf(key) + key.size() + 1;
    const auto plain = dorvessa::UnscrambleText(directory.mid(at, directory.indexOf('#', at) - at).toStdString());
    return plain ? QByteArray::fromStdString(*plain) : QByteArray("?");
  };
  // Each directory entry must unscramble to this service's own URL for that path.
  EXPECT_EQ(value("WTGamesPatt"), S.Url("/records").toLatin1());
  EXPECT_EQ(value("StatPath"), S.Url("/statistics").toLatin1());
  EXPECT_EQ(value("AccPath"), S.Url("/account").toLatin1());
  EXPECT_FALSE(directory.contains("RIZevorPause"));
  ASSERT_TRUE(QDir().mkpath(S.DataDir() + "/libraries"));
  QFile lib(S.DataDir() + "/libraries/QelCards06A.dll");
  ASSERT_TRUE(lib.open(QIODevice::WriteOnly));
  // The 11 bytes include the embedded NUL-free prefix, so the explicit length keeps the write
  // exact.
  lib.write(QByteArray("PK\x03\x04library", 11));
  lib.close();
  EXPECT_EQ(S.Get("/libraries/QelCards06A.dll").Body, QByteArray("PK\x03\x04library", 11));
  EXPECT_EQ(S.Get("/libraries/QelCards06B.dll").Status, 404);
  // Neither an encoded "../" nor a file outside the libraries directory is served.
  EXPECT_EQ(S.Get("/libraries/..%2Fservice.db").Status, 404);
  EXPECT_EQ(S.Get("/libraries/service.db").Status, 404);
}

TEST_F(ServiceTest, StoresAPictureOnlyWithThePasswordAndTheRightSize) {
  ASSERT_EQ(Register("Ann", "secret1").Body, "ok\n");
  // Posts a picture with HTTP Basic credentials, which are "user:password" in base64. The user
  // agent defaults to the one the service expects; the "curl" case shows another agent is refused.
  const auto upload = [&](const QByteArray& jpeg, const QByteArray& user, const char* agent = "VodurIziRezav") {
    return S.Post("/pictures/Ann.jpg", jpeg, agent,
                  {"Content-Type: image/jpeg", "Authorization: Basic " + user.toBase64().toStdString()});
  };
  EXPECT_EQ(upload(Jpeg(200, 250), "Ann:secret2").Status, 403);
  // Only Ann is registered, so Ann's password under Bob's name is refused.
  EXPECT_EQ(upload(Jpeg(200, 250), "Bob:secret1").Status, 403);
  EXPECT_EQ(upload(Jpeg(200, 250), "Ann:secret1", "curl").Status, 403);
  EXPECT_EQ(upload(Jpeg(201, 250), "Ann:secret1").Status, 400);
  EXPECT_EQ(upload("not a picture", "Ann:secret1").Status, 400);
  // Refused uploads store nothing.
  EXPECT_EQ(S.Get("/pictures/Ann.jpg").Status, 404);
  EXPECT_EQ(upload(Jpeg(200, 250), "Ann:secret1").Body, "ok\n");
  EXPECT_EQ(S.Get("/pictures/Ann.jpg").Body, Jpeg(200, 250));
  // The name lookup ignores case: ANN.jpg finds Ann's picture.
  EXPECT_EQ(S.Get("/pictures/ANN.jpg").Body, Jpeg(200, 250));
  EXPECT_EQ(S.Get("/pictures/..%2Fservice.db").Status, 404);
}
