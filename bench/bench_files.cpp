// Saving and opening a full tournament: 998 players, 20 rounds, every round
// drawn with results.

#include <benchmark/benchmark.h>

#include "bench_fixture.h"
#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/model.h"

namespace tavrock {
namespace {

using bench::BenchDir;
using bench::BenchPlatform;

using testing::SaveAll;

void BM_SaveFullTournament(benchmark::State& state) {
  BenchDir dir;
  BenchPlatform p;
  Model m = bench::FullTournament(dir.Path());
  for (auto _ : state) SaveAll(m, p);
}
BENCHMARK(BM_SaveFullTournament)->Unit(benchmark::kMillisecond);

void BM_OpenFullTournament(benchmark::State& state) {
  BenchDir dir;
  BenchPlatform p;
  {
    Model m = bench::FullTournament(dir.Path());
    SaveAll(m, p);
  }
  Model m;
  m.DataDir = dir.Path();
  for (auto _ : state) {
    PrepareOpening(m, bench::BenchCode);
    LoadRoundState(m, p);
    LoadSetup(m, p);
    if (!LoadTournamentData(m, p) || m.T.PlayerCount != PlayerCapacity) state.SkipWithError("opening failed");
    benchmark::DoNotOptimize(m.T.Matches.at(MaxMaxRounds, 1));
  }
}
BENCHMARK(BM_OpenFullTournament)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrock

BENCHMARK_MAIN();
