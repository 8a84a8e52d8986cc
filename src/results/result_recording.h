#pragma once
// The scoring rules of a Swiss match: what a result is under the point score,
// point conversion and UK scoring systems, which results are valid, what one
// accepted result stores, and the entry rules of the current and of an
// earlier round.
//
// Scores: duels won under point conversion and UK scoring, match points under
// the point score system. A 0-0 is stored as 99 in both scores, so that the
// table still counts as having a result.

#include <optional>
#include <string_view>
#include <vector>

#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

struct PointPair {
  int First = 0;
  int Second = 0;
};

// The 19 pairs that a match of at most three duels gives at 3 points for a
// duel won and 1 for a duel drawn; the only pairs accepted under
// ResultValidation. Ascending by first, then second score.
const std::vector<PointPair>& AllowedPointPairs();
bool IsAllowedPointPair(int first, int second);

struct RoundPointsPair {
  double A = 0;  // PlayerA's round points
  double B = 0;
};

// The round points of both players for a result a-b with d drawn duels
// (a and b as entered: 0-0 is 0 and 0 here, not 99). The point values come
// from the setup, except under UK scoring, whose table is fixed.
RoundPointsPair CalcRoundPoints(ScoringSystem system, const SetupRecord& setup, int a, int b, int d);

// The characters a score box takes: 1 under point conversion, UK scoring or
// ResultValidation, else 2.
int ScoreBoxLength(const Tournament& t);
// A typed score: 1 to maxCharacters decimal digits, blanks around them
// allowed. A sign, a decimal point or any other character is no score, so a
// fraction can never be rounded into a 0 that leaves the table without
// result.
std::optional<int> ParseEnteredScore(std::string_view text, int maxCharacters);

// Each score 0, 1 or 2 and not both 2: the rule tested whenever a score of
// point conversion or UK scoring changes.
bool DuelScoresValid(int a, int b);

// The whole rule set of the keyboard entry as it stands at Enter. Under the
// point score system without ResultValidation each score is a whole number
// from 0 to 20.
bool IsValidKeyboardResult(const Tournament& t, int a, int b, int d);
// The rules of a record of the results file; under UK scoring no record is
// valid (the whole file is refused).
bool IsValidFileResult(const Tournament& t, int a, int b, int d);

// Stores one result of a used table (TableNo of round and slot at least 1):
// the scores (99/99 for 0-0), the drawn duels except under the point score
// system, both players' opponents and round points. Sets no counter, computes
// no standings, writes no file. False, and nothing stored, when the table is
// not used or a value is outside what any system can hold (scores 0..20).
bool StoreMatchResult(Tournament& t, int round, int slot, int a, int b, int d);

enum class EntryOutcome {
  Stored,
  Cancelled,  // the user declined the change of a result already entered
  Refused,    // the result breaks the rules, or the round or table is not valid
};

// The keyboard entry for the current round (CurrentRound, pending or
// complete). When either player already has round points in it, asks
// MsgPleaseConfirmChangeOfPrevious (title MsgChangeOfResult, OK and Cancel, beep first); Cancel stores
// nothing. A stored result sets LastResultsRound to CurrentRound. When the round is already complete the
// standings are recomputed at once, since the next draw and the cut read them and no recount would.
EntryOutcome EnterCurrentRoundResult(Model& m, Platform& p, int slot, int a, int b, int d);

// The keyboard entry for an earlier round (1..CurrentRound - 1): stored
// without a question; LastResultsRound stays; the standings are recomputed
// (ProvisionalMode cleared) under the hourglass.
EntryOutcome EnterEarlierRoundResult(Model& m, Platform& p, int round, int slot, int a, int b, int d);

}  // namespace tavrock
