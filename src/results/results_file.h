#pragma once
// Edit, Results, Diskette file: the results of the current round read from
// "KRXMATCH.DAT" on drive A:.
//
// The file is text, one record a line (CR, LF or CR LF ends a line), items
// separated by commas, a text item may stand in double quotes. The first
// record is the tournament code and the round; each further one a table and
// the two scores, and under point conversion the drawn duels.

#include <istream>
#include <string>
#include <vector>

#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

inline constexpr const char* ResultsFileName = "KRXMATCH.DAT";

// The lines of the window's format description (Label1) before a read.
std::vector<std::string> ResultsFileFormatLines(const Model& m);

struct ResultsFileOutcome {
  // The catalogue entry that stopped the read before anything was stored
  // (wrong code, wrong round, no file, an unreadable first record, a record
  // cut off by the end of the file), or 0 when the file was read.
  int StopMessage = 0;
  std::vector<std::string> ErrorLines;  // "Result error " and the items of each refused record
  int Recorded = 0;                     // results stored
};

// Reads the records and stores each valid one for the current round.
// fourItems: the window's "Point Conversion" box, a record holds the drawn
// duels too. The whole file is checked before anything is stored, so a file
// that stops the read changes nothing. Sets no counter and writes nothing.
ResultsFileOutcome ReadResultsRecords(Model& m, std::istream& in, bool fourItems);

// Read diskette: checks the box against the setup (a beep and messages
// MsgPointConversionIsNotActive or MsgPointConversionIsActive with MsgPleaseCorrectSetupOrUn), finds the file
// on drive A: whatever the case of its name, reads it, and tells a stop by its message (with a beep). After a
// read: LastResultsRound becomes CurrentRound when a result was stored, the
// standings are recomputed when the round was already complete, and the
// recount runs, which writes the files. The caller redraws the status window
// when the outcome has no StopMessage and the box agreed (Read is true).
struct ResultsImport {
  bool Read = false;  // the file was read and the recount ran
  ResultsFileOutcome Outcome;
};
ResultsImport ImportResultsFile(Model& m, Platform& p, bool fourItems);

// The line that a read adds to Label1 below an empty line: the count,
// " match results for round ", the round and " successfully recorded.".
std::string ResultsRecordedLine(const Model& m, int recorded);

}  // namespace tavrock
