// The standings window of 100, 250, 500 and 998 players (the argument), 20
// rounds played, filled from the command on Qt's offscreen platform: the
// provisional standings computed and undone, the grid of every active
// player, the window sized to it. And the combined standings window of a
// double tournament of as many players, filled from its totals.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench_fixture.h"
#include "bench_windows.h"
#include "core/standings.h"
#include "fake_host.h"
#include "results/playoff/double_totals.h"
#include "results/windows/frm_double.h"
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

// Point conversion with win percentages (15 columns): every player with sums
// of both tournaments, in number order.
void BM_DoubleTotalsWindow(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  Model m = bench::PlayedTournament(players, MaxMaxRounds, "/nonexistent/", WinPercentage);
  m.T.Round.PartnerCode = "K101";
  DoubleTotalsResult r;
  r.Calculated = true;
  r.RoundsCompleted1 = MaxMaxRounds;
  r.Totals.Values = 9;
  r.Totals.Players.assign(static_cast<std::size_t>(PlayerCapacity) + 1, DoubleTotalsParts{});
  for (int pl = 1; pl <= players; ++pl) {
    for (int part = 1; part <= 3; ++part)
      for (int value = 1; value <= 9; ++value)
        r.Totals.Players[static_cast<std::size_t>(pl)][static_cast<std::size_t>(part)]
                        [static_cast<std::size_t>(value)] =
            (pl * 7 + part * 3 + value * 11) % 97 + 0.5 * part;
    r.Order.push_back({pl, ""});
  }
  bench::BenchPlatform p;
  const DoubleTotalsGrid grid = BuildDoubleTotalsGrid(m, p, r);
  const int rows = bench::TimeShowing(state, m, FormName::DoubleTotals, [&](WindowHost& host) {
    auto* form = host.OpenChildOnce<frmDouble>(QString::fromLatin1(FormName::DoubleTotals),
                                               [&host] { return new frmDouble(host); });
    if (form != nullptr) form->Fill(grid);
  });
  if (rows != players + 2) state.SkipWithError("the window does not show every player");
}
BENCHMARK(BM_DoubleTotalsWindow)->Arg(100)->Arg(250)->Arg(500)->Arg(998)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrock

int main(int argc, char** argv) { return tavrock::bench::RunWindowBenchmarks(argc, argv); }
