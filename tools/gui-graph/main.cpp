// dorvessa-graph STAGE [--sheets FOLDER]
// Draws the dialog graphics library "QelCGraph1.dll" (the purple table background, the
// dialogs' backgrounds, captions and icons, the firework and the purple animations) into the
// stage folder STAGE, which it clears first. With --sheets it also writes contact sheets of
// everything it drew into FOLDER.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <QGuiApplication>

#include "UContactSheet.h"
#include "UGraphContents.h"
#include "UGraphFamilies.h"
#include "UGraphPreviews.h"

namespace fs = std::filesystem;
using namespace dorvessa::graph;

int main(int argc, char** argv) {
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--sheets")) {
    std::fprintf(stderr, "usage: dorvessa-graph STAGE [--sheets FOLDER]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const auto start = std::chrono::steady_clock::now();
  const fs::path stage = argv[1];
  std::error_code ec;
  fs::remove_all(stage, ec);
  fs::create_directories(stage, ec);

  dorvessa::pictures::TPictureSink sink(stage, GraphLibrary);
  DrawBackgrounds(sink);
  DrawDialogCaptions(sink);
  DrawIconStrips(sink);
  DrawGraphAnimations(sink);

  auto sheet = ComposeGraphPreviews(sink.Written());
  sheet.insert(sheet.end(), sink.Written().begin(), sink.Written().end());
  if (argc == 4 && !dorvessa::pictures::WriteContactSheets(sheet, argv[3])) {
    std::fprintf(stderr, "dorvessa-graph: cannot write the contact sheets\n");
    return 1;
  }
  for (const auto& failure : sink.Failures())
    std::fprintf(stderr, "dorvessa-graph: %s\n", failure.c_str());
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  std::printf("dorvessa-graph: %zu pictures in %lld ms\n", sink.Written().size(),
              static_cast<long long>(ms));
  return sink.Failures().empty() ? 0 : 1;
}
