#pragma once
// The one way a writer of the program replaces or appends to a file and
// tells the user when it could not, and the save of several files as one.

#include <string>

#include "core/files/atomic_file.h"
#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// Writes `content` to `path` whole through ReplaceFile: a failed write leaves
// the old file as it was. On failure beeps and shows the system's error text
// (OK button). True when the file was written (or, in a SaveTransaction,
// staged). In a save whose earlier writer failed, shows nothing more and
// returns false.
bool WriteFileOrSayWhy(const Model& m, Platform& p, const std::string& path, const std::string& content);

// Appends the whole lines `content` through AppendToFile; failure as
// WriteFileOrSayWhy.
bool AppendFileOrSayWhy(const Model& m, Platform& p, const std::string& path, const std::string& content);

// One save of the tournament's files, all or nothing (FileSave on the data
// directory): the writers called while it is alive join it, and Commit
// carries them out as one. Commit is true when every file was written; when
// a writer failed (it has told the user) or the commit itself failed (beep
// and the system's text), no file has changed. A SaveTransaction opened
// while another is alive joins it: its Commit is true while no writer has
// failed, and the outermost one decides. One left without Commit changes no
// file.
class SaveTransaction {
 public:
  SaveTransaction(const Model& m, Platform& p);
  bool Commit();

 private:
  const Model& m_;
  Platform& p_;
  FileSave save_;
};

}  // namespace tavrock
