// The program's start-up on Qt's offscreen platform: the platform layer,
// the main window and its load step up to the tournament-selection window,
// in an empty program directory (as main() runs them).

#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/main_window.h"
#include "bench_fixture.h"
#include "bench_windows.h"
#include "core/model.h"
#include "platform/qt/qt_platform.h"

namespace tavrock {
namespace {

void BM_StartUp(benchmark::State& state) {
  bench::BenchDir dir;
  for (auto _ : state) {
    Model m;
    m.ProgramDir = dir.Path();
    QtPlatform platform(m.ProgramDir);
    h1 window(m, platform);
    platform.SetDialogParent(&window);
    if (!window.StartUp(false)) {
      state.SkipWithError("the start-up ended the program");
      return;
    }
    QApplication::processEvents();
  }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrock

int main(int argc, char** argv) { return tavrock::bench::RunWindowBenchmarks(argc, argv); }
