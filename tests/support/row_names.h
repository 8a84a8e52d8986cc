#pragma once
// Names for the rows of parameterised tests, so that a failing row says
// which case it is ("Cases/BuilderCounters.FollowTheTables/FirstPending")
// rather than a bare index.
//
//   INSTANTIATE_TEST_SUITE_P(Cases, MyTest, ::testing::Values(Case{"Empty", ...}, ...), testing::ByName());
//   INSTANTIATE_TEST_SUITE_P(Seeds, MyTest, ::testing::Range(1u, 61u), testing::Prefixed("Seed"));

#include <gtest/gtest.h>

#include <string>

namespace tavrock::testing {

// The text with every character that a test name cannot hold made '_'.
inline std::string RowName(const std::string& text) {
  std::string name;
  for (char c : text) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    name += word ? c : '_';
  }
  return name.empty() ? std::string("_") : name;
}

// Names a row after the Name member of its parameter.
struct ByName {
  template <typename Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& row) const {
    return RowName(row.param.Name);
  }
};

// Names a row by a prefix and its printable parameter ("Seed7").
struct Prefixed {
  std::string Prefix;
  template <typename Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& row) const {
    return RowName(Prefix + ::testing::PrintToString(row.param));
  }
};

}  // namespace tavrock::testing
