#pragma once
// The tournament summary: title, staff, completed rounds, the playoff's
// final and third place, the best eight active players with their
// tiebreakers, ordered pairing and the cut, byes, drop-outs, player counts
// and the log of cuts. The window shows its lines; the printout puts them on
// pages (without the log of cuts) with page breaks of its own.

#include <optional>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/print_frame.h"
#include "core/tournament_phase.h"  // HasEnoughPlayersForSummary
#include "platform/platform.h"

namespace tavrock {

struct TopEightRow {
  int PlayerNo = 0;
  int MetNo1 = 0;            // 1 when he met the row-1 player in a completed round
  int GamesAgainstTop8 = 0;  // completed rounds against one of the eight
};

// The best eight active players of T.Standings, in rank order (fewer when
// fewer are active), walking the ranking positions only as far as they go.
std::vector<TopEightRow> TopEight(const Model& m);

// Some playoff match of the grid is decided.
bool HasDecidedPlayoffMatch(const PlayoffGrid& grid);

// The window's lines after CalcStandings. withPlayoff: the playoff file was
// read into T.PlayoffSize and T.Playoff in this command; cutLog: the texts of
// the cut log, nullopt when it cannot be opened.
std::vector<std::string> TournamentSummaryLines(const Model& m, bool withPlayoff,
                                                const std::optional<std::vector<std::string>>& cutLog);

// The printed pages after CalcStandings.
ReportBuilder TournamentSummaryPages(const Model& m, Platform& p, bool withPlayoff);

// The view command's steps after "a tournament open": while the Swiss part
// is incomplete a provisional playoff pairing (a playoff file without a
// decided match) is deleted and "not completed yet" said, and with no
// completed round the command ends; then at least eight active players.
// True when the summary is to be shown.
bool ConfirmSummaryView(Model& m, Platform& p);
// The print command's steps after "a tournament open": before the last
// planned round whether to print anyway; at least eight active players.
bool ConfirmSummaryPrint(const Model& m, Platform& p);

// What the window shows: the standings computed afresh, the playoff file and
// the cut log read, the lines built.
std::vector<std::string> ShowTournamentSummary(Model& m);
// The printout: printer set-up, the standings computed afresh, the pages.
void PrintTournamentSummary(Model& m, Platform& p);

}  // namespace tavrock
