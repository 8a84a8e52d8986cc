// Saving and opening a tournament of 100, 250, 500 and 998 players (the
// argument), 20 rounds, every round drawn with results.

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

// The played tournament is built once, before the loop, so only the saving is timed. Each
// iteration writes the same unchanged model into the same directory.
void BM_SaveTournament(benchmark::State& state) {
  BenchDir dir;
  BenchPlatform p;
  Model m = bench::PlayedTournament(static_cast<int>(state.range(0)), MaxMaxRounds, dir.Path());
  for (auto _ : state) SaveAll(m, p);
}
BENCHMARK(BM_SaveTournament)->Arg(100)->Arg(250)->Arg(500)->Arg(998)->Unit(benchmark::kMillisecond);

void BM_OpenTournament(benchmark::State& state) {
  BenchDir dir;
  BenchPlatform p;
  const int players = static_cast<int>(state.range(0));
  {
    // This model ends with the block, so the loop below can take the tournament only from the
    // files saved here.
    Model m = bench::PlayedTournament(players, MaxMaxRounds, dir.Path());
    SaveAll(m, p);
  }
  Model m;
  // The model to open into is given the directory alone; the tournament code goes to
  // PrepareOpening in each iteration.
  m.DataDir = dir.Path();
  for (auto _ : state) {
    PrepareOpening(m, bench::BenchCode);
    LoadRoundState(m, p);
    LoadSetup(m, p);
    // One model is reopened in every iteration, so the exact count also catches players left over
    // or doubled from the opening before.
    if (!LoadTournamentData(m, p) || m.T.PlayerCount != players) state.SkipWithError("opening failed");
    benchmark::DoNotOptimize(m.T.Matches.at(MaxMaxRounds, 1));
  }
}
BENCHMARK(BM_OpenTournament)->Arg(100)->Arg(250)->Arg(500)->Arg(998)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrock

BENCHMARK_MAIN();
