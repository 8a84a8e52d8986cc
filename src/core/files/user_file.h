#pragma once
// Comma-delimited files that the user brings (pre-registrations, ratings,
// the results file): one record per line, its items read by the rules of
// the tournament files (see FileItem).

#include <string>
#include <string_view>
#include <vector>

#include "core/files/item_io.h"

namespace tavrock {

struct UserFileLine {
  int LineNo = 0;    // 1-based, counting blank lines too
  std::string Text;  // the line as it stands, without its line end
  std::vector<FileItem> Items;
  bool Ended = false;  // a line end follows it: the last line may be cut short
};

// The records of a decoded text (see DecodeImportedText): lines end with CR,
// LF or CR LF; lines of blanks only are passed over.
std::vector<UserFileLine> ReadUserFileLines(std::string_view text);

// An unquoted item read as a number when it looks like one: "00123" is 123,
// "1.50" is 1.5. A quoted item, or one that is no number, stays as it is.
std::string ItemAsRead(const FileItem& item);

}  // namespace tavrock
