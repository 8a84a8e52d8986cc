/*
 * Lays out the standings as fixed-width text lines and prints them page by page. PrintStandings
 * settles the printer and then the form, and ComposeStandingsReport builds the pages from the
 * title lines and one line per active player. The same finalForm goes to the head and to the
 * player lines, so that the columns match their heads; a change to one needs the same change in
 * the other. The standings are read as they are, not computed here.
 */
#include "results/standings_printout.h"

#include <algorithm>
#include <cmath>

#include "core/format_mask.h"
#include "core/messages.h"
#include "core/print_frame.h"
#include "messages/message_names.h"

namespace tavrock {

namespace {

bool Converts(const Tournament& t) { return t.Setup.PointConversion == 1; }

// The head lines of the form (message numbers, in order).
std::vector<int> HeadMessages(const Tournament& t, bool finalForm) {
  if (!Converts(t)) return {MsgRankNoNamePointsResistance};
  if (!finalForm) return {MsgRankNoNamePoints};
  // UK scoring prints the heads of point conversion too, so that the head
  // names every tiebreaker its lines carry.
  if (t.Setup.TiebreakSystem != SumOfRatios)
    return {MsgTiebreakers_708, MsgMatchPDuelDuel, MsgRankNoNamePointsWin_616};
  return {MsgTiebreakers_613, MsgMatchDuel, MsgRankNoNamePointsRatio_615};
}

std::string PointsField(const Tournament& t, double points, char decimalSign) {
  if (t.HalfPoints == 0) return FormatMask(points, "@@@@@", decimalSign);
  // The whole part picks the blanks, so 9.5 still counts as one digit. One digit gets 3 blanks,
  // two get 2 and more get 1, which keeps the decimal signs in line up to 999.
  const double whole = std::floor(points);
  const std::string pad = whole <= 9 ? "   " : (whole <= 99 ? "  " : " ");
  return pad + FormatMask(points, "fixed", decimalSign);
}

// Keeps the column at eight characters: 0.6667 follows two blanks, 12.5000 only one.
std::string WinPctField(double value, char decimalSign) {
  if (value == 0) return "  " + FormatMask(0.0, "0.0000", decimalSign);
  if (value < 10) return "  " + FormatMask(value, "0.0000", decimalSign);
  return " " + FormatMask(value, "00.0000", decimalSign);
}

bool IsShown(const Tournament& t, int position) {
  return IsActivePlayer(t, t.Standings[static_cast<std::size_t>(position)].PlayerNo);
}

}  // namespace

std::vector<std::string> StandingsPrintTitleLines(const Model& m, bool finalForm) {
  const Tournament& t = m.T;
  const std::string round = std::to_string(t.Round.RoundsCompleted);
  std::vector<std::string> lines{
      finalForm ? std::string(14, ' ') + Msg(m, MsgFinalStandingsAfterRound) + " " + round
                : std::string(20, ' ') + Msg(m, MsgStandingsAfterRound_610) + " " + round,
      ""};
  for (int n : HeadMessages(t, finalForm)) lines.push_back(std::string(5, ' ') + Msg(m, n));
  lines.emplace_back();
  return lines;
}

std::string StandingsPrintLine(const Model& m, int rank, int position, bool finalForm, char decimalSign) {
  const Tournament& t = m.T;
  const StandingsRow& s = t.Standings[static_cast<std::size_t>(position)];
  std::string line = std::string(5, ' ') + FormatMask(static_cast<double>(rank), "@@@") +
                     FormatMask(static_cast<double>(s.PlayerNo), "@@@@@@") + "  " +
                     FormatMask(PlayerNameOf(t, s.PlayerNo), "!@@@@@@@@@@@@@@@@@@@@@@@") +
                     PointsField(t, s.Points, decimalSign);
  // Without point conversion both forms have the resistance column, so finalForm is not asked.
  if (!Converts(t)) return line + FormatMask(s.Resistance, "@@@@@@@@@", decimalSign);
  if (!finalForm) return line;
  // Ratios are printed as percentages, 0.625 as 062.50, and only the first and third tiebreakers
  // have a column here.
  if (t.Setup.TiebreakSystem == SumOfRatios)
    return line + "  " + FormatMask(s.Tiebreak1 * 100, "000.00", decimalSign) + " " +
           FormatMask(s.Tiebreak3 * 100, "000.00", decimalSign);
  return line + WinPctField(s.Tiebreak1, decimalSign) + WinPctField(s.Tiebreak2, decimalSign) +
         WinPctField(s.Tiebreak3, decimalSign);
}

ReportBuilder ComposeStandingsReport(const Model& m, Platform& p, bool finalForm) {
  const Tournament& t = m.T;
  // Three lines stand around the heads, so a single head makes four lines and the three tiebreaker
  // heads make six; the size test below tells the two apart.
  const std::vector<std::string> title = StandingsPrintTitleLines(m, finalForm);
  // A head of more than one line starts each page's count at 1.
  const int firstCount = title.size() > 4 ? 1 : 0;
  const char decimalSign = p.DecimalSign();
  ReportBuilder report(m, p, PageHeaderForm::Dated, title);
  report.SetLineCount(firstCount);
  // Places count from 1 and row 0 is passed over, hence one less than the size. An empty table
  // gives -1 and the loop does not run.
  const int positions = std::min(t.PlayerCount, static_cast<int>(t.Standings.size()) - 1);
  int rank = 0;
  for (int k = 1; k <= positions; ++k) {
    // An inactive player uses up no rank: with position 2 left out, position 3 prints as rank 2.
    if (!IsShown(t, k)) continue;
    report.AddLine(StandingsPrintLine(m, ++rank, k, finalForm, decimalSign));
    if (report.LineCount() > m.LinesPerPage) {
      report.NewReportPage();
      report.SetLineCount(firstCount);
    }
  }
  return report;
}

std::vector<PrintedPage> BuildStandingsPrintout(const Model& m, Platform& p, bool finalForm) {
  return ComposeStandingsReport(m, p, finalForm).Pages();
}

void PrintStandings(Model& m, Platform& p) {
  const Tournament& t = m.T;
  if (t.TournamentOpen == 0 || t.Round.RoundsCompleted == 0) {
    ShowMsg(m, p, MsgNoRoundsCompletedYet);
    return;
  }
  // Comes before the question about tiebreakers, so that Cancel ends the command at once.
  const std::optional<PrinterFont> font = SetUpPrinter(p);
  if (!font) return;
  bool finalForm = t.Round.RoundsCompleted >= t.Setup.RoundsPlanned;
  if (!finalForm)
    finalForm =
        ShowText(m, p, TiebreakersQuestion, MsgIcon::Question, MsgButtons::YesNoDefaultNo) == MsgAnswer::Yes;
  FinishReport(m, p, *font, ComposeStandingsReport(m, p, finalForm));
}

}  // namespace tavrock
