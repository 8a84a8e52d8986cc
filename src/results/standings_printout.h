#pragma once
// Print, Standings: the active players of the standings table as the last
// calculation left it, in the interim form or, once asked "Tiebreakers?" or
// after the last planned round, in the final form with the tiebreakers.

#include <string>
#include <vector>

#include "core/model.h"
#include "core/print_frame.h"
#include "platform/platform.h"

namespace tavrock {

// The fixed question before the last planned round is complete.
inline constexpr const char* TiebreakersQuestion = "Tiebreakers?";

// The title line, an empty line, the head lines (each after 5 blanks) and
// an empty line: what every page prints under its header.
std::vector<std::string> StandingsPrintTitleLines(const Model& m, bool finalForm);

// One player line: rank, number, name, points and the columns of the form.
std::string StandingsPrintLine(const Model& m, int rank, int position, bool finalForm, char decimalSign);

// The pages, each begun with the page header and the title lines, breaking
// after the line that takes the page's count past LinesPerPage (the count
// starts at 1 under a head of more than one line).
ReportBuilder ComposeStandingsReport(const Model& m, Platform& p, bool finalForm);
std::vector<PrintedPage> BuildStandingsPrintout(const Model& m, Platform& p, bool finalForm);

// The command: refused with MsgNoRoundsCompletedYet when no tournament is open or no
// round is complete; the font and print dialogs (Cancel ends silently); the
// question "Tiebreakers?" (Yes, No, default No) while rounds remain; the
// report.
void PrintStandings(Model& m, Platform& p);

}  // namespace tavrock
