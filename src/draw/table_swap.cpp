/*
 * Exchanges the pairs of two tables in the pending round, and supplies the list rows and the box
 * texts for choosing them. ClickSwapRow works on the texts alone, so SwapTables checks both
 * numbers against the round as it stands before it touches the match table.
 */
#include "draw/table_swap.h"

#include <cstddef>
#include <utility>

#include "core/format_mask.h"
#include "core/messages.h"
#include "core/tournament_phase.h"
#include "draw/round_change.h"
#include "messages/message_names.h"

namespace tavrock {

Gates TableSwapGates() { return PendingLaterRoundGates(MsgTheTournamentIsCompleted); }

std::vector<std::string> TableSwapRows(const Tournament& t) {
  std::vector<std::string> rows;
  const int d = t.Round.CurrentRound;
  const int used = UsedTables(t, d);
  for (int s = 1; s <= used; ++s) {
    const MatchSlot& ms = t.Matches.at(d, s);
    rows.push_back(FormatMask(std::to_string(s), "@@@") + " " +
                   FormatMask(PlayerNameOf(t, ms.PlayerA), "!@@@@@@@@@@@@@@@@@@@@@@@") + " - " +
                   PlayerNameOf(t, ms.PlayerB));
  }
  return rows;
}

SwapBoxes ClickSwapRow(const SwapBoxes& boxes, int row) {
  SwapBoxes next = boxes;
  const bool firstHolds = EntryNumber(boxes.First).has_value();
  const bool secondHolds = EntryNumber(boxes.Second).has_value();
  // Example: with 3 in the first box and the second empty, a click on row 5 gives 3 and 5; a
  // further click on row 7 gives 7 and 5.
  if (!firstHolds || (firstHolds && secondHolds))
    next.First = std::to_string(row);
  else
    next.Second = std::to_string(row);
  if (next.First == next.Second) next.Second.clear();
  return next;
}

bool SwapTables(Model& m, Platform& p, const std::string& first, const std::string& second) {
  Tournament& t = m.T;
  // The window stays open: the round may have changed since it was shown.
  if (!PassesGates(m, p, TableSwapGates())) return false;
  const int d = t.Round.CurrentRound;
  const int tables = UsedTables(t, d);
  const std::optional<int> x = EntryNumber(first);
  const std::optional<int> y = EntryNumber(second);
  if (!x || !y || *x < 1 || *x > tables || *y < 1 || *y > tables) {
    p.Beep();
    return false;
  }
  {
    Hourglass hourglass(p);
    const RoundChangeSnapshot before(t);
    MatchSlot& s = t.Matches.at(d, *x);
    MatchSlot& u = t.Matches.at(d, *y);
    // Only the players move; TableNo is left out, so each table keeps its number.
    std::swap(s.PlayerA, u.PlayerA);
    std::swap(s.PlayerB, u.PlayerB);
    // No opponent changes in a swap, so the player-round file and the setup need no writing.
    if (!SaveRoundChange(m, p, before, false, false)) return false;
  }
  ShowMsg(m, p, MsgSwapOfTablesSaved);
  return true;
}

}  // namespace tavrock
