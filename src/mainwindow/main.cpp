// dorvessa4: the game's window.
#include <QApplication>
#include <QFont>

#include "FMain.h"
#include "UAppHints.h"
#include "UDialogKit.h"
#include "UOwnArchive.h"

int main(int argc, char* argv[]) {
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
