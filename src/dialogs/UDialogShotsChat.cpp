/*
 * Builds the chat window and the passport dialog with fixed sample data for the dialog pictures.
 * TSampleChat stands in for the chat link: when connected, its Read returns the same ten records
 * every time, and otherwise a read left as default-constructed. Its sending, passport editing and
 * notices do nothing. RenderChatDialogShot picks the form by name, fills it with the sample
 * passport and link, and hands it to `shoot`, which lays it out and returns the picture. A name it
 * does not know gives a null image.
 */
#include "UDialogShotsChat.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include "FChat.h"
#include "FServerInfo.h"

namespace dorvessa {

namespace {

// Ten messages from players of several countries, or no connection at all.
class TSampleChat : public TChatLink {
 public:
  explicit TSampleChat(bool connected) : FConnected(connected) {}
  TChatRead Read() override {
    TChatRead read;
    // The offline case returns the read untouched, without setting Ok or any record.
    if (!FConnected) return read;
    static const char* const Nicks[] = {"Elena", "Mr.X", "Boris", "Katrin", "Lena"};
    static const char* const Cities[] = {"Oslo", "Praha", "Lyon", "Kyoto", "Busan"};
    static const char* const Countries[] = {"1-035", "1-010", "1-015", "2-020", "2-021"};
    static const char* const Texts[] = {
        "Good_evening_everyone!", "Who_plays_a_net_game_tonight?", "Me,_at_nine.",
        "The_ten_of_diamonds_again...", "Congratulations_on_the_record!",
        "Thanks!_(it_was_luck)", "See_you_at_the_tournament.", "Hello_from_Kyoto!",
        "Anyone_for_a_rated_game?", "Welcome_to_the_Qel_Games_chat!"};
    read.Ok = true;
    read.Newest = 42;
    // Scores count down from Newest: i = 0 gives 42 and i = 9 gives 33. The five players repeat
    // through i % 5, so i = 6 is Boris from Praha again.
    for (int i = 0; i < 10; ++i) {
      TQelRecord& r = read.Table[static_cast<std::size_t>(i)];
      r.Score = 42 - i;
      r.Nick = Nicks[i % 5];
      r.City = Cities[i % 5];
      r.Country = Countries[i % 5];
      r.R07 = i % 2 ? "W" : "M";
      r.R08 = "5.7f";
      // The minute digit runs from 9 down to 0, so i = 0 gives "21:09" and i = 9 gives "21:00". It
      // stays one digit only because the loop stops at ten.
      r.R09 = "21:0" + std::to_string(9 - i) + "_13.12.2026_Dorvessa-Quartet";
      r.R10 = Texts[i];
    }
    return read;
  }
  TChatSend Send(const TPassport&, std::string_view, std::string_view) override { return {}; }
  void EditPassport(QWidget*, TPassport&) override {}
  void ShowNotice(QWidget*, const QString&) override {}

 private:
  bool FConnected;
};

TPassport SamplePassport() {
  TPassport p;
  p.Nick = "Elena";
  p.City = "Oslo";
  p.Country = "1-035";
  p.Sex = 'W';
  return p;
}

}  // namespace

std::vector<std::string> ChatDialogShotNames() { return {"chat", "chat-noconnect", "passport"}; }

QImage RenderChatDialogShot(const std::string& name, const TDialogContext& context,
                            const TShoot& shoot) {
  if (name == "chat" || name == "chat-noconnect") {
    // The chat's settings file goes into a temporary directory. `dir` is declared before `form`,
    // so it is destroyed after the form and after `shoot` has returned the picture.
    QTemporaryDir dir;
    TSampleChat link(name == "chat");
    TPassport passport = SamplePassport();
    TChatFile file{40, false, true};
    TFormChat form(link, passport, file, dir.filePath(QStringLiteral("QelChatQel.ini")).toStdString(),
                   40, context);
    // Typed text in the input box so the picture shows a filled field.
    form.InputBox()->setText(QStringLiteral("Good luck!"));
    return shoot(form);
  }
  if (name == "passport") {
    TPassport passport = SamplePassport();
    TFormServerInfo form(passport, context);
    return shoot(form);
  }
  return {};
}

}  // namespace dorvessa
