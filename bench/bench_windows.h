#pragma once
// What the window benchmarks share: Qt's offscreen platform around the run,
// and a window shown again and again on the windows tests' fake host.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>
#include <QWidget>

#include "bench_fixture.h"
#include "core/model.h"
#include "fake_host.h"
#include "platform/qt/program_fonts.h"
#include "test_fonts.h"
#include "widgets/grid_view.h"

namespace tavrock::bench {

// Calls `show(host)` once per iteration on a fake host over `m`, with the
// events it posts handled. Returns the rows of the grid Grid1 of the child
// form named `formName` afterwards, or -1 when that form is not open.
template <class Show>
int TimeShowing(benchmark::State& state, Model& m, const char* formName, Show show) {
  BenchPlatform p;
  testing::FakeHost host(m, p);
  for (auto _ : state) {
    show(host);
    QApplication::processEvents();
  }
  QWidget* form = host.FindChildForm(QString::fromLatin1(formName));
  GridView* grid = form == nullptr ? nullptr : form->findChild<GridView*>(QStringLiteral("Grid1"));
  return grid == nullptr ? -1 : grid->Rows();
}

// The main() of a window benchmark: every benchmark named on the command
// line, run with a QApplication on Qt's offscreen platform.
inline int RunWindowBenchmarks(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::PinTestFonts();
  QApplication app(argc, argv);
  UseProgramFonts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace tavrock::bench
