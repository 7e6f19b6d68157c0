/*
 * Runs one picture generator from start to finish. It checks the arguments and starts a Qt GUI
 * application on the offscreen platform unless another platform is already set. It then empties
 * and recreates the stage folder and hands one TPictureSink to the caller's draw function. Last,
 * it can build contact sheets, and it reports the failures and the time taken.
 */
#include "UGeneratorMain.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <QGuiApplication>

#include "UContactSheet.h"

namespace dorvessa::pictures {

int RunPictureGenerator(int argc, char** argv, std::string_view tool, std::string_view library,
                        const TDrawLibrary& draw, const TComposePreviews& previews) {
  const std::string name(tool);
  // Only two forms are accepted: exactly one argument, or three with "--sheets" second. Anything
  // else exits with 2 before Qt starts.
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--sheets")) {
    std::fprintf(stderr, "usage: %s STAGE [--sheets FOLDER]\n", name.c_str());
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const auto start = std::chrono::steady_clock::now();
  const std::filesystem::path stage = argv[1];
  std::error_code ec;
  // Errors from both calls land in ec and are never checked.
  std::filesystem::remove_all(stage, ec);
  std::filesystem::create_directories(stage, ec);

  TPictureSink sink(stage, library);
  draw(sink);

  if (argc == 4) {
    auto sheet = previews(sink.Written());
    // Previews go first, then every written picture in the order it was written.
    sheet.insert(sheet.end(), sink.Written().begin(), sink.Written().end());
    // A sheet failure returns 1 at once, so the failure list and the timing line are not printed.
    if (!WriteContactSheets(sheet, argv[3])) {
      std::fprintf(stderr, "%s: cannot write the contact sheets\n", name.c_str());
      return 1;
    }
  }
  for (const auto& failure : sink.Failures())
    std::fprintf(stderr, "%s: %s\n", name.c_str(), failure.c_str());
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  std::printf("%s: %zu pictures in %lld ms\n", name.c_str(), sink.Written().size(),
              static_cast<long long>(ms));
  return sink.Failures().empty() ? 0 : 1;
}

}  // namespace dorvessa::pictures
