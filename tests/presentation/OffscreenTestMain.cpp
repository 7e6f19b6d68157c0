// The main of the presentation tests that draw: the offscreen platform (test discovery runs the
// program without the test's environment, and drawing needs no display), a Qt application, then
// the tests. Built with DORVESSA_TEST_WIDGETS for the tests of widgets, which need a
// QApplication; the others get a QGuiApplication.
#include <gtest/gtest.h>

#ifdef DORVESSA_TEST_WIDGETS
#include <QApplication>
using TTestApplication = QApplication;
#else
#include <QGuiApplication>
using TTestApplication = QGuiApplication;
#endif

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TTestApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
