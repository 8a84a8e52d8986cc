#include "app/instance_guard.h"

InstanceGuard::InstanceGuard(const QString& lockPath) : lock_(lockPath) {
  // The program holds the lock for hours: only a lock whose process is gone
  // counts as stale, never one that is merely old.
  lock_.setStaleLockTime(0);
  acquired_ = lock_.tryLock(0);
}
