#pragma once
// File, Back-up Files to Diskette (mnu_cftd): copies every file of the open
// tournament to the root of drive A: under the name it has in the data
// directory.

#include <string>
#include <vector>

#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// One file of the back-up: where it is in the data directory and whether the
// open tournament has it at all (the double totals only in the second
// tournament of a double, the ranking-system file only when rating adjusting).
struct BackupFile {
  std::string SourcePath;
  bool Applies = true;
};

// The files in back-up order; the round-state file is first, and its copy
// alone decides whether the back-up goes on.
std::vector<BackupFile> BackupFiles(const Model& m);

// True when the data directory is drive A: itself or lies on it (an "A:"
// path in either case, or a directory inside driveADir).
bool IsOnDriveA(const std::string& dataDir, const std::string& driveADir);

// The command. Each file is copied to a temporary name on the drive and
// renamed over the old copy only once the copy is complete, so a failed copy
// leaves the previous back-up whole. Copies of files the tournament no longer
// has are removed. A failed round-state copy ends it with MsgDriveANotReady; any
// other failed copy is told by naming the files; otherwise an empty box marks
// the end. Never changes the data directory.
void BackUpToDiskette(const Model& m, Platform& p);

}  // namespace tavrock
