/*
 * Answers the questions of the Queries window, each as a fresh list of text rows that starts from
 * headings. The answers about players read the player records or the player-round table and change
 * nothing in the model. An empty answer gets a row saying so, which keeps the window from showing
 * bare headings. The advice on rounds is computed from the number of players alone.
 */
#include "reports/queries.h"

#include <cmath>
#include <cstdlib>

#include "core/messages.h"
#include "core/round_slots.h"
#include "core/rounding.h"
#include "messages/message_names.h"
#include "reports/match_outcomes.h"
#include "reports/report_text.h"

namespace tavrock {

namespace {
// A row that holds a single blank.
const std::string BlankRow = " ";
}  // namespace

Gates QueriesGates() { return {TournamentOpenGate(), PlayersEnrolledGate()}; }

std::string QueriesNote(const Model& m) {
  if (m.T.Setup.PointConversion)
    return Msg(m, MsgTheResultsShownAreThe) + LineBreak + Msg(m, MsgAllDuelsInACompleted);
  return Msg(m, MsgAllDuelsInACompleted);
}

std::optional<int> QueriedPlayer(const Model& m, const std::string& typed) {
  const std::optional<double> read = ReadPlainNumber(typed);
  if (!read) return std::nullopt;
  const double value = *read;
  // The range is tested on the unrounded value, so with 20 players an entry of 20.3 is refused
  // although it would round to 20.
  if (value <= 0 || value > m.T.PlayerCount) return std::nullopt;
  const int player = static_cast<int>(RoundHalfEven(value));
  // An entry such as 0.4 passes the range test but rounds to 0, which is no player.
  if (player < 1) return std::nullopt;
  return player;
}

std::vector<std::string> WhoMetWhoLines(const Model& m, const std::string& typed, int player) {
  const Tournament& t = m.T;
  std::vector<std::string> rows{"(" + typed + ") " + PlayerNameOf(m.T, player) + Msg(m, MsgHasMet), BlankRow};
  // The number of heading rows is kept, so that an answer to which no round was added can be
  // recognised at the end.
  const std::size_t heading = rows.size();
  // CurrentRound may exceed the rounds the table holds, so the smaller of the two bounds the loop.
  const int d = std::min(t.Round.CurrentRound, t.PlayerRounds.Rounds());
  if (player >= 1 && player <= t.PlayerRounds.PerRound())
    for (int r = 1; r <= d; ++r) {
      const PlayerRound& own = t.PlayerRounds.at(r, player);
      if (own.Opponent == ByeMarker) {
        // The bye row takes its points from the setup, not from the RoundPoints stored for that
        // round.
        rows.push_back(RightIn(r, 2) + " " + std::to_string(t.Setup.ByePoints) + "-0 (bye)");
      } else if (own.Opponent > 0 && own.Opponent <= t.PlayerRounds.PerRound()) {
        rows.push_back(RightIn(r, 2) + " " + Plain(own.RoundPoints) + "-" +
                       Plain(t.PlayerRounds.at(r, own.Opponent).RoundPoints) + " (" +
                       RightIn(own.Opponent, 3) + ") " + PlayerNameOf(m.T, own.Opponent));
      }
    }
  if (rows.size() == heading) rows.push_back(Msg(m, MsgNobody));
  return rows;
}

std::vector<std::string> ByesUpToNowLines(const Model& m) {
  const Tournament& t = m.T;
  std::vector<std::string> rows{Msg(m, MsgByesUpToNow), BlankRow};
  const int d = std::min(t.Round.CurrentRound, t.PlayerRounds.Rounds());
  const int n = HeldPlayers(t);
  bool any = false;
  // Rounds form the outer loop, so the byes come out round by round and by player number within a
  // round.
  for (int r = 1; r <= d; ++r)
    for (int p = 1; p <= n; ++p)
      if (t.PlayerRounds.at(r, p).Opponent == ByeMarker) {
        any = true;
        rows.push_back(" " + RightIn(r, 2) + " (" + RightIn(p, 3) + ") " + PlayerNameOf(m.T, p));
      }
  if (!any) rows.push_back(Msg(m, MsgNone_205));
  return rows;
}

std::vector<std::string> DropOutLines(const Model& m) {
  std::vector<std::string> rows{" " + Msg(m, MsgDropOuts), BlankRow};
  // Runs once for each of the two lists, so each can have its own row for an empty result.
  auto list = [&](bool missedCut) {
    bool any = false;
    for (int p = 1; p <= m.T.PlayerCount; ++p) {
      const PlayerRecord* rec = PlayerRecordOf(m.T, p);
      if (!rec) break;
      // A drop-out's code is the round in which he left, so that list takes the codes from 1 up to
      // just below StatusMissedCut.
      const bool match = missedCut ? rec->StatusCode == StatusMissedCut
                                   : rec->StatusCode >= 1 && rec->StatusCode <= StatusMissedCut - 1;
      if (!match) continue;
      any = true;
      rows.push_back("(" + RightIn(p, 3) + ") " + rec->PlayerName);
    }
    if (!any) rows.push_back(Msg(m, MsgNone_205));
  };
  list(false);
  rows.push_back(BlankRow);
  rows.push_back(" " + Msg(m, MsgMissedTheCut) + ":");
  rows.push_back(BlankRow);
  list(true);
  return rows;
}

std::vector<std::string> UpfrontByeLines(const Model& m) {
  std::vector<std::string> rows{Msg(m, MsgPlayersReceivingUpfrontByes), BlankRow};
  bool any = false;
  for (int p = 1; p <= m.T.PlayerCount; ++p) {
    const PlayerRecord* rec = PlayerRecordOf(m.T, p);
    if (!rec) break;
    // Codes from StatusDeleted upwards are left out; a player with a lower code stays listed,
    // active or not.
    if (rec->StatusCode >= StatusDeleted || rec->UpfrontByes <= 0) continue;
    any = true;
    rows.push_back(RightIn(rec->UpfrontByes, 3) + " (" + RightIn(p, 3) + ") " + rec->PlayerName);
  }
  if (!any) rows.push_back(Msg(m, MsgNone_205));
  return rows;
}

std::vector<std::string> CutLogLines(const Model& m, const std::vector<std::string>& cutLog,
                                     bool readFailed) {
  std::vector<std::string> rows{Msg(m, MsgLogOfCuts), BlankRow};
  rows.insert(rows.end(), cutLog.begin(), cutLog.end());
  // Added after the rows that were read, so a log that broke off part way still shows its
  // beginning.
  if (readFailed) rows.push_back(Msg(m, MsgNothingToReport_209));
  return rows;
}

int RoundsForWinner(int players) {
  // The logarithm of 0 is minus infinity, which cannot be converted to an int.
  if (players < 1) return 0;
  // Rounds log2 to the nearest whole number instead of up: 11 players (3.46) give 3 rounds, 12
  // players (3.58) give 4.
  return static_cast<int>(std::floor(std::log2(static_cast<double>(players)) + 0.5));
}

std::vector<std::string> ReliableRoundsLines(const Model& m) {
  std::vector<std::string> rows;
  // Deleted players keep their numbers, so they are taken off before the rounds are worked out.
  const int n = m.T.PlayerCount - m.T.Setup.DeletedCount;
  // The section for this tournament needs at least 16 players, its Top 32 row at least 32. With 40
  // players w is 5, and the rows show 7, 8, 9 and 10.
  if (n > 15) {
    const int w = RoundsForWinner(n);
    rows.push_back(Msg(m, MsgRoundsNeededInThisTournament));
    rows.push_back(BlankRow);
    rows.push_back(Msg(m, MsgTheWinner) + std::to_string(w));
    rows.push_back(BlankRow);
    rows.push_back("Top  4" + RightIn(w + 2, 7));
    rows.push_back("Top  8" + RightIn(w + 3, 7));
    rows.push_back("Top 16" + RightIn(w + 4, 7));
    if (n > 31) rows.push_back("Top 32" + RightIn(w + 5, 7));
    rows.push_back(BlankRow);
  }
  rows.push_back(Msg(m, MsgUsingTheFormulaRLog2));
  rows.push_back(BlankRow);
  rows.push_back(Msg(m, MsgRRounds));
  rows.push_back(Msg(m, MsgNNumberOfPlayersIn));
  rows.push_back(Msg(m, MsgPTopPlaces));
  rows.push_back(BlankRow);
  rows.push_back(Msg(m, MsgCrossTablePlayersRounds));
  rows.push_back(BlankRow);
  rows.push_back(Msg(m, MsgWinnerTop4Top8));
  rows.push_back(BlankRow);
  // The same steps of 2, 3, 4 and 5 on top of the winner's rounds fill the table: size 100 gives
  // 7, then 9, 10, 11 and 12.
  for (int size : {25, 50, 100, 150, 200, 300, 400, 500, 600, 700, 800, 900, 1000}) {
    const int w = RoundsForWinner(size);
    rows.push_back(RightIn(size, 5) + RightIn(w, 6) + RightIn(w + 2, 7) + RightIn(w + 3, 7) +
                   RightIn(w + 4, 8) + RightIn(w + 5, 8));
  }
  return rows;
}

}  // namespace tavrock
