#pragma once
// Edit, Update Ratings from File (mnu_upr): every rating of the enrolled and
// pre-registered players set from a ratings list of member numbers and
// ratings, in a sanctioned tournament before any round is complete.
//
// The file is chosen, probed and read whole before anything changes; only a
// valid file leads to the questions (the deletion of a pending round 1, the
// switch to a rating-adjusting tournament), and only after both are answered
// are the ratings reset to 1600, taken from the file and saved. A cancel or
// a refused file leaves the model and every file as they were.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/gates.h"
#include "core/model.h"
#include "core/shell_steps.h"
#include "platform/platform.h"

namespace tavrock {

// The largest file taken: 17 x 32766 bytes.
inline constexpr std::uintmax_t MaxRatingsFileBytes = 17ULL * 32766ULL;

// The ratings list as read: one record per line, a member number and a
// rating, comma-separated; quoted or not; CR LF, CR or LF line ends; UTF-8
// or Windows-1252.
struct RatingsRecord {
  std::string MemberNo;  // as read: an unquoted number loses its leading zeros
  int Rating = 0;
};

enum class RatingsFileProblem {
  None,
  TooBig,             // 591
  OpenError,          // 603
  NotCommaDelimited,  // 595, 596: no comma in the first line
  NoRecordEnd,        // 597, 596: no line end within the first 50 characters
  ReadError,          // 604: a record without exactly two items
  InvalidValues,      // 605: a member number not numeric of 5 to 8 characters, a rating outside 1000..3000
};

struct RatingsFile {
  RatingsFileProblem Problem = RatingsFileProblem::None;
  std::vector<RatingsRecord> Records;  // in file order
};

// Reads the bytes of a ratings file (the size has been checked).
RatingsFile ParseRatingsFile(std::string_view bytes);
// Checks the size, then reads and parses the file at `path`.
RatingsFile ReadRatingsFile(const std::string& path);

// The message of a refused file (beep first), under the program title.
std::string RatingsFileProblemText(const Model& m, RatingsFileProblem problem);

// The ratings of the file given to the players whose member number it holds
// exactly: the enrolled players not deleted, then the pre-registrations.
// The first record of a member number gives the rating. Every other rating
// is 1600. The sorter's two lists hold the file and the players meanwhile
// and are emptied at the end.
struct RatingsApplied {
  int Enrolled = 0;  // n
  int PreRegs = 0;   // m
};
RatingsApplied ApplyRatings(Model& m, const RatingsFile& file);

// The summary after the update.
std::string RatingsSummaryText(const Model& m, const RatingsApplied& applied);

// The command's gates: a tournament open (1), a player enrolled (31), a
// sanctioned tournament (88), no round complete (90).
Gates RatingsUpdateGates();

// The whole command after its gates. `closeChildWindows` closes every child
// window, each with its own close step, before anything is written.
void UpdateRatingsFromFile(Model& m, Platform& p, ShellSteps& shell,
                           const std::function<void()>& closeChildWindows);

}  // namespace tavrock
