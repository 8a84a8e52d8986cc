// The match program views of a 499-table round filled on Qt's offscreen
// platform, as OK in the round-choice window fills them: the grid of every
// table (with the byes) or of every player of the round.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench_fixture.h"
#include "bench_windows.h"
#include "core/standings.h"
#include "draw/match_program.h"
#include "draw/windows/wr.h"
#include "fake_host.h"
#include "widgets/form_names.h"
#include "widgets/grid_view.h"

namespace tavrock {
namespace {

using bench::FullTournament;

void ShowMatchProgram(benchmark::State& state, int report) {
  Model m = FullTournament("/nonexistent/");
  CalcStandings(m);
  const char* name =
      report == ReportViewByTable ? FormName::MatchProgramByTable : FormName::MatchProgramByPlayer;
  const int rows = bench::TimeShowing(
      state, m, name, [&](WindowHost& host) { RunMatchProgramReport(host, report, MaxMaxRounds); });
  if (rows < PlayerCapacity / 2) state.SkipWithError("the window does not show the round");
}

void BM_MatchProgramByTableWindow(benchmark::State& state) { ShowMatchProgram(state, ReportViewByTable); }
BENCHMARK(BM_MatchProgramByTableWindow)->Unit(benchmark::kMillisecond);

void BM_MatchProgramByPlayerWindow(benchmark::State& state) { ShowMatchProgram(state, ReportViewByPlayer); }
BENCHMARK(BM_MatchProgramByPlayerWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrock

int main(int argc, char** argv) { return tavrock::bench::RunWindowBenchmarks(argc, argv); }
