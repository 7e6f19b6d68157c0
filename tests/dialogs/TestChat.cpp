// The chat window shows messages as plain text and sends with the passport; the passport
// dialog refuses what may not stand in a passport and does not close on an invalid field.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "DialogTestKit.h"
#include "FChat.h"
#include "FServerInfo.h"

namespace dorvessa {
namespace {

// The passport that the tests treat as valid. Country "1-035" is what the passport dialog shows as
// continent index 0 and country index 35.
TPassport Elena() {
  TPassport p;
  p.Nick = "Elena";
  p.City = "Oslo";
  p.Country = "1-035";
  p.Sex = 'W';
  return p;
}

// A chat that keeps its messages in memory, newest first, and can go away.
class TMemoryChat : public TChatLink {
 public:
  // Counts every call. When disconnected it returns a default read with Ok left unset. Otherwise
  // Table gets at most ten messages, newest first, and Newest gets the Score of the last one
  // pushed, or 0 when there is none.
  TChatRead Read() override {
    ++Reads;
    TChatRead read;
    if (!Connected) return read;
    read.Ok = true;
    for (std::size_t i = 0; i < Messages.size() && i < 10; ++i)
      read.Table[i] = Messages[Messages.size() - 1 - i];
    read.Newest = Messages.empty() ? 0 : Messages.back().Score;
    return read;
  }
  // A message is numbered one past the last Score, or 1 in an empty chat, so after Add(7) a send
  // gets 8. When disconnected it returns a default answer, which the window must take as a
  // failure.
  TChatSend Send(const TPassport& passport, std::string_view text,
                 std::string_view stamp) override {
    if (!Connected) return {};
    const int32_t number = Messages.empty() ? 1 : Messages.back().Score + 1;
    Messages.push_back(ChatPost(passport, text, stamp, number));
    return {true, number};
  }
  // Stands in for the passport dialog by setting a city of several letters. The input test relies
  // on this to make a passport with a one-letter city usable; PassportEdits counts the calls.
  void EditPassport(QWidget*, TPassport& passport) override {
    passport.City = "Oslo";
    ++PassportEdits;
  }
  void ShowNotice(QWidget*, const QString& text) override { Notices << text; }
  // The post gets a fixed passport and stamp, then R10 is replaced by the raw text, so what the
  // tests see comes only from the window's own handling of the text.
  void Add(int32_t number, const std::string& text) {
    TQelRecord r = ChatPost(Elena(), "x", "12:00_13.12.2026_T", number);
    r.R10 = text;  // as the service sent it, unchecked
    Messages.push_back(r);
  }
  std::vector<TQelRecord> Messages;
  bool Connected = true;
  int Reads = 0;
  int PassportEdits = 0;
  QStringList Notices;
};

class ChatWindowTest : public testing::Test {
 protected:
  // The expected notices and texts are English, so language 0 is set before each test.
  void SetUp() override { SetLanguage(0); }
  // The window writes its seen count and its choices here; each test has its own temporary folder.
  std::filesystem::path ChatFile() const {
    return FDir.filePath(QStringLiteral("QelChatQel.ini")).toStdString();
  }
  QTemporaryDir FDir;
  TMemoryChat FLink;
  TPassport FPassport = Elena();
  TChatFile FFile;
  TDialogContext FContext;
};

// Underscores in the stored text must come back as spaces, markup must stay literal, and each
// control character, CR and LF included, must show as "?". The list is newest first. With 1 passed
// as the number already seen, only messages 2 and 3 are marked New.
TEST_F(ChatWindowTest, MessagesAreShownAsPlainTextNeverInterpreted) {
  FLink.Add(1, "<b>bold</b>_&amp;_<a_href='x'>link</a>");
  FLink.Add(2, std::string("bell\x07" "esc\x1B[31m" "del\x7F" "nl\r\n" "end"));
  FLink.Add(3, std::string(45, 'W'));
  TFormChat form(FLink, FPassport, FFile, ChatFile(), 1, FContext);
  const auto& shown = form.Messages();
  ASSERT_EQ(shown.size(), 3u);
  for (const auto& m : shown) {
    EXPECT_EQ(m.Text->textFormat(), Qt::PlainText);
    EXPECT_EQ(m.Head->textFormat(), Qt::PlainText);
  }
  EXPECT_EQ(shown[2].Text->text(), QStringLiteral("<b>bold</b> &amp; <a href='x'>link</a>"));
  EXPECT_EQ(shown[1].Text->text(), QStringLiteral("bell?esc?[31mdel?nl??end"));
  // A long word gets break chances so it wraps inside the window.
  EXPECT_EQ(shown[0].Text->text().remove(QChar(0x200B)), QString(45, QLatin1Char('W')));
  EXPECT_EQ(shown[0].Text->text().count(QChar(0x200B)), 2);
  EXPECT_TRUE(shown[0].New);
  EXPECT_TRUE(shown[1].New);
  EXPECT_FALSE(shown[2].New);
  EXPECT_FALSE(form.NoConnectLabel()->isVisibleTo(&form));
}

// The test expects "Hi & <all>" to be stored with each space and each refused character turned
// into an underscore. After the send the input stays off until TimerTick, the sent message 8 leads
// the list, and the chat file records 8 as seen.
TEST_F(ChatWindowTest, SendingPostsWithThePassportAndWaitsForTheTick) {
  FLink.Add(7, "hello");
  TFormChat form(FLink, FPassport, FFile, ChatFile(), 7, FContext);
  ASSERT_TRUE(form.InputBox()->isEnabled());
  form.InputBox()->setText(QStringLiteral("Hi & <all>"));
  QTest::keyClick(form.InputBox(), Qt::Key_Return);
  ASSERT_EQ(FLink.Messages.size(), 2u);
  const TQelRecord& sent = FLink.Messages.back();
  EXPECT_EQ(sent.Score, 8);
  EXPECT_EQ(sent.R10, "Hi____all_");
  EXPECT_EQ(sent.Nick, "Elena");
  EXPECT_EQ(sent.City, "Oslo");
  EXPECT_EQ(sent.Country, "1-035");
  EXPECT_EQ(sent.R07, "W");
  EXPECT_TRUE(form.InputBox()->text().isEmpty());
  EXPECT_FALSE(form.InputBox()->isEnabled());  // until the next tick
  EXPECT_EQ(form.Messages().front().Number, 8);
  EXPECT_EQ(ReadChatFile(ChatFile()).Seen, 8);
  form.TimerTick();
  EXPECT_TRUE(form.InputBox()->isEnabled());
  EXPECT_TRUE(FLink.Notices.isEmpty());
}

// With the link gone, the send gives exactly one notice, keeps the typed text and the input, and
// leaves the file's seen count at 3. The next tick shows the no-connect label and empties the
// list.
TEST_F(ChatWindowTest, ServiceAwayShowsNoConnectAndAFailedSendKeepsTheText) {
  FLink.Add(3, "before");
  FFile.Seen = 3;
  ASSERT_TRUE(WriteChatFile(ChatFile(), FFile));
  TFormChat form(FLink, FPassport, FFile, ChatFile(), 3, FContext);
  ASSERT_EQ(form.Messages().size(), 1u);
  FLink.Connected = false;
  form.InputBox()->setText(QStringLiteral("are you there"));
  QTest::mouseClick(form.SendButton(), Qt::LeftButton);
  ASSERT_EQ(FLink.Notices.size(), 1);
  EXPECT_EQ(FLink.Notices[0], QStringLiteral("Unable to send a message!"));
  EXPECT_EQ(form.InputBox()->text(), QStringLiteral("are you there"));
  EXPECT_TRUE(form.InputBox()->isEnabled());
  EXPECT_EQ(ReadChatFile(ChatFile()).Seen, 3);  // the file keeps what it had
  form.TimerTick();
  EXPECT_TRUE(form.NoConnectLabel()->isVisibleTo(&form));
  EXPECT_TRUE(form.Messages().empty());
}

// A one-letter city makes the passport invalid, so input and send stay off until the personal
// button calls EditPassport.
TEST_F(ChatWindowTest, InputNeedsAValidPassportAndTheChoicesAreKept) {
  FPassport.City = "O";  // one letter
  for (int i = 1; i <= 3; ++i) FLink.Add(i, "m" + std::to_string(i));
  TFormChat form(FLink, FPassport, FFile, ChatFile(), 0, FContext);
  EXPECT_FALSE(form.InputBox()->isEnabled());
  EXPECT_FALSE(form.SendButton()->isEnabled());
  QTest::mouseClick(form.PersonalButton(), Qt::LeftButton);
  EXPECT_EQ(FLink.PassportEdits, 1);
  EXPECT_TRUE(form.InputBox()->isEnabled());

  EXPECT_EQ(form.Messages().front().Number, 3);
  // Putting the newest at the bottom reverses the list so message 1 leads, and the choice stays
  // off until the next tick.
  form.BottomChoice()->click();
  EXPECT_EQ(form.Messages().front().Number, 1);  // newest at the bottom
  EXPECT_FALSE(form.BottomChoice()->isEnabled());
  form.AutoOpenChoice()->click();
  EXPECT_EQ(ReadChatFile(ChatFile()), (TChatFile{1, true, true}));
  form.TimerTick();
  EXPECT_TRUE(form.BottomChoice()->isEnabled());
}

class PassportDialogTest : public testing::Test {
 protected:
  void SetUp() override { SetLanguage(0); }
  TPassport FPassport = Elena();
  TDialogContext FContext;
};

TEST_F(PassportDialogTest, RefusesCharactersOutsideTheSetAndShowsTheLamps) {
  TFormServerInfo form(FPassport, FContext);
  form.show();
  form.NameBox()->clear();
  // Characters outside the allowed set are dropped as they are typed, and a valid name goes into
  // the passport at once. A Cyrillic name is stored as the four bytes the test compares.
  QTest::keyClicks(form.NameBox(), QStringLiteral("An n&<b>$*="));
  EXPECT_EQ(form.NameBox()->text(), QStringLiteral("Annb"));
  EXPECT_EQ(form.NameLamp(), TPassportCheck::Latin);
  EXPECT_EQ(FPassport.Nick, "Annb");  // stored at once
  form.NameBox()->setText(QString::fromUtf8("Иван"));
  EXPECT_EQ(form.NameLamp(), TPassportCheck::Cyrillic);
  EXPECT_EQ(FPassport.Nick, "\xC8\xE2\xE0\xED");
  QTest::keyClicks(form.NameBox(), QStringLiteral("abcdefghij"));
  // Four letters plus ten typed ones stop at the limit of 12.
  EXPECT_EQ(form.NameBox()->text().size(), 12);  // the limit

  // A one-letter city lights Invalid, turns OK off and keeps the stored city. A second letter
  // makes the city valid, so it is stored and OK comes back.
  form.CityBox()->clear();
  QTest::keyClicks(form.CityBox(), QStringLiteral("O"));
  EXPECT_EQ(form.CityLamp(), TPassportCheck::Invalid);
  EXPECT_FALSE(form.OkButton()->isEnabled());
  EXPECT_EQ(FPassport.City, "Oslo");  // an invalid city is not stored
  QTest::keyClicks(form.CityBox(), QStringLiteral("s"));
  EXPECT_TRUE(form.OkButton()->isEnabled());
  EXPECT_EQ(FPassport.City, "Os");
}

TEST_F(PassportDialogTest, DoesNotCloseWhileAFieldIsInvalid) {
  TFormServerInfo form(FPassport, FContext);
  form.show();
  QApplication::setActiveWindow(&form);
  form.CityBox()->setText(QStringLiteral("X"));
  form.NameBox()->setFocus();
  // reject stands for Escape or the close box. While the city is invalid the dialog must stay open
  // and bring the focus back to the city box.
  form.reject();  // Escape or the close box
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(form.CityBox()->hasFocus() || QApplication::focusWidget() == form.CityBox());
  form.CityBox()->setText(QStringLiteral("Bergen"));
  form.reject();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(FPassport.City, "Bergen");
}

// The code is continent, a dash, then three digits of country; by the cases, continent index 1
// gives the leading 2. Choosing a continent resets the country to 000. A code that names no
// country is rewritten to 1-000 when the dialog opens.
TEST_F(PassportDialogTest, SexContinentAndCountryMakeTheCode) {
  TFormServerInfo form(FPassport, FContext);
  EXPECT_TRUE(form.WomanChoice()->isChecked());
  EXPECT_EQ(form.ContinentBox()->currentIndex(), 0);  // Europe
  EXPECT_EQ(form.CountryBox()->currentIndex(), 35);
  form.ManChoice()->click();
  EXPECT_EQ(FPassport.Sex, 'M');
  form.ContinentBox()->setCurrentIndex(1);
  // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so the
  // signal is emitted by hand to reach the dialog's handler.
  emit form.ContinentBox()->activated(1);
  EXPECT_EQ(FPassport.Country, "2-000");  // the continent resets the country
  form.CountryBox()->setCurrentIndex(4);
  emit form.CountryBox()->activated(4);
  EXPECT_EQ(FPassport.Country, "2-004");
  // A code that names no country opens on Europe, "Unknown".
  TPassport odd = Elena();
  odd.Country = "9-999";
  TFormServerInfo other(odd, FContext);
  EXPECT_EQ(odd.Country, "1-000");
}

}  // namespace
}  // namespace dorvessa
