#pragma once
// The match program of a round: the round-choice list of the window "Match
// Programs", the two views (by table, by player) as grid data, and the two
// printouts as pages of lines.

#include <optional>
#include <string>
#include <vector>

#include "core/gates.h"
#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// Which report the round-choice window runs on OK.
inline constexpr int ReportViewByTable = 1;
inline constexpr int ReportViewByPlayer = 2;
inline constexpr int ReportPrintByTable = 11;
inline constexpr int ReportPrintByPlayer = 21;

// No tournament or no round drawn: 40 for the views, 57 for the prints.
Gates MatchProgramGates(int report);

// The round-choice lines: "Round " and the number, from CurrentRound down to
// round 1. Line i (from 0) is round CurrentRound - i.
std::vector<std::string> MatchProgramRoundLines(const Model& m);
int RoundOfLine(const Model& m, int line);

// A table's result as the views show it: blanks while it has none, "0-0"
// (point score) or "0-0-" and the drawn duels for a stored 0-0, five or
// three blanks for drawn duels alone, else "2-1" and, under point
// conversion, "-" and the drawn duels.
std::string MatchResultText(const Tournament& t, const MatchSlot& s);

// A view's grid: row 0 the headings, every cell a text.
struct MatchProgramGrid {
  std::string Caption;
  std::vector<int> ColWidthsTwips;
  std::vector<bool> CentredHeads;
  std::vector<bool> CentredCells;
  std::vector<std::vector<std::string>> Cells;  // [row][col]
};

// The view by table of round r: the byes by player number, then the tables
// from table 1.
MatchProgramGrid MatchProgramByTable(const Model& m, Platform& p, int round);
// The view by player of round r: every player of the round once, by name.
// Leaves its keys in the sorter's first list.
MatchProgramGrid MatchProgramByPlayer(Model& m, Platform& p, int round);

// The printouts' pages (header, title lines, rows; 50 counted lines a page
// as every report). The by-player pages read the keys that
// FillByPlayerPrintKeys left in the sorter's first list.
std::vector<PrintedPage> MatchProgramByTablePages(const Model& m, Platform& p, int round);
void FillByPlayerPrintKeys(Model& m, int round);
std::vector<PrintedPage> MatchProgramByPlayerPages(const Model& m, Platform& p, int round);

// Print, Match Program by Table / by Player for round r: font and printer
// chosen, pages printed. A cancelled dialog ends silently (the by-player
// keys then stay in the sorter); a printed by-player job clears them.
void PrintMatchProgramByTable(Model& m, Platform& p, int round);
void PrintMatchProgramByPlayer(Model& m, Platform& p, int round);

// Pads `line` to start the next text at 1-based column `column`; a line that
// already passes that column gets one blank instead.
void PadToColumn(std::string& line, int column);

}  // namespace tavrock
