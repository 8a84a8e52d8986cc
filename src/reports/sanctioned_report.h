#pragma once
// The sanctioned tournament report on screen (a grid of three matches to a
// row) and on paper (one match a line with a page per round, or three to a
// line compressed).

#include <optional>
#include <string>
#include <vector>

#include "core/gates.h"
#include "core/model.h"
#include "core/print_frame.h"
#include "platform/platform.h"

namespace tavrock {

// The gates of the view and print items: a tournament open, sanctioned, a
// completed round.
Gates SanctionedReportGates();

inline constexpr int SanctionedReportCols = 10;
// Column widths in twips: the round, then three of (winner, loser, draw).
inline constexpr int SanctionedReportWidths[SanctionedReportCols] = {500, 700, 700, 500, 700,
                                                                     700, 500, 700, 700, 500};

// Row 0 the headings; every row has SanctionedReportCols cells. The Swiss
// rounds 1..CurrentRound (so the results of a pending round show), each from a
// row of its own; withPlayoff, one empty row and the playoff matches under
// round RoundsCompleted + 1.
std::vector<std::vector<std::string>> SanctionedReportGrid(const Model& m, bool withPlayoff);
// The caption: "Tournament Report for event ", the event id, " at ", the time.
std::string SanctionedReportCaption(const Model& m, Platform& p);

enum class SanctionedLayout { OneColumnFormat = 1, CompressedFormat = 3 };

// The printed pages of the report for the completed rounds.
ReportBuilder SanctionedReportPages(const Model& m, Platform& p, SanctionedLayout layout, bool withPlayoff);

// The layout question: "1 column/1 page per round or 3 columns compressed
// format?", asked again until the answer is 1 or 3; nullopt for an empty
// answer or Cancel.
std::optional<SanctionedLayout> AskSanctionedLayout(const Model& m, Platform& p);

// The whole print: printer set-up, the layout question, the pages. Nothing
// is printed when a dialog is cancelled or the answer is empty.
void PrintSanctionedTournamentReport(const Model& m, Platform& p, bool withPlayoff);

}  // namespace tavrock
