#pragma once
// The combined standings of a double tournament, computed in its second
// tournament from both tournaments' standings files ("slut.dat"): the sums,
// the combined order, the totals file (code + "dtot.dat") and the grid and
// pages that show them.

#include <array>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/print_frame.h"
#include "platform/platform.h"

namespace tavrock {

inline constexpr const char* DoubleTotalsSuffix = "dtot.dat";

// The values of one standings-file line after its player number: points,
// resistance, then 3 more (sum of ratios: match-ratio sum, duel points,
// duel-ratio sum; point score system: zeros) or, with the win-percentage
// method, 7 more (opponents' match points, own duels played, won and drawn,
// opponents' duels played, won and drawn).
int DoubleTotalsValues(const SetupRecord& s);  // 9 with the win-percentage method, else 5

// One player's values by part: 1 the first tournament, 2 the second, 3 the
// sums (only for a player with points in both); value 1..9; index 0 unused.
using DoubleTotalsParts = std::array<std::array<double, 10>, 4>;

struct DoubleTotalsTable {
  int Values = 5;
  std::vector<DoubleTotalsParts> Players;  // index 0..PlayerCapacity
  double at(int value, int part, int player) const;
};

// The standings-file lines of one tournament, read line by line: each line
// must hold the player number and exactly `values` reals; the player number
// must be a whole 1..PlayerCapacity, given once, and no value negative. On
// false `parts` is unchanged. Empty lines are skipped.
// `order`, when given, receives the player numbers in file order (the first
// is the tournament's winner).
bool ReadFinalStandingsFile(std::istream& in, int values, int part, DoubleTotalsTable& table,
                            std::vector<int>* order = nullptr);

// One line of the totals file: the player number and his total points as
// the text "000.0" (always with a point; a total of 1000 or more is longer).
struct DoubleTotalsLine {
  int PlayerNo = 0;
  std::string Points;
};
void WriteDoubleTotalsFile(std::ostream& out, const std::vector<DoubleTotalsLine>& lines);
// False when a line lacks an item, a player number is not a whole 1..players
// or a total is not the number text the writer makes; `lines` is then
// unchanged.
bool ReadDoubleTotalsFile(std::istream& in, int players, std::vector<DoubleTotalsLine>& lines);

enum class DoubleTotalsLoadResult { Loaded, Missing, Denied, Malformed };
// The one reader of the tournament's totals file (best first, the line's
// place is the combined rank). Shows nothing.
DoubleTotalsLoadResult LoadDoubleTotalsFile(const Model& m, std::vector<DoubleTotalsLine>& lines,
                                            std::string* errorText = nullptr);

struct CombinedEntry {
  int PlayerNo = 0;
  std::string Key;  // the sort key; its first PointsWidth characters are the total points
};

struct DoubleTotalsResult {
  bool Calculated = false;   // false: a file could not be read, and it was said
  int RoundsCompleted1 = 0;  // the first tournament's completed rounds
  DoubleTotalsTable Totals;
  std::vector<CombinedEntry> Order;  // best first
  std::size_t PointsWidth = 5;       // the total points field of the keys, "000.0" zero-padded
  int FirstWinner = 0;               // the top of the first tournament's standings file
};

// Builds the sums and the combined order and rewrites the totals file. A
// standings or round-state file that cannot be read: beep and, for a denied
// access, the system's text, otherwise 521 + the code + 86, a line break and
// 523; the order is empty and the totals file is left as it was. The
// combined order also stays in the sorter's first list.
DoubleTotalsResult CalcDoubleTotals(Model& m, Platform& p);

enum class DoublePercentage { OpponentsMatchWin, OwnDuelWin, OpponentsDuelWin };
// A percentage (0..100) of a part; nullopt when its divisor is 0. The
// combined opponents' match-win % divides by C1 x C1 x MW + C x C x MW, the
// sum of the two tournaments' divisors.
std::optional<double> DoubleTotalsPercentage(const DoubleTotalsResult& r, const Model& m, int part,
                                             int player, DoublePercentage which);

// The screen grid: 9, 12 or 15 columns, two heading rows, then one row per
// entry.
struct DoubleTotalsGrid {
  std::string Caption;
  int Cols = 0;
  std::vector<int> WidthsTwips;
  std::vector<bool> HeadCentred;  // per column
  std::vector<bool> CellCentred;  // per column, the cells below the heads
  std::vector<std::vector<std::string>> Rows;
};
DoubleTotalsGrid BuildDoubleTotalsGrid(const Model& m, Platform& p, const DoubleTotalsResult& r);
// The printed pages: the dated header, the title, the column heads, then
// one line per entry, a new page after the 51st.
ReportBuilder BuildDoubleTotalsReport(const Model& m, Platform& p, const DoubleTotalsResult& r);

// Shows (DoubleTotalsTarget 1, through `show`) or prints (2) the combined
// standings; nothing when a file could not be read or no player has sums.
void OutputDoubleTotals(Model& m, Platform& p, const std::function<void(const DoubleTotalsGrid&)>& show);

}  // namespace tavrock
