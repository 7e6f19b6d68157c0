// The window's account against the real service on 127.0.0.1: the saved account logs in at
// start-up, member button 5 and the lamp show it, the information display reads its values;
// with the service stopped the window starts logged out, shows "00" with ": NO CONNECT", the
// local game is played, and neither the user file nor the club changes.
#include <fstream>

#include "UHistory.h"
#include "UServiceProcess.h"
#include "UUserFile.h"
#include "WindowFixture.h"

namespace dorvessa::test {
namespace {

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class WindowAccountTest : public TWindowFixture {
 protected:
  void SetUp() override {
    TWindowFixture::SetUp();
    ASSERT_TRUE(FService.Ready()) << FService.Log();
    TQelUser u;
    u.Nick = "Ann_Lee";
    u.Pw = "secret1";
    u.City = "Oslo";
    u.Country1 = "Norway";
    u.Country2 = "1-035";
    u.Sex = 'W';
    u.EMail = "ann@example.org";
    u.DateR = "13.12.2026";
    ASSERT_EQ(FClient.AccountRegister(u), 0);
    ASSERT_TRUE(QDir().mkpath(FamilyDir()));
    ASSERT_TRUE(WriteUserFile(UserFilePath(FamilyDir().toStdString()), {"Ann_Lee", "secret1"}));
  }
  QString FamilyDir() const { return FHome.path() + "/qel"; }
  std::string UserPath() const { return UserFilePath(FamilyDir().toStdString()); }
  // A window whose service directory is the test's service; the first start writes the
  // settings, so the second one reads the directory and with it the account address.
  TForm1& Start(int windowSize = SmallWindow) {
    FForm.reset();
    return Open(windowSize, [this](TForm1& form) {
      TServiceAddresses a = form.Online().Client().Addresses();
      a.Directory = FService.Addresses().Directory;
      form.Online().Client().SetAddresses(a);
    });
  }

  TServiceProcess FService;
  TBlockingWaiter FWaiter;
  TCurlTransport FTransport{FWaiter};
  TServiceClient FClient{FService.Addresses(), FTransport};
};

TEST_F(WindowAccountTest, TheSavedAccountLogsInAtStartAndTakesButtonFive) {
  Start();
  TForm1& form = Start(4);  // the larger window shows the information display
  ASSERT_EQ(form.Online().Client().Addresses().Account, FService.Addresses().Account);
  EXPECT_EQ(form.State().AccountState, 2);
  EXPECT_TRUE(form.Account().UserFileSaved);
  EXPECT_TRUE(form.Button5->text().startsWith(QStringLiteral("Ann_Lee"))) << form.Button5->text().toStdString();
  // The information display's values come from the service.
  const struct {
    int Mode;
    std::string Value;
  } modes[] = {{6, "0"}, {7, "1"}, {5, "0"}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.Mode);
    const TInfoValue value = ReadInfoValue(form.Online().Client(), m.Mode, form.Account());
    EXPECT_TRUE(value.Connected);
    EXPECT_EQ(value.Value, m.Value);
  }
  EXPECT_TRUE(form.InfoValue().Connected);
  // Signed out, the balance is not shown.
  form.Account().SignOut();
  EXPECT_FALSE(ReadInfoValue(form.Online().Client(), 6, form.Account()).Connected);
}

TEST_F(WindowAccountTest, WithTheServiceStoppedTheGameIsPlayedAndNothingChanges) {
  Start();
  Start();
  ASSERT_EQ(FForm->State().AccountState, 2);
  FForm.reset();
  const std::string user = Bytes(UserPath());
  const std::string club = Bytes(ClubPath());
  FService.Stop();

  TForm1& form = Start(4);
  EXPECT_EQ(form.State().AccountState, 1);  // logged out without a word
  EXPECT_EQ(std::count(FDialogs->Log.begin(), FDialogs->Log.end(), "Message"), 0);
  EXPECT_FALSE(form.Button5->text().startsWith(QStringLiteral("Ann_Lee")));
  EXPECT_FALSE(form.InfoValue().Connected);
  for (int mode = 1; mode <= 7; ++mode) {
    SCOPED_TRACE(mode);
    const TInfoValue value = ReadInfoValue(form.Online().Client(), mode, form.Account());
    EXPECT_FALSE(value.Connected);
    const TInfoFace face = InfoFace(mode, value, LanguageEnglish);
    EXPECT_EQ(face.Digits, "00");
    EXPECT_TRUE(face.Hint.ends_with(": NO CONNECT"));
  }
  EXPECT_EQ(Bytes(UserPath()), user);
  EXPECT_EQ(Bytes(ClubPath()), club);

  // The local game goes on: a newcomer plays a deal and is entered in the club.
  FDialogs->Welcome.push_back({true, "Clara", "x"});
  Click(form.Button6);
  ASSERT_TRUE(form.State().GameRunning);
  EXPECT_EQ(PlayToMenu(1), 1);
  EXPECT_TRUE(form.MenuShown());
  EXPECT_TRUE(MemberRow(ClubPath(), "Clara").has_value());
  EXPECT_EQ(Bytes(UserPath()), user);
}

// "Play global rating" from member button 5: the deposit opens a rated game of four deals for
// the account; its end settles with the service, writes an account line to the history, leaves
// the club file alone and returns the account to logged in.
TEST_F(WindowAccountTest, ARatedGameIsSettledWithTheServiceAndLeavesTheClubAlone) {
  Start();
  TForm1& form = Start();
  ASSERT_EQ(form.State().AccountState, 2);
  const std::string club = Bytes(ClubPath());
  form.MutableState().AccountState = 3;  // ticked in the account dialog
  ASSERT_TRUE(form.StartAccountGame());
  ASSERT_TRUE(form.State().GameRunning);
  EXPECT_TRUE(form.Account().RatedGameOpen);
  const TAnswer<TQelGame> deposit = FClient.GameRecordRead("Ann_Lee", "secret1");
  ASSERT_TRUE(deposit.Ok);
  EXPECT_EQ(deposit.Value.Kon, 4) << "the four deals are announced before the first";

  EXPECT_EQ(PlayToMenu(), 4) << "a rated game ends after its four deals";
  ASSERT_TRUE(form.MenuShown());
  const TAnswer<TQelGame> settled = FClient.GameRecordRead("Ann_Lee", "secret1");
  ASSERT_TRUE(settled.Ok);
  EXPECT_EQ(settled.Value.Kon, 4);
  EXPECT_EQ(settled.Value.KonL, 4);
  EXPECT_EQ(settled.Value.Score, form.State().GameScore);
  EXPECT_EQ(form.State().AccountState, 2);
  EXPECT_FALSE(form.Account().RatedGameOpen);
  EXPECT_EQ(Bytes(ClubPath()), club);
  const THistoryCheck history = CheckHistoryFile(ProgramDir(), "Dorvessa4", 1);
  ASSERT_TRUE(history.Valid);
  const std::vector<THistoryRow> rows = HistoryRows(history);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Kind, 'A');
  EXPECT_TRUE(rows[0].Player.starts_with("Ann_Lee")) << rows[0].Player;
}

// A deposit the service cannot take starts no game and logs the player out.
TEST_F(WindowAccountTest, ARatedGameWithoutItsDepositDoesNotStart) {
  Start();
  TForm1& form = Start();
  ASSERT_EQ(form.State().AccountState, 2);
  FService.Stop();
  form.MutableState().AccountState = 3;
  EXPECT_FALSE(form.StartAccountGame());
  EXPECT_FALSE(form.State().GameRunning);
  EXPECT_EQ(form.State().AccountState, 1);
  EXPECT_FALSE(form.Account().RatedGameOpen);
}

}  // namespace
}  // namespace dorvessa::test
