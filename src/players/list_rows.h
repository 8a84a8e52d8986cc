#pragma once
// The fixed-column rows of the player entry window's two lists, their
// readers, the sorted row list that mirrors a list box, and the counters the
// window shows beside them.
//
// Enrolled row (List1), columns counted from 1:
//   1-23 name left-aligned, 24-27 player number right-aligned, then for an
//   active player or one who missed the cut 28-35 member number, 36-40
//   rating, 41-45 upfront byes (each right-aligned); for a deleted or
//   dropped-out player a blank and "Deleted" or "Dropped out".
// Pre-registration row (List2): 1-23 name, 24-27 blanks, 28-35 member
//   number, 36-40 rating, 41-45 upfront byes; the row data is the
//   ranking-system id.

#include <string>
#include <string_view>
#include <vector>

#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// One row of a list box: its text and the number kept with it.
struct ListRow {
  std::string Text;
  int Data = 0;
};

// The rows of a sorted list box in the sorter's order (equal texts in the
// order they were added), its current row and selection, and the changes
// since the window last drew it, so that a window redraws only what changed.
class RowList {
 public:
  enum class ChangeKind { Reset, Insert, Remove };
  struct Change {
    ChangeKind Kind = ChangeKind::Reset;
    int Position = 0;
  };

  void Clear();
  // Replaces every row (sorted here) in one pass.
  void Fill(std::vector<ListRow> rows);
  // Inserts at the sorted position and returns it; the row becomes current.
  int Add(ListRow row);
  void Remove(int position);
  // The row at `position` replaced by `row`, moved to its sorted place and
  // made current; returns the new position.
  int Replace(int position, ListRow row);

  int Count() const { return static_cast<int>(rows_.size()); }
  const ListRow& At(int position) const { return rows_.at(static_cast<std::size_t>(position)); }
  const std::vector<ListRow>& Rows() const { return rows_; }

  // -1: no current row.
  int Current() const { return current_; }
  void SetCurrent(int position);
  bool IsSelected(int position) const { return selected_.at(static_cast<std::size_t>(position)) != 0; }
  void SetSelected(int position, bool selected);
  void ClearSelection();
  // True when the selection changed since the last TakeChanges.
  bool SelectionChanged() const { return selectionChanged_; }

  // The changes since the last call, oldest first; a Reset stands for a
  // refill. The selection flag is cleared as well.
  std::vector<Change> TakeChanges();

 private:
  std::vector<ListRow> rows_;
  std::vector<char> selected_;
  std::vector<Change> changes_;
  int current_ = -1;
  bool selectionChanged_ = false;
};

// Where the status texts of a deleted or dropped-out row come from: the
// catalogue (rows built at opening) or the fixed English texts (rows built
// by a deletion), as the program has always shown them.
enum class StatusTexts { Catalogue, Fixed };

// The enrolled row of a player. `fillColumns` fills the member and rating
// columns from the record whatever the setup says (rows added by the
// enrolment of a pre-registered player and by a late enrolment).
std::string EnrolledListRow(const Model& m, const PlayerRecord& rec, bool fillColumns = false,
                            StatusTexts texts = StatusTexts::Catalogue);
// The player number of an enrolled row (columns 25-27); 0 when none.
int EnrolledRowPlayerNo(std::string_view row);

// A pre-registration row from texts as typed: the name and member trimmed,
// the member and rating columns blank when the setup has none.
std::string PreRegListRow(const Model& m, std::string_view name, std::string_view member,
                          std::string_view rating, std::string_view byes);
std::string PreRegListRow(const Model& m, const PreRegRecord& rec);
std::string PreRegRowName(std::string_view row);    // columns 1-23, trimmed
std::string PreRegRowMember(std::string_view row);  // columns 28-35, trimmed
int PreRegRowRating(std::string_view row);          // value of columns 37-40
int PreRegRowByes(std::string_view row);            // value of the last two characters
// The record that the pre-registration file holds for a row.
PreRegRecord PreRegFromRow(const Model& m, const ListRow& row);

// Reads a number the lenient way: leading blanks skipped, reading stops at
// the first character that cannot continue a number; blanks alone give 0.
double LenientValue(std::string_view text);

// MaxPlayers - ActivePlayers - pre-registrations not yet enrolled.
int PlacesLeft(const Model& m, int preRegRows);

// The rows of List1 when the window opens: one per player 1..PlayerCount.
std::vector<ListRow> EnrolledRows(const Model& m);
// The rows of List2 when the window opens: one per pre-registration, its
// ranking-system id as row data.
std::vector<ListRow> PreRegRows(const Model& m);

// Rewrites the pre-registration file from the rows of List2 (top to bottom)
// and, on success, makes PreRegs and PreRegCount follow them. A failed write
// has shown its error and changes nothing in memory; false is returned.
bool SavePreRegistrationsFromList(Model& m, Platform& p, const RowList& list2);

}  // namespace tavrock
