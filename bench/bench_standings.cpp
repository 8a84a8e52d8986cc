// The standings of a tournament of 20 rounds, every round played, under both
// tiebreaker methods for fields of 100, 250, 500 and 998 players (the
// argument), and the recount of the full tournament that completes the last
// round and writes the round files.

#include <benchmark/benchmark.h>

#include "bench_fixture.h"
#include "core/files/tournament_files.h"
#include "core/model.h"
#include "core/round_bookkeeping.h"
#include "core/standings.h"

namespace tavrock {
namespace {

using bench::FullTournament;

void TimeStandings(benchmark::State& state, int tiebreakSystem) {
  Model m = bench::PlayedTournament(static_cast<int>(state.range(0)), MaxMaxRounds, "/nonexistent/",
                                    tiebreakSystem);
  for (auto _ : state) {
    CalcStandings(m);
    benchmark::DoNotOptimize(m.T.Standings.data());
  }
}

void BM_StandingsSumOfRatios(benchmark::State& state) { TimeStandings(state, SumOfRatios); }
BENCHMARK(BM_StandingsSumOfRatios)->Arg(100)->Arg(250)->Arg(500)->Arg(998)->Unit(benchmark::kMillisecond);

void BM_StandingsWinPercentage(benchmark::State& state) { TimeStandings(state, WinPercentage); }
BENCHMARK(BM_StandingsWinPercentage)->Arg(100)->Arg(250)->Arg(500)->Arg(998)->Unit(benchmark::kMillisecond);

// The recount that finds round 20 newly complete: the standings and the
// match, player-round and round-state files of 998 players.
void BM_RecountRoundsAndSave(benchmark::State& state) {
  bench::BenchDir dir;
  if (dir.Path().empty()) {
    state.SkipWithError("no temporary directory");
    return;
  }
  Model m = FullTournament(dir.Path(), SumOfRatios);
  bench::BenchPlatform p;
  for (auto _ : state) {
    m.T.Round.RoundsCompleted = MaxMaxRounds - 1;
    if (!RecountRoundsAndSave(m, p)) {
      state.SkipWithError("a round file was not written");
      return;
    }
    benchmark::DoNotOptimize(m.T.Round.RoundsCompleted);
  }
}
BENCHMARK(BM_RecountRoundsAndSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrock

BENCHMARK_MAIN();
