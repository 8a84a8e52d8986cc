/*
 * Supplies the data for looking up one player: a sorted name list, the rows that match a typed
 * prefix, and the text lines about the chosen player. The number stored with each name row is what
 * PlayerDataLines takes to find the record. That function draws on RegularByes and
 * ActiveStandingsPlace for the figures that have to be worked out from rounds and standings.
 */
#include "players/player_search.h"

#include <algorithm>
#include <cstddef>

#include "core/format_mask.h"
#include "core/gen_sort.h"
#include "core/messages.h"
#include "core/round_slots.h"
#include "core/tournament_phase.h"
#include "messages/message_names.h"

namespace tavrock {

namespace {

// Two texts count as equal when neither sorts before the other, so equality follows the same rules
// as SortKeyLess.
bool SameWithoutCase(const std::string& a, const std::string& b) {
  return !SortKeyLess(a, b) && !SortKeyLess(b, a);
}

// Any code other than the three named ones reads as dropped out, without the round or the
// "Removed" that StatusRemark tells apart.
std::string StatusText(const Model& m, int status) {
  switch (status) {
    case StatusActive:
      return Msg(m, MsgActive_338);
    case StatusDeleted:
      return Msg(m, MsgDeleted_38);
    case StatusMissedCut:
      return Msg(m, MsgMissedTheCut);
    default:
      return Msg(m, MsgDroppedOut_339);
  }
}

// A label padded with blanks to 16 characters (a longer one shown whole).
std::string LabelIn16(std::string label) {
  if (label.size() < 16) label.resize(16, ' ');
  return label;
}

}  // namespace

Gates PlayerSearchGates() { return {TournamentOpenGate(), PlayersEnrolledGate()}; }

std::vector<SearchNameRow> SearchNameRows(const Model& m) {
  const Tournament& t = m.T;
  // A local sorter is used, so the model stays const and the keys in the shared List1 are not
  // disturbed.
  SortList order;
  for (int n = 1; n <= t.PlayerCount; ++n)
    if (const PlayerRecord* r = PlayerRecordOf(t, n)) order.SetValue(order.Add(r->PlayerName), n);
  std::vector<SearchNameRow> rows;
  rows.reserve(static_cast<std::size_t>(order.Count()));
  for (int i = 0; i < order.Count(); ++i) rows.push_back({order.KeyAt(i), order.ValueAt(i)});
  return rows;
}

std::vector<bool> SearchSelection(const std::vector<SearchNameRow>& rows, const std::string& text) {
  std::vector<bool> selected(rows.size(), false);
  // Without this exit an empty text would select every row, because the empty prefix of each name
  // equals it. A name shorter than the text is compared whole.
  if (text.empty()) return selected;
  for (std::size_t i = 0; i < rows.size(); ++i)
    selected[i] = SameWithoutCase(rows[i].Name.substr(0, text.size()), text);
  return selected;
}

int RegularByes(const Tournament& t, int playerNo) {
  const PlayerRecord* r = PlayerRecordOf(t, playerNo);
  if (r == nullptr || playerNo > t.PlayerRounds.PerRound()) return 0;
  const int last = std::min(t.Round.RoundsCompleted, t.PlayerRounds.Rounds());
  int byes = 0;
  // Counting starts after the upfront byes: with 2 of them and 5 completed rounds, rounds 3 to 5
  // are examined. If the upfront byes reach past the last completed round, the loop does not run
  // and the result is 0.
  for (int round = std::max(1, r->UpfrontByes + 1); round <= last; ++round)
    if (t.PlayerRounds.at(round, playerNo).Opponent == ByeMarker) ++byes;
  return byes;
}

// The rank is the number of active players down to and including this row, so if the second of
// three rows has dropped out, the third gets rank 2. Equal points do not share a rank. An inactive
// player would get the rank of the last active one above him, so PlayerDataLines asks for active
// players only.
std::optional<StandingsPlace> ActiveStandingsPlace(const Model& m, int playerNo) {
  const Tournament& t = m.T;
  const int last = std::min(t.PlayerCount, static_cast<int>(t.Standings.size()) - 1);
  int rank = 0;
  for (int pos = 1; pos <= last; ++pos) {
    const StandingsRow& row = t.Standings[static_cast<std::size_t>(pos)];
    const PlayerRecord* r = PlayerRecordOf(t, row.PlayerNo);
    if (r != nullptr && r->StatusCode == StatusActive) ++rank;
    if (row.PlayerNo == playerNo) return StandingsPlace{rank, row.Points};
  }
  return std::nullopt;
}

std::vector<std::string> PlayerDataLines(const Model& m, Platform& p, int playerNo) {
  const Tournament& t = m.T;
  const PlayerRecord* r = PlayerRecordOf(t, playerNo);
  if (r == nullptr) return {};
  const bool active = r->StatusCode == StatusActive;
  std::vector<std::string> lines;
  lines.push_back(Msg(m, MsgName) + std::string(12, ' ') + r->PlayerName);
  lines.push_back(Msg(m, MsgPlayerNumber) + std::string(3, ' ') + std::to_string(playerNo));
  lines.push_back("Status          " + StatusText(m, r->StatusCode));
  if (t.Setup.Sanctioned == 1 && !r->MemberNo.empty())
    lines.push_back(LabelIn16(t.Setup.NumberSystemName) + r->MemberNo);
  if (t.Setup.RatingAdjusting == 1) {
    lines.push_back(Msg(m, MsgRating_340) + std::to_string(r->Rating));
    lines.push_back("PTK System Id   " +
                    (r->RankingId <= 0 ? Msg(m, MsgNone_341) : std::to_string(r->RankingId)));
  }
  lines.push_back(Msg(m, MsgUpfrontByes_342) + std::to_string(r->UpfrontByes));
  lines.push_back(Msg(m, MsgRegularByes) + std::to_string(RegularByes(t, playerNo)));

  const int round = t.Round.CurrentRound;
  if (round > 0 && active && !IsSwissComplete(m) && round <= t.Matches.Rounds()) {
    // The slot index is shown as the table number, and the search ends at the first match holding
    // the player. If none does, the line is left out.
    for (int s = 1; s <= HeldSlots(t); ++s) {
      const MatchSlot& ms = t.Matches.at(round, s);
      if (ms.PlayerA == playerNo || ms.PlayerB == playerNo) {
        lines.push_back(Msg(m, MsgCurrentTable) + std::to_string(s));
        break;
      }
    }
  }
  if (t.Round.RoundsCompleted > 0 && active) {
    if (const std::optional<StandingsPlace> place = ActiveStandingsPlace(m, playerNo)) {
      lines.push_back(Msg(m, MsgCurrentRank) + std::to_string(place->Rank));
      lines.push_back(Msg(m, MsgCurrentPoints) + NumberText(place->Points, p.DecimalSign()));
    }
  }
  return lines;
}

}  // namespace tavrock
