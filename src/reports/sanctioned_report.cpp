/*
 * Lays decided matches out three to a row for the screen, and one or three to a line for paper.
 * The grid walks rounds and tables itself up to CurrentRound, while the pages take their list from
 * DecidedSwissMatches up to RoundsCompleted, so a pending round can show on screen and be absent
 * on paper. Both page layouts remember that a page is full and open the next one when another line
 * comes, so a full last page is not followed by an empty one.
 */
#include "reports/sanctioned_report.h"

#include "core/messages.h"
#include "messages/message_names.h"
#include "reports/match_outcomes.h"
#include "reports/report_text.h"

namespace tavrock {

namespace {
// Collects up to three entries in line_ and hands them to the builder as one line. Call Entry for
// each match, EndRound after the last match of a round and Finish at the end; a part line not
// closed by one of these is lost. The builder is held by reference and must outlive the object.
class CompressedLines {
 public:
  explicit CompressedLines(ReportBuilder& r, int linesPerPage) : r_(r), linesPerPage_(linesPerPage) {}
  void Entry(const std::string& prefix, const std::string& entry) {
    if (entries_ == 0) {
      if (due_) {
        r_.NewReportPage();
        due_ = false;
      }
      // The prefix is used for the first entry of a line and ignored for the others: 4 matches of
      // round 2 give two lines, both starting with the 2.
      line_ = prefix + "   ";
    }
    line_ += entry;
    if (++entries_ == 3) EndLine();
  }
  void EndRound() {
    if (entries_ > 0) EndLine();
    r_.AddLine("");
    CheckDue();
  }
  void Finish() {
    if (entries_ > 0) r_.AddLine(line_);
    entries_ = 0;
  }

 private:
  void EndLine() {
    r_.AddLine(line_);
    entries_ = 0;
    CheckDue();
  }
  void CheckDue() {
    if (r_.LineCount() > linesPerPage_) due_ = true;
  }
  ReportBuilder& r_;
  int linesPerPage_;
  std::string line_;
  int entries_ = 0;
  bool due_ = false;
};
}  // namespace

Gates SanctionedReportGates() { return {TournamentOpenGate(), SanctionedGate(), RoundCompletedGate()}; }

std::vector<std::vector<std::string>> SanctionedReportGrid(const Model& m, bool withPlayoff) {
  std::vector<std::vector<std::string>> rows;
  // Adds rows up to the one asked for. The reference holds until a call that adds a row, so assign
  // through it at once.
  auto cell = [&rows](int row, int col) -> std::string& {
    while (rows.size() <= static_cast<std::size_t>(row))
      rows.emplace_back(static_cast<std::size_t>(SanctionedReportCols));
    return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  };
  cell(0, 0) = Msg(m, MsgRound_23);
  for (int g = 0; g < 3; ++g) {
    cell(0, 1 + 3 * g) = Msg(m, MsgWinner_24);
    cell(0, 2 + 3 * g) = Msg(m, MsgLoser);
    cell(0, 3 + 3 * g) = Msg(m, MsgDraw_26);
  }
  const int slots = m.T.PlayerCount / 2;
  int rowPointer = 1;
  for (int r = 1; r <= m.T.Round.CurrentRound; ++r) {
    int current = rowPointer;
    int p = 0;
    for (int t = 1; t <= slots; ++t) {
      // Written before the test for a decided match, so a round without one still gets its
      // numbered row.
      if (p == 0) cell(current, 0) = RightIn(r, 2);
      if (!IsDecidedSwissMatch(m, r, t)) continue;
      const SwissOutcome o = SwissMatchOutcome(m, r, t);
      cell(current, p + 1) = RightIn(MemberNoOf(m, o.First), 8);
      cell(current, p + 2) = RightIn(MemberNoOf(m, o.Second), 8);
      cell(current, p + 3) = DrawMark(o.Drawn);
      p += 3;
      if (p > 6) {
        ++current;
        p = 0;
      }
    }
    // With 5 matches from row 1 current is 2 and the next round starts at 3; with 6 and no table
    // left it is already 3, so the next starts at 4 and row 3 stays empty.
    rowPointer = current + 1;
  }
  if (withPlayoff) {
    int current = rowPointer + 1;
    int p = 0;
    for (const PlayoffOutcome& o : DecidedPlayoffMatches(m)) {
      if (p == 0) cell(current, 0) = RightIn(m.T.Round.RoundsCompleted + 1, 2);
      cell(current, p + 1) = RightIn(MemberNoOf(m, o.Winner), 8);
      cell(current, p + 2) = RightIn(MemberNoOf(m, o.Loser), 8);
      cell(current, p + 3) = DrawMark(false);
      p += 3;
      if (p > 6) {
        ++current;
        p = 0;
      }
    }
  }
  return rows;
}

std::string SanctionedReportCaption(const Model& m, Platform& p) {
  return Msg(m, MsgTournamentReportForEvent_27) + m.T.Setup.EventId + Msg(m, MsgAt) + p.ShortTime();
}

ReportBuilder SanctionedReportPages(const Model& m, Platform& p, SanctionedLayout layout, bool withPlayoff) {
  const bool oneColumn = layout == SanctionedLayout::OneColumnFormat;
  ReportBuilder r(m, p, PageHeaderForm::Undated,
                  {Blanks(15) + Msg(m, MsgTournamentReportForEvent_706) + m.T.Setup.EventId, "",
                   Msg(m, oneColumn ? MsgRoundWinnerLoserDraw : MsgRoundWinnerLoserDrawWinner), ""});
  const std::vector<VisitedSwissMatch> swiss = DecidedSwissMatches(m, m.T.Round.RoundsCompleted);
  const std::vector<PlayoffOutcome> playoff =
      withPlayoff ? DecidedPlayoffMatches(m) : std::vector<PlayoffOutcome>{};
  if (oneColumn) {
    bool due = false;
    auto line = [&](const std::string& text) {
      if (due) {
        r.NewReportPage();
        due = false;
      }
      r.AddLine(text);
      if (r.LineCount() > m.LinesPerPage) due = true;
    };
    for (std::size_t i = 0; i < swiss.size(); ++i) {
      const VisitedSwissMatch& v = swiss[i];
      line(Blanks(15) + RightIn(v.Round, 3) + Blanks(3) + RightIn(MemberNoOf(m, v.Outcome.First), 9) +
           RightIn(MemberNoOf(m, v.Outcome.Second), 9) + (v.Outcome.Drawn ? "   X  " : ""));
      const bool lastOfRound = i + 1 == swiss.size() || swiss[i + 1].Round != v.Round;
      // Ends the page between rounds; the last completed round sets nothing, since no Swiss round
      // follows. This relies on the matches of a round standing together in the list.
      if (lastOfRound && v.Round < m.T.Round.RoundsCompleted) due = true;
    }
    r.AddUncountedLine("");
    if (!withPlayoff) return r;
    // Playoff lines get a page of their own, opened by the first of them; with none, no page is
    // added.
    due = true;
    for (const PlayoffOutcome& o : playoff)
      line(Blanks(13) + Msg(m, MsgPlayoff) + RightIn(MemberNoOf(m, o.Winner), 10) +
           RightIn(MemberNoOf(m, o.Loser), 9));
    return r;
  }
  CompressedLines lines(r, m.LinesPerPage);
  for (std::size_t i = 0; i < swiss.size(); ++i) {
    const VisitedSwissMatch& v = swiss[i];
    // The draw mark and the blanks in its place are both 6 wide, which keeps the next match in its
    // column: 6 + 7 + 6 = 19 characters a match, after a prefix of 3 + 3.
    lines.Entry(RightIn(v.Round, 3), RightIn(MemberNoOf(m, v.Outcome.First), 6) +
                                         RightIn(MemberNoOf(m, v.Outcome.Second), 7) +
                                         (v.Outcome.Drawn ? "   X  " : Blanks(6)));
    if (i + 1 == swiss.size() || swiss[i + 1].Round != v.Round) lines.EndRound();
  }
  r.AddUncountedLine("");
  for (const PlayoffOutcome& o : playoff)
    lines.Entry("P/O", RightIn(MemberNoOf(m, o.Winner), 6) + RightIn(MemberNoOf(m, o.Loser), 7) + Blanks(6));
  lines.Finish();
  return r;
}

std::optional<SanctionedLayout> AskSanctionedLayout(const Model& m, Platform& p) {
  const std::string prompt = Msg(m, Msg1Column1PagePer) + "\r\r" + Msg(m, MsgPleaseEnter1Or3);
  for (;;) {
    const std::optional<std::string> answer = p.InputBox(prompt, m.ProgramTitle, "");
    if (!answer || answer->empty()) return std::nullopt;
    // "1", " 3 " and "1.0" are accepted; "2", "-1" or letters bring the box up again.
    const std::optional<double> n = ReadPlainNumber(*answer);
    if (n && *n == 1) return SanctionedLayout::OneColumnFormat;
    if (n && *n == 3) return SanctionedLayout::CompressedFormat;
  }
}

void PrintSanctionedTournamentReport(const Model& m, Platform& p, bool withPlayoff) {
  const std::optional<PrinterFont> font = SetUpPrinter(p);
  if (!font) return;
  const std::optional<SanctionedLayout> layout = AskSanctionedLayout(m, p);
  if (!layout) return;
  FinishReport(m, p, *font, SanctionedReportPages(m, p, *layout, withPlayoff));
}

}  // namespace tavrock
