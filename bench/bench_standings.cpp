// The standings of a full tournament (998 players, 20 rounds, every round
// played) under both tiebreaker methods, and the recount that completes the
// last round and writes the round files.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/round_bookkeeping.h"
#include "core/standings.h"
#include "core/tournament_files.h"
#include "platform/platform.h"

namespace tavrock {
namespace {

// A platform that shows nothing and answers OK.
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
  std::string PrintPages(const PrinterFont&, const std::vector<PrintedPage>&) override { return ""; }
  void SetClipboardText(const std::string&) override {}
  void BeginHourglass() override {}
  void EndHourglass() override {}
  DateTimeValue Now() override { return {}; }
  std::string ShortDate() override { return "20.12.2026"; }
  std::string ShortTime() override { return "14:30"; }
  char DecimalSign() override { return '.'; }
  void Randomize() override {}
  double Random() override { return 0.5; }
  std::string DriveADir() override { return "/nonexistent/"; }
  bool DriveAPresent() override { return false; }
};

// 998 players, 20 rounds, each round paired at random with a result on every
// table (wins, losses, drawn duels and 0-0s mixed), and two byes a round
// from round 2 on (two players sit out at random).
Model FullTournament(int tiebreakSystem) {
  constexpr int players = PlayerCapacity;
  constexpr int rounds = MaxMaxRounds;
  Model m;
  Tournament& t = m.T;
  t.TournamentOpen = 1;
  t.TournamentCode = "K100";
  t.Round.PartnerCode = "K100";
  t.PlayerCount = players;
  t.ActivePlayers = players;
  t.Setup.PointConversion = 1;
  t.Setup.TiebreakSystem = tiebreakSystem;
  t.Setup.MaxRounds = rounds;
  t.Setup.RoundsPlanned = rounds;
  t.Setup.DuelWonPoints = 3;
  t.Setup.DuelDrawnPoints = 1;
  t.Setup.MatchWonPoints = 3;
  t.Setup.MatchDrawnPoints = 1;
  t.Setup.ByePoints = 9;
  t.Players.resize(players + 1);
  for (int p = 1; p <= players; ++p) t.Players[static_cast<std::size_t>(p)].PlayerNo = p;
  t.Matches.Resize(rounds, players / 2 + 1);
  t.PlayerRounds.Resize(rounds, players);

  std::mt19937 random(20261220);
  std::vector<int> order(players);
  for (int p = 0; p < players; ++p) order[static_cast<std::size_t>(p)] = p + 1;
  struct Result {
    int a, b, drawn;
    double pointsA, pointsB;
  };
  const Result results[] = {{2, 0, 0, 9, 0}, {2, 1, 0, 9, 3}, {1, 1, 1, 5, 5},
                            {0, 2, 0, 0, 9}, {1, 2, 0, 3, 9}, {ZeroZeroMark, ZeroZeroMark, 0, 1, 1}};
  for (int r = 1; r <= rounds; ++r) {
    std::shuffle(order.begin(), order.end(), random);
    int first = 0;
    if (r > 1) {
      for (int k = 0; k < 2; ++k) t.PlayerRounds.at(r, order[static_cast<std::size_t>(k)]) = {ByeMarker, 9};
      first = 2;
    }
    int slot = 0;
    for (int k = first; k + 1 < players; k += 2) {
      const int a = order[static_cast<std::size_t>(k)];
      const int b = order[static_cast<std::size_t>(k + 1)];
      const Result& res = results[random() % 6];
      ++slot;
      t.Matches.at(r, slot) = MatchSlot{slot, a, b, res.a, res.b, res.drawn};
      t.PlayerRounds.at(r, a) = {b, res.pointsA};
      t.PlayerRounds.at(r, b) = {a, res.pointsB};
    }
  }
  t.Round.CurrentRound = rounds;
  t.Round.RoundsCompleted = rounds;
  return m;
}

void BM_StandingsSumOfRatios(benchmark::State& state) {
  Model m = FullTournament(SumOfRatios);
  for (auto _ : state) {
    CalcStandings(m);
    benchmark::DoNotOptimize(m.T.Standings.data());
  }
}
BENCHMARK(BM_StandingsSumOfRatios)->Unit(benchmark::kMillisecond);

void BM_StandingsWinPercentage(benchmark::State& state) {
  Model m = FullTournament(WinPercentage);
  for (auto _ : state) {
    CalcStandings(m);
    benchmark::DoNotOptimize(m.T.Standings.data());
  }
}
BENCHMARK(BM_StandingsWinPercentage)->Unit(benchmark::kMillisecond);

// The recount that finds round 20 newly complete: the standings and the
// match, player-round and round-state files of 998 players.
void BM_RecountRoundsAndSave(benchmark::State& state) {
  char pattern[] = "/tmp/tavrock_bench_XXXXXX";
  if (::mkdtemp(pattern) == nullptr) {
    state.SkipWithError("no temporary directory");
    return;
  }
  Model m = FullTournament(SumOfRatios);
  m.DataDir = std::string(pattern) + "/";
  SetTournamentFilePaths(m);
  SilentPlatform p;
  for (auto _ : state) {
    m.T.Round.RoundsCompleted = MaxMaxRounds - 1;
    RecountRoundsAndSave(m, p);
    benchmark::DoNotOptimize(m.T.Round.RoundsCompleted);
  }
  std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_RecountRoundsAndSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrock

BENCHMARK_MAIN();
