#pragma once
// The single-instance guard: a lock file in the program's directory, held
// while the program runs. A lock left by an instance that crashed (its
// process is gone) does not block the next start.

#include <QLockFile>
#include <QString>

class InstanceGuard {
 public:
  // lockPath: the lock file, e.g. the program directory + "tavrock.lock".
  explicit InstanceGuard(const QString& lockPath);
  // False when another running instance holds the lock.
  bool Acquired() const { return acquired_; }

 private:
  QLockFile lock_;
  bool acquired_ = false;
};
