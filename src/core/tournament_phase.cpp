/*
 * Answers where a tournament stands by comparing the model's counters and flags afresh on each
 * call, so no phase has to be kept in step when a round is drawn or completed. MenuItemStates
 * combines several of these answers into the enabled flags of the menus. The predicates other than
 * IsTournamentOpen do not ask whether a tournament is open; a caller to whom that matters tests it
 * first, as MenuItemStates does. Only PlayoffExists goes to the disk.
 */
#include "core/tournament_phase.h"

#include "core/files/atomic_file.h"

namespace tavrock {

bool IsTournamentOpen(const Model& m) { return m.T.TournamentOpen == 1; }
bool HasPlayers(const Model& m) { return m.T.PlayerCount > 0; }
bool HasMatchProgram(const Model& m) { return m.T.Round.CurrentRound > 0; }
bool HasCompletedRound(const Model& m) { return m.T.Round.RoundsCompleted > 0; }
bool IsRoundPending(const Model& m) { return m.T.Round.RoundsCompleted < m.T.Round.CurrentRound; }
bool IsFirstRoundPending(const Model& m) {
  return m.T.Round.CurrentRound == 1 && m.T.Round.RoundsCompleted == 0;
}
// With CurrentRound 3 and RoundsCompleted 2, a LastResultsRound of 2 gives false and 3 gives true.
// Once round 3 is completed the first test makes it false again, although LastResultsRound still
// equals CurrentRound.
bool PendingRoundHasResults(const Model& m) {
  return IsRoundPending(m) && m.T.Round.LastResultsRound == m.T.Round.CurrentRound;
}
// Also true while both counters are 0, so it says something only about an open tournament;
// BuildStatusText has returned by then when none is open.
bool IsSwissComplete(const Model& m) { return m.T.Round.RoundsCompleted == m.T.Setup.RoundsPlanned; }
bool IsDoubleTournament(const Model& m) { return m.T.Round.PartnerCode != m.T.TournamentCode; }
// Role 0 alone is not enough: the partner code must differ from the tournament's own code as well.
bool IsFirstOfDouble(const Model& m) { return IsDoubleTournament(m) && m.T.Round.DoubleRole == 0; }
bool IsSecondOfDouble(const Model& m) { return m.T.Round.DoubleRole == 2; }
bool IsSanctioned(const Model& m) { return m.T.Setup.Sanctioned == 1; }
bool IsRatingAdjusting(const Model& m) { return m.T.Setup.RatingAdjusting == 1; }
bool UsesPointConversion(const Model& m) { return m.T.Setup.PointConversion == 1; }
bool IsCutInForce(const Model& m) { return m.T.Setup.CutSize > 0; }
// A cut with CutRound 4 can be cancelled while 4 rounds are completed, and no longer once round 5
// is.
bool IsCutCancellable(const Model& m) {
  return m.T.Setup.CutSize > 0 && m.T.Round.CutRound == m.T.Round.RoundsCompleted;
}
int MinPlayersPerPlannedRound(const Model& m) { return 2 * m.T.Setup.RoundsPlanned; }
bool HasEnoughPlayersForDraw(const Model& m) { return m.T.ActivePlayers >= MinPlayersPerPlannedRound(m); }
bool HasEnoughPlayersForSummary(const Model& m) { return m.T.ActivePlayers > 7; }
// Opens the file by reading all of it, so a file that is there but unreadable counts as missing;
// an empty path is sorted out before any read.
bool PlayoffExists(const Model& m) {
  return !m.T.PlayoffPath.empty() && ReadWholeFile(m.T.PlayoffPath).Status == ReadStatus::Ok;
}

// The list is built at the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& SanctionedMenuItems() {
  static const std::vector<std::string> items{"vis_master",   "vis_tbrapport",   "tb_file",
                                              "print_master", "print_tbrapport", "mnu_chs"};
  return items;
}
const std::vector<std::string>& RatingMenuItems() {
  static const std::vector<std::string> items{"ptk", "mnu_pbr", "pmnu_pbr"};
  return items;
}
const std::vector<std::string>& DoubleTotalMenuItems() {
  static const std::vector<std::string> items{"vis_double", "print_double"};
  return items;
}

std::vector<MenuItemState> MenuItemStates(const Model& m) {
  const bool open = IsTournamentOpen(m);
  std::vector<MenuItemState> out;
  auto add = [&out](const std::vector<std::string>& items, bool enabled) {
    for (const auto& name : items) out.push_back({name, enabled});
  };
  add(SanctionedMenuItems(), !open || IsSanctioned(m));
  add(RatingMenuItems(), !open || IsRatingAdjusting(m));
  add(DoubleTotalMenuItems(), !open || IsSecondOfDouble(m));
  out.push_back({"mnu_chtie", !open || UsesPointConversion(m)});
  out.push_back({"mnu_upr", true});
  // Tests for a difference where IsRoundPending tests for less; the two agree as long as
  // RoundsCompleted does not exceed CurrentRound.
  out.push_back({"mnu_rlp", open && m.T.Round.CurrentRound != m.T.Round.RoundsCompleted});
  return out;
}

}  // namespace tavrock
