// The draw at the desk at the program's limits: 998 players, 20 rounds
// planned, rounds 1..19 played, round 20 pending.
//
//   NewDrawOfPendingRound  the whole draw command on the pending round 20 and
//                          the dialog's Draw: the backups, the withdrawal,
//                          the recount and setup save, the draw, the round
//                          files, the standings and the report
//   MatchProgramByTable    the view's grid and the printout's pages of the
//   MatchProgramByPlayer   pending round 20 (499 tables)

#include <benchmark/benchmark.h>

#include <string>

#include "bench_fixture.h"
#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/round_bookkeeping.h"
#include "core/standings.h"
#include "draw/draw_command.h"
#include "draw/draw_round.h"
#include "draw/match_program.h"

namespace tavrock {
namespace {

using bench::BenchPlatform;

// Rounds 1..19 played, round 20 drawn and pending, every file written.
bool MakePendingLastRound(Model& m, BenchPlatform& p, const std::string& dir) {
  bench::MakeTournament(m, PlayerCapacity, MaxMaxRounds, dir);
  bench::PlayRandomRounds(m, MaxMaxRounds - 1);
  if (!RecountRoundsAndSave(m, p) || !SavePlayers(m, p) || !SaveSetup(m, p)) return false;
  CalcStandings(m);  // as the opening computes them
  return PrepareSwissDraw(m, p) && DrawFromDialog(m, p, {}).Draw.Outcome == DrawOutcome::Success;
}

void BM_NewDrawOfPendingRound(benchmark::State& state) {
  bench::BenchDir dir;
  Model m;
  BenchPlatform p;
  if (!MakePendingLastRound(m, p, dir.Path())) {
    state.SkipWithError("the tournament could not be set up");
    return;
  }
  for (auto _ : state) {
    // The platform answers OK to the new draw's question.
    if (!PrepareSwissDraw(m, p)) {
      state.SkipWithError("the draw command refused");
      return;
    }
    const DialogDrawResult r = DrawFromDialog(m, p, {});
    if (r.Refused || r.Draw.Outcome != DrawOutcome::Success || !r.Draw.Saved) {
      state.SkipWithError("the draw stopped or was not saved");
      return;
    }
    benchmark::DoNotOptimize(r.Draw.ReportLines.data());
  }
}

void BM_MatchProgram(benchmark::State& state, bool byTable) {
  bench::BenchDir dir;
  Model m;
  BenchPlatform p;
  if (!MakePendingLastRound(m, p, dir.Path())) {
    state.SkipWithError("the tournament could not be set up");
    return;
  }
  const int round = m.T.Round.CurrentRound;
  for (auto _ : state) {
    if (byTable) {
      MatchProgramGrid g = MatchProgramByTable(m, p, round);
      std::vector<PrintedPage> pages = MatchProgramByTablePages(m, p, round);
      benchmark::DoNotOptimize(g.Cells.data());
      benchmark::DoNotOptimize(pages.data());
    } else {
      MatchProgramGrid g = MatchProgramByPlayer(m, p, round);
      FillByPlayerPrintKeys(m, round);
      std::vector<PrintedPage> pages = MatchProgramByPlayerPages(m, p, round);
      benchmark::DoNotOptimize(g.Cells.data());
      benchmark::DoNotOptimize(pages.data());
    }
  }
}

void BM_MatchProgramByTable(benchmark::State& state) { BM_MatchProgram(state, true); }
void BM_MatchProgramByPlayer(benchmark::State& state) { BM_MatchProgram(state, false); }

BENCHMARK(BM_NewDrawOfPendingRound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchProgramByTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchProgramByPlayer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrock

BENCHMARK_MAIN();
