// Saving and opening a full tournament: 998 players, 20 rounds, every round
// drawn with results.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/setup_files.h"
#include "core/tournament_files.h"
#include "platform/platform.h"

namespace tavrock {
namespace {

// A platform that answers OK to every box (a full player file shows the
// capacity message at each opening) and nothing else.
class SilentPlatform : public Platform {
 public:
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
  std::string ShortDate() override { return "20-12-2026"; }
  std::string ShortTime() override { return "14:30"; }
  char DecimalSign() override { return '.'; }
  void Randomize() override {}
  double Random() override { return 0.5; }
  std::string DriveADir() override { return "/nonexistent/"; }
  bool DriveAPresent() override { return false; }
};

class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavrock-bench-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    path_ = std::string(mkdtemp(buf.data())) + "/";
  }
  ~BenchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

constexpr int Players = PlayerCapacity;
constexpr int Rounds = MaxMaxRounds;

// Every round complete, 499 tables a round (998 players: no bye), the
// pairings shifted by two players each round.
void FillFullTournament(Model& m) {
  Tournament& t = m.T;
  SetupRecord& s = t.Setup;
  s.TournamentName = "Benchmark Open";
  s.RoundsPlanned = Rounds;
  s.MaxRounds = Rounds;
  s.PointConversion = 1;
  s.MaxDuels = 3;
  s.DuelWonPoints = 3;
  s.DuelDrawnPoints = 0.5;
  s.ByePoints = 9;
  s.Capacity = PlayerCapacity;
  s.MatchWonPoints = 3;
  s.MatchDrawnPoints = 1;
  s.TournamentLanguage = 1;
  t.Round.CurrentRound = Rounds;
  t.Round.RoundsCompleted = Rounds;
  t.Round.MaxPlayers = Players;
  t.Round.PartnerCode = t.TournamentCode;
  t.Round.LastResultsRound = Rounds;
  t.PlayerCount = Players;
  t.Players.resize(Players + 1);
  for (int i = 1; i <= Players; ++i)
    t.Players[static_cast<std::size_t>(i)] = {
        i, "Player number " + std::to_string(i), 1400 + i % 500, 0, 100000 + i, "M" + std::to_string(i), 0};
  t.Matches.Resize(Rounds, Players / 2 + 1);
  t.PlayerRounds.Resize(Rounds, Players);
  for (int r = 1; r <= Rounds; ++r) {
    for (int k = 1; k <= Players / 2; ++k) {
      const int a = (2 * k - 1 + 2 * (r - 1)) % Players + 1;
      const int b = a % Players + 1;
      MatchSlot& slot = t.Matches.at(r, k);
      slot = {k, a, b, 2, 1, k % 3 == 0 ? 1 : 0};
      t.PlayerRounds.at(r, a) = {b, 7.5};
      t.PlayerRounds.at(r, b) = {a, 3.5};
    }
  }
}

void SaveAll(Model& m, Platform& p) {
  SaveRoundState(m, p);
  SavePlayers(m, p);  // and the setup
  SaveMatchTable(m, p);
  SavePlayerRoundTable(m, p);
}

void BM_SaveFullTournament(benchmark::State& state) {
  BenchDir dir;
  SilentPlatform p;
  Model m;
  m.DataDir = dir.Path();
  PrepareOpening(m, "K417");
  FillFullTournament(m);
  for (auto _ : state) SaveAll(m, p);
}
BENCHMARK(BM_SaveFullTournament)->Unit(benchmark::kMillisecond);

void BM_OpenFullTournament(benchmark::State& state) {
  BenchDir dir;
  SilentPlatform p;
  {
    Model m;
    m.DataDir = dir.Path();
    PrepareOpening(m, "K417");
    FillFullTournament(m);
    SaveAll(m, p);
  }
  Model m;
  m.DataDir = dir.Path();
  for (auto _ : state) {
    PrepareOpening(m, "K417");
    LoadRoundState(m, p);
    LoadSetup(m, p);
    if (!LoadTournamentData(m, p) || m.T.PlayerCount != Players) state.SkipWithError("opening failed");
    benchmark::DoNotOptimize(m.T.Matches.at(Rounds, 1));
  }
}
BENCHMARK(BM_OpenFullTournament)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrock

BENCHMARK_MAIN();
