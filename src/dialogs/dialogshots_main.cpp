// dorvessa-dialogshots: writes a PNG of every dialog of the game, for review.
// Usage: dorvessa-dialogshots <folder> [language ...]   (languages 0..9; default 0 and 1)
// Pictures come from the program's own archive when one is given with --own <archive>.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>

#include "UDialogShots.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <folder> [language ...]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  std::vector<int> languages;
  for (int i = 2; i < argc; ++i) languages.push_back(std::atoi(argv[i]));
  if (languages.empty()) languages = {0, 1};
  int written = 0;
  for (int language : languages) {
    for (const std::string& name : dorvessa::DialogShotNames()) {
      const QImage image = dorvessa::RenderDialogShot(name, language);
      const auto file = folder / (name + "-" + std::to_string(language) + ".png");
      if (!image.isNull() && image.save(QString::fromStdString(file.string()))) ++written;
    }
  }
  std::printf("%d pictures written to %s\n", written, folder.string().c_str());
  return written > 0 ? 0 : 1;
}
