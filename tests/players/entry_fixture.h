#pragma once
// An open tournament in a directory of its own for the player entry tests:
// made by the tournament builder with point conversion, 6 rounds planned of
// 8, "DCI" numbers and 3 points for a bye; players, tables and byes are set
// by hand round by round, as a draw or a late enrolment leaves them.

#include <gtest/gtest.h>

#include <string>

#include "../core/file_fixture.h"
#include "core/files/tournament_files.h"
#include "core/model.h"
#include "scripted_platform.h"
#include "tournament_builder.h"

namespace tavrock::testing {

class EntryFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    m.DataDir = dir.Path();
    TournamentBuilder(m, "K417", Scoring::PointConversion).Name("Desk").Rounds(6, 8);
    SetupRecord& s = m.T.Setup;
    s.NumberSystemName = "DCI";
    s.ByePoints = 3;
    m.T.Round.MaxPlayers = 0;  // the window makes it the capacity
    // Dimensioned as the opening does while no round is complete.
    m.T.Matches.Resize(8, PlayerCapacity / 2 + 1);
    m.T.PlayerRounds.Resize(8, PlayerCapacity);
  }
  void Sanctioned() { m.T.Setup.Sanctioned = 1; }
  void RatingAdjusting() { m.T.Setup.RatingAdjusting = 1; }

  int AddPlayer(const std::string& name, int status = 0, const std::string& member = "", int rating = 0,
                int byes = 0) {
    Tournament& t = m.T;
    const int no = t.PlayerCount + 1;
    t.Players.resize(static_cast<std::size_t>(no));
    t.Players.push_back({no, name, rating, status, 0, member, byes});
    t.PlayerCount = no;
    RecountPlayerCounters(m);
    return no;
  }
  void AddPlayers(int count) {
    for (int i = 1; i <= count; ++i) AddPlayer("Player " + std::to_string(i));
  }
  void Table(int round, int slot, int a, int b, int scoreA = 0, int scoreB = 0) {
    MatchSlot& s = m.T.Matches.at(round, slot);
    s = {slot, a, b, scoreA, scoreB, 0};
    m.T.PlayerRounds.at(round, a).Opponent = b;
    m.T.PlayerRounds.at(round, b).Opponent = a;
  }
  void Bye(int round, int player) { m.T.PlayerRounds.at(round, player) = {ByeMarker, 3}; }
  // Round counters: `drawn` rounds drawn, `completed` of them complete.
  void Rounds(int drawn, int completed) {
    m.T.Round.CurrentRound = drawn;
    m.T.Round.RoundsCompleted = completed;
    m.T.Round.LastResultsRound = completed;
  }
  // Pairs players 1-2, 3-4, ... at tables 1, 2, ... in `round`, the last
  // of an odd field with the bye; with results when `results` is set.
  void DrawRound(int round, int players, bool results) {
    for (int a = 1; a + 1 <= players; a += 2) Table(round, (a + 1) / 2, a, a + 1, results ? 2 : 0, 0);
    if (players % 2 == 1) Bye(round, players);
  }
  std::string Read(const std::string& suffix) const { return dir.Read("K417" + suffix); }
  bool Exists(const std::string& suffix) const { return dir.Exists("K417" + suffix); }

  TempDir dir;
  Model m;
  ScriptedPlatform p;
};

}  // namespace tavrock::testing
