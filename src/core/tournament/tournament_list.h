#pragma once
// The selection window's list: one row per tournament of a directory.

#include <string>
#include <vector>

namespace tavrock {

struct TournamentList {
  // "K417 Summer Open": the code in upper case, a blank, the tournament's
  // name (the first item of its setup file). A directory with no tournament
  // gives one row, MsgNoTournamentFiles (or MsgNoFiles when it holds no file at all).
  std::vector<std::string> Rows;
  bool HasTournaments = false;
  std::string Hint;  // the hint line under the list
  bool HintVisible = true;
  int HintFontSize = 10;
};

// True for a setup file's name: a letter, three digits and "fast.dat", in
// any case ("K417fast.dat", "k417FAST.DAT").
bool IsSetupFileName(const std::string& fileName);

// The tournament code a list row or a file name begins with: its first four
// characters (fewer when it is shorter) in upper case.
std::string CodeOf(const std::string& rowOrFileName);

// Lists `dir` (ending in "/") in the language given. Files are taken in
// alphabetical order of their names; a code whose setup file exists under
// several cases of its name gets one row. A setup file that cannot be read
// gives the row with the code and an empty name.
TournamentList BuildTournamentList(const std::string& dir, int language);

}  // namespace tavrock
