/*
 * Copies the files of the open tournament to the diskette drive and reports the outcome.
 * BackUpToDiskette refuses when no tournament is open or the data already lies on the drive, asks
 * for consent, then walks the list from BackupFiles and hands the applying entries to CopyToDrive.
 * The three-way CopyResult steers that loop: an absent file has its old copy removed, a failed one
 * is collected by name for the closing message. The round-state file has to stay first in the
 * list, since index 0 decides whether the rest is tried.
 */
#include "core/tournament/backup.h"

#include <filesystem>
#include <system_error>

#include "core/files/atomic_file.h"
#include "core/files/tournament_files.h"
#include "core/messages.h"
#include "messages/message_names.h"
#include "messages/own_texts.h"

namespace tavrock {

namespace fs = std::filesystem;

namespace {

// Absent is kept apart from Failed because the caller deletes the old copy for Absent, whereas a
// file that exists but cannot be read must keep the copy it has.
enum class CopyResult { Copied, Absent, Failed };

// Copies `source` (found whatever the case of its name) onto the drive under
// its own name. The copy goes to a temporary file on the drive that replaces
// the old copy only once it is complete, so a failed copy leaves the previous
// back-up whole.
CopyResult CopyToDrive(const std::string& source, const std::string& driveDir, std::string& name) {
  const std::string found = ResolvePathAnyCase(source);
  // Set before the read, so that a Failed result still gives the caller a name to list. driveDir
  // is joined to it as it stands and has to bring its own separator.
  name = fs::path(found).filename().string();
  const FileReadResult read = ReadWholeFile(found);
  if (read.Status == ReadStatus::Missing) return CopyResult::Absent;
  if (read.Status != ReadStatus::Ok) return CopyResult::Failed;
  return ReplaceFile(driveDir + name, read.Content).empty() ? CopyResult::Copied : CopyResult::Failed;
}

std::string PathOr(const std::string& path, const Model& m, const char* suffix) {
  if (!path.empty()) return path;
  return m.DataDir + m.T.TournamentCode + suffix;
}

}  // namespace

std::vector<BackupFile> BackupFiles(const Model& m) {
  const Tournament& t = m.T;
  const std::string& code = t.TournamentCode;
  return {
      {PathOr(t.RoundStatePath, m, RoundStateSuffix)},
      {PathOr(t.SetupPath, m, SetupSuffix)},
      {PathOr(t.PlayersPath, m, PlayersSuffix)},
      {PathOr(t.MatchTablePath, m, MatchTableSuffix)},
      {PathOr(t.PlayerRoundsPath, m, PlayerRoundsSuffix)},
      {PathOr(t.PlayoffPath, m, PlayoffSuffix)},
      {PathOr(t.FinalStandingsPath, m, FinalStandingsSuffix)},
      {PathOr(t.PreRegPath, m, PreRegSuffix)},
      {m.DataDir + code + "dtot.dat", t.Round.DoubleRole == 2},
      {m.DataDir + RankingExportFileName(code), t.Setup.RatingAdjusting == 1},
      {m.DataDir + code + "qual.dat"},
      {m.DataDir + code + "kold.dat"},
      {m.DataDir + code + "bold.dat"},
  };
}

bool IsOnDriveA(const std::string& dataDir, const std::string& driveADir) {
  if (dataDir.size() >= 2 && (dataDir[0] == 'A' || dataDir[0] == 'a') && dataDir[1] == ':') return true;
  // An empty drive path must stop here: further down it could turn into "/", and a data path such
  // as /home/data would then match.
  if (driveADir.empty()) return false;
  std::error_code ec;
  const fs::path data = fs::weakly_canonical(fs::path(dataDir), ec);
  if (ec) return false;
  const fs::path drive = fs::weakly_canonical(fs::path(driveADir), ec);
  if (ec) return false;
  // Both sides end in "/" so that the match stops at a directory boundary: for the drive /mnt/a,
  // the paths /mnt/a and /mnt/a/data match, but /mnt/ab does not.
  const std::string d = data.string() + "/";
  std::string a = drive.string();
  if (a.empty() || a.back() != '/') a += '/';
  return d.compare(0, a.size(), a) == 0;
}

void BackUpToDiskette(const Model& m, Platform& p) {
  if (m.T.TournamentOpen == 0) {
    ShowMsg(m, p, MsgNoActiveTournamentLoaded);
    return;
  }
  const std::string driveA = p.DriveADir();
  if (IsOnDriveA(m.DataDir, driveA)) {
    ShowMsg(m, p, MsgDriveANotAvailable, MsgIcon::None, MsgButtons::Ok, true);
    return;
  }
  if (ShowMsg(m, p, MsgAllTournamentFilesWillBe, MsgIcon::Information, MsgButtons::OkCancel, false,
              MsgTournamentDisketteFileBackup) != MsgAnswer::Ok) {
    return;
  }

  std::vector<std::string> failed;
  bool roundStateFailed = false;
  {
    Hourglass wait(p);
    const std::vector<BackupFile> files = BackupFiles(m);
    for (std::size_t i = 0; i < files.size(); ++i) {
      std::string name;
      if (i == 0) {
        // No diskette, a write-protected or a full one: nothing else is tried.
        roundStateFailed =
            !p.DriveAPresent() || CopyToDrive(files[i].SourcePath, driveA, name) != CopyResult::Copied;
        if (roundStateFailed) break;
        continue;
      }
      // An entry that does not apply counts as Absent without a look at its source, so an old copy
      // leaves the drive even if the data directory holds such a file.
      const CopyResult result =
          files[i].Applies ? CopyToDrive(files[i].SourcePath, driveA, name) : CopyResult::Absent;
      if (result == CopyResult::Absent) {
        // A copy of a file the tournament no longer has would be taken for
        // part of its current state.
        RemoveFileAnyCase(driveA + fs::path(files[i].SourcePath).filename().string());
      } else if (result == CopyResult::Failed) {
        failed.push_back(name);
      }
    }
  }

  if (roundStateFailed) {
    ShowMsg(m, p, MsgDriveANotReady, MsgIcon::None, MsgButtons::Ok, true);
    return;
  }
  if (!failed.empty()) {
    std::string text = GetOwnText(OwnText::BackupFailed, m.Language);
    for (const std::string& name : failed) text += "\r" + name;
    p.MessageBox(text, Msg(m, MsgTournamentDisketteFileBackup), MsgIcon::Exclamation, MsgButtons::Ok, true);
    return;
  }
  ShowText(m, p, std::string());
}

}  // namespace tavrock
