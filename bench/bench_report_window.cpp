// The report windows of 998 players filled from their commands on Qt's
// offscreen platform: the sanctioned master list and the sanctioned
// tournament report of a full tournament (20 rounds played).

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
  Model m = bench::FullTournament("/nonexistent/");
  m.T.Setup.Sanctioned = 1;
  m.T.Setup.EventId = "BENCH-2026";
  CalcStandings(m);
  const CommandTable commands = ReportCommands();
  const auto command = std::find_if(commands.begin(), commands.end(),
                                    [&](const Command& c) { return c.MenuItem == menuItem; });
  const int rows = bench::TimeShowing(state, m, formName, [&](WindowHost& host) { command->Action(host); });
  if (rows < PlayerCapacity) state.SkipWithError("the window does not show every player");
}

void BM_MasterListWindow998(benchmark::State& state) {
  ShowReport(state, "vis_master", FormName::MasterList);
}
BENCHMARK(BM_MasterListWindow998)->Unit(benchmark::kMillisecond);

void BM_SanctionedReportWindow998(benchmark::State& state) {
  ShowReport(state, "vis_tbrapport", FormName::SanctionedReport);
}
BENCHMARK(BM_SanctionedReportWindow998)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrock

int main(int argc, char** argv) { return tavrock::bench::RunWindowBenchmarks(argc, argv); }
