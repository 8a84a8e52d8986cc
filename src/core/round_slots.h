#pragma once
// The table slots and the player entries of one round, and the bounded loops
// over them. A round has table slots 1..Int(PlayerCount / 2) and player
// entries 1..PlayerCount; the loops stop at the round grids' dimensions too,
// so a count read from a file can never index past them.

#include <algorithm>

#include "core/model.h"

namespace tavrock {

// The table slots a round can use: Int(PlayerCount / 2), never below 0.
inline int SlotCount(const Tournament& t) { return std::max(0, t.PlayerCount / 2); }
// The slots that the match table holds of them.
inline int HeldSlots(const Tournament& t) { return std::min(SlotCount(t), t.Matches.PerRound()); }
// The players that the player-round table holds: 1..PlayerCount within it.
inline int HeldPlayers(const Tournament& t) {
  return std::min(std::max(0, t.PlayerCount), t.PlayerRounds.PerRound());
}

// Calls f(index, cell) for index 1..count of `round`, within the grid's
// dimensions; nothing when `round` is outside 1..Rounds().
template <typename Grid, typename F>
void ForEachInRound(Grid& grid, int round, int count, F f) {
  if (round < 1 || round > grid.Rounds()) return;
  const int last = std::min(count, grid.PerRound());
  for (int i = 1; i <= last; ++i) f(i, grid.at(round, i));
}

// f(slot, MatchSlot&) for slots 1..SlotCount of `round`, used or not. T is
// Tournament or const Tournament.
template <typename T, typename F>
void ForEachTableSlot(T& t, int round, F f) {
  ForEachInRound(t.Matches, round, SlotCount(t), f);
}
// f(slot, MatchSlot&) for the used tables (TableNo at least 1) of `round`.
template <typename T, typename F>
void ForEachTable(T& t, int round, F f) {
  ForEachTableSlot(t, round, [&f](int slot, auto& table) {
    if (table.TableNo > 0) f(slot, table);
  });
}
// f(player, PlayerRound&) for players 1..PlayerCount of `round`.
template <typename T, typename F>
void ForEachPlayerRound(T& t, int round, F f) {
  ForEachInRound(t.PlayerRounds, round, t.PlayerCount, f);
}

}  // namespace tavrock
