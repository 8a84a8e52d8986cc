/*
 * Adds up the standings of two linked tournaments, ranks the players who scored in both and
 * presents the result as a grid or as printed pages. CalcDoubleTotals does the main work: it reads
 * the partner's round state and both standings files into one table, forms the sums, sorts by text
 * keys and rewrites the totals file. The grid and report builders then take its result without
 * reading a file again, and both get their percentages from DoubleTotalsPercentage.
 * OutputDoubleTotals runs the calculation first and then picks screen or printer. The readers fill
 * local copies and hand them over at the end, so a broken file does not leave half-read values
 * behind.
 */
#include "results/playoff/double_totals.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/blanks.h"
#include "core/files/atomic_file.h"
#include "core/files/item_io.h"
#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/files/write_file.h"
#include "core/format_mask.h"
#include "core/messages.h"
#include "messages/message_names.h"

namespace tavrock {

namespace {

constexpr const char* kNameMask = "!@@@@@@@@@@@@@@@@@@@@@@@";  // 23 characters
constexpr int kPart1 = 1;
constexpr int kPart2 = 2;
constexpr int kSums = 3;

// The reals of one line; false when an item is not a number.
bool LineNumbers(std::string_view line, std::vector<double>& out) {
  std::istringstream in{std::string(line)};
  ItemReader r(in);
  out.clear();
  while (!r.AtEnd()) {
    double v = 0;
    if (!r.ReadReal(v)) return false;
    out.push_back(v);
  }
  return true;
}

// Whole numbers from 1 to hi pass. The range is tested before the cast, so the cast cannot
// overflow, and `out` keeps its value on false.
bool PlayerNumberOf(double v, int hi, int& out) {
  if (v != std::floor(v) || v < 1 || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

// The decimal sign is fixed to a point here, not taken from the platform, because this text goes
// into the totals file and the sort keys; ReadDoubleTotalsFile accepts nothing but a point.
std::string PointsText(double points) { return FormatMask(points, "000.0", '.'); }

// The message after a file of tournament `code` could not be read: the
// system's text when access was denied, else that the file of total points
// was not found.
void ShowPartFileError(Model& m, Platform& p, const std::string& code, const FileReadResult& file) {
  if (file.Status == ReadStatus::Denied) {
    ShowSystemError(m, p, file.ErrorText);
    return;
  }
  // Capitals for the message only; the path was built from the code as given. Letters outside a to
  // z stay as they are.
  std::string upper = code;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  ShowText(m, p,
           Msg(m, MsgFileOfTotalPointsFor) + upper + Msg(m, MsgNotFound) + LineBreak +
               Msg(m, MsgTheProgramIsUnableTo),
           MsgIcon::None, MsgButtons::Ok, true);
}

// The standings file of a tournament into one part; false after the message.
bool ReadPart(Model& m, Platform& p, const std::string& code, int part, DoubleTotalsTable& table,
              std::vector<int>* order = nullptr) {
  const FileReadResult file = ReadWholeFile(TournamentFilePath(m, code, FinalStandingsSuffix));
  bool ok = file.Status == ReadStatus::Ok;
  if (ok) {
    std::istringstream in(file.Content);
    // table.Values sets how many numbers a line must have, so the caller has to set it before the
    // first part is read.
    ok = ReadFinalStandingsFile(in, table.Values, part, table, order);
  }
  // A file that was read but has a malformed line also ends in the message below, with the same
  // text as a missing one.
  if (ok) return true;
  ShowPartFileError(m, p, code, file);
  return false;
}

bool ReadFirstRoundState(Model& m, Platform& p, int& completed) {
  // The rounds come from the partner tournament, the first of the two; the current tournament's
  // own count is already in the model.
  const std::string& code = m.T.Round.PartnerCode;
  const FileReadResult file = ReadWholeFile(TournamentFilePath(m, code, RoundStateSuffix));
  RoundState state;
  bool ok = file.Status == ReadStatus::Ok;
  if (ok) {
    std::istringstream in(file.Content);
    ok = ReadRoundState(in, state);
  }
  if (ok) {
    completed = state.RoundsCompleted;
    return true;
  }
  ShowPartFileError(m, p, code, file);
  return false;
}

bool UsesWinPercentage(const Model& m) { return m.T.Setup.TiebreakSystem == WinPercentage; }

// For places that need a number in any case, such as a sort key: a percentage without a divisor
// counts as 0 there.
double PctOrZero(const std::optional<double>& v) { return v ? *v : 0.0; }

std::string ZeroPadded(const std::string& text, std::size_t width) {
  // "95.0" with width 6 becomes "0095.0"; a text that already has the width or more is returned
  // whole, never cut.
  return text.size() >= width ? text : std::string(width - text.size(), '0') + text;
}

// The points format of the grid (screen) or the printout.
std::string PointsCell(const Model& m, Platform& p, double points, bool paper) {
  if (m.T.HalfPoints != 0) return FormatMask(points, "fixed", p.DecimalSign());
  return FormatMask(points, paper ? "@@@@@" : "@@@", p.DecimalSign());
}

std::string Fixed(Platform& p, double v) { return FormatMask(v, "fixed", p.DecimalSign()); }

}  // namespace

int DoubleTotalsValues(const SetupRecord& s) { return s.TiebreakSystem == WinPercentage ? 9 : 5; }

double DoubleTotalsTable::at(int value, int part, int player) const {
  // An index out of range reads as 0, so a table without players yields zeros and callers need no
  // check of their own.
  if (player < 0 || player >= static_cast<int>(Players.size()) || part < 0 || part > 3 || value < 0 ||
      value > 9)
    return 0;
  return Players[static_cast<std::size_t>(player)][static_cast<std::size_t>(part)]
                [static_cast<std::size_t>(value)];
}

bool ReadFinalStandingsFile(std::istream& in, int values, int part, DoubleTotalsTable& table,
                            std::vector<int>* order) {
  const std::string content(std::istreambuf_iterator<char>(in), {});
  if (table.Players.size() < static_cast<std::size_t>(PlayerCapacity) + 1)
    table.Players.resize(static_cast<std::size_t>(PlayerCapacity) + 1, DoubleTotalsParts{});
  // Work goes on in a copy that already holds the other part's values. A bad line therefore loses
  // nothing, and reading part 2 keeps part 1.
  std::vector<DoubleTotalsParts> read = table.Players;
  std::vector<bool> seen(read.size(), false);
  std::vector<double> numbers;
  std::vector<int> players;
  for (const FileLine& line : SplitLines(content)) {
    if (Trim(line.Text).empty()) continue;
    // One number more than `values`, for the player number in front: 6 on a line with 5 values, 10
    // with 9.
    if (!LineNumbers(line.Text, numbers) || static_cast<int>(numbers.size()) != values + 1) return false;
    int pno = 0;
    // The range test must come first, since the number is then used as an index into `seen`. A
    // player listed twice makes the whole file invalid.
    if (!PlayerNumberOf(numbers[0], PlayerCapacity, pno) || seen[static_cast<std::size_t>(pno)]) return false;
    seen[static_cast<std::size_t>(pno)] = true;
    players.push_back(pno);
    auto& slot = read[static_cast<std::size_t>(pno)][static_cast<std::size_t>(part)];
    for (int v = 1; v <= values; ++v) {
      const double x = numbers[static_cast<std::size_t>(v)];
      if (x < 0) return false;
      slot[static_cast<std::size_t>(v)] = x;
    }
  }
  // Reached only when every line was good; the table and the order are handed over together.
  table.Players = std::move(read);
  if (order) *order = std::move(players);
  return true;
}

void WriteDoubleTotalsFile(std::ostream& out, const std::vector<DoubleTotalsLine>& lines) {
  ItemWriter w(out);
  for (const DoubleTotalsLine& line : lines) {
    w.Int(line.PlayerNo);
    w.Text(line.Points);
    w.EndLine();
  }
}

bool ReadDoubleTotalsFile(std::istream& in, int players, std::vector<DoubleTotalsLine>& lines) {
  ItemReader r(in);
  std::vector<DoubleTotalsLine> read;
  while (!r.AtEnd()) {
    double number = 0;
    DoubleTotalsLine line;
    // The player number is read as a real and then checked, so a fraction such as 3.5 is refused
    // instead of being cut to 3.
    if (!r.ReadReal(number) || !PlayerNumberOf(number, players, line.PlayerNo) || !r.ReadText(line.Points))
      return false;
    // The writer's form: digits, a point and one digit.
    const std::string& t = line.Points;
    // At least five characters, a point in the last place but one, digits elsewhere: "012.5" and
    // "1000.0" pass, "12.5" is too short and "012,5" lacks the point. The length test comes first
    // so that the indexing and `end() - 2` stay within the text.
    if (t.size() < 5 || t[t.size() - 2] != '.' ||
        !std::all_of(t.begin(), t.end() - 2, [](char c) { return c >= '0' && c <= '9'; }) || t.back() < '0' ||
        t.back() > '9')
      return false;
    read.push_back(std::move(line));
  }
  lines = std::move(read);
  return true;
}

DoubleTotalsLoadResult LoadDoubleTotalsFile(const Model& m, std::vector<DoubleTotalsLine>& lines,
                                            std::string* errorText) {
  const FileReadResult file = ReadWholeFile(TournamentFilePath(m, m.T.TournamentCode, DoubleTotalsSuffix));
  // Set before the status is looked at, so the caller gets the system's text with each outcome.
  if (errorText) *errorText = file.ErrorText;
  if (file.Status == ReadStatus::Missing) return DoubleTotalsLoadResult::Missing;
  if (file.Status == ReadStatus::Denied) return DoubleTotalsLoadResult::Denied;
  // A read that failed in some other way is reported like a file with bad content.
  if (file.Status != ReadStatus::Ok) return DoubleTotalsLoadResult::Malformed;
  std::istringstream in(file.Content);
  return ReadDoubleTotalsFile(in, m.T.PlayerCount, lines) ? DoubleTotalsLoadResult::Loaded
                                                          : DoubleTotalsLoadResult::Malformed;
}

std::optional<double> DoubleTotalsPercentage(const DoubleTotalsResult& r, const Model& m, int part,
                                             int player, DoublePercentage which) {
  const SetupRecord& s = m.T.Setup;
  const DoubleTotalsTable& t = r.Totals;
  // Binds part and player, so that v(n) below is value n of the standings line, in the order given
  // at DoubleTotalsValues.
  const auto v = [&](int value) { return t.at(value, part, player); };
  const double dw = s.DuelWonPoints;
  const double dd = s.DuelDrawnPoints;
  double divisor = 0;
  double dividend = 0;
  switch (which) {
    case DoublePercentage::OpponentsMatchWin: {
      const double c1 = r.RoundsCompleted1;
      const double c = m.T.Round.RoundsCompleted;
      const double mw = s.MatchWonPoints;
      // With 5 and 4 completed rounds and 3 points for a match won, part 1 divides by 25 x 3 = 75,
      // part 2 by 16 x 3 = 48 and the sums by 41 x 3 = 123. The sums need both round counts
      // because their dividend is the total of both tournaments.
      divisor = part == kPart1 ? c1 * c1 * mw : part == kPart2 ? c * c * mw : (c1 * c1 + c * c) * mw;
      dividend = v(3);
      break;
    }
    case DoublePercentage::OwnDuelWin:
      // Points gained against points possible, a draw counting with its own points. With 3 for a
      // win and 1 for a draw, 10 duels played, 5 won and 1 drawn give (15 + 1) / 30, or 53.33
      // percent.
      divisor = v(4) * dw;
      dividend = v(5) * dw + v(6) * dd;
      break;
    case DoublePercentage::OpponentsDuelWin:
      divisor = v(7) * dw;
      dividend = v(8) * dw + v(9) * dd;
      break;
  }
  // No rounds, no duels or a win worth 0 points: the percentage is undefined, and the caller
  // decides whether to show 0 or a blank.
  if (divisor == 0) return std::nullopt;
  return dividend / divisor * 100;
}

DoubleTotalsResult CalcDoubleTotals(Model& m, Platform& p) {
  DoubleTotalsResult r;
  // Must be set before the files are read, as ReadPart takes the expected line length from it.
  r.Totals.Values = DoubleTotalsValues(m.T.Setup);
  r.Totals.Players.assign(static_cast<std::size_t>(PlayerCapacity) + 1, DoubleTotalsParts{});
  // Emptied before the first possible return, so that a failed calculation does not leave the
  // previous order in the sorter.
  m.Sorter.List1.Clear();
  const int values = r.Totals.Values;

  // The reads run one after another and the first failure ends the calculation, so the user sees
  // one message. Calculated is still false then, and the totals file has not been touched.
  if (!ReadFirstRoundState(m, p, r.RoundsCompleted1)) return r;
  std::vector<int> firstOrder;
  if (!ReadPart(m, p, m.T.Round.PartnerCode, kPart1, r.Totals, &firstOrder)) return r;
  // The first line of the partner's standings file is its winner; with an empty file FirstWinner
  // stays 0.
  if (!firstOrder.empty()) r.FirstWinner = firstOrder.front();
  if (!ReadPart(m, p, m.T.TournamentCode, kPart2, r.Totals)) return r;
  // From here on both tournaments have been read, even if no player turns out to have points in
  // both.
  r.Calculated = true;

  for (auto& player : r.Totals.Players) {
    // A player missing from one file has zeros in that part, so he gets no sums. The zero sum also
    // keeps him out of the order below.
    if (player[kPart1][1] > 0 && player[kPart2][1] > 0)
      for (int v = 1; v <= values; ++v)
        player[kSums][static_cast<std::size_t>(v)] =
            player[kPart1][static_cast<std::size_t>(v)] + player[kPart2][static_cast<std::size_t>(v)];
  }

  // The key fields: total points, the method's tiebreakers, total
  // resistance; each zero-padded to the widest text of its field, so that
  // the order of the texts is the order of the values (also from 1000 on).
  std::vector<int> players;
  // The table ends at PlayerCapacity, so a larger player count in the model is cut to it.
  const int last = std::min(m.T.PlayerCount, PlayerCapacity);
  for (int pl = 1; pl <= last; ++pl)
    if (r.Totals.at(1, kSums, pl) > 0) players.push_back(pl);
  std::vector<std::vector<std::string>> fields;
  for (int pl : players) {
    // Fields stand from the most to the least important, since the joined texts are compared from
    // the left: a tiebreaker matters only when the total points are equal.
    std::vector<std::string> f{PointsText(r.Totals.at(1, kSums, pl))};
    if (m.T.Setup.PointConversion != 0) {
      if (UsesWinPercentage(m)) {
        for (DoublePercentage which : {DoublePercentage::OpponentsMatchWin, DoublePercentage::OwnDuelWin,
                                       DoublePercentage::OpponentsDuelWin})
          f.push_back(FormatMask(PctOrZero(DoubleTotalsPercentage(r, m, kSums, pl, which)), "000.0000", '.'));
      } else {
        // Value 3 is the sum of match ratios and value 5 the sum of duel ratios, so the match
        // ratio decides before the duel ratio.
        f.push_back(FormatMask(r.Totals.at(3, kSums, pl), "00.00000", '.'));
        f.push_back(FormatMask(r.Totals.at(5, kSums, pl), "00.00000", '.'));
      }
    }
    // Without point conversion this is the only tiebreaker; with it, resistance comes last.
    f.push_back(FormatMask(r.Totals.at(2, kSums, pl), "000.0", '.'));
    fields.push_back(std::move(f));
  }
  // Each player's list of fields is built under the same settings, so they all have the same
  // length and the first one can stand for the rest. With no players there are no widths.
  std::vector<std::size_t> widths(fields.empty() ? 0 : fields.front().size(), 0);
  for (const auto& f : fields)
    for (std::size_t i = 0; i < f.size(); ++i) widths[i] = std::max(widths[i], f[i].size());
  // Kept so that users of the result can cut the total points off the front of a key.
  if (!widths.empty()) r.PointsWidth = widths[0];

  SortList& list = m.Sorter.List1;
  for (std::size_t i = 0; i < players.size(); ++i) {
    std::string key;
    // Totals of 995.5 and 1002.0 give the texts "995.5" and "1002.0", where the 9 would sort above
    // the 1. Padded to width 6 the first becomes "0995.5" and sorts below, as it should.
    for (std::size_t k = 0; k < fields[i].size(); ++k) key += ZeroPadded(fields[i][k], widths[k]);
    // The player number travels with the key as its value, so it can be found again after sorting.
    list.SetValue(list.Add(key), players[i]);
  }
  std::vector<DoubleTotalsLine> lines;
  // The list has its keys in rising order, so it is walked from the end to put the best player
  // first. The result and the totals file get the same order.
  for (int k = list.Count() - 1; k >= 0; --k) {
    r.Order.push_back({list.ValueAt(k), list.KeyAt(k)});
    lines.push_back({list.ValueAt(k), PointsText(r.Totals.at(1, kSums, list.ValueAt(k)))});
  }

  std::ostringstream out;
  WriteDoubleTotalsFile(out, lines);
  // The whole text is made in memory first and written in one call. When no player has sums the
  // file is written empty, not kept from an earlier calculation.
  WriteFileOrSayWhy(m, p, TournamentFilePath(m, m.T.TournamentCode, DoubleTotalsSuffix), out.str());
  return r;
}

DoubleTotalsGrid BuildDoubleTotalsGrid(const Model& m, Platform& p, const DoubleTotalsResult& r) {
  DoubleTotalsGrid g;
  const bool conversion = m.T.Setup.PointConversion != 0;
  const bool winPct = conversion && UsesWinPercentage(m);
  g.Caption = Msg(m, MsgCombinedStandingsForTournaments) + m.T.Round.PartnerCode + Msg(m, MsgAnd) +
              m.T.TournamentCode + Msg(m, MsgAt) + p.ShortTime();
  // Three leading columns and three equal parts: 3 + 3 x 2 = 9 without conversion, 12 with ratios,
  // 15 with win percentages.
  const int per = !conversion ? 2 : winPct ? 4 : 3;  // columns of each of the three parts
  g.Cols = 3 + 3 * per;
  for (int c = 0; c < g.Cols; ++c) {
    // Rank and number are narrow, the name is wide and the value columns share one width. The name
    // is the only column with its heading not centred, and rank and name have uncentred cells.
    g.WidthsTwips.push_back(c <= 1 ? 450 : c == 2 ? 1850 : 700);
    g.HeadCentred.push_back(c != 2);
    g.CellCentred.push_back(c == 1 || c >= 3);
  }
  std::vector<std::string> head0{Msg(m, MsgRank), Msg(m, MsgNo_33), Msg(m, MsgName)};
  std::vector<std::string> head1{"", "", ""};
  std::vector<std::string> names;
  if (!conversion) {
    names = {Msg(m, MsgPoints_422), Msg(m, MsgResist)};
  } else if (winPct) {
    names = {Msg(m, MsgPoints_422), "M-Win%", "PD-Win%", "D-Win%"};
  } else {
    names = {Msg(m, MsgPoints_422), "M-Ratio", "D-Ratio"};
  }
  // The parts run total, first event, second event. The row code below must add its cells in this
  // same order, or they end up under the wrong heads.
  for (int part = 0; part < 3; ++part) {
    for (const std::string& n : names) {
      head0.push_back(part == 0 ? Msg(m, MsgTotal) : Msg(m, MsgEvent) + (part == 1 ? "1" : "2"));
      head1.push_back(n);
    }
  }
  g.Rows.push_back(head0);
  g.Rows.push_back(head1);

  const char d = p.DecimalSign();
  int rank = 0;
  for (const CombinedEntry& e : r.Order) {
    const int pl = e.PlayerNo;
    const auto val = [&](int value, int part) { return r.Totals.at(value, part, pl); };
    // The rank is simply the place in the order; players with equal keys still get different
    // ranks.
    std::vector<std::string> row{FormatMask(++rank, "@@@", d), FormatMask(pl, "@@@", d),
                                 FormatMask(PlayerNameOf(m.T, pl), kNameMask),
                                 PointsCell(m, p, val(1, kSums), false)};
    if (!conversion) {
      row.push_back(PointsCell(m, p, val(2, kSums), false));
      // The total points and total resistance are already in the row, so just the two events
      // follow.
      for (int part : {kPart1, kPart2}) {
        row.push_back(FormatMask(val(1, part), "@@@", d));
        row.push_back(FormatMask(val(2, part), "@@@", d));
      }
    } else if (winPct) {
      for (int part : {kSums, kPart1, kPart2}) {
        // The total points were put in when the row was made; adding them again would shift the
        // cells after them by one column.
        if (part != kSums) row.push_back(PointsCell(m, p, val(1, part), false));
        for (DoublePercentage which : {DoublePercentage::OpponentsMatchWin, DoublePercentage::OwnDuelWin,
                                       DoublePercentage::OpponentsDuelWin}) {
          const std::optional<double> pct = DoubleTotalsPercentage(r, m, part, pl, which);
          // An undefined percentage shows as 0 in the total part but as a blank cell in the part
          // of a single event.
          if (part == kSums)
            row.push_back(FormatMask(PctOrZero(pct), "00.0000", d));
          else
            row.push_back(pct ? FormatMask(*pct, "00.0000", d) : std::string());
        }
      }
    } else {
      for (int part : {kSums, kPart1, kPart2}) {
        if (part != kSums) row.push_back(PointsCell(m, p, val(1, part), false));
        // Ratios are shown as percentages: a sum of 0.625 appears as 62.5. Value 4, the duel
        // points, is not shown.
        row.push_back(Fixed(p, val(3, part) * 100));
        row.push_back(Fixed(p, val(5, part) * 100));
      }
    }
    g.Rows.push_back(std::move(row));
  }
  return g;
}

ReportBuilder BuildDoubleTotalsReport(const Model& m, Platform& p, const DoubleTotalsResult& r) {
  const bool conversion = m.T.Setup.PointConversion != 0;
  const bool winPct = conversion && UsesWinPercentage(m);
  const char d = p.DecimalSign();
  const std::string title = "      " + Msg(m, MsgCombinedStandingsForTournaments) + m.T.Round.PartnerCode +
                            Msg(m, MsgAnd) + m.T.TournamentCode + Msg(m, MsgAfterRound_515) +
                            PageNumberField(m.T.Round.RoundsCompleted);
  // The two heading lines are chosen by the same three cases as the row layout below; a change to
  // one needs the other changed too.
  const int h1 = !conversion ? MsgRankNoNameTotalTotal_516
                 : winPct    ? MsgRankNoNameTotalTotal_710
                             : MsgRankNoNameTotalTotal_518;
  const int h2 = !conversion ? MsgPointsResistPointsResistPoints
                 : winPct    ? MsgPointsMWinPDWin
                             : MsgPointsMRatioDRatio;
  ReportBuilder report(m, p, PageHeaderForm::Dated, {title, "", Msg(m, h1), Msg(m, h2), ""});
  int rank = 0;
  for (const CombinedEntry& e : r.Order) {
    const int pl = e.PlayerNo;
    const auto val = [&](int value, int part) { return r.Totals.at(value, part, pl); };
    std::string line = FormatMask(++rank, "@@@", d) + FormatMask(pl, "@@@@@", d) + " " +
                       FormatMask(PlayerNameOf(m.T, pl), kNameMask);
    if (!conversion) {
      line += PointsCell(m, p, val(1, kSums), true);
      // After the total points: total resistance, then points and resistance of the first and of
      // the second event, each right-aligned in seven characters.
      for (double v : {val(2, kSums), val(1, kPart1), val(2, kPart1), val(1, kPart2), val(2, kPart2)})
        line += FormatMask(v, "@@@@@@@", d);
    } else {
      // With half points the total is printed with decimals at its natural length, so a total
      // below 10 is one character shorter; the blank keeps the later columns in line.
      if (m.T.HalfPoints != 0 && val(1, kSums) < 10) line += " ";
      line += PointsCell(m, p, val(1, kSums), true);
      if (winPct) {
        // The page has room for the sums only, so the percentages of the single events appear just
        // in the grid. Undefined ones are printed as 0.
        const auto pct = [&](DoublePercentage which) {
          return FormatMask(PctOrZero(DoubleTotalsPercentage(r, m, kSums, pl, which)), "00.0000", d);
        };
        line += "    " + pct(DoublePercentage::OpponentsMatchWin) + "   " +
                pct(DoublePercentage::OwnDuelWin) + " " + pct(DoublePercentage::OpponentsDuelWin);
      } else {
        line += "      " + Fixed(p, val(3, kSums) * 100) + "   " + Fixed(p, val(5, kSums) * 100);
      }
    }
    report.AddLine(line);
    // Asked after each entry, so a page break falls between two players.
    report.BreakIfFull();
  }
  return report;
}

void OutputDoubleTotals(Model& m, Platform& p, const std::function<void(const DoubleTotalsGrid&)>& show) {
  // Runs for both targets and before the printer is set up, so the totals file is brought up to
  // date even if printing is then cancelled.
  const DoubleTotalsResult r = CalcDoubleTotals(m, p);
  if (!r.Calculated || r.Order.empty()) return;
  if (m.T.DoubleTotalsTarget == 1) {
    // `show` may be empty; the calculation has then still been done.
    if (show) show(BuildDoubleTotalsGrid(m, p, r));
    return;
  }
  const std::optional<PrinterFont> font = SetUpPrinter(p);
  if (!font) return;
  FinishReport(m, p, *font, BuildDoubleTotalsReport(m, p, r));
}

}  // namespace tavrock
