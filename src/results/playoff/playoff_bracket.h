#pragma once
// The one-page bracket form of the playoff's first round, printed from the
// seeding list ("krxsepo.dat"), not from the grid: the last list seeded or
// changed by hand in the data directory, without results.

#include <string>
#include <vector>

#include "core/model.h"
#include "core/print_frame.h"
#include "platform/platform.h"
#include "results/playoff/playoff_files.h"

namespace tavrock {

// The bracket lines: 5 for 4 entries, 11 for 8, 23 for 16, none for any
// other count. Entries stand on the lines that are no multiple of 3 as 5
// blanks, the seed in 2, " (", the number in 3, ") " and the name (column
// 15 on); the first of each match is followed by "________" in columns 38
// to 45; the bracket's bars and joins stand in columns 46, 55 and 64.
std::vector<std::string> PlayoffBracketLines(const std::vector<SeedingEntry>& entries);

// The page: the single-page header, the title (provisional while the Swiss
// part is incomplete), the method, ten empty lines and the bracket.
ReportBuilder PlayoffBracketReport(const Model& m, Platform& p, const SeedingList& list);

// Print of the pairing window. False after a beep: the seeding list is
// missing or broken, or a printer dialog was cancelled; also when the
// printer failed (its error text was shown).
bool PrintPlayoffBracket(Model& m, Platform& p);

}  // namespace tavrock
