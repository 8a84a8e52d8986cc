#pragma once
// Edit, Copy to ClipBoard: the text of what is selected in the list or grid
// that has the focus in the active child window. The window side turns its
// widget into a CopySource; everything else happens here.

#include <optional>
#include <string>
#include <vector>

#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// A grid as the copy sees it: every cell text, row 0 the heading row and
// column 0 the fixed first column; the selection is a rectangle of row and
// column numbers in either order (as the user dragged it).
struct GridSelectionModel {
  std::vector<std::vector<std::string>> Cells;  // [row][column], both 0-based
  int FirstRow = 0, LastRow = 0;
  int FirstCol = 0, LastCol = 0;
};

struct CopySource {
  enum class Kind { None, List, Grid };
  Kind SourceKind = Kind::None;       // None: a button, a text box or no control
  std::vector<std::string> ListRows;  // List: the selected rows, in list order
  GridSelectionModel Grid;            // Grid
};

// CR LF before every row: the text begins with a line break and has none at
// its end; no rows give the empty text.
std::string ListClipboardText(const std::vector<std::string>& selectedRows);

// Each line: the row's column 0, then a blank and the cell of every selected
// column, then CR LF. First the rows above the selection from row 0 (the
// heads), then an empty line, then the selected rows. nullopt when the
// selection reaches outside the cells.
std::optional<std::string> GridClipboardText(const GridSelectionModel& grid);

// The whole command: puts the text on the clipboard and says so (MsgSelectedLinesCopiedToThe),
// or beeps with MsgCopyToClipBoardNotSupported for any other control, or
// with MsgErrorCopyingTextToThe when the copy fails. The hourglass shows while it works.
void CopySelectionToClipboard(const Model& m, Platform& p, const CopySource& source);

}  // namespace tavrock
