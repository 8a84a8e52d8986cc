#pragma once
// A tournament in a directory of its own for the procedures of the desk
// (draw command, cut, hand corrections, match programs): the draw fixture's
// players, the files saved, and a shell that records what it was asked.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/files/atomic_file.h"
#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/messages.h"
#include "core/round_bookkeeping.h"
#include "core/shell_steps.h"
#include "draw_fixture.h"
#include "quiet_shell.h"
#include "scripted_platform.h"
#include "test_dir.h"

namespace tavrock::testing {

class RecordingShell : public QuietShell {
 public:
  void ShowTournamentStatus() override { ++StatusShown; }
  int StatusShown = 0;
};

class DeskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = UniqueTestDir("tavrock_desk_");
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // n active players, the rounds planned, the files written.
  void Make(int players, int planned, int maxRounds = 8) {
    MakeTournament(m, players, planned, maxRounds);
    m.DataDir = dir_.string() + "/";
    SetTournamentFilePaths(m);
    m.T.Setup.TournamentName = "Desk Open";
    m.T.PageHeader = "KRX 2.33  Desk Open 20-12-2026 at ";
    m.T.Setup.MatchWonPoints = 3;
  }
  Tournament& T() { return m.T; }
  PlayerRecord& Player(int n) { return m.T.Players[static_cast<std::size_t>(n)]; }

  // Counters from the match table, the standings, every file written.
  void SaveAll() {
    RecountPlayerCounters(m);
    ASSERT_TRUE(RecountRoundsAndSave(m, p));
    ASSERT_TRUE(SavePlayers(m, p));
    ASSERT_TRUE(SaveSetup(m, p));
    p.Messages.clear();
    p.Beeps = 0;
  }
  // A pending round: the tables of `pairs` from table 1, without results.
  void DrawByHand(int round, std::initializer_list<std::pair<int, int>> pairs, std::vector<int> byes = {}) {
    int slot = 0;
    for (const auto& [a, b] : pairs) {
      ++slot;
      m.T.Matches.at(round, slot) = {slot, a, b, 0, 0, 0};
    }
    for (int b : byes) m.T.PlayerRounds.at(round, b) = {ByeMarker, static_cast<double>(m.T.Setup.ByePoints)};
  }

  std::string Path(const std::string& suffix) const { return m.DataDir + m.T.TournamentCode + suffix; }
  std::string File(const std::string& suffix) const { return ReadWholeFile(Path(suffix)).Content; }
  bool Exists(const std::string& suffix) const { return std::filesystem::exists(Path(suffix)); }
  // Every file of the directory with its content, for a before/after test.
  std::vector<std::pair<std::string, std::string>> Files() const {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& e : std::filesystem::directory_iterator(dir_))
      files.emplace_back(e.path().filename().string(), ReadWholeFile(e.path().string()).Content);
    std::sort(files.begin(), files.end());
    return files;
  }
  std::string M(int n) const { return Msg(m, n); }
  std::vector<std::string> Texts() const { return p.MessageTexts(); }

  std::filesystem::path dir_;
  Model m;
  ScriptedPlatform p;
  RecordingShell shell;
};

}  // namespace tavrock::testing
