/*
 * Presents the pairings and results of one round as screen grids and as printed pages, each by
 * table or by player. The by-table forms read the match slots directly and put the byes first. The
 * by-player forms go through the shared list m.Sorter.List1, whose fixed-width keys begin with the
 * name, and take their rows from it in list order. Grid and print use different key layouts in
 * that one list, so each fill clears it first, and a by-player report must follow
 * FillByPlayerPrintKeys for the same round.
 */
#include "draw/match_program.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

#include "core/format_mask.h"
#include "core/messages.h"
#include "core/print_frame.h"
#include "core/round_slots.h"
#include "core/tournament_phase.h"
#include "draw/round_change.h"
#include "messages/message_names.h"

namespace tavrock {

namespace {

constexpr const char* kName23 = "!@@@@@@@@@@@@@@@@@@@@@@@";
constexpr const char* kNumber3 = "@@@";

// A name as a fixed key part: exactly 23 characters.
std::string NameKey(const Tournament& t, int n) {
  std::string s = FormatMask(PlayerNameOf(t, n), kName23);
  // Pads or cuts to the exact width, because the readers take the later key parts from fixed
  // offsets starting at 23.
  s.resize(23, ' ');
  return s;
}

// Key parts are cut out three characters at a time, so table and player numbers must fit in three
// digits. Player numbers must also stay below 999, which marks a bye in the opponent part.
std::string Num3(int n) { return FormatMask(std::to_string(n), kNumber3); }

std::vector<int> ByesOf(const Tournament& t, int round) {
  std::vector<int> byes;
  ForEachPlayerRound(t, round, [&](int pl, const PlayerRound& pr) {
    if (pr.Opponent == ByeMarker) byes.push_back(pl);
  });
  return byes;
}

bool PointsSystemHasDuels(const Tournament& t) { return t.Setup.PointConversion != 0; }

// Decides what a printed by-table report shows beside the players: standings points, nothing, or
// the points of the round.
enum class ProgramState { PendingLater, PendingFirst, Complete };

// The completed test comes first, so a current round that is already completed counts as Complete.
// With 2 rounds completed and current round 3, rounds 1 and 2 are Complete and round 3 is
// PendingLater. Before any round is completed, round 1 is PendingFirst, as there are no earlier
// points to show.
ProgramState StateOf(const Tournament& t, int r) {
  if (r <= t.Round.RoundsCompleted) return ProgramState::Complete;
  if (r == t.Round.CurrentRound && r > 1) return ProgramState::PendingLater;
  return ProgramState::PendingFirst;
}

// The players' positions in the standings: the first position holding each.
std::unordered_map<int, std::size_t> Positions(const Tournament& t) {
  std::unordered_map<int, std::size_t> pos;
  // Index 0 is skipped because positions count from 1; emplace never overwrites, which is what
  // keeps the first position.
  for (std::size_t i = 1; i < t.Standings.size(); ++i) pos.emplace(t.Standings[i].PlayerNo, i);
  return pos;
}

}  // namespace

Gates MatchProgramGates(int report) {
  const bool view = report == ReportViewByTable || report == ReportViewByPlayer;
  return {view ? MatchProgramViewGate() : MatchProgramGate()};
}

// Newest round first; RoundOfLine depends on this order.
std::vector<std::string> MatchProgramRoundLines(const Model& m) {
  std::vector<std::string> lines;
  for (int r = m.T.Round.CurrentRound; r >= 1; --r) lines.push_back(Msg(m, MsgRound_41) + std::to_string(r));
  return lines;
}

int RoundOfLine(const Model& m, int line) { return m.T.Round.CurrentRound - line; }

// The order of the tests matters: blank result, marked 0-0, scores without a win, then the plain
// text. Scores 2 and 1 with no drawn duels give "2-1", or "2-1-0" under point conversion.
std::string MatchResultText(const Tournament& t, const MatchSlot& s) {
  const bool duels = PointsSystemHasDuels(t);
  // Plain zeros mean no result yet, so a real 0-0 is stored as ZeroZeroMark on both sides.
  if (s.ScoreA == 0 && s.ScoreB == 0 && s.DrawnDuels == 0) return "   ";
  if (s.ScoreA == ZeroZeroMark && s.ScoreB == ZeroZeroMark)
    return duels ? "0-0-" + std::to_string(s.DrawnDuels) : std::string("0-0");
  if (s.ScoreA < 1 && s.ScoreB < 1) return duels ? "     " : "   ";
  std::string text = std::to_string(s.ScoreA) + "-" + std::to_string(s.ScoreB);
  if (duels) text += "-" + std::to_string(s.DrawnDuels);
  return text;
}

MatchProgramGrid MatchProgramByTable(const Model& m, Platform& p, int round) {
  const Tournament& t = m.T;
  MatchProgramGrid g;
  g.Caption = Msg(m, MsgMatchProgramByTableFor) + std::to_string(round) + Msg(m, MsgAt) + p.ShortTime();
  g.ColWidthsTwips = {500, 500, 2100, 500, 2100, 500};
  g.CentredHeads = {true, true, false, true, false, true};
  g.CentredCells = {false, true, false, true, false, true};
  const std::vector<int> byes = ByesOf(t, round);
  // Header, byes and at most PlayerCount / 2 tables. 21 players with one bye give 10 + 1 + 1 = 12
  // rows, all filled; with three byes only 9 tables are needed and one of the 14 rows stays empty.
  const std::size_t rows = static_cast<std::size_t>(t.PlayerCount / 2) + 1 + byes.size();
  g.Cells.assign(rows, std::vector<std::string>(6));
  g.Cells[0] = {Msg(m, MsgTable),  Msg(m, MsgNo_33),      Msg(m, MsgPlayer_134),
                Msg(m, MsgResult), Msg(m, MsgPlayer_157), Msg(m, MsgNo_33)};
  std::size_t row = 1;
  for (int pl : byes) {
    g.Cells[row++] = {
        "   ", Num3(pl), FormatMask(PlayerNameOf(t, pl), kName23), "   ", FormatMask("*** BYE ***", kName23),
        "   "};
  }
  const int used = UsedTables(t, round);
  for (int s = 1; s <= used; ++s) {
    const MatchSlot& ms = t.Matches.at(round, s);
    g.Cells[row++] = {Num3(ms.TableNo),
                      Num3(ms.PlayerA),
                      FormatMask(PlayerNameOf(t, ms.PlayerA), kName23),
                      MatchResultText(t, ms),
                      FormatMask(PlayerNameOf(t, ms.PlayerB), kName23),
                      Num3(ms.PlayerB)};
  }
  return g;
}

// Takes the model as non-const because it overwrites List1, and leaves its keys there afterwards.
MatchProgramGrid MatchProgramByPlayer(Model& m, Platform& p, int round) {
  const Tournament& t = m.T;
  MatchProgramGrid g;
  g.Caption = Msg(m, MsgMatchProgramByPlayerFor) + std::to_string(round) + Msg(m, MsgAt) + p.ShortTime();
  g.ColWidthsTwips = {500, 2100, 700, 2100, 500};
  g.CentredHeads = {true, false, true, false, true};
  g.CentredCells = {false, false, true, false, true};
  g.Cells.assign(static_cast<std::size_t>(t.PlayerCount) + 1, std::vector<std::string>(5));
  g.Cells[0] = {Msg(m, MsgNo_33), Msg(m, MsgPlayer_157), Msg(m, MsgTable), Msg(m, MsgOpponent),
                Msg(m, MsgNo_33)};

  // Key: name (23), table (3, blanks for a bye), own number (3), opponent (3, 999 for a bye).
  SortList& list = m.Sorter.List1;
  list.Clear();
  const int used = UsedTables(t, round);
  for (int s = 1; s <= used; ++s) {
    const MatchSlot& ms = t.Matches.at(round, s);
    list.Add(NameKey(t, ms.PlayerA) + Num3(ms.TableNo) + Num3(ms.PlayerA) + Num3(ms.PlayerB));
    list.Add(NameKey(t, ms.PlayerB) + Num3(ms.TableNo) + Num3(ms.PlayerB) + Num3(ms.PlayerA));
  }
  // The literal must equal ByeMarker, which the reading loop below compares with.
  for (int pl : ByesOf(t, round)) list.Add(NameKey(t, pl) + "   " + Num3(pl) + "999");

  // Entry i goes to row i + 1, below the header. The second condition stops at the last row should
  // the list hold more entries than there are players.
  for (int i = 0; i < list.Count() && static_cast<std::size_t>(i) + 1 < g.Cells.size(); ++i) {
    const std::string& key = list.KeyAt(i);
    // Taken over as text, so the blanks of a bye show as an empty table cell.
    const std::string table = key.substr(23, 3);
    const int own = EntryNumber(key.substr(26, 3)).value_or(0);
    const int opponent = EntryNumber(key.substr(29, 3)).value_or(0);
    std::vector<std::string>& cells = g.Cells[static_cast<std::size_t>(i) + 1];
    if (opponent == ByeMarker)
      cells = {Num3(own), FormatMask(PlayerNameOf(t, own), kName23), table,
               FormatMask("***  BYE  ***", kName23), "   "};
    else
      cells = {Num3(own), FormatMask(PlayerNameOf(t, own), kName23), table,
               FormatMask(PlayerNameOf(t, opponent), kName23), Num3(opponent)};
  }
  return g;
}

// Columns count from 1, and text appended next starts at the given column. For column 36, a line
// of 30 characters grows to 35; one of 40 is already past it and gets a single blank as separator,
// so nothing is cut.
void PadToColumn(std::string& line, int column) {
  const std::size_t start = static_cast<std::size_t>(std::max(1, column) - 1);
  if (line.size() < start)
    line.resize(start, ' ');
  else if (line.size() > start)
    line += ' ';
}

namespace {

// Builds the report for both the page view and the printer. The round's state picks the title and
// whether a points column follows the names.
ReportBuilder ByTableReport(const Model& m, Platform& p, int round) {
  const Tournament& t = m.T;
  const ProgramState state = StateOf(t, round);
  const char sign = p.DecimalSign();
  std::vector<std::string> title;
  switch (state) {
    case ProgramState::PendingLater:
      title = {std::string(15, ' ') + Msg(m, MsgMatchProgramByTableFor) + std::to_string(round), "",
               Msg(m, MsgTablePlayerPlayerPoints), ""};
      break;
    case ProgramState::PendingFirst:
      title = {std::string(15, ' ') + Msg(m, MsgMatchProgramByTableFor) + std::to_string(round), "",
               Msg(m, MsgTablePlayerPlayer), ""};
      break;
    case ProgramState::Complete:
      title = {std::string(9, ' ') + Msg(m, MsgMatchProgramByTableFor) + std::to_string(round) +
                   Msg(m, MsgIncludingResults),
               "", Msg(m, MsgTablePlayerPlayerResult), ""};
      break;
  }
  ReportBuilder report(m, p, PageHeaderForm::Dated, title);
  // Only a pending later round looks up standings, so the index is left empty otherwise.
  const std::unordered_map<int, std::size_t> positions =
      state == ProgramState::PendingLater ? Positions(t) : std::unordered_map<int, std::size_t>{};
  const auto standingPoints = [&](int pl) {
    const auto it = positions.find(pl);
    // A player missing from the standings counts as 0 points.
    return it == positions.end() ? 0.0 : t.Standings[it->second].Points;
  };
  // Before the round is played this is the player's standing; once it is completed, the points won
  // in that round alone.
  const auto value = [&](int pl) {
    return state == ProgramState::PendingLater ? standingPoints(pl)
                                               : t.PlayerRounds.at(round, pl).RoundPoints;
  };

  const std::vector<int> byes = ByesOf(t, round);
  for (int pl : byes) {
    // Six blanks take the place of the table number and its three blanks, so bye names line up
    // with those of the table lines.
    std::string line = "      " + PlayerNameOf(t, pl) + " (" + std::to_string(pl) + ")";
    PadToColumn(line, 38);
    line += "** BYE **";
    if (state != ProgramState::PendingFirst) {
      PadToColumn(line, 65);
      line += FormatMask(value(pl), "@@@@", sign);
    }
    report.AddLine(line);
    report.BreakIfFull();
  }
  if (!byes.empty()) {
    report.AddLine("");
    report.BreakIfFull();
  }

  const int used = UsedTables(t, round);
  for (int s = 1; s <= used; ++s) {
    const MatchSlot& ms = t.Matches.at(round, s);
    std::string line =
        Num3(ms.TableNo) + "   " + PlayerNameOf(t, ms.PlayerA) + " (" + std::to_string(ms.PlayerA) + ")";
    PadToColumn(line, 36);
    line += "- " + PlayerNameOf(t, ms.PlayerB) + " (" + std::to_string(ms.PlayerB) + ")";
    if (state != ProgramState::PendingFirst) {
      PadToColumn(line, 67);
      const double first = value(ms.PlayerA);
      const double second = value(ms.PlayerB);
      if (t.HalfPoints) {
        line += NumberText(first, sign);
        // A whole number gets two blanks in place of the decimal sign and digit, so that 3 and 3.5
        // take the same width and the second value lines up.
        if (first == static_cast<double>(static_cast<long long>(first))) line += "  ";
        line += " " + NumberText(second, sign);
      } else {
        line += FormatMask(first, "@@", sign) + "-" + NumberText(second, sign);
      }
    }
    report.AddLine(line);
    report.BreakIfFull();
  }
  return report;
}

// Expects List1 in the layout of FillByPlayerPrintKeys, with the opponent at offset 26 and the own
// number as the entry's value. The grid's keys hold the own number at that offset and would be
// misread.
ReportBuilder ByPlayerReport(const Model& m, Platform& p, int round) {
  const Tournament& t = m.T;
  ReportBuilder report(m, p, PageHeaderForm::Dated,
                       {std::string(15, ' ') + Msg(m, MsgMatchProgramByPlayerFor) + std::to_string(round), "",
                        Msg(m, MsgNoPlayerTableOpponentNo), ""});
  const SortList& list = m.Sorter.List1;
  for (int i = 0; i < list.Count(); ++i) {
    const std::string& key = list.KeyAt(i);
    const std::string opponentPart = key.substr(26, 3);
    std::string line = FormatMask(std::to_string(list.ValueAt(i)), "@@@@@@") + " " + key.substr(0, 23) +
                       FormatMask(key.substr(23, 3), "@@@@@");
    if (opponentPart == "999") {
      line += "  ***  BYE  ***";
    } else {
      const int opponent = EntryNumber(opponentPart).value_or(0);
      line += "  " + FormatMask(PlayerNameOf(t, opponent), kName23) + FormatMask(opponentPart, "@@@@@");
    }
    report.AddLine(line);
    report.BreakIfFull();
  }
  return report;
}

}  // namespace

std::vector<PrintedPage> MatchProgramByTablePages(const Model& m, Platform& p, int round) {
  return ByTableReport(m, p, round).Pages();
}

// Each match adds two entries, one from each player's side, so both players can be found by name.
void FillByPlayerPrintKeys(Model& m, int round) {
  const Tournament& t = m.T;
  // Key: name (23), table (3, blanks for a bye), opponent (3, 999 for a
  // bye); the value is the player's own number.
  SortList& list = m.Sorter.List1;
  list.Clear();
  const int used = UsedTables(t, round);
  for (int s = 1; s <= used; ++s) {
    const MatchSlot& ms = t.Matches.at(round, s);
    // The index returned by Add is used at once, so none is kept across a later Add.
    list.SetValue(list.Add(NameKey(t, ms.PlayerA) + Num3(ms.TableNo) + Num3(ms.PlayerB)), ms.PlayerA);
    list.SetValue(list.Add(NameKey(t, ms.PlayerB) + Num3(ms.TableNo) + Num3(ms.PlayerA)), ms.PlayerB);
  }
  for (int pl : ByesOf(t, round)) list.SetValue(list.Add(NameKey(t, pl) + "   999"), pl);
}

// Reads the list as it stands: call FillByPlayerPrintKeys for the same round first.
std::vector<PrintedPage> MatchProgramByPlayerPages(const Model& m, Platform& p, int round) {
  return ByPlayerReport(m, p, round).Pages();
}

void PrintMatchProgramByTable(Model& m, Platform& p, int round) {
  const std::optional<PrinterFont> font = SetUpPrinter(p);
  // Without a font from the printer setup nothing is built or printed.
  if (!font) return;
  FinishReport(m, p, *font, ByTableReport(m, p, round));
}

void PrintMatchProgramByPlayer(Model& m, Platform& p, int round) {
  // The keys have to be in List1 before ByPlayerReport reads them; the list is emptied once the
  // report has been finished.
  FillByPlayerPrintKeys(m, round);
  const std::optional<PrinterFont> font = SetUpPrinter(p);
  if (!font) return;
  FinishReport(m, p, *font, ByPlayerReport(m, p, round));
  m.Sorter.List1.Clear();
}

}  // namespace tavrock
