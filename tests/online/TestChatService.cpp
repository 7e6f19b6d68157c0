// News and chat against the real service on 127.0.0.1, a fresh database for each test: two
// players chatting, the news read, and the service going away in the middle.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "UNewsChatRequests.h"
#include "UServiceProcess.h"

namespace dorvessa {
namespace {

TPassport Passport(const std::string& nick, const std::string& city, char sex) {
  TPassport p;
  p.Nick = nick;
  p.City = city;
  p.Country = "1-035";
  p.Sex = sex;
  return p;
}

// One copy of the game: its own client and its own family folder for the two files.
struct TPlayerCopy {
  explicit TPlayerCopy(const TServiceAddresses& addresses, const std::filesystem::path& folder)
      : Folder(folder), Client(addresses, Transport) {
    std::filesystem::create_directories(Folder);
  }
  std::filesystem::path ChatFile() const { return Folder / std::string(ChatFileName); }
  std::filesystem::path NewsFile() const { return Folder / std::string(NewsFileName); }
  std::filesystem::path Folder;
  TBlockingWaiter Waiter;
  TCurlTransport Transport{Waiter};
  TServiceClient Client;
};

class ChatServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    FService.emplace();
    ASSERT_TRUE(FService->Ready()) << FService->Log();
    // Outside the service's folder, which goes with the service.
    FHome = FService->Folder().string() + "-homes";
    FAnn.emplace(FService->Addresses(), FHome / "ann");
    FBoris.emplace(FService->Addresses(), FHome / "boris");
  }
  void TearDown() override {
    if (HasFailure() && FService) std::cerr << "service log:\n" << FService->Log();
    std::error_code error;
    std::filesystem::remove_all(FHome, error);
  }
  std::optional<test::TServiceProcess> FService;
  std::filesystem::path FHome;
  std::optional<TPlayerCopy> FAnn, FBoris;
};

TEST_F(ChatServiceTest, TwoPlayersSeeEachOthersLinesLastTenInOrder) {
  const TPassport ann = Passport("Ann", "Oslo", 'W');
  const TPassport boris = Passport("\xC1\xEE\xF0\xE8\xF1", "\xCC\xEE\xF1\xEA\xE2\xE0", 'M');
  // Boris polls first: nothing there yet.
  EXPECT_FALSE(CheckChat(FBoris->Client, FBoris->ChatFile()).New);
  for (int i = 1; i <= 12; ++i) {
    TPlayerCopy& from = i % 2 ? *FAnn : *FBoris;
    const TChatSend sent = SendChat(from.Client, i % 2 ? ann : boris,
                                    "line " + std::to_string(i) + " <i>&amp;</i>", "12:00_13.12.2026_T");
    ASSERT_TRUE(sent.Ok) << i;
    EXPECT_EQ(sent.Number, i);
  }
  // Each copy sees the other's lines: the last ten, newest first.
  for (TPlayerCopy* copy : {&*FAnn, &*FBoris}) {
    const TChatRead read = ReadChat(copy->Client);
    ASSERT_TRUE(read.Ok);
    EXPECT_EQ(read.Newest, 12);
    const auto lines = ChatLines(read.Table, 0, false);
    ASSERT_EQ(lines.size(), 10u);
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const int number = 12 - static_cast<int>(k);
      SCOPED_TRACE(number);
      EXPECT_EQ(lines[k].Number, number);
      EXPECT_EQ(lines[k].Text, "line " + std::to_string(number) + "  i  amp   i ");
      EXPECT_EQ(lines[k].Nick, number % 2 ? ann.Nick : boris.Nick);
      EXPECT_EQ(lines[k].City, number % 2 ? ann.City : boris.City);
      EXPECT_EQ(lines[k].Country, "1-035");
      EXPECT_EQ(lines[k].Sex, number % 2 ? 'W' : 'M');
      EXPECT_EQ(lines[k].Stamp, "12:00 13.12.2026 T");
    }
  }
  // Boris's poll now finds new messages; having seen them, no more.
  const TChatCheck check = CheckChat(FBoris->Client, FBoris->ChatFile());
  EXPECT_TRUE(check.New);
  EXPECT_EQ(check.Newest, 12);
  ASSERT_TRUE(WriteChatFile(FBoris->ChatFile(), {check.Newest, false, false}));
  EXPECT_FALSE(CheckChat(FBoris->Client, FBoris->ChatFile()).New);
}

TEST_F(ChatServiceTest, PassportThatIsNotReadyOrEmptyTextPostsNothing) {
  EXPECT_FALSE(SendChat(FAnn->Client, Passport("A", "Oslo", 'W'), "hello", "t").Ok);
  EXPECT_FALSE(SendChat(FAnn->Client, Passport("Ann", "O", 'W'), "hello", "t").Ok);
  EXPECT_FALSE(SendChat(FAnn->Client, Passport("Ann", "Oslo", 'W'), "", "t").Ok);
  const TChatRead read = ReadChat(FAnn->Client);
  ASSERT_TRUE(read.Ok);
  EXPECT_EQ(read.Newest, 0);
}

TEST_F(ChatServiceTest, NewsIsNewUntilThePlayerHasSeenIt) {
  const TNewsCheck first = CheckNews(FAnn->Client, FAnn->NewsFile());  // no news file yet
  EXPECT_TRUE(first.New);
  EXPECT_GT(first.PageNumber, 0);
  ASSERT_TRUE(WriteNewsFile(FAnn->NewsFile(), first.PageNumber));  // opened
  EXPECT_FALSE(CheckNews(FAnn->Client, FAnn->NewsFile()).New);
}

TEST_F(ChatServiceTest, ServiceStoppedInTheMiddle) {
  const TPassport ann = Passport("Ann", "Oslo", 'W');
  for (const char* text : {"one", "two"}) ASSERT_TRUE(SendChat(FAnn->Client, ann, text, "t").Ok);
  const TChatCheck seen = CheckChat(FBoris->Client, FBoris->ChatFile());
  ASSERT_TRUE(seen.New);
  ASSERT_TRUE(WriteChatFile(FBoris->ChatFile(), {seen.Newest, true, true}));
  ASSERT_TRUE(WriteNewsFile(FBoris->NewsFile(), 0));

  FService.reset();  // the service goes away

  EXPECT_FALSE(SendChat(FAnn->Client, ann, "after", "t").Ok);
  const TChatRead read = ReadChat(FBoris->Client);
  EXPECT_FALSE(read.Ok);
  EXPECT_EQ(read.Newest, 0);
  EXPECT_TRUE(ChatLines(read.Table, 0, false).empty());
  const TChatCheck check = CheckChat(FBoris->Client, FBoris->ChatFile());
  EXPECT_FALSE(check.New);  // a failed read counts as nothing new
  const TNewsCheck news = CheckNews(FBoris->Client, FBoris->NewsFile());
  EXPECT_FALSE(news.New);
  // The files keep what was there.
  EXPECT_EQ(ReadChatFile(FBoris->ChatFile()), (TChatFile{seen.Newest, true, true}));
  EXPECT_EQ(ReadNewsFile(FBoris->NewsFile()), 0);
}

}  // namespace
}  // namespace dorvessa
