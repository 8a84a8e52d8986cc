// The report windows of 100, 250, 500 and 998 players (the argument) filled
// from their commands on Qt's offscreen platform: the sanctioned master list
// and the sanctioned tournament report of a tournament of 20 rounds played.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench_fixture.h"
#include "bench_windows.h"
#include "core/standings.h"
#include "fake_host.h"
#include "reports/windows/reports_commands.h"
#include "widgets/form_names.h"

namespace tavrock {
namespace {

void ShowReport(benchmark::State& state, const char* menuItem, const char* formName) {
  const int players = static_cast<int>(state.range(0));
  Model m = bench::PlayedTournament(players, MaxMaxRounds, "/nonexistent/");
  m.T.Setup.Sanctioned = 1;
  m.T.Setup.EventId = "BENCH-2026";
  CalcStandings(m);
  const CommandTable commands = ReportCommands();
  const auto command = std::find_if(commands.begin(), commands.end(),
                                    [&](const Command& c) { return c.MenuItem == menuItem; });
  const int rows = bench::TimeShowing(state, m, formName, [&](WindowHost& host) { command->Action(host); });
  if (rows < players) state.SkipWithError("the window does not show every player");
}

void BM_MasterListWindow(benchmark::State& state) { ShowReport(state, "vis_master", FormName::MasterList); }
BENCHMARK(BM_MasterListWindow)->Arg(100)->Arg(250)->Arg(500)->Arg(998)->Unit(benchmark::kMillisecond);

void BM_SanctionedReportWindow(benchmark::State& state) {
  ShowReport(state, "vis_tbrapport", FormName::SanctionedReport);
}
BENCHMARK(BM_SanctionedReportWindow)->Arg(100)->Arg(250)->Arg(500)->Arg(998)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrock

int main(int argc, char** argv) { return tavrock::bench::RunWindowBenchmarks(argc, argv); }
