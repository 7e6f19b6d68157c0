// Loading a deck through TAssets from the libraries the asset build wrote: the 52 large faces
// (decoded and their ellipse restored), suit symbols and backs of a library deck, and the
// own deck's small bitmaps, as the window does at start-up and on every change of deck.
// Needs the built libraries of the data folder; without them the benchmarks report an error.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "TAssets.h"
#include "UAssetNames.h"
#include "UDirectories.h"

namespace dorvessa {
namespace {

std::optional<TResourceLibrary> Open(std::string_view file) {
  return OpenResourceLibrary(file, {DataDirectory()});
}

void LoadDeck(benchmark::State& state, int cardSet, int deckBack, int cardMode) {
  auto own = Open("Dorvessa4Own.zip");
  if (!own) {
    state.SkipWithError("the resource libraries have not been built");
    return;
  }
  TAssets assets(std::move(*own), Open);
  for (auto _ : state) {
    TAssetChoice c;
    c.CardSet = cardSet;
    c.DeckBack = deckBack;
    c.CardMode = cardMode;
    if (!assets.LoadCardFaces(c) || assets.BrokenPictures() != 0) {
      state.SkipWithError("the deck did not load whole");
      return;
    }
    benchmark::DoNotOptimize(assets.LargeFace(CardOfNumber(52)));
  }
}

// Deck 3 (a wide library deck) with back style 1, large pictures.
void BM_LibraryDeckLarge(benchmark::State& state) {
  LoadDeck(state, 3, 1, 2);
}
BENCHMARK(BM_LibraryDeckLarge)->Unit(benchmark::kMillisecond);

// Deck 29 (a narrow one, narrow "U" backs) with back style 8 (ten backs), large pictures.
void BM_NarrowDeckLarge(benchmark::State& state) {
  LoadDeck(state, 29, 8, 2);
}
BENCHMARK(BM_NarrowDeckLarge)->Unit(benchmark::kMillisecond);

// The own deck in small mode: 52 16-colour bitmaps and 7 bitmap backs, no PNG at all.
void BM_OwnDeckSmall(benchmark::State& state) {
  LoadDeck(state, 0, 0, 1);
}
BENCHMARK(BM_OwnDeckSmall)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dorvessa

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
