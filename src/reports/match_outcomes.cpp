/*
 * Decides which Swiss and playoff matches have a result and who won them, so that the reports
 * agree. The decided tests act as filters, while the outcome functions only compare scores and
 * would name a winner or a draw for an unplayed match too. The two list functions apply filter and
 * outcome in that order and return the matches in playing order.
 */
#include "reports/match_outcomes.h"

namespace tavrock {

namespace {
// Guards at() on the match table, whose rounds and slots count from 1.
bool SlotInTable(const Model& m, int round, int slot) {
  return round >= 1 && round <= m.T.Matches.Rounds() && slot >= 1 && slot <= m.T.Matches.PerRound();
}
}  // namespace

bool IsDecidedSwissMatch(const Model& m, int round, int slot) {
  if (!SlotInTable(m, round, slot)) return false;
  const MatchSlot& s = m.T.Matches.at(round, slot);
  if (s.TableNo <= 0) return false;
  // One drawn duel is enough for a result, even with both scores at 0.
  return s.ScoreA > 0 || s.ScoreB > 0 || s.DrawnDuels > 0;
}

SwissOutcome SwissMatchOutcome(const Model& m, int round, int slot) {
  if (!SlotInTable(m, round, slot)) return {};
  const MatchSlot& s = m.T.Matches.at(round, slot);
  if (s.ScoreA < s.ScoreB) return {s.PlayerB, s.PlayerA, false};
  // Equal scores, the 99-99 mark included, give a draw with PlayerA first.
  return {s.PlayerA, s.PlayerB, s.ScoreA == s.ScoreB};
}

bool IsDecidedPlayoffMatch(const PlayoffGrid& grid, int stage, int pair) {
  if (stage < 1 || stage > 4 || pair < 1 || pair > 8) return false;
  // Pair 3 takes the grid rows 5 and 6.
  const int a = 2 * pair - 1;
  const int b = a + 1;
  const int pc = PlayerColumn(stage);
  const int sc = ScoreColumn(stage);
  if (grid.at(a, pc) <= 0 || grid.at(b, pc) <= 0) return false;
  const int sa = grid.at(a, sc);
  const int sb = grid.at(b, sc);
  if (sa <= 0 && sb <= 0) return false;
  return sa != NotPlayedScore && sb != NotPlayedScore;
}

PlayoffOutcome PlayoffMatchOutcome(const PlayoffGrid& grid, int stage, int pair) {
  if (stage < 1 || stage > 4 || pair < 1 || pair > 8) return {};
  const int a = 2 * pair - 1;
  const int b = a + 1;
  const int pc = PlayerColumn(stage);
  const int sc = ScoreColumn(stage);
  if (grid.at(a, sc) > grid.at(b, sc)) return {grid.at(a, pc), grid.at(b, pc)};
  return {grid.at(b, pc), grid.at(a, pc)};
}

bool ReadPlayoffForReport(Model& m) {
  m.T.PlayoffSize = 0;
  return LoadPlayoffGrid(m) == PlayoffLoadResult::Loaded;
}

std::string DrawMark(bool drawn) { return drawn ? "X" : " "; }

std::vector<VisitedSwissMatch> DecidedSwissMatches(const Model& m, int lastRound) {
  std::vector<VisitedSwissMatch> out;
  // Integer division: 9 players have 4 slots, the odd one has no match.
  const int slots = m.T.PlayerCount / 2;
  for (int r = 1; r <= lastRound; ++r)
    for (int t = 1; t <= slots; ++t)
      if (IsDecidedSwissMatch(m, r, t)) out.push_back({r, t, SwissMatchOutcome(m, r, t)});
  return out;
}

std::vector<PlayoffOutcome> DecidedPlayoffMatches(const Model& m) {
  std::vector<PlayoffOutcome> out;
  for (int stage = 1; stage <= 4; ++stage)
    for (int pair = 1; pair <= 8; ++pair) {
      if (!IsDecidedPlayoffMatch(m.T.Playoff, stage, pair)) continue;
      const PlayoffOutcome o = PlayoffMatchOutcome(m.T.Playoff, stage, pair);
      // The ranking export dereferences both records without a test of its own and relies on this
      // filter.
      if (PlayerRecordOf(m.T, o.Winner) && PlayerRecordOf(m.T, o.Loser)) out.push_back(o);
    }
  return out;
}

std::string MemberNoOf(const Model& m, int playerNo) {
  const PlayerRecord* r = PlayerRecordOf(m.T, playerNo);
  return r ? r->MemberNo : std::string();
}

}  // namespace tavrock
