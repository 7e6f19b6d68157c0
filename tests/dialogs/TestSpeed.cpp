// The speed dialog writes the setting as the bar moves, not only on "Ok".

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "DialogTestKit.h"
#include "FSpeed.h"
#include "USettings.h"

namespace dorvessa {
namespace {

TEST(SpeedTest, BarStartsAtSpeedAndWritesItAtOnce) {
  SetLanguage(0);
  TSettings settings = DefaultSettings("Mr.X");
  settings.Speed = 2;
  int fireworks = 0;
  TDialogContext context;
  context.Firework = [&fireworks] { ++fireworks; };  // the speed dialog closes without one
  TFormSpeed form(settings, context);
  form.show();
  EXPECT_EQ(form.SpeedBar()->minimum(), 1);
  EXPECT_EQ(form.SpeedBar()->maximum(), 6);
  EXPECT_EQ(form.SpeedBar()->value(), 2);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Speed"));

  form.SpeedBar()->setFocus();
  QTest::keyClick(form.SpeedBar(), Qt::Key_End);
  EXPECT_EQ(settings.Speed, 6);
  QTest::keyClick(form.SpeedBar(), Qt::Key_Left);
  EXPECT_EQ(settings.Speed, 5);
  QTest::keyClick(form.SpeedBar(), Qt::Key_Home);
  EXPECT_EQ(settings.Speed, 1);
  QTest::keyClick(form.SpeedBar(), Qt::Key_Left);  // stays at the end of the bar
  EXPECT_EQ(settings.Speed, 1);

  QTest::mouseClick(form.OkButton(), Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(settings.Speed, 1);
  EXPECT_EQ(fireworks, 0);
}

TEST(SpeedTest, EscapeKeepsWhatWasMoved) {
  TSettings settings = DefaultSettings("Mr.X");
  TFormSpeed form(settings, {});
  form.show();
  form.SpeedBar()->setValue(3);
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(settings.Speed, 3);
}

}  // namespace
}  // namespace dorvessa
