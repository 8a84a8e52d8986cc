#pragma once
// File access at the edge: whole-file atomic replacement, the append writer,
// saves of several files as one (FileSave), reading a whole file, finding a
// file whatever the case of its name, and the system's error texts.

#include <functional>
#include <string>
#include <vector>

namespace tavrock {

// Writes `content` to a temporary file in the same directory ("." + name +
// "." + six letters or digits), syncs it, renames it over `path` and syncs
// the directory, so a failed or interrupted write leaves the old file whole
// and a finished one survives a power cut.
// Other files in the directory whose names differ from the file's only in
// case are removed after the rename (they are the same file on the systems
// the tournaments come from). Returns "" on success, else the system's error
// text.
std::string ReplaceFile(const std::string& path, const std::string& content);

// Removes what interrupted writes left in `dir` (which ends in "/"): the
// temporary files of the names that begin with one of `namePrefixes` and go
// on after it, and of `names`, whatever the case. Only one instance of the
// program runs at a time, so no such file belongs to a write still going on.
// Returns the number removed.
int RemoveStaleTemporaries(const std::string& dir, const std::vector<std::string>& namePrefixes,
                           const std::vector<std::string>& names = {});

// Appends the whole lines `content` to `path` (created when missing) and
// syncs it. When the file does not end with a line end (a line cut short),
// a CR LF goes first, so the content starts on a line of its own. A failed
// append leaves the file as it was (a file it created is removed). Returns
// "" on success, else the system's error text.
std::string AppendToFile(const std::string& path, const std::string& content);

enum class ReadStatus {
  Ok,
  Missing,  // no such file (or directory): "none yet"
  Denied,   // the file exists but access is denied
  Failed,   // the file exists but cannot be read for another reason
};

struct FileReadResult {
  ReadStatus Status = ReadStatus::Missing;
  std::string Content;
  std::string ErrorText;  // the system's error text when not Ok
};

// Reads the whole file, finding it whatever the case of its name.
FileReadResult ReadWholeFile(const std::string& path);

// The name of the existing file in `dir` (which ends in "/") that equals
// `name` without regard to case, the exact name first; "" when none exists.
std::string FindFileAnyCase(const std::string& dir, const std::string& name);

// `path` itself when it exists, else the existing file whose name differs
// only in case, else `path` unchanged.
std::string ResolvePathAnyCase(const std::string& path);

// Removes the file (and its case variants); false when none was removed.
bool RemoveFileAnyCase(const std::string& path);

// --- Saves of several files -------------------------------------------------
//
// While a FileSave is alive, ReplaceFile, AppendToFile and RemoveFileAnyCase
// on files of its directory are steps of it: each new file is written under
// a temporary name and synced at once (a part to append is kept until the
// commit), but no file that a reader sees changes before Commit. ReadWholeFile sees the steps, so
// a writer may read what an earlier one wrote. A later step on the same file
// takes the place of the earlier one.
// Commit of one step is that step alone, as without a save. Commit of two or
// more writes each part to append under a temporary name, writes and syncs
// the intent file (DataDir + SaveIntentFileName) naming the steps, carries
// them out in the order they were taken (renames, appends, removals), syncs
// the directory and empties the intent (the file stays, empty, for the next
// save). A kill at any
// moment leaves either the intent not yet complete (CompleteInterruptedSave
// drops it: the old files stand) or complete (it carries out the steps not
// yet done: the new files stand).
//
// A FileSave made while another is alive joins that one: its Commit carries
// out nothing, and the outermost decides. Files of other directories are
// written at once, as without a save.

inline constexpr const char* SaveIntentFileName = "krxsave.dat";

class FileSave {
 public:
  explicit FileSave(const std::string& dir);  // ends in "/"
  // A save left without Commit is dropped: its temporaries are removed.
  ~FileSave();
  FileSave(const FileSave&) = delete;
  FileSave& operator=(const FileSave&) = delete;

  // "" when every step was carried out, else the system's error text: that
  // of the first step that failed (the save was then dropped and nothing
  // changed), or that of the commit itself. A commit that fails part-way
  // leaves its intent for CompleteInterruptedSave: the next save or opening
  // completes it. A joined save returns the first failed step's text or "".
  std::string Commit();
  // True once a step has failed: every later step fails with its text.
  bool StepFailed() const;
};

// True when `path` would be a step of a save whose step has failed.
bool InFailedSave(const std::string& path);

// Carries out or drops the intent that a save cut short left in `dir`;
// nothing is read when there is none (no intent file, or an empty one). ""
// when no intent is left, else the system's text of a step that could not be
// carried out (the intent and its temporaries stay for another try).
std::string CompleteInterruptedSave(const std::string& dir);

// --- For tests: a kill in the middle of a save -------------------------------

// Thrown where the kill point says to stop; every file stays as a kill at
// that moment would leave it. It is no std::exception, so that nothing on
// the way out takes it for an error of its own.
struct SimulatedKill {};

// `stopHere` is asked at each moment after which a kill leaves the files in
// a state of their own: after each temporary file written, after the intent,
// after each step carried out and after the final sync. True: SimulatedKill
// is thrown there. An empty function (the program's own use) never stops.
void SetKillPointForTests(std::function<bool()> stopHere);

// The system's text for an errno value.
std::string SystemErrorText(int errnum);

}  // namespace tavrock
