// The pure pieces of the service: form bodies, field checks, answer building, JPEG sizes,
// options; and the command line of the real program.
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include "ServiceFixture.h"
#include "UJpegSize.h"
#include "UServiceAnswer.h"
#include "UServiceForm.h"
#include "UServiceOptions.h"

using namespace dorvessa::service;

TEST(ServiceForm, ParsesRawBodiesFieldListsAndPercentEncoding) {
  // Empty pairs from "&&" are skipped, so exactly three fields remain. %26 and %3D decode to '&'
  // and '='.
  const auto list = TForm::Parse("nick=Bob&&pw=a%26b%3Dc&&label0=0");
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->HasExactly({"nick", "pw", "label0"}));
  EXPECT_EQ(list->Value("pw"), "a&b=c");
  // CRLF line breaks also separate fields, blank lines are skipped, and '+' decodes to a blank.
  const auto lines = TForm::Parse("gid=68\r\n\r\nnick=A+B\r\n");
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->Value("nick"), "A B");
  // An empty body parses to a form with no fields, not a failure.
  EXPECT_EQ(TForm::Parse("")->Count(), 0);
  // Each is refused: no '=', an empty name, a repeated name, a short escape, an invalid escape, a
  // blank in a name, a non-ASCII byte in a name.
  for (const char* bad : {"nick", "=x", "a=1&a=2", "a=%2", "a=%zz", "a b=1", "n\xE9=1"})
    EXPECT_FALSE(TForm::Parse(bad)) << bad;
}

TEST(ServiceForm, ChecksFieldsByteByByte) {
  struct TCase {
    bool (*Check)(const QByteArray&);
    QByteArray Value;
    bool Valid;
  } cases[] = {
      {IsNick, "Bo", true},          {IsNick, "B", false},           {IsNick, "Bob_(1).x@y", true},
      {IsNick, "Bob\xC0", false},    {IsNick, "Bob Bob", false},     {IsNick, "1234567890123", false},
      {IsPassword, "abc", false},    {IsPassword, "abcd", true},     {IsCity, "\xCC\xEE\xF1\xEA\xE2\xE0", true},
      {IsCity, "A\nB", false},       {IsEmail, "a@b", true},         {IsEmail, "@ab", false},
      {IsEmail, "ab@", false},       {IsCountryCode, "1-048", true}, {IsCountryCode, "7-001", false},
  };
  // Bounds shown by the cases: a nick of 2 bytes passes, 1 or 13 fail; a password needs at least
  // 4. A city accepts bytes above 0x7F but no line break. An e-mail needs text on both sides of
  // '@'.
  for (const TCase& c : cases) EXPECT_EQ(c.Check(c.Value), c.Valid) << c.Value.constData();
  // '$', '*' and '~' are refused in a token, and so is an empty one.
  EXPECT_FALSE(IsToken("a$b", 10));
  EXPECT_FALSE(IsToken("a*", 10));
  EXPECT_FALSE(IsToken("a~", 10));
  EXPECT_FALSE(IsToken("", 10));
  EXPECT_TRUE(IsText("two words", 20));
  // A blank is allowed in text, a tab is not.
  EXPECT_FALSE(IsText("tab\there", 20));
}

TEST(ServiceForm, ConvertsNumbersStrictly) {
  EXPECT_EQ(ParseInt("-17"), -17);
  // No leading '+', no blanks, no fraction. Ten digits are refused.
  for (const char* bad : {"", "-", "12a", "1.5", " 1", "+1", "1234567890"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  // A decimal comma is accepted as well as a point.
  EXPECT_DOUBLE_EQ(*ParseReal("12,5"), 12.5);
  EXPECT_DOUBLE_EQ(*ParseReal("-4.8"), -4.8);
  // Exponents, a bare point, several points and words are all refused.
  for (const char* bad : {"", ".", "1e5", "1.2.3", "nan", "--1"}) EXPECT_FALSE(ParseReal(bad)) << bad;
}

TEST(ServiceAnswer, StoredValuesNeverBreakTheFormat) {
  EXPECT_EQ(Word("New York"), "New_York");
  // '$', '*' and '~' become '_', and the line break is dropped, so "a$b*c~d\ne" gives "a_b_c_de".
  EXPECT_EQ(Word("a$b*c~d\ne"), "a_b_c_de");
  // An empty value becomes "#", so a blank-separated field never disappears.
  EXPECT_EQ(Word(""), "#");
  // In card text the separators and '\r' become blanks instead.
  EXPECT_EQ(CardText("a$b~c*d\r"), "a b c d ");
  EXPECT_EQ(RealWord(1.7), "1.7");
  EXPECT_EQ(RealWord(-4.8), "-4.8");
  // Values near zero print as "0", and large ones never use an exponent.
  EXPECT_EQ(RealWord(0.000001), "0");
  EXPECT_EQ(RealWord(1e12), "1000000000000");
  EXPECT_EQ(Number(17).Body, "$17\n");
  EXPECT_EQ(Record({"a", "b"}, '~', "ok").Body, "ok$a~b$\n");
  // Each list entry becomes '$', its fields joined by blanks, then '*'.
  EXPECT_EQ(List({{"1", "x"}, {"2", "y"}}).Body, "$1 x*$2 y*\n");
}

TEST(ServiceAnswer, RefusalsCarryNoSuccessMarker) {
  // Every TRefusal value from 0 up to ServerError is checked, which assumes ServerError is the
  // last one.
  for (int i = 0; i <= static_cast<int>(TRefusal::ServerError); ++i) {
    const QByteArray text = RefusalText(static_cast<TRefusal>(i));
    EXPECT_TRUE(text.startsWith("no")) << text.constData();
    EXPECT_FALSE(text.contains("ok") || text.contains("is")) << text.constData();
    EXPECT_GE(RefusalStatus(static_cast<TRefusal>(i)), 400);
  }
}

TEST(ServiceJpeg, ReadsTheFrameSizeAndRefusesBrokenStreams) {
  // The explicit length keeps the embedded zero bytes in the stream.
  QByteArray j("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC2\x00\x0B\x08\x00\xFA\x00\xC8\x01\x01\x11\x00\xFF\xD9", 23);
  EXPECT_EQ(JpegSize(j), std::make_pair(200, 250));
  // Every prefix at least two bytes short of the full stream must be refused.
  for (qsizetype cut = 0; cut < j.size() - 1; ++cut) EXPECT_FALSE(JpegSize(j.left(cut))) << cut;
  QByteArray longSegment = j;
  // Changing this one byte must make the stream unreadable.
  longSegment[5] = '\x40';
  EXPECT_FALSE(JpegSize(longSegment));
}

TEST(ServiceOptions, ParsesTheCommandLine) {
  const auto ok = ParseServiceOptions({"--data", "/d", "--listen", "0.0.0.0:8080", "--rate-limits", "1:2:3"});
  ASSERT_TRUE(ok.Options) << ok.Error.toStdString();
  EXPECT_EQ(ok.Options->ListenPort, 8080);
  // The third part of --rate-limits is the posts-per-minute limit.
  EXPECT_EQ(ok.Options->PostsPerMinute, 3);
  // A bare port listens on loopback only.
  const auto bare = ParseServiceOptions({"--data", "/d", "--listen", "8080"});
  ASSERT_TRUE(bare.Options);
  EXPECT_EQ(bare.Options->ListenAddress, QHostAddress(QHostAddress::LocalHost));
  // Refused: no --listen, no --data, a host name instead of an address, a port above 65535, an
  // unknown option, and rate limits with only two parts.
  for (const QStringList& bad : {QStringList{"--data", "/d"}, {"--listen", "1.2.3.4:80"},
                                 {"--data", "/d", "--listen", "nohost:80"},
                                 {"--data", "/d", "--listen", "127.0.0.1:70000"},
                                 {"--data", "/d", "--listen", "127.0.0.1:1", "--frobnicate"},
                                 {"--data", "/d", "--listen", "127.0.0.1:1", "--rate-limits", "1:2"}})
    EXPECT_FALSE(ParseServiceOptions(bad).Options) << bad.join(' ').toStdString();
}

namespace {
struct TRun {
  int Status;
  QByteArray Out, Err;
};
TRun RunService(const QStringList& args) {
  QProcess p;
  p.start(DORVESSA_SERVICE_EXE, args);
  p.waitForFinished(20000);
  // The exit code and output are read even if the process has not finished within 20 s.
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}
}  // namespace

TEST(ServiceProgram, PrintsItsAddresses) {
  // --addresses prints the URLs and exits with status 0 without needing --data.
  const TRun r = RunService({"--listen", "127.0.0.1:8642", "--addresses"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Out,
            "account http://127.0.0.1:8642/account\nrecords http://127.0.0.1:8642/records\n"
            "tables http://127.0.0.1:8642/tables\nstatistics http://127.0.0.1:8642/statistics\n"
            "pictures http://127.0.0.1:8642/pictures/\nnews http://127.0.0.1:8642/news\n"
            "echo http://127.0.0.1:8642/echo\ndirectory http://127.0.0.1:8642/directory\n"
            "libraries http://127.0.0.1:8642/libraries/\n");
}

TEST(ServiceProgram, ExitsWithStatusTwoAndAClearError) {
  QTemporaryDir dir;
  QTcpServer busy;
  // Holding a port open here makes the service's listen on it fail.
  ASSERT_TRUE(busy.listen(QHostAddress::LocalHost, 0));
  const QString port = QString("127.0.0.1:%1").arg(busy.serverPort());
  QFile notADatabase(dir.filePath("junk.db"));
  ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
  // A 4096-byte file of 'x' cannot be opened as an SQLite database.
  notADatabase.write(QByteArray(4096, 'x'));
  notADatabase.close();
  struct TCase {
    QStringList Args;
    const char* Says;
  } cases[] = {
      {{"--data", dir.path(), "--listen", "127.0.0.1:0", "--bogus"}, "unknown option: --bogus"},
      {{"--data", dir.path()}, "--listen"},
      {{"--data", dir.path(), "--listen", port}, "cannot listen on"},
      {{"--data", dir.path(), "--listen", "127.0.0.1:0", "--database", "sqlite://" + dir.filePath("junk.db")},
       "cannot"},
      {{"--data", dir.path(), "--listen", "127.0.0.1:0", "--database", "sqlite:///nonexistent/dir/x.db"},
       "cannot open SQLite database"},
      {{"--data", dir.path(), "--listen", "127.0.0.1:0", "--database", "mysql://x/y"}, "unknown database URL"},
  };
  for (const TCase& c : cases) {
    const TRun r = RunService(c.Args);
    // Every startup failure exits with status 2 and names its cause on standard error.
    EXPECT_EQ(r.Status, 2) << c.Args.join(' ').toStdString();
    EXPECT_TRUE(r.Err.contains(c.Says)) << r.Err.constData();
  }
}
