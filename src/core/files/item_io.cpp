#include "core/files/item_io.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include "core/format_mask.h"
#include "core/rounding.h"

namespace tavrock {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

bool ParseReal(const std::string& raw, double& out) {
  std::size_t b = 0, e = raw.size();
  while (b < e && IsBlank(raw[b])) ++b;
  while (e > b && IsBlank(raw[e - 1])) --e;
  if (b < e && raw[b] == '+') ++b;
  if (b == e) return false;
  double v = 0;
  const char* first = raw.data() + b;
  const char* last = raw.data() + e;
  auto res = std::from_chars(first, last, v, std::chars_format::general);
  if (res.ec != std::errc() || res.ptr != last || !std::isfinite(v)) return false;
  out = v;
  return true;
}

}  // namespace

ItemReader::ItemReader(std::istream& in)
    : buf_(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) {}

void ItemReader::EndItem() {
  while (pos_ < buf_.size() && IsBlank(buf_[pos_])) ++pos_;
  // Anything after a closing quote up to the next separator is dropped.
  while (pos_ < buf_.size() && buf_[pos_] != ',' && !IsLineEnd(buf_[pos_])) ++pos_;
  if (pos_ >= buf_.size()) {
    endedLine_ = true;
    return;
  }
  if (buf_[pos_] == ',') {
    ++pos_;
    endedLine_ = false;
    return;
  }
  if (buf_[pos_] == '\r' && pos_ + 1 < buf_.size() && buf_[pos_ + 1] == '\n') ++pos_;
  ++pos_;
  endedLine_ = true;
}

bool ItemReader::NextItem(std::string& raw) {
  raw.clear();
  // At the end of the stream there is an item only right after a comma.
  if (pos_ >= buf_.size()) {
    if (endedLine_) return false;
    endedLine_ = true;
    return true;
  }
  while (pos_ < buf_.size() && IsBlank(buf_[pos_])) ++pos_;
  if (pos_ < buf_.size() && buf_[pos_] == '"') {
    ++pos_;
    const std::size_t start = pos_;
    while (pos_ < buf_.size() && buf_[pos_] != '"' && !IsLineEnd(buf_[pos_])) ++pos_;
    raw.assign(buf_, start, pos_ - start);
    if (pos_ < buf_.size() && buf_[pos_] == '"') ++pos_;
  } else {
    const std::size_t start = pos_;
    while (pos_ < buf_.size() && buf_[pos_] != ',' && !IsLineEnd(buf_[pos_])) ++pos_;
    std::size_t end = pos_;
    while (end > start && IsBlank(buf_[end - 1])) --end;
    raw.assign(buf_, start, end - start);
  }
  EndItem();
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
