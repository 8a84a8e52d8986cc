/*
 * Builds the progress report, a block of entries for each player who is not deleted, one entry per
 * round. The page builder goes through the player-round table for opponents and points, and turns
 * to the match table only when the duel scores are shown as well. It keeps the line count partly
 * by hand, which decides where pages break. Gates and questions stand apart from printing, so the
 * caller has to run them first.
 */
#include "reports/progress_report.h"

#include <cmath>

#include "core/messages.h"
#include "core/round_slots.h"
#include "messages/message_names.h"
#include "reports/match_outcomes.h"
#include "reports/report_text.h"

namespace tavrock {

namespace {
// ZeroZeroMark stands for a score of 0 in the match table and must not reach the paper as a
// number.
int Duels(int score) { return score == ZeroZeroMark ? 0 : score; }

std::string PointsPart(const Model& m, double own, double other) {
  if (m.T.HalfPoints) {
    // The floors drop the fraction and the text puts it back: 1.5 against 0.5 gives 1 and 0 and
    // prints as 1.5-0.5.
    if (own != std::floor(own) || other != std::floor(other))
      return RightIn(static_cast<long long>(std::floor(own)), 3) + ".5-" +
             std::to_string(static_cast<long long>(std::floor(other))) + ".5";
    return RightIn(Plain(own), 5) + "-" + RightIn(Plain(other), 1);
  }
  return RightIn(Plain(own), 5) + "-" + RightIn(Plain(other), 2);
}

// The result part of an opponent entry in round r.
std::string ResultPart(const Model& m, int r, int player, double own, double other) {
  const Tournament& t = m.T;
  // Without duel scores the points are enough, and the match table is not searched.
  if (!t.Setup.PointConversion && !t.Setup.UkScoring)
    return "  " + RightIn(Plain(own), 4) + "-" + RightIn(Plain(other), 2);
  for (int s = 1; s <= HeldSlots(t); ++s) {
    const MatchSlot& slot = t.Matches.at(r, s);
    if (slot.TableNo <= 0) continue;  // only tables in use
    if (slot.PlayerA != player && slot.PlayerB != player) continue;
    // The score is turned to the player's side. A slot with 2-1 and one drawn duel reads 2, 1, 1
    // (won, drawn, lost) for PlayerA and 1, 1, 2 for PlayerB.
    const bool isA = slot.PlayerA == player;
    return " " + RightIn(Duels(isA ? slot.ScoreA : slot.ScoreB), 3) + RightIn(slot.DrawnDuels, 1) +
           RightIn(Duels(isA ? slot.ScoreB : slot.ScoreA), 1) + PointsPart(m, own, other);
  }
  // Reached when no table in use names the player in this round.
  return Msg(m, MsgNoResultsFound);
}
}  // namespace

int ProgressReportPageEstimate(const Model& m) {
  // Multiplies before the integer division: 100 players after 5 rounds give 600 / 53 = 11, plus 1
  // is 12 pages.
  return m.T.PlayerCount * (m.T.Round.RoundsCompleted + 1) / 53 + 1;
}

Gates ProgressReportGates() {
  return {TournamentOpenGate(),
          {[](const Model& m) { return m.T.Round.RoundsCompleted > 0; }, MsgNothingToReport_15}};
}

bool ConfirmProgressReport(const Model& m, Platform& p) {
  const int c = m.T.Round.RoundsCompleted;
  // The first question comes only while planned rounds are outstanding; a refusal there skips the
  // size question.
  if (c < m.T.Setup.RoundsPlanned && ShowMsg(m, p, MsgAccordingToSetupTheTournament_16, MsgIcon::Question,
                                             MsgButtons::OkCancel, false, MsgProgressReport) != MsgAnswer::Ok)
    return false;
  const std::string size =
      Msg(m, MsgThisReportIsAbout) + std::to_string(ProgressReportPageEstimate(m)) + Msg(m, MsgPages);
  return p.MessageBox(size, Msg(m, MsgSizeOfReport), MsgIcon::Information, MsgButtons::OkCancel, false) ==
         MsgAnswer::Ok;
}

ReportBuilder ProgressReportPages(const Model& m, Platform& p) {
  const Tournament& t = m.T;
  // Held to the table's own rounds, because at() is called for each round up to c.
  const int c = std::min(t.Round.RoundsCompleted, t.PlayerRounds.Rounds());
  const bool duels = t.Setup.PointConversion || t.Setup.UkScoring;
  std::string title = Blanks(4) + (t.Round.RoundsCompleted < t.Setup.RoundsPlanned ? Msg(m, MsgPrelim) : "") +
                      Msg(m, MsgSwissDrawTournamentProgressReport);
  if (t.Setup.Sanctioned) title += Msg(m, MsgForEvent) + t.Setup.EventId;
  ReportBuilder r(m, p, PageHeaderForm::Dated,
                  {title, "", Msg(m, MsgPlayerOpponentRound) + (duels ? Msg(m, MsgWDLScore) : " Score"), ""});
  const int players = HeldPlayers(t);
  // Set when the page has too little room for another block, but acted on only when a further
  // player is printed, so the report does not end with a bare header page.
  bool blockDue = false;
  for (int pl = 1; pl <= players; ++pl) {
    const PlayerRecord* rec = PlayerRecordOf(m.T, pl);
    if (!rec || rec->StatusCode == StatusDeleted) continue;
    if (blockDue) {
      r.NewReportPage();
      blockDue = false;
    }
    const std::string namePart = " " + RightIn(pl, 3) + LeftIn(rec->PlayerName, 23);
    bool first = true;
    // Puts the name before the player's first entry and 27 blanks, the width of the name part (1 +
    // 3 + 23), before later ones. Only a counted entry raises the line count and can break the
    // page; byes and drop-outs are passed as uncounted.
    auto entry = [&](const std::string& text, bool counted) {
      r.AddUncountedLine((first ? namePart : Blanks(27)) + text);
      first = false;
      if (!counted) return;
      r.SetLineCount(r.LineCount() + 1);
      if (r.LineCount() > m.LinesPerPage) r.NewReportPage();
    };
    for (int rd = 1; rd <= c; ++rd) {
      const PlayerRound& own = t.PlayerRounds.at(rd, pl);
      if (own.Opponent == ByeMarker) {
        entry(
            Blanks(5) + "Bye" + Blanks(20) + RightIn(rd, 2) + Blanks(9) + RightIn(Plain(own.RoundPoints), 2),
            false);
      } else if (own.Opponent > 0 && own.Opponent <= players) {
        // The opponent's points come from his own row of the same round, which is why his number
        // is checked against the table first.
        const double other = t.PlayerRounds.at(rd, own.Opponent).RoundPoints;
        entry(" " + RightIn(own.Opponent, 4) + LeftIn(PlayerNameOf(m.T, own.Opponent), 23) + RightIn(rd, 2) +
                  ResultPart(m, rd, pl, own.RoundPoints, other),
              true);
      } else if (own.Opponent == 0 && rec->StatusCode == rd) {
        entry(" " + Msg(m, MsgDroppedOut_502) + Blanks(12) + RightIn(rd, 2), false);
      }
      // Tested after the entry, so the drop-out round itself is still shown: status 3 gives rounds
      // 1 to 3 at most.
      if (rec->StatusCode == rd) break;
    }
    // A player without any entry still gets a line with his name.
    if (first) r.AddUncountedLine(namePart);
    r.AddLine("");
    // Keeps room for c entries: after 5 rounds, a count above LinesPerPage - 5 sends the next
    // player to a new page.
    if (r.LineCount() > m.LinesPerPage - c) blockDue = true;
  }
  return r;
}

void PrintProgressReport(const Model& m, Platform& p) {
  const std::optional<PrinterFont> font = SetUpPrinter(p);
  if (!font) return;
  FinishReport(m, p, *font, ProgressReportPages(m, p));
}

}  // namespace tavrock
