/*
 * Common ground for hand corrections of a pending round: their gates, the search for tables and
 * players, the reading of typed numbers and a save that can be undone. A caller takes a
 * RoundChangeSnapshot, edits the tournament in memory and then calls SaveRoundChange, which
 * commits the files or puts the old tables back.
 */
#include "draw/round_change.h"

#include <algorithm>
#include <cctype>

#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/files/write_file.h"
#include "core/round_slots.h"
#include "core/tournament_phase.h"
#include "messages/message_names.h"

namespace tavrock {

bool SaveRoundChange(Model& m, Platform& p, const RoundChangeSnapshot& before, bool playerRounds,
                     bool setup) {
  Tournament& t = m.T;
  SaveTransaction save(m, p);
  // The chain stops at the first writer that fails; success is judged by Commit alone.
  if (SaveMatchTable(m, p) && (!playerRounds || SavePlayerRoundTable(m, p)) && setup) SaveSetup(m, p);
  if (save.Commit()) return true;
  t.Matches = before.Matches;
  t.PlayerRounds = before.PlayerRounds;
  t.Setup = before.Setup;
  return false;
}

Gates PendingLaterRoundGates(int completeMessage) {
  return {
      TournamentOpenGate(),
      {[](const Model& m) { return m.T.Round.CurrentRound > 1; }, MsgThisOptionIsAvailableFrom, MsgIcon::None,
       true},
      {[](const Model& m) { return !IsSwissComplete(m); }, completeMessage, MsgIcon::None, true},
      {IsRoundPending, MsgANewDrawIsNeeded, MsgIcon::None, true},
      {[](const Model& m) { return !PendingRoundHasResults(m); }, MsgSorryResultsForThisRound, MsgIcon::None,
       true},
  };
}

int UsedTables(const Tournament& t, int round) {
  if (round < 1 || round > t.Matches.Rounds()) return 0;
  const int slots = HeldSlots(t);
  int used = 0;
  while (used < slots) {
    // Slots count from 1. If slots 1 to 3 are filled and slot 4 lacks a PlayerB, the result is 3
    // even when slot 5 is filled.
    const MatchSlot& s = t.Matches.at(round, used + 1);
    if (s.TableNo <= 0 || s.PlayerA <= 0 || s.PlayerB <= 0) break;
    ++used;
  }
  return used;
}

std::optional<int> EntryNumber(const std::string& text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  if (b == e) return std::nullopt;
  long value = 0;
  for (std::size_t i = b; i < e; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Testing after each digit keeps the value at 327679 or less, so a long row of digits cannot
    // overflow.
    if (value > 32767) return std::nullopt;
  }
  return static_cast<int>(value);
}

int TableOfPlayer(const Tournament& t, int round, int player) {
  const int used = UsedTables(t, round);
  for (int s = 1; s <= used; ++s) {
    const MatchSlot& ms = t.Matches.at(round, s);
    if (ms.PlayerA == player || ms.PlayerB == player) return s;
  }
  return 0;
}

}  // namespace tavrock
