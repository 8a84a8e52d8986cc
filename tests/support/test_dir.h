#pragma once
// A directory of its own for one test, under the system's temporary
// directory. The name is unique, so the same test may run in two builds at
// once without the two sharing files.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavrock::testing {

inline std::filesystem::path UniqueTestDir(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (mkdtemp(buf.data()) == nullptr)
    throw std::runtime_error("cannot make a test directory from " + pattern);
  return std::filesystem::path(buf.data());
}

}  // namespace tavrock::testing
