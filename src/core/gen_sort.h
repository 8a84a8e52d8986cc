#pragma once
// The sorter behind every ranking and sorted list: entries are added under
// fixed-width text keys and read back in key order.
//
// Keys compare without regard to case, byte by byte in Windows-1252 (so a
// blank sorts before digits and digits before letters). Equal keys keep the
// order in which they were added when read ascending (positions 0 up); a
// user reading descending (Count()-1 down to 0) therefore sees them reversed.
// This is the one tie rule for the whole program.

#include <string>
#include <vector>

namespace tavrock {

class SortList {
 public:
  void Clear();
  // Inserts the key at its sorted position (after every equal key) and
  // returns that position, 0-based. The entry's value starts at 0.
  int Add(const std::string& key);
  // As Add, for a key that sorts at or after every key in the list: it is put
  // at the end after a single comparison. Filling a list in key order costs
  // no search this way; a key that sorts earlier still goes to its place.
  int Append(const std::string& key);
  void SetValue(int position, int value);
  int Count() const { return static_cast<int>(order_.size()); }
  // Positions outside 0..Count()-1 throw std::out_of_range.
  const std::string& KeyAt(int position) const;
  int ValueAt(int position) const;

 private:
  struct Entry {
    std::string Key;
    int Value = 0;
  };
  // Entries stay where they were added; order_ holds their indices in key
  // order, so an insertion moves integers only.
  std::vector<Entry> entries_;
  std::vector<int> order_;
  const Entry& At(int position) const;
};

// The two independent lists of the sorter. Every user clears the list it uses
// before adding; a list otherwise keeps its entries (the double totals leave
// List1 filled for the playoff seeding).
struct GenSort {
  SortList List1;
  SortList List2;
};

// True when key a sorts before key b.
bool SortKeyLess(const std::string& a, const std::string& b);

}  // namespace tavrock
