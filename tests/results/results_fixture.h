#pragma once
// Small tournaments for the result and standings tests: players named after
// their numbers, tables and byes placed by hand, results stored with the
// scoring rules, and a directory of its own for the files.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/model.h"
#include "core/standings.h"
#include "results/result_recording.h"
#include "scripted_platform.h"
#include "test_dir.h"
#include "tournament_builder.h"

namespace tavrock::testing {

class ResultsFixture {
 public:
  ResultsFixture() { dir_ = UniqueTestDir("tavrock-results-").string() + "/"; }
  ~ResultsFixture() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  ResultsFixture(const ResultsFixture&) = delete;
  ResultsFixture& operator=(const ResultsFixture&) = delete;

  Model m;
  ScriptedPlatform p;
  Tournament& t() { return m.T; }
  const std::string& Dir() const { return dir_; }

  // An open tournament "K417" of `players` active players "Player 1" ...,
  // `planned` rounds planned. Point score system (bye 3 points) unless
  // pointConversion: duels 3 / 1, matches 3 / 1, at most 3 duels.
  void Make(int players, int planned, bool pointConversion, int tiebreak = SumOfRatios) {
    m.DataDir = dir_;
    TournamentBuilder(m, "K417", pointConversion ? Scoring::PointConversion : Scoring::PointScore)
        .Name("Desk Open")
        .Rounds(planned, 8)
        .Tiebreak(tiebreak)
        .Players(players);
    m.T.Setup.ByePoints = 3;
    m.T.Standings.assign(static_cast<std::size_t>(players) + 1, StandingsRow{});
  }
  void UseUk() {
    m.T.Setup.UkScoring = 1;
    DeriveSetupValues(m.T);
  }
  // The point score system without ResultValidation (a duel is worth 2).
  void NoResultValidation() {
    m.T.Setup.DuelWonPoints = 2;
    DeriveSetupValues(m.T);
  }
  void Name(int player, const std::string& name) {
    m.T.Players[static_cast<std::size_t>(player)].PlayerName = name;
  }

  // A table of the round; CurrentRound follows the highest round drawn.
  void Pair(int round, int slot, int a, int b) {
    m.T.Matches.at(round, slot) = {slot, a, b, 0, 0, 0};
    m.T.PlayerRounds.at(round, a).Opponent = b;
    m.T.PlayerRounds.at(round, b).Opponent = a;
    if (round > m.T.Round.CurrentRound) m.T.Round.CurrentRound = round;
  }
  void Bye(int round, int player, double points) { m.T.PlayerRounds.at(round, player) = {ByeMarker, points}; }
  void Result(int round, int slot, int a, int b, int d = 0) {
    if (!StoreMatchResult(m.T, round, slot, a, b, d)) throw std::runtime_error("result not stored");
  }
  // Rounds 1..completed complete; the standings of those rounds.
  void Complete(int completed) {
    m.T.Round.RoundsCompleted = completed;
    if (m.T.Round.CurrentRound < completed) m.T.Round.CurrentRound = completed;
    m.T.ProvisionalMode = 0;
    CalcStandings(m);
  }

  std::string ReadFile(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void WriteFile(const std::string& path, const std::string& content) const {
    std::ofstream out(path, std::ios::binary);
    out << content;
  }

 private:
  std::string dir_;
};

}  // namespace tavrock::testing
