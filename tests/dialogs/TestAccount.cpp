// The account dialogs against a scripted service: the lamps and which commands are open, the
// user file's Save and Delete, the Qels transfer's checks and question, the picture's choice
// and a failed upload, and the leader's card lines.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "FAcc1.h"
#include "FAcc2.h"
#include "UWordsRows.h"

namespace dorvessa {
namespace {

// Answers every request by a rule over its body; records the bodies.
class TScriptTransport : public TServiceTransport {
 public:
  // Left unset, every exchange fails. Exchange then reports Ok false with an empty Body, which the
  // dialogs have to treat as a service that cannot be reached.
  std::function<std::optional<std::string>(const THttpRequest&)> Answer;
  std::vector<THttpRequest> Requests;
  // The request is recorded before the rule runs, so a test can count requests even when they
  // fail. A nullopt from the rule becomes Ok false with an empty Body; a string becomes Ok true
  // with that string as the Body.
  THttpAnswer Exchange(const THttpRequest& request) override {
    Requests.push_back(request);
    const auto body = Answer ? Answer(request) : std::nullopt;
    THttpAnswer a;
    a.Ok = body.has_value();
    a.Body = body.value_or("");
    return a;
  }
};

// Each test gets a fresh temporary folder for the user file and a client over the scripted
// transport. Its prompts record what they are given instead of opening boxes. FYes is the answer
// to every question and stays No unless a test sets it.
class AccountDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    // The notices, questions, opened addresses and copied texts land in lists that the tests
    // compare whole, so one extra or missing prompt fails the test.
    FPrompts.Notice = [this](QWidget*, const QString& text) { FNotices << text; };
    FPrompts.Ask = [this](QWidget*, const QString& text) {
      FQuestions << text;
      return FYes;
    };
    FPrompts.OpenUrl = [this](const QString& url) { FOpened << url; };
    FPrompts.CopyText = [this](const QString& text) { FCopied << text; };
  }
  // Sets the account up as logged in without any request, with a fixed password and `qels` as R04.
  // The tests read R04 as the balance (10 gives the balance text "10") and State 2 as logged in;
  // the rated box turns it into 3 and back.
  void LogInAs(const char* nick, int32_t qels) {
    FAccount.State = 2;
    FAccount.User.Nick = nick;
    FAccount.User.Pw = "secret1";
    FAccount.User.R04 = qels;
  }
  // Each call builds a new dialog on the account as it stands, so a change made to FAccount
  // afterwards is tested through a dialog opened after that change.
  std::unique_ptr<TFAcc1> Open(bool forGame = false) {
    return std::make_unique<TFAcc1>(FAccount, forGame, TDialogContext{}, FPrompts, "13.12.2026");
  }

  // The order matters because members are built in declaration order. The client takes the
  // transport, and the account takes the client and a path inside the folder, so each must come
  // after what it uses.
  QTemporaryDir FDir;
  TScriptTransport FTransport;
  TServiceClient FClient{BuiltInAddresses(), FTransport};
  TAccount FAccount{FClient, UserFilePath(FDir.path().toStdString())};
  TAccountPrompts FPrompts;
  QStringList FNotices, FQuestions, FOpened, FCopied;
  bool FYes = false;
};

// The cases all type into one dialog and set all four fields each time, so no case leaks into the
// next. By the cases, 3 means good and 1 means refused. A Cyrillic city gives 2 and still allows
// both commands. Create goes off when any lamp shows 1, while Log in follows only the nick and the
// password.
TEST_F(AccountDialogTest, LampsAndCommandsFollowTheTypedFields) {
  auto form = Open();
  struct TCase {
    const char *Nick, *Password, *City, *EMail;
    int Lamps[4];
    bool Create, LogIn;
  } cases[] = {
      {"Ann", "secret", "Oslo", "a@b.no", {3, 3, 3, 3}, true, true},
      {"Ann", "secret", "Новосибирск", "a@b.no", {3, 3, 2, 3}, true, true},
      {"Анна", "secret", "Oslo", "a@b.no", {1, 3, 3, 3}, false, false},
      {"Ann", "abc", "Oslo", "a@b.no", {3, 1, 3, 3}, false, false},
      {"Ann", "secret", "Oslo", "@ab", {3, 3, 3, 1}, false, true},
      {"A", "secret", "Oslo", "a@b.no", {1, 3, 3, 3}, false, false},
      {"Ann", "secret", "Zürich", "a@b.no", {3, 3, 1, 3}, false, true},  // not in cp1251's letters
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Nick + std::string("/") + c.City + "/" + c.EMail);
    form->NickBox()->setText(QString::fromUtf8(c.Nick));
    form->PasswordBox()->setText(QString::fromUtf8(c.Password));
    form->CityBox()->setText(QString::fromUtf8(c.City));
    form->EMailBox()->setText(QString::fromUtf8(c.EMail));
    const TAccountLamps l = form->Lamps();
    // Both sides are wrapped in std::array so a failure prints all four lamps at once.
    EXPECT_EQ((std::array{l.Nick, l.Password, l.City, l.EMail}),
              (std::array{c.Lamps[0], c.Lamps[1], c.Lamps[2], c.Lamps[3]}));
    EXPECT_EQ(form->CreateButton()->isEnabled(), c.Create);
    EXPECT_EQ(form->LogInButton()->isEnabled(), c.LogIn);
  }
  EXPECT_EQ(form->NickBox()->maxLength(), 12);
  EXPECT_EQ(form->CityBox()->maxLength(), 15);
  EXPECT_EQ(form->EMailBox()->maxLength(), 30);
  EXPECT_FALSE(form->RatedBox()->isEnabled());
  EXPECT_FALSE(form->SaveButton()->isEnabled());
  EXPECT_TRUE(FTransport.Requests.empty());  // typing asks nothing
}

TEST_F(AccountDialogTest, ALoggedInAccountSavesAndDeletesTheUserFile) {
  LogInAs("Ann_Lee", 0);
  FAccount.User.City = "Oslo";
  auto form = Open(true);
  EXPECT_FALSE(form->NickBox()->isEnabled());
  EXPECT_EQ(form->NickBox()->text(), "Ann_Lee");
  EXPECT_EQ(form->LogInButton()->text(), WordText(Words::SignOut));
  EXPECT_TRUE(form->LogInButton()->isEnabled());
  EXPECT_FALSE(form->CreateButton()->isEnabled());
  ASSERT_TRUE(form->RatedBox()->isEnabled());
  // Two clicks must toggle State to 3 and back to 2, so the rated box writes straight into the
  // account.
  form->RatedBox()->click();
  EXPECT_EQ(FAccount.State, 3);
  form->RatedBox()->click();
  EXPECT_EQ(FAccount.State, 2);

  ASSERT_TRUE(form->SaveButton()->isEnabled());
  EXPECT_FALSE(form->DeleteButton()->isEnabled());
  // Save writes nick and password to the user file and swaps which of Save and Delete is enabled;
  // Delete removes the file and swaps them back.
  form->SaveClick();
  EXPECT_EQ(ReadUserFile(FAccount.UserFilePath()), (TUserFile{"Ann_Lee", "secret1"}));
  EXPECT_FALSE(form->SaveButton()->isEnabled());
  EXPECT_TRUE(form->DeleteButton()->isEnabled());
  form->DeleteClick();
  EXPECT_FALSE(FAccount.UserFileExists());
  EXPECT_TRUE(form->SaveButton()->isEnabled());

  // A rated game holds the account: no sign-out, no file, no rating box.
  FAccount.RatedGameOpen = true;
  auto held = Open(true);
  EXPECT_FALSE(held->LogInButton()->isEnabled());
  EXPECT_FALSE(held->SaveButton()->isEnabled());
  EXPECT_FALSE(held->RatedBox()->isEnabled());
  // LogInClick is called directly, past the disabled button, to show that the sign-out itself
  // refuses while a rated game is open: State stays 2.
  held->LogInClick();
  EXPECT_EQ(FAccount.State, 2);
}

TEST_F(AccountDialogTest, ALogInTheServiceRefusesSaysSoAndStaysLoggedOut) {
  // Only a request whose body carries label0=0 gets an answer, and that answer is "no". The test
  // expects this as a refusal: one LoginFailed notice, State 1 and a nick box that can still be
  // edited.
  FTransport.Answer = [](const THttpRequest& r) -> std::optional<std::string> {
    if (r.Body.find("label0=0") != std::string::npos) return "no\n";
    return std::nullopt;
  };
  auto form = Open();
  form->NickBox()->setText("Ann_Lee");
  form->PasswordBox()->setText("wrong12");
  form->LogInClick();
  EXPECT_EQ(FNotices, QStringList{WordText(Words::LoginFailed)});
  EXPECT_EQ(FAccount.State, 1);
  EXPECT_TRUE(form->NickBox()->isEnabled());
}

TEST_F(AccountDialogTest, TransferChecksTheAmountBeforeAskingAndAsksInTheWrittenWords) {
  LogInAs("Ann_Lee", 10);
  auto form = Open();
  form->RecipientBox()->setText("Bob");
  const struct {
    int Amount;
    TWordRow Notice;
  } refused[] = {{11, Words::NotEnoughQels}, {0, Words::EmptyTransfer}};
  for (const auto& r : refused) {
    FNotices.clear();
    form->AmountBox()->setValue(r.Amount);
    form->TransferClick();
    EXPECT_EQ(FNotices, QStringList{WordText(r.Notice)});
  }
  EXPECT_TRUE(FQuestions.isEmpty());
  EXPECT_TRUE(FTransport.Requests.empty());
  // The whole balance may go; answered No, nothing is sent.
  form->AmountBox()->setValue(10);
  form->TransferClick();
  // With FYes false the question is asked once and answered No. The expected text fixes exactly
  // how recipient and amount are written into it.
  ASSERT_EQ(FQuestions.size(), 1);
  EXPECT_EQ(FQuestions[0], "Do you really want to transfer to a club member \"Bob\" 10 Qels?");
  EXPECT_TRUE(FTransport.Requests.empty());
  // Answered Yes with the service gone: "No Connect!", the balance kept.
  FYes = true;
  FNotices.clear();
  // No Answer rule is set, so the transport fails; the dialog must report no connection and leave
  // the balance text at 10.
  form->TransferClick();
  EXPECT_EQ(FNotices, QStringList{WordText(Words::NoConnectExclaim)});
  EXPECT_EQ(form->BalanceText(), "10");
}

TEST_F(AccountDialogTest, LeaderLinesCopyTextsAndOpenOnlyWebAddresses) {
  FAccount.LeaderCard.Ok = true;
  TInfo14& c = FAccount.LeaderCard.Value;
  c.Telephone = "+47 1234";
  c.WebSite = "https://example.org/boris";
  c.VK = "file:///etc/passwd";
  c.OK = "javascript:alert(1)";
  auto form = Open();
  // Index 3 holds the telephone, which is copied with a notice. Indexes 5, 7 and 8 hold the web
  // site and two addresses that are not web addresses, and 99 is out of range. Only the https
  // address may reach OpenUrl.
  form->LeaderLineClick(3);
  EXPECT_EQ(FCopied, QStringList{"+47 1234"});
  EXPECT_EQ(FNotices, QStringList{WordText(Words::CopiedToClipboard)});
  form->LeaderLineClick(5);
  form->LeaderLineClick(7);
  form->LeaderLineClick(8);
  form->LeaderLineClick(99);
  EXPECT_EQ(FOpened, QStringList{"https://example.org/boris"});
}

TEST_F(AccountDialogTest, OnlyA200By250JpegIsTakenAndAFailedUploadSaysSo) {
  LogInAs("Ann_Lee", 0);
  TFAcc2 form(FAccount, TDialogContext{}, FPrompts);
  const auto write = [&](const char* name, QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = FDir.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(image.save(path, format));
    return path;
  };
  // Only a JPEG of exactly 200 by 250 is taken. A PNG of that size, a JPEG one pixel wider, the
  // turned 250 by 200 JPEG and a missing file each get the PhotoFormat notice and leave the
  // refresh button off.
  const struct {
    QString Path;
    bool Taken;
  } cases[] = {{write("a.png", {200, 250}, "PNG"), false},
               {write("b.jpg", {201, 250}, "JPG"), false},
               {write("c.jpg", {250, 200}, "JPG"), false},
               {FDir.filePath("missing.jpg"), false},
               {write("d.jpg", {200, 250}, "JPG"), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path.toStdString());
    FNotices.clear();
    EXPECT_EQ(form.ChoosePicture(c.Path), c.Taken);
    EXPECT_EQ(FNotices.isEmpty(), c.Taken);
    if (!c.Taken) {
      EXPECT_EQ(FNotices, QStringList{WordText(Words::PhotoFormat)});
    }
    EXPECT_EQ(form.RefreshPhotoButton()->isEnabled(), c.Taken);
  }
  // The service refuses: the message, and the photo may be sent again.
  FTransport.Answer = [](const THttpRequest&) { return std::nullopt; };
  form.RefreshPhotoClick();
  EXPECT_EQ(FNotices, QStringList{WordText(Words::PhotoUploadFailed)});
  EXPECT_TRUE(form.RefreshPhotoButton()->isEnabled());
  ASSERT_EQ(FTransport.Requests.size(), 1u);
  EXPECT_EQ(FTransport.Requests[0].ContentType, "image/jpeg");
  EXPECT_TRUE(FTransport.Requests[0].Url.ends_with("/Ann_Lee.jpg"));
  // Accepted: fetched back, the button off again.
  FTransport.Answer = [](const THttpRequest& r) -> std::optional<std::string> {
    return r.Post ? std::string("ok\n") : std::string("\xFF\xD8\xFF\xD9", 4);
  };
  FNotices.clear();
  form.RefreshPhotoClick();
  EXPECT_TRUE(FNotices.isEmpty());
  EXPECT_FALSE(form.RefreshPhotoButton()->isEnabled());
  EXPECT_TRUE(FAccount.Picture.Ok);
}

}  // namespace
}  // namespace dorvessa
