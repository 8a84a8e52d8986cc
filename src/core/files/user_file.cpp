/*
 * Turns the text of a user's comma-delimited file into numbered records, and gives an item's text
 * with numbers in one uniform form. LooksNumeric decides which unquoted items are rewritten.
 */
#include "core/files/user_file.h"

#include "core/blanks.h"
#include "core/format_mask.h"

namespace tavrock {

namespace {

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
  // Leading zeros count towards the 15 digits, so a run of sixteen stays text; "-" or "." alone
  // has no digit and fails, while "5." passes as 5.
  if (i != s.size() || digits == 0 || digits > 15) return false;
  value = negative ? -v : v;
  return true;
}

}  // namespace

std::vector<UserFileLine> ReadUserFileLines(std::string_view text) {
  std::vector<UserFileLine> lines;
  int lineNo = 0;
  for (const FileLine& line : SplitLines(text)) {
    ++lineNo;
    if (!Trim(line.Text).empty())
      lines.push_back({lineNo, std::string(line.Text), SplitItems(line.Text), line.Ended});
  }
  return lines;
}

std::string ItemAsRead(const FileItem& item) {
  double value = 0;
  if (item.Quoted || !LooksNumeric(item.Text, value)) return item.Text;
  return NumberText(value);
}

}  // namespace tavrock
