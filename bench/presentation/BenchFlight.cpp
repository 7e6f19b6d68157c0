// Drawing the frames of a card flight at each window size: the card's last place is restored
// from the clean table and the card drawn at its next place, as the window does before it
// shows the frame's rectangle. Items per second are frames per second of drawing alone, by the
// clock (the screen's own copy is not included). Needs the built libraries of the data folder
// (deck 3, a library deck, gives the large windows their large pictures).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>

#include "TAssets.h"
#include "UCardFlight.h"
#include "UDirectories.h"
#include "UScaling.h"
#include "UTableLayout.h"
#include "UTableView.h"

namespace dorvessa {
namespace {

std::optional<TResourceLibrary> Open(std::string_view file) {
  return OpenResourceLibrary(file, {DataDirectory()});
}

// From the north hand to the middle of the table and back, the longest usual flight.
void BM_FlightFrames(benchmark::State& state) {
  const int windowSize = static_cast<int>(state.range(0));
  auto own = Open("Dorvessa4Own.zip");
  if (!own) {
    state.SkipWithError("the resource libraries have not been built");
    return;
  }
  TAssets assets(std::move(*own), Open);
  const TScale scale = ScaleForWindow(windowSize, 1920, 1080);
  TAssetChoice choice;
  choice.CardSet = 3;
  choice.DeckBack = 1;
  choice.CardMode = CardSlotFor(scale, true).CardMode;
  choice.SmallWindow = scale.IsSmallWindow();
  choice.TableSize = QSize(scale.TableWidth, scale.TableHeight);
  if (!assets.LoadCardFaces(choice) || !assets.LoadTableBackground(choice, false)) {
    state.SkipWithError("the deck did not load");
    return;
  }
  const TTableLayout layout = LayoutTable(scale, choice.WideDeck);
  const TTableView view(layout, assets);
  const QImage clean = assets.Background().convertToFormat(QImage::Format_RGB32);
  QImage frame = clean.copy();
  const int w = layout.Card.CardW, h = layout.Card.CardH;
  const TPoint from = HandCardPositions(layout, 3, 4, 0).front();
  const TPoint to = SlotWindowPosition(layout, 5);
  const TCard card{RankQueen, SuitHearts};
  int64_t frames = 0;
  for (auto _ : state) {
    for (const auto& [a, b] : {std::pair{from, to}, std::pair{to, from}}) {
      TFlightLine line(a, b);
      TPoint old = a;
      while (!line.Arrived()) {
        line.Step();
        QPainter p(&frame);
        p.drawImage(QPoint(old.X, old.Y), clean, QRect(old.X, old.Y, w, h));
        view.DrawFlyingCard(p, line.Position().X, line.Position().Y, card);
        old = line.Position();
        ++frames;
      }
    }
    benchmark::DoNotOptimize(frame.constBits());
  }
  state.SetItemsProcessed(frames);
  state.counters["table_px"] = scale.TableWidth * scale.TableHeight;
}
BENCHMARK(BM_FlightFrames)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace dorvessa
