#include "core/files/write_file.h"

#include "core/files/atomic_file.h"
#include "core/messages.h"

namespace tavrock {

bool WriteFileOrSayWhy(const Model& m, Platform& p, const std::string& path, const std::string& content) {
  const std::string error = ReplaceFile(path, content);
  if (error.empty()) return true;
  ShowSystemError(m, p, error);
  return false;
}

}  // namespace tavrock
