// The dialogs' looks: the purple look drawn from the dialog graphics library with its animated
// icon, the fall-back to the grey aristocratic look when the library is missing, and the
// skinned command buttons following the look and still working.

#include <gtest/gtest.h>

#include <QTest>

#include "DialogLibraryKit.h"
#include "DialogTestKit.h"
#include "FPassword.h"
#include "FSpeed.h"
#include "UDialogHeader.h"
#include "UQelCardsButton.h"
#include "USession.h"
#include "USettings.h"

namespace dorvessa {
namespace {

// The speed dialog with the look and pictures given, laid out offscreen.
struct TSpeedForm {
  TSpeedForm(const TDialogContext& context)
      : Settings(DefaultSettings("Mr.X")), Form(Settings, context) {
    Form.setAttribute(Qt::WA_DontShowOnScreen);
  }
  TDialogHeader* Header() { return Form.findChild<TDialogHeader*>(); }
  QImage Shot() {
    Form.show();
    QApplication::processEvents();
    return Form.grab().toImage();
  }
  TSettings Settings;
  TFormSpeed Form;
};

// The purple look with the library's pictures, animations on or off.
TDialogContext PurpleContext(const test::TGraphicsLibrary& library, bool animations) {
  SetLanguage(0);
  TDialogContext context;
  context.Pictures = library.Pictures();
  context.Look.PurpleDesign = true;
  context.Look.GifAnimation = animations;
  return context;
}

TEST(LooksTest, PurpleLookPaintsBackgroundCaptionAndIcon) {
  test::TGraphicsLibrary library({{"Speed", QSize(460, 260), "Speed"}}, true);
  TSpeedForm speed(PurpleContext(library, false));
  ASSERT_EQ(speed.Header()->Design(), TDialogDesign::Purple);
  const QImage shot = speed.Shot();
  ASSERT_GE(shot.width(), 460);
  // The panel below the band is the library's violet, not the grey face.
  const QColor panel = shot.pixelColor(4, shot.height() - 4);
  EXPECT_NEAR(panel.red(), 0x50, 8);
  EXPECT_NEAR(panel.blue(), 0x90, 8);
  // The caption centred 10 pixels from the top.
  const QColor caption = shot.pixelColor(shot.width() / 2, PurpleCaptionTop + 2);
  EXPECT_EQ(caption, QColor(0xFF, 0xD0, 0x00));
  EXPECT_NE(shot.pixelColor(shot.width() / 2, PurpleCaptionTop - 2), QColor(0xFF, 0xD0, 0x00));
  // The icon stands on its first frame while animations are off.
  EXPECT_EQ(shot.pixelColor(PurpleIconAt + QPoint(24, 24)), QColor(0, 10, 0));
  EXPECT_FALSE(speed.Header()->IconRunning());
  EXPECT_EQ(speed.Header()->IconCounter(), 1);
}

TEST(LooksTest, PurpleIconStepsThroughTwentyFramesWhileAnimationsRun) {
  test::TGraphicsLibrary library({{"Speed", QSize(460, 260), "Speed"}}, true);
  TSpeedForm speed(PurpleContext(library, true));
  speed.Shot();
  ASSERT_TRUE(speed.Header()->IconRunning());
  QTest::qWait(IconTickMs * 3 + IconTickMs / 2);
  EXPECT_GE(speed.Header()->IconCounter(), 3);
  EXPECT_LE(speed.Header()->IconCounter(), 20);
  const int counter = speed.Header()->IconCounter();
  const QImage shot = speed.Form.grab().toImage();
  EXPECT_EQ(shot.pixelColor(PurpleIconAt + QPoint(24, 24)), QColor(0, 10 * counter, 0));
}

TEST(LooksTest, MissingLibraryFallsBackToTheAristocraticLookAndSaysSoOnce) {
  SetLanguage(0);
  struct TCase {
    const char* Name;
    bool Purple;
    int Aux;
    bool Library;       // the library file is there
    bool DialogInside;  // it holds the speed dialog's pictures
    TDialogDesign Design;
    bool Reported;
  };
  const TCase cases[] = {
      {"purple, library there", true, 2, true, true, TDialogDesign::Purple, false},
      {"purple, no library", true, 1, false, false, TDialogDesign::GreyAristocratic, true},
      {"purple, picture missing", true, 1, true, false, TDialogDesign::GreyAristocratic, false},
      {"concise, no library", false, 1, false, false, TDialogDesign::GreyAristocratic, true},
      {"concise, library there", false, 1, true, true, TDialogDesign::GreyConcise, false},
      {"ribbons, no library", false, 3, false, false, TDialogDesign::GreyAristocratic, true},
      {"aristocratic needs none", false, 2, false, false, TDialogDesign::GreyAristocratic, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<test::TGraphicsLibrary::TDialog> dialogs = {{"Count", QSize(520, 560), ""}};
    if (c.DialogInside) dialogs.push_back({"Speed", QSize(460, 260), "Speed"});
    test::TGraphicsLibrary library(dialogs, c.Library);
    int reports = 0;
    TDialogContext context;
    context.Pictures = library.Pictures();
    context.Look.PurpleDesign = c.Purple;
    context.Look.AuxDesign = c.Aux;
    context.LibraryMissing = [&reports] { ++reports; };
    TSpeedForm speed(context);
    EXPECT_EQ(speed.Header()->Design(), c.Design);
    EXPECT_EQ(speed.Header()->LibraryWasMissing(), c.Reported);
    speed.Shot();
    speed.Form.hide();
    speed.Shot();  // shown twice, told once
    QApplication::processEvents();
    EXPECT_EQ(reports, c.Reported ? 1 : 0);
    // The fall-back's buttons are the grey looks' red ones.
    auto* ok = dynamic_cast<TQelCardsButton*>(speed.Form.OkButton());
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->ColorSB(),
              c.Design == TDialogDesign::Purple ? TColorSB::DViolet : TColorSB::DRed);
  }
}

TEST(LooksTest, ConciseDialogGrowsToShowItsWholeCaption) {
  SetLanguage(0);
  // The speed dialog is about 320 pixels wide on its own; its caption here is far wider.
  test::TGraphicsLibrary library({{"Speed", QSize(460, 260), "Speed", 520}}, true);
  TDialogContext context;
  context.Pictures = library.Pictures();
  context.Look.AuxDesign = 1;
  TSpeedForm speed(context);
  ASSERT_EQ(speed.Header()->Design(), TDialogDesign::GreyConcise);
  const QImage shot = speed.Shot();
  ASSERT_GE(shot.width(), 520 + 2 * CaptionMargin);
  // Both ends of the caption are on the dialog, with the grey face beyond them.
  const QPoint header = speed.Header()->mapTo(&speed.Form, QPoint(0, 0));
  const int left = header.x() + (speed.Header()->width() - 520) / 2;
  const int y = header.y() + (HeaderHeight(TDialogDesign::GreyConcise) - 64) / 2 + 32;
  EXPECT_EQ(shot.pixelColor(left + 1, y), QColor(0xFF, 0xD0, 0x00));
  EXPECT_EQ(shot.pixelColor(left + 518, y), QColor(0xFF, 0xD0, 0x00));
  EXPECT_NE(shot.pixelColor(left - 2, y), QColor(0xFF, 0xD0, 0x00));
  EXPECT_NE(shot.pixelColor(left + 521, y), QColor(0xFF, 0xD0, 0x00));
}

TEST(LooksTest, WithoutAHandlerTheDialogShowsTheAttentionBox) {
  SetLanguage(0);
  test::TGraphicsLibrary library({}, false);
  TDialogContext context;
  context.Pictures = library.Pictures();
  context.Look.PurpleDesign = true;
  test::TBoxWatcher watcher;
  TSpeedForm speed(context);
  speed.Shot();
  QTest::qWait(50);
  ASSERT_EQ(watcher.Texts.size(), 1);
  EXPECT_TRUE(watcher.Texts[0].contains(QStringLiteral("QelCGraph1.dll")));
}

TEST(LooksTest, CommandButtonsAreSkinnedFollowNewButtonsAndClick) {
  SetLanguage(0);
  for (const bool newButtons : {false, true}) {
    SCOPED_TRACE(newButtons);
    TDialogContext context;
    context.Look.NewButtons = newButtons;
    TWelcomeSetup setup;
    setup.Slot = SlotNewcomer;
    TFormPassword form(setup, context);
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    const auto buttons = form.findChildren<QPushButton*>();
    ASSERT_GE(buttons.size(), 2);
    for (QPushButton* b : buttons) {
      auto* skinned = dynamic_cast<TQelCardsButton*>(b);
      ASSERT_NE(skinned, nullptr) << b->text().toStdString();
      EXPECT_EQ(skinned->Nata(), newButtons);
      EXPECT_EQ(skinned->height(), 30);
      EXPECT_GE(skinned->width(), skinned->fontMetrics().horizontalAdvance(skinned->text()));
    }
    // "Cancel" still closes the dialog when clicked.
    QTest::mouseClick(form.CancelButton(), Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());
  }
}

}  // namespace
}  // namespace dorvessa
