/*
 * Scans a directory for setup files and turns each tournament code into one row of the selection
 * list. BuildTournamentList gathers the regular files, sorts them, drops the names that
 * IsSetupFileName refuses, and joins the code from CodeOf with the name that FirstItemOf reads
 * from the file. The sort has to come before the check for doubles, because the first spelling of
 * a code is the one whose file is read.
 */
#include "core/tournament/tournament_list.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>
#include <system_error>

#include "core/files/atomic_file.h"
#include "core/files/item_io.h"
#include "messages/message_names.h"
#include "messages/message_table.h"

namespace tavrock {

namespace {

// std::toupper is undefined for negative values, which a plain char can hold for letters outside
// ASCII; hence the cast.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string UpperText(const std::string& s) {
  std::string out = s;
  std::transform(out.begin(), out.end(), out.begin(), Upper);
  return out;
}

// A file that cannot be read and one without a readable first item both give an empty text, so the
// caller needs no error path.
std::string FirstItemOf(const std::string& path) {
  FileReadResult file = ReadWholeFile(path);
  if (file.Status != ReadStatus::Ok) return {};
  std::istringstream in(file.Content);
  ItemReader reader(in);
  std::string name;
  if (!reader.ReadText(name)) return {};
  return name;
}

}  // namespace

std::string CodeOf(const std::string& rowOrFileName) { return UpperText(rowOrFileName.substr(0, 4)); }

bool IsSetupFileName(const std::string& fileName) {
  // Four characters of code and eight of "fast.dat" make 12; testing this first keeps the indexes
  // 0 to 3 and substr(4) within the name.
  if (fileName.size() != 12) return false;
  if (!std::isalpha(static_cast<unsigned char>(fileName[0]))) return false;
  for (int i = 1; i <= 3; ++i)
    if (!std::isdigit(static_cast<unsigned char>(fileName[static_cast<std::size_t>(i)]))) return false;
  return UpperText(fileName.substr(4)) == "FAST.DAT";
}

TournamentList BuildTournamentList(const std::string& dir, int language) {
  TournamentList list;
  std::vector<std::string> names;
  std::error_code ec;
  // With the error_code forms a directory that cannot be opened ends the loop at once and leads to
  // the row for no files; an error on the way keeps the names gathered so far.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
  }
  if (names.empty()) {
    list.Rows.push_back(GetMessage(MsgNoFiles, language));
    list.HintVisible = false;
    return list;
  }
  // Alphabetical as a file list shows them: by name without regard to case,
  // then exactly, so the order does not depend on the file system.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    std::string ua = UpperText(a), ub = UpperText(b);
    return ua != ub ? ua < ub : a < b;
  });
  std::set<std::string> codes;
  for (const std::string& name : names) {
    if (!IsSetupFileName(name)) continue;
    std::string code = CodeOf(name);
    // "K417FAST.DAT" sorts before "K417fast.dat" ('F' is 70, 'f' is 102), so the first gives the
    // row and the second is skipped.
    if (!codes.insert(code).second) continue;
    list.Rows.push_back(code + " " + FirstItemOf(dir + name));
  }
  if (list.Rows.empty()) {
    list.Rows.push_back(GetMessage(MsgNoTournamentFiles, language));
    list.Hint = GetMessage(MsgCreateANewTournamentFrom, language);
    list.HintFontSize = 8;
    return list;
  }
  list.HasTournaments = true;
  list.Hint = std::string(10, ' ') + GetMessage(MsgDblClickToOpenATournament, language);
  return list;
}

}  // namespace tavrock
