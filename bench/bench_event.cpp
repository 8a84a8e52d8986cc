// A whole event at the program's limits through the domain's procedures, as
// the desk runs it: the tournament created, 998 players enrolled through the
// player entry (Auto Save on), then 20 rounds of draw, random valid results
// and recount with its saves and standings; then the cut to the top eight,
// the playoff to its final and the match for third place, and every report
// and outside file built.
//
// The files lie in the system's temporary directory: run with TMPDIR on a
// disk for figures of the desk (an append with Auto Save waits for the disk).
//
// Counters: the whole event's seconds, each kind of step's seconds, the
// slowest single step's seconds and its number (see Step), and the process's
// peak resident set in megabytes.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <string>

#include "bench_fixture.h"
#include "core/files/tournament_files.h"
#include "core/model.h"
#include "core/round_bookkeeping.h"
#include "core/standings.h"
#include "core/tournament/open_tournament.h"
#include "draw/cut.h"
#include "draw/draw_command.h"
#include "draw/draw_round.h"
#include "draw/match_program.h"
#include "players/player_entry.h"
#include "quiet_shell.h"
#include "reports/certificate.h"
#include "reports/master_list.h"
#include "reports/progress_report.h"
#include "reports/queries.h"
#include "reports/ranking_export.h"
#include "reports/sanctioned_files.h"
#include "reports/sanctioned_report.h"
#include "reports/tournament_summary.h"
#include "results/playoff/playoff_pairing.h"
#include "results/playoff/playoff_results.h"
#include "results/result_recording.h"
#include "results/standings_printout.h"
#include "tournament_builder.h"

namespace tavrock {
namespace {

using bench::BenchPlatform;
using bench::StoreRandomResults;

constexpr int kPlayers = PlayerCapacity;
constexpr int kRounds = MaxMaxRounds;

// The steps, for the slowest-step counter.
enum Step { Create = 1, Open, Enrol, Draw, Results, Recount, Cut, Playoff, Reports };

// The main window's steps, of which the opening asks a few.
using testing::QuietShell;

const char* const StepNames[] = {"",          "create_s",  "open_s", "enrol_s",   "draw_s",
                                 "results_s", "recount_s", "cut_s",  "playoff_s", "reports_s"};

struct Clock {
  double Steps[10] = {};
  double Total = 0;
  double Slowest = 0;
  int SlowestStep = 0;
  template <typename F>
  void Time(Step step, F&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Total += seconds;
    Steps[step] += seconds;
    if (seconds > Slowest) {
      Slowest = seconds;
      SlowestStep = step;
    }
  }
};

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_WholeEvent(benchmark::State& state) {
  Clock clock;
  int roundsDrawn = 0;
  for (auto _ : state) {
    bench::BenchDir dir;
    BenchPlatform p(20261226);
    Model m;
    m.DataDir = dir.Path();
    m.ProgramDir = dir.Path();
    clock.Time(Create, [&] {
      testing::TournamentBuilder(m, bench::BenchCode, testing::Scoring::PointConversion)
          .Name("Full Event")
          .Rounds(kRounds)
          .Sanctioned("EV-998")
          .RatingAdjusting();
      testing::SaveAll(m, p);
    });
    clock.Time(Open, [&] {
      QuietShell shell;
      OpenSelectedTournament(m, p, shell, {std::string(bench::BenchCode) + " Full Event"}, 0);
    });
    clock.Time(Enrol, [&] {
      PlayerEntry entry(m, p);
      entry.Load();
      for (int i = 1; i <= kPlayers; ++i) {
        entry.Boxes = EntryBoxes{};
        entry.Boxes.Text1 = std::to_string(i);  // the number the box offers a new player
        entry.Boxes.Text2 = "Player " + std::to_string(i);
        entry.Boxes.Text3 = std::to_string(10000 + i);
        entry.Boxes.Text4 = std::to_string(1200 + (i * 37) % 900);
        entry.Boxes.Text9 = "0";  // upfront byes
        entry.Enter();
      }
      entry.Close();
    });
    for (int r = 1; r <= kRounds; ++r) {
      DrawResult drawn;
      clock.Time(Draw, [&] {
        if (PrepareSwissDraw(m, p)) drawn = DrawRound(m, p, DrawOptions{});
      });
      if (drawn.Outcome != DrawOutcome::Success) {
        state.SkipWithError(("round " + std::to_string(r) + " not drawn: outcome " +
                             std::to_string(static_cast<int>(drawn.Outcome)) + ", active " +
                             std::to_string(m.T.ActivePlayers))
                                .c_str());
        break;
      }
      roundsDrawn = r;
      clock.Time(Results, [&] { StoreRandomResults(m.T, p, r); });
      clock.Time(Recount, [&] { RecountRoundsAndSave(m, p); });
    }
    clock.Time(Cut, [&] { MakeCut(m, p, 8); });
    clock.Time(Playoff, [&] {
      BuildPlayoffPairing(m, p, "8");
      for (int pass = 0; pass < 3; ++pass)
        for (int match = 1; match <= 8; ++match) EnterPlayoffResult(m, p, std::to_string(match), "2", "1");
    });
    clock.Time(Reports, [&] {
      benchmark::DoNotOptimize(BuildTournamentReportFile(m, true));
      benchmark::DoNotOptimize(BuildMasterListFile(m));
      SaveRankingSystemFile(m, p, true);
      benchmark::DoNotOptimize(MasterListPages(m, p));
      benchmark::DoNotOptimize(SanctionedReportPages(m, p, SanctionedLayout::OneColumnFormat, true));
      benchmark::DoNotOptimize(ProgressReportPages(m, p));
      benchmark::DoNotOptimize(TournamentSummaryPages(m, p, true));
      benchmark::DoNotOptimize(BuildStandingsPrintout(m, p, true));
      benchmark::DoNotOptimize(MatchProgramByTablePages(m, p, kRounds));
      FillByPlayerPrintKeys(m, kRounds);
      benchmark::DoNotOptimize(MatchProgramByPlayerPages(m, p, kRounds));
      benchmark::DoNotOptimize(ReliableRoundsLines(m));
      benchmark::DoNotOptimize(ByesUpToNowLines(m));
    });
  }
  state.counters["event_s"] = clock.Total;
  for (int step = Create; step <= Reports; ++step) state.counters[StepNames[step]] = clock.Steps[step];
  state.counters["slowest_s"] = clock.Slowest;
  state.counters["slowest_step"] = clock.SlowestStep;
  state.counters["rounds"] = roundsDrawn;
  state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_WholeEvent)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrock

BENCHMARK_MAIN();
