#include "core/files/user_file.h"

#include "core/format_mask.h"

namespace tavrock {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::vector<UserFileItem> SplitItems(std::string_view line) {
  std::vector<UserFileItem> items;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    UserFileItem item;
    if (i < line.size() && line[i] == '"') {
      item.Quoted = true;
      const std::size_t close = line.find('"', i + 1);
      const std::size_t end = close == std::string_view::npos ? line.size() : close;
      item.Text = std::string(line.substr(i + 1, end - i - 1));
      // Whatever stands between the closing quote and the comma is no part of the item.
      const std::size_t comma = line.find(',', end);
      i = comma == std::string_view::npos ? line.size() : comma;
    } else {
      const std::size_t comma = line.find(',', i);
      const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
      item.Text = std::string(Trim(line.substr(i, end - i)));
      i = end;
    }
    items.push_back(std::move(item));
    if (i >= line.size()) break;
    ++i;  // the comma
  }
  return items;
}

// A number as a file holds it: an optional sign, digits, an optional point
// and digits.
bool LooksNumeric(std::string_view s, double& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  double v = 0;
  int digits = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits) v = v * 10 + (s[i] - '0');
  if (i < s.size() && s[i] == '.') {
    double scale = 0.1;
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits, scale /= 10)
      v += (s[i] - '0') * scale;
  }
  if (i != s.size() || digits == 0 || digits > 15) return false;
  value = negative ? -v : v;
  return true;
}

}  // namespace

std::vector<UserFileLine> ReadUserFileLines(std::string_view text) {
  std::vector<UserFileLine> lines;
  int lineNo = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", i);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    const std::string_view line = text.substr(i, stop - i);
    ++lineNo;
    if (!Trim(line).empty()) lines.push_back({lineNo, std::string(line), SplitItems(line)});
    if (stop == text.size()) break;
    i = stop + 1;
    if (text[stop] == '\r' && i < text.size() && text[i] == '\n') ++i;  // CR LF is one line end
  }
  return lines;
}

std::string ItemAsRead(const UserFileItem& item) {
  double value = 0;
  if (item.Quoted || !LooksNumeric(item.Text, value)) return item.Text;
  return NumberText(value);
}

}  // namespace tavrock
