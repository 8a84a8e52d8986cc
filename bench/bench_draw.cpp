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
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "core/model.h"
#include "core/setup_files.h"
#include "core/standings.h"
#include "core/tournament_files.h"
#include "draw/draw_engine.h"
#include "platform/platform.h"
#include "results/result_recording.h"

namespace tavrock {
namespace {

// Answers every box with OK; random numbers from a fixed seed.
class BenchPlatform : public Platform {
 public:
  explicit BenchPlatform(std::uint64_t seed) : gen_(seed) {}
  MsgAnswer MessageBox(const std::string&, const std::string&, MsgIcon, MsgButtons, bool) override {
    return MsgAnswer::Ok;
  }
  void Beep() override {}
  std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> OpenFileDialog(const std::string&, const std::string&,
                                            const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> SaveFileDialog(const std::string&, const std::string&, const std::string&,
                                            const std::string&) override {
    return std::nullopt;
  }
  std::optional<PrinterFont> ChooseFixedPitchFont(const PrinterFont&) override { return std::nullopt; }
  bool ChoosePrinter() override { return false; }
  std::string PrintPages(const PrinterFont&, const std::vector<PrintedPage>&) override { return {}; }
  void SetClipboardText(const std::string&) override {}
  void BeginHourglass() override {}
  void EndHourglass() override {}
  DateTimeValue Now() override { return {}; }
  std::string ShortDate() override { return "20.12.2026"; }
  std::string ShortTime() override { return "14:30"; }
  char DecimalSign() override { return '.'; }
  void Randomize() override {}
  double Random() override { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }
  std::string DriveADir() override { return "/nonexistent/"; }
  bool DriveAPresent() override { return false; }

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }

 private:
  std::mt19937_64 gen_;
};

void MakeTournament(Model& m, int players, int rounds, const std::string& dataDir) {
  Tournament& t = m.T;
  t = Tournament{};
  t.TournamentOpen = 1;
  t.TournamentCode = "BNCH";
  t.Round.PartnerCode = "BNCH";
  t.Setup.MaxRounds = std::max(rounds, MinMaxRounds);
  t.Setup.RoundsPlanned = rounds;
  t.Setup.PointConversion = 1;
  t.Setup.MaxDuels = 3;
  t.Setup.DuelWonPoints = 3;
  t.Setup.DuelDrawnPoints = 1;
  t.Setup.MatchWonPoints = 3;
  t.Setup.MatchDrawnPoints = 1;
  t.Setup.ByePoints = 3;
  t.Setup.Capacity = PlayerCapacity;
  DeriveSetupValues(t);
  t.PlayerCount = players;
  t.ActivePlayers = players;
  t.Players.assign(static_cast<std::size_t>(players) + 1, PlayerRecord{});
  for (int p = 1; p <= players; ++p) {
    t.Players[static_cast<std::size_t>(p)].PlayerNo = p;
    t.Players[static_cast<std::size_t>(p)].Rating = DefaultRating;
  }
  t.Matches.Resize(t.Setup.MaxRounds, players / 2 + 1);
  t.PlayerRounds.Resize(t.Setup.MaxRounds, players);
  m.DataDir = dataDir;
  SetTournamentFilePaths(m);
}

void StoreRandomResults(Tournament& t, BenchPlatform& rng, int round) {
  for (int f = 1; f <= t.Matches.PerRound() && t.Matches.at(round, f).TableNo > 0; ++f) {
    int a = 0, b = 0, d = 0;
    do {
      a = rng.Below(3);
      b = rng.Below(3);
      d = rng.Below(4);
    } while (!IsValidKeyboardResult(t, a, b, d));
    StoreMatchResult(t, round, f, a, b, d);
  }
}

struct Totals {
  double Seconds = 0;
  double LongestSeconds = 0;  // the slowest single draw, its retries included
  std::int64_t Draws = 0;
  int LargestWindow = 0;
  std::uint64_t Tries = 0;
  std::int64_t Stops442 = 0;
  std::int64_t RoundsShort = 0;  // rounds not drawn because every retry stopped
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
        totals.LargestWindow = std::max(totals.LargestWindow, plan.LargestWindow);
        totals.Tries += plan.Tries;
        if (plan.Outcome != DrawOutcome::Stop442) break;
        ++totals.Stops442;
      }
      if (plan.Outcome == DrawOutcome::Success) ApplyDrawPlan(m.T, plan);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      totals.Seconds += seconds;
      totals.LongestSeconds = std::max(totals.LongestSeconds, seconds);
      ++totals.Draws;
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
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tavrock_bench_draw";
  std::filesystem::create_directories(dir);
  Totals totals;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    BenchPlatform rng(seed++);
    Model m;
    MakeTournament(m, players, rounds, dir.string() + "/");
    CalcStandings(m);
    state.ResumeTiming();
    for (int h = 1; h <= rounds; ++h) {
      auto start = std::chrono::steady_clock::now();
      DrawResult result;
      for (int attempt = 0; attempt < kRetries; ++attempt) {
        result = DrawRound(m, rng, DrawOptions{});
        totals.LargestWindow = std::max(totals.LargestWindow, result.Plan.LargestWindow);
        totals.Tries += result.Plan.Tries;
        if (result.Outcome != DrawOutcome::Stop442) break;
        ++totals.Stops442;
      }
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      totals.Seconds += seconds;
      totals.LongestSeconds = std::max(totals.LongestSeconds, seconds);
      ++totals.Draws;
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
  std::filesystem::remove_all(dir);
  Report(state, totals);
}

BENCHMARK(BM_EngineTournament)->Args({998, 20})->Args({40, 20})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawRoundTournament)->Args({998, 20})->Args({40, 20})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrock

BENCHMARK_MAIN();
