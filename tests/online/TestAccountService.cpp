// The player's account against the real service on 127.0.0.1, a fresh database for each test:
// registration, log-in, the saved account at the next start, the picture, and the service
// going away in the middle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UAccount.h"
#include "UServiceProcess.h"

namespace dorvessa {
namespace {

// The smallest JPEG stream the service reads a size from.
std::string Jpeg(int width, int height) {
  // Starts from a fixed 13-byte head; the length 13 is given because the literal holds zero bytes,
  // and the plain constructor would stop at the first of them.
  std::string j("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x0B\x08", 13);
  // Height, then width, each as two bytes with the high byte first. Jpeg(201, 250) appends 0x00
  // 0xFA for the height, then 0x00 0xC9 for the width. Only the low 16 bits of each value survive.
  j += static_cast<char>(height >> 8);
  j += static_cast<char>(height & 0xFF);
  j += static_cast<char>(width >> 8);
  j += static_cast<char>(width & 0xFF);
  // The length 6 is needed here too, because the tail contains a zero byte.
  j += std::string("\x01\x01\x11\x00\xFF\xD9", 6);
  return j;
}

// Each test gets its own service process, and a "family" folder under that service's folder that
// holds the user file. Every TAccount and the direct FClient calls share one client built on that
// service's addresses.
class AccountServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    // Asserting in SetUp stops the test before any request if the service never came up. The log
    // says why.
    ASSERT_TRUE(FService.Ready()) << FService.Log();
    FFamily = FService.Folder() / "family";
    std::filesystem::create_directories(FFamily);
  }
  void TearDown() override {
    // The service log is printed only for a failed test, so passing runs stay quiet.
    if (HasFailure()) std::cerr << "service log:\n" << FService.Log();
  }
  std::string UserPath() const { return UserFilePath(FFamily.string()); }
  // A fresh account object, as a new start of the program has.
  TAccount NewStart() { return TAccount(FClient, UserPath()); }
  // The form as a player types it. DateR is left unset because Register takes the date as its own
  // argument, and the tests check that the date comes back in User.DateR.
  static TQelUser Typed(const std::string& nick, const std::string& pw) {
    TQelUser u;
    u.Nick = nick;
    u.Pw = pw;
    u.City = "Oslo";
    u.Country1 = "Norway";
    u.Country2 = "1-035";
    u.Sex = 'W';
    u.EMail = "ann@example.org";
    return u;
  }
  // Reads the user file as raw bytes, so a test can prove that a later step left it byte-for-byte
  // unchanged.
  std::string FileBytes() const {
    std::ifstream in(UserPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Members are built in declaration order. FService must exist before FClient reads its
  // Addresses(), and FWaiter before FTransport, which is handed FWaiter. Reordering these fields
  // breaks construction.
  test::TServiceProcess FService;
  std::filesystem::path FFamily;
  TBlockingWaiter FWaiter;
  TCurlTransport FTransport{FWaiter};
  TServiceClient FClient{FService.Addresses(), FTransport};
};

TEST_F(AccountServiceTest, RegisterLogInWrongPasswordAndSignOut) {
  TAccount account = NewStart();
  // The third argument is the "Play global rating" choice. With true, a successful registration
  // leaves State at 3, and fills the club count and game record at once.
  EXPECT_EQ(account.Register(Typed("Ann_Lee", "secret1"), "13.12.2026", true),
            TRegisterResult::Created);
  EXPECT_EQ(account.State, 3);  // "Play global rating" was checked
  EXPECT_EQ(account.User.DateR, "13.12.2026");
  EXPECT_EQ(account.User.City, "Oslo");
  EXPECT_EQ(account.User.Country2, "1-035");
  EXPECT_TRUE(account.ClubCount.Ok);
  EXPECT_EQ(account.ClubCount.Value, 1);
  EXPECT_TRUE(account.Game.Ok);

  TAccount other = NewStart();
  // The same nick in lower case is refused as taken, so the service compares nicks without regard
  // to case.
  EXPECT_EQ(other.Register(Typed("ann_lee", "another"), "13.12.2026", false),
            TRegisterResult::NickTaken);
  // A refused registration changes nothing: State stays 1 and DateR keeps its default.
  EXPECT_EQ(other.State, 1);
  EXPECT_EQ(other.User.DateR, "00.00.0000");

  // A wrong password and an unknown nick both return false, and neither fills Game or ClubCount.
  EXPECT_FALSE(other.LogIn("Ann_Lee", "wrong12"));
  EXPECT_EQ(other.State, 1);
  EXPECT_FALSE(other.Game.Ok);
  EXPECT_FALSE(other.ClubCount.Ok);
  EXPECT_FALSE(other.LogIn("Nobody", "secret1"));

  ASSERT_TRUE(other.LogIn("Ann_Lee", "secret1"));
  // A plain log-in gives State 2, not the 3 that a registration with the rating choice gave.
  EXPECT_EQ(other.State, 2);
  EXPECT_EQ(other.User.City, "Oslo");
  EXPECT_EQ(other.User.Sex, 'W');
  EXPECT_TRUE(other.Game.Ok);
  EXPECT_TRUE(other.Card.Ok);
  // SignOut returns to State 1 and drops the picture that the log-in loaded.
  other.SignOut();
  EXPECT_EQ(other.State, 1);
  EXPECT_FALSE(other.Picture.Ok);
}

TEST_F(AccountServiceTest, TheSavedAccountLogsInAtTheNextStartUntilDeleted) {
  {
    TAccount first = NewStart();
    // With no user file at UserPath, AutoLogIn does nothing and the account stays logged out.
    first.AutoLogIn();
    EXPECT_EQ(first.State, 1);  // no user file yet
    EXPECT_FALSE(first.UserFileSaved);
    ASSERT_EQ(first.Register(Typed("Ann_Lee", "secret1"), "13.12.2026", false),
              TRegisterResult::Created);
    // The inner block ends before `second` is built, so each account is a separate start that
    // shares only the file on disk.
    ASSERT_TRUE(first.SaveUserFile());
    EXPECT_TRUE(first.UserFileSaved);
  }
  TAccount second = NewStart();
  second.AutoLogIn();
  EXPECT_EQ(second.State, 2);
  EXPECT_TRUE(second.UserFileSaved);
  EXPECT_EQ(second.User.Nick, "Ann_Lee");
  EXPECT_EQ(second.User.City, "Oslo");
  // After the file is deleted, a later start has nothing to log in with.
  ASSERT_TRUE(second.DeleteUserFile());
  EXPECT_FALSE(second.UserFileSaved);
  TAccount third = NewStart();
  third.AutoLogIn();
  EXPECT_EQ(third.State, 1);  // nobody logs in after "Delete"
}

TEST_F(AccountServiceTest, ASavedPasswordWithBlankHashOrDollarIsSentWithDashes) {
  TAccount account = NewStart();
  ASSERT_EQ(account.Register(Typed("Ann_Lee", "se-cr-t-1"), "13.12.2026", false),
            TRegisterResult::Created);
  // The file holds the password with a blank, '#' and '$' where the registered one has dashes. The
  // account with "se-cr-t-1" is still reached, because those three characters are sent as '-': "se
  // cr#t$1" becomes "se-cr-t-1".
  ASSERT_TRUE(WriteUserFile(UserPath(), {"Ann_Lee", "se cr#t$1"}));
  TAccount next = NewStart();
  next.AutoLogIn();
  EXPECT_EQ(next.State, 2);
}

TEST_F(AccountServiceTest, PictureUploadIsShownToOthersAndBadUploadsAreRefused) {
  TAccount ann = NewStart();
  ASSERT_EQ(ann.Register(Typed("Ann_Lee", "secret1"), "13.12.2026", false),
            TRegisterResult::Created);
  TAccount bob = NewStart();
  ASSERT_EQ(bob.Register(Typed("Bob", "secret2"), "13.12.2026", false), TRegisterResult::Created);

  // These uploads go straight through the client, not through a TAccount, so the nick and password
  // can be set to values no logged-in account would send.
  struct TCase {
    const char* What;
    std::string Nick, Password, Jpeg;
  } refused[] = {
      {"wrong size", "Ann_Lee", "secret1", Jpeg(201, 250)},
      {"not a JPEG", "Ann_Lee", "secret1", "GIF89a not a picture"},
      {"wrong password", "Ann_Lee", "secret2", Jpeg(200, 250)},
      {"another's name", "Bob", "secret1", Jpeg(200, 250)},
      {"a name that leaves the folder", "../Ann_Lee", "secret1", Jpeg(200, 250)},
      {"too large", "Ann_Lee", "secret1", Jpeg(200, 250) + std::string(200 * 1024, '\0')},
  };
  for (const TCase& c : refused) {
    SCOPED_TRACE(c.What);
    // 201×250 is refused, while the same stream at 200×250 is accepted further down.
    EXPECT_FALSE(FClient.PictureUpload(c.Nick, c.Password, c.Jpeg));
  }
  // After all the refusals, a fetch still fails, so no refused upload left a file behind.
  EXPECT_FALSE(FClient.PictureFetch("Ann_Lee").Ok);  // nothing was stored

  const std::string picture = Jpeg(200, 250);
  // A successful upload also puts the picture into ann.Picture.
  ASSERT_TRUE(ann.UploadPicture(picture));
  ASSERT_TRUE(ann.Picture.Ok);
  EXPECT_EQ(ann.Picture.Value, picture);
  // Another player sees it, whatever case the name is written in.
  EXPECT_EQ(FClient.PictureFetch("ann_lee").Value, picture);
  bob.SignOut();
  // Once signed out, UploadPicture returns false at once.
  EXPECT_FALSE(bob.UploadPicture(picture));  // logged out: nothing is sent
}

TEST_F(AccountServiceTest, TheServiceStoppedInTheMiddleCorruptsNothing) {
  TAccount account = NewStart();
  ASSERT_EQ(account.Register(Typed("Ann_Lee", "secret1"), "13.12.2026", false),
            TRegisterResult::Created);
  ASSERT_TRUE(account.SaveUserFile());
  const std::string saved = FileBytes();
  // From here on, every request fails to connect.
  FService.Stop();

  TAccount next = NewStart();
  next.AutoLogIn();
  EXPECT_EQ(next.State, 1);           // logged out, without a word
  EXPECT_TRUE(next.UserFileSaved);    // the file is still the account's
  EXPECT_EQ(FileBytes(), saved);      // and unchanged
  EXPECT_FALSE(next.LogIn("Ann_Lee", "secret1"));
  // An unreachable service gives Failed, not NickTaken.
  EXPECT_EQ(next.Register(Typed("Bob", "secret2"), "13.12.2026", false), TRegisterResult::Failed);
  EXPECT_EQ(next.State, 1);

  // The logged-in account keeps its state; its reads report "No Connect".
  account.RefreshRecord();
  EXPECT_FALSE(account.Game.Ok);
  account.ReadForDialog();
  EXPECT_FALSE(account.TopTen.Ok);
  EXPECT_FALSE(account.ClubCount.Ok);
  EXPECT_EQ(account.State, 2);
  EXPECT_EQ(account.Transfer("Bob", 1), TTransferResult::NoConnect);
  EXPECT_FALSE(account.UploadPicture(Jpeg(200, 250)));
  EXPECT_EQ(FileBytes(), saved);
  EXPECT_EQ(ReadUserFile(UserPath())->Nick, "Ann_Lee");
}

}  // namespace
}  // namespace dorvessa
