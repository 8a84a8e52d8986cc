// The three player lists of 998 players filled into the window vis_sp from
// their commands on Qt's offscreen platform, and the search window's name
// list.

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

void MakeField(Model& m) {
  bench::MakeTournament(m, PlayerCapacity, 8, "/nonexistent/");
  m.T.Setup.RatingAdjusting = 1;
  for (int i = 1; i <= PlayerCapacity; ++i) {
    PlayerRecord& r = m.T.Players[static_cast<std::size_t>(i)];
    r.PlayerName = "Player " + std::to_string((i * 7919) % 1000);
    r.Rating = 1000 + (i * 37) % 2000;
    r.MemberNo = std::to_string(10000 + i);
  }
}

void ShowList(benchmark::State& state, void (*show)(WindowHost&)) {
  Model m;
  MakeField(m);
  if (bench::TimeShowing(state, m, vis_sp::Name, show) != PlayerCapacity + 1)
    state.SkipWithError("the window does not show every player");
}

void BM_PlayerMasterListWindow998(benchmark::State& state) { ShowList(state, ShowPlayerMasterList); }
BENCHMARK(BM_PlayerMasterListWindow998)->Unit(benchmark::kMillisecond);

void BM_PlayersByNameWindow998(benchmark::State& state) { ShowList(state, ShowPlayersByName); }
BENCHMARK(BM_PlayersByNameWindow998)->Unit(benchmark::kMillisecond);

void BM_PlayersByRatingWindow998(benchmark::State& state) { ShowList(state, ShowPlayersByRating); }
BENCHMARK(BM_PlayersByRatingWindow998)->Unit(benchmark::kMillisecond);

void BM_SearchWindow998(benchmark::State& state) {
  Model m;
  MakeField(m);
  bench::BenchPlatform p;
  testing::FakeHost host(m, p);
  for (auto _ : state) {
    auto* form = new search(host);
    host.Open(form);
    QApplication::processEvents();
    if (form->findChild<QListWidget*>(QStringLiteral("List1"))->count() != PlayerCapacity) {
      state.SkipWithError("the name list does not hold every player");
      return;
    }
    form->close();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_SearchWindow998)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrock

int main(int argc, char** argv) { return tavrock::bench::RunWindowBenchmarks(argc, argv); }
