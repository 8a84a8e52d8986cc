/*
 * Keeps text keys in sorted order through a list of indices, while the entries themselves stay in
 * order of arrival. Add finds the place by binary search and Append tries the end first; both
 * leave order_ with exactly one index per entry. Reads and SetValue take a sorted position, which
 * a later insertion before it shifts.
 */
#include "core/gen_sort.h"

#include <algorithm>
#include <stdexcept>

namespace tavrock {

namespace {

// Case folding in Windows-1252: A-Z and the accented capitals (but not the
// multiplication sign) fold to their small letters.
unsigned char Fold(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 'A' && u <= 'Z') return static_cast<unsigned char>(u + 32);
  // The small letter lies 32 above its capital here too: 0xC4 becomes 0xE4. 0xDF is outside the
  // range and stays as it is.
  if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<unsigned char>(u + 32);
  return u;
}

}  // namespace

bool SortKeyLess(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = Fold(a[i]);
    const unsigned char y = Fold(b[i]);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

void SortList::Clear() {
  entries_.clear();
  order_.clear();
}

int SortList::Add(const std::string& key) {
  // upper_bound stops behind equal keys, which keeps ties in order of arrival. Adding "B", "A",
  // "b" gives order_ {0}, {1, 0}, {1, 0, 2}, so the last call returns 2.
  auto it = std::upper_bound(order_.begin(), order_.end(), key, [this](const std::string& k, int index) {
    return SortKeyLess(k, entries_[static_cast<std::size_t>(index)].Key);
  });
  entries_.push_back(Entry{key, 0});
  it = order_.insert(it, static_cast<int>(entries_.size()) - 1);
  return static_cast<int>(it - order_.begin());
}

int SortList::Append(const std::string& key) {
  // An equal key is not less than the last one, so it too goes to the end.
  if (!order_.empty() && SortKeyLess(key, entries_[static_cast<std::size_t>(order_.back())].Key))
    return Add(key);
  entries_.push_back(Entry{key, 0});
  order_.push_back(static_cast<int>(entries_.size()) - 1);
  return Count() - 1;
}

const SortList::Entry& SortList::At(int position) const {
  if (position < 0 || position >= Count()) throw std::out_of_range("SortList position");
  return entries_[static_cast<std::size_t>(order_[static_cast<std::size_t>(position)])];
}

void SortList::SetValue(int position, int value) {
  At(position);  // checks the position
  entries_[static_cast<std::size_t>(order_[static_cast<std::size_t>(position)])].Value = value;
}

const std::string& SortList::KeyAt(int position) const { return At(position).Key; }

int SortList::ValueAt(int position) const { return At(position).Value; }

}  // namespace tavrock
