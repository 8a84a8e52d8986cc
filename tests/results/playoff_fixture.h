#pragma once
// A small open tournament for the playoff and double-totals tests: players
// "Player 1" to "Player N", the standings in a given order, the files in a
// fresh directory.

#include <sstream>
#include <string>
#include <vector>

#include "../core/file_fixture.h"
#include "core/files/atomic_file.h"
#include "core/files/tournament_files.h"
#include "core/model.h"
#include "scripted_platform.h"
#include "tournament_builder.h"

namespace tavrock::testing {

struct PlayoffFixture {
  TempDir Dir;
  Model M;
  ScriptedPlatform P;

  // `order`: the player of each standings position 1..N.
  explicit PlayoffFixture(const std::vector<int>& order, const std::string& code = "P100") {
    M.DataDir = Dir.Path();
    TournamentBuilder(M, code).Rounds(3).Players(static_cast<int>(order.size())).Counters(3, 3, 0);
    Tournament& t = M.T;
    t.Standings.assign(order.size() + 1, StandingsRow{});
    for (std::size_t i = 1; i <= order.size(); ++i) {
      t.Standings[i].PlayerNo = order[i - 1];
      t.Standings[i].Points = static_cast<double>(3 * (order.size() - i));
    }
  }

  void Drop(int player) {
    M.T.Players[static_cast<std::size_t>(player)].StatusCode = 1;
    --M.T.ActivePlayers;
  }
  std::string PlayoffFile() const { return Dir.Read(M.T.TournamentCode + "elim.dat"); }
  std::string SeedingFile() const { return Dir.Read("krxsepo.dat"); }
};

// The playoff file for `size` with the given cells set (slot, column, value).
struct Cell {
  int Slot, Column, Value;
};
inline std::string PlayoffFileText(int size, const std::vector<Cell>& cells) {
  PlayoffGrid g;
  for (const Cell& c : cells) g.at(c.Slot, c.Column) = c.Value;
  std::string text = std::to_string(size) + "\r\n";
  for (int s = 1; s <= 16; ++s)
    for (int c = 1; c <= 12; ++c) text += std::to_string(g.at(s, c)) + "\r\n";
  return text;
}

}  // namespace tavrock::testing
