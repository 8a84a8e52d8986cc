/*
 * Builds the lists and hint lines for entering results and checks typed scores against the scoring
 * system. UsedResultTable decides which slots count as tables, and both the lists and the text of
 * a table line rest on it. The scoring system in t.Setup steers the 0-0 text, the hints and the
 * allowed ranges. The functions read the tournament without changing it, so they can be called in
 * any order.
 */
#include "results/result_entry.h"

#include <algorithm>
#include <cctype>

#include "core/files/setup_files.h"
#include "core/format_mask.h"
#include "core/messages.h"
#include "core/round_slots.h"
#include "messages/message_names.h"
#include "results/result_recording.h"

namespace tavrock {

namespace {

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// Gives null outside the table, so a bad round or player number never reaches at().
const PlayerRound* RoundItem(const Tournament& t, int round, int player) {
  const PlayerRoundTable& g = t.PlayerRounds;
  if (round < 1 || round > g.Rounds() || player < 1 || player > g.PerRound()) return nullptr;
  return &g.at(round, player);
}

double RoundPointsOf(const Tournament& t, int round, int player) {
  const PlayerRound* item = RoundItem(t, round, player);
  return item != nullptr ? item->RoundPoints : 0;
}

std::string Upper(const std::string& s) {
  std::string out = s;
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF. Bytes are converted one at a time.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// The result points into t.Matches, so it must not be kept beyond a change of that table. A slot
// counts when it has a table number and both players have a record; null covers every other case,
// including numbers out of range.
const MatchSlot* UsedResultTable(const Tournament& t, int round, int slot) {
  const MatchTable& g = t.Matches;
  if (round < 1 || round > g.Rounds() || slot < 1 || slot > g.PerRound() || slot > SlotCount(t))
    return nullptr;
  const MatchSlot& table = g.at(round, slot);
  const bool known =
      PlayerRecordOf(t, table.PlayerA) != nullptr && PlayerRecordOf(t, table.PlayerB) != nullptr;
  return table.TableNo > 0 && known ? &table : nullptr;
}

std::vector<int> UsedTableSlots(const Tournament& t, int round) {
  std::vector<int> slots;
  ForEachTable(t, round, [&](int s, const MatchSlot&) {
    if (UsedResultTable(t, round, s) != nullptr) slots.push_back(s);
  });
  return slots;
}

std::string ResultEntryTableLine(const Tournament& t, int round, int slot, bool outstandingOnly) {
  // The number shown is the slot, not the TableNo stored in it.
  std::string line = FormatMask(static_cast<double>(slot), "@@@");
  if (outstandingOnly) return line;
  line += ' ';
  const MatchSlot* table = UsedResultTable(t, round, slot);
  if (table == nullptr) return line;
  // A 0-0 entered on purpose is known by the mark on both sides; without it, a table with no
  // points shows nothing after its number.
  if (ScoringSystemOf(t.Setup) == ScoringSystem::PointScoreSystem && table->ScoreA == ZeroZeroMark &&
      table->ScoreB == ZeroZeroMark)
    line += " 0-0 ";
  // The points come from the players' round items, not from the scores stored at the table.
  const double a = RoundPointsOf(t, round, table->PlayerA);
  const double b = RoundPointsOf(t, round, table->PlayerB);
  if (a > 0 || b > 0) line += FormatMask(a, "@@") + "-" + NumberText(b);
  return line;
}

ResultEntryLists FillResultEntryLists(const Tournament& t, int round, bool outstandingOnly) {
  ResultEntryLists lists;
  for (int slot : UsedTableSlots(t, round)) {
    const MatchSlot& table = t.Matches.at(round, slot);
    if (outstandingOnly && table.HasResult()) continue;
    lists.Tables.push_back({ResultEntryTableLine(t, round, slot, outstandingOnly), slot});
    // Both names carry the slot of their table, so choosing either player leads to the same table
    // as choosing its line.
    lists.Names.push_back({PlayerNameOf(t, table.PlayerA), slot});
    lists.Names.push_back({PlayerNameOf(t, table.PlayerB), slot});
  }
  // Capitals and small letters sort alike. The stable sort leaves equal names in table order, with
  // player A before player B of the same table.
  std::stable_sort(
      lists.Names.begin(), lists.Names.end(),
      [](const ResultEntryItem& x, const ResultEntryItem& y) { return Upper(x.Text) < Upper(y.Text); });
  return lists;
}

std::vector<std::string> ResultEntryInfoLines(const Model& m) {
  const Tournament& t = m.T;
  const std::string indent = m.Language == 1 ? std::string(8, ' ') : std::string();
  std::vector<std::string> lines{Msg(m, MsgAutoSaveNotCheckedIs_243),
                                 Msg(m, MsgOutstandingNotCheckedShowsAll)};
  // Lines added through this helper get the indent; the two lines above go without it.
  const auto add = [&](int n) { lines.push_back(indent + Msg(m, n)); };
  switch (ScoringSystemOf(t.Setup)) {
    case ScoringSystem::PointConversionSystem:
      add(MsgPointConversionIsActive);
      add(MsgResultValidationIsActive);
      add(MsgEnterDuelsInResultBoxes);
      add(MsgDNumberOfDraws);
      break;
    case ScoringSystem::UkScoringSystem:
      add(MsgUKScoringIsActive);
      add(MsgEnterDuelsInResultBoxes);
      add(MsgDNumberOfDraws);
      add(MsgUUnfinished);
      break;
    case ScoringSystem::PointScoreSystem:
      lines.emplace_back();
      // Here the hint depends on the ResultValidation setting, while point conversion names
      // validation as active whatever that setting is.
      add(t.ResultValidation ? MsgPointValidationIsActive : MsgPointValidationIsTurnedOff);
      add(MsgEnterPointsInResultBoxes);
      break;
  }
  return lines;
}

bool EnteredScoresBreakRule(const Tournament& t, const EnteredScores& s) {
  const ScoringSystem system = ScoringSystemOf(t.Setup);
  const bool duels = system != ScoringSystem::PointScoreSystem;
  // An empty box breaks no rule, so a half-finished entry can be checked while it is typed.
  for (const std::optional<int>& score : {s.A, s.B}) {
    if (!score) continue;
    if (duels && !InRange(*score, 0, 2)) return true;
    if (!duels && !InRange(*score, 0, 20)) return true;
  }
  // Draws count in the duel systems alone; an empty draw box counts as 0.
  const int drawn = duels && s.Drawn ? *s.Drawn : 0;
  if (duels && !InRange(drawn, 0, t.Setup.MaxDuels)) return true;
  // The sum can fail before both boxes are filled: with MaxDuels 3, a score of 2 and 2 draws make
  // 4 and break the rule.
  if (duels && s.A.value_or(0) + s.B.value_or(0) + drawn > t.Setup.MaxDuels) return true;
  // The full check needs both scores; until then the ranges and the sum above decide.
  if (s.A && s.B) return !IsValidKeyboardResult(t, *s.A, *s.B, drawn);
  return false;
}

}  // namespace tavrock
