// dorvessa-dialogshots: writes a PNG of every dialog of the game in each of its looks, for
// review: <folder>/<dialog>-<look>-<language>.png.
// Usage: dorvessa-dialogshots [--data <folder>] <output folder> [language ...]
// Languages 0..9 (default 0 and 1). With --data, the pictures come from the resource libraries
// of that folder (the program's own "Dorvessa4Own.zip" and the dialog graphics library
// QelCGraph1.dll, as built into build/data); without it the dialogs are drawn without pictures.
// Texts a dialog does not show whole are listed on the standard error, and the exit status is
// then 3.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>

#include "TAssets.h"
#include "UDialogKit.h"
#include "UDialogShots.h"
#include "UDirectories.h"
#include "UQelCardsButton.h"
#include "UTextFit.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int first = 1;
  std::optional<dorvessa::TAssets> assets;
  std::optional<dorvessa::TAssetDialogPictures> pictures;
  if (argc > 2 && std::string(argv[1]) == "--data") {
    const std::filesystem::path data = argv[2];
    auto own = dorvessa::TResourceLibrary::OpenFile(data / "Dorvessa4Own.zip");
    if (!own) {
      std::fprintf(stderr, "cannot open %s/Dorvessa4Own.zip\n", argv[2]);
      return 2;
    }
    const std::vector<std::filesystem::path> folders{data};
    assets.emplace(std::move(*own), [folders](std::string_view file) {
      return dorvessa::OpenResourceLibrary(file, folders);
    });
    pictures.emplace(*assets, [data](std::string_view file) {
      return std::filesystem::exists(data / std::string(file));
    });
    dorvessa::TQelCardsButton::SetDefaultPictures(
        [&assets](std::string_view name) { return assets->Picture(name); });
    first = 3;
  }
  if (argc <= first) {
    std::fprintf(stderr, "usage: %s [--data <folder>] <output folder> [language ...]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[first];
  std::filesystem::create_directories(folder);
  std::vector<int> languages;
  for (int i = first + 1; i < argc; ++i) languages.push_back(std::atoi(argv[i]));
  if (languages.empty()) languages = {0, 1};
  int written = 0, clipped = 0;
  for (int language : languages) {
    for (const std::string& name : dorvessa::DialogShotNames()) {
      const auto inspect = [&](const QWidget& dialog) {
        const auto texts = dorvessa::FindClippedTexts(dialog);
        clipped += static_cast<int>(texts.size());
        if (!texts.empty())
          std::fprintf(stderr, "%s-%d:\n%s", name.c_str(), language,
                       dorvessa::DescribeClippedTexts(texts).c_str());
      };
      const QImage image =
          dorvessa::RenderDialogShot(name, language, pictures ? &*pictures : nullptr, inspect);
      const auto file = folder / (name + "-" + std::to_string(language) + ".png");
      if (!image.isNull() && image.save(QString::fromStdString(file.string()))) ++written;
    }
  }
  std::printf("%d pictures written to %s\n", written, folder.string().c_str());
  if (clipped > 0) std::printf("%d texts not shown whole\n", clipped);
  return written == 0 ? 1 : clipped > 0 ? 3 : 0;
}
