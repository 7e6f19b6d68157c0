// dorvessa-dialogshots: writes a PNG of every dialog of the game, for review.
// Usage: dorvessa-dialogshots [--own <archive>] <folder> [language ...]
// Languages 0..9 (default 0 and 1). With --own, the pictures come from that resource archive
// (the program's own "Dorvessa4Own.zip"); without it the dialogs are drawn without pictures.
// Pictures come from the program's own archive when one is given with --own <archive>.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>

#include "TAssets.h"
#include "UDialogKit.h"
#include "UDialogShots.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int first = 1;
  std::optional<dorvessa::TAssets> assets;
  std::optional<dorvessa::TAssetDialogPictures> pictures;
  if (argc > 2 && std::string(argv[1]) == "--own") {
    auto own = dorvessa::TResourceLibrary::OpenFile(argv[2]);
    if (!own) {
      std::fprintf(stderr, "cannot open the archive %s\n", argv[2]);
      return 2;
    }
    assets.emplace(std::move(*own), [](std::string_view) { return std::nullopt; });
    pictures.emplace(*assets);
    first = 3;
  }
  if (argc <= first) {
    std::fprintf(stderr, "usage: %s [--own <archive>] <folder> [language ...]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[first];
  std::filesystem::create_directories(folder);
  std::vector<int> languages;
  for (int i = first + 1; i < argc; ++i) languages.push_back(std::atoi(argv[i]));
  if (languages.empty()) languages = {0, 1};
  int written = 0;
  for (int language : languages) {
    for (const std::string& name : dorvessa::DialogShotNames()) {
      const QImage image =
          dorvessa::RenderDialogShot(name, language, pictures ? &*pictures : nullptr);
      const auto file = folder / (name + "-" + std::to_string(language) + ".png");
      if (!image.isNull() && image.save(QString::fromStdString(file.string()))) ++written;
    }
  }
  std::printf("%d pictures written to %s\n", written, folder.string().c_str());
  return written > 0 ? 0 : 1;
}
