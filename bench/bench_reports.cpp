// The longest reports of a full tournament (998 players, 20 rounds, every
// round played, a 16-player playoff decided to its end): the office's two
// files, the ranking-system file, the sanctioned report on screen and on
// paper, the master list, the summary and the progress report.

#include <benchmark/benchmark.h>

#include "bench_fixture.h"
#include "core/model.h"
#include "core/standings.h"
#include "reports/master_list.h"
#include "reports/progress_report.h"
#include "reports/ranking_export.h"
#include "reports/sanctioned_files.h"
#include "reports/sanctioned_report.h"
#include "reports/tournament_summary.h"

namespace tavrock {
namespace {

// Sanctioned and rating adjusting, the standings computed, and a playoff of
// 16 in which the first slot of each pair wins 2-1 at every stage.
Model ReportTournament() {
  // The round's settings go in before CalcStandings runs, and CalcStandings fills the Standings
  // that the playoff below draws its 16 players from, so this order has to stay.
  Model m = bench::FullTournament("/nonexistent/");
  m.T.Setup.Sanctioned = 1;
  m.T.Setup.RatingAdjusting = 1;
  m.T.Setup.EventId = "BENCH-2026";
  CalcStandings(m);
  m.T.PlayoffSize = 16;
  // Player numbers still in the playoff, in slot order. They begin as places 1 to 16; Standings is
  // read from index 1, not 0.
  std::vector<int> players;
  for (int slot = 1; slot <= 16; ++slot)
    players.push_back(m.T.Standings[static_cast<std::size_t>(slot)].PlayerNo);
  // Each stage owns three columns of the Playoff table: stage 1 has columns 1 to 3, stage 4 has
  // columns 10 to 12. They hold the pair number, the player number and the games won.
  for (int stage = 1; stage <= 4; ++stage) {
    std::vector<int> next;
    for (std::size_t i = 0; i < players.size(); ++i) {
      const int slot = static_cast<int>(i) + 1;
      // Neighbouring slots share a pair number by integer division: slots 5 and 6 give 6 / 2 and 7
      // / 2, both 3.
      m.T.Playoff.at(slot, 3 * stage - 2) = (slot + 1) / 2;
      m.T.Playoff.at(slot, 3 * stage - 1) = players[i];
      m.T.Playoff.at(slot, 3 * stage) = i % 2 == 0 ? 2 : 1;
      // An even index is an odd slot, the first of its pair and the 2-1 winner. The field shrinks
      // from 16 to 8, 4, 2 and then 1.
      if (i % 2 == 0) next.push_back(players[i]);
    }
    players = next;
    if (players.size() < 2) break;
  }
  return m;
}

// Every lambda has a type of its own, so each benchmark gets its own instantiation and with it its
// own static model.
template <typename Build>
void Run(benchmark::State& state, Build build) {
  // Built on the first call only and outside the timed loop, since the library may call a
  // benchmark several times to settle its iteration count. The model is not restored between
  // iterations, so a build that changed it would pass the change on to the next.
  static Model m = ReportTournament();
  bench::BenchPlatform p;
  for (auto _ : state) benchmark::DoNotOptimize(build(m, p));
}

void BM_TournamentReportFile(benchmark::State& s) {
  // Only the size leaves the lambda, so the measured time covers building the content and freeing
  // it again.
  Run(s, [](Model& m, Platform&) { return BuildTournamentReportFile(m, true).Content.size(); });
}
void BM_MasterListFile(benchmark::State& s) {
  Run(s, [](Model& m, Platform&) { return BuildMasterListFile(m).size(); });
}
void BM_RankingSystemFile(benchmark::State& s) {
  Run(s, [](Model& m, Platform& p) { return BuildRankingExport(m, p.Now(), true).Content.size(); });
}
void BM_SanctionedReportGrid(benchmark::State& s) {
  Run(s, [](Model& m, Platform&) { return SanctionedReportGrid(m, true).size(); });
}
void BM_SanctionedReportOneColumn(benchmark::State& s) {
  Run(s, [](Model& m, Platform& p) {
    return SanctionedReportPages(m, p, SanctionedLayout::OneColumnFormat, true).Pages().size();
  });
}
void BM_SanctionedReportCompressed(benchmark::State& s) {
  Run(s, [](Model& m, Platform& p) {
    return SanctionedReportPages(m, p, SanctionedLayout::CompressedFormat, true).Pages().size();
  });
}
void BM_MasterListPages(benchmark::State& s) {
  Run(s, [](Model& m, Platform& p) { return MasterListPages(m, p).Pages().size(); });
}
void BM_TournamentSummaryLines(benchmark::State& s) {
  Run(s, [](Model& m, Platform&) { return TournamentSummaryLines(m, true, std::nullopt).size(); });
}
void BM_TournamentSummaryPages(benchmark::State& s) {
  Run(s, [](Model& m, Platform& p) { return TournamentSummaryPages(m, p, true).Pages().size(); });
}
void BM_ProgressReportPages(benchmark::State& s) {
  Run(s, [](Model& m, Platform& p) { return ProgressReportPages(m, p).Pages().size(); });
}

BENCHMARK(BM_TournamentReportFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MasterListFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankingSystemFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SanctionedReportGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SanctionedReportOneColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SanctionedReportCompressed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MasterListPages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TournamentSummaryLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TournamentSummaryPages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgressReportPages)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrock

// The library's own main is enough here, as no window is opened and no QApplication is created.
BENCHMARK_MAIN();
