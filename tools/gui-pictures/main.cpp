// dorvessa-pictures STAGE [--sheets FOLDER]
// Draws the program's own pictures (everything but the cards, the table backgrounds and the
// sounds) into the stage folder STAGE, which it clears first. With --sheets it also writes
// contact sheets of everything it drew into FOLDER, for people to look at.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <QGuiApplication>

#include "UContactSheet.h"
#include "UPictureFamilies.h"
#include "UPreviews.h"

namespace fs = std::filesystem;
using namespace dorvessa::pictures;

int main(int argc, char** argv) {
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--sheets")) {
    std::fprintf(stderr, "usage: dorvessa-pictures STAGE [--sheets FOLDER]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const auto start = std::chrono::steady_clock::now();
  const fs::path stage = argv[1];
  std::error_code ec;
  fs::remove_all(stage, ec);
  fs::create_directories(stage, ec);

  TPictureSink sink(stage);
  for (auto* family :
       {DrawCaptionPictures, DrawFlagPictures, DrawClockPictures, DrawButtonPictures,
        DrawFramePictures, DrawRibbonPictures, DrawPlatePictures, DrawIndicatorPictures,
        DrawEmblemPictures, DrawMedalPictures, DrawIconPictures, DrawPersonPictures,
        DrawOnlinePictures, DrawAnimations, DrawLargeAnimations, DrawCursors})
    family(sink);

  auto sheet = ComposePreviews(sink.Written());
  sheet.insert(sheet.end(), sink.Written().begin(), sink.Written().end());
  if (argc == 4 && !WriteContactSheets(sheet, argv[3])) {
    std::fprintf(stderr, "dorvessa-pictures: cannot write the contact sheets\n");
    return 1;
  }
  for (const auto& failure : sink.Failures())
    std::fprintf(stderr, "dorvessa-pictures: %s\n", failure.c_str());
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  std::printf("dorvessa-pictures: %zu pictures in %lld ms\n", sink.Written().size(),
              static_cast<long long>(ms));
  return sink.Failures().empty() ? 0 : 1;
}
