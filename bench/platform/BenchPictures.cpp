// Costs of the picture work the table does when a deck is loaded or drawn: decoding 52
// large faces with their inversion, the Spline36 scaling of one card, reading from a
// resource library, and encoding one recorded GIF frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "UCardEllipse.h"
#include "UGifWrite.h"
#include "UPictureRead.h"
#include "UPictureScale.h"
#include "UPictureWrite.h"
#include "UResourceLibrary.h"

namespace dorvessa {
namespace {

// A card-like picture: a white face with coloured pips, so the PNG compresses as a real one.
TPicture Face(int width, int height, int seed) {
  TPicture p(width, height, TRgba{255, 255, 255, 255}, TColourType::RGBA);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if ((x / 12 + y / 16 + seed) % 5 == 0)
        p.SetPixel(x, y, TRgba{static_cast<uint8_t>(200 + seed), 20, 40, 255});
  return p;
}

void BM_DecodeLargeDeck(benchmark::State& state) {
  std::vector<std::vector<uint8_t>> files;
  for (int i = 0; i < 52; ++i) files.push_back(*EncodePng(Face(146, 198, i % 50)));
  for (auto _ : state) {
    for (const auto& file : files) {
      std::optional<TPicture> face = DecodePng(file);
      InvertEllipse(*face, CardEllipseBox(false, true));
      benchmark::DoNotOptimize(face);
    }
  }
}
BENCHMARK(BM_DecodeLargeDeck)->Unit(benchmark::kMillisecond);

void BM_DeckFromLibrary(benchmark::State& state) {
  std::vector<TResourceEntry> entries;
  for (int i = 0; i < 52; ++i)
    entries.push_back({"RCDATA", "FACE" + std::to_string(i), *EncodePng(Face(146, 198, i % 50))});
  const auto file = std::filesystem::temp_directory_path() / "dorvessa-bench-deck.dll";
  WriteResourceLibrary(file, entries);
  for (auto _ : state) {
    const auto library = TResourceLibrary::OpenFile(file);
    for (int i = 0; i < 52; ++i) {
      std::optional<TPicture> face =
          DecodePng(*library->Find(ResRcData, "face" + std::to_string(i)));
      benchmark::DoNotOptimize(face);
    }
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_DeckFromLibrary)->Unit(benchmark::kMillisecond);

void BM_ScaleCard(benchmark::State& state) {
  const TPicture face = Face(146, 198, 3);
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(ScaleCardPicture(face, width, height));
}
BENCHMARK(BM_ScaleCard)->Args({79, 125})->Args({124, 167})->Unit(benchmark::kMicrosecond);

void BM_EncodeGifFrame(benchmark::State& state) {
  const std::vector<TAnimationFrame> frames = {{Face(760, 500, 7), 100}};
  for (auto _ : state) benchmark::DoNotOptimize(EncodeAnimatedGif(frames));
}
BENCHMARK(BM_EncodeGifFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dorvessa

BENCHMARK_MAIN();
