#pragma once
// The results of the single-elimination playoff: the list of matches, the
// advancement of the winners and the entry of one result.

#include <string>
#include <vector>

#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// The separators of the result list: 34 "-" when the list is built as the
// window is activated, 39 when it is rebuilt after an entry.
inline constexpr int ActivationSeparatorLength = 34;
inline constexpr int EntrySeparatorLength = 39;

// The list of matches, stage by stage: two rows per match that has a match
// number and no 9 on either side, a separator after each stage, "Final:"
// after the semi-finals' separator and "3rd/4th:" after the final. Names
// start in column 14; a result's scores end in column 9, the winner's "+"
// stands in column 11.
std::vector<std::string> FillPlayoffResultList(const Model& m, int separatorLength);

// Places the winner of every decided match of stages 1 to the semi-finals
// into its slot of the next stage (the semi-finals' losers into the match
// for third place). A match without a winner empties the places it fills.
// When a place gets another player than it held, the scores of that match
// are cleared: nobody keeps a result of a match he did not play.
void AdvancePlayoffWinners(Model& m);

enum class PlayoffEntryFocus { Match, FirstScore, SecondScore };

struct PlayoffEntryOutcome {
  PlayoffEntryFocus Focus = PlayoffEntryFocus::Match;
  bool ClearBoxes = false;        // the three boxes are emptied
  bool ListRebuilt = false;       // Rows holds the new list
  std::vector<std::string> Rows;  // with separators of 39
  int SelectedRow = -1;           // the entered match's first row, -1 none
};

// Enter of the result window with the three boxes' texts. A wrong entry
// (not a number, a match outside 1..16, equal scores other than 9-9, 9-9
// other than for the match for third place) only moves the focus. An entry
// for a match whose two players are not both placed, or for a number that
// is no match of this playoff, stores nothing. A change of a result asks
// first. The playoff file is rewritten; when that fails the entry is taken
// back (memory and file agree) and the error is shown.
PlayoffEntryOutcome EnterPlayoffResult(Model& m, Platform& p, const std::string& matchText,
                                       const std::string& firstText, const std::string& secondText);

}  // namespace tavrock
