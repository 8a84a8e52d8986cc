// The standings window of 100, 250, 500 and 998 players (the argument), 20
// rounds played, filled from the command on Qt's offscreen platform: the
// provisional standings computed and undone, the grid of every active
// player, the window sized to it.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench_fixture.h"
#include "bench_windows.h"
#include "core/standings.h"
#include "fake_host.h"
#include "results/windows/frm_stilling.h"
#include "widgets/form_names.h"
#include "widgets/grid_view.h"

namespace tavrock {
namespace {

void ShowStandingsOf(benchmark::State& state, bool provisional) {
  const int players = static_cast<int>(state.range(0));
  Model m = bench::PlayedTournament(players, MaxMaxRounds, "/nonexistent/", WinPercentage);
  CalcStandings(m);
  m.T.Round.RoundsCompleted = MaxMaxRounds - 1;
  const int rows = bench::TimeShowing(state, m, FormName::Standings, [&](WindowHost& host) {
    if (provisional) m.T.ProvisionalMode = 1;
    frmStilling::ShowStandings(host);
  });
  if (rows != players + 2) state.SkipWithError("the window does not show every player");
}

void BM_StandingsWindow(benchmark::State& state) { ShowStandingsOf(state, false); }
BENCHMARK(BM_StandingsWindow)->Arg(100)->Arg(250)->Arg(500)->Arg(998)->Unit(benchmark::kMillisecond);

void BM_ProvisionalStandingsWindow(benchmark::State& state) { ShowStandingsOf(state, true); }
BENCHMARK(BM_ProvisionalStandingsWindow)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Arg(998)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrock

int main(int argc, char** argv) { return tavrock::bench::RunWindowBenchmarks(argc, argv); }
