#pragma once
// The one reader and the one writer of the tournament-file item format:
// items separated by commas or line ends, texts in double quotes, numbers
// bare with a point, reals without trailing zeros, lines ended by CR LF,
// texts in Windows-1252. The reader also takes LF-only and CR-only line ends
// and reals written as ".5".
//
// The files the user brings (pre-registrations, ratings, the results file)
// are read by the same rules, line by line, through SplitLines and
// SplitItems.

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tavrock {

// One item as the format reads it. A quoted item is the text between its
// quotes: it may hold commas and blanks, a quote never closed runs to the
// line end, and whatever stands between the closing quote and the next
// separator is no part of it. An unquoted item is the text between its
// separators without the blanks around it.
struct FileItem {
  std::string Text;
  bool Quoted = false;
};

// Takes the item that begins at `pos` of `text` and moves `pos` past the
// separator that ends it: a comma, or a line end (CR, LF or CR LF). True
// when a line end or the end of the text ended it.
bool TakeItem(std::string_view text, std::size_t& pos, FileItem& item);

// The items of one line (a text without line ends). An empty line is one
// empty item; a comma at the end is followed by one more, empty.
std::vector<FileItem> SplitItems(std::string_view line);

struct FileLine {
  std::string_view Text;  // without its line end
  bool Ended = false;     // a line end follows it
};

// The lines of a text: CR, LF and CR LF each end one; a last line without a
// line end counts when it is not empty.
std::vector<FileLine> SplitLines(std::string_view text);

class ItemReader {
 public:
  // Takes the whole rest of the stream.
  explicit ItemReader(std::istream& in);

  // Each Read takes the next item (a line end ends an item as a comma does).
  // They return false, leaving `out` unchanged, when the stream has no item
  // left or, for numbers, when the item is not a number; the item is
  // consumed either way. An empty line is one empty item.
  bool ReadText(std::string& out);
  // A 16-bit integer: a real item is rounded half away from zero; values
  // outside -32768..32767 are refused.
  bool ReadInt(int& out);
  bool ReadReal(double& out);
  // Passes over the next `items` items without reading their values; returns
  // how many there were.
  long long Skip(long long items);
  // True when nothing but blanks and line ends is left.
  bool AtEnd();

 private:
  // The next item, a view into the buffer.
  bool NextItem(std::string_view& raw);
  std::string buf_;
  std::size_t pos_ = 0;
  bool endedLine_ = true;
};

class ItemWriter {
 public:
  explicit ItemWriter(std::ostream& out) : out_(out) {}

  // Items on one line are separated by commas; EndLine writes CR LF.
  // A text's double quotes and line breaks are dropped: the format cannot
  // carry them.
  void Text(const std::string& text);
  // An item with no value: nothing between its separators (on a line of its
  // own, an empty line). It reads back as an empty text.
  void Empty();
  void Int(long long value);
  void Real(double value);  // shortest form, "1" for 1.0, "0.5"
  void EndLine();

 private:
  void Separator();
  std::ostream& out_;
  bool lineStarted_ = false;
};

}  // namespace tavrock
