#pragma once
// What the benchmarks share: a platform that shows nothing, a scratch
// directory, and tournaments at the program's limits built in memory.

#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/model.h"
#include "platform/platform.h"

namespace tavrock::bench {

// Answers every box with OK (a full player file shows the capacity message
// at each opening), cancels every dialog; random numbers from a fixed seed.
class BenchPlatform : public Platform {
 public:
  explicit BenchPlatform(std::uint64_t seed = 1) : gen_(seed) {}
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
  std::string ShortDate() override { return "20.12.2026"; }
  std::string ShortTime() override { return "14:30"; }
  char DecimalSign() override { return '.'; }
  void Randomize() override {}
  double Random() override { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }
  std::string DriveADir() override { return "/nonexistent/"; }
  bool DriveAPresent() override { return false; }

  // A whole number 0..n-1 from the same sequence.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }

 private:
  std::mt19937_64 gen_;
};

// A fresh directory under the system's temporary directory, removed with
// everything in it at the end. Path() ends in "/".
class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavrock-bench-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (::mkdtemp(buf.data()) != nullptr) path_ = std::string(buf.data()) + "/";
  }
  ~BenchDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;
  // "" when no directory could be made.
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

inline constexpr const char* BenchCode = "K100";

// An open single tournament "K100" in `dataDir` with `players` active players
// (rating 1600, a name, a ranking id and a member number each) and no round
// drawn: point conversion, duels 3 / 1 / 0, matches 3 / 1, `rounds` rounds
// planned (MaxRounds at least 8), tables dimensioned for the players.
inline void MakeTournament(Model& m, int players, int rounds, const std::string& dataDir,
                           int tiebreakSystem = SumOfRatios, int byePoints = 9) {
  m.DataDir = dataDir;
  PrepareOpening(m, BenchCode);
  Tournament& t = m.T;
  t.TournamentOpen = 1;
  t.Round.PartnerCode = t.TournamentCode;
  t.Round.MaxPlayers = players;
  SetupRecord& s = t.Setup;
  s.TournamentName = "Benchmark Open";
  s.RoundsPlanned = rounds;
  s.MaxRounds = std::max(rounds, MinMaxRounds);
  s.PointConversion = 1;
  s.MaxDuels = 3;
  s.DuelWonPoints = 3;
  s.DuelDrawnPoints = 1;
  s.MatchWonPoints = 3;
  s.MatchDrawnPoints = 1;
  s.ByePoints = byePoints;
  s.Capacity = PlayerCapacity;
  s.TournamentLanguage = 1;
  s.TiebreakSystem = tiebreakSystem;
  DeriveSetupValues(t);
  t.PlayerCount = players;
  t.ActivePlayers = players;
  t.Players.assign(static_cast<std::size_t>(players) + 1, PlayerRecord{});
  for (int i = 1; i <= players; ++i)
    t.Players[static_cast<std::size_t>(i)] = {i,
                                              "Player number " + std::to_string(i),
                                              DefaultRating,
                                              StatusActive,
                                              100000 + i,
                                              "M" + std::to_string(i),
                                              0};
  t.Matches.Resize(s.MaxRounds, players / 2 + 1);
  t.PlayerRounds.Resize(s.MaxRounds, players);
}

// Plays rounds 1..rounds of a tournament from MakeTournament: each round
// paired at random with a result on every table (wins, losses, drawn duels
// and 0-0s mixed); from round 2 on two players sit out at random with a bye.
// Afterwards every round is drawn and complete.
inline void PlayRandomRounds(Model& m, int rounds, std::uint32_t seed = 20261220) {
  Tournament& t = m.T;
  const int players = t.PlayerCount;
  std::mt19937 random(seed);
  std::vector<int> order(static_cast<std::size_t>(players));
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
      for (int k = 0; k < 2; ++k)
        t.PlayerRounds.at(r, order[static_cast<std::size_t>(k)]) = {ByeMarker, double(t.Setup.ByePoints)};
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
  t.Round.LastResultsRound = rounds;
}

// The tournament at the program's limits: 998 players, 20 rounds, every
// round drawn with results.
inline Model FullTournament(const std::string& dataDir, int tiebreakSystem = SumOfRatios) {
  Model m;
  MakeTournament(m, PlayerCapacity, MaxMaxRounds, dataDir, tiebreakSystem);
  PlayRandomRounds(m, MaxMaxRounds);
  return m;
}

}  // namespace tavrock::bench
