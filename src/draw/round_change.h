#pragma once
// The hand corrections of a pending round change the match table, the
// player-round table and the setup's count of ordered pairings together:
// either every file is written or memory and the files stay as they were.
// Also the walks over a round's tables and the entry boxes' numbers that
// those corrections share.

#include <optional>
#include <string>

#include "core/gates.h"
#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

struct RoundChangeSnapshot {
  explicit RoundChangeSnapshot(const Tournament& t)
      : Matches(t.Matches), PlayerRounds(t.PlayerRounds), Setup(t.Setup) {}
  MatchTable Matches;
  PlayerRoundTable PlayerRounds;
  SetupRecord Setup;
};

// Writes the match file, then (when asked) the player-round file and the
// setup, as one save. When a writer fails (it shows its error) memory is put
// back to `before` and no file has changed; false.
bool SaveRoundChange(Model& m, Platform& p, const RoundChangeSnapshot& before, bool playerRounds, bool setup);

// The gates of a hand correction of a pending round from round 2 on: no
// tournament (MsgNoActiveTournamentLoaded); round 1 or none drawn (beep, MsgThisOptionIsAvailableFrom); the
// Swiss part complete (beep, `completeMessage`); no round pending (beep, MsgANewDrawIsNeeded); results of the
// pending round entered (beep, MsgSorryResultsForThisRound).
Gates PendingLaterRoundGates(int completeMessage);

// The round's tables are the slots 1..T without a gap: T is the number of
// slots from 1 whose TableNo, PlayerA and PlayerB are all above 0, within
// HeldSlots (core/round_slots.h). 0 for a round outside the table.
int UsedTables(const Tournament& t, int round);

// A number typed in an entry box: digits, blanks around them allowed;
// nullopt for anything else (an empty box, a sign, a decimal point, a
// letter) or for a number above 32767. "07" is 7.
std::optional<int> EntryNumber(const std::string& text);

// The slot of round `round` where `player` sits (as PlayerA or PlayerB)
// among its used tables, 0 when none.
int TableOfPlayer(const Tournament& t, int round, int player);

}  // namespace tavrock
