// The match program views of the last round of fields of 100, 250, 500 and
// 998 players (the argument; 499 tables at the limit) filled on Qt's
// offscreen platform, as OK in the round-choice window fills them: the grid
// of every table (with the byes) or of every player of the round.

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

void ShowMatchProgram(benchmark::State& state, int report) {
  const int players = static_cast<int>(state.range(0));
  Model m = bench::PlayedTournament(players, MaxMaxRounds, "/nonexistent/");
  CalcStandings(m);
  const char* name =
      report == ReportViewByTable ? FormName::MatchProgramByTable : FormName::MatchProgramByPlayer;
  const int rows = bench::TimeShowing(
      state, m, name, [&](WindowHost& host) { RunMatchProgramReport(host, report, MaxMaxRounds); });
  if (rows < players / 2) state.SkipWithError("the window does not show the round");
}

void BM_MatchProgramByTableWindow(benchmark::State& state) { ShowMatchProgram(state, ReportViewByTable); }
BENCHMARK(BM_MatchProgramByTableWindow)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Arg(998)
    ->Unit(benchmark::kMillisecond);

void BM_MatchProgramByPlayerWindow(benchmark::State& state) { ShowMatchProgram(state, ReportViewByPlayer); }
BENCHMARK(BM_MatchProgramByPlayerWindow)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Arg(998)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrock

int main(int argc, char** argv) { return tavrock::bench::RunWindowBenchmarks(argc, argv); }
