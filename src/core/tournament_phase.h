#pragma once
// The tournament's phase, derived from the round counters and never stored,
// the gate predicates that the menu commands test, and the menu groups of the
// main window as a function of the setup and the phase.

#include <string>
#include <vector>

#include "core/model.h"

namespace tavrock {

enum class TournamentPhase {
  NoTournament,       // TournamentOpen 0
  Enrollment,         // open, no round drawn
  FirstRoundPending,  // round 1 drawn, not complete
  RoundPending,       // CurrentRound = RoundsCompleted + 1 (from round 2 on)
  BetweenRounds,      // CurrentRound = RoundsCompleted, 0 < completed < planned
  SwissComplete,      // RoundsCompleted = RoundsPlanned
};

TournamentPhase PhaseOf(const Model& m);

// The message numbers that the usual refusal of each gate shows.
inline constexpr int MsgNoActiveTournament = 1;   // "No active tournament loaded"
inline constexpr int MsgNoPlayersEnrolled = 31;   // "No players enrolled yet"
inline constexpr int MsgNoMatchProgram = 57;      // "No match program yet" (prints, result entry)
inline constexpr int MsgNoMatchProgramView = 40;  // "There is no match program yet" (views)
inline constexpr int MsgNoRoundsCompleted = 22;   // "No rounds completed yet"
inline constexpr int MsgNoStandingsToShow = 46;   // "No standings to show"
inline constexpr int MsgNothingToReport = 15;     // "Nothing to report"
inline constexpr int MsgNoRoundsOfSecondCompleted = 30;
inline constexpr int MsgTournamentOver = 4;         // "The tournament is over"
inline constexpr int MsgTournamentCompleted = 92;   // "The tournament is completed"
inline constexpr int MsgNotForDouble = 117;         // "This option is not available for a double tournament"
inline constexpr int MsgCannotChangeScoring = 296;  // "You can not change the scoring system"
inline constexpr int MsgInDoubleTournament = 297;   // "in a double tournament"
inline constexpr int MsgNotSecondOfDouble = 29;  // "This is not the second tournament of a double tournament"
inline constexpr int MsgSecondOfDouble = 60;     // the reverse test (tiebreakers of tournament 2)
inline constexpr int MsgNotSanctioned = 21;      // "This tournament is not registered as sanctioned"
inline constexpr int MsgMustBeSanctioned = 88;   // "Must be a sanctioned tournament" (Update Ratings)
inline constexpr int MsgNotRatingAdjusting =
    98;  // "According to Setup this tournament is not rating adjusting"
inline constexpr int MsgNotForPointScore = 59;  // "Not applicable for Point Score Systems"
inline constexpr int MsgTooFewForDraw = 2;      // "Too few active players for a Swiss-Draw"
inline constexpr int MsgPlayersIsMinimum = 3;   // " players is minimum"
inline constexpr int MsgLessThan8Active = 50;   // "Less than 8 active players left"

bool IsTournamentOpen(const Model& m);        // TournamentOpen = 1
bool HasPlayers(const Model& m);              // PlayerCount > 0
bool HasMatchProgram(const Model& m);         // CurrentRound > 0
bool HasCompletedRound(const Model& m);       // RoundsCompleted > 0
bool IsRoundPending(const Model& m);          // RoundsCompleted < CurrentRound
bool IsFirstRoundPending(const Model& m);     // CurrentRound 1, RoundsCompleted 0
bool PendingRoundHasResults(const Model& m);  // a round pending and LastResultsRound = CurrentRound
bool IsSwissComplete(const Model& m);         // RoundsCompleted = RoundsPlanned
bool IsDoubleTournament(const Model& m);      // PartnerCode differs from TournamentCode
bool IsFirstOfDouble(const Model& m);
bool IsSecondOfDouble(const Model& m);  // DoubleRole 2
bool IsSanctioned(const Model& m);
bool IsRatingAdjusting(const Model& m);
bool UsesPointConversion(const Model& m);
bool IsCutInForce(const Model& m);      // CutSize > 0
bool IsCutCancellable(const Model& m);  // CutSize > 0 and CutRound = RoundsCompleted
// ActivePlayers at least 2 x RoundsPlanned.
int MinPlayersPerPlannedRound(const Model& m);
bool HasEnoughPlayersForDraw(const Model& m);
bool HasEnoughPlayersForSummary(const Model& m);  // ActivePlayers > 7
// The tournament's playoff file exists and can be opened.
bool PlayoffExists(const Model& m);

// The main window's switchable menu items and whether each is enabled.
struct MenuItemState {
  std::string Name;  // the menu item's objectName, e.g. "vis_master"
  bool Enabled = true;
};

// Items of each group.
const std::vector<std::string>&
SanctionedMenuItems();  // vis_master, vis_tbrapport, tb_file, print_master, print_tbrapport, mnu_chs
const std::vector<std::string>& RatingMenuItems();       // ptk, mnu_pbr, pmnu_pbr
const std::vector<std::string>& DoubleTotalMenuItems();  // vis_double, print_double

// Every switchable item with its state for the model as it stands. With no
// tournament open every group, mnu_chtie and mnu_upr are enabled and mnu_rlp
// is disabled (the state after File, Exit). With a tournament open: the
// sanctioned group when Sanctioned is 1, the rating group when RatingAdjusting
// is 1, the double totals when DoubleRole is 2, mnu_chtie when PointConversion
// is 1, mnu_rlp while CurrentRound differs from RoundsCompleted; mnu_upr
// always.
std::vector<MenuItemState> MenuItemStates(const Model& m);

}  // namespace tavrock
