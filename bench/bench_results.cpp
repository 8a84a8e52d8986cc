// The results file of a round of 499 tables read and stored, the standings
// window's content and the standings printout of 998 players.

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "bench_fixture.h"
#include "core/model.h"
#include "core/standings.h"
#include "results/results_file.h"
#include "results/standings_printout.h"
#include "results/standings_view.h"
#include "tournament_builder.h"

namespace tavrock {
namespace {

using bench::FullTournament;

// The tournament and the file text are made once; the timed loop only reads the text and stores
// its records.
void BM_ResultsFile499Tables(benchmark::State& state) {
  Model m;
  bench::MakeTournament(m, PlayerCapacity, 8, "/nonexistent/");
  testing::TournamentBuilder b(m, testing::TournamentBuilder::GoOn{});
  std::string file = std::string(bench::BenchCode) + ",1\r\n";
  // Table t seats players 2t - 1 and 2t, so table 499 has 997 and 998. Every third table gets the
  // figures 1,1,1 and the others 2,1,0: table 3 writes "3,1,1,1" and table 4 writes "4,2,1,0".
  for (int t = 1; t <= PlayerCapacity / 2; ++t) {
    b.PendingTable(1, 2 * t - 1, 2 * t);
    file += std::to_string(t) + (t % 3 == 0 ? ",1,1,1\r\n" : ",2,1,0\r\n");
  }
  for (auto _ : state) {
    // Reading uses the stream up, so each pass needs a new one. From the second pass on the tables
    // already hold these results, and all 499 records must still be counted as stored.
    std::istringstream in(file);
    const ResultsFileOutcome out = ReadResultsRecords(m, in, true);
    if (out.Recorded != PlayerCapacity / 2) {
      state.SkipWithError("not every record was stored");
      return;
    }
    benchmark::DoNotOptimize(m.T.Matches.at(1, 1).ScoreA);
  }
}
BENCHMARK(BM_ResultsFile499Tables)->Unit(benchmark::kMillisecond);

void BM_StandingsView998(benchmark::State& state) {
  Model m = FullTournament("/nonexistent/", WinPercentage);
  CalcStandings(m);
  bench::BenchPlatform p;
  for (auto _ : state) {
    const StandingsView view = ComposeStandingsView(m, p);
    // The grid has two rows more than there are players, 1000 for the full field.
    if (view.Grid.Rows != PlayerCapacity + 2) {
      state.SkipWithError("not every player is in the grid");
      return;
    }
    benchmark::DoNotOptimize(view.Grid.Cells.data());
  }
}
BENCHMARK(BM_StandingsView998)->Unit(benchmark::kMillisecond);

void BM_ProvisionalStandingsView998(benchmark::State& state) {
  Model m = FullTournament("/nonexistent/", WinPercentage);
  CalcStandings(m);
  // Set after CalcStandings, so that the last round has its results but does not count as
  // completed: 19 of 20 rounds planned.
  m.T.Round.RoundsCompleted = MaxMaxRounds - 1;
  m.T.Setup.RoundsPlanned = MaxMaxRounds;
  bench::BenchPlatform p;
  for (auto _ : state) {
    // Set again for every pass, so that no pass depends on the value the one before left in the
    // flag.
    m.T.ProvisionalMode = 1;
    const StandingsView view = ComposeStandingsView(m, p);
    benchmark::DoNotOptimize(view.Grid.Cells.data());
  }
}
BENCHMARK(BM_ProvisionalStandingsView998)->Unit(benchmark::kMillisecond);

void BM_StandingsPrintout998(benchmark::State& state) {
  Model m = FullTournament("/nonexistent/", WinPercentage);
  CalcStandings(m);
  bench::BenchPlatform p;
  for (auto _ : state) {
    const std::vector<PrintedPage> pages = BuildStandingsPrintout(m, p, true);
    // A coarse lower bound: 998 / 50 is 19 in integer division, so 18 pages or fewer stop the
    // benchmark.
    if (pages.size() < PlayerCapacity / 50) {
      state.SkipWithError("the pages do not hold every player");
      return;
    }
    benchmark::DoNotOptimize(pages.data());
  }
}
BENCHMARK(BM_StandingsPrintout998)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrock

BENCHMARK_MAIN();
