// The message boxes and questions: their exact texts in two languages, their buttons and the
// answers they give.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "DialogTestKit.h"
#include "UClubFile.h"
#include "UDialogMessages.h"
#include "UQelCardsButton.h"
#include "UWordsRows.h"

namespace dorvessa {
namespace {

// The language is global state and several tests switch to Russian, so English is restored after
// each test.
class MessagesTest : public ::testing::Test {
 protected:
  void TearDown() override { SetLanguage(0); }
};

// Each case sets the language before building its text, because the builders read the current
// language when they are called.
TEST_F(MessagesTest, TextsJoinedAsTheGameWordsThem) {
  struct TCase {
    int Language;
    // A function that builds one of the dialog texts from the words of the current language.
    QString (*Make)();
    const char* Expected;
  };
  const TCase cases[] = {
      {0, AbandonQuestionText,
       "You want to leave in the main menu?\nAll datas for want of it will be lost!"},
      {1, AbandonQuestionText,
       "Вы хотите выйти в главное меню?\nВсе данные при этом будут утеряны!"},
      {0, LeaveGameQuestionText,
       "You want to leave from game? All datas for want of it will be lost!"},
      {0, HelpExcuseText,
       "Excuse!\nThe file of the help is not translated to the English language."},
      {0, RepeatResultText, "Unable to write the result of the game! Repeat?"},
      {1, RepeatResultText, "Не удалось записать результат игры! Повторить?"},
  };
  for (const TCase& c : cases) {
    SetLanguage(c.Language);
    // The texts are compared as UTF-8 strings, so the Cyrillic cases test the conversion as well
    // as the words.
    EXPECT_EQ(c.Make().toStdString(), c.Expected);
  }
  SetLanguage(0);
  // NameChangedText puts the given name after the line break and the fixed label.
  EXPECT_EQ(NameChangedText(QStringLiteral("Olga")).toStdString(),
            "Your name and/or the password were successfully changed!\nNew name: Olga");
}

// Texts of the records are cp1251; a path is shown as the file system names it, so a home
// folder with letters outside ASCII reads right in the message.
TEST_F(MessagesTest, RecordsMessagesJoinWordsCp1251TextsAndPaths) {
  // A message is built from a chain of pieces: a word looked up by its key, raw text and a path.
  TRecordsMessage missing;
  // The path's bytes are UTF-8, as the file system names it, and they come out as "Jürgen/К"; the
  // text piece on the next line is read as cp1251, so its byte \xB9 comes out as "№".
  missing.Word(TRecordsWord::CantFindFile).Text(" \"").Path("/home/J\xC3\xBCrgen/\xD0\x9A.clb");
  missing.Text("\" \xB9");
  EXPECT_EQ(RecordsMessageText(missing),
            QStringLiteral("Can`t find the file \"/home/Jürgen/К.clb\" №"));

  TRecordsMessage attributes;
  // Marking the message as not an error does not change how its text is joined.
  attributes.IsError = false;
  attributes.Word(TRecordsWord::TheFile)
      .Text(" \"a.clb\" ")
      .Word(TRecordsWord::HasIncorrectAttributes)
      .Text("\n")
      .Word(TRecordsWord::ProgramWillBeIncorrect);
  // The language is switched after the message is built, yet the Russian words come out, so words
  // are looked up when RecordsMessageText runs, not when Word is called.
  SetLanguage(1);
  EXPECT_EQ(RecordsMessageText(attributes),
            QStringLiteral("Файл \"a.clb\" имеет неверные атрибуты!\n"
                           "Программа будет работать неправильно!"));
}

// The club file's messages name its path as the file system does, also in a home folder
// whose name has letters outside ASCII.
TEST_F(MessagesTest, ClubFileMessagesShowThePathAsItIs) {
  // The temporary directory stands in for a home folder whose path holds non-ASCII letters.
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString folder = home.filePath(QStringLiteral("Jürgen Łódź Клуб"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString path = folder + QStringLiteral("/Dorvessa4.clb");
  // encodeName gives the path in the file system's own byte encoding, which is the form the club
  // file receives.
  TClubFile missing{QFile::encodeName(path).toStdString()};
  // The file was never created, so the check reports that it cannot be found.
  const TClubCheck check = CheckClubFile(missing, true, false);
  // The expected text holds the original QString path, so the bytes must decode back to exactly
  // the same letters.
  EXPECT_EQ(RecordsMessageText(check.Message),
            WordText(Words::CantFindFile) + QStringLiteral(" \"") + path + QStringLiteral("\"!"));
}

// Only Yes counts as agreement; Cancel, which is what closing the box gives, counts the same as
// No.
TEST_F(MessagesTest, QuestionsAnswerYesOnlyWhenYesIsPressed) {
  struct TCase {
    QMessageBox::StandardButton Answer;
    bool Yes;
  };
  for (const TCase c : {TCase{QMessageBox::Yes, true}, TCase{QMessageBox::No, false},
                        TCase{QMessageBox::Cancel, false}}) {  // Cancel: the box is closed
    // The watcher answers the first box that opens with c.Answer and records its text, buttons and
    // title.
    test::TBoxWatcher boxes(c.Answer);
    EXPECT_EQ(AskAbandonGame(nullptr), c.Yes);
    ASSERT_EQ(boxes.Texts.size(), 1);
    EXPECT_EQ(boxes.Texts[0], AbandonQuestionText());
    // The box offers only Yes and No, even in the case where the watcher answers with Cancel.
    EXPECT_EQ(boxes.Buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    EXPECT_EQ(boxes.Titles[0], QStringLiteral("Dorvessa-Quartet"));
  }
}

TEST_F(MessagesTest, QuestionDefaultsToNo) {
  SetLanguage(1);
  // The box is built and checked without being shown, so no watcher is needed here.
  const auto box = MakeMessageBox(nullptr, TBoxKind::Question, LeaveGameQuestionText());
  ASSERT_NE(box->defaultButton(), nullptr);
  // No is the default button, so pressing Enter on a question does not confirm leaving the game.
  EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("Нет"));
  for (QAbstractButton* b : box->buttons())  // the program's skinned buttons
    EXPECT_NE(dynamic_cast<TQelCardsButton*>(b), nullptr);
  EXPECT_EQ(box->windowTitle(), QStringLiteral("Дорвесса-Квартет"));
}

TEST_F(MessagesTest, WriteOutcomesShowOnlyRealFailures) {
  // Ok is cleared by hand here, and the other fields give the disk-write error to be shown.
  TWriteOutcome failed;
  failed.Ok = false;
  failed.Message.Word(TRecordsWord::DiskWriteError);
  TWriteOutcome skipped;
  skipped.Ok = false;
  skipped.Skipped = true;
  skipped.Message.Word(TRecordsWord::DiskWriteError);

  test::TBoxWatcher boxes;
  // A default-built outcome opens no box.
  ShowWriteOutcome(nullptr, TWriteOutcome{});
  // A skipped outcome carries an error message but still opens no box.
  ShowWriteOutcome(nullptr, skipped);
  EXPECT_TRUE(boxes.Texts.isEmpty());
  ShowWriteOutcome(nullptr, failed);
  // Only the failure that was not skipped is shown, with its word in English.
  EXPECT_EQ(boxes.Texts, QStringList{QStringLiteral("Error of disk writing!")});
}

TEST_F(MessagesTest, AttentionBoxesAreTitledAttention) {
  test::TBoxWatcher boxes;
  // Only the missing-library box is titled "Attention"; the name-changed box carries the game's
  // name as its title.
  ShowMissingLibrary(nullptr, QStringLiteral("QelBackG03.dll"));
  ShowNameChanged(nullptr, QStringLiteral("Olga"));
  ShowLogInFirst(nullptr);
  ASSERT_EQ(boxes.Titles.size(), 3);
  EXPECT_EQ(boxes.Titles[0], QStringLiteral("Attention"));
  EXPECT_EQ(boxes.Texts[0], QStringLiteral("Can`t find the file QelBackG03.dll"));
  EXPECT_EQ(boxes.Titles[1], QStringLiteral("Dorvessa-Quartet"));
  EXPECT_EQ(boxes.Texts[1], NameChangedText(QStringLiteral("Olga")));
  EXPECT_EQ(boxes.Texts[2], QStringLiteral("Log in to your account!"));
  EXPECT_EQ(boxes.Buttons,
            (QStringList{QStringLiteral("Ok"), QStringLiteral("Ok"), QStringLiteral("Ok")}));
}

}  // namespace
}  // namespace dorvessa
