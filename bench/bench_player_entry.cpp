// Player entry at the desk at the field's limit: the 998th enrolment from the
// keyboard through the entry window (the Enter, the player's line appended
// and synced by Auto Save, and the refresh of the lists), fields of 100,
// 250, 500 and 998 enrolled one by one, and the import of a
// pre-registration file of 998 records. The files lie in the system's temporary directory: run with
// TMPDIR on a disk for figures of the desk.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <fstream>
#include <memory>

#include "bench_fixture.h"
#include "bench_windows.h"
#include "core/files/tournament_files.h"
#include "core/model.h"
#include "fake_host.h"
#include "platform/qt/text_convert.h"
#include "players/preregistration_file.h"
#include "players/windows/frm_spillere.h"

namespace tavrock {
namespace {

using bench::BenchDir;
using bench::BenchPlatform;

// An open tournament without rounds and with `players` enrolled, and its
// entry window opened on a fake host.
struct Desk {
  Desk(const std::string& dir, int players) {
    bench::MakeTournament(m, players, 8, dir);
    m.T.Round.MaxPlayers = PlayerCapacity;
    // The player file as the desk has it after the opening: every player on
    // file, or none yet.
    if (players > 0) {
      SavePlayers(m, p);
    } else {
      m.T.PlayerLinesOnFile = 0;
    }
    host = std::make_unique<testing::FakeHost>(m, p);
    form = host->Open(new frmSpillere(*host));
    form->Activate();
    name = form->findChild<QLineEdit*>(QStringLiteral("Text2"));
    enter = form->findChild<QPushButton*>(QStringLiteral("Command1"));
  }
  void Enrol(const std::string& player) {
    name->setText(ToQString(player));
    emit name->textEdited(name->text());
    enter->click();
  }
  Model m;
  BenchPlatform p;
  std::unique_ptr<testing::FakeHost> host;
  frmSpillere* form = nullptr;
  QLineEdit* name = nullptr;
  QPushButton* enter = nullptr;
};

void BM_EnterOfThe998thPlayer(benchmark::State& state) {
  BenchDir dir;
  for (auto _ : state) {
    state.PauseTiming();
    auto desk = std::make_unique<Desk>(dir.Path(), PlayerCapacity - 1);
    state.ResumeTiming();
    desk->Enrol("Last Player");
    state.PauseTiming();
    if (desk->m.T.PlayerCount != PlayerCapacity) state.SkipWithError("the 998th player was not enrolled");
    desk.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EnterOfThe998thPlayer)->Unit(benchmark::kMillisecond);

// A field of 100, 250, 500 or 998 (the argument) enrolled one by one.
void BM_EnrolOneByOne(benchmark::State& state) {
  BenchDir dir;
  const int players = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto desk = std::make_unique<Desk>(dir.Path(), 0);
    state.ResumeTiming();
    for (int i = 1; i <= players; ++i) desk->Enrol("Player " + std::to_string(i));
    state.PauseTiming();
    if (desk->m.T.PlayerCount != players) state.SkipWithError("not every player was enrolled");
    desk.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["per Enter"] = benchmark::Counter(static_cast<double>(state.iterations()) * players,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EnrolOneByOne)->Arg(100)->Arg(250)->Arg(500)->Arg(998)->Unit(benchmark::kMillisecond);

void BM_ImportPreRegistrationsOf998(benchmark::State& state) {
  BenchDir dir;
  BenchPlatform p;
  Model m;
  bench::MakeTournament(m, 0, 8, dir.Path());
  m.T.Setup.Sanctioned = 1;
  m.T.Setup.RatingAdjusting = 1;
  const std::string path = dir.Path() + "club.txt";
  {
    std::ofstream out(path, std::ios::binary);
    for (int i = 1; i <= PlayerCapacity; ++i)
      out << "\"Club Player " << i << "\",\"" << 50000 + i << "\"," << 1500 + i % 400 << "\r\n";
  }
  for (auto _ : state)
    if (!ImportPreRegistrations(m, p, path) || m.T.PreRegCount != PlayerCapacity)
      state.SkipWithError("the import failed");
}
BENCHMARK(BM_ImportPreRegistrationsOf998)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrock

int main(int argc, char** argv) { return tavrock::bench::RunWindowBenchmarks(argc, argv); }
