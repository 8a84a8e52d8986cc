#pragma once
// Who met whom: a symmetric bit matrix over players 1..n, one row of 64-bit
// words per player, so a rematch test is one load and a mask.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tavrock {

class MetMatrix {
 public:
  explicit MetMatrix(int players)
      : players_(players),
        words_(static_cast<std::size_t>(players) / 64 + 1),
        bits_(static_cast<std::size_t>(players + 1) * words_, 0) {}

  int Players() const { return players_; }

  // Players outside 1..n are ignored (a bye, 999, is no meeting).
  void Set(int a, int b) {
    if (!Valid(a) || !Valid(b)) return;
    bits_[Word(a, b)] |= Mask(b);
    bits_[Word(b, a)] |= Mask(a);
  }

  bool Met(int a, int b) const {
    if (!Valid(a) || !Valid(b)) return false;
    return (bits_[Word(a, b)] & Mask(b)) != 0;
  }

 private:
  bool Valid(int p) const { return p >= 1 && p <= players_; }
  std::size_t Word(int row, int column) const {
    return static_cast<std::size_t>(row) * words_ + static_cast<std::size_t>(column) / 64;
  }
  static std::uint64_t Mask(int column) { return std::uint64_t{1} << (static_cast<unsigned>(column) % 64); }

  int players_;
  std::size_t words_;
  std::vector<std::uint64_t> bits_;
};

}  // namespace tavrock
