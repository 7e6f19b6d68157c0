// The passport's text rules, the news and chat files, the polling schedule and the chat's
// messages as shown and as sent.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "UNewsChat.h"
#include "UPassport.h"

namespace dorvessa {
namespace {

// Valid text has at least two characters and no more than the limit. It may mix Latin letters with
// "@._()!,-", or use only cp1251 letters. Blanks, '&', '=', '<', control bytes, '$', '*' and
// upper-half signs that are not letters make it Invalid.
TEST(PassportText, CheckedByLengthAndCharacterSet) {
  struct TCase {
    std::string Text;
    std::size_t Limit;
    TPassportCheck Expected;
  };
  const TCase cases[] = {
      {"", 12, TPassportCheck::Invalid},
      {"A", 12, TPassportCheck::Invalid},  // one character
      {"Ab", 12, TPassportCheck::Latin},
      {"Abcdefghijkl", 12, TPassportCheck::Latin},
      {"Abcdefghijklm", 12, TPassportCheck::Invalid},  // over the limit
      {"x@y.z_(1)!,-", 12, TPassportCheck::Latin},
      {"\xC8\xE2\xE0\xED", 12, TPassportCheck::Cyrillic},  // "Иван"
      {"\xA8\xE6", 12, TPassportCheck::Cyrillic},          // "Ёж"
      {"Ann Lee", 12, TPassportCheck::Invalid},            // a blank
      {"a&pw=1", 12, TPassportCheck::Invalid},
      {"<b>x</b>", 12, TPassportCheck::Invalid},
      {"ab\x01", 12, TPassportCheck::Invalid},
      {"Oslo$*", 15, TPassportCheck::Invalid},
      {"\xB5\xB5", 15, TPassportCheck::Invalid},  // a sign of the upper half, not a letter
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(CheckPassportText(c.Text, c.Limit), c.Expected);
  }
  // PassportReady fails as soon as one of its texts fails the check: here a one-letter city, then
  // an empty nick.
  TPassport p;
  p.City = "O";
  EXPECT_FALSE(PassportReady(p));  // a one-letter city
  p.City = "Oslo";
  EXPECT_TRUE(PassportReady(p));
  p.Nick = "";
  EXPECT_FALSE(PassportReady(p));
}

class NewsChatFiles : public testing::Test {
 protected:
  // The folder name holds the process id and the test name, so runs and tests never share files.
  // Leftovers from an earlier run are removed first.
  void SetUp() override {
    FFolder = std::filesystem::temp_directory_path() /
              ("dorvessa-newschat-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(FFolder);
    std::filesystem::create_directories(FFolder);
  }
  void TearDown() override { std::filesystem::remove_all(FFolder); }
  // Reads the raw bytes so that line ends and default contents can be checked exactly.
  std::string Bytes(const std::filesystem::path& path) const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Writes raw bytes directly, to set up malformed files that the Write functions would never
  // produce.
  void Put(const std::filesystem::path& path, const std::string& bytes) const {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::filesystem::path FFolder;
};

// Reading a missing chat file also creates it, holding the defaults as CRLF lines.
TEST_F(NewsChatFiles, MissingChatFileIsCreatedWithDefaults) {
  const auto path = FFolder / std::string(ChatFileName);
  EXPECT_EQ(ReadChatFile(path), TChatFile{});
  EXPECT_EQ(Bytes(path), "1\r\n0\r\n0\r\n");
}

TEST_F(NewsChatFiles, ChatFileRoundTripsAndBadLinesKeepDefaults) {
  const auto path = FFolder / std::string(ChatFileName);
  const TChatFile written{57, true, true};
  ASSERT_TRUE(WriteChatFile(path, written));
  EXPECT_EQ(ReadChatFile(path), written);
  // "5x" is no number, so the first value keeps its default of 1. "1" reads as true, and "yes"
  // leaves the default false.
  Put(path, "5x\r\n1\r\nyes\r\n");
  EXPECT_EQ(ReadChatFile(path), (TChatFile{1, true, false}));
  // Lines that are missing keep their defaults, and a bare LF is accepted as a line end.
  Put(path, "12\n");  // a short file, Unix line ends
  EXPECT_EQ(ReadChatFile(path), (TChatFile{12, false, false}));
}

// A missing or non-numeric news file reads as 0. A page number equal to the one seen is not new,
// and 32 after 31 is.
TEST_F(NewsChatFiles, NewsFileNumber) {
  const auto path = FFolder / std::string(NewsFileName);
  EXPECT_EQ(ReadNewsFile(path), 0);  // missing
  Put(path, "abc\r\n");
  EXPECT_EQ(ReadNewsFile(path), 0);
  ASSERT_TRUE(WriteNewsFile(path, 31));
  EXPECT_EQ(Bytes(path), "31\r\n");
  EXPECT_EQ(ReadNewsFile(path), 31);
  EXPECT_FALSE(NewsIsNew(31, 31));
  EXPECT_TRUE(NewsIsNew(31, 32));
}

// Only the first MenuEntered after construction makes both kinds due. After that, Tick(true) makes
// news due on ticks 3, 6, 9 and so on, and chat on ticks 90 and 180. Over 180 ticks that gives 60
// news polls and 2 chat polls.
TEST(NewsChatSchedule, PollsNewsEveryThirdTickOnTheMenuAndChatEveryNinetieth) {
  TNewsChatSchedule s;
  const auto first = s.MenuEntered();
  EXPECT_TRUE(first.News && first.Chat);
  const auto again = s.MenuEntered();
  EXPECT_FALSE(again.News || again.Chat);  // only the first menu after start-up
  int news = 0, chat = 0;
  for (int tick = 1; tick <= 180; ++tick) {
    const auto due = s.Tick(true);
    news += due.News;
    chat += due.Chat;
    EXPECT_EQ(due.News, tick % 3 == 0) << tick;
    EXPECT_EQ(due.Chat, tick % 90 == 0) << tick;
  }
  EXPECT_EQ(news, 60);
  EXPECT_EQ(chat, 2);
  // Off the menu no news; pending kinds are not polled at all.
  TNewsChatSchedule t;
  // While a kind is pending it is never due, even on tick 90.
  t.NewsPending = t.ChatPending = true;
  for (int tick = 1; tick <= 90; ++tick) {
    const auto due = t.Tick(true);
    EXPECT_FALSE(due.News || due.Chat) << tick;
  }
  TNewsChatSchedule u;
  // Tick(false) means off the menu, and then news is never due.
  for (int tick = 1; tick <= 90; ++tick) EXPECT_FALSE(u.Tick(false).News) << tick;
}

// Score holds the message number. Row 0 carries the newest message (3), and rows 3 to 9 stay
// default and empty. Underscores in R09 and R10 stand for blanks.
TRecordTable ChatTable() {
  TRecordTable table{};
  const char* const texts[] = {"third_one", "second", "first"};
  for (int i = 0; i < 3; ++i) {
    TQelRecord& r = table[static_cast<std::size_t>(i)];
    r.Score = 3 - i;
    r.Nick = "Nick" + std::to_string(3 - i);
    r.City = "Oslo";
    r.Country = "1-035";
    r.R07 = i == 1 ? "W" : "M";
    r.R08 = "5.7f";
    r.R09 = "12:05_13.12.2026_Dorvessa-Quartet";
    r.R10 = texts[i];
  }
  return table;
}

TEST(ChatLines, OrderNewMarksAndSpaces) {
  const TRecordTable table = ChatTable();
  // The second argument is the last number seen: with 1, messages 2 and 3 are marked new. With
  // false, the lines come newest first.
  const auto top = ChatLines(table, 1, false);
  ASSERT_EQ(top.size(), 3u);  // the seven empty rows are not shown
  EXPECT_EQ(top[0].Number, 3);
  EXPECT_EQ(top[0].Text, "third one");
  EXPECT_EQ(top[0].Stamp, "12:05 13.12.2026 Dorvessa-Quartet");
  EXPECT_EQ(top[1].Sex, 'W');
  EXPECT_TRUE(top[0].New);
  EXPECT_TRUE(top[1].New);
  EXPECT_FALSE(top[2].New);  // message 1 was seen
  // True gives oldest first. With 3 as the last seen number, nothing is new.
  const auto bottom = ChatLines(table, 3, true);
  ASSERT_EQ(bottom.size(), 3u);
  EXPECT_EQ(bottom[0].Number, 1);
  EXPECT_EQ(bottom[2].Number, 3);
  EXPECT_FALSE(bottom[2].New);
  // The newest number counts only when the first argument is true; otherwise it is 0.
  EXPECT_EQ(NewestChatNumber(true, table), 3);
  EXPECT_EQ(NewestChatNumber(false, table), 0);
}

// ChatStamp joins its parts with '_' and turns blanks and '&' into '_'. ChatPost turns each unsafe
// byte into '_'. Here that covers blanks, '&', '<', '>', the control bytes, '=', '$', '*' and even
// '~', so the eight bytes after "b" give eight underscores.
TEST(ChatPost, TextAndStampAreMadeSafe) {
  TPassport p;
  p.Nick = "Ann";
  p.City = "Oslo";
  p.Country = "1-035";
  p.Sex = 'W';
  const std::string stamp = ChatStamp("12:05", "13.12.2026", "Dorvessa Quartet & Co");
  EXPECT_EQ(stamp, "12:05_13.12.2026_Dorvessa_Quartet___Co");
  const TQelRecord r = ChatPost(p, "Hi & bye <b>\x01\r\n=$*~", stamp, 8);
  EXPECT_EQ(r.R10, "Hi___bye__b________");
  EXPECT_EQ(r.Score, 8);
  EXPECT_EQ(r.Nick, "Ann");
  EXPECT_EQ(r.City, "Oslo");
  EXPECT_EQ(r.Country, "1-035");
  EXPECT_EQ(r.R07, "W");
  EXPECT_EQ(r.R09, stamp);
  // The text is cut to 80 characters.
  EXPECT_EQ(ChatPost(p, std::string(100, 'x'), stamp, 1).R10, std::string(80, 'x'));
}

}  // namespace
}  // namespace dorvessa
