// The welcome dialog's log-in: the checks of "Ok" in their order, the boxes' limits and the
// name it proposes, driven through the widgets as a player would.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "DialogTestKit.h"
#include "FPassword.h"
#include "UClubFile.h"
#include "UClubRows.h"
#include "UClubSeed.h"
#include "USession.h"

namespace dorvessa {
namespace {

using test::TBoxWatcher;

// Members[i] fills club row i, so the slot numbers used below count from 1: slot 1 is Elena, slot
// 2 is Boris.
struct TMember {
  const char* Name;
  const char* Password;
};
// Boris has an empty password, which lets the cases check that an empty stored password accepts an
// empty entry and refuses any typed one.
constexpr TMember Members[] = {
    {"Elena", "rose"}, {"Boris", ""}, {"Clara", "c1"}, {"Dmitri", "d2"}, {"Eva", "e3"}};

// SetUp and TearDown both reset the language to 0, so a test that switches language cannot change
// the English error texts that other tests compare.
class WelcomeTest : public ::testing::Test {
 protected:
  void SetUp() override { SetLanguage(0); }
  void TearDown() override { SetLanguage(0); }

  // A club file holding the first `count` members.
  std::string Club(int count) {
    // Every call writes the same path, so each call replaces the club that the previous call
    // wrote.
    const std::string path = FDir.filePath(QStringLiteral("Dorvessa4.clb")).toStdString();
    TClubLines lines = InitialClubLines(false);
    for (int i = 0; i < count; ++i)
      lines[static_cast<std::size_t>(i)] = BuildMemberRow(Members[i].Name, 2.0 - i * 0.25, 40, 3,
                                                          EncodePassword(Members[i].Password));
    EXPECT_TRUE(WriteClubFile(TClubFile{path, true}, lines).Ok);
    return path;
  }

  // Each test gets a fresh temporary directory, so club files never carry over from one test to
  // the next.
  QTemporaryDir FDir;
  TDialogContext FContext;
};

// Types the text character by character as key presses (QTest's key clicks take Latin-1 only),
// so the box's validator and length limit see every character.
void Type(QLineEdit* box, const QString& text) {
  // Clearing first makes each call replace the box text instead of appending to it.
  box->clear();
  for (const QChar c : text) {
    // Key code 0 with a text payload carries any character, including ones with no Latin-1 key.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &release);
  }
}

// Slot is either a 1-based member row or SlotNewcomer. Focus names the box that must hold focus
// after a refusal, and ResultName is the name expected in the result on acceptance.
struct TLogInCase {
  const char* What;
  int Members;
  int Slot;
  const char* Name;  // typed into the name box (new players only); nullptr leaves it
  const char* Password;
  const char* Confirm;
  bool Accepted;
  const char* Error;  // English text of the error box
  TWelcomeField Focus;
  const char* ResultName;
};

TEST_F(WelcomeTest, OkChecksInTheirOrder) {
  // Every case compares the first error box only, so these cases fix the order of the checks: the
  // name is checked first, then the password or its confirmation.
  const TLogInCase cases[] = {
      {"member, right password", 2, 1, nullptr, "rose", "", true, "", TWelcomeField::Name, "Elena"},
      {"member, wrong password", 2, 1, nullptr, "rosa", "", false, "The incorrect password!",
       TWelcomeField::Password, ""},
      {"member, password of another case", 2, 1, nullptr, "Rose", "", false,
       "The incorrect password!", TWelcomeField::Password, ""},
      {"member, no password typed", 2, 1, nullptr, "", "", false, "The incorrect password!",
       TWelcomeField::Password, ""},
      {"member, trailing blank equals the padding", 2, 1, nullptr, "rose ", "", true, "",
       TWelcomeField::Name, "Elena"},
      {"member with an empty password", 2, 2, nullptr, "", "", true, "", TWelcomeField::Name,
       "Boris"},
      {"member with an empty password, typed one", 2, 2, nullptr, "b", "", false,
       "The incorrect password!", TWelcomeField::Password, ""},
      {"new player, empty name", 2, SlotNewcomer, "", "ab", "ab", false, "Incorrect name!",
       TWelcomeField::Name, ""},
      {"new player, blanks only", 2, SlotNewcomer, "   ", "ab", "ab", false, "Incorrect name!",
       TWelcomeField::Name, ""},
      {"empty name is checked before the passwords", 2, SlotNewcomer, "", "ab", "xy", false,
       "Incorrect name!", TWelcomeField::Name, ""},
      {"new player, passwords differ", 2, SlotNewcomer, "Zoe", "abc", "abd", false,
       "The passwords do not coincide!", TWelcomeField::Password, ""},
      {"new player, confirmation missing", 2, SlotNewcomer, "Zoe", "abc", "", false,
       "The passwords do not coincide!", TWelcomeField::Password, ""},
      {"new player, no password at all", 2, SlotNewcomer, "Zoe", "", "", true, "",
       TWelcomeField::Name, "Zoe"},
      {"new player into a full club", 5, SlotNewcomer, "Zoe", "x", "x", true, "",
       TWelcomeField::Name, "Zoe"},
      {"new player, blanks around the name", 0, SlotNewcomer, "  Zoe Ann  ", "x", "x", true, "",
       TWelcomeField::Name, "Zoe Ann"},
  };
  // Each case writes a fresh club and builds a fresh form, so no case's typing or result reaches
  // the next one.
  for (const TLogInCase& c : cases) {
    SCOPED_TRACE(c.What);
    TWelcomeSetup setup;
    setup.Slot = c.Slot;
    setup.ClubPath = Club(c.Members);
    TFormPassword form(setup, FContext);
    form.show();
    if (c.Name) Type(form.NameBox(), QString::fromUtf8(c.Name));
    Type(form.PasswordBox(), QString::fromUtf8(c.Password));
    // The confirmation box is typed into only for newcomers, because it is disabled for members.
    if (c.Slot == SlotNewcomer) Type(form.ConfirmBox(), QString::fromUtf8(c.Confirm));
    // The watcher is created just before Ok is clicked, so it records only the boxes that this
    // click raises.
    TBoxWatcher boxes;
    QTest::mouseClick(form.OkButton(), Qt::LeftButton);

    EXPECT_EQ(form.result() == QDialog::Accepted, c.Accepted);
    // Both the dialog's result code and Result().SetupDone must agree with the expected outcome.
    EXPECT_EQ(form.Result().SetupDone, c.Accepted);
    if (c.Accepted) {
      EXPECT_TRUE(boxes.Texts.isEmpty());
      EXPECT_FALSE(form.isVisible());
      EXPECT_EQ(form.Result().Name, c.ResultName);
      // The password comes back exactly as typed, so in the trailing-blank case it is "rose " with
      // the blank kept.
      EXPECT_EQ(form.Result().Password, c.Password);
    } else {
      // Exactly one box appears per refused Ok, which shows that checking stops at the first
      // failed rule.
      ASSERT_EQ(boxes.Texts.size(), 1);
      EXPECT_EQ(boxes.Texts[0].toStdString(), c.Error);
      EXPECT_TRUE(form.isVisible());
      // After a refusal, focus returns to the box that has to be corrected.
      QLineEdit* focus = c.Focus == TWelcomeField::Name ? form.NameBox() : form.PasswordBox();
      EXPECT_EQ(form.focusWidget(), focus);
    }
  }
}

// The member's name comes from the club row and cannot be edited, so the password box is the only
// enabled entry field and takes the initial focus.
TEST_F(WelcomeTest, MemberSeesStoredNameAndOnlyThePasswordBoxes) {
  TWelcomeSetup setup;
  setup.Slot = 1;
  setup.ClubPath = Club(2);
  TFormPassword form(setup, FContext);
  EXPECT_EQ(form.NameBox()->text(), QStringLiteral("Elena"));
  EXPECT_FALSE(form.NameBox()->isEnabled());
  EXPECT_FALSE(form.ConfirmBox()->isEnabled());
  EXPECT_TRUE(form.PasswordBox()->isEnabled());
  EXPECT_TRUE(form.PasswordBox()->text().isEmpty());
  EXPECT_EQ(form.focusWidget(), form.PasswordBox());
}

// A member row that cannot be read shows no name, and the name check stops the log-in.
TEST_F(WelcomeTest, MemberOfAMissingClubFileCannotLogIn) {
  TWelcomeSetup setup;
  setup.Slot = 1;
  setup.ClubPath = FDir.filePath(QStringLiteral("none.clb")).toStdString();
  TFormPassword form(setup, FContext);
  form.show();
  // Five blanks are typed, yet the error is about the name: with no readable row, the name check
  // runs first and stops the log-in before the password is compared.
  Type(form.PasswordBox(), QStringLiteral("     "));
  TBoxWatcher boxes;
  QTest::mouseClick(form.OkButton(), Qt::LeftButton);
  EXPECT_NE(form.result(), QDialog::Accepted);
  ASSERT_EQ(boxes.Texts.size(), 1);
  EXPECT_EQ(boxes.Texts[0], QStringLiteral("Incorrect name!"));
  EXPECT_FALSE(form.Result().SetupDone);
}

TEST_F(WelcomeTest, ProposedNameOfANewPlayer) {
  struct TCase {
    const char* Last;
    const char* Running;
    const char* Shown;
  };
  // LastName is trimmed and kept only if it fits in 20 characters, otherwise "Mr.X" is proposed. A
  // non-empty RunningName, trimmed of its padding, takes priority over LastName.
  const TCase cases[] = {
      {"Olga", "", "Olga"},
      {"  Olga  ", "", "Olga"},
      {"", "", "Mr.X"},
      {"ABCDEFGHIJKLMNOPQRSTU", "", "Mr.X"},  // 21 characters do not fit
      {"ABCDEFGHIJKLMNOPQRST", "", "ABCDEFGHIJKLMNOPQRST"},
      {"Olga", "Elena               ", "Elena"},  // during a game: the current player
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Last);
    TWelcomeSetup setup;
    setup.LastName = c.Last;
    setup.RunningName = c.Running;
    TFormPassword form(setup, FContext);
    EXPECT_EQ(form.NameBox()->text().toStdString(), c.Shown);
    EXPECT_TRUE(form.NameBox()->isEnabled());
    EXPECT_TRUE(form.ConfirmBox()->isEnabled());
    EXPECT_EQ(form.focusWidget(), form.NameBox());
  }
}

// A default setup opens the newcomer form, so all three boxes are enabled.
TEST_F(WelcomeTest, BoxesTakeWhatTheClubFileCanStore) {
  TWelcomeSetup setup;
  TFormPassword form(setup, FContext);
  form.show();
  // Cyrillic is stored in cp1251; Chinese is not and is refused as it is typed.
  Type(form.NameBox(), QStringLiteral("Жора日本"));
  EXPECT_EQ(form.NameBox()->text(), QStringLiteral("Жора"));
  Type(form.NameBox(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
  // Of 25 typed letters only the first 20 are kept, which is the name box's limit.
  EXPECT_EQ(form.NameBox()->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
  Type(form.PasswordBox(), QStringLiteral("1234567"));
  // Of 7 typed digits only 5 are kept, and they are echoed as '#'.
  EXPECT_EQ(form.PasswordBox()->text(), QStringLiteral("12345"));
  EXPECT_EQ(form.PasswordBox()->displayText(), QStringLiteral("#####"));
  EXPECT_EQ(form.ConfirmBox()->echoMode(), QLineEdit::Password);

  // What the player typed reaches the result in the file's code page.
  Type(form.NameBox(), QStringLiteral("Жора"));
  Type(form.PasswordBox(), QStringLiteral("ёж"));
  Type(form.ConfirmBox(), QStringLiteral("ёж"));
  TBoxWatcher boxes;
  // Return in the confirmation box triggers the same checks as Ok.
  QTest::keyClick(form.ConfirmBox(), Qt::Key_Return);
  ASSERT_TRUE(form.Result().SetupDone);
  // Each Cyrillic character becomes a single byte, so four typed letters give four bytes and the
  // two-letter password gives two.
  EXPECT_EQ(form.Result().Name, "\xC6\xEE\xF0\xE0");
  EXPECT_EQ(form.Result().Password, "\xB8\xE6");
}

// Each form lives in its own block, so it is destroyed before the next one is built on the same
// setup.
TEST_F(WelcomeTest, EnterLogsInAndEscapeCancels) {
  TWelcomeSetup setup;
  setup.Slot = 1;
  setup.ClubPath = Club(1);
  {
    TFormPassword form(setup, FContext);
    form.show();
    Type(form.PasswordBox(), QStringLiteral("rose"));
    QTest::keyClick(form.PasswordBox(), Qt::Key_Return);
    EXPECT_TRUE(form.Result().SetupDone);
  }
  {
    TFormPassword form(setup, FContext);
    form.show();
    Type(form.PasswordBox(), QStringLiteral("rose"));
    // Escape hides the form without marking the setup done, even though a correct password was
    // typed.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.Result().SetupDone);
  }
}

TEST_F(WelcomeTest, OpenWelcomeRunsModallyUntilOkOrCancel) {
  TWelcomeSetup setup;
  setup.Slot = 2;
  setup.ClubPath = Club(2);
  // The lambda returns the Ok button only when the modal widget is a TFormPassword, so the armed
  // click can end OpenWelcome's modal loop. Slot 2 (Boris) needs no password, so nothing has to be
  // typed first.
  test::ClickWhenModal([](QWidget* w) -> QAbstractButton* {
    auto* form = qobject_cast<TFormPassword*>(w);
    return form ? form->OkButton() : nullptr;
  });
  const TWelcomeResult done = OpenWelcome(nullptr, setup, FContext);
  EXPECT_TRUE(done.SetupDone);
  EXPECT_EQ(done.Name, "Boris");

  // The same hook with Cancel makes OpenWelcome return a result with SetupDone false.
  test::ClickWhenModal([](QWidget* w) -> QAbstractButton* {
    auto* form = qobject_cast<TFormPassword*>(w);
    return form ? form->CancelButton() : nullptr;
  });
  EXPECT_FALSE(OpenWelcome(nullptr, setup, FContext).SetupDone);
}

TEST_F(WelcomeTest, SpeaksTheCurrentLanguage) {
  // Language 1 changes the title, the error text and the button caption of the box that Ok raises.
  SetLanguage(1);
  TWelcomeSetup setup;
  setup.Slot = 1;
  setup.ClubPath = Club(1);
  TFormPassword form(setup, FContext);
  form.show();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Добро пожаловать!"));
  Type(form.PasswordBox(), QStringLiteral("x"));
  TBoxWatcher boxes;
  QTest::mouseClick(form.OkButton(), Qt::LeftButton);
  ASSERT_EQ(boxes.Texts.size(), 1);
  EXPECT_EQ(boxes.Texts[0], QStringLiteral("Неверный пароль!"));
  EXPECT_EQ(boxes.Buttons, QStringList{QStringLiteral("Ок")});

  // Shown again after a change of language, it speaks the new one.
  form.hide();
  SetLanguage(0);
  form.show();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Welcome!"));
  EXPECT_EQ(form.OkButton()->text(), QStringLiteral("Ok"));
}

}  // namespace
}  // namespace dorvessa
