#pragma once
// The one way a writer of the program replaces a file and tells the user
// when it could not.

#include <string>

#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// Writes `content` to `path` whole through ReplaceFile: a failed write leaves
// the old file as it was. On failure beeps and shows the system's error text
// (OK button). True when the file was written.
bool WriteFileOrSayWhy(const Model& m, Platform& p, const std::string& path, const std::string& content);

}  // namespace tavrock
