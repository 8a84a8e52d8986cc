#pragma once
// Pre-registration from a file chosen by the user: the instructions of the
// import window, the reading of the file, the import that replaces every
// pre-registration, and the gates of its menu command.
//
// The file: one record per line (CR, LF or CR LF; blank lines passed over),
// its items separated by commas, texts quoted or not. A record holds the
// name, then the member number in a sanctioned tournament, then the rating
// in a rating-adjusting one.

#include <string>
#include <string_view>
#include <vector>

#include "core/files/user_file.h"
#include "core/gates.h"
#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// The lines of the import window's instructions.
std::vector<std::string> PreRegImportInstructions(const Model& m);

struct PreRegImport {
  std::vector<PreRegRecord> Records;  // 1-based, as the model holds them
  int Accepted = 0;
  int Bypassed = 0;
  // Lines bypassed that the closing message names, so that the user can
  // mend them: too many or too few items, or a control character in one.
  std::vector<UserFileLine> NamedLines;
};

// Reads a decoded file (DecodeImportedText). A record is accepted when its
// name as read is longer than one character, its member number 1 to 8
// characters and its rating, as read (an unquoted 0123 reads as 123),
// exactly four digits, and when none of its items holds a control
// character; records beyond the capacity are bypassed.
PreRegImport ParsePreRegImport(const Model& m, std::string_view text);

// The message that ends an import. It names at most ten of the lines that
// the import names, each quoted to at most 60 characters ("..." after a
// longer one) with its control characters shown as "?".
std::string PreRegImportReport(const Model& m, const PreRegImport& import);

// Menu item mnu_pld and the import window's button: a tournament open (1,
// with a beep), no
// round drawn (MsgYouCanNotPreRegister_107), not the second tournament of a double
// (MsgSorryPreRegistrationForTournament).
Gates PreRegImportGates();

// Imports the file at `path`: the whole file is read first; only when at
// least one record is accepted is the pre-registration file replaced, and
// memory follows the file once it is written. A file that cannot be read
// gives MsgFileNotFoundOrDrive and changes nothing. Returns true when the
// pre-registrations were replaced.
bool ImportPreRegistrations(Model& m, Platform& p, const std::string& path);

}  // namespace tavrock
