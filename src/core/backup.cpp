/*
 * Copies the open tournament's data files to the directory the platform gives for drive A and
 * tells the user how it went. BackUpToDiskette takes the list from BackupFiles, finds each source
 * in whatever case the disk has its name, and hands it to CopyReplacing, which replaces an older
 * copy only once the new one is complete. The model is read and not changed. The first file in the
 * list doubles as the test of the drive, so its position matters.
 */
#include "core/backup.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "messages/message_table.h"

namespace tavrock {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
  // The characters pass as unsigned char because std::tolower is undefined for negative values
  // other than EOF, and a plain char above 127 may be negative.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The existing file whose name equals `path`'s without regard to case, the
// exact name first; `path` itself when none exists.
fs::path ResolveAnyCase(const fs::path& path) {
  std::error_code ec;
  if (fs::exists(path, ec)) return path;
  const std::string wanted = Lower(path.filename().string());
  // A directory that cannot be read sets `ec` and ends the loop; the given path then comes back,
  // and the caller's own test decides whether a file is there.
  for (fs::directory_iterator it(path.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    if (Lower(it->path().filename().string()) == wanted && it->is_regular_file(ec)) return it->path();
  }
  return path;
}

// Removes the files in `dir` named `name` in any case, except `keep`.
void RemoveCopies(const fs::path& dir, const std::string& name, const std::string& keep = {}) {
  std::error_code ec;
  const std::string wanted = Lower(name);
  // The names are gathered first and deleted afterwards, since it is unspecified whether a
  // directory iterator notices changes made during its walk.
  std::vector<fs::path> doomed;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string found = it->path().filename().string();
    if (Lower(found) == wanted && found != keep) doomed.push_back(it->path());
  }
  for (const fs::path& f : doomed) fs::remove(f, ec);
}

// Copies `source` to `dir`/`name` by way of a temporary name; false when the
// copy did not complete (the old copy, if any, is then untouched).
bool CopyReplacing(const fs::path& source, const fs::path& dir, const std::string& name) {
  const fs::path target = dir / name;
  const fs::path temporary = dir / ("~" + name + ".tmp");
  std::error_code ec;
  fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, ec);
  if (!ec) {
    std::error_code sizeError;
    const auto copied = fs::file_size(temporary, ec);
    // A size mismatch counts as a failure even when copy_file reported none. If the source's size
    // cannot be read, file_size returns the largest possible value, which differs from the copied
    // size too.
    if (!ec && copied != fs::file_size(source, sizeError)) ec = std::make_error_code(std::errc::io_error);
  }
  if (!ec) fs::rename(temporary, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return false;
  }
  // Runs only after the rename, so a failed copy never costs the old one: for "ab1rund.dat" an
  // older "AB1RUND.DAT" goes now, while the new file is spared by its exact name.
  RemoveCopies(dir, name, name);
  return true;
}

void Say(const Model& m, Platform& p, const std::string& text, MsgIcon icon, MsgButtons buttons, bool beep,
         const std::string& title) {
  p.MessageBox(text, title.empty() ? m.ProgramTitle : title, icon, buttons, beep);
}

// The parts are joined without a separator, so DataDir must end with one: "/data/", "AB1" and
// "rund.dat" give "/data/AB1rund.dat".
std::string PathOr(const std::string& path, const Model& m, const std::string& suffix) {
  if (!path.empty()) return path;
  return m.DataDir + m.T.TournamentCode + suffix;
}

}  // namespace

// The round state must stay first, because BackUpToDiskette treats index 0 as the test of the
// drive. An entry whose condition is false is not just skipped there: its copy on the drive is
// removed.
std::vector<BackupFile> BackupFiles(const Model& m) {
  const Tournament& t = m.T;
  const std::string& code = t.TournamentCode;
  return {
      {PathOr(t.RoundStatePath, m, "rund.dat")},
      {PathOr(t.SetupPath, m, "fast.dat")},
      {PathOr(t.PlayersPath, m, "delt.dat")},
      {PathOr(t.MatchTablePath, m, "kamp.dat")},
      {PathOr(t.PlayerRoundsPath, m, "skem.dat")},
      {PathOr(t.PlayoffPath, m, "elim.dat")},
      {PathOr(t.FinalStandingsPath, m, "slut.dat")},
      {PathOr(t.PreRegPath, m, "delt.pre")},
      {m.DataDir + code + "dtot.dat", t.Round.DoubleRole == 2},
      {m.DataDir + "RKRX" + code + ".dat", t.Setup.RatingAdjusting == 1},
      {m.DataDir + code + "qual.dat"},
      {m.DataDir + code + "kold.dat"},
      {m.DataDir + code + "bold.dat"},
  };
}

bool IsOnDriveA(const std::string& dataDir, const std::string& driveADir) {
  if (dataDir.size() >= 2 && (dataDir[0] == 'A' || dataDir[0] == 'a') && dataDir[1] == ':') return true;
  if (driveADir.empty()) return false;
  std::error_code ec;
  const fs::path data = fs::weakly_canonical(fs::path(dataDir), ec);
  if (ec) return false;
  const fs::path drive = fs::weakly_canonical(fs::path(driveADir), ec);
  if (ec) return false;
  // Both paths end in a slash before the prefix test, so that only whole directory names match:
  // "/mnt/ab/" does not begin with "/mnt/a/", but "/mnt/a/x/" does.
  const std::string d = data.string() + "/";
  std::string a = drive.string();
  if (a.empty() || a.back() != '/') a += '/';
  return d.compare(0, a.size(), a) == 0;
}

void BackUpToDiskette(const Model& m, Platform& p) {
  const int lang = m.Language;
  if (m.T.TournamentOpen == 0) {
    Say(m, p, GetMessage(MsgNoTournament, lang), MsgIcon::None, MsgButtons::Ok, false, {});
    return;
  }
  const std::string driveA = p.DriveADir();
  if (IsOnDriveA(m.DataDir, driveA)) {
    Say(m, p, GetMessage(MsgDriveANotAvailable, lang), MsgIcon::None, MsgButtons::Ok, true, {});
    return;
  }
  const std::string title = GetMessage(MsgBackupTitle, lang);
  if (p.MessageBox(GetMessage(MsgBackupQuestion, lang), title, MsgIcon::Information, MsgButtons::OkCancel,
                   false) != MsgAnswer::Ok) {
    return;
  }

  std::vector<std::string> failed;
  bool roundStateFailed = false;
  {
    // Lives only in this block, so it is gone before a result message waits for the user.
    Hourglass wait(p);
    const fs::path drive(driveA);
    const std::vector<BackupFile> files = BackupFiles(m);
    for (std::size_t i = 0; i < files.size(); ++i) {
      const fs::path source = ResolveAnyCase(fs::path(files[i].SourcePath));
      const std::string name = source.filename().string();
      std::error_code ec;
      const bool present = files[i].Applies && fs::is_regular_file(source, ec);
      if (i == 0) {
        // No diskette, a write-protected or a full one: nothing else is tried.
        roundStateFailed = !p.DriveAPresent() || !present || !CopyReplacing(source, drive, name);
        if (roundStateFailed) break;
        continue;
      }
      if (!present) {
        // A copy of a file the tournament no longer has would be mistaken for
        // part of its current state.
        RemoveCopies(drive, name);
        continue;
      }
      // A failure here does not stop the loop; the remaining files are still tried, and the failed
      // names are listed together in one message.
      if (!CopyReplacing(source, drive, name)) failed.push_back(name);
    }
  }

  if (roundStateFailed) {
    Say(m, p, GetMessage(MsgDriveANotReady, lang), MsgIcon::None, MsgButtons::Ok, true, {});
    return;
  }
  if (!failed.empty()) {
    std::string text = BackupFailedText;
    for (const std::string& name : failed) text += "\r" + name;
    Say(m, p, text, MsgIcon::Exclamation, MsgButtons::Ok, true, title);
    return;
  }
  Say(m, p, std::string(), MsgIcon::None, MsgButtons::Ok, false, {});
}

}  // namespace tavrock
