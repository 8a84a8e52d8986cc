/*
 * Builds the text of a list or grid selection and puts it on the clipboard.
 * CopySelectionToClipboard picks the builder by the source's kind, and a missing result or an
 * exception ends in the same error message. The builders touch neither model nor platform, so they
 * can be called on their own.
 */
#include "core/clipboard_copy.h"

#include <algorithm>
#include <exception>

#include "core/messages.h"
#include "messages/message_names.h"
#include "messages/message_table.h"

namespace tavrock {

namespace {
constexpr const char* kLineEnd = "\r\n";
}  // namespace

std::string ListClipboardText(const std::vector<std::string>& selectedRows) {
  std::string text;
  for (const std::string& row : selectedRows) {
    text += kLineEnd;
    text += row;
  }
  return text;
}

std::optional<std::string> GridClipboardText(const GridSelectionModel& grid) {
  const int firstRow = std::min(grid.FirstRow, grid.LastRow);
  const int lastRow = std::max(grid.FirstRow, grid.LastRow);
  const int firstCol = std::min(grid.FirstCol, grid.LastCol);
  const int lastCol = std::max(grid.FirstCol, grid.LastCol);
  const int rows = static_cast<int>(grid.Cells.size());
  if (firstRow < 0 || lastRow >= rows || firstCol < 0) return std::nullopt;
  // Rows above the selection are checked as well, since they are copied as heads. A row longer
  // than lastCol also has the column 0 that rowText reads.
  for (int r = 0; r <= lastRow; ++r) {
    if (static_cast<int>(grid.Cells[static_cast<std::size_t>(r)].size()) <= lastCol) return std::nullopt;
  }

  auto rowText = [&](int r) {
    const auto& cells = grid.Cells[static_cast<std::size_t>(r)];
    std::string line = cells[0];
    for (int c = firstCol; c <= lastCol; ++c) {
      line += ' ';
      line += cells[static_cast<std::size_t>(c)];
    }
    return line + kLineEnd;
  };

  std::string text;
  // With row 2 and columns 1 to 2 selected, rows 0 and 1 come first, then the empty line, then row
  // 2 as "cell0 cell1 cell2". A selection starting at row 0 has no heads, so the text begins with
  // the line break.
  for (int r = 0; r < firstRow; ++r) text += rowText(r);
  text += kLineEnd;
  for (int r = firstRow; r <= lastRow; ++r) text += rowText(r);
  return text;
}

void CopySelectionToClipboard(const Model& m, Platform& p, const CopySource& source) {
  if (source.SourceKind == CopySource::Kind::None) {
    ShowMsg(m, p, MsgCopyToClipBoardNotSupported, MsgIcon::None, MsgButtons::Ok, true);
    return;
  }
  bool copied = false;
  {
    Hourglass wait(p);
    try {
      const std::optional<std::string> text =
          source.SourceKind == CopySource::Kind::List
              ? std::optional<std::string>(ListClipboardText(source.ListRows))
              : GridClipboardText(source.Grid);
      if (text) {
        p.SetClipboardText(*text);
        copied = true;
      }
    } catch (const std::exception&) {
      copied = false;
    }
    // A failed copy leaves the clipboard empty rather than holding the text
    // of an earlier copy that the user would take for this one.
    if (!copied) p.SetClipboardText(std::string());
  }
  ShowMsg(m, p, copied ? MsgSelectedLinesCopiedToThe : MsgErrorCopyingTextToThe, MsgIcon::None,
          MsgButtons::Ok, !copied);
}

}  // namespace tavrock
