// The account dialog's input rules, the start-up password and the user file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UAccountRules.h"
#include "UScramble.h"
#include "UUserFile.h"

namespace dorvessa {
namespace {

// Short aliases keep each case in the tables below on one line.
constexpr auto Nick = TAccountField::Nick;
constexpr auto Password = TAccountField::Password;
constexpr auto City = TAccountField::City;
constexpr auto EMail = TAccountField::EMail;

// cp1251 Cyrillic: "Мир" and "Ёж".
const std::string Mir = "\xCC\xE8\xF0";
const std::string Yozh = "\xA8\xE6";

// Each field is judged alone and gets one of three lamps. A Cyrillic city gets its own lamp rather
// than an invalid one, while Cyrillic in the nick, password or e-mail is invalid.
TEST(AccountRules, FieldLamps) {
  struct TCase {
    TAccountField Field;
    std::string Text;
    int Lamp;
  } cases[] = {
      {Nick, "", LampInvalid},
      {Nick, "A", LampInvalid},                // one character
      {Nick, "Ab", LampValid},                 // two Latin letters: the shortest nick
      {Nick, "Ann_Lee-1.(x)", LampInvalid},    // 13 characters
      {Nick, "Ann_Lee-1(x)", LampValid},       // 12, every allowed sign
      {Nick, "Ann Lee", LampInvalid},          // blank
      {Nick, "Ann#1", LampInvalid},
      {Nick, "Ann$1", LampInvalid},
      {Nick, Mir, LampInvalid},                // Cyrillic nick
      {Password, "abc", LampInvalid},          // shorter than 4
      {Password, "abcd", LampValid},
      {Password, "abcdefghijkl", LampValid},
      {Password, "abcdefghijklm", LampInvalid},
      {Password, "ab" + Yozh, LampInvalid},   // Cyrillic password
      {City, Mir, LampCyrillic},               // a Cyrillic city is accepted
      {City, Yozh, LampCyrillic},
      {City, "Oslo", LampValid},
      {City, "Rio de Janeiro", LampInvalid},   // blanks are not allowed
      {City, "Llanfairpwllgwy", LampValid},    // 15
      {City, "Llanfairpwllgwyn", LampInvalid}, // 16
      {City, "Z\x80rich", LampInvalid},        // a byte outside both alphabets
      {EMail, "a@b", LampValid},               // three characters, "@" in the middle
      {EMail, "@ab", LampInvalid},
      {EMail, "ab@", LampInvalid},
      {EMail, "ab", LampInvalid},
      {EMail, "ann.lee@example.org", LampValid},
      {EMail, "ann.lee_example.org", LampInvalid},
      {EMail, Mir + "@x.ru", LampInvalid},
      {EMail, std::string(28, 'a') + "@b", LampValid},
      {EMail, std::string(29, 'a') + "@b", LampInvalid},
  };
  // The trace prints the text, so a failing case can be found in the output.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(CheckAccountField(c.Field, c.Text), c.Lamp);
  }
}

TEST(AccountRules, CreateAndLogInButtons) {
  // Each lamp set comes from one call on all four fields, and the logged-in flag is passed beside
  // it to both button rules.
  const TAccountLamps good = CheckAccountFields("Ann", "secret", "Oslo", "a@b.no");
  const TAccountLamps cyrillicCity = CheckAccountFields("Ann", "secret", Mir, "a@b.no");
  const TAccountLamps cyrillicNick = CheckAccountFields(Mir, "secret", "Oslo", "a@b.no");
  const TAccountLamps noMail = CheckAccountFields("Ann", "secret", "Oslo", "");
  const TAccountLamps noCity = CheckAccountFields("Ann", "secret", "", "a@b.no");
  struct TCase {
    const char* What;
    TAccountLamps Lamps;
    bool LoggedIn, Create, LogIn;
  } cases[] = {
      {"all valid", good, false, true, true},
      {"Cyrillic city", cyrillicCity, false, true, true},
      {"Cyrillic nick", cyrillicNick, false, false, false},
      {"no e-mail: log in only", noMail, false, false, true},
      {"no city: log in only", noCity, false, false, true},
      {"logged in: sign out always", cyrillicNick, true, false, true},
      {"logged in: no second account", good, true, false, true},
  };
  // By these cases, creating needs all four fields acceptable, with a Cyrillic city counting as
  // acceptable, and logging in needs only nick and password. In both logged-in cases creating is
  // off and the log-in button stays on.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(CanCreateAccount(c.LoggedIn, c.Lamps), c.Create);
    EXPECT_EQ(CanPressLogIn(c.LoggedIn, c.Lamps), c.LogIn);
  }
}

TEST(AccountRules, StartUpPasswordReplacesBlankHashAndDollar) {
  // Blank, "#" and "$" each become "-"; other signs, such as "!" and parentheses, pass unchanged.
  EXPECT_EQ(PasswordForLogIn("a b#c$d"), "a-b-c-d");
  EXPECT_EQ(PasswordForLogIn("plain!(1)"), "plain!(1)");
}

class UserFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The folder name joins the run's random seed and the test's name, so each test gets its own
    // folder.
    FDir = std::filesystem::temp_directory_path() /
           ("dorvessa-user-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(FDir);
    FPath = UserFilePath(FDir.string());
  }
  // Removes the folder and everything in it, also after a failed test.
  void TearDown() override { std::filesystem::remove_all(FDir); }
  // Binary mode keeps "\r\n" as written, so the line ends under test are exactly the bytes given.
  void Put(const std::string& text) { std::ofstream(FPath, std::ios::binary) << text; }
  std::string Get() const {
    std::ifstream in(FPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::filesystem::path FDir;
  std::string FPath;
};

TEST_F(UserFileTest, WritesThreeLinesWithTheScrambledPasswordAndReadsThemBack) {
  const TUserFile user{"Ann_Lee", "pa ss#$w"};
  ASSERT_TRUE(WriteUserFile(FPath, user));
  EXPECT_EQ(std::filesystem::path(FPath).filename(), "QelUser.qel");
  const std::string text = Get();
  // The file must start with the header line and the nick line, each ended by CR LF: 15 + 9 = 24
  // bytes. The third line therefore starts at 24 and stops 2 bytes before the end.
  ASSERT_EQ(text.rfind("Qel User File\r\nAnn_Lee\r\n", 0), 0u) << text;
  const std::string third = text.substr(24, text.size() - 26);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_EQ(third.find("pa ss"), std::string::npos);  // never in plain text
  // The scrambled password holds no blank, "#", CR or LF, so it stays one line.
  EXPECT_EQ(third.find_first_of(" #\r\n"), std::string::npos);
  EXPECT_EQ(UnscrambleText(third, PasswordScrambleKey), "pa ss#$w");
  // Unscrambling with the default key must not give back the password.
  EXPECT_NE(UnscrambleText(third), "pa ss#$w");  // the addresses' key does not open it
  EXPECT_EQ(ReadUserFile(FPath), user);
}

TEST_F(UserFileTest, BrokenFilesCountAsAbsent) {
  const std::string good = ScrambleText("secret", PasswordScrambleKey);
  struct TCase {
    const char* What;
    std::string Text;
    bool Valid;
  } cases[] = {
      {"LF line ends", "Qel User File\nAnn\n" + good + "\n", true},
      {"no line break at the end", "Qel User File\r\nAnn\r\n" + good, true},
      {"another first line", "Qel User File 2\r\nAnn\r\n" + good + "\r\n", false},
      {"no password line", "Qel User File\r\nAnn\r\n", false},
      {"password not scrambled", "Qel User File\r\nAnn\r\nsecret\r\n", false},
      {"password scrambled with the addresses' key",
       "Qel User File\r\nAnn\r\n" + ScrambleText("secret") + "\r\n", false},
      {"nick breaks the nick rule", "Qel User File\r\nA n\r\n" + good + "\r\n", false},
      {"nick too long", "Qel User File\r\nAnnabelleLeeX\r\n" + good + "\r\n", false},
      {"empty", "", false},
      {"too large", "Qel User File\r\nAnn\r\n" + good + "\r\n" + std::string(2000, 'x'), false},
  };
  // By these cases, LF line ends and a missing final break are accepted. The first line must match
  // exactly, the nick must pass the nick rule, and the password line must unscramble with
  // PasswordScrambleKey. A file with 2000 extra bytes is refused.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    // Every case overwrites the same file before it is read.
    Put(c.Text);
    EXPECT_EQ(ReadUserFile(FPath).has_value(), c.Valid);
  }
}

TEST_F(UserFileTest, DeleteRemovesAndAMissingFileIsAbsent) {
  EXPECT_FALSE(ReadUserFile(FPath));
  // Deleting a file that is not there counts as success.
  EXPECT_TRUE(DeleteUserFile(FPath));  // nothing there: nothing to do
  ASSERT_TRUE(WriteUserFile(FPath, {"Ann", "secret"}));
  EXPECT_TRUE(UserFileExists(FPath));
  EXPECT_TRUE(DeleteUserFile(FPath));
  EXPECT_FALSE(UserFileExists(FPath));
  // A folder in the file's place cannot be written over and is not taken for a file.
  std::filesystem::create_directories(FPath);
  EXPECT_FALSE(ReadUserFile(FPath));
  EXPECT_FALSE(WriteUserFile(FPath, {"Ann", "secret"}));
}

}  // namespace
}  // namespace dorvessa
