// The whole opening of a tournament made of any files, then what a session
// does with it: a draw, the results of the pending round and their
// recount, another draw. What the program saved, it opens again, with the
// counters, players and tables it left.
//
// The input is a set of files in the data directory. A line "@NAME" starts
// the file NAME (letters, digits and points, at most 16 characters), whose
// content runs to the next line that starts with "@"; "@/NAME" makes a
// directory of that name instead (a file that exists but cannot be read).
// The tournament opened is K417; its partner in a double is whatever its
// round-state file names (the corpus uses A100).

#include <dirent.h>
#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/files/tournament_files.h"
#include "core/round_bookkeeping.h"
#include "core/tournament/open_tournament.h"
#include "core/tournament_phase.h"
#include "draw/draw_round.h"
#include "fuzz_check.h"
#include "messages/message_table.h"
#include "quiet_shell.h"
#include "results/result_recording.h"
#include "seeded_platform.h"

namespace {

using namespace tavrock;

class QuietShell : public tavrock::testing::QuietShell {
 public:
  bool Ended = false;
  void EndProgram() override { Ended = true; }
};

// One directory per process, emptied before each input and removed at the
// end.
struct WorkDirectory {
  std::filesystem::path Path;
  WorkDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavrock-fuzz-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) == nullptr) std::abort();
    Path = buf.data();
  }
  ~WorkDirectory() {
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
};

const std::filesystem::path& WorkDir() {
  static const WorkDirectory dir;
  return dir.Path;
}

bool IsFileName(const std::string& name) {
  if (name.empty() || name.size() > 16 || name == "." || name == "..") return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.'))
      return false;
  return true;
}

void LayFiles(const std::string& input, const std::filesystem::path& data) {
  std::size_t pos = 0;
  while (pos < input.size()) {
    const std::size_t lineEnd = input.find('\n', pos);
    if (input[pos] != '@') {
      if (lineEnd == std::string::npos) break;
      pos = lineEnd + 1;
      continue;
    }
    std::string header =
        input.substr(pos + 1, (lineEnd == std::string::npos ? input.size() : lineEnd) - pos - 1);
    if (!header.empty() && header.back() == '\r') header.pop_back();
    const std::size_t start = lineEnd == std::string::npos ? input.size() : lineEnd + 1;
    std::size_t next = input.find("\n@", start == 0 ? 0 : start - 1);
    const std::size_t end = next == std::string::npos ? input.size() : next + 1;
    const bool directory = !header.empty() && header[0] == '/';
    const std::string name = directory ? header.substr(1) : header;
    if (IsFileName(name)) {
      std::error_code ec;
      std::filesystem::remove_all(data / name, ec);
      if (directory) {
        std::filesystem::create_directory(data / name, ec);
      } else {
        std::ofstream out(data / name, std::ios::binary);
        out << input.substr(start, end > start ? end - start : 0);
      }
    }
    pos = end;
  }
}

bool OpenK417(Model& m, Platform& p, const std::filesystem::path& dir) {
  static const bool catalogue = (FillMessageTable(), true);
  (void)catalogue;
  m = Model{};
  m.ProgramDir = (dir / "program").string() + "/";
  m.DataDir = (dir / "data").string() + "/";
  QuietShell shell;
  OpenSelectedTournament(m, p, shell, {"K417 Fuzz"}, 0);
  return m.T.TournamentOpen == 1 && !shell.Ended;
}

// The draw command: a pending round is withdrawn and drawn anew, the next
// round drawn between rounds.
void Draw(Model& m, Platform& p) {
  if (IsSwissComplete(m)) return;
  if (IsRoundPending(m)) DeleteCurrentMatchProgram(m, p);
  DrawRound(m, p, DrawOptions{});
}

// A name read from an unquoted item may hold a double quote, which the file
// format cannot carry: the writer drops it, so names compare without them
// (whether the file was written again or not).
std::string WithoutQuotes(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
  return text;
}

// Opens again what the session saved: it must open with the counters, the
// players and the tables that the session left.
void ExpectOpensAgain(const Model& m, const std::filesystem::path& dir) {
  Model again;
  testing::SeededPlatform p(1);
  OpenK417(again, p, dir);
  const Tournament& was = m.T;
  const Tournament& is = again.T;
  FUZZ_CHECK(is.TournamentOpen == 1);
  FUZZ_CHECK(is.Round.CurrentRound == was.Round.CurrentRound);
  FUZZ_CHECK(is.Round.RoundsCompleted == was.Round.RoundsCompleted);
  FUZZ_CHECK(is.PlayerCount == was.PlayerCount);
  for (int pl = 1; pl <= was.PlayerCount; ++pl) {
    const PlayerRecord& a = was.Players.at(static_cast<std::size_t>(pl));
    const PlayerRecord& b = is.Players.at(static_cast<std::size_t>(pl));
    FUZZ_CHECK(WithoutQuotes(a.PlayerName) == WithoutQuotes(b.PlayerName) && a.StatusCode == b.StatusCode &&
               a.Rating == b.Rating);
  }
  for (int r = 1; r <= was.Round.CurrentRound; ++r)
    for (int s = 1; s <= was.PlayerCount / 2; ++s) {
      const MatchSlot& a = was.Matches.at(r, s);
      const MatchSlot& b = is.Matches.at(r, s);
      FUZZ_CHECK(a.TableNo == b.TableNo && a.PlayerA == b.PlayerA && a.PlayerB == b.PlayerB);
      FUZZ_CHECK(a.ScoreA == b.ScoreA && a.ScoreB == b.ScoreB && a.DrawnDuels == b.DrawnDuels);
    }
}

// A result that the rules of the tournament take, for every used table of
// the pending round.
void EnterPendingResults(Model& m, Platform& p) {
  Tournament& t = m.T;
  const int round = t.Round.CurrentRound;
  if (round < 1 || t.Round.RoundsCompleted >= round) return;
  for (int slot = 1; slot <= std::min(t.PlayerCount / 2, t.Matches.PerRound()); ++slot) {
    const MatchSlot& table = t.Matches.at(round, slot);
    if (table.TableNo < 1 || table.HasResult()) continue;
    for (const auto& [a, b] : {std::pair{2, 0}, std::pair{6, 0}, std::pair{3, 0}, std::pair{1, 0}}) {
      if (!IsValidKeyboardResult(t, a, b, 0)) continue;
      EnterCurrentRoundResult(m, p, slot, a, b, 0);
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& dir = WorkDir();
  std::error_code ec;
  std::filesystem::remove_all(dir / "data", ec);
  std::filesystem::remove_all(dir / "program", ec);
  std::filesystem::create_directories(dir / "data");
  std::filesystem::create_directories(dir / "program");
  LayFiles(std::string(reinterpret_cast<const char*>(data), size), dir / "data");

  Model m;
  testing::SeededPlatform p(20261226);
  if (!OpenK417(m, p, dir)) return 0;
  // What the user may do first: draw on the counters the opening found.
  Draw(m, p);
  ExpectOpensAgain(m, dir);
  // The results of the pending round, closed by the recount.
  EnterPendingResults(m, p);
  RecountRoundsAndSave(m, p);
  ExpectOpensAgain(m, dir);
  Draw(m, p);
  ExpectOpensAgain(m, dir);
  return 0;
}
