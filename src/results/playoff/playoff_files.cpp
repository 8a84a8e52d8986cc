/*
 * Reads and writes the two files of the playoff: the grid of matches, players and scores, and the
 * seeding list. Both readers check each item and build a local copy, so the caller's data changes
 * only when the whole file is good. The writers put their text on a stream, and the functions
 * ending in At collect that text in memory and replace the file with it. A few small helpers give
 * the valid sizes, the number of rounds and the state of the playoff.
 */
#include "results/playoff/playoff_files.h"

#include <cmath>
#include <sstream>

#include "core/files/atomic_file.h"
#include "core/files/item_io.h"
#include "core/messages.h"
#include "core/tournament_phase.h"

namespace tavrock {

namespace {

// A whole number within [lo, hi].
bool ReadWholeNumber(ItemReader& r, int lo, int hi, int& out) {
  double v = 0;
  // The range is tested before the cast, so the value fits an int; `out` is left alone on false.
  if (!r.ReadReal(v) || v != std::floor(v) || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

// The same, from an item read as text (the seeding list quotes its numbers).
bool WholeNumberText(const std::string& text, int& out) {
  std::istringstream in(text);
  ItemReader r(in);
  // AtEnd refuses text with something after the number, such as two numbers in one item.
  return ReadWholeNumber(r, -32768, 32767, out) && r.AtEnd();
}

}  // namespace

bool IsPlayoffSize(int size) { return size == 4 || size == 8 || size == 16; }

int LastPlayoffStage(int size) {
  // The number of rounds until one player is left: 16 entries need 4. An invalid size gives 0.
  switch (size) {
    case 4:
      return 2;
    case 8:
      return 3;
    case 16:
      return 4;
    default:
      return 0;
  }
}

PlayoffState PlayoffStateOf(const Model& m) {
  if (!PlayoffExists(m)) return PlayoffState::None;
  // Until the Swiss part is complete its standings can still change, so the pairing counts as
  // provisional.
  return IsSwissComplete(m) ? PlayoffState::Paired : PlayoffState::Provisional;
}

void WritePlayoffFile(std::ostream& out, int size, const PlayoffGrid& grid) {
  ItemWriter w(out);
  w.Int(size);
  w.EndLine();
  // Slot by slot, and within a slot column by column. The file has no labels, so ReadPlayoffFile
  // must loop in the same order.
  for (int slot = 1; slot <= PlayoffSlots; ++slot) {
    for (int col = 1; col <= PlayoffColumns; ++col) {
      w.Int(grid.at(slot, col));
      w.EndLine();
    }
  }
}

bool ReadPlayoffFile(std::istream& in, int players, int& size, PlayoffGrid& grid) {
  ItemReader r(in);
  int readSize = 0;
  // The range test up to 16 comes first; of the numbers left, 4, 8 and 16 are accepted.
  if (!ReadWholeNumber(r, 0, 16, readSize) || !IsPlayoffSize(readSize)) return false;
  PlayoffGrid read;
  for (int slot = 1; slot <= PlayoffSlots; ++slot) {
    for (int col = 1; col <= PlayoffColumns; ++col) {
      // Columns 3s-2 hold match numbers, 3s-1 player numbers, 3s scores.
      const int kind = col % 3;
      // Column 1 is a match number, column 2 a player and column 3 a score, then the pattern
      // repeats. NotPlayedScore is the highest score allowed, and 0 is accepted in all three
      // kinds.
      const int hi = kind == 1 ? PlayoffSlots : kind == 2 ? players : NotPlayedScore;
      if (!ReadWholeNumber(r, 0, hi < 0 ? 0 : hi, read.at(slot, col))) return false;
    }
  }
  size = readSize;
  grid = read;
  return true;
}

PlayoffLoadResult LoadPlayoffGrid(Model& m, std::string* errorText) {
  const FileReadResult file = ReadWholeFile(m.T.PlayoffPath);
  if (errorText) *errorText = file.ErrorText;
  if (file.Status == ReadStatus::Missing) return PlayoffLoadResult::Missing;
  if (file.Status == ReadStatus::Denied) return PlayoffLoadResult::Denied;
  if (file.Status != ReadStatus::Ok) return PlayoffLoadResult::Malformed;
  std::istringstream in(file.Content);
  // Size and grid go straight into the model, which keeps its old ones if the file is malformed.
  return ReadPlayoffFile(in, m.T.PlayerCount, m.T.PlayoffSize, m.T.Playoff) ? PlayoffLoadResult::Loaded
                                                                            : PlayoffLoadResult::Malformed;
}

std::string WritePlayoffFileAt(const std::string& path, int size, const PlayoffGrid& grid) {
  std::ostringstream out;
  WritePlayoffFile(out, size, grid);
  return ReplaceFile(path, out.str());
}

void DeletePlayoffFile(const Model& m) {
  // Without a path there is no playoff file to remove.
  if (!m.T.PlayoffPath.empty()) RemoveFileAnyCase(m.T.PlayoffPath);
}

std::string SeedingFilePath(const Model& m) { return m.DataDir + SeedingFileName; }

void WriteSeedingList(std::ostream& out, const SeedingList& list, bool quotedNumbers) {
  ItemWriter w(out);
  w.Text(list.Method);
  w.EndLine();
  for (const SeedingEntry& e : list.Entries) {
    // The quotes are the only difference between the two forms; the order of the items is the
    // same.
    if (quotedNumbers) {
      w.Text(std::to_string(e.Seed));
      w.Text(std::to_string(e.PlayerNo));
    } else {
      w.Int(e.Seed);
      w.Int(e.PlayerNo);
    }
    w.Text(e.Name);
    w.EndLine();
  }
}

bool ReadSeedingList(std::istream& in, SeedingList& list) {
  ItemReader r(in);
  SeedingList read;
  if (!r.ReadText(read.Method)) return false;
  while (!r.AtEnd()) {
    // Tested before the next entry is read, so exactly MaxSeedingEntries are accepted and one more
    // makes the whole list invalid instead of being dropped.
    if (static_cast<int>(read.Entries.size()) == MaxSeedingEntries) return false;
    SeedingEntry e;
    std::string seed, number;
    if (!r.ReadText(seed) || !r.ReadText(number) || !r.ReadText(e.Name)) return false;
    // The numbers may be negative here; no check against the number of players is made at this
    // point.
    if (!WholeNumberText(seed, e.Seed) || !WholeNumberText(number, e.PlayerNo)) return false;
    read.Entries.push_back(std::move(e));
  }
  list = std::move(read);
  return true;
}

std::string WriteSeedingFileAt(const std::string& path, const SeedingList& list, bool quotedNumbers) {
  std::ostringstream out;
  WriteSeedingList(out, list, quotedNumbers);
  return ReplaceFile(path, out.str());
}

int PlayoffRowNumber(std::string_view field) {
  int v = 0;
  bool any = false;
  for (const char c : field) {
    if (c >= '0' && c <= '9') {
      v = v * 10 + (c - '0');
      any = true;
    } else if (c != ' ' || any) {
      return 0;
    }
  }
  return v;
}

}  // namespace tavrock
