#include "core/files/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <utility>

#include "core/files/item_io.h"

namespace tavrock {

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool EqualNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// `prefix` is what goes before a name in the directory ("" for a bare name),
// `dir` the directory to list ("./" for a bare name).
void SplitPath(const std::string& path, std::string& dir, std::string& name, std::string* prefix = nullptr) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) {
    dir = "./";
    name = path;
    if (prefix) prefix->clear();
  } else {
    dir = path.substr(0, slash + 1);
    name = path.substr(slash + 1);
    if (prefix) *prefix = dir;
  }
}

std::vector<std::string> DirectoryNames(const std::string& dir) {
  std::vector<std::string> names;
  DIR* d = opendir(dir.empty() ? "./" : dir.c_str());
  if (!d) return names;
  while (dirent* e = readdir(d)) names.emplace_back(e->d_name);
  closedir(d);
  return names;
}

std::vector<std::string> CaseVariants(const std::string& dir, const std::string& name) {
  std::vector<std::string> found;
  for (auto& entry : DirectoryNames(dir))
    if (EqualNoCase(entry, name)) found.push_back(std::move(entry));
  return found;
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// Makes a rename or a new name in `dir` durable: the directory's entry is
// on disk once this returns. A file system that cannot sync a directory
// keeps the new file all the same, so a failure here is no write error.
void SyncDirectory(const std::string& dir) {
  const int fd = ::open(dir.empty() ? "./" : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The temporary name that a write of `name` uses: "." + name + "." and six
// letters or digits.
bool IsTemporaryName(const std::string& entry, std::string& target) {
  constexpr std::size_t suffix = 7;  // "." and six characters
  if (entry.size() < 1 + 1 + suffix || entry[0] != '.') return false;
  const std::size_t dot = entry.size() - suffix;
  if (entry[dot] != '.') return false;
  for (std::size_t i = dot + 1; i < entry.size(); ++i) {
    const char c = entry[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  target = entry.substr(1, dot - 1);
  return true;
}

std::string WriteAll(int fd, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return SystemErrorText(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  return {};
}

std::string WriteAllAt(int fd, const std::string& content, off_t at) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n =
        ::pwrite(fd, content.data() + done, content.size() - done, at + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return SystemErrorText(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  return {};
}

bool EndsWithLineEnd(const std::string& text) {
  return text.empty() || text.back() == '\n' || text.back() == '\r';
}

FileReadResult ReadFileAt(const std::string& target) {
  FileReadResult r;
  const int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    r.ErrorText = SystemErrorText(err);
    r.Status = (err == ENOENT || err == ENOTDIR) ? ReadStatus::Missing
               : (err == EACCES || err == EPERM) ? ReadStatus::Denied
                                                 : ReadStatus::Failed;
    return r;
  }
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      r.Status = ReadStatus::Failed;
      r.ErrorText = SystemErrorText(err);
      r.Content.clear();
      return r;
    }
    r.Content.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  r.Status = ReadStatus::Ok;
  return r;
}

// --- Kill points for tests -------------------------------------------------

std::function<bool()>& KillPointFunction() {
  static std::function<bool()> stopHere;
  return stopHere;
}
bool killed = false;  // a SimulatedKill is on its way out: nothing is cleaned up

void KillPoint() {
  const std::function<bool()>& stopHere = KillPointFunction();
  if (stopHere && stopHere()) {
    killed = true;
    throw SimulatedKill{};
  }
}

// Writes `content` to a new temporary beside prefix + name with the
// permissions of the file it replaces (or the usual ones), synced. "" or the
// system's text; the temporary's name in `temp`.
std::string WriteTemporary(const std::string& prefix, const std::string& name, const std::string& content,
                           std::string& temp) {
  std::string path = prefix + "." + name + ".XXXXXX";
  std::vector<char> buf(path.begin(), path.end());
  buf.push_back('\0');
  const int fd = ::mkstemp(buf.data());
  if (fd < 0) return SystemErrorText(errno);
  path = buf.data();

  mode_t mode = 0;
  struct stat st {};
  if (::stat(ResolvePathAnyCase(prefix + name).c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);

  std::string error = WriteAll(fd, content);
  if (error.empty() && ::fsync(fd) != 0) error = SystemErrorText(errno);
  if (::close(fd) != 0 && error.empty()) error = SystemErrorText(errno);
  if (!error.empty()) {
    ::unlink(path.c_str());
    return error;
  }
  temp = path.substr(prefix.size());
  return {};
}

// Removes the other-case variants of each of `names` in the directory (they
// are the same file on the systems the tournaments come from); on a file
// system that ignores case the variant is the file itself and stays.
void RemoveOtherCases(const std::string& prefix, const std::vector<std::string>& names) {
  if (names.empty()) return;
  for (const auto& entry : DirectoryNames(prefix)) {
    for (const auto& name : names) {
      if (entry == name || !EqualNoCase(entry, name)) continue;
      struct stat written {};
      struct stat other {};
      const std::string otherPath = prefix + entry;
      if (::stat(otherPath.c_str(), &other) != 0) continue;
      if (::stat((prefix + name).c_str(), &written) == 0 && other.st_dev == written.st_dev &&
          other.st_ino == written.st_ino)
        continue;
      ::unlink(otherPath.c_str());
    }
  }
}

void RemoveAllCases(const std::string& prefix, const std::string& name) {
  for (const auto& variant : CaseVariants(prefix, name)) ::unlink((prefix + variant).c_str());
}

// --- Saves of several files ------------------------------------------------

struct SaveStep {
  enum class Kind { Replace, Append, Remove };
  Kind What = Kind::Replace;
  std::string Name;       // the file's name in the directory
  std::string Temporary;  // the temporary's name; "" for Remove
  off_t AppendAt = 0;     // Append: the file's size before the append
  // Append: the bytes to append. The commit of several steps writes them to
  // Temporary before the intent; an append alone needs none.
  std::string Appended;
  bool NewFile = false;  // Append: the file is made by the append
};

constexpr const char* IntentTitle = "save";

struct OpenSave {
  std::string Prefix;  // the directory, ending in "/"
  std::vector<SaveStep> Steps;
  std::string Error;  // the first failed step's text
  int Depth = 1;
};

std::unique_ptr<OpenSave>& TheOpenSave() {
  static std::unique_ptr<OpenSave> open;
  return open;
}

// The open save whose steps a write of prefix + name becomes.
OpenSave* SaveCovering(const std::string& prefix) {
  OpenSave* s = TheOpenSave().get();
  return s != nullptr && s->Prefix == prefix ? s : nullptr;
}

SaveStep* StepFor(OpenSave& s, const std::string& name) {
  for (auto& step : s.Steps)
    if (EqualNoCase(step.Name, name)) return &step;
  return nullptr;
}

void RemoveTemporary(const std::string& prefix, const SaveStep& step) {
  if (!step.Temporary.empty()) ::unlink((prefix + step.Temporary).c_str());
}

// Takes away the step on `name`, with its temporary.
void DropStep(OpenSave& s, const std::string& name) {
  for (auto it = s.Steps.begin(); it != s.Steps.end(); ++it) {
    if (!EqualNoCase(it->Name, name)) continue;
    RemoveTemporary(s.Prefix, *it);
    s.Steps.erase(it);
    return;
  }
}

void DropSave(OpenSave& s) {
  for (const auto& step : s.Steps) RemoveTemporary(s.Prefix, step);
  s.Steps.clear();
}

std::string Fail(OpenSave& s, std::string error) {
  s.Error = error;
  return error;
}

// The file must be one that a rename or an append can replace: a directory
// under its name is refused now, not in the middle of the commit.
std::string RefuseDirectory(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return SystemErrorText(EISDIR);
  return {};
}

std::string StageReplace(OpenSave& s, const std::string& name, const std::string& content) {
  if (!s.Error.empty()) return s.Error;
  std::string error = RefuseDirectory(ResolvePathAnyCase(s.Prefix + name));
  if (!error.empty()) return Fail(s, error);
  DropStep(s, name);
  SaveStep step;
  step.Name = name;
  error = WriteTemporary(s.Prefix, name, content, step.Temporary);
  if (!error.empty()) return Fail(s, error);
  s.Steps.push_back(std::move(step));
  KillPoint();
  return {};
}

// The content that the steps so far give the file; status Missing when the
// save removes it.
FileReadResult ReadThroughSave(const OpenSave& s, const SaveStep& step) {
  FileReadResult r;
  switch (step.What) {
    case SaveStep::Kind::Replace:
      return ReadFileAt(s.Prefix + step.Temporary);
    case SaveStep::Kind::Append:
      r = ReadFileAt(ResolvePathAnyCase(s.Prefix + step.Name));
      if (r.Status == ReadStatus::Missing) r = FileReadResult{ReadStatus::Ok, {}, {}};
      if (r.Status != ReadStatus::Ok) return r;
      r.Content.resize(std::min(r.Content.size(), static_cast<std::size_t>(step.AppendAt)));
      r.Content += step.Appended;
      return r;
    case SaveStep::Kind::Remove:
      r.ErrorText = SystemErrorText(ENOENT);
      return r;
  }
  return r;
}

std::string StageAppend(OpenSave& s, const std::string& path, const std::string& content) {
  if (!s.Error.empty()) return s.Error;
  std::string dir, name;
  const std::string target = ResolvePathAnyCase(path);
  SplitPath(target, dir, name);
  if (SaveStep* earlier = StepFor(s, name)) {
    // Appended to what the save writes already: one new file.
    const FileReadResult before = ReadThroughSave(s, *earlier);
    if (before.Status != ReadStatus::Ok && before.Status != ReadStatus::Missing)
      return Fail(s, before.ErrorText);
    const std::string whole = before.Content + (EndsWithLineEnd(before.Content) ? "" : "\r\n") + content;
    if (earlier->What != SaveStep::Kind::Append) {
      const std::string earlierName = earlier->Name;
      return StageReplace(s, earlierName, whole);
    }
    earlier->Appended = whole.substr(std::min(whole.size(), static_cast<std::size_t>(earlier->AppendAt)));
    return {};
  }
  SaveStep step;
  step.What = SaveStep::Kind::Append;
  step.Name = name;
  bool endsLine = true;
  const int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0 && errno != ENOENT) return Fail(s, SystemErrorText(errno));
  step.NewFile = fd < 0;
  if (fd >= 0) {
    std::string error;
    struct stat st {};
    if (::fstat(fd, &st) != 0) error = SystemErrorText(errno);
    if (error.empty()) step.AppendAt = st.st_size;
    if (error.empty() && step.AppendAt > 0) {
      char last = '\n';
      if (::pread(fd, &last, 1, step.AppendAt - 1) < 0) error = SystemErrorText(errno);
      endsLine = last == '\n' || last == '\r';
    }
    ::close(fd);
    if (!error.empty()) return Fail(s, error);
  }
  step.Appended = (endsLine ? "" : "\r\n") + content;
  s.Steps.push_back(std::move(step));
  return {};
}

// Puts `bytes` at the append's place (cutting off what a former try left
// beyond it), synced. Running it twice gives the same file.
std::string CarryOutAppend(const std::string& prefix, const std::string& name, off_t at,
                           const std::string& bytes) {
  const std::string target = ResolvePathAnyCase(prefix + name);
  const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return SystemErrorText(errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const std::string error = SystemErrorText(errno);
    ::close(fd);
    return error;
  }
  const off_t from = std::min(st.st_size, at);
  std::string error;
  if (st.st_size > from && ::ftruncate(fd, from) != 0) error = SystemErrorText(errno);
  if (error.empty()) error = WriteAllAt(fd, bytes, from);
  if (error.empty() && ::fsync(fd) != 0) error = SystemErrorText(errno);
  if (!error.empty() && ::ftruncate(fd, from) == 0) ::fsync(fd);
  if (::close(fd) != 0 && error.empty()) error = SystemErrorText(errno);
  return error;
}

// One step of a commit, or of the completion of an intent (`fromIntent`:
// what a kill left; a step whose temporary is gone was carried out).
std::string CarryOut(const std::string& prefix, const SaveStep& step, bool fromIntent) {
  switch (step.What) {
    case SaveStep::Kind::Replace:
      if (fromIntent && !Exists(prefix + step.Temporary)) return {};
      if (::rename((prefix + step.Temporary).c_str(), (prefix + step.Name).c_str()) != 0)
        return SystemErrorText(errno);
      return {};
    case SaveStep::Kind::Append: {
      std::string bytes = step.Appended;
      if (fromIntent) {
        const FileReadResult r = ReadFileAt(prefix + step.Temporary);
        if (r.Status == ReadStatus::Missing) return {};
        if (r.Status != ReadStatus::Ok) return r.ErrorText;
        bytes = r.Content;
      }
      std::string error = CarryOutAppend(prefix, step.Name, step.AppendAt, bytes);
      // Gone only once the append is on disk: the temporary tells a
      // completion that the append is still to do.
      if (error.empty()) RemoveTemporary(prefix, step);
      return error;
    }
    case SaveStep::Kind::Remove:
      RemoveAllCases(prefix, step.Name);
      return {};
  }
  return {};
}

std::string IntentText(const std::vector<SaveStep>& steps) {
  std::ostringstream out;
  ItemWriter w(out);
  w.Text(IntentTitle);
  w.Int(static_cast<long long>(steps.size()));
  w.EndLine();
  for (const auto& step : steps) {
    switch (step.What) {
      case SaveStep::Kind::Replace:
        w.Text("replace");
        w.Text(step.Temporary);
        w.Text(step.Name);
        break;
      case SaveStep::Kind::Append:
        w.Text("append");
        w.Text(step.Temporary);
        w.Text(step.Name);
        w.Int(static_cast<long long>(step.AppendAt));
        break;
      case SaveStep::Kind::Remove:
        w.Text("remove");
        w.Text(step.Name);
        break;
    }
    w.EndLine();
  }
  w.Text("end");
  w.Int(static_cast<long long>(steps.size()));
  w.EndLine();
  return out.str();
}

// The steps of an intent; false when it is not complete (a kill while it was
// written), with the steps read so far.
bool ReadIntent(const std::string& text, std::vector<SaveStep>& steps) {
  std::istringstream in(text);
  ItemReader r(in);
  std::string title;
  double count = 0;
  if (!r.ReadText(title) || title != IntentTitle || !r.ReadReal(count)) return false;
  for (;;) {
    std::string kind;
    if (!r.ReadText(kind)) return false;
    SaveStep step;
    if (kind == "end") {
      double end = 0;
      return r.ReadReal(end) && end == count && static_cast<double>(steps.size()) == count;
    }
    if (kind == "replace" || kind == "append") {
      step.What = kind == "replace" ? SaveStep::Kind::Replace : SaveStep::Kind::Append;
      if (!r.ReadText(step.Temporary) || step.Temporary.empty()) return false;
      if (!r.ReadText(step.Name) || step.Name.empty()) return false;
      if (step.What == SaveStep::Kind::Append) {
        double at = 0;
        if (!r.ReadReal(at) || at < 0 || at != std::floor(at)) return false;
        step.AppendAt = static_cast<off_t>(at);
      }
    } else if (kind == "remove") {
      step.What = SaveStep::Kind::Remove;
      if (!r.ReadText(step.Name) || step.Name.empty()) return false;
    } else {
      return false;
    }
    // Names of this directory only: an intent names no other place.
    if (step.Name.find('/') != std::string::npos || step.Temporary.find('/') != std::string::npos)
      return false;
    steps.push_back(std::move(step));
  }
}

// The intent file stays in the directory, empty between saves: writing it
// in place costs one sync of its content, where a new file would need the
// directory synced before the first rename as well.
std::string WriteIntent(const std::string& prefix, const std::vector<SaveStep>& steps) {
  const std::string path = prefix + SaveIntentFileName;
  bool created = false;
  int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    created = true;
  }
  if (fd < 0) return SystemErrorText(errno);
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0) {
    // Left by a commit that failed part-way: its save comes first.
    ::close(fd);
    const std::string error = CompleteInterruptedSave(prefix);
    if (!error.empty()) return error;
    fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return SystemErrorText(errno);
  }
  std::string error = WriteAllAt(fd, IntentText(steps), 0);
  if (error.empty() && ::fsync(fd) != 0) error = SystemErrorText(errno);
  if (!error.empty() && ::ftruncate(fd, 0) == 0) ::fsync(fd);
  if (::close(fd) != 0 && error.empty()) error = SystemErrorText(errno);
  if (error.empty() && created) SyncDirectory(prefix);
  return error;
}

// Done: the intent names nothing any more. A kill before this is on disk
// leaves an intent whose steps are all carried out, which a completion
// passes over.
void ClearIntent(const std::string& prefix) { ::truncate((prefix + SaveIntentFileName).c_str(), 0); }

std::vector<std::string> ReplacedNames(const std::vector<SaveStep>& steps) {
  std::vector<std::string> names;
  for (const auto& step : steps)
    if (step.What == SaveStep::Kind::Replace) names.push_back(step.Name);
  return names;
}

std::string CommitSave(OpenSave& s) {
  if (!s.Error.empty()) {
    DropSave(s);
    return s.Error;
  }
  if (s.Steps.empty()) return {};
  const bool journal = s.Steps.size() > 1;
  if (journal) {
    for (auto& step : s.Steps) {
      if (step.What != SaveStep::Kind::Append) continue;
      const std::string error = WriteTemporary(s.Prefix, step.Name, step.Appended, step.Temporary);
      if (!error.empty()) {
        DropSave(s);
        return error;
      }
      KillPoint();
    }
    const std::string error = WriteIntent(s.Prefix, s.Steps);
    if (!error.empty()) {
      DropSave(s);
      return error;
    }
    KillPoint();
  }
  std::string error;
  for (const auto& step : s.Steps) {
    const std::string stepError = CarryOut(s.Prefix, step, false);
    if (!stepError.empty() && error.empty()) error = stepError;
    KillPoint();
  }
  if (!error.empty()) {
    // A single step is as ReplaceFile: nothing changed. Of several, those
    // done stay done and the intent tells the next try the rest.
    if (!journal) DropSave(s);
    s.Steps.clear();
    return error;
  }
  RemoveOtherCases(s.Prefix, ReplacedNames(s.Steps));
  // An append to a file that was there already changes no name.
  const bool namesChanged = journal || std::any_of(s.Steps.begin(), s.Steps.end(), [](const SaveStep& step) {
                              return step.What != SaveStep::Kind::Append || step.NewFile;
                            });
  if (namesChanged) SyncDirectory(s.Prefix);
  if (journal) {
    KillPoint();
    ClearIntent(s.Prefix);
  }
  s.Steps.clear();
  return {};
}

}  // namespace

std::string SystemErrorText(int errnum) { return std::strerror(errnum); }

std::string FindFileAnyCase(const std::string& dir, const std::string& name) {
  if (Exists(dir + name)) return name;
  const auto variants = CaseVariants(dir, name);
  return variants.empty() ? std::string() : variants.front();
}

std::string ResolvePathAnyCase(const std::string& path) {
  if (Exists(path)) return path;
  std::string dir, name;
  SplitPath(path, dir, name);
  const std::string found = FindFileAnyCase(dir, name);
  if (found.empty()) return path;
  return path.substr(0, path.size() - name.size()) + found;
}

bool RemoveFileAnyCase(const std::string& path) {
  std::string dir, name, prefix;
  SplitPath(path, dir, name, &prefix);
  const std::vector<std::string> variants = CaseVariants(dir, name);
  if (OpenSave* s = SaveCovering(prefix)) {
    if (!s->Error.empty()) return false;
    DropStep(*s, name);
    if (variants.empty()) return false;  // nothing on disk to remove
    SaveStep step;
    step.What = SaveStep::Kind::Remove;
    step.Name = name;
    s->Steps.push_back(std::move(step));
    return true;
  }
  bool removed = false;
  for (const auto& variant : variants)
    if (::unlink((prefix + variant).c_str()) == 0) removed = true;
  return removed;
}

std::string ReplaceFile(const std::string& path, const std::string& content) {
  std::string dir, name, prefix;
  SplitPath(path, dir, name, &prefix);
  if (OpenSave* s = SaveCovering(prefix)) return StageReplace(*s, name, content);
  std::string temp;
  std::string error = WriteTemporary(prefix, name, content, temp);
  if (!error.empty()) return error;
  KillPoint();
  if (::rename((prefix + temp).c_str(), path.c_str()) != 0) {
    error = SystemErrorText(errno);
    ::unlink((prefix + temp).c_str());
    return error;
  }
  SyncDirectory(dir);
  RemoveOtherCases(prefix, {name});
  return {};
}

std::string AppendToFile(const std::string& path, const std::string& content) {
  {
    std::string dir, name, prefix;
    SplitPath(path, dir, name, &prefix);
    if (OpenSave* s = SaveCovering(prefix)) return StageAppend(*s, path, content);
  }
  const std::string target = ResolvePathAnyCase(path);
  const bool existed = Exists(target);
  const int fd = ::open(target.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return SystemErrorText(errno);
  std::string error;
  struct stat st {};
  if (::fstat(fd, &st) != 0) error = SystemErrorText(errno);
  const off_t before = error.empty() ? st.st_size : 0;
  bool endsLine = true;
  if (error.empty() && before > 0) {
    char last = '\n';
    if (::pread(fd, &last, 1, before - 1) < 0) error = SystemErrorText(errno);
    endsLine = last == '\n' || last == '\r';
  }
  if (error.empty()) error = WriteAll(fd, endsLine ? content : "\r\n" + content);
  if (error.empty() && ::fsync(fd) != 0) error = SystemErrorText(errno);
  // A part-written line would join the next append.
  if (!error.empty() && existed && ::ftruncate(fd, before) == 0) ::fsync(fd);
  if (::close(fd) != 0 && error.empty()) error = SystemErrorText(errno);
  if (!error.empty() && !existed) ::unlink(target.c_str());
  if (!existed) {
    std::string dir, name;
    SplitPath(target, dir, name);
    SyncDirectory(dir);
  }
  return error;
}

int RemoveStaleTemporaries(const std::string& dir, const std::vector<std::string>& namePrefixes,
                           const std::vector<std::string>& names) {
  int removed = 0;
  std::vector<std::string> stale;
  const auto isProgramFile = [&](const std::string& target) {
    for (const auto& prefix : namePrefixes)
      if (target.size() > prefix.size() && EqualNoCase(target.substr(0, prefix.size()), prefix)) return true;
    for (const auto& name : names)
      if (EqualNoCase(target, name)) return true;
    return false;
  };
  for (const auto& entry : DirectoryNames(dir)) {
    std::string target;
    if (IsTemporaryName(entry, target) && isProgramFile(target)) stale.push_back(entry);
  }
  for (const auto& name : stale) {
    struct stat st {};
    const std::string path = dir + name;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::unlink(path.c_str()) == 0) ++removed;
  }
  if (removed > 0) SyncDirectory(dir);
  return removed;
}

FileReadResult ReadWholeFile(const std::string& path) {
  std::string dir, name, prefix;
  SplitPath(path, dir, name, &prefix);
  if (const OpenSave* s = SaveCovering(prefix)) {
    for (const auto& step : s->Steps)
      if (EqualNoCase(step.Name, name)) return ReadThroughSave(*s, step);
  }
  return ReadFileAt(ResolvePathAnyCase(path));
}

FileSave::FileSave(const std::string& dir) {
  std::unique_ptr<OpenSave>& open = TheOpenSave();
  if (open) {
    ++open->Depth;
    return;
  }
  killed = false;
  open = std::make_unique<OpenSave>();
  open->Prefix = dir;
}

FileSave::~FileSave() {
  std::unique_ptr<OpenSave>& open = TheOpenSave();
  if (!open) return;
  if (--open->Depth > 0) return;
  if (!killed) DropSave(*open);
  open.reset();
}

std::string FileSave::Commit() {
  OpenSave& s = *TheOpenSave();
  if (s.Depth > 1) return s.Error;
  return CommitSave(s);
}

bool FileSave::StepFailed() const { return !TheOpenSave()->Error.empty(); }

bool InFailedSave(const std::string& path) {
  std::string dir, name, prefix;
  SplitPath(path, dir, name, &prefix);
  const OpenSave* s = SaveCovering(prefix);
  return s != nullptr && !s->Error.empty();
}

std::string CompleteInterruptedSave(const std::string& dir) {
  const std::string intentPath = dir + SaveIntentFileName;
  struct stat st {};
  if (::stat(intentPath.c_str(), &st) != 0 || (S_ISREG(st.st_mode) && st.st_size == 0)) return {};
  const FileReadResult intent = ReadFileAt(intentPath);
  if (intent.Status == ReadStatus::Missing) return {};
  if (intent.Status != ReadStatus::Ok) return intent.ErrorText;
  std::vector<SaveStep> steps;
  if (!ReadIntent(intent.Content, steps)) {
    // Killed while the intent was written: no step had begun.
    for (const auto& step : steps) {
      std::string target;
      if (IsTemporaryName(step.Temporary, target)) RemoveTemporary(dir, step);
    }
    ClearIntent(dir);
    return {};
  }
  for (const auto& step : steps) {
    const std::string error = CarryOut(dir, step, true);
    if (!error.empty()) return error;
  }
  RemoveOtherCases(dir, ReplacedNames(steps));
  SyncDirectory(dir);
  ClearIntent(dir);
  return {};
}

void SetKillPointForTests(std::function<bool()> stopHere) {
  KillPointFunction() = std::move(stopHere);
  killed = false;
}

}  // namespace tavrock
