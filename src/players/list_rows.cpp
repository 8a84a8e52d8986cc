/*
 * Turns player and pre-registration records into fixed-column text rows and reads them back by
 * column position. RowList keeps such rows sorted, with a selection flag beside each row, and logs
 * insertions, removals and refills until TakeChanges hands them over. The pre-registration file is
 * rewritten from the rows of its list, so the text of a row is data and not just display: the
 * widths used by the builders and the columns used by the readers have to change together.
 */
#include "players/list_rows.h"

#include <algorithm>
#include <cmath>

#include "core/blanks.h"
#include "core/files/tournament_files.h"
#include "core/format_mask.h"
#include "core/gen_sort.h"
#include "core/messages.h"
#include "messages/message_names.h"

namespace tavrock {

namespace {

// The widths 23, 4, 8, 5 and 5 add up to the 45 columns of a full row.
constexpr std::string_view NameMask = "!@@@@@@@@@@@@@@@@@@@@@@@";  // 23, left-aligned
constexpr std::string_view NumberMask = "@@@@";
constexpr std::string_view MemberMask = "@@@@@@@@";
constexpr std::string_view RatingMask = "@@@@@";
constexpr std::string_view ByesMask = "@@@@@";

// Columns `from`..`to` (1-based, inclusive) of a row, as far as it reaches.
std::string_view Columns(std::string_view row, std::size_t from, std::size_t to) {
  // substr throws when its start lies beyond the end, so a short row gives an empty view instead.
  if (row.size() < from) return {};
  return row.substr(from - 1, to - from + 1);
}

int WholeValue(std::string_view text) {
  const double v = LenientValue(text);
  // A value outside the 16-bit range becomes 0 and is not cut to the nearest limit.
  if (v > 32767 || v < -32768) return 0;
  return static_cast<int>(std::lround(v));
}

}  // namespace

// ---------------------------------------------------------------- RowList

void RowList::Clear() { Fill({}); }

void RowList::Fill(std::vector<ListRow> rows) {
  // A stable sort keeps rows with equal texts in the order given, which matches Add, where
  // upper_bound puts a new row after its equals.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const ListRow& a, const ListRow& b) { return SortKeyLess(a.Text, b.Text); });
  rows_ = std::move(rows);
  selected_.assign(rows_.size(), 0);
  current_ = -1;
  // Earlier changes name positions in rows that no longer exist, so a single Reset takes their
  // place.
  changes_.clear();
  changes_.push_back({ChangeKind::Reset, 0});
  selectionChanged_ = true;
}

int RowList::Add(ListRow row) {
  const auto it = std::upper_bound(rows_.begin(), rows_.end(), row, [](const ListRow& a, const ListRow& b) {
    return SortKeyLess(a.Text, b.Text);
  });
  // The position is worked out before the insert, which invalidates the iterator.
  const int position = static_cast<int>(it - rows_.begin());
  rows_.insert(it, std::move(row));
  selected_.insert(selected_.begin() + position, 0);
  changes_.push_back({ChangeKind::Insert, position});
  current_ = position;
  return position;
}

void RowList::Remove(int position) {
  if (position < 0 || position >= Count()) return;
  rows_.erase(rows_.begin() + position);
  selected_.erase(selected_.begin() + position);
  changes_.push_back({ChangeKind::Remove, position});
  // The current row sticks to its row and not to its position: with 5 current, removing 2 leaves 4
  // current, and removing 5 leaves none.
  if (current_ == position)
    current_ = -1;
  else if (current_ > position)
    --current_;
}

int RowList::Replace(int position, ListRow row) {
  // A position outside the list removes nothing, so the row is then simply added.
  Remove(position);
  return Add(std::move(row));
}

void RowList::SetCurrent(int position) { current_ = position >= 0 && position < Count() ? position : -1; }

void RowList::SetSelected(int position, bool selected) {
  if (position < 0 || position >= Count()) return;
  auto& s = selected_[static_cast<std::size_t>(position)];
  if ((s != 0) != selected) selectionChanged_ = true;
  s = selected ? 1 : 0;
}

void RowList::ClearSelection() {
  for (auto& s : selected_) {
    if (s != 0) selectionChanged_ = true;
    s = 0;
  }
}

std::vector<RowList::Change> RowList::TakeChanges() {
  std::vector<Change> out;
  // The swap empties the log, so a change is handed out once.
  out.swap(changes_);
  selectionChanged_ = false;
  return out;
}

// ---------------------------------------------------------------- rows

std::string EnrolledListRow(const Model& m, const PlayerRecord& rec, bool fillColumns, StatusTexts texts) {
  const SetupRecord& s = m.T.Setup;
  std::string row = FormatMask(rec.PlayerName, NameMask) + FormatMask(rec.PlayerNo, NumberMask);
  const int status = rec.StatusCode;
  if (status == StatusActive || status == StatusMissedCut) {
    const bool member = fillColumns || (s.Sanctioned == 1 && !rec.MemberNo.empty());
    // A column that is not filled becomes blanks of the same width, which keeps the columns after
    // it in place.
    row += member ? FormatMask(rec.MemberNo, MemberMask) : std::string(8, ' ');
    const bool rating = fillColumns || s.RatingAdjusting == 1;
    row += rating ? FormatMask(rec.Rating, RatingMask) : std::string(5, ' ');
    row += FormatMask(rec.UpfrontByes, ByesMask);
  } else if (status == StatusDeleted) {
    row += texts == StatusTexts::Fixed ? std::string(" Deleted") : " " + Msg(m, MsgDeleted_38);
  } else {
    row += texts == StatusTexts::Fixed ? std::string(" Dropped out") : " " + Msg(m, MsgDroppedOut_339);
  }
  return row;
}

int EnrolledRowPlayerNo(std::string_view row) { return WholeValue(Columns(row, 25, 27)); }

std::string PreRegListRow(const Model& m, std::string_view name, std::string_view member,
                          std::string_view rating, std::string_view byes) {
  const SetupRecord& s = m.T.Setup;
  // The four blanks stand where an enrolled row has the player number, so both kinds of row share
  // the later columns.
  std::string row = FormatMask(Trim(name), NameMask) + "    ";
  row += s.Sanctioned == 1 ? FormatMask(Trim(member), MemberMask) : std::string(8, ' ');
  row += s.RatingAdjusting == 1 ? FormatMask(Trim(rating), RatingMask) : std::string(5, ' ');
  row += FormatMask(Trim(byes), ByesMask);
  return row;
}

std::string PreRegListRow(const Model& m, const PreRegRecord& rec) {
  return PreRegListRow(m, rec.PlayerName, rec.MemberNo, NumberText(rec.Rating), NumberText(rec.UpfrontByes));
}

std::string PreRegRowName(std::string_view row) { return std::string(Trim(Columns(row, 1, 23))); }
std::string PreRegRowMember(std::string_view row) { return std::string(Trim(Columns(row, 28, 35))); }
int PreRegRowRating(std::string_view row) { return WholeValue(Columns(row, 37, 40)); }
int PreRegRowByes(std::string_view row) {
  // The byes end the row, so they are read from its end and not from a fixed column.
  return WholeValue(row.size() >= 2 ? row.substr(row.size() - 2) : row);
}

PreRegRecord PreRegFromRow(const Model& m, const ListRow& row) {
  PreRegRecord rec;
  rec.PlayerName = PreRegRowName(row.Text);
  rec.Rating = m.T.Setup.RatingAdjusting == 1 ? PreRegRowRating(row.Text) : 0;
  rec.RankingId = row.Data;
  // Member number and rating are read only when the setup uses them; otherwise a blank and 0 are
  // recorded, whatever the row shows.
  rec.MemberNo = m.T.Setup.Sanctioned == 1 ? PreRegRowMember(row.Text) : " ";
  rec.UpfrontByes = std::max(0, PreRegRowByes(row.Text));
  return rec;
}

double LenientValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  double v = 0;
  int digits = 0;
  // Reading stops after 15 digits, few enough for a double to hold the whole number exactly. A
  // sixteenth digit ends the reading altogether, since the test for a decimal point then fails.
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 15; ++i, ++digits)
    v = v * 10 + (text[i] - '0');
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10)
      v += (text[i] - '0') * scale;
  }
  return negative ? -v : v;
}

int PlacesLeft(const Model& m, int preRegRows) {
  return m.T.Round.MaxPlayers - m.T.ActivePlayers - preRegRows;
}

std::vector<ListRow> EnrolledRows(const Model& m) {
  std::vector<ListRow> rows;
  rows.reserve(static_cast<std::size_t>(m.T.PlayerCount));
  for (int i = 1; i <= m.T.PlayerCount; ++i)
    rows.push_back({EnrolledListRow(m, m.T.Players.at(static_cast<std::size_t>(i))), 0});
  return rows;
}

std::vector<ListRow> PreRegRows(const Model& m) {
  std::vector<ListRow> rows;
  rows.reserve(static_cast<std::size_t>(m.T.PreRegCount));
  for (int i = 1; i <= m.T.PreRegCount; ++i) {
    const PreRegRecord& rec = m.T.PreRegs.at(static_cast<std::size_t>(i));
    rows.push_back({PreRegListRow(m, rec), rec.RankingId});
  }
  return rows;
}

bool SavePreRegistrationsFromList(Model& m, Platform& p, const RowList& list2) {
  Hourglass hourglass(p);
  // Records count from 1, so element 0 is a filler and the vector is one longer than the count
  // passed to the save.
  std::vector<PreRegRecord> recs(1);
  recs.reserve(static_cast<std::size_t>(list2.Count()) + 1);
  for (const ListRow& row : list2.Rows()) recs.push_back(PreRegFromRow(m, row));
  if (!SavePreRegistrations(m, p, recs, list2.Count())) return false;
  m.T.PreRegs = std::move(recs);
  m.T.PreRegCount = list2.Count();
  return true;
}

}  // namespace tavrock
