#include "core/files/item_io.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include "core/blanks.h"
#include "core/format_mask.h"
#include "core/rounding.h"

namespace tavrock {

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

bool ParseReal(std::string_view raw, double& out) {
  raw = Trim(raw);
  if (!raw.empty() && raw.front() == '+') raw.remove_prefix(1);
  if (raw.empty()) return false;
  double v = 0;
  const char* last = raw.data() + raw.size();
  auto res = std::from_chars(raw.data(), last, v, std::chars_format::general);
  if (res.ec != std::errc() || res.ptr != last || !std::isfinite(v)) return false;
  out = v;
  return true;
}

}  // namespace

bool TakeItem(std::string_view text, std::size_t& pos, FileItem& item) {
  const std::size_t size = text.size();
  while (pos < size && IsBlank(text[pos])) ++pos;
  item.Quoted = pos < size && text[pos] == '"';
  if (item.Quoted) {
    const std::size_t start = ++pos;
    while (pos < size && text[pos] != '"' && !IsLineEnd(text[pos])) ++pos;
    item.Text.assign(text, start, pos - start);
    // Anything after the closing quote up to the next separator is dropped.
    while (pos < size && text[pos] != ',' && !IsLineEnd(text[pos])) ++pos;
  } else {
    const std::size_t start = pos;
    while (pos < size && text[pos] != ',' && !IsLineEnd(text[pos])) ++pos;
    item.Text.assign(Trim(text.substr(start, pos - start)));
  }
  if (pos >= size) return true;
  if (text[pos] == ',') {
    ++pos;
    return false;
  }
  if (text[pos] == '\r' && pos + 1 < size && text[pos + 1] == '\n') ++pos;
  ++pos;
  return true;
}

std::vector<FileItem> SplitItems(std::string_view line) {
  std::vector<FileItem> items;
  std::size_t pos = 0;
  bool ended = false;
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

ItemReader::ItemReader(std::istream& in)
    : buf_(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) {}

bool ItemReader::NextItem(std::string& raw) {
  // At the end of the stream there is an item only right after a comma.
  if (pos_ >= buf_.size()) {
    if (endedLine_) return false;
    endedLine_ = true;
    raw.clear();
    return true;
  }
  FileItem item;
  endedLine_ = TakeItem(buf_, pos_, item);
  raw = std::move(item.Text);
  return true;
}

bool ItemReader::ReadText(std::string& out) {
  std::string raw;
  if (!NextItem(raw)) return false;
  out = raw;
  return true;
}

bool ItemReader::ReadReal(double& out) {
  std::string raw;
  if (!NextItem(raw)) return false;
  return ParseReal(raw, out);
}

bool ItemReader::ReadInt(int& out) {
  std::string raw;
  if (!NextItem(raw)) return false;
  double v = 0;
  if (!ParseReal(raw, v)) return false;
  v = RoundHalfAway(v, 0);
  if (v < -32768.0 || v > 32767.0) return false;
  out = static_cast<int>(v);
  return true;
}

bool ItemReader::AtEnd() {
  if (!endedLine_) return false;
  for (std::size_t i = pos_; i < buf_.size(); ++i)
    if (!IsBlank(buf_[i]) && !IsLineEnd(buf_[i])) return false;
  return true;
}

void ItemWriter::Separator() {
  if (lineStarted_) out_ << ',';
  lineStarted_ = true;
}

void ItemWriter::Text(const std::string& text) {
  Separator();
  out_ << '"';
  for (char c : text)
    if (c != '"' && c != '\r' && c != '\n') out_ << c;
  out_ << '"';
}

void ItemWriter::Empty() { Separator(); }

void ItemWriter::Int(long long value) {
  Separator();
  out_ << value;
}

void ItemWriter::Real(double value) {
  Separator();
  out_ << NumberText(value, '.');
}

void ItemWriter::EndLine() {
  out_ << "\r\n";
  lineStarted_ = false;
}

}  // namespace tavrock
