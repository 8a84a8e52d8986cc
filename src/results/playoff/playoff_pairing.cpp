/*
 * Seeds a knockout of 4, 8 or 16 from the standings and lets two seeded players change places by
 * hand. BuildPlayoffPairing ranks the active players, for the second tournament of a double
 * through SecondTournamentSeeds, and spreads them over the first-round slots with
 * PlayoffSeedOrder. ExchangePlayoffPlayers works on the rows made there and reads seeds and player
 * numbers back from fixed columns, so row layout and parsing must change together. Both build the
 * new grid aside, save it through WriteBothFiles and touch m.T.Playoff after the save has
 * succeeded.
 */
#include "results/playoff/playoff_pairing.h"

#include <array>

#include "core/files/atomic_file.h"
#include "core/format_mask.h"
#include "core/gen_sort.h"
#include "core/messages.h"
#include "core/standings.h"
#include "core/tournament_phase.h"
#include "messages/message_names.h"

namespace tavrock {

namespace {

// The index is slot - 1. The order of the pairs matters as much as the pairs: the winners of slots
// 1-2 and 3-4 meet next, so for 8 players the pair 1-8 leads to the pair 5-4, and seed 2 waits in
// the other half.
constexpr std::array<int, 4> kSeeds4{1, 4, 3, 2};
constexpr std::array<int, 8> kSeeds8{1, 8, 5, 4, 3, 6, 7, 2};
constexpr std::array<int, 16> kSeeds16{1, 16, 9, 8, 5, 12, 13, 4, 3, 14, 11, 6, 7, 10, 15, 2};

// Text that is long enough comes back uncut; without that test the unsigned subtraction would wrap
// round.
std::string ZeroPadded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), '0') + text;
}

// The match numbers of the stages after the first: stage by stage, in the
// odd slots, the third-place match last.
void SetLaterMatchNumbers(PlayoffGrid& g, int size) {
  // Numbering goes on after the size / 2 matches of the first round. For 8 players the semi-finals
  // get 5 and 6 in slots 1 and 3, the final 7 in slot 1 and the third-place match 8 in slot 3. The
  // last number thus equals the size, and EnterPlayoffResult recognises the match for third place
  // by that.
  int number = size / 2;
  for (int stage = 2, matches = size / 4; stage <= LastPlayoffStage(size); ++stage, matches /= 2) {
    const int count = stage == LastPlayoffStage(size) ? 2 : matches;
    for (int k = 1; k <= count; ++k) g.at(2 * k - 1, MatchColumn(stage)) = ++number;
  }
}

// Writes the seeding list, then the playoff file, as one save: when either
// write fails neither file changes. "" or the error text.
std::string WriteBothFiles(const Model& m, const SeedingList& seeding, bool quoted, int size,
                           const PlayoffGrid& grid) {
  FileSave save(m.DataDir);
  std::string error = WriteSeedingFileAt(SeedingFilePath(m), seeding, quoted);
  // The second write is skipped after a failed first one. Commit runs in either case, and its
  // error is returned when the writes gave none.
  if (error.empty()) error = WritePlayoffFileAt(m.T.PlayoffPath, size, grid);
  const std::string commit = save.Commit();
  return error.empty() ? commit : error;
}

// A separator has a "-" as its 4th character, which tells it apart from a player row, marked or
// not.
bool IsPlayerRow(const std::string& row) { return row.size() >= 4 && (row[3] == ' ' || row[3] == '*'); }

int NumberIn(const std::string& row, std::size_t first, std::size_t count) {
  if (row.size() < first + count) return 0;
  return PlayoffRowNumber(std::string_view(row).substr(first, count));
}

}  // namespace

int PlayoffSeedOrder(int size, int slot) {
  // The slot is checked first because the seed tables are indexed without a check: slot 5 of a
  // playoff of 4 gives 0.
  if (slot < 1 || slot > size) return 0;
  const std::size_t i = static_cast<std::size_t>(slot - 1);
  switch (size) {
    case 4:
      return kSeeds4[i];
    case 8:
      return kSeeds8[i];
    case 16:
      return kSeeds16[i];
    default:
      return 0;
  }
}

std::string PairingSeparatorRow() { return " " + std::string(32, '-'); }

std::string PairingPlayerRow(int seed, int playerNo, const std::string& name) {
  return FormatMask(seed, "@@@") + " (" + FormatMask(playerNo, "@@@") + ") " + name;
}

std::optional<int> PlayoffSizeEntry(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  // At most four digits are taken, so v stays at or below 9999 and cannot overflow. Whether a
  // playoff of that size exists is left to the caller.
  if (b == e || e - b > 4) return std::nullopt;
  int v = 0;
  for (std::size_t i = b; i < e; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    v = v * 10 + (text[i] - '0');
  }
  return v;
}

std::vector<int> SecondTournamentSeeds(const std::vector<CombinedEntry>& combined, std::size_t pointsWidth,
                                       int n, int firstWinner, int secondWinner, double secondWinnerPoints) {
  if (n < 1 || static_cast<int>(combined.size()) < n) return {};
  struct Place {
    int Player = 0;
    std::string Key;
    bool PointsAlone = false;  // the first winner, brought in by his total alone
  };
  std::vector<Place> places;
  for (int i = 0; i < n; ++i)
    places.push_back(
        {combined[static_cast<std::size_t>(i)].PlayerNo, combined[static_cast<std::size_t>(i)].Key});

  // The search starts behind place N, so a first winner already among the N keeps his place and
  // full key. Otherwise he pushes out the player of place N, and his key is cut to its points
  // part.
  for (std::size_t i = static_cast<std::size_t>(n); firstWinner > 0 && i < combined.size(); ++i) {
    if (combined[i].PlayerNo != firstWinner) continue;
    places.back() = {firstWinner, combined[i].Key.substr(0, pointsWidth), true};
    break;
  }

  bool secondAmong = false;
  for (const Place& pl : places) secondAmong = secondAmong || pl.Player == secondWinner;
  // With nobody to bring in, the places are returned without sorting, so a first winner who was
  // just brought in stays seed N.
  if (secondAmong || secondWinner <= 0) {
    std::vector<int> seeds;
    for (const Place& pl : places) seeds.push_back(pl.Player);
    return seeds;
  }

  std::string secondText = FormatMask(secondWinnerPoints, "000.0", '.');
  // Goes up from the lowest place and passes over the first winner. With N = 4 and the first
  // winner just put into place 4, the second winner takes place 3.
  for (std::size_t i = places.size(); i-- > 0;) {
    if (places[i].Player == firstWinner) continue;
    places[i] = {secondWinner, secondText, true};
    break;
  }
  // One width for the points of every key, so that texts order as numbers.
  const std::size_t width = std::max(pointsWidth, secondText.size());
  SortList list;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const Place& pl = places[i];
    // The zeros go in front of the points, so a full key keeps its tail and still lines up with
    // the bare totals: with pointsWidth 4 and width 5, "45.0" and its tail become "045.0" and the
    // same tail.
    const std::string key =
        pl.PointsAlone ? ZeroPadded(pl.Key, width) : std::string(width - pointsWidth, '0') + pl.Key;
    list.SetValue(list.Add(key), pl.Player);
  }
  std::vector<int> seeds;
  // Read from the back, because the highest key is seed 1.
  for (int k = list.Count() - 1; k >= 0; --k) seeds.push_back(list.ValueAt(k));
  return seeds;
}

PairingOutcome BuildPlayoffPairing(Model& m, Platform& p, const std::string& typed) {
  Tournament& t = m.T;
  PairingOutcome out;
  const bool second = IsSecondOfDouble(m);
  DoubleTotalsResult totals;
  if (second) {
    totals = CalcDoubleTotals(m, p);
  } else if (t.Standings.size() < 2 || t.Standings[1].PlayerNo == 0) {
    // Places count from 1 in Standings, and no player in the first place is taken as standings not
    // calculated yet.
    CalcStandings(m);
  }

  // A text that is no number becomes 0: the loop below stops at once, the count check passes and
  // the size check beeps.
  const int n = PlayoffSizeEntry(typed).value_or(0);
  std::vector<int> qualifiers;
  // Inactive players are passed over and the next one moves up: for N = 4 with the player of place
  // 2 inactive, places 1, 3, 4 and 5 qualify.
  for (int pos = 1; pos <= t.PlayerCount && pos < static_cast<int>(t.Standings.size()); ++pos) {
    if (static_cast<int>(qualifiers.size()) >= n) break;
    const int pno = t.Standings[static_cast<std::size_t>(pos)].PlayerNo;
    if (pno > 0 && IsActivePlayer(m.T, pno)) qualifiers.push_back(pno);
  }
  // The count comes before the size check, so 5 typed with three active players shows the message,
  // while with six it beeps.
  if (static_cast<int>(qualifiers.size()) < n) {
    ShowText(m, p, "Less than " + typed + " active players left", MsgIcon::None, MsgButtons::Ok, true);
    out.Result = PairingResult::TooFew;
    return out;
  }
  // Past this check there are exactly n qualifiers and n is at least 4, so qualifiers.front()
  // exists and seeds[seed - 1] stays in range.
  if (!PlayoffSizeEntry(typed) || !IsPlayoffSize(n) || t.ActivePlayers < n) {
    p.Beep();
    out.Result = PairingResult::InvalidSize;
    return out;
  }

  std::vector<int> seeds = qualifiers;  // the player of seed 1..N
  if (second) {
    std::vector<CombinedEntry> combined;
    for (const CombinedEntry& e : totals.Order)
      if (IsActivePlayer(m.T, e.PlayerNo)) combined.push_back(e);
    // The best active player of these standings counts as the second tournament's winner. His
    // points are looked up here because he may stand below place N in the combined order or be
    // absent from it.
    double secondPoints = 0;
    for (int pos = 1; pos < static_cast<int>(t.Standings.size()); ++pos)
      if (t.Standings[static_cast<std::size_t>(pos)].PlayerNo == qualifiers.front())
        secondPoints = t.Standings[static_cast<std::size_t>(pos)].Points;
    seeds = SecondTournamentSeeds(combined, totals.PointsWidth, n, totals.FirstWinner, qualifiers.front(),
                                  secondPoints);
    if (seeds.empty()) {
      p.Beep();
      out.Result = PairingResult::CombinedShort;
      return out;
    }
  }

  PlayoffGrid grid;
  SeedingList seeding;
  seeding.Method = SeedingMethodByStandings;
  std::vector<std::string> rows{PairingSeparatorRow()};
  // One pass keeps rows, seeding list and grid in the same slot order: for 4 players slots 1 to 4
  // take seeds 1, 4, 3 and 2, and slots 1 and 3 carry match numbers 1 and 2.
  for (int k = 1; k <= n; ++k) {
    const int seed = PlayoffSeedOrder(n, k);
    const int pno = seeds[static_cast<std::size_t>(seed - 1)];
    rows.push_back(PairingPlayerRow(seed, pno, PlayerNameOf(m.T, pno)));
    if (k % 2 == 0) rows.push_back(PairingSeparatorRow());
    seeding.Entries.push_back({seed, pno, PlayerNameOf(m.T, pno)});
    grid.at(k, PlayerColumn(1)) = pno;
    if (k % 2 == 1) grid.at(k, MatchColumn(1)) = (k + 1) / 2;
  }
  SetLaterMatchNumbers(grid, n);

  const std::string error = WriteBothFiles(m, seeding, true, n, grid);
  if (!error.empty()) {
    ShowSystemError(m, p, error);
    out.Result = PairingResult::WriteFailed;
    return out;
  }
  t.PlayoffSize = n;
  t.Playoff = grid;
  out.Result = PairingResult::Paired;
  out.ListRows = std::move(rows);
  return out;
}

ExchangeResult ExchangePlayoffPlayers(Model& m, Platform& p, std::vector<std::string>& rows, int row) {
  if (row < 0 || row >= static_cast<int>(rows.size())) return ExchangeResult::Ignored;
  std::string& clicked = rows[static_cast<std::size_t>(row)];
  if (clicked.size() < 4 || clicked[3] != ' ') return ExchangeResult::Ignored;
  // The scores are searched before anything is marked, so the first click of an exchange is
  // refused too. A 9-9 counts as a score here.
  for (int slot = 1; slot <= PlayoffSlots; ++slot)
    for (int stage = 1; stage <= 4; ++stage)
      if (m.T.Playoff.at(slot, ScoreColumn(stage)) > 0) {
        p.Beep();
        return ExchangeResult::Refused;
      }

  int marked = -1;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (IsPlayerRow(rows[i]) && rows[i][3] == '*') marked = static_cast<int>(i);
  if (marked < 0) {
    clicked[3] = '*';
    return ExchangeResult::Marked;
  }

  // Copied with the mark still set, so after a failed write the first row is still marked and the
  // next click can try again.
  const std::vector<std::string> before = rows;
  std::string& other = rows[static_cast<std::size_t>(marked)];
  // Whole rows change places, so each seed travels with its player. The "*" travels as well and
  // now stands in clicked; both marks are cleared.
  std::swap(clicked, other);
  clicked[3] = ' ';
  other[3] = ' ';

  PlayoffGrid grid = m.T.Playoff;
  SeedingList seeding;
  seeding.Method = Msg(m, MsgByTournamentOrganizers);
  int slot = 0;
  // Slots are counted over the player rows alone, since separators hold no player. Match numbers
  // and later stages stay as copied from the current grid.
  for (const std::string& r : rows) {
    if (!IsPlayerRow(r)) continue;
    const int pno = NumberIn(r, 5, 3);
    if (++slot <= PlayoffSlots) grid.at(slot, PlayerColumn(1)) = pno;
    seeding.Entries.push_back({NumberIn(r, 0, 3), pno, PlayerNameOf(m.T, pno)});
  }
  const std::string error = WriteBothFiles(m, seeding, false, m.T.PlayoffSize, grid);
  if (!error.empty()) {
    rows = before;
    ShowSystemError(m, p, error);
    return ExchangeResult::Failed;
  }
  m.T.Playoff = grid;
  return ExchangeResult::Exchanged;
}

}  // namespace tavrock
