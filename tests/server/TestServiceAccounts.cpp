// Accounts end to end: registration, log-in, the personal card, Qels, and refused input.
#include "ServiceFixture.h"

TEST_F(ServiceTest, RegistersOnceAndLogsInWithTheMarkerOutsideTheRecord) {
  // A new account answers "ok\n".
  EXPECT_EQ(Register("Bob", "secret1").Body, "ok\n");
  // Names are unique whatever their case; "is" is the written answer for a taken name.
  EXPECT_EQ(Register("BOB", "other1").Body, "is\n");
  // The refused duplicate stored nothing: still one account.
  EXPECT_EQ(ClubCount(), 1);
  // A city holding "no" (Reno) or a country short name with "is" still logs in: the marker
  // stands before the record, where a marker search that skips the record finds it.
  const THttpAnswer ok = LogIn("bob", "secret1");
  // The log-in answer lists the stored registration fields between '$' marks, separated by blanks.
  EXPECT_EQ(ok.Body, "ok$Reno USA 3-034 M a@b.org 13.12.2026 xxx xxx xxx 0 0 0$\n");
  // A wrong password and an unknown name get the same "no\n", so a name's existence is not
  // revealed.
  EXPECT_EQ(LogIn("Bob", "secret2").Body, "no\n");
  EXPECT_EQ(LogIn("Nobody", "secret1").Body, "no\n");
}

TEST_F(ServiceTest, NewAccountsStartWithoutQelsWhateverTheClientSends) {
  // R04=99999 is the client's attempt to start with Qels; the service must ignore it.
  ASSERT_EQ(Account("nick=Rich&pw=secret1&city=Nord&country1=USA&country2=3-034&sex=W"
                    "&email=r%40x.org&dater=1.1.2026&R01=xxx&R02=xxx&R03=xxx&R04=99999&R05=0&R06=0")
                .Body,
            "ok\n");
  EXPECT_EQ(Account("nick=Rich&&labelqelread=0").Body, "$0$\n");
  // Splitting on blanks, index 9 is R04: "ok$Reno", USA, 3-034, W, email, date, three "xxx", then
  // R04.
  EXPECT_EQ(LogIn("Rich", "secret1").Body.split(' ').at(9), "0");
}

TEST_F(ServiceTest, PersonalCardNeedsThePasswordAndKeepsItsBlanks) {
  ASSERT_EQ(Register("Ann", "secret1").Body, "ok\n");
  QByteArray card = "nick=Ann&labelinfosave=0";
  const char* fields[] = {"namei", "name2", "about", "telephone", "emailo", "website", "skype",
                          "ok", "vk", "telegram", "facebook", "twitter", "instagramm", "youtube"};
  // Each card field carries its own name plus " x", so "about" is sent as "about=about%20x".
  for (const char* f : fields) card += QByteArray("&") + f + "=" + Encode(QByteArray(f) + " x");
  // The save is refused with the wrong password, and the read below shows nothing was stored.
  EXPECT_EQ(Account(card + "&pw=wrong1").Status, 403);
  // The read needs no password. An empty card is 14 blank fields joined by 13 '~'.
  EXPECT_EQ(Account("nick=Ann&&labelinforead=0").Body, "ok$~~~~~~~~~~~~~$\n");
  EXPECT_EQ(Account(card + "&pw=secret1").Body, "ok\n");
  EXPECT_EQ(Account("nick=Ann&&labelinforead=0").Body,
            "ok$namei x~name2 x~about x~telephone x~emailo x~website x~skype x~ok x~vk x~"
            "telegram x~facebook x~twitter x~instagramm x~youtube x$\n");
  // A "~" or "$" in a card text would split or end the record: refused, nothing stored.
  QByteArray bad = card;
  // This relies on Encode producing "about%20x". If it did not, nothing would be replaced and a
  // valid card would be sent.
  bad.replace("about=about%20x", "about=a%7Eb");
  EXPECT_EQ(Account(bad + "&pw=secret1").Status, 400);
  // The earlier card is still intact after the refused save.
  EXPECT_TRUE(Account("nick=Ann&&labelinforead=0").Body.contains("~about x~"));
}

// Bad input: a clear refusal each, nothing stored, and the service still answers.
TEST_F(ServiceTest, RefusesBadInputAndStoresNothing) {
  const QByteArray good = "&pw=secret1&city=Reno&country1=USA&country2=3-034&sex=M&email=a%40b.org"
                          "&dater=13.12.2026&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0";
  // Each case gives a label for the failure message, the body, the User-Agent (null for none) and
  // the expected status.
  struct TCase {
    const char* What;
    QByteArray Body;
    const char* Agent;
    long Status;
  } cases[] = {
      {"wrong user agent", "nick=Eve" + good, "Mozilla/5.0", 403},
      {"no user agent", "nick=Eve" + good, nullptr, 403},
      {"unknown request", "nick=Eve&labelfoo=0", "VodurIziRezav", 400},
      {"unexpected extra field", "nick=Eve" + good + "&admin=1", "VodurIziRezav", 400},
      {"a field twice", "nick=Eve&nick=Eva" + good, "VodurIziRezav", 400},
      {"broken escape", "nick=Ev%2" + good, "VodurIziRezav", 400},
      {"malformed number", "nick=Eve" + QByteArray(good).replace("R05=0", "R05=12a"), "VodurIziRezav", 400},
      {"name with &", "nick=" + Encode("Ev&e") + good, "VodurIziRezav", 400},
      {"name with $", "nick=" + Encode("Ev$e") + good, "VodurIziRezav", 400},
      {"name with a line break", "nick=" + Encode("Ev\ne") + good, "VodurIziRezav", 400},
      {"city with a blank", "nick=Eve" + QByteArray(good).replace("city=Reno", "city=Re%20no"), "VodurIziRezav", 400},
      {"city with $", "nick=Eve" + QByteArray(good).replace("city=Reno", "city=Re%24no"), "VodurIziRezav", 400},
      {"oversized body", "nick=Eve" + good + "&x=" + QByteArray(20000, 'a'), "VodurIziRezav", 413},
  };
  for (const TCase& c : cases) {
    const THttpAnswer a = S.Post("/account", c.Body, c.Agent);
    EXPECT_EQ(a.Status, c.Status) << c.What;
    // Every refusal body starts with "no" and contains neither success marker, because the client
    // checks for those markers.
    EXPECT_TRUE(a.Body.startsWith("no")) << c.What << ": " << a.Body.constData();
    EXPECT_FALSE(a.Body.contains("ok") || a.Body.contains("is")) << c.What;
  }
  // Not one of the refused registrations created an account.
  EXPECT_EQ(ClubCount(), 0);
  // An unknown path and a GET on /account are both refused with 400.
  EXPECT_EQ(S.Post("/nowhere", "label1=0").Status, 400);
  EXPECT_EQ(S.Get("/account").Status, 400);
}

TEST_F(ServiceTest, CutsOffABodyFarBeyondAnyRequest) {
  // The body is 2 MiB, far above the 20000-byte case that gets a plain 413.
  const THttpAnswer a = S.Post("/account", "label1=0&x=" + QByteArray(2 * 1024 * 1024, 'a'));
  // Either the refusal arrives or the connection is closed while curl still sends.
  EXPECT_TRUE(a.Status == 413 || a.Status == 0) << a.Status;
  EXPECT_EQ(ClubCount(), 0);
  // Even if curl saw no answer, the service logged the cut-off.
  EXPECT_TRUE(S.Log().contains("oversized 413"));
}

TEST_F(ServiceTest, LogsOneLinePerRequest) {
  Register("Bob", "secret1");
  LogIn("Bob", "nope11");
  const QByteArray log = S.Log();
  // Each request leaves one log line with the client address, method, path, request kind, status
  // and first answer word.
  EXPECT_TRUE(log.contains("127.0.0.1 POST /account AccountRegister 200 ok ")) << log.constData();
  EXPECT_TRUE(log.contains("127.0.0.1 POST /account AccountLogIn 200 no ")) << log.constData();
}

TEST(ServiceRateLimits, RefuseTheRequestBeyondTheLimitPerMinute) {
  TServiceProcess s;
  // This test uses its own process because it needs different limits. Under "2:1:1" the lines
  // below show one registration, two log-ins and one records post passing per minute.
  ASSERT_TRUE(s.Start({"--rate-limits", "2:1:1"})) << s.Log().constData();
  const QByteArray reg = "&pw=secret1&city=Reno&country1=USA&country2=3-034&sex=M&email=a%40b.org"
                         "&dater=13.12.2026&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0";
  EXPECT_EQ(s.Post("/account", "nick=One" + reg).Body, "ok\n");
  EXPECT_EQ(s.Post("/account", "nick=Two" + reg).Status, 429);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(s.Post("/account", "nick=One&&pw=secret1&&label0=0").Status, 200);
  EXPECT_EQ(s.Post("/account", "nick=One&&pw=secret1&&label0=0").Status, 429);
  const QByteArray post = "gid=100&nick=One&city=Reno&country=3-034&score=1&R7=M&R8=5.7f&R9=x&R10=hi*";
  EXPECT_EQ(s.Post("/records", post).Status, 200);
  EXPECT_EQ(s.Post("/records", post).Status, 429);
  // The read still answers after posts hit the limit and reports the one stored record.
  EXPECT_EQ(s.Post("/records", "rgid=100").Body, "$1\n");
}
