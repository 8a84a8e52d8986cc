/*
 * Turns comma- and line-separated text into items and numbers, and writes them back in the same
 * form. One scanner finds where an item ends; the stream reader, the single-item call and the line
 * splitter all go through it, so their quoting and separator rules agree. The stream reader first
 * buffers its whole input, then hands out views into that buffer while a position and a line-ended
 * flag carry the state from call to call. Numbers pass from such a view through a fast decimal
 * path, with from_chars as the fallback. The writer keeps one flag, which decides whether a comma
 * precedes the next item.
 */
#include "core/files/item_io.h"

#include <charconv>
#include <cmath>

#include "core/blanks.h"
#include "core/format_mask.h"
#include "core/rounding.h"

namespace tavrock {

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// A plain decimal "123", "-7", "1.5", ".5": at most 15 digits, so that the
// digits are a whole number a double holds exactly and dividing it by a power
// of ten that a double also holds exactly rounds once, as from_chars would.
bool ParsePlainDecimal(std::string_view raw, double& out) {
  const bool negative = !raw.empty() && raw.front() == '-';
  if (negative) raw.remove_prefix(1);
  long long digits = 0;
  int count = 0;
  int decimals = -1;  // digits after the point; -1 without a point
  for (const char c : raw) {
    if (c >= '0' && c <= '9') {
      // Leading zeros count too; a longer item is not refused for good but goes on to from_chars
      // in ParseReal.
      if (++count > 15) return false;
      digits = digits * 10 + (c - '0');
      if (decimals >= 0) ++decimals;
    } else if (c == '.' && decimals < 0) {
      decimals = 0;
    } else {
      return false;
    }
  }
  // Refuses "", "-" and ".", which hold no digit. "-1.5" arrives here with digits 15 and decimals
  // 1, giving 15 / 10 = 1.5, then negated.
  if (count == 0) return false;
  const double whole = static_cast<double>(digits);
  const double v = decimals > 0 ? whole / PowerOfTen(decimals) : whole;
  out = negative ? -v : v;
  return true;
}

bool ParseReal(std::string_view raw, double& out) {
  raw = Trim(raw);
  // from_chars takes no leading plus sign, so it is removed first.
  if (!raw.empty() && raw.front() == '+') raw.remove_prefix(1);
  if (raw.empty()) return false;
  if (ParsePlainDecimal(raw, out)) return true;
  double v = 0;
  const char* last = raw.data() + raw.size();
  auto res = std::from_chars(raw.data(), last, v, std::chars_format::general);
  // The whole item must be used up, so "12abc" fails; from_chars also accepts "inf" and "nan",
  // which isfinite refuses.
  if (res.ec != std::errc() || res.ptr != last || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// TakeItem with the item's text as a view into `text`.
bool TakeItemView(std::string_view text, std::size_t& pos, std::string_view& item, bool& quoted) {
  const std::size_t size = text.size();
  while (pos < size && IsBlank(text[pos])) ++pos;
  quoted = pos < size && text[pos] == '"';
  if (quoted) {
    const std::size_t start = ++pos;
    while (pos < size && text[pos] != '"' && !IsLineEnd(text[pos])) ++pos;
    item = text.substr(start, pos - start);
    // Anything after the closing quote up to the next separator is dropped.
    while (pos < size && text[pos] != ',' && !IsLineEnd(text[pos])) ++pos;
  } else {
    const std::size_t start = pos;
    while (pos < size && text[pos] != ',' && !IsLineEnd(text[pos])) ++pos;
    item = Trim(text.substr(start, pos - start));
  }
  if (pos >= size) return true;
  if (text[pos] == ',') {
    ++pos;
    return false;
  }
  // Steps over the CR of a CR LF pair, so that the LF does not count as another, empty line.
  if (text[pos] == '\r' && pos + 1 < size && text[pos + 1] == '\n') ++pos;
  ++pos;
  return true;
}

}  // namespace

bool TakeItem(std::string_view text, std::size_t& pos, FileItem& item) {
  std::string_view view;
  const bool ended = TakeItemView(text, pos, view, item.Quoted);
  item.Text.assign(view);
  return ended;
}

std::vector<FileItem> SplitItems(std::string_view line) {
  std::vector<FileItem> items;
  std::size_t pos = 0;
  bool ended = false;
  // After a comma at the very end, pos equals the size and one more call yields the empty last
  // item: "a," gives "a" and "".
  while (!ended) {
    FileItem item;
    ended = TakeItem(line, pos, item);
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<FileLine> SplitLines(std::string_view text) {
  std::vector<FileLine> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      lines.push_back({text.substr(pos), false});
      break;
    }
    lines.push_back({text.substr(pos, end - pos), true});
    pos = end + 1;
    if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;  // CR LF is one line end
  }
  return lines;
}

ItemReader::ItemReader(std::istream& in) {
  char chunk[65536];
  // The last, short read sets the fail state but still delivers characters; gcount keeps them from
  // being lost.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
    buf_.append(chunk, static_cast<std::size_t>(in.gcount()));
}

bool ItemReader::NextItem(std::string_view& raw) {
  // At the end of the stream there is an item only right after a comma.
  if (pos_ >= buf_.size()) {
    // endedLine_ starts true, so an empty stream has no item. "1," leaves it false after the 1:
    // one empty item follows, and then none.
    if (endedLine_) return false;
    endedLine_ = true;
    raw = {};
    return true;
  }
  bool quoted = false;
  endedLine_ = TakeItemView(buf_, pos_, raw, quoted);
  return true;
}

bool ItemReader::ReadText(std::string& out) {
  std::string_view raw;
  if (!NextItem(raw)) return false;
  out = raw;
  return true;
}

bool ItemReader::ReadReal(double& out) {
  std::string_view raw;
  if (!NextItem(raw)) return false;
  return ParseReal(raw, out);
}

long long ItemReader::Skip(long long items) {
  std::string_view raw;
  // The count is tested first, so no item beyond the requested ones is consumed.
  long long skipped = 0;
  while (skipped < items && NextItem(raw)) ++skipped;
  return skipped;
}

bool ItemReader::ReadInt(int& out) {
  std::string_view raw;
  if (!NextItem(raw)) return false;
  double v = 0;
  if (!ParseReal(raw, v)) return false;
  // Rounding comes before the range test: 32767.4 becomes 32767 and passes, 32767.5 becomes 32768
  // and is refused.
  if (v != std::floor(v)) v = RoundHalfAway(v, 0);
  if (v < -32768.0 || v > 32767.0) return false;
  out = static_cast<int>(v);
  return true;
}

bool ItemReader::AtEnd() {
  // After a comma an empty item is still due, even with the buffer used up.
  if (!endedLine_) return false;
  for (std::size_t i = pos_; i < buf_.size(); ++i)
    if (!IsBlank(buf_[i]) && !IsLineEnd(buf_[i])) return false;
  return true;
}

void ItemWriter::Separator() {
  if (lineStarted_) out_.put(',');
  lineStarted_ = true;
}

void ItemWriter::Text(const std::string& text) {
  Separator();
  out_.put('"');
  // The runs between the characters that cannot be carried, each at once.
  std::size_t start = 0;
  // Runs one step past the last character to write the final run. For a"b, "a" is written at i = 1
  // and "b" at i = 3.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '"' && text[i] != '\r' && text[i] != '\n') continue;
    out_.write(text.data() + start, static_cast<std::streamsize>(i - start));
    start = i + 1;
  }
  out_.put('"');
}

void ItemWriter::Empty() { Separator(); }

void ItemWriter::Int(long long value) {
  Separator();
  // Room for the longest long long, 19 digits and a sign; to_chars adds no terminating zero, so
  // the length comes from res.ptr.
  char digits[24];
  const auto res = std::to_chars(digits, digits + sizeof digits, value);
  out_.write(digits, res.ptr - digits);
}

void ItemWriter::Real(double value) {
  Separator();
  const std::string text = NumberText(value, '.');
  out_.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void ItemWriter::EndLine() {
  out_.write("\r\n", 2);
  lineStarted_ = false;
}

}  // namespace tavrock
