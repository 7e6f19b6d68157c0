#include <gtest/gtest.h>

#include <QApplication>

#include "UDialogKit.h"

namespace {

// The offscreen platform reports every window it cannot size by its hints; that is no news.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("propagateSizeHints"))) return;
  qt_message_output(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The test list is also read without the test environment: never look for a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietHandler);
  QApplication app(argc, argv);
  dorvessa::SubstituteProgramFonts();
  return RUN_ALL_TESTS();
}
