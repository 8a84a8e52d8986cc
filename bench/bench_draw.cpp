// Whole simulated tournaments at the program's limits: every round drawn,
// random valid results stored between rounds. Reports the time per draw and
// the largest re-draw window reached.
//
//   Engine/...     the engine alone (plan and commit of the round)
//   DrawRound/...  the Draw button's whole work: engine, recount, the three
//                  round files written, standings
//
// Arguments: players, rounds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

#include "bench_fixture.h"
#include "core/model.h"
#include "core/standings.h"
#include "draw/draw_engine.h"
#include "draw/draw_round.h"
#include "results/result_recording.h"

namespace tavrock {
namespace {

using bench::BenchPlatform;
using bench::StoreRandomResults;

// A tournament of `players` with no round drawn; bye points 3.
void MakeTournament(Model& m, int players, int rounds, const std::string& dataDir) {
  bench::MakeTournament(m, players, rounds, dataDir, SumOfRatios, 3);
}

struct Totals {
  double Seconds = 0;
  double LongestSeconds = 0;  // the slowest single draw, its retries included
  std::int64_t Draws = 0;
  int LargestWindow = 0;
  std::uint64_t Tries = 0;
  std::int64_t Stops442 = 0;
  std::int64_t RoundsShort = 0;  // rounds not drawn because every retry stopped

  // One try of the engine: its window and tries; true when it stopped with 442.
  bool CountTry(const DrawPlan& plan) {
    LargestWindow = std::max(LargestWindow, plan.LargestWindow);
    Tries += plan.Tries;
    if (plan.Outcome != DrawOutcome::Stop442) return false;
    ++Stops442;
    return true;
  }
  // One draw, its retries included, that began at `start`.
  void CountDraw(std::chrono::steady_clock::time_point start) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Seconds += seconds;
    LongestSeconds = std::max(LongestSeconds, seconds);
    ++Draws;
  }
};

void Report(benchmark::State& state, const Totals& totals) {
  state.counters["ms_per_draw"] =
      totals.Draws ? 1000.0 * totals.Seconds / static_cast<double>(totals.Draws) : 0;
  state.counters["max_ms_draw"] = 1000.0 * totals.LongestSeconds;
  state.counters["max_window"] = totals.LargestWindow;
  state.counters["redraw_tries"] = static_cast<double>(totals.Tries);
  state.counters["stops442"] = static_cast<double>(totals.Stops442);
  state.counters["rounds_short"] = static_cast<double>(totals.RoundsShort);
}

constexpr int kRetries = 20;  // "Please try again": the organiser draws once more

void BM_EngineTournament(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  const int rounds = static_cast<int>(state.range(1));
  Totals totals;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    BenchPlatform rng(seed++);
    Model m;
    MakeTournament(m, players, rounds, "/nonexistent/");
    state.ResumeTiming();
    for (int h = 1; h <= rounds; ++h) {
      state.PauseTiming();
      CalcStandings(m);
      state.ResumeTiming();
      auto start = std::chrono::steady_clock::now();
      DrawPlan plan;
      for (int attempt = 0; attempt < kRetries; ++attempt) {
        plan = PlanDraw(m.T, rng, DrawOptions{});
        if (!totals.CountTry(plan)) break;
      }
      if (plan.Outcome == DrawOutcome::Success) ApplyDrawPlan(m.T, plan);
      totals.CountDraw(start);
      state.PauseTiming();
      if (plan.Outcome != DrawOutcome::Success) {
        totals.RoundsShort += rounds - h + 1;
        state.ResumeTiming();
        break;
      }
      StoreRandomResults(m.T, rng, h);
      m.T.Round.CurrentRound = h;
      m.T.Round.RoundsCompleted = h;
      state.ResumeTiming();
    }
  }
  Report(state, totals);
}

void BM_DrawRoundTournament(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  const int rounds = static_cast<int>(state.range(1));
  bench::BenchDir dir;
  Totals totals;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    BenchPlatform rng(seed++);
    Model m;
    MakeTournament(m, players, rounds, dir.Path());
    CalcStandings(m);
    state.ResumeTiming();
    for (int h = 1; h <= rounds; ++h) {
      auto start = std::chrono::steady_clock::now();
      DrawResult result;
      for (int attempt = 0; attempt < kRetries; ++attempt) {
        result = DrawRound(m, rng, DrawOptions{});
        if (!totals.CountTry(result.Plan)) break;
      }
      totals.CountDraw(start);
      state.PauseTiming();
      if (result.Outcome != DrawOutcome::Success) {
        totals.RoundsShort += rounds - h + 1;
        state.ResumeTiming();
        break;
      }
      // The result window's close: results stored, the recount completes the round.
      StoreRandomResults(m.T, rng, h);
      m.T.Round.RoundsCompleted = h;
      CalcStandings(m);
      state.ResumeTiming();
    }
  }
  Report(state, totals);
}

BENCHMARK(BM_EngineTournament)->Args({998, 20})->Args({40, 20})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawRoundTournament)->Args({998, 20})->Args({40, 20})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrock

BENCHMARK_MAIN();
