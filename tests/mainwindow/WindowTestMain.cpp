// The main window's tests run on the offscreen platform with the program's own fonts.
#include <gtest/gtest.h>

#include <QApplication>

#include "UDialogKit.h"

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  dorvessa::SubstituteProgramFonts();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
