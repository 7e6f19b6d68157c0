// The menu screen left alone: the window runs its own timers (the 20 ms main timer with the
// flames and the clock, the animated GIF pictures, the animated cursors) and paints what they
// change, for two seconds of the clock per iteration. Measured as process CPU time against
// the clock, so "cpu/real" is the share of one core the idle menu costs, X server excluded.
// Run it on the platform to be judged: under a software X server (xvfb-run) it includes the
// copies to the screen; with QT_QPA_PLATFORM=offscreen only the drawing.
//   bench_menu_idle [--benchmark_filter=...]   (argument: window size 1..5)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include "FMain.h"
#include "UAppHints.h"
#include "UDialogKit.h"
#include "UOwnArchive.h"
#include "UScriptedDialogs.h"

namespace dorvessa {
namespace {

constexpr int IdleMs = 2000;

void BM_IdleMenu(benchmark::State& state) {
  const int windowSize = static_cast<int>(state.range(0));
  QTemporaryDir home;
  qputenv("XDG_DATA_HOME", home.path().toUtf8());
  auto own = TResourceLibrary::OpenMemory(OwnArchiveBytes());
  if (!own) {
    state.SkipWithError("no own archive");
    return;
  }
  TForm1 form(std::move(*own), std::make_unique<TScriptedDialogs>());
  form.SetSilent(true);
  form.FormPaint();
  form.MutableSettings().WindowSize = static_cast<uint8_t>(windowSize);
  form.ApplyWindowSize();
  form.show();
  form.FormKeyUp();  // to the menu; its timers run from here on
  QApplication::processEvents();
  for (auto _ : state) {
    QEventLoop idle;
    QTimer::singleShot(IdleMs, &idle, &QEventLoop::quit);
    idle.exec();
  }
}
BENCHMARK(BM_IdleMenu)
    ->DenseRange(1, 5)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace dorvessa

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  dorvessa::SubstituteProgramFonts();
  dorvessa::InstallApplicationHints(app);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
