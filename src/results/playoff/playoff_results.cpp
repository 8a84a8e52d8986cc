/*
 * Lists the bracket's matches, records one result and carries winners forward. EnterPlayoffResult
 * checks the texts, stores the scores, lets AdvancePlayoffWinners refill the later stages, writes
 * the file and rebuilds the rows with FillPlayoffResultList. They share m.T.Playoff, where a match
 * takes an odd slot and the even slot after it, with its number in the odd one. Advancing must
 * come between storing and writing, or the file would hold later stages that do not follow from
 * its scores.
 */
#include "results/playoff/playoff_results.h"

#include "core/format_mask.h"
#include "core/messages.h"
#include "messages/message_names.h"
#include "results/playoff/playoff_files.h"
#include "results/result_recording.h"

namespace tavrock {

namespace {

// Puts `player` into `slot` of `stage`; a change clears that match's scores.
void Place(PlayoffGrid& g, int stage, int slot, int player) {
  // AdvancePlayoffWinners places the players again after each entry; without this return, later
  // results would be lost although nobody changed.
  if (g.at(slot, PlayerColumn(stage)) == player) return;
  g.at(slot, PlayerColumn(stage)) = player;
  // Slot 4 belongs to the match of slots 3 and 4, so first is 3 and both of its scores go.
  const int first = slot % 2 == 1 ? slot : slot - 1;
  g.at(first, ScoreColumn(stage)) = 0;
  g.at(first + 1, ScoreColumn(stage)) = 0;
}

// The number that the first three characters of a row show, else 0.
int RowNumber(const std::string& row) { return PlayoffRowNumber(std::string_view(row).substr(0, 3)); }

}  // namespace

std::vector<std::string> FillPlayoffResultList(const Model& m, int separatorLength) {
  const PlayoffGrid& g = m.T.Playoff;
  const int last = LastPlayoffStage(m.T.PlayoffSize);
  std::vector<std::string> rows;
  for (int stage = 1; stage <= last; ++stage) {
    // A pair without a match number is skipped below, so smaller playoffs need no limit of their
    // own.
    for (int k = 1; k <= PlayoffSlots / 2; ++k) {
      const int a = 2 * k - 1;
      const int b = a + 1;
      const int number = g.at(a, MatchColumn(stage));
      const int sa = g.at(a, ScoreColumn(stage));
      const int sb = g.at(b, ScoreColumn(stage));
      const std::string& nameA = PlayerNameOf(m.T, g.at(a, PlayerColumn(stage)));
      const std::string& nameB = PlayerNameOf(m.T, g.at(b, PlayerColumn(stage)));
      if (number > 0 && sa != NotPlayedScore && sb != NotPlayedScore) {
        if (sa > 0 || sb > 0) {
          // 3 + 6 + 4 characters stand before the name, the same 13 as in the rows without a
          // result.
          rows.push_back(FormatMask(number, "@@@") + FormatMask(sa, "@@@@@@") + (sa > sb ? " +  " : "    ") +
                         nameA);
          rows.push_back("   " + FormatMask(sb, "@@@@@@") + (sb > sa ? " +  " : "    ") + nameB);
        } else {
          rows.push_back(FormatMask(number, "@@@") + std::string(10, ' ') + nameA);
          rows.push_back(std::string(13, ' ') + nameB);
        }
      }
      // Added even when a 9-9 hides the third-place match itself.
      if (stage == last && k == 1) rows.push_back(Msg(m, Msg3rd4th));
    }
    rows.push_back(std::string(static_cast<std::size_t>(separatorLength), '-'));
    if (stage == last - 1) rows.push_back(Msg(m, MsgFinal));
  }
  return rows;
}

void AdvancePlayoffWinners(Model& m) {
  PlayoffGrid& g = m.T.Playoff;
  const int size = m.T.PlayoffSize;
  const int last = LastPlayoffStage(size);
  // Stages must go upwards: a match cleared by Place has no winner when its turn comes, so the
  // places it filled are emptied in the same call. With 8 players, a new winner of match 1 clears
  // match 5, and with it slots 1 and 3 of the last stage.
  for (int stage = 1; stage < last; ++stage) {
    // For 8 players this gives 4 matches in stage 1 and 2 in stage 2.
    const int matches = size >> stage;
    for (int k = 1; k <= matches; ++k) {
      const int a = 2 * k - 1;
      const int b = a + 1;
      const int sa = g.at(a, ScoreColumn(stage));
      const int sb = g.at(b, ScoreColumn(stage));
      int winner = 0;
      int loser = 0;
      if (sa > sb) {
        winner = g.at(a, PlayerColumn(stage));
        loser = g.at(b, PlayerColumn(stage));
      } else if (sb > sa) {
        winner = g.at(b, PlayerColumn(stage));
        loser = g.at(a, PlayerColumn(stage));
      }
      Place(g, stage + 1, k, winner);
      if (stage == last - 1) Place(g, last, k + 2, loser);
    }
  }
}

PlayoffEntryOutcome EnterPlayoffResult(Model& m, Platform& p, const std::string& matchText,
                                       const std::string& firstText, const std::string& secondText) {
  PlayoffEntryOutcome out;
  // The boxes are parsed in turn, so the focus goes to the first one that fails.
  const std::optional<int> number = ParseEnteredScore(matchText, 2);
  if (!number) return out;
  const std::optional<int> first = ParseEnteredScore(firstText, 1);
  if (!first) {
    out.Focus = PlayoffEntryFocus::FirstScore;
    return out;
  }
  const std::optional<int> second = ParseEnteredScore(secondText, 1);
  if (!second) {
    out.Focus = PlayoffEntryFocus::SecondScore;
    return out;
  }
  if (*number < 1 || *number > PlayoffSlots) return out;
  // Equal scores decide nothing; 9-9 marks a match for third place not played.
  if (*first == *second && (*first != NotPlayedScore || *number != m.T.PlayoffSize)) {
    out.Focus = PlayoffEntryFocus::FirstScore;
    return out;
  }

  const PlayoffGrid before = m.T.Playoff;
  PlayoffGrid& g = m.T.Playoff;
  const int last = LastPlayoffStage(m.T.PlayoffSize);
  for (int stage = 1; stage <= last; ++stage) {
    for (int a = 1; a < PlayoffSlots; a += 2) {
      if (g.at(a, MatchColumn(stage)) != *number) continue;
      // A match with an empty place is passed over and nothing is stored, yet the file is still
      // written and the list rebuilt.
      if (g.at(a, PlayerColumn(stage)) <= 0 || g.at(a + 1, PlayerColumn(stage)) <= 0) continue;
      if (g.at(a, ScoreColumn(stage)) > 0 || g.at(a + 1, ScoreColumn(stage)) > 0) {
        const std::string text =
            Msg(m, MsgPleaseConfirmChangeOfResult) + LineBreak + Msg(m, MsgNoFurtherValidationIsDone);
        if (p.MessageBox(text, Msg(m, MsgChangeOfResult), MsgIcon::Exclamation, MsgButtons::OkCancel, true) !=
            MsgAnswer::Ok) {
          out.ClearBoxes = true;
          return out;
        }
      }
      g.at(a, ScoreColumn(stage)) = *first;
      g.at(a + 1, ScoreColumn(stage)) = *second;
      stage = last;  // one match per number
      break;
    }
  }

  AdvancePlayoffWinners(m);
  const std::string error = WritePlayoffFileAt(m.T.PlayoffPath, m.T.PlayoffSize, m.T.Playoff);
  // Taken back before the rows are built, so the list shows the old bracket after a failed write.
  if (!error.empty()) m.T.Playoff = before;
  out.ListRebuilt = true;
  out.Rows = FillPlayoffResultList(m, EntrySeparatorLength);
  for (std::size_t i = 0; i < out.Rows.size(); ++i) {
    // A match's second row, a separator and a heading such as "3rd/4th:" all give 0 here. A match
    // entered as 9-9 has no rows, so nothing is selected.
    if (RowNumber(out.Rows[i]) == *number) {
      out.SelectedRow = static_cast<int>(i);
      break;
    }
  }
  if (!error.empty()) {
    ShowSystemError(m, p, error);
    // ClearBoxes stays false, so the typed texts remain for another try.
    return out;
  }
  out.ClearBoxes = true;
  return out;
}

}  // namespace tavrock
