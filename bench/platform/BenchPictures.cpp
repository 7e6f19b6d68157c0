// Costs of the picture work the table does when a deck is loaded or drawn: decoding 52
// large faces with their inversion, the Spline36 scaling of one card, reading from a
// resource library, encoding one recorded GIF frame, and recording a whole game as a GIF.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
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

// A line of /proc/self/status ("VmRSS", "VmHWM") in bytes.
double ProcessBytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word)
    if (word == key + ":") {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes * 1024;
    }
  return 0;
}

// A full recording in the small window: 250 captures of 760x500, each different from the one
// before (a card moves over the table), then the file. Reports the milliseconds per capture
// and for the file, the memory the recording counts as held after the last capture, and what
// the process holds then and at its peak beyond what it held before.
void BM_RecordGame(benchmark::State& state) {
  for (auto _ : state) {
    const double rssBefore = ProcessBytes("VmRSS"), peakBefore = ProcessBytes("VmHWM");
    TPicture table = Face(760, 500, 7);
    TGifRecording recording;
    recording.Start();
    std::chrono::duration<double, std::milli> capturing{};
    for (int i = 0; i < TGifRecording::MaxGifFrames; ++i) {
      for (int y = 100; y < 298; ++y)
        for (int x = 0; x < 146; ++x)
          table.SetPixel((x + 2 * i) % 760, y, TRgba{static_cast<uint8_t>(i), 30, 90, 255});
      const auto start = std::chrono::steady_clock::now();
      recording.Capture(table, 100);
      capturing += std::chrono::steady_clock::now() - start;
    }
    const double held = ProcessBytes("VmRSS") - rssBefore;
    state.counters["recording_MB"] = static_cast<double>(recording.HeldBytes()) / 1e6;
    const auto start = std::chrono::steady_clock::now();
    const auto gif = recording.Finish();
    const std::chrono::duration<double, std::milli> finishing =
        std::chrono::steady_clock::now() - start;
    state.counters["ms_per_capture"] = capturing.count() / TGifRecording::MaxGifFrames;
    state.counters["finish_ms"] = finishing.count();
    state.counters["held_MB"] = held / 1e6;
    state.counters["peak_MB"] = (ProcessBytes("VmHWM") - peakBefore) / 1e6;
    state.counters["gif_MB"] = gif ? static_cast<double>(gif->size()) / 1e6 : 0;
  }
}
BENCHMARK(BM_RecordGame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dorvessa

BENCHMARK_MAIN();
