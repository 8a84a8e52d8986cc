/*
 * Prints performance certificates, one player per pass of a prompt loop. The typed number is
 * checked and put in the model's CertificatePlayer, the playoff and double-tournament data are
 * gathered, and the text is built line by line and handed to the printer. CertificatePlayer must
 * be set before printing, because the print step takes the player from there and not from an
 * argument. Building the lines changes nothing in the model.
 */
#include "reports/certificate.h"

#include <cmath>

#include "core/format_mask.h"
#include "core/messages.h"
#include "core/print_frame.h"
#include "core/rounding.h"
#include "messages/message_names.h"
#include "reports/match_outcomes.h"
#include "reports/report_text.h"
#include "results/playoff/double_totals.h"

namespace tavrock {

namespace {
// Mask shapes the player's own points; Width is the least length of the whole score, so that the
// text after it lines up.
struct ScoreForm {
  std::string Mask;
  std::size_t Width;
};
ScoreForm FormOf(const Model& m) { return m.T.HalfPoints ? ScoreForm{"@@@@", 7} : ScoreForm{"@@", 5}; }

// One round as a line. With Width 5, a two-character own score, a dash and "3" make four
// characters, so one blank is added; a longer score is left uncut. For a bye opponentPoints is
// ignored.
std::string RoundLine(const Model& m, double own, int opponent, double opponentPoints) {
  const ScoreForm f = FormOf(m);
  if (opponent == ByeMarker) return Blanks(18) + FormatMask(Plain(own), f.Mask) + Blanks(4) + Msg(m, MsgBye);
  std::string score = FormatMask(Plain(own), f.Mask) + "-" + Plain(opponentPoints);
  if (score.size() < f.Width) score += std::string(f.Width - score.size(), ' ');
  return Blanks(18) + score + " " + Msg(m, MsgAgainst) + PlayerNameOf(m.T, opponent);
}

// Returns the rank, or 0 when the player is not found, and then leaves points untouched. Totals
// starts at index 0, so index 4 is rank 5; Standings is searched from index 1, so there the index
// is the rank itself. Both lists must already be in ranking order.
int RankOf(const Model& m, int player, const CertificateInputs& in, double& points) {
  if (m.T.Round.DoubleRole == 2) {
    for (std::size_t i = 0; i < in.Totals.size(); ++i)
      if (in.Totals[i].PlayerNo == player) {
        points = in.Totals[i].Total;
        return static_cast<int>(i) + 1;
      }
    return 0;
  }
  for (std::size_t i = 1; i < m.T.Standings.size(); ++i)
    if (m.T.Standings[i].PlayerNo == player) {
      points = m.T.Standings[i].Points;
      return static_cast<int>(i);
    }
  return 0;
}
}  // namespace

// Expects a player number that has passed CertificateNumber. The partner tournament's rounds are
// listed before this one's, under the same player number.
std::vector<std::string> CertificateLines(const Model& m, Platform& p, int player,
                                          const CertificateInputs& in) {
  const Tournament& t = m.T;
  const bool second = t.Round.DoubleRole == 2;
  std::vector<std::string> lines;
  auto empty = [&lines](int n) {
    for (int i = 0; i < n; ++i) lines.emplace_back();
  };
  empty(1);
  lines.push_back("   " + m.ProgramTitle);
  empty(5);
  lines.push_back(Blanks(18) + Msg(m, MsgTournamentPerformanceCertificate));
  lines.push_back(Blanks(18) + Underline(Msg(m, MsgTournamentPerformanceCertificate)));
  empty(2);
  lines.push_back(Blanks(18) + Msg(m, MsgPlayer_562) + PlayerNameOf(m.T, player));
  empty(4);
  lines.push_back((t.Setup.Sanctioned == 1 ? Msg(m, MsgSanctioned_563) : std::string("   ")) +
                  Msg(m, MsgTournament) + t.Setup.TournamentName + " " + p.ShortDate());
  empty(1);
  lines.push_back(Msg(m, MsgTournamentOrganizer) + m.HeaderTitle);
  if (second)
    lines.push_back(Msg(m, MsgSwissDrawDoubleTournamentOf) +
                    std::to_string(t.Round.RoundsCompleted + in.Partner.RoundsCompleted) +
                    Msg(m, MsgRoundsWith) + std::to_string(t.PlayerCount) + Msg(m, MsgEnrolledPlayers_568));
  else
    lines.push_back(Msg(m, MsgSwissDrawTournamentOf) + std::to_string(t.Round.RoundsCompleted) +
                    Msg(m, MsgRoundsWith) + std::to_string(t.PlayerCount) + Msg(m, MsgEnrolledPlayers_568));
  // Zero here drops both the playoff line in the heading and the playoff section further down.
  const int playoffSize = in.WithPlayoff ? t.PlayoffSize : 0;
  if (playoffSize > 0)
    lines.push_back("  " + Msg(m, MsgSingleEliminationPlayoffWith) + std::to_string(playoffSize) +
                    Msg(m, MsgPlayers));
  empty(1);

  double points = 0;
  const int rank = RankOf(m, player, in, points);
  // An unranked player gets no ranking line, and no playoff section either.
  if (rank > 0) {
    std::string shown;
    if (t.HalfPoints)
      shown = FormatMask(points, "fixed", '.');
    else
      shown = second ? std::to_string(static_cast<long long>(std::floor(points))) : Plain(points);
    lines.push_back(Msg(m, second ? MsgSwissDrawTotalRankingNumber : MsgSwissDrawRankingNumber) +
                    std::to_string(rank) + Msg(m, MsgWith) + shown + Msg(m, MsgPoints_573));
  }
  empty(1);
  lines.push_back("   " + Msg(m, MsgSwissDrawPerformance));
  empty(1);

  // The player may have a number beyond the partner's player count; the test keeps the lookup
  // inside that table.
  if (second && in.Partner.RoundsRead && player <= in.Partner.Players) {
    const PlayerRoundTable& pr = in.Partner.Rounds;
    // The completed count can exceed the rounds the table holds, so the smaller of the two ends
    // the loop.
    const int last = std::min(in.Partner.RoundsCompleted, pr.Rounds());
    for (int r = 1; r <= last; ++r) {
      const PlayerRound& own = pr.at(r, player);
      if (own.Opponent == ByeMarker) {
        lines.push_back(RoundLine(m, own.RoundPoints, ByeMarker, 0));
      } else if (own.Opponent >= 1 && own.Opponent <= in.Partner.Players) {
        lines.push_back(RoundLine(m, own.RoundPoints, own.Opponent, pr.at(r, own.Opponent).RoundPoints));
      }
    }
  }
  const int last = std::min(t.Round.RoundsCompleted, t.PlayerRounds.Rounds());
  if (player <= t.PlayerRounds.PerRound())
    for (int r = 1; r <= last; ++r) {
      const PlayerRound& own = t.PlayerRounds.at(r, player);
      if (own.Opponent == ByeMarker) {
        lines.push_back(RoundLine(m, own.RoundPoints, ByeMarker, 0));
      } else if (own.Opponent >= 1 && own.Opponent <= t.PlayerRounds.PerRound()) {
        lines.push_back(
            RoundLine(m, own.RoundPoints, own.Opponent, t.PlayerRounds.at(r, own.Opponent).RoundPoints));
      }
    }

  // With a playoff of 8, rank 8 gets this section and rank 9 does not.
  if (playoffSize > 0 && rank > 0 && rank <= playoffSize) {
    empty(1);
    lines.push_back("   " + Msg(m, MsgSingleEliminationPerformance));
    empty(1);
    bool lastWon = false;
    // Each stage s keeps the player number in column 3s-1 and the score in column 3s, and each
    // pair takes two neighbouring rows. Stage 2, pair 3 is rows 5 and 6, columns 5 and 6.
    for (int s = 1; s <= 4; ++s)
      for (int pair = 1; pair <= 8; ++pair) {
        const int a = 2 * pair - 1;
        const int b = a + 1;
        int own = 0, other = 0;
        if (t.Playoff.at(a, 3 * s - 1) == player) {
          own = a;
          other = b;
        } else if (t.Playoff.at(b, 3 * s - 1) == player) {
          own = b;
          other = a;
        } else {
          continue;
        }
        const int ownScore = t.Playoff.at(own, 3 * s);
        const int otherScore = t.Playoff.at(other, 3 * s);
        // Equal scores, 0-0 included, name no winner: the match is not listed and lastWon keeps
        // its value.
        if (ownScore == otherScore) continue;
        lastWon = ownScore > otherScore;
        lines.push_back(Blanks(19) + (lastWon ? Msg(m, MsgWon) + "  " : Msg(m, MsgLost) + " ") +
                        std::to_string(ownScore) + "-" + std::to_string(otherScore) + " " +
                        Msg(m, MsgAgainst) + PlayerNameOf(m.T, t.Playoff.at(other, 3 * s - 1)));
      }
    empty(3);
    // The last listed match picks the closing words; with none listed, lastWon is still false.
    lines.push_back(Msg(
        m, lastWon ? MsgCongratulationsOnAnOutstandingPerformance : MsgCongratulationsOnAFinePerformance));
  }
  return lines;
}

// The refusal text gains a setup hint when the current round is completed but more are planned: 5
// completed, current round 5, 7 planned. With round 6 current there is no hint.
Gates CertificateGates() {
  Gate complete;
  complete.Passes = [](const Model& m) { return m.T.Round.RoundsCompleted >= m.T.Setup.RoundsPlanned; };
  complete.Message = MsgThisCertificateIsAvailableWhen;
  complete.Text = [](const Model& m) {
    const RoundState& r = m.T.Round;
    std::string text = Msg(m, MsgThisCertificateIsAvailableWhen) + LineBreak;
    if (r.RoundsCompleted > 0 && r.RoundsCompleted == r.CurrentRound) text += Msg(m, MsgMaybeYourSetupIsNot);
    return text;
  };
  return {TournamentOpenGate(), complete};
}

std::optional<int> CertificateNumber(const Model& m, const std::string& typed) {
  const std::optional<double> read = ReadPlainNumber(typed);
  if (!read) return std::nullopt;
  const double value = *read;
  // The range is tested before rounding, so 0.6 is refused and not raised to 1. Halves go to the
  // even number: 2.5 gives 2, 3.5 gives 4.
  if (value < 1 || value > m.T.PlayerCount) return std::nullopt;
  return static_cast<int>(RoundHalfEven(value));
}

// Returns nothing, after a message, when a double tournament's totals cannot be loaded. The file's
// line order is kept because RankOf takes the rank from it; unreadable points count as 0.
std::optional<CertificateInputs> ReadCertificateInputs(Model& m, Platform& p) {
  CertificateInputs in;
  in.WithPlayoff = ReadPlayoffForReport(m);
  if (m.T.Round.DoubleRole == 2) {
    std::vector<DoubleTotalsLine> lines;
    if (LoadDoubleTotalsFile(m, lines) != DoubleTotalsLoadResult::Loaded) {
      ShowMsg(m, p, MsgFileOfTotalsNotFound, MsgIcon::None, MsgButtons::Ok, true);
      return std::nullopt;
    }
    for (const DoubleTotalsLine& line : lines)
      in.Totals.push_back({line.PlayerNo, ReadPlainNumber(line.Points).value_or(0)});
    in.Partner = ReadPartnerRounds(m);
  }
  return in;
}

void RunCertificates(Model& m, Platform& p) {
  for (;;) {
    const std::optional<std::string> typed =
        p.InputBox(Msg(m, MsgPleaseEnterPlayerNumber), Msg(m, MsgNameOfCertificateHolder), "");
    if (!typed) return;
    const std::optional<int> player = CertificateNumber(m, *typed);
    // Cancelling the box or typing an unusable number ends the whole run without a message.
    if (!player) return;
    const PlayerRecord* rec = PlayerRecordOf(m.T, *player);
    // A missing record or a positive status code leads to the message below, and the loop goes on
    // to the next question.
    if (rec && rec->StatusCode <= 0) {
      m.T.CertificatePlayer = *player;
      if (const std::optional<CertificateInputs> in = ReadCertificateInputs(m, p))
        PrintPerformanceCertificate(m, p, *in);
    } else {
      ShowMsg(m, p, MsgSorryThisPlayerDidNot, MsgIcon::None, MsgButtons::Ok, true);
    }
    // Cleared on each pass that gets here, whether or not anything was printed.
    m.T.CertificatePlayer = 0;
    if (ShowMsg(m, p, MsgMore, MsgIcon::Question, MsgButtons::YesNo, false, MsgPrintOfCertificates) !=
        MsgAnswer::Yes)
      return;
  }
}

// Returns false before any line is built when the printer setup yields no font.
bool PrintPerformanceCertificate(Model& m, Platform& p, const CertificateInputs& in) {
  const std::optional<PrinterFont> font = SetUpPrinter(p);
  if (!font) return false;
  ReportBuilder r(m, p, PageHeaderForm::None);
  for (const std::string& line : CertificateLines(m, p, m.T.CertificatePlayer, in)) r.AddUncountedLine(line);
  return FinishReport(m, p, *font, r);
}

}  // namespace tavrock
