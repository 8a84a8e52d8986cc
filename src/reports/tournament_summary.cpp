/*
 * Produces the tournament summary for the window and for paper from one routine. Body decides the
 * sections and sends each line to a Sink: WindowSink collects the lines, PaperSink passes them to
 * the ReportBuilder and keeps the count that decides page breaks. Body reads standings and the
 * playoff grid as they stand in the model, so ShowTournamentSummary and PrintTournamentSummary
 * first run CalcStandings and ReadPlayoffForReport. The log of cuts is added for the window alone.
 * The two Confirm functions hold the questions and conditions that come before viewing or
 * printing.
 */
#include "reports/tournament_summary.h"

#include <algorithm>

#include "core/format_mask.h"
#include "core/messages.h"
#include "core/standings.h"
#include "draw/cut_log.h"
#include "messages/message_names.h"
#include "reports/match_outcomes.h"
#include "reports/report_text.h"

namespace tavrock {

namespace {

// Where a line goes: the window takes every line; the printout counts some
// and breaks its pages.
class Sink {
 public:
  virtual ~Sink() = default;
  // A line that raises the page counter by `count`.
  virtual void Line(const std::string& text, int count) = 0;
  // A row of a list (top eight, byes, drop-outs): counted 1, and on paper the
  // page breaks after it when the counter is above LinesPerPage.
  virtual void ListRow(const std::string& text) = 0;
  // Paper only: a new page when the counter is above LinesPerPage - slack.
  virtual void BreakAbove(int slack, bool resetCounter) = 0;
  // Paper only: raises the counter for lines that are not printed.
  virtual void Count(int count) = 0;
};

// Has no pages, so counts and breaks are ignored. An empty text is stored as one blank, so no
// entry of lines is an empty string.
class WindowSink : public Sink {
 public:
  void Line(const std::string& text, int) override { lines.push_back(text.empty() ? " " : text); }
  void ListRow(const std::string& text) override { Line(text, 1); }
  void BreakAbove(int, bool) override {}
  void Count(int) override {}
  std::vector<std::string> lines;
};

// Adds its lines to the builder uncounted and keeps counter_ instead, because the counts given by
// Body differ from the lines printed: one line may count 0 or 3. Page breaks follow from these
// counts, so changing one moves the breaks after it. The model and the builder are held by
// reference and must outlive the sink.
class PaperSink : public Sink {
 public:
  PaperSink(const Model& m, ReportBuilder& r) : m_(m), r_(r) {}
  void Line(const std::string& text, int count) override {
    r_.AddUncountedLine(text);
    counter_ += count;
  }
  void ListRow(const std::string& text) override {
    Line(text, 1);
    // Tested after the row is out: with 60 lines per page the row that raises the counter to 61 is
    // the last on its page.
    if (counter_ > m_.LinesPerPage) {
      counter_ = 0;
      r_.NewReportPage();
    }
  }
  void Count(int count) override { counter_ += count; }
  void BreakAbove(int slack, bool resetCounter) override {
    // With 60 lines per page and a slack of 3 the page breaks from a counter of 58 on. Without the
    // reset the old count stays, and a later test would break again.
    if (counter_ > m_.LinesPerPage - slack) {
      if (resetCounter) counter_ = 0;
      r_.NewReportPage();
    }
  }

 private:
  const Model& m_;
  ReportBuilder& r_;
  int counter_ = 0;
};

// A tournament stands alone when it has no role in a double and its partner code is its own code;
// both must hold.
bool IsSingleTournament(const Model& m) {
  return m.T.Round.DoubleRole == 0 && m.T.Round.PartnerCode == m.T.TournamentCode;
}

// k counts from 0 and must be below top.size(); the printed rank is k + 1, the place among the
// active players listed and not the place in the full standings.
std::string TopEightRowText(const Model& m, const std::vector<TopEightRow>& top, std::size_t k, bool paper) {
  const Tournament& t = m.T;
  const TopEightRow& row = top[k];
  const StandingsRow* st = nullptr;
  // Entry 0 of Standings is not a row, so the search starts at 1, as it does in TopEight.
  for (std::size_t i = 1; i < t.Standings.size(); ++i)
    if (t.Standings[i].PlayerNo == row.PlayerNo) {
      st = &t.Standings[i];
      break;
    }
  // Stands in when the player has no standings row, so the code below can use st without a test.
  // It has to live as long as st is used.
  const StandingsRow none;
  if (!st) st = &none;
  std::string text =
      std::to_string(k + 1) + RightIn(row.PlayerNo, 4) + "  " + LeftIn(PlayerNameOf(m.T, row.PlayerNo), 23);
  // The added blank keeps a one-digit score in line with a two-digit one, as this branch does not
  // go through RightIn.
  if (t.HalfPoints)
    text += (st->Points < 10 ? " " : "") + FormatMask(st->Points, "fixed", '.');
  else
    text += RightIn(Plain(st->Points), 5);
  // The three layouts belong to the three sets of column headings that Body picks by the same two
  // conditions; change them together or the figures no longer stand under their headings. The last
  // one scales by 100, so 0.625 is shown as 62.5 in its mask, and leaves out Tiebreak2.
  if (!t.Setup.PointConversion)
    text += RightIn(Plain(st->Resistance), 9) + Blanks(4);
  else if (t.Setup.TiebreakSystem == WinPercentage)
    text += "  " + FormatMask(st->Tiebreak1, "00.0000", '.') + " " +
            FormatMask(st->Tiebreak2, "00.0000", '.') + " " + FormatMask(st->Tiebreak3, "00.0000", '.');
  else
    text += "   " + FormatMask(st->Tiebreak1 * 100, "000.00", '.') + " " +
            FormatMask(st->Tiebreak3 * 100, "000.00", '.');
  // The first row is the No 1 itself, so it gets a dash in place of yes or no.
  if (k == 0)
    text += "  -  ";
  else
    text += "  " + Msg(m, row.MetNo1 ? MsgYes : MsgNo_179);
  // The win percentage layout is the widest, so its next field gives up one character in the
  // window too; on paper the field is 3 wide in each layout.
  const bool narrow = paper || (t.Setup.PointConversion && t.Setup.TiebreakSystem == WinPercentage);
  text += RightIn(row.GamesAgainstTop8, narrow ? 3 : 4);
  const PlayerRecord* rec = PlayerRecordOf(m.T, row.PlayerNo);
  text += RightIn(rec ? rec->UpfrontByes : 0, 5);
  return text;
}

// Writes the sections in their fixed order. The paper flag picks between wordings and widths,
// while the sink deals with pages; the number passed with each line matters to PaperSink alone.
void Body(const Model& m, Sink& out, bool paper, bool withPlayoff) {
  const Tournament& t = m.T;
  const SetupRecord& s = t.Setup;
  const int c = t.Round.RoundsCompleted;
  const int n = t.PlayerCount;

  if (s.Sanctioned) {
    out.Line(Msg(m, MsgTournamentStaff) + ":", 1);
    out.Line(Msg(m, MsgHeadJudge_524) + s.HeadJudge, 1);
    // The window shows a further judge whose name is not empty; paper asks for at least two
    // characters, so a name stored as a single blank is left out there.
    for (const std::string* judge : {&s.Judge2, &s.Judge3})
      if (paper ? judge->size() > 1 : !judge->empty()) out.Line(Msg(m, MsgJudge_525) + *judge, 1);
    out.Line(Msg(m, MsgOrganizer_526) + s.Organizer, 1);
    out.Line("", 0);
  }
  if (paper)
    out.Line(Msg(m, MsgNumberOfSwissRoundsCompleted) + " " + std::to_string(c), 3);
  else
    out.Line(
        Blanks(s.PointConversion ? 10 : 15) + Msg(m, MsgNumberOfSwissRoundsCompleted) + std::to_string(c), 3);
  out.Line("", 0);

  if (withPlayoff) {
    // Finds the columns of the last stage, three further on for each doubling of the playoff:
    // names are in a + 1 and scores in a + 2, so a playoff of 8 uses columns 8 and 9. Slots 1 and
    // 2 hold the final, 3 and 4 the match for third place.
    const int a = t.PlayoffSize == 4 ? 4 : t.PlayoffSize == 8 ? 7 : 10;
    const PlayoffGrid& g = t.Playoff;
    auto name = [&](int slot) { return PlayerNameOf(m.T, g.at(slot, a + 1)); };
    const int s1 = g.at(1, a + 2), s2 = g.at(2, a + 2), s3 = g.at(3, a + 2), s4 = g.at(4, a + 2);
    const std::string heading = Msg(m, t.Round.DoubleRole == 2 ? MsgFinalResultOfTheDouble
                                       : IsSingleTournament(m) ? MsgFinalResult
                                                               : MsgFinalResultOfTournament1);
    // Equal scores, 0-0 included, mean that there is no result. The heading is printed even then,
    // but its lines count 0 for the page.
    const bool decided = s1 != s2;
    const int cnt = decided ? 1 : 0;
    out.Line(heading, cnt);
    out.Line(Underline(heading), cnt);
    out.Line("", cnt);
    auto won = [](int x, int y) { return " (won " + std::to_string(x) + "-" + std::to_string(y) + ")"; };
    if (!decided) {
      out.Line(Msg(m, MsgSingleEliminationNotPerformedOr), 0);
      out.Line("", 0);
    } else {
      const int w = s1 > s2 ? 1 : 2;
      out.Line(Msg(m, MsgWinner_556) + name(w) + won(std::max(s1, s2), std::min(s1, s2)), 1);
      // 3 - w is the other finalist: 2 for 1 and 1 for 2.
      out.Line(Msg(m, MsgRunnerUp) + name(3 - w), 1);
      // Two scores of NotPlayedScore list both players as third; two different played scores give
      // third and fourth. Any other pair, such as 1-1 or one score missing, prints nothing about
      // these places.
      if (s3 > 0 || s4 > 0) {
        if (s3 == NotPlayedScore && s4 == NotPlayedScore) {
          out.Line(Msg(m, Msg3rdPlace) + name(3) + " (not played)", 1);
          out.Line(Msg(m, Msg3rdPlace) + name(4) + " (not played)", 1);
        } else if (s3 != NotPlayedScore && s4 != NotPlayedScore && s3 != s4) {
          const int third = s3 > s4 ? 3 : 4;
          const bool fixedLabels = !paper && third == 3;
          out.Line((fixedLabels ? std::string("3rd place  ") : Msg(m, Msg3rdPlace)) + name(third) +
                       won(std::max(s3, s4), std::min(s3, s4)),
                   1);
          // 7 - third is the other slot of the pair: 4 for 3 and 3 for 4.
          out.Line((fixedLabels ? std::string("4th place  ") : Msg(m, Msg4thPlace)) + name(7 - third), 1);
        }
      }
      out.Line("", 1);
      out.Line(Msg(m, MsgTheFinalRoundsWasA) + std::to_string(t.PlayoffSize) + Msg(m, MsgPlayers), 1);
      out.Line("", 1);
    }
  }

  std::string topHeading;
  // Tested first, so with 5 of 7 planned rounds complete the provisional heading is used for a
  // double as well.
  if (c < s.RoundsPlanned)
    topHeading = Msg(m, MsgProvisionalSwissDrawTop8);
  else if (t.Round.DoubleRole == 2)
    topHeading = Msg(m, MsgSwissDrawTournament2Top);
  else if (IsSingleTournament(m))
    topHeading = Msg(m, MsgSwissDrawTop8);
  if (!topHeading.empty()) {
    out.Line(topHeading, 1);
    out.Line(Underline(topHeading), 1);
  } else {
    out.Count(2);  // tournament 1 of a double: no heading, yet the page counts it
  }
  std::vector<int> columns;
  if (!s.PointConversion)
    columns = {MsgOpponentsSeed, MsgNoNamePointsResistanceNo};
  else if (s.TiebreakSystem == WinPercentage)
    columns = {MsgTiebreakers_541, MsgMatchPDuelDuelOppon, MsgNoNamePointsWinWin};
  else
    columns = {MsgTiebreakers_716, MsgMatchDuelOpponentsSeed, MsgNoNamePointsRatioRatio};
  for (int msg : columns) out.Line(Msg(m, msg), 1);
  out.Line("", 1);
  const std::vector<TopEightRow> top = TopEight(m);
  for (std::size_t k = 0; k < top.size(); ++k) out.ListRow(TopEightRowText(m, top, k, paper));

  out.Line("", 1);
  if (s.OrderedPairingCount == 0)
    out.Line(Msg(m, MsgOrderedPairingWasNotUsed), 1);
  else
    out.Line(Msg(m, MsgOrderedPairingWasUsed) + std::to_string(s.OrderedPairingCount) + Msg(m, MsgTimeS) +
                 (paper ? "." : ""),
             1);
  if (s.CutSize > 0) out.Line(Msg(m, MsgTheLastCutWas) + std::to_string(s.CutSize) + Msg(m, MsgPlayers), 0);
  out.Line("", 1);

  const std::string byes = Msg(m, MsgByes) + ":";
  out.Line(byes, 1);
  // The window underlines the colon too; the paper line is one character shorter.
  out.Line(paper ? Underline(Msg(m, MsgByes)) : Underline(byes), 0);
  out.Line("", 0);
  bool any = false;
  // Bounded by the size of PlayerRounds as well as by the rounds and players, so at() is not asked
  // for a cell outside the table.
  for (int r = 1; r <= c && r <= t.PlayerRounds.Rounds(); ++r)
    for (int pl = 1; pl <= n && pl <= t.PlayerRounds.PerRound(); ++pl)
      if (t.PlayerRounds.at(r, pl).Opponent == ByeMarker) {
        any = true;
        out.ListRow((paper ? Msg(m, MsgRound_41) : Msg(m, MsgRound_23) + " ") + RightIn(r, 2) + ": " +
                    RightIn(pl, 3) + " " + PlayerNameOf(m.T, pl));
      }
  if (!any) out.Line(Msg(m, paper ? MsgNone_205 : MsgNone_341), 0);
  out.Line("", 0);
  // Starts the drop-outs on a new page when little room is left, and restarts the count for their
  // rows.
  out.BreakAbove(3, true);

  const std::string drops = Msg(m, MsgDropOuts);
  out.Line(drops, 1);
  out.Line(Underline(drops), 1);
  out.Line("", 1);
  any = false;
  // A status code from 1 to c is the round after which the player left. With the rounds in the
  // outer loop the list is ordered by round, then by player number.
  for (int r = 1; r <= c; ++r)
    for (int pl = 1; pl <= n; ++pl) {
      const PlayerRecord* rec = PlayerRecordOf(m.T, pl);
      if (rec && rec->StatusCode == r) {
        any = true;
        out.ListRow(Msg(m, MsgAfterRound_549) + RightIn(r, 2) + ": " + RightIn(pl, 3) + " " +
                    rec->PlayerName);
      }
    }
  if (!any) out.Line(Msg(m, paper ? MsgNone_205 : MsgNone_341), 0);
  // The last test of the counter: with 60 lines per page it breaks from 54 on, to keep the player
  // summary together. The lines after it count 0, so the counter needs no reset.
  out.BreakAbove(7, false);

  out.Line("", 0);
  const std::string summary = Msg(m, MsgPlayerSummary);
  out.Line(summary, 0);
  out.Line(Underline(summary), 0);
  out.Line("", 0);
  out.Line(Msg(m, MsgEnrolled_551) + RightIn(n, 3), 0);
  out.Line(Msg(m, MsgDeleted_552) + RightIn(s.DeletedCount, 3), 0);
  out.Line(Msg(m, MsgDropOutsRemovedCut) + RightIn(s.DroppedCount, 3), 0);
  out.Line(Msg(m, MsgPlayedTheLastRound) + RightIn(t.ActivePlayers, 3), 0);
}

std::string TitleLine(const Model& m, bool paper) {
  if (m.T.Setup.Sanctioned)
    return Blanks(10) + Msg(m, MsgTournamentSummary) + Msg(m, MsgForEvent) + (paper ? "" : " ") +
           m.T.Setup.EventId;
  return Blanks(15) + Msg(m, MsgTournamentSummary);
}

}  // namespace

// Works in two passes, since games against the top eight can be counted only when the list is
// complete. The first takes active players in standings order: if the second in the standings has
// dropped out, the third moves up. Fewer than 8 active players give a shorter list, and none an
// empty one.
std::vector<TopEightRow> TopEight(const Model& m) {
  const Tournament& t = m.T;
  std::vector<TopEightRow> top;
  for (std::size_t i = 1; i < t.Standings.size() && top.size() < 8; ++i) {
    const int no = t.Standings[i].PlayerNo;
    const PlayerRecord* rec = PlayerRecordOf(m.T, no);
    if (rec && rec->StatusCode == StatusActive) top.push_back({no, 0, 0});
  }
  const int c = std::min(t.Round.RoundsCompleted, t.PlayerRounds.Rounds());
  for (TopEightRow& row : top) {
    // A player number beyond the round table keeps the zeros set above.
    if (row.PlayerNo > t.PlayerRounds.PerRound()) continue;
    for (int r = 1; r <= c; ++r) {
      const int opp = t.PlayerRounds.at(r, row.PlayerNo).Opponent;
      // Zero or a negative number is no opponent, and a bye is no game; neither may be looked up
      // in the list.
      if (opp <= 0 || opp == ByeMarker) continue;
      // A flag, so a second meeting changes nothing, while GamesAgainstTop8 rises with each
      // meeting: two games against the same top player count 2.
      if (opp == top[0].PlayerNo) row.MetNo1 = 1;
      for (const TopEightRow& other : top)
        if (other.PlayerNo == opp) ++row.GamesAgainstTop8;
    }
  }
  return top;
}

// Looks through 4 stages of 8 pairs whatever the playoff size, and stops at the first decided
// match.
bool HasDecidedPlayoffMatch(const PlayoffGrid& grid) {
  for (int stage = 1; stage <= 4; ++stage)
    for (int pair = 1; pair <= 8; ++pair)
      if (IsDecidedPlayoffMatch(grid, stage, pair)) return true;
  return false;
}

std::vector<std::string> TournamentSummaryLines(const Model& m, bool withPlayoff,
                                                const std::optional<std::vector<std::string>>& cutLog) {
  WindowSink out;
  out.Line("", 0);
  out.Line(TitleLine(m, false), 0);
  out.Line("", 0);
  out.Line("", 0);
  Body(m, out, false, withPlayoff);
  out.Line("", 0);
  // No log leaves the section out; a log without lines still gets its heading.
  if (cutLog) {
    const std::string heading = Msg(m, MsgLogOfCuts);
    out.Line(heading, 0);
    out.Line(Underline(heading), 0);
    out.Line("", 0);
    for (const std::string& text : *cutLog) out.Line(text, 0);
  }
  return out.lines;
}

ReportBuilder TournamentSummaryPages(const Model& m, Platform& p, bool withPlayoff) {
  // The title goes to the builder as page header text here, whereas the window gets it as an
  // ordinary line.
  ReportBuilder r(m, p, PageHeaderForm::Undated, {TitleLine(m, true), ""});
  PaperSink out(m, r);
  out.Line(" ", 0);
  Body(m, out, true, withPlayoff);
  return r;
}

bool ConfirmSummaryView(Model& m, Platform& p) {
  const Tournament& t = m.T;
  if (t.Round.RoundsCompleted < t.Setup.RoundsPlanned) {
    // The grid has to be loaded first, because the search for a decided match reads m.T.Playoff. A
    // playoff file without any decided match is deleted while Swiss rounds are still to be played;
    // one with a result is kept.
    if (LoadPlayoffGrid(m) == PlayoffLoadResult::Loaded && !HasDecidedPlayoffMatch(m.T.Playoff))
      DeletePlayoffFile(m);
    ShowMsg(m, p, MsgAccordingToSetupTheTournament_48, MsgIcon::Information, MsgButtons::Ok, false,
            MsgProvisionalTournamentSummary);
    // Without a completed round there is nothing to summarize, so the view ends after the message.
    if (t.Round.RoundsCompleted == 0) return false;
  }
  if (t.ActivePlayers > 7) return true;
  ShowMsg(m, p, MsgLessThan8ActivePlayers, MsgIcon::None, MsgButtons::Ok, true);
  return false;
}

bool ConfirmSummaryPrint(const Model& m, Platform& p) {
  const Tournament& t = m.T;
  // The question is put only while planned rounds are missing; any answer but Ok ends the printing
  // before the number of players is looked at.
  if (t.Round.RoundsCompleted < t.Setup.RoundsPlanned &&
      ShowMsg(m, p, MsgAccordingToSetupTheTournament_16, MsgIcon::Information, MsgButtons::OkCancel, true,
              MsgTournamentNotFinished) != MsgAnswer::Ok)
    return false;
  if (t.ActivePlayers > 7) return true;
  ShowMsg(m, p, MsgLessThan8ActivePlayers, MsgIcon::None, MsgButtons::Ok, true);
  return false;
}

std::vector<std::string> ShowTournamentSummary(Model& m) {
  // Has to come before the lines are built: the top eight and their figures are read from the
  // standings it calculates.
  CalcStandings(m);
  const bool withPlayoff = ReadPlayoffForReport(m);
  const CutLog log = ReadCutLog(m);
  std::optional<std::vector<std::string>> cutLog;
  // A log that could not be read is passed on as nullopt, so the summary appears without that
  // section.
  if (log.Status == ReadStatus::Ok) cutLog = log.Lines;
  return TournamentSummaryLines(m, withPlayoff, cutLog);
}

void PrintTournamentSummary(Model& m, Platform& p) {
  // Asked before anything is calculated, so a cancelled set-up leaves standings and playoff grid
  // as they were.
  const std::optional<PrinterFont> font = SetUpPrinter(p);
  if (!font) return;
  CalcStandings(m);
  const bool withPlayoff = ReadPlayoffForReport(m);
  FinishReport(m, p, *font, TournamentSummaryPages(m, p, withPlayoff));
}

}  // namespace tavrock
