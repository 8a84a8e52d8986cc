/*
 * Builds the grids of three player lists as plain data, and the remark that goes with a player's
 * status. Each grid function lets Frame set the caption, the column properties and the heading
 * row, then appends one Row per player. The lists by name and by rating leave out deleted players
 * and order the rest through the sorter's shared List1; the master list walks the player numbers
 * directly.
 */
#include "players/player_lists.h"

#include <cstddef>

#include "core/format_mask.h"
#include "core/messages.h"
#include "messages/message_names.h"

namespace tavrock {

namespace {

constexpr const char* kName23 = "!@@@@@@@@@@@@@@@@@@@@@@@";

// This table and the two below run parallel, one entry per column in the order used by Headings
// and Row. The list by rating takes only the first five entries, so the remark column has to stay
// last.
const std::vector<int> kWidths = {500, 2100, 500, 1000, 500, 1800};
const std::vector<bool> kCentred = {true, false, true, true, true, false};
const std::vector<bool> kCentredCells = {false, false, true, true, true, false};

enum class ListKind { Master, ByName, ByRating };

std::string RightIn(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::vector<std::string> Headings(const Model& m, ListKind kind) {
  const SetupRecord& s = m.T.Setup;
  // The list by rating heads this column with the number system's name even when the tournament is
  // not sanctioned; the other two then use the general heading.
  const std::string numberHead =
      kind == ListKind::ByRating || s.Sanctioned == 1 ? s.NumberSystemName : Msg(m, MsgMemberNo);
  std::vector<std::string> heads = {Msg(m, MsgNo_33), Msg(m, MsgName), Msg(m, MsgRating_43), numberHead,
                                    Msg(m, MsgByes)};
  if (kind != ListKind::ByRating) heads.push_back(Msg(m, MsgRemarks));
  return heads;
}

std::vector<std::string> Row(const Model& m, ListKind kind, const PlayerRecord& r, int n) {
  // The list by rating shows ratings in every tournament; the other two show four blanks unless
  // RatingAdjusting is 1.
  const bool ratings = kind == ListKind::ByRating || m.T.Setup.RatingAdjusting == 1;
  std::vector<std::string> cells = {
      RightIn(std::to_string(n), 3),
      FormatMask(r.PlayerName, kName23),
      ratings ? RightIn(std::to_string(r.Rating), 4) : std::string(4, ' '),
      RightIn(r.MemberNo, kind == ListKind::ByName ? 8 : 6),
      r.UpfrontByes <= 0 ? std::string(" ") : std::to_string(r.UpfrontByes),
  };
  if (kind != ListKind::ByRating) {
    const std::string remark = StatusRemark(m, r.StatusCode);
    cells.push_back(remark.empty() ? std::string(" ") : remark);
  }
  return cells;
}

PlayerListGrid Frame(const Model& m, ListKind kind, std::string caption) {
  PlayerListGrid g;
  g.Caption = std::move(caption);
  const std::size_t cols = kind == ListKind::ByRating ? 5 : 6;
  g.ColWidthsTwips.assign(kWidths.begin(), kWidths.begin() + static_cast<std::ptrdiff_t>(cols));
  g.CentredHeads.assign(kCentred.begin(), kCentred.begin() + static_cast<std::ptrdiff_t>(cols));
  g.CentredCells.assign(kCentredCells.begin(), kCentredCells.begin() + static_cast<std::ptrdiff_t>(cols));
  g.Cells.push_back(Headings(m, kind));
  return g;
}

}  // namespace

Gates PlayerListGates() { return {TournamentOpenGate(), PlayersEnrolledGate()}; }

std::string StatusRemark(const Model& m, int status) {
  if (status <= StatusActive || status > StatusDeleted) return {};
  // The two fixed codes must be tested before the rounds are compared: with 7 rounds planned, 77
  // and 99 would otherwise both end as "Removed". In that tournament status 6 is a drop-out in
  // round 6, and status 7 is "Removed".
  if (status == StatusMissedCut) return Msg(m, MsgMissedTheCut);
  if (status == StatusDeleted) return Msg(m, MsgDeleted_38);
  if (status < m.T.Setup.RoundsPlanned) return Msg(m, MsgDropOut_39) + std::to_string(status);
  return Msg(m, MsgRemoved);
}

PlayerListGrid PlayerMasterListGrid(const Model& m, Platform& p) {
  const Tournament& t = m.T;
  PlayerListGrid g =
      Frame(m, ListKind::Master,
            Msg(m, MsgMasterListForEvent) + t.Setup.TournamentName + Msg(m, MsgAt) + p.ShortTime());
  for (int n = 1; n <= t.PlayerCount; ++n)
    if (const PlayerRecord* r = PlayerRecordOf(t, n)) g.Cells.push_back(Row(m, ListKind::Master, *r, n));
  return g;
}

PlayerListGrid PlayersByNameGrid(Model& m, Platform& p) {
  const Tournament& t = m.T;
  PlayerListGrid g =
      Frame(m, ListKind::ByName, Msg(m, MsgPlayersSortedByName) + Msg(m, MsgAt) + p.ShortTime());
  SortList& list = m.Sorter.List1;
  list.Clear();
  for (int n = 1; n <= t.PlayerCount; ++n)
    if (const PlayerRecord* r = PlayerRecordOf(t, n); r != nullptr && r->StatusCode != StatusDeleted)
      list.SetValue(list.Add(r->PlayerName), n);
  for (int i = 0; i < list.Count(); ++i) {
    const int n = list.ValueAt(i);
    g.Cells.push_back(Row(m, ListKind::ByName, *PlayerRecordOf(t, n), n));
  }
  list.Clear();
  return g;
}

PlayerListGrid PlayersByRatingGrid(Model& m, Platform& p) {
  const Tournament& t = m.T;
  PlayerListGrid g = Frame(m, ListKind::ByRating, Msg(m, MsgPlayersByRatingAt) + p.ShortTime());
  SortList& list = m.Sorter.List1;
  list.Clear();
  // Padding to four characters makes the text keys sort like numbers, so 950 comes below 1850. The
  // next loop reads from the end to put the highest rating first.
  for (int n = 1; n <= t.PlayerCount; ++n)
    if (const PlayerRecord* r = PlayerRecordOf(t, n); r != nullptr && r->StatusCode != StatusDeleted)
      list.SetValue(list.Add(RightIn(std::to_string(r->Rating), 4)), n);
  for (int i = list.Count() - 1; i >= 0; --i) {
    const int n = list.ValueAt(i);
    g.Cells.push_back(Row(m, ListKind::ByRating, *PlayerRecordOf(t, n), n));
  }
  return g;
}

}  // namespace tavrock
