// The window's news and chat against the real service on 127.0.0.1 (a fresh database per
// test): the sirens after the polls, the chat window from the red siren, the passport from the
// options, and the service going away without the window ever waiting for it.
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "FChat.h"
#include "FServerInfo.h"
#include "UNewsChatRequests.h"
#include "UServiceProcess.h"
#include "UWindowNewsChat.h"
#include "WindowFixture.h"

namespace dorvessa::test {
namespace {

TPassport Passport(const std::string& nick) {
  TPassport p;
  p.Nick = nick;
  p.City = "Oslo";
  p.Country = "1-035";
  p.Sex = 'M';
  return p;
}

class WindowNewsChatTest : public TWindowFixture {
 protected:
  void SetUp() override {
    TWindowFixture::SetUp();
    FService.emplace();
    ASSERT_TRUE(FService->Ready()) << FService->Log();
  }
  // The window, past the title, talking to the test's service.
  TForm1& OpenOnService() {
    TForm1& form = Open();
    form.Online().Client().SetAddresses(FService->Addresses());
    form.MutableSettings().PassportNick = "Elena";
    form.MutableSettings().PassportCity = "Bergen";
    return form;
  }
  void WaitForPolls(TForm1& form) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.NewsChat().PollsOut() == 0; }, 15000));
  }
  std::filesystem::path FamilyDir() const { return FHome.path().toStdString() + "/qel"; }
  std::optional<TServiceProcess> FService;
  TBlockingWaiter FWaiter;
  TCurlTransport FTransport{FWaiter};
};

TEST_F(WindowNewsChatTest, SirensRiseAndTheChatWindowTalksToTheOtherPlayer) {
  TServiceClient other(FService->Addresses(), FTransport);
  for (const char* text : {"Hello", "Anyone_there!"})
    ASSERT_TRUE(SendChat(other, Passport("Boris"), text, "t").Ok);
  TForm1& form = OpenOnService();
  WaitForPolls(form);  // the first menu's polls went to the built-in address
  TWindowNewsChat& news = form.NewsChat();
  news.PollNews();
  news.PollChat();
  WaitForPolls(form);
  EXPECT_TRUE(news.NewsSiren()->isVisible());
  EXPECT_TRUE(news.ChatSiren()->isVisible());
  EXPECT_EQ(news.ChatSiren()->toolTip(), QStringLiteral("Qel Chat!"));
  EXPECT_EQ(news.NewestChat(), 2);
  // While a kind is pending it is not polled again.
  for (int tick = 0; tick < 90; ++tick) news.TimerTick();
  EXPECT_EQ(news.PollsOut(), 0);

  std::vector<QString> seen;
  news.SetDialogRunner([&](QDialog& dialog) {
    auto* chat = dynamic_cast<TFormChat*>(&dialog);
    ASSERT_NE(chat, nullptr);
    for (const auto& m : chat->Messages()) seen.push_back(m.Text->text());
    chat->InputBox()->setText(QStringLiteral("Hi Boris"));
    chat->SendInput();
  });
  QTest::mouseClick(news.ChatSiren(), Qt::LeftButton);
  EXPECT_EQ(seen, (std::vector<QString>{QStringLiteral("Anyone there!"), QStringLiteral("Hello")}));
  EXPECT_FALSE(news.ChatSiren()->isVisible());
  EXPECT_FALSE(news.Schedule().ChatPending);
  EXPECT_EQ(ReadChatFile(news.ChatFile()).Seen, 3);  // its own message is seen

  const TChatRead read = ReadChat(other);
  ASSERT_TRUE(read.Ok);
  EXPECT_EQ(read.Table[0].Nick, "Elena");
  EXPECT_EQ(read.Table[0].City, "Bergen");
  EXPECT_EQ(read.Table[0].R10, "Hi_Boris");

  QString opened;
  news.SetUrlOpener([&](const QString& url) { opened = url; });
  QTest::mouseClick(news.NewsSiren(), Qt::LeftButton);
  EXPECT_EQ(opened.toStdString(), FService->Addresses().News);
  EXPECT_FALSE(news.NewsSiren()->isVisible());
  EXPECT_EQ(ReadNewsFile(news.NewsFile()), news.NewsNumber());
  news.PollNews();
  WaitForPolls(form);
  EXPECT_FALSE(news.NewsSiren()->isVisible());  // seen
}

TEST_F(WindowNewsChatTest, PassportFromTheOptionsIsSavedWithTheSettings) {
  TForm1& form = OpenOnService();
  form.NewsChat().SetDialogRunner([](QDialog& dialog) {
    auto* passport = dynamic_cast<TFormServerInfo*>(&dialog);
    ASSERT_NE(passport, nullptr);
    passport->NameBox()->setText(QStringLiteral("Katrin"));
    passport->CityBox()->setText(QString::fromUtf8("Прага"));
    passport->WomanChoice()->click();
    passport->accept();
  });
  form.OpenPassport();
  EXPECT_EQ(form.Settings().PassportNick, "Katrin");
  EXPECT_EQ(form.Settings().PassportCity, "\xCF\xF0\xE0\xE3\xE0");
  EXPECT_EQ(form.Settings().PassportSex, "W");
  const TSettingsLoad load = LoadSettings(ProgramDir() + "/Dorvessa4.ini", "Mr.X");
  EXPECT_EQ(load.Settings.PassportNick, "Katrin");
  EXPECT_EQ(load.Settings.PassportCity, "\xCF\xF0\xE0\xE3\xE0");
  EXPECT_EQ(load.Settings.PassportSex, "W");
}

TEST_F(WindowNewsChatTest, ServiceStoppedInTheMiddleOfTheChat) {
  TServiceClient other(FService->Addresses(), FTransport);
  ASSERT_TRUE(SendChat(other, Passport("Boris"), "first", "t").Ok);
  TForm1& form = OpenOnService();
  WaitForPolls(form);
  TWindowNewsChat& news = form.NewsChat();
  ASSERT_TRUE(WriteChatFile(news.ChatFile(), {1, true, false}));
  bool noConnect = false;
  QString keptText;
  news.SetDialogRunner([&](QDialog& dialog) {
    auto* chat = dynamic_cast<TFormChat*>(&dialog);
    ASSERT_NE(chat, nullptr);
    ASSERT_EQ(chat->Messages().size(), 1u);
    FService.reset();  // the service goes away
    chat->InputBox()->setText(QStringLiteral("still there?"));
    chat->SendInput();
    keptText = chat->InputBox()->text();
    chat->TimerTick();
    noConnect = chat->NoConnectLabel()->isVisibleTo(chat);
  });
  form.OpenChat();
  EXPECT_TRUE(noConnect);
  EXPECT_EQ(keptText, QStringLiteral("still there?"));
  ASSERT_FALSE(FDialogs->Texts.empty());
  EXPECT_EQ(FDialogs->Texts.back(), QStringLiteral("Unable to send a message!"));
  EXPECT_EQ(ReadChatFile(news.ChatFile()), (TChatFile{1, true, false}));
  // The polls that follow find nothing, raise nothing and change no file.
  news.PollChat();
  news.PollNews();
  WaitForPolls(form);
  EXPECT_FALSE(news.ChatSiren()->isVisible());
  EXPECT_EQ(ReadChatFile(news.ChatFile()), (TChatFile{1, true, false}));
}

TEST_F(WindowNewsChatTest, NewMessagesOpenTheChatDuringAGameOnlyWhenAsked) {
  TServiceClient other(FService->Addresses(), FTransport);
  for (const char* text : {"one", "two", "three"})
    ASSERT_TRUE(SendChat(other, Passport("Boris"), text, "t").Ok);
  for (const bool autoOpen : {false, true}) {
    SCOPED_TRACE(autoOpen);
    TForm1& form = OpenOnService();
    WaitForPolls(form);
    TWindowNewsChat& news = form.NewsChat();
    ASSERT_TRUE(WriteChatFile(news.ChatFile(), {1, false, autoOpen}));
    int opened = 0;
    news.SetDialogRunner([&](QDialog& dialog) {
      auto* chat = dynamic_cast<TFormChat*>(&dialog);
      ASSERT_NE(chat, nullptr);
      EXPECT_EQ(chat->Messages().size(), 3u);
      ++opened;
    });
    FDialogs->Welcome.push_back({true, "Alexandra", "abc"});
    Click(form.Button6);
    ASSERT_TRUE(form.State().GameRunning);
    news.PollChat();
    WaitForPolls(form);
    EXPECT_EQ(opened, autoOpen ? 1 : 0);
    EXPECT_EQ(news.Schedule().ChatPending, !autoOpen);  // opened and seen, or waiting
    EXPECT_FALSE(news.ChatSiren()->isVisible());        // no sirens over the table
  }
}

// A service that takes the connection and never answers: the poll is out on its worker while
// the window goes on with its game, and it ends as "nothing new".
TEST_F(WindowNewsChatTest, ASilentServiceNeverHoldsTheWindow) {
  const int silent = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), length), 0);
  ASSERT_EQ(listen(silent, 8), 0);
  getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/records";

  TForm1& form = Open();
  WaitForPolls(form);
  TServiceAddresses a = form.Online().Client().Addresses();
  a.Records = url;
  form.Online().Client().SetAddresses(a);
  TWindowNewsChat& news = form.NewsChat();
  news.PollChat();
  EXPECT_EQ(news.PollsOut(), 1);  // back at once, the request still out
  // Meanwhile the player starts a game and plays: the window takes clicks and ticks.
  FDialogs->Welcome.push_back({true, "Alexandra", "abc"});
  Click(form.Button6);
  ASSERT_TRUE(form.State().GameRunning);
  Click(form.Button7);  // "To Begin"
  for (int tick = 0; tick < 20; ++tick) form.Timer1Timer();
  EXPECT_EQ(news.PollsOut(), 1);
  EXPECT_FALSE(news.ChatSiren()->isVisible());  // no sirens over the table
  WaitForPolls(form);  // the read time-out ends it
  EXPECT_FALSE(news.ChatSiren()->isVisible());
  EXPECT_FALSE(news.Schedule().ChatPending);
  close(silent);
}

}  // namespace
}  // namespace dorvessa::test
