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

void SortList::Clear() { entries_.clear(); }

int SortList::Add(const std::string& key) {
  auto it = std::upper_bound(entries_.begin(), entries_.end(), key,
                             [](const std::string& k, const Entry& e) { return SortKeyLess(k, e.Key); });
  it = entries_.insert(it, Entry{key, 0});
  return static_cast<int>(it - entries_.begin());
}

void SortList::SetValue(int position, int value) {
  entries_.at(static_cast<std::size_t>(position)).Value = value;
}

const std::string& SortList::KeyAt(int position) const {
  if (position < 0) throw std::out_of_range("SortList position");
  return entries_.at(static_cast<std::size_t>(position)).Key;
}

int SortList::ValueAt(int position) const {
  if (position < 0) throw std::out_of_range("SortList position");
  return entries_.at(static_cast<std::size_t>(position)).Value;
}

}  // namespace tavrock
