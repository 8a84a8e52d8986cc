#pragma once
// The one reader and the one writer of the tournament-file item format:
// items separated by commas or line ends, texts in double quotes, numbers
// bare with a point, reals without trailing zeros, lines ended by CR LF,
// texts in Windows-1252. The reader also takes LF-only and CR-only line ends
// and reals written as ".5".

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>

namespace tavrock {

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
  // True when nothing but blanks and line ends is left.
  bool AtEnd();
  // True after the last item read ended with a line end (or the stream end).
  bool LastItemEndedLine() const { return endedLine_; }

 private:
  bool NextItem(std::string& raw);
  void EndItem();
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
