#include "core/round_count.h"

#include <algorithm>

#include "core/round_slots.h"

namespace tavrock {

RoundCount CountRoundsFromTables(const Tournament& t) {
  RoundCount count;
  const MatchTable& mt = t.Matches;
  const int slots = HeldSlots(t);
  const int lastPlanned = std::min(t.Setup.RoundsPlanned, mt.Rounds());
  bool leadingComplete = true;
  for (int r = 1; r <= lastPlanned; ++r) {
    if (mt.PerRound() < 1 || mt.at(r, 1).TableNo < 1) break;
    count.Drawn = r;
    bool complete = true;
    bool results = false;
    for (int s = 1; s <= slots; ++s) {
      const MatchSlot& ms = mt.at(r, s);
      if (ms.TableNo <= 0) continue;
      if (ms.HasResult())
        results = true;
      else
        complete = false;
    }
    if (results) count.WithResults = r;
    // With fewer than two players there is no table to wait for.
    if (complete && leadingComplete)
      count.Completed = r;
    else
      leadingComplete = false;
  }
  if (count.Drawn > count.Completed + 1) count.Sound = false;
  // Slot 1 decides whether a round is drawn, so it is looked at even in a
  // field too small for a table.
  const int lastSlot = std::min(std::max(slots, 1), mt.PerRound());
  for (int r = count.Drawn + 1; r <= mt.Rounds() && count.Sound; ++r)
    for (int s = 1; s <= lastSlot; ++s)
      if (mt.at(r, s).TableNo != 0) {
        count.Sound = false;
        break;
      }
  return count;
}

}  // namespace tavrock
