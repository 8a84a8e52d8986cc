/*
 * Decides whether a match result is valid, turns it into round points and stores it in the match
 * table and the player rounds. Both entry functions take the same path: the keyboard rules first,
 * then StoreMatchResult, which checks the table and the values again before it writes and gets the
 * points from CalcRoundPoints. The store leaves the standings alone; the entry functions clear
 * ProvisionalMode and call CalcStandings, for the current round only once it is complete.
 */
#include "results/result_recording.h"

#include <algorithm>

#include "core/blanks.h"
#include "core/files/setup_files.h"
#include "core/messages.h"
#include "core/standings.h"
#include "messages/message_names.h"

namespace tavrock {

namespace {

// StoreMatchResult holds all three values to this limit under every system, which keeps a real
// score apart from the 99 that marks a 0-0.
inline constexpr int MaxPointScore = 20;

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// The table at round and slot when it is used (TableNo at least 1) by two
// players who exist and have a round item; nullptr otherwise.
const MatchSlot* UsedTable(const Tournament& t, int round, int slot) {
  if (round < 1 || round > t.Matches.Rounds() || slot < 1 || slot > t.Matches.PerRound()) return nullptr;
  // Player numbers index the player rounds, so these need the round and room for the highest
  // player number before StoreMatchResult may write to them.
  if (round > t.PlayerRounds.Rounds() || t.PlayerCount > t.PlayerRounds.PerRound()) return nullptr;
  const MatchSlot& table = t.Matches.at(round, slot);
  if (table.TableNo < 1 || !InRange(table.PlayerA, 1, t.PlayerCount) ||
      !InRange(table.PlayerB, 1, t.PlayerCount))
    return nullptr;
  return &table;
}

}  // namespace

const std::vector<PointPair>& AllowedPointPairs() {
  static const std::vector<PointPair> pairs = [] {
    std::vector<PointPair> list;
    // Duels won by A and by B and duels drawn, at most three together.
    for (int first = 0; first <= 9; ++first)
      for (int second = 0; second <= 9; ++second) {
        bool possible = false;
        // Tries the splits of up to three duels and stops at the first that fits: 4-1 is one duel
        // won by A and one drawn (3 + 1 and 0 + 1). An 8 needs two won and two drawn, four duels,
        // so it is in no pair.
        for (int wonA = 0; wonA <= 3 && !possible; ++wonA)
          for (int wonB = 0; wonA + wonB <= 3 && !possible; ++wonB)
            for (int drawn = 0; wonA + wonB + drawn <= 3 && !possible; ++drawn)
              possible = 3 * wonA + drawn == first && 3 * wonB + drawn == second;
        if (possible) list.push_back({first, second});
      }
    return list;
  }();
  return pairs;
}

bool IsAllowedPointPair(int first, int second) {
  const auto& pairs = AllowedPointPairs();
  return std::any_of(pairs.begin(), pairs.end(),
                     [&](const PointPair& pp) { return pp.First == first && pp.Second == second; });
}

RoundPointsPair CalcRoundPoints(ScoringSystem system, const SetupRecord& setup, int a, int b, int d) {
  RoundPointsPair points;
  switch (system) {
    case ScoringSystem::PointScoreSystem:
      points.A = a;
      points.B = b;
      break;
    case ScoringSystem::PointConversionSystem:
      points.A = static_cast<double>(a) * setup.DuelWonPoints;
      points.B = static_cast<double>(b) * setup.DuelWonPoints;
      if (d > 0) {
        points.A += d * setup.DuelDrawnPoints;  // the drawn duels count for both
        points.B += d * setup.DuelDrawnPoints;
      }
      // The match bonus comes on top of the duel points. With 3 for a duel won, 1 for a duel drawn
      // and 2 for a match won, a 2-0 with one drawn gives A 6 + 1 + 2 = 9 and B 1.
      if (a > b) {
        points.A += setup.MatchWonPoints;
      } else if (b > a) {
        points.B += setup.MatchWonPoints;
      } else {
        points.A += setup.MatchDrawnPoints;
        points.B += setup.MatchDrawnPoints;
      }
      break;
    case ScoringSystem::UkScoringSystem: {
      if (a == b) {
        points = {5, 5};
        break;
      }
      int winner = std::max(a, b);
      int loser = std::min(a, b);
      // Stands for the decisive results that the cases below do not name, such as 1-0 with two
      // drawn duels. Each pair of values adds up to 10.
      double won = 7, lost = 3;
      if (winner == 2 && loser == 0 && d == 0) {
        won = 10, lost = 0;
      } else if (winner == 2 && loser == 0 && d == 1) {
        won = 9, lost = 1;
      } else if (winner == 2 && loser == 1 && d == 0) {
        won = 8, lost = 2;
      }
      points = a > b ? RoundPointsPair{won, lost} : RoundPointsPair{lost, won};
      break;
    }
  }
  return points;
}

int ScoreBoxLength(const Tournament& t) {
  return ScoringSystemOf(t.Setup) != ScoringSystem::PointScoreSystem || t.ResultValidation ? 1 : 2;
}

std::optional<int> ParseEnteredScore(std::string_view text, int maxCharacters) {
  text = Trim(text);
  // The length is tested after trimming, so leading zeros count: 007 is refused in a box of 2. The
  // test also bounds the number built below to maxCharacters digits, which must fit an int.
  if (text.empty() || static_cast<int>(text.size()) > maxCharacters) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool DuelScoresValid(int a, int b) { return InRange(a, 0, 2) && InRange(b, 0, 2) && !(a == 2 && b == 2); }

bool IsValidKeyboardResult(const Tournament& t, int a, int b, int d) {
  switch (ScoringSystemOf(t.Setup)) {
    case ScoringSystem::PointScoreSystem:
      if (t.ResultValidation) return IsAllowedPointPair(a, b);
      return InRange(a, 0, MaxPointScore) && InRange(b, 0, MaxPointScore);
    case ScoringSystem::PointConversionSystem:
      return DuelScoresValid(a, b) && InRange(d, 0, t.Setup.MaxDuels) && a + b + d <= t.Setup.MaxDuels;
    case ScoringSystem::UkScoringSystem:
      // Keeps the limit of three duels whatever MaxDuels is: with MaxDuels at 5, a 1-1 with two
      // drawn passes under point conversion and is refused here.
      return DuelScoresValid(a, b) && InRange(d, 0, t.Setup.MaxDuels) && a + b + d <= t.Setup.MaxDuels &&
             a + b + d <= 3;
  }
  return false;
}

bool IsValidFileResult(const Tournament& t, int a, int b, int d) {
  switch (ScoringSystemOf(t.Setup)) {
    case ScoringSystem::PointScoreSystem:
      if (t.ResultValidation) return IsAllowedPointPair(a, b);
      return InRange(a, 0, 9) && InRange(b, 0, 9);
    case ScoringSystem::PointConversionSystem:
      return DuelScoresValid(a, b) && InRange(d, 0, 3) && a + b + d <= 3;
    case ScoringSystem::UkScoringSystem:
      return false;
  }
  return false;
}

bool StoreMatchResult(Tournament& t, int round, int slot, int a, int b, int d) {
  if (UsedTable(t, round, slot) == nullptr) return false;
  MatchSlot& table = t.Matches.at(round, slot);
  if (!InRange(a, 0, MaxPointScore) || !InRange(b, 0, MaxPointScore) || !InRange(d, 0, MaxPointScore))
    return false;

  const ScoringSystem system = ScoringSystemOf(t.Setup);
  // Only the stored scores take the mark; a and b stay 0, so CalcRoundPoints below still sees a
  // match without duels won.
  if (a == 0 && b == 0) {
    table.ScoreA = ZeroZeroMark;
    table.ScoreB = ZeroZeroMark;
  } else {
    table.ScoreA = a;
    table.ScoreB = b;
  }
  if (system != ScoringSystem::PointScoreSystem) table.DrawnDuels = d;
  const RoundPointsPair points = CalcRoundPoints(system, t.Setup, a, b, d);
  // Assigned, not added, so that entering a table again replaces the earlier points of both
  // players.
  t.PlayerRounds.at(round, table.PlayerA) = {table.PlayerB, points.A};
  t.PlayerRounds.at(round, table.PlayerB) = {table.PlayerA, points.B};
  return true;
}

EntryOutcome EnterCurrentRoundResult(Model& m, Platform& p, int slot, int a, int b, int d) {
  Tournament& t = m.T;
  const int round = t.Round.CurrentRound;
  const MatchSlot* table = UsedTable(t, round, slot);
  // Checked before the question below, so that a result against the rules is refused without
  // asking the user to confirm it.
  if (table == nullptr || !IsValidKeyboardResult(t, a, b, d)) return EntryOutcome::Refused;
  if (t.PlayerRounds.at(round, table->PlayerA).RoundPoints > 0 ||
      t.PlayerRounds.at(round, table->PlayerB).RoundPoints > 0) {
    if (ShowMsg(m, p, MsgPleaseConfirmChangeOfPrevious, MsgIcon::Question, MsgButtons::OkCancel, true,
                MsgChangeOfResult) != MsgAnswer::Ok)
      return EntryOutcome::Cancelled;
  }
  if (!StoreMatchResult(t, round, slot, a, b, d)) return EntryOutcome::Refused;
  t.Round.LastResultsRound = round;
  if (t.Round.RoundsCompleted >= round) {
    Hourglass busy(p);
    t.ProvisionalMode = 0;
    CalcStandings(m);
  }
  return EntryOutcome::Stored;
}

EntryOutcome EnterEarlierRoundResult(Model& m, Platform& p, int round, int slot, int a, int b, int d) {
  Tournament& t = m.T;
  if (round < 1 || round >= t.Round.CurrentRound) return EntryOutcome::Refused;
  if (!IsValidKeyboardResult(t, a, b, d)) return EntryOutcome::Refused;
  if (!StoreMatchResult(t, round, slot, a, b, d)) return EntryOutcome::Refused;
  Hourglass busy(p);
  t.ProvisionalMode = 0;
  CalcStandings(m);
  return EntryOutcome::Stored;
}

}  // namespace tavrock
