#pragma once
// What the benchmarks share: a platform that shows nothing, a scratch
// directory, and tournaments at the program's limits built in memory.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/model.h"
#include "results/result_recording.h"
#include "seeded_platform.h"
#include "test_dir.h"
#include "tournament_builder.h"

namespace tavrock::bench {

// Shows nothing, answers every box with OK; random numbers from a seed.
using BenchPlatform = testing::SeededPlatform;

// A fresh directory under the system's temporary directory, removed with
// everything in it at the end. Path() ends in "/".
class BenchDir {
 public:
  BenchDir() {
    try {
      path_ = testing::UniqueTestDir("tavrock-bench-").string() + "/";
    } catch (const std::exception&) {
      path_.clear();
    }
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

// An open single tournament "K100" in `dataDir` as creation makes it with
// point conversion (duels 3 / 1 / 0, matches 3 / 1), `players` active
// players and no round drawn, `rounds` rounds planned (MaxRounds at least 8).
inline void MakeTournament(Model& m, int players, int rounds, const std::string& dataDir,
                           int tiebreakSystem = SumOfRatios, int byePoints = 9) {
  m.DataDir = dataDir;
  testing::TournamentBuilder(m, BenchCode, testing::Scoring::PointConversion)
      .Name("Benchmark Open")
      .Rounds(rounds)
      .Tiebreak(tiebreakSystem)
      .Players(players);
  m.T.Setup.ByePoints = byePoints;
  m.T.Round.MaxPlayers = players;
}

// Plays rounds 1..rounds of a tournament from MakeTournament: each round
// paired at random with a result on every table (wins, losses, drawn duels
// and 0-0s mixed); from round 2 on two players sit out at random with a bye.
// Afterwards every round is drawn and complete.
inline void PlayRandomRounds(Model& m, int rounds, std::uint32_t seed = 20261220) {
  const int players = m.T.PlayerCount;
  testing::TournamentBuilder b(m, testing::TournamentBuilder::GoOn{});
  b.Counters(rounds, rounds, rounds);
  std::mt19937 random(seed);
  std::vector<int> order(static_cast<std::size_t>(players));
  for (int p = 0; p < players; ++p) order[static_cast<std::size_t>(p)] = p + 1;
  struct Result {
    int a, b, drawn;
  };
  const Result results[] = {{2, 0, 0}, {2, 1, 0}, {1, 1, 1}, {0, 2, 0}, {1, 2, 0}, {0, 0, 0}};
  for (int r = 1; r <= rounds; ++r) {
    std::shuffle(order.begin(), order.end(), random);
    int first = 0;
    if (r > 1) {
      for (int k = 0; k < 2; ++k) b.Bye(r, order[static_cast<std::size_t>(k)]);
      first = 2;
    }
    for (int k = first; k + 1 < players; k += 2) {
      const Result& res = results[random() % 6];
      b.Table(r, order[static_cast<std::size_t>(k)], order[static_cast<std::size_t>(k + 1)], res.a, res.b,
              res.drawn);
    }
  }
}

// A tournament of `players` and `rounds`, every round drawn with results.
inline Model PlayedTournament(int players, int rounds, const std::string& dataDir,
                              int tiebreakSystem = SumOfRatios) {
  Model m;
  MakeTournament(m, players, rounds, dataDir, tiebreakSystem);
  PlayRandomRounds(m, rounds);
  return m;
}

// The tournament at the program's limits: 998 players, 20 rounds, every
// round drawn with results.
inline Model FullTournament(const std::string& dataDir, int tiebreakSystem = SumOfRatios) {
  return PlayedTournament(PlayerCapacity, MaxMaxRounds, dataDir, tiebreakSystem);
}

// Stores a random valid keyboard result on every drawn table of `round`.
inline void StoreRandomResults(Tournament& t, BenchPlatform& rng, int round) {
  for (int f = 1; f <= t.Matches.PerRound() && t.Matches.at(round, f).TableNo > 0; ++f) {
    int a = 0, b = 0, d = 0;
    do {
      a = rng.Below(3);
      b = rng.Below(3);
      d = rng.Below(4);
    } while (!IsValidKeyboardResult(t, a, b, d));
    StoreMatchResult(t, round, f, a, b, d);
  }
}

}  // namespace tavrock::bench
