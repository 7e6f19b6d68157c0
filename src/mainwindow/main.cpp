// dorvessa4: the game's window.
#include <QApplication>
#include <QFont>
#include <cstdio>
#include <cstdlib>

#include "FMain.h"
#include "UAppHints.h"
#include "UDialogKit.h"
#include "UOwnArchive.h"

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

int main(int argc, char* argv[]) {
  // Without any display Qt aborts with a core dump; say what is missing instead.
  if (!IsSet("QT_QPA_PLATFORM") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    std::fprintf(stderr,
                 "%s needs a graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                 "to try it without one: xvfb-run -a %s\n",
                 argv[0], argv[0]);
    return 1;
  }
  QApplication app(argc, argv);
  dorvessa::SubstituteProgramFonts();
  dorvessa::InstallApplicationHints(app);
  auto own = dorvessa::TResourceLibrary::OpenMemory(dorvessa::OwnArchiveBytes());
  if (!own) {
    // An empty archive still opens; only a damaged executable gets here.
    return 1;
  }
  dorvessa::TForm1 form(std::move(*own), dorvessa::MakeWindowDialogs());
  form.show();
  return app.exec();
}
