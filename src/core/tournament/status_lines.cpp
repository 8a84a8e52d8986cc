/*
 * Turns the counters and the setup of the open tournament into the finished lines of the status
 * window. A redraw goes through PrepareTournamentStatus: UpdateRatingAverage first writes
 * RatingSum and RatingAverage into the tournament, then BuildStatusText reads them, so the reverse
 * order would print the average of the redraw before. BuildStatusText takes the model as const and
 * can be called alone; it then shows the average stored last.
 */
#include "core/tournament/status_lines.h"

#include <string>

#include "core/format_mask.h"
#include "core/messages.h"
#include "core/round_slots.h"
#include "core/tournament_phase.h"
#include "messages/message_names.h"

namespace tavrock {
namespace {

constexpr std::size_t kDirectoryChars = 35;

// Numbers of the status lines: right-aligned in three characters; a wider
// number widens the line.
std::string Num(int value, const char* mask = "@@@") { return FormatMask(std::to_string(value), mask); }

int TablesWithoutResult(const Tournament& t) {
  int missing = 0;
  ForEachTable(t, t.Round.CurrentRound, [&](int, const MatchSlot& ms) {
    if (!ms.HasResult()) ++missing;
  });
  return missing;
}

}  // namespace

void UpdateRatingAverage(Tournament& t) {
  if (t.Setup.RatingAdjusting != 1 || t.PlayerCount <= 0) return;
  // Round 1 pending is 1 + 0 = 1; before the first draw the sum is 0 + 0, after round 1 it is 1 +
  // 1 = 2.
  const bool firstRoundPending = t.Round.CurrentRound + t.Round.RoundsCompleted == 1;
  // An average computed before the draw stays until round 1 is pending; from then on each call
  // computes it anew, so late changes to the players still count.
  if (!firstRoundPending && t.RatingAverage != 0) return;
  double sum = 0;
  int counted = 0;
  for (int p = 1; p <= t.PlayerCount; ++p) {
    const PlayerRecord* rec = PlayerRecordOf(t, p);
    if (rec == nullptr || rec->StatusCode == StatusDeleted) continue;
    sum += rec->Rating;
    ++counted;
  }
  // The old sum and average stay: 0.0 / 0 would be no number, and converting that to int is
  // undefined.
  if (counted == 0) return;
  t.RatingSum = sum;
  // The cast drops the fraction: ratings 1500 and 1601 give 1550.5, stored as 1550.
  t.RatingAverage = static_cast<int>(sum / counted);
}

StatusText BuildStatusText(const Model& m) {
  const Tournament& t = m.T;
  StatusText s;
  // Set before the early return, so the caller gets a valid menu state even when there is nothing
  // to redraw.
  s.RestoreEnabled = t.Round.CurrentRound != t.Round.RoundsCompleted;
  if (t.TournamentOpen != 1) return s;
  s.Redraw = true;
  s.DirectoryIndent = "   ";
  // The data directory as it is spelt: file names are case-sensitive here.
  s.Directory =
      m.DataDir.size() > kDirectoryChars ? m.DataDir.substr(m.DataDir.size() - kDirectoryChars) : m.DataDir;
  std::vector<std::string>& l = s.Lines;
  l.push_back(" " + t.Setup.TournamentName);
  l.push_back(Msg(m, MsgTournamentCode_273) + std::string(7, ' ') + t.TournamentCode);
  if (t.Setup.PointConversion == 1)
    l.push_back(
        Msg(m, t.Setup.TiebreakSystem == SumOfRatios ? MsgTiebreakersSumOfRatios : MsgTiebreakersWin));
  l.push_back(Msg(m, MsgNumberOfRounds) + std::string(7, ' ') + Num(t.Setup.RoundsPlanned));
  l.push_back(Msg(m, MsgCurrentRound_480) + std::string(9, ' ') + Num(t.Round.CurrentRound));
  l.push_back(Msg(m, MsgLatestRoundCompleted) + Num(t.Round.RoundsCompleted));
  l.push_back(Msg(m, MsgResultsNotEntered) + Num(TablesWithoutResult(t)));
  l.push_back(Msg(m, MsgPlayersMax) + Num(t.Setup.Capacity) + "):");
  l.push_back(Msg(m, MsgActive_484) + Num(t.ActivePlayers));
  l.push_back(Msg(m, MsgEnrolled_485) + Num(t.PlayerCount));
  l.push_back(Msg(m, MsgDeleted_486) + Num(t.Setup.DeletedCount));
  l.push_back(Msg(m, MsgDroppedOutRemoved) + Num(t.Setup.DroppedCount));
  if (t.Setup.CutSize > 0) l.push_back(Msg(m, MsgLatestCut) + Num(t.Setup.CutSize));
  // An average of 0 stands for none computed, here as in UpdateRatingAverage, so the line is left
  // out.
  if (t.Setup.RatingAdjusting == 1 && t.RatingAverage > 0)
    l.push_back(Msg(m, MsgRatingAverage) + Num(t.RatingAverage, "@@@@"));
  if (IsSwissComplete(m)) l.push_back(Msg(m, MsgTheSwissDrawIsOver));
  return s;
}

StatusText PrepareTournamentStatus(Model& m) {
  UpdateRatingAverage(m.T);
  return BuildStatusText(m);
}

}  // namespace tavrock
