#pragma once
// File access at the edge: whole-file atomic replacement, the append writer,
// reading a whole file, finding a file whatever the case of its name, and
// the system's error texts.

#include <string>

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

// Removes what interrupted ReplaceFile calls left in `dir` (which ends in
// "/"): the temporary files of the names that begin with `namePrefix`,
// whatever the case. Only one instance of the program runs at a time, so no
// such file belongs to a write still going on. Returns the number removed.
int RemoveStaleTemporaries(const std::string& dir, const std::string& namePrefix);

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

bool FileExistsAnyCase(const std::string& path);

// Removes the file (and its case variants); false when none was removed.
bool RemoveFileAnyCase(const std::string& path);

// The system's text for an errno value.
std::string SystemErrorText(int errnum);

}  // namespace tavrock
