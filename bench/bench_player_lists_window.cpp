// The three player lists of 100, 250, 500 and 998 players (the argument)
// filled into the window vis_sp from their commands on Qt's offscreen
// platform, and the search window's name list.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>

#include "bench_fixture.h"
#include "bench_windows.h"
#include "fake_host.h"
#include "players/windows/search.h"
#include "players/windows/vis_sp.h"
#include "widgets/grid_view.h"

namespace tavrock {
namespace {

void MakeField(Model& m, int players) {
  bench::MakeTournament(m, players, 8, "/nonexistent/");
  m.T.Setup.RatingAdjusting = 1;
  for (int i = 1; i <= players; ++i) {
    PlayerRecord& r = m.T.Players[static_cast<std::size_t>(i)];
    // 7919 shares no factor with 1000, so up to 998 players get distinct numbers in scattered
    // order: 1, 2 and 3 become 919, 838 and 757. The list by name thus doesn't start out sorted.
    r.PlayerName = "Player " + std::to_string((i * 7919) % 1000);
    // Ratings climb by 37 and wrap within 1000..2999: player 54 has 2998, player 55 has 1035. No
    // two are equal in a field of 998.
    r.Rating = 1000 + (i * 37) % 2000;
    r.MemberNo = std::to_string(10000 + i);
  }
}

// Times one list command, passed in as `show`; the three list benchmarks differ only in that
// function.
void ShowList(benchmark::State& state, void (*show)(WindowHost&)) {
  const int players = static_cast<int>(state.range(0));
  Model m;
  // The count expected is one above the field, so 998 players must give 999.
  MakeField(m, players);
  if (bench::TimeShowing(state, m, vis_sp::Name, show) != players + 1)
    state.SkipWithError("the window does not show every player");
}

void BM_PlayerMasterListWindow(benchmark::State& state) { ShowList(state, ShowPlayerMasterList); }
BENCHMARK(BM_PlayerMasterListWindow)->Arg(100)->Arg(250)->Arg(500)->Arg(998)->Unit(benchmark::kMillisecond);

void BM_PlayersByNameWindow(benchmark::State& state) { ShowList(state, ShowPlayersByName); }
BENCHMARK(BM_PlayersByNameWindow)->Arg(100)->Arg(250)->Arg(500)->Arg(998)->Unit(benchmark::kMillisecond);

void BM_PlayersByRatingWindow(benchmark::State& state) { ShowList(state, ShowPlayersByRating); }
BENCHMARK(BM_PlayersByRatingWindow)->Arg(100)->Arg(250)->Arg(500)->Arg(998)->Unit(benchmark::kMillisecond);

void BM_SearchWindow(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  Model m;
  MakeField(m, players);
  bench::BenchPlatform p;
  testing::FakeHost host(m, p);
  for (auto _ : state) {
    auto* form = new search(host);
    host.Open(form);
    // Handles the events pending after the opening inside the timed iteration, before the list is
    // checked.
    QApplication::processEvents();
    if (form->findChild<QListWidget*>(QStringLiteral("List1"))->count() != players) {
      state.SkipWithError("the name list does not hold every player");
      return;
    }
    // Closing and its events are timed too, as the loop never pauses the clock.
    form->close();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_SearchWindow)->Arg(100)->Arg(250)->Arg(500)->Arg(998)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrock

// Widgets need a QApplication before the first is made, which the main of BENCHMARK_MAIN would not
// create.
int main(int argc, char** argv) { return tavrock::bench::RunWindowBenchmarks(argc, argv); }
