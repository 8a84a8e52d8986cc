#include "core/gen_sort.h"

#include <gtest/gtest.h>

#include "core/format_mask.h"

namespace tavrock {

namespace {
std::vector<int> Ascending(const SortList& l) {
  std::vector<int> v;
  for (int i = 0; i < l.Count(); ++i) v.push_back(l.ValueAt(i));
  return v;
}
std::vector<int> Descending(const SortList& l) {
  std::vector<int> v;
  for (int i = l.Count() - 1; i >= 0; --i) v.push_back(l.ValueAt(i));
  return v;
}
void AddAll(SortList& l, const std::vector<std::string>& keys) {
  l.Clear();
  for (std::size_t i = 0; i < keys.size(); ++i) l.SetValue(l.Add(keys[i]), static_cast<int>(i + 1));
}
}  // namespace

TEST(GenSort, ReadsBackInKeyOrder) {
  SortList l;
  AddAll(l, {FormatMask(1600, "@@@@"), FormatMask(1850, "@@@@"), FormatMask(900, "@@@@")});
  EXPECT_EQ(Ascending(l), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(Descending(l), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(l.KeyAt(0), " 900");
}

TEST(GenSort, EqualKeysKeepTheirOrderAscendingAndReverseDescending) {
  SortList l;
  AddAll(l, {"1600", "1700", "1600", "1600"});
  EXPECT_EQ(Ascending(l), (std::vector<int>{1, 3, 4, 2}));
  EXPECT_EQ(Descending(l), (std::vector<int>{2, 4, 3, 1}));
}

TEST(GenSort, KeysEqualButForCaseAreTiesInOrderOfAdding) {
  SortList l;
  AddAll(l, {"ann", "Bob", "ANN", "Ann"});
  EXPECT_EQ(Ascending(l), (std::vector<int>{1, 3, 4, 2}));
  EXPECT_EQ(Descending(l), (std::vector<int>{2, 4, 3, 1}));
  EXPECT_EQ(l.KeyAt(1), "ANN");  // stored exactly as added
}

// Standings keys read from the end: of two fully tied players the one added
// later (the higher player number) ranks first; the rule is the same for
// every user.
TEST(GenSort, TiedStandingsKeysReadDescendingRankTheLaterAddedFirst) {
  SortList l;
  l.Clear();
  const double points[] = {9, 12, 9, 3};
  for (int player = 1; player <= 4; ++player)
    l.SetValue(l.Add(FormatMask(points[player - 1], "000") + FormatMask(50.0, "000.00")), player);
  EXPECT_EQ(Descending(l), (std::vector<int>{2, 3, 1, 4}));
}

TEST(GenSort, AddReturnsThePositionAfterEqualKeys) {
  SortList l;
  EXPECT_EQ(l.Add("b"), 0);
  EXPECT_EQ(l.Add("a"), 0);
  EXPECT_EQ(l.Add("b"), 2);
  EXPECT_EQ(l.Add("c"), 3);
}

// Append puts a key that sorts last at the end; one that sorts earlier still
// goes to its place, after the keys equal to it.
TEST(GenSort, AppendKeepsTheListInKeyOrder) {
  SortList l;
  EXPECT_EQ(l.Append("010"), 0);
  EXPECT_EQ(l.Append("020"), 1);
  EXPECT_EQ(l.Append("020"), 2);  // equal to the last: after it
  EXPECT_EQ(l.Append("015"), 1);  // out of order: to its place
  EXPECT_EQ(l.Append("005"), 0);
  EXPECT_EQ(l.Append("030"), 5);
  std::vector<std::string> keys;
  for (int i = 0; i < l.Count(); ++i) keys.push_back(l.KeyAt(i));
  EXPECT_EQ(keys, (std::vector<std::string>{"005", "010", "015", "020", "020", "030"}));
}

TEST(GenSort, ComparesWithoutCaseBlanksBeforeDigitsBeforeLetters) {
  SortList l;
  AddAll(l, {"b", "A", " 1", "10", "a1"});
  // "A" and "a1": A = a, the shorter first.
  EXPECT_EQ(Ascending(l), (std::vector<int>{3, 4, 2, 5, 1}));
  EXPECT_EQ(l.KeyAt(2), "A");  // stored exactly as added
}

TEST(GenSort, ShorterNameSortsBeforeLongerNameBeginningWithIt) {
  SortList l;
  const std::string mask = "!@@@@@@@@@@@@@@@@@@@@@@@";
  AddAll(l, {FormatMask(std::string_view("Hansen Anne"), mask),
             FormatMask(std::string_view("Hansen Ann"), mask)});
  EXPECT_EQ(Ascending(l), (std::vector<int>{2, 1}));
}

TEST(GenSort, EmptyListAndClear) {
  GenSort s;
  EXPECT_EQ(s.List1.Count(), 0);
  s.List1.Add("x");
  s.List2.Add("y");
  s.List1.Clear();
  EXPECT_EQ(s.List1.Count(), 0);
  EXPECT_EQ(s.List2.Count(), 1);  // the lists are independent
  EXPECT_THROW(s.List1.KeyAt(0), std::out_of_range);
}

}  // namespace tavrock
