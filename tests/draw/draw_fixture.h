#pragma once
// A small tournament for draw tests from the tournament builder: players
// 1..n, active, rated 1600, 3 points for a bye, and standings set by hand
// (the draw reads them as its work list).

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/model.h"
#include "draw/draw_engine.h"
#include "scripted_platform.h"
#include "tournament_builder.h"

namespace tavrock::testing {

inline void MakeTournament(Model& m, int players, int roundsPlanned, int maxRounds = 8) {
  TournamentBuilder(m, "D417").Rounds(roundsPlanned, maxRounds).Players(players);
  Tournament& t = m.T;
  t.Setup.ByePoints = 3;
  t.Standings.assign(static_cast<std::size_t>(players) + 1, StandingsRow{});
  for (int p = 1; p <= players; ++p) t.Standings[static_cast<std::size_t>(p)].PlayerNo = p;
}

// Positions 1.. in the order given: (player, score).
inline void SetStandings(Tournament& t, std::initializer_list<std::pair<int, double>> rows) {
  t.Standings.assign(1, StandingsRow{});
  for (const auto& [player, score] : rows) {
    StandingsRow row;
    row.PlayerNo = player;
    row.Points = score;
    t.Standings.push_back(row);
  }
}

// Records a played round in the player-round table (both records) and the
// match table, table i for pair i; the first player of each pair wins 3-0.
inline void RecordRound(Tournament& t, int round, std::initializer_list<std::pair<int, int>> pairs) {
  int slot = 0;
  for (const auto& [a, b] : pairs) {
    ++slot;
    MatchSlot& s = t.Matches.at(round, slot);
    s = {slot, a, b, 3, 0, 0};
    t.PlayerRounds.at(round, a) = {b, 3};
    t.PlayerRounds.at(round, b) = {a, 0};
  }
}

// The tables of a plan as (PlayerA, PlayerB), table 1 first.
inline std::vector<std::pair<int, int>> TablePairs(const DrawPlan& plan) {
  std::vector<std::pair<int, int>> pairs;
  for (std::size_t f = 1; f < plan.Tables.size(); ++f)
    pairs.emplace_back(plan.Tables[f].PlayerA, plan.Tables[f].PlayerB);
  return pairs;
}

}  // namespace tavrock::testing
