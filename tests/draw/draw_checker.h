/*
 * Judges a drawn round from the tournament data alone and returns the broken rules as text.
 * SeatedPlayers finds how many tables are filled and who sits there; CheckDrawnRound then counts
 * how often a player appears at a table or as the bye, looks for rematches and tests who got the
 * bye. Faults are appended to one string instead of ending the check, so a single call can report
 * several. The completed rounds serve as history for byes, points and meetings.
 */
#pragma once
// An independent checker of a drawn round: it knows only the rules (no
// rematch, every active player once at a table or as the bye, byes by the
// rules, tables 1..T), not how the engine meets them.

#include <cstddef>
#include <string>
#include <vector>

#include "core/model.h"

namespace tavrock::testing {

// The table count is the unbroken run of numbered slots from slot 1: with slots 1, 2 and 4 filled,
// `tables` is 2 and slot 4 is reported as used above the last table. Player numbers come back
// without a range check, so the caller must test them before using them as an index.
inline std::vector<int> SeatedPlayers(const Tournament& t, int round, int& tables, std::string& fault) {
  std::vector<int> seated;
  tables = 0;
  while (tables + 1 <= t.Matches.PerRound() && t.Matches.at(round, tables + 1).TableNo > 0) ++tables;
  for (int f = 1; f <= t.Matches.PerRound(); ++f) {
    const MatchSlot& s = t.Matches.at(round, f);
    if (f <= tables) {
      if (s.TableNo != f)
        fault += "table " + std::to_string(f) + " carries number " + std::to_string(s.TableNo) + "; ";
      seated.push_back(s.PlayerA);
      seated.push_back(s.PlayerB);
    } else if (s.TableNo != 0 || s.PlayerA != 0 || s.PlayerB != 0) {
      fault += "slot " + std::to_string(f) + " above the last table is used; ";
    }
  }
  return seated;
}

// Checks round H = RoundsCompleted + 1 as the draw left it. Returns the faults
// found, empty when the round obeys the rules.
inline std::string CheckDrawnRound(const Tournament& t) {
  const int n = t.PlayerCount;
  const int c = t.Round.RoundsCompleted;
  const int h = c + 1;
  std::string fault;
  auto hadBye = [&](int p) {
    for (int r = 1; r <= c; ++r)
      if (t.PlayerRounds.at(r, p).Opponent == ByeMarker) return true;
    return false;
  };
  auto points = [&](int p) {
    double sum = 0;
    for (int r = 1; r <= c; ++r) sum += t.PlayerRounds.at(r, p).RoundPoints;
    return sum;
  };
  // One record naming the other player is enough, so a meeting entered on one side only still
  // counts.
  auto met = [&](int a, int b) {
    for (int r = 1; r <= c; ++r)
      if (t.PlayerRounds.at(r, a).Opponent == b || t.PlayerRounds.at(r, b).Opponent == a) return true;
    return false;
  };

  int tables = 0;
  std::vector<int> seated = SeatedPlayers(t, h, tables, fault);
  std::vector<int> times(static_cast<std::size_t>(n) + 1, 0);
  for (int p : seated) {
    if (p < 1 || p > n) {
      fault += "a table holds player " + std::to_string(p) + "; ";
      continue;
    }
    ++times[static_cast<std::size_t>(p)];
  }
  for (int f = 1; f <= tables; ++f) {
    const MatchSlot& s = t.Matches.at(h, f);
    if (met(s.PlayerA, s.PlayerB))
      fault += "rematch " + std::to_string(s.PlayerA) + "-" + std::to_string(s.PlayerB) + "; ";
  }

  std::vector<int> drawable;  // active and without an upfront bye
  std::vector<int> drawnByes;
  for (int p = 1; p <= n; ++p) {
    const PlayerRecord& rec = t.Players[static_cast<std::size_t>(p)];
    const bool active = rec.StatusCode == StatusActive;
    const bool bye = t.PlayerRounds.at(h, p).Opponent == ByeMarker;
    const int count = times[static_cast<std::size_t>(p)] + (bye ? 1 : 0);
    if (active && count != 1)
      fault += "active player " + std::to_string(p) + " appears " + std::to_string(count) + " times; ";
    if (!active && count != 0) fault += "inactive player " + std::to_string(p) + " takes part; ";
    if (!active) continue;
    // With UpfrontByes = 2 the bye is due in rounds 1 and 2, and the player is drawable from round
    // 3.
    const bool upfront = rec.UpfrontByes >= h;
    if (upfront && !bye) fault += "player " + std::to_string(p) + " lacks his upfront bye; ";
    if (upfront) continue;
    drawable.push_back(p);
    if (bye) drawnByes.push_back(p);
  }
  const std::size_t expectedByes = drawable.size() % 2;
  if (drawnByes.size() != expectedByes) fault += "drawn byes: " + std::to_string(drawnByes.size()) + "; ";
  // 17 drawable players need 8 tables and one bye: 2 * 8 + 1.
  if (2 * static_cast<std::size_t>(tables) + drawnByes.size() != drawable.size()) fault += "table count; ";
  if (!drawnByes.empty() && c > 0) {
    const int b = drawnByes[0];
    std::vector<int> withoutBye;
    for (int p : drawable)
      if (!hadBye(p)) withoutBye.push_back(p);
    if (hadBye(b)) fault += "second bye for " + std::to_string(b) + " while others had none; ";
    // Compares only with players who had no bye before: a lower score that already had one is no
    // fault, nor is an equal score.
    for (int p : withoutBye)
      if (points(p) < points(b)) fault += "bye to " + std::to_string(b) + " above the lowest score; ";
  }
  return fault;
}

}  // namespace tavrock::testing
