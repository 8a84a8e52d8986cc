#include "draw/split_list.h"

#include <cstddef>
#include <cstdio>

#include "core/gen_sort.h"

namespace tavrock {

namespace {

// A fixed-width key whose text order is the numeric order of every int
// rating, negative ones included (a four-character mask would sort a
// five-digit or negative rating by its first character).
std::string NumericRatingKey(int rating) {
  char key[16];
  long long shifted = static_cast<long long>(rating) + 2147483648LL;  // 0 .. 2^32 - 1
  std::snprintf(key, sizeof key, "%010lld", shifted);
  return key;
}

}  // namespace

std::vector<int> SplitListByRating(const Tournament& t) {
  SortList list;
  for (int p = 1; p <= t.PlayerCount; ++p) {
    int position = list.Add(NumericRatingKey(t.Players[static_cast<std::size_t>(p)].Rating));
    list.SetValue(position, p);
  }
  std::vector<int> result(1, 0);
  for (int position = list.Count() - 1; position >= 0; --position) result.push_back(list.ValueAt(position));
  return result;
}

}  // namespace tavrock
