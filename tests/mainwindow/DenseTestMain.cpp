// The main window's tests on a dense screen: the offscreen platform with two device pixels
// per pixel, whatever the environment says.
#include <gtest/gtest.h>

#include <QApplication>

#include "UDialogKit.h"

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", "2");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  QApplication app(argc, argv);
  dorvessa::SubstituteProgramFonts();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
