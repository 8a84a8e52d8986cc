#pragma once
// The gate predicates that the menu commands test, each derived from the
// round counters and the setup (the tournament's phase is never stored), and
// the menu groups of the main window as a function of the setup and the
// counters.

#include <string>
#include <vector>

#include "core/model.h"
#include "messages/message_names.h"

namespace tavrock {

// The usual refusal of each gate shows one catalogue entry of
// messages/message_names.h:
//   no tournament open          MsgNoActiveTournamentLoaded
//   no players                  MsgNoPlayersEnrolledYet
//   no match program            MsgNoMatchProgramYet (prints, result entry),
//                               MsgThereIsNoMatchProgram (views)
//   no round completed          MsgNoRoundsCompletedYet, MsgNoStandingsToShow,
//                               MsgNothingToReport_15
//   second of a double          MsgNoRoundsOfTheSecond (no round of it completed),
//                               MsgThisIsNotTheSecond, MsgYouCannotChangeTiebreakersIn
//                               (the reverse test: tiebreakers of tournament 2)
//   Swiss rounds complete       MsgTheTournamentIsOver, MsgTheTournamentIsCompleted
//   double tournament           MsgThisOptionIsNotAvailable,
//                               MsgYouCanNotChangeThe_296 + MsgInADoubleTournament
//   not sanctioned              MsgThisTournamentIsNotRegistered,
//                               MsgMustBeASanctionedTournament (Update Ratings)
//   not rating adjusting        MsgAccordingToSetupThisTournament
//   point conversion            MsgNotApplicableForPointScore
//   too few for a draw          MsgTooFewActivePlayersFor + MsgPlayersIsMinimum
//   too few for a summary       MsgLessThan8ActivePlayers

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
