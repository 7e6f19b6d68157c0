// The modal entry points the window calls: each opens its dialog, takes its main action and
// returns once the dialog is closed.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "DialogTestKit.h"
#include "FAbout.h"
#include "FCount.h"
#include "FEndGame.h"
#include "FPassword.h"
#include "FSpeed.h"
#include "USettings.h"

namespace dorvessa {
namespace {

// Once a dialog of type T is the modal one, does `act` on it and then presses its "Ok".
template <typename T>
void WhenUp(std::function<void(T&)> act = {}) {
  // ClickWhenModal hands each modal widget to the lambda; for any widget that is not a T the
  // lambda returns null, so no button of another dialog is pressed.
  test::ClickWhenModal([act](QWidget* w) -> QAbstractButton* {
    auto* form = qobject_cast<T*>(w);
    if (!form) return nullptr;
    // The action runs before "Ok" is returned, so its edits are what the dialog accepts.
    if (act) act(*form);
    return form->OkButton();
  });
}

// OpenSpeedDialog returns true only when "Ok" leaves the speed different from the one it was
// given.
TEST(ModalTest, SpeedTellsWhetherItChanged) {
  TSettings settings = DefaultSettings("Mr.X");
  settings.Speed = 4;
  // The slider moves from the stored 4 to 6 before "Ok", so the dialog reports a change and writes
  // 6 back.
  WhenUp<TFormSpeed>([](TFormSpeed& f) { f.SpeedBar()->setValue(6); });
  EXPECT_TRUE(OpenSpeedDialog(nullptr, settings, {}));
  EXPECT_EQ(settings.Speed, 6);
  // Pressing "Ok" untouched, with 6 already stored, reports no change.
  WhenUp<TFormSpeed>();
  EXPECT_FALSE(OpenSpeedDialog(nullptr, settings, {}));
}

TEST(ModalTest, EndGameOfAClubCyclePlaysItsSound) {
  test::TRecordingSounds sounds;
  TDialogContext context;
  context.Sounds = &sounds;
  // The cycle entry gives the place and the score; the two flags as false give the club mode.
  const TEndGameInput input = ClubEndGameInput(TCycleEntry{3, 57}, false, false);
  EXPECT_EQ(input.ResultPlace, 3);
  EXPECT_EQ(input.ResultScore, 57);
  EXPECT_EQ(input.Mode, TPlayMode::Club);
  // This has to be set up before ShowEndGame, because that call blocks until the dialog is closed.
  WhenUp<TFormEndGame>();
  ShowEndGame(nullptr, input, context);
  EXPECT_EQ(sounds.Played, std::vector<std::string>{"WFiGood"});
  // The first flag set to true turns the mode into the network game.
  EXPECT_EQ(ClubEndGameInput(TCycleEntry{0, 1}, true, false).Mode, TPlayMode::Net);
}

TEST(ModalTest, InformationAndAboutOpenAndClose) {
  SetLanguage(0);
  QString title;
  WhenUp<TFormCount>([&title](TFormCount& f) { title = f.windowTitle(); });
  // Every count is passed as a string, ratings included, in their displayed form with a comma.
  ShowGameInformation(nullptr, TCount{"1", "1", "0", "0", "0", "0,00", "0,00"}, "Elena",
                      TPlayMode::Club, 1, {});
  EXPECT_EQ(title, QStringLiteral("Player:  Elena"));
  WhenUp<TFormAbout>([&title](TFormAbout& f) { title = f.windowTitle(); });
  ShowAbout(nullptr, {});
  EXPECT_EQ(title, QStringLiteral("About"));
  // After both calls return, no modal dialog is left open.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ModalTest, RenameProposesTheCurrentName) {
  SetLanguage(0);
  QString shown;
  WhenUp<TFormPassword>([&shown](TFormPassword& f) {
    shown = f.NameBox()->text();
    f.NameBox()->setText(QStringLiteral("Olga"));
    f.PasswordBox()->setText(QStringLiteral("k1"));
    f.ConfirmBox()->setText(QStringLiteral("k1"));
  });
  // The stored name is padded with blanks; the form proposes it trimmed.
  const TWelcomeResult renamed = OpenRename(nullptr, "Elena               ", {});
  EXPECT_EQ(shown, QStringLiteral("Elena"));
  // Setup is done because the password and its confirmation match, and the result carries the new
  // name and password.
  EXPECT_TRUE(renamed.SetupDone);
  EXPECT_EQ(renamed.Name, "Olga");
  EXPECT_EQ(renamed.Password, "k1");
}

}  // namespace
}  // namespace dorvessa
