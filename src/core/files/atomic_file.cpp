#include "core/files/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace tavrock {

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool EqualNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

void SplitPath(const std::string& path, std::string& dir, std::string& name) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) {
    dir = "./";
    name = path;
  } else {
    dir = path.substr(0, slash + 1);
    name = path.substr(slash + 1);
  }
}

std::vector<std::string> CaseVariants(const std::string& dir, const std::string& name) {
  std::vector<std::string> found;
  DIR* d = opendir(dir.c_str());
  if (!d) return found;
  while (dirent* e = readdir(d)) {
    std::string entry = e->d_name;
    if (EqualNoCase(entry, name)) found.push_back(entry);
  }
  closedir(d);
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
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The temporary name that ReplaceFile writes `name` under: "." + name + "."
// and six letters or digits.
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

bool FileExistsAnyCase(const std::string& path) { return Exists(ResolvePathAnyCase(path)); }

bool RemoveFileAnyCase(const std::string& path) {
  std::string dir, name;
  SplitPath(path, dir, name);
  bool removed = false;
  for (const auto& variant : CaseVariants(dir, name))
    if (::unlink((path.substr(0, path.size() - name.size()) + variant).c_str()) == 0) removed = true;
  return removed;
}

std::string ReplaceFile(const std::string& path, const std::string& content) {
  std::string dir, name;
  SplitPath(path, dir, name);
  const std::string prefix = path.substr(0, path.size() - name.size());
  std::string temp = prefix + "." + name + ".XXXXXX";
  std::vector<char> buf(temp.begin(), temp.end());
  buf.push_back('\0');
  const int fd = ::mkstemp(buf.data());
  if (fd < 0) return SystemErrorText(errno);
  temp = buf.data();

  // The new file gets the old one's permissions, or the usual ones.
  mode_t mode = 0;
  struct stat st {};
  const std::string existing = ResolvePathAnyCase(path);
  if (::stat(existing.c_str(), &st) == 0) {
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
  if (error.empty() && ::rename(temp.c_str(), path.c_str()) != 0) error = SystemErrorText(errno);
  if (!error.empty()) {
    ::unlink(temp.c_str());
    return error;
  }
  SyncDirectory(dir);
  // On a file system that ignores case the variant is the file just written.
  struct stat written {};
  const bool haveWritten = ::stat(path.c_str(), &written) == 0;
  for (const auto& variant : CaseVariants(dir, name)) {
    if (variant == name) continue;
    struct stat other {};
    const std::string otherPath = prefix + variant;
    if (::stat(otherPath.c_str(), &other) != 0) continue;
    if (haveWritten && other.st_dev == written.st_dev && other.st_ino == written.st_ino) continue;
    ::unlink(otherPath.c_str());
  }
  return {};
}

std::string AppendToFile(const std::string& path, const std::string& content) {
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

int RemoveStaleTemporaries(const std::string& dir, const std::string& namePrefix) {
  int removed = 0;
  DIR* d = opendir(dir.c_str());
  if (!d) return 0;
  std::vector<std::string> stale;
  while (dirent* e = readdir(d)) {
    std::string target;
    if (!IsTemporaryName(e->d_name, target) || target.size() <= namePrefix.size()) continue;
    if (!EqualNoCase(target.substr(0, namePrefix.size()), namePrefix)) continue;
    stale.push_back(e->d_name);
  }
  closedir(d);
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
  FileReadResult r;
  const std::string target = ResolvePathAnyCase(path);
  const int fd = ::open(target.c_str(), O_RDONLY);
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

}  // namespace tavrock
