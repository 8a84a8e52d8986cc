#pragma once
// Comma-delimited files that the user brings (pre-registrations, ratings):
// one record per line, items separated by commas, a quoted item is text and
// may hold commas, an unquoted item is the text between its separators
// without the blanks around it.

#include <string>
#include <string_view>
#include <vector>

namespace tavrock {

struct UserFileItem {
  std::string Text;  // a quoted item without its quotes; an unquoted one trimmed
  bool Quoted = false;
};

struct UserFileLine {
  int LineNo = 0;    // 1-based, counting blank lines too
  std::string Text;  // the line as it stands, without its line end
  std::vector<UserFileItem> Items;
};

// The records of a decoded text (see DecodeImportedText): lines end with CR,
// LF or CR LF; lines of blanks only are passed over.
std::vector<UserFileLine> ReadUserFileLines(std::string_view text);

// An unquoted item read as a number when it looks like one: "00123" is 123,
// "1.50" is 1.5. A quoted item, or one that is no number, stays as it is.
std::string ItemAsRead(const UserFileItem& item);

}  // namespace tavrock
