#include "core/standings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "core/format_mask.h"
#include "core/gen_sort.h"
#include "core/round_slots.h"
#include "core/rounding.h"

namespace tavrock {
namespace {

// TiebreakWork value numbers shared by both methods.
constexpr int kPoints = 1;
constexpr int kResistance = 2;
constexpr int kMatchWins = 5;

// Read-only view of the round tables that never reads outside them: a round
// or slot beyond the table's dimensions reads as empty, an opponent outside
// 1..N (other than the bye marker) reads as no opponent.
//
// The player rounds of rounds 1..Cached() are read once, in the table's
// order, into a copy by player (each player's rounds side by side), as every
// step walks them player by player.
class Rounds {
 public:
  Rounds(const Tournament& t, int cached)
      : t_(t), n_(std::max(0, t.PlayerCount)), slots_(SlotCount(t)), cached_(std::max(0, cached)) {
    const PlayerRoundTable& g = t.PlayerRounds;
    opponents_.assign((static_cast<std::size_t>(n_) + 1) * Width(), 0);
    points_.assign(opponents_.size(), 0.0);
    const int rounds = std::min(cached_, g.Rounds());
    const int players = std::min(n_, g.PerRound());
    for (int r = 1; r <= rounds; ++r) {
      const PlayerRound* row = g.Row(r);
      for (int p = 1; p <= players; ++p) {
        const PlayerRound& e = row[p];
        const std::size_t i = static_cast<std::size_t>(p) * Width() + static_cast<std::size_t>(r);
        opponents_[i] = e.Opponent == ByeMarker || IsRealOpponent(e.Opponent) ? e.Opponent : 0;
        points_[i] = e.RoundPoints;
      }
    }
  }

  int Players() const { return n_; }
  int Slots() const { return slots_; }
  // The last round read; every walk below stays within 1..Cached().
  int Cached() const { return cached_; }

  // Player p's opponents (0 none, ByeMarker a bye) and round points by round
  // 0..Cached(), index 0 unused.
  const int* Opponents(int p) const { return &opponents_[static_cast<std::size_t>(p) * Width()]; }
  const double* Points(int p) const { return &points_[static_cast<std::size_t>(p) * Width()]; }
  bool IsRealOpponent(int o) const { return o >= 1 && o <= n_; }

  // Calls f(table) for every slot of the round that holds a table of two
  // players of this tournament.
  template <typename F>
  void ForEachTableOf(int round, F f) const {
    const MatchTable& g = t_.Matches;
    if (round < 1 || round > g.Rounds()) return;
    const MatchSlot* row = g.Row(round);
    const int last = std::min(slots_, g.PerRound());
    for (int s = 1; s <= last; ++s) {
      const MatchSlot& m = row[s];
      if (m.TableNo > 0 && IsRealOpponent(m.PlayerA) && IsRealOpponent(m.PlayerB)) f(m);
    }
  }

 private:
  std::size_t Width() const { return static_cast<std::size_t>(cached_) + 1; }
  const Tournament& t_;
  int n_;
  int slots_;
  int cached_;
  std::vector<int> opponents_;  // [player][round]
  std::vector<double> points_;  // [player][round]
};

// Scores of a table with 99 (the 0-0 mark) taken as 0.
int DuelScore(int score) { return score == ZeroZeroMark ? 0 : score; }

int RoundsCounted(const Tournament& t) {
  if (t.ProvisionalMode != 0 && t.Round.CurrentRound > 1) return t.Round.CurrentRound;
  return t.Round.RoundsCompleted;
}

int WindowStart(const Tournament& t) { return t.Round.CutRound > 0 ? t.Round.CutRound + 1 : 1; }

void ResetOutputs(Tournament& t) {
  const int n = std::max(0, t.PlayerCount);
  t.TiebreakWork.Resize(n);
  t.Standings.assign(static_cast<std::size_t>(n) + 1, StandingsRow{});
}

// Calls f(table) for every table of two players of this tournament in
// rounds first..last.
template <typename F>
void ForEachTable(const Rounds& rs, int first, int last, F f) {
  for (int r = first; r <= last; ++r) rs.ForEachTableOf(r, f);
}

// Calls f(o) for every real opponent o of player p in rounds first..last,
// once per round (an opponent met twice comes twice).
template <typename F>
void ForEachOpponent(const Rounds& rs, int p, int first, int last, F f) {
  const int* opponents = rs.Opponents(p);
  for (int r = std::max(first, 1); r <= std::min(last, rs.Cached()); ++r) {
    const int o = opponents[r];
    if (o != 0 && o != ByeMarker) f(o);
  }
}

// The duels of a table, with 99 (the 0-0 mark) taken as 0.
struct TableDuels {
  int A = 0;  // PlayerA's score
  int B = 0;  // PlayerB's score
  int Drawn = 0;
  int Played() const { return A + B + Drawn; }
};

TableDuels DuelsOf(const MatchSlot& m) { return {DuelScore(m.ScoreA), DuelScore(m.ScoreB), m.DrawnDuels}; }

// Match wins over rounds first..last, a drawn match (0-0 included) half a win
// each.
void AddMatchWins(Tournament& t, const Rounds& rs, int first, int last) {
  TiebreakWorkTable& w = t.TiebreakWork;
  ForEachTable(rs, first, last, [&](const MatchSlot& m) {
    if (m.ScoreA > m.ScoreB) {
      w.Row(m.PlayerA)[kMatchWins] += 1;
    } else if (m.ScoreB > m.ScoreA) {
      w.Row(m.PlayerB)[kMatchWins] += 1;
    } else {
      w.Row(m.PlayerA)[kMatchWins] += 0.5;
      w.Row(m.PlayerB)[kMatchWins] += 0.5;
    }
  });
}

void CalcPoints(Tournament& t, const Rounds& rs, int n) {
  for (int p = 1; p <= rs.Players(); ++p) {
    const double* points = rs.Points(p);
    double sum = 0;
    for (int r = 1; r <= n; ++r) sum += points[r];
    t.TiebreakWork.Row(p)[kPoints] = sum;
  }
}

// Resistance over rounds 1..n. Each opponent's points, less his bye points,
// are scaled to n rounds by the rounds he had a real opponent; the player's
// own byes and rounds without opponent are made up by n / k. Rounded only as
// the final sum (half away from zero), exact in the half-point mode.
void CalcResistance(Tournament& t, const Rounds& rs, int n) {
  const int players = rs.Players();
  std::vector<double> adjusted(static_cast<std::size_t>(players) + 1, 0.0);
  std::vector<int> played(static_cast<std::size_t>(players) + 1, 0);
  for (int o = 1; o <= players; ++o) {
    const int* opponents = rs.Opponents(o);
    const double* points = rs.Points(o);
    double byePoints = 0;
    int l = 0;
    for (int r = 1; r <= n; ++r) {
      if (opponents[r] == ByeMarker) {
        byePoints += points[r];
      } else if (opponents[r] != 0) {
        ++l;
      }
    }
    adjusted[static_cast<std::size_t>(o)] = t.TiebreakWork.Row(o)[kPoints] - byePoints;
    played[static_cast<std::size_t>(o)] = l;
  }
  for (int p = 1; p <= players; ++p) {
    double sum = 0;
    int k = 0;
    ForEachOpponent(rs, p, 1, n, [&](int o) {
      ++k;
      const double x = adjusted[static_cast<std::size_t>(o)];
      const int l = played[static_cast<std::size_t>(o)];
      if (l == n) {
        sum += x;
      } else if (l > 0) {
        sum += x * n / l;
      }
    });
    if (k > 0 && k < n) sum = sum * n / k;
    t.TiebreakWork.Row(p)[kResistance] = t.HalfPoints != 0 ? sum : RoundHalfAway(sum, 0);
  }
}

// One field of a ranking key: a value per player under a zero-padded mask.
struct KeyField {
  int Value = 0;  // TiebreakWork value number
  const char* Mask = "000";
};

// Ranks players 1..N by the fields in the sorter's first list, which is
// cleared first and left holding the keys; returns the player of each
// position 1..N, the greatest key first.
//
// Each field is the value formatted with its mask (so rounded to the mask's
// decimals) and then zero-padded on the left to the widest text of that field
// over all players. With equal widths the text order is the numeric order, so
// a resistance of 1000 or more ranks where it belongs; where every value fits
// its mask the keys are exactly the mask texts. All values are non-negative.
//
// The players are ordered by the rounded values themselves (RoundedUnits at
// the mask's decimals: equal units are equal texts), field by field, the
// later added player first among equal keys as the sorter reads them from
// its end; the key texts then go into the list in that order, so filling it
// takes no search.
std::vector<int> Rank(const Tournament& t, SortList& list, const std::vector<KeyField>& fields) {
  const int players = std::max(0, t.PlayerCount);
  const std::size_t count = fields.size();
  std::vector<int> decimals(count);
  for (std::size_t f = 0; f < count; ++f) decimals[f] = MaskDecimals(fields[f].Mask);
  // units[p * count + f]: field f of player p in units of its last place.
  std::vector<double> units((static_cast<std::size_t>(players) + 1) * count, 0.0);
  for (int p = 1; p <= players; ++p) {
    for (std::size_t f = 0; f < count; ++f) {
      const double u = RoundedUnits(t.TiebreakWork.Row(p)[fields[f].Value], decimals[f]);
      // A value that is not a number (never computed, but it must not break
      // the sort) ranks as its text "nan" would, above every digit.
      units[static_cast<std::size_t>(p) * count + f] = std::isnan(u) ? HUGE_VAL : u;
    }
  }
  std::vector<int> order(static_cast<std::size_t>(players) + 1, 0);
  for (int p = 1; p <= players; ++p) order[static_cast<std::size_t>(p)] = p;
  // Greater first; a tie goes to the greater player number.
  const auto before = [&](int a, int b) {
    const double* x = &units[static_cast<std::size_t>(a) * count];
    const double* y = &units[static_cast<std::size_t>(b) * count];
    for (std::size_t f = 0; f < count; ++f)
      if (x[f] != y[f]) return x[f] > y[f];
    return a > b;
  };
  std::sort(order.begin() + 1, order.end(), before);

  std::vector<std::string> texts(static_cast<std::size_t>(players) * count);
  std::vector<std::size_t> widths(count, 0);
  for (int p = 1; p <= players; ++p) {
    for (std::size_t f = 0; f < count; ++f) {
      std::string& text = texts[static_cast<std::size_t>(p - 1) * count + f];
      text = FormatMask(t.TiebreakWork.Row(p)[fields[f].Value], fields[f].Mask, '.');
      widths[f] = std::max(widths[f], text.size());
    }
  }
  list.Clear();
  std::string key;
  for (int k = players; k >= 1; --k) {
    const int p = order[static_cast<std::size_t>(k)];
    key.clear();
    for (std::size_t f = 0; f < count; ++f) {
      const std::string& text = texts[static_cast<std::size_t>(p - 1) * count + f];
      key.append(widths[f] - text.size(), '0');
      key += text;
    }
    list.SetValue(list.Append(key), p);
  }
  return order;
}

bool ConvertsPoints(const Tournament& t) { return t.Setup.PointConversion != 0; }

// The TiebreakWork value numbers that fill the columns of a position; 0 leaves
// the column 0. Column 3 is always the player number.
struct Columns {
  int Column1 = kPoints;
  int Column2 = kResistance;
  int Column4 = 0;
  int Column5 = 0;
  int Column6 = 0;
};

// Ranks the players by the key and fills the positions 1..N.
void FillStandings(Model& m, const std::vector<KeyField>& key, const Columns& c) {
  Tournament& t = m.T;
  const TiebreakWorkTable& w = t.TiebreakWork;
  const std::vector<int> order = Rank(t, m.Sorter.List1, key);
  for (int k = 1; k <= std::max(0, t.PlayerCount); ++k) {
    StandingsRow& row = t.Standings[static_cast<std::size_t>(k)];
    const int p = order[static_cast<std::size_t>(k)];
    const double* values = w.Row(p);
    const auto value = [&](int number) { return number == 0 ? 0.0 : values[number]; };
    row.Points = value(c.Column1);
    row.Resistance = value(c.Column2);
    row.PlayerNo = p;
    row.Tiebreak1 = value(c.Column4);
    row.Tiebreak2 = value(c.Column5);
    row.Tiebreak3 = value(c.Column6);
  }
}

// The ranking of the point score system and of match-win mode, shared by
// both methods. Returns false when neither applies.
bool RankSharedModes(Model& m, const Rounds& rs) {
  Tournament& t = m.T;
  if (!ConvertsPoints(t)) {
    FillStandings(m, {{kPoints, "000"}, {kResistance, "000.0"}}, Columns{});
    return true;
  }
  if (t.MatchWinPairing != 0) {
    // A bye of a completed round counts as a match won.
    for (int p = 1; p <= rs.Players(); ++p) {
      const int* opponents = rs.Opponents(p);
      for (int r = 1; r <= std::min(t.Round.RoundsCompleted, rs.Cached()); ++r) {
        if (opponents[r] == ByeMarker) t.TiebreakWork.Row(p)[kMatchWins] += 1;
      }
    }
    FillStandings(m, {{kMatchWins, "00.0"}}, Columns{kMatchWins, 0});
    return true;
  }
  return false;
}

// What both methods share: the outputs re-created, the rounds counted n, the
// window's first round, and points and resistance over rounds 1..n.
struct Calculation {
  explicit Calculation(Tournament& t)
      : rs(t, std::max(RoundsCounted(t), t.Round.RoundsCompleted)),
        n(RoundsCounted(t)),
        first(WindowStart(t)) {
    ResetOutputs(t);
    if (n >= 1) {
      CalcPoints(t, rs, n);
      CalcResistance(t, rs, n);
    }
  }
  const Rounds rs;
  const int n;
  const int first;
};

}  // namespace

void CalcStandings(Model& m) {
  if (m.T.Setup.TiebreakSystem != SumOfRatios) {
    CalcStandingsWinPercentage(m);
  } else {
    CalcStandingsSumOfRatios(m);
  }
}

void CalcStandingsSumOfRatios(Model& m) {
  // Value numbers of this method.
  constexpr int kMatchesPlayed = 3;
  constexpr int kDuelsPlayed = 4;
  constexpr int kDuelPoints = 6;
  constexpr int kMatchRatioSum = 7;
  constexpr int kDuelRatioSum = 8;

  Tournament& t = m.T;
  const Calculation c(t);
  const Rounds& rs = c.rs;
  TiebreakWorkTable& w = t.TiebreakWork;
  const bool windowHasCompletedRound = t.Round.CutRound <= 0 || t.Round.CutRound < t.Round.RoundsCompleted;

  if (c.n >= 1 && ConvertsPoints(t)) {
    if (t.MatchWinPairing != 0) {
      AddMatchWins(t, rs, 1, c.n);
    } else if (windowHasCompletedRound) {
      AddMatchWins(t, rs, c.first, c.n);
      ForEachTable(rs, c.first, c.n, [&](const MatchSlot& ms) {
        const TableDuels d = DuelsOf(ms);
        double* a = w.Row(ms.PlayerA);
        double* b = w.Row(ms.PlayerB);
        a[kDuelsPlayed] += d.Played();
        b[kDuelsPlayed] += d.Played();
        a[kDuelPoints] += d.A + d.Drawn / 2.0;
        b[kDuelPoints] += d.B + d.Drawn / 2.0;
      });
      for (int p = 1; p <= rs.Players(); ++p) {
        double* values = w.Row(p);
        ForEachOpponent(rs, p, c.first, c.n, [&](int) { values[kMatchesPlayed] += 1; });
      }
      // A player's own ratios and those of each of his opponents.
      const auto matchRatio = [&](const double* v) {
        return v[kMatchesPlayed] > 0 ? v[kMatchWins] / v[kMatchesPlayed] : 0.0;
      };
      const auto duelRatio = [&](const double* v) {
        return v[kDuelsPlayed] > 0 ? v[kDuelPoints] / v[kDuelsPlayed] : 0.0;
      };
      for (int p = 1; p <= rs.Players(); ++p) {
        double matchRatios = 0;
        double duelRatios = 0;
        ForEachOpponent(rs, p, c.first, c.n, [&](int o) {
          const double* opponent = w.Row(o);
          matchRatios += matchRatio(opponent);
          duelRatios += duelRatio(opponent);
        });
        double* values = w.Row(p);
        values[kMatchRatioSum] = matchRatios + matchRatio(values);
        values[kDuelRatioSum] = duelRatios + duelRatio(values);
      }
    }
  }

  if (RankSharedModes(m, rs)) return;
  FillStandings(
      m, {{kPoints, "000.0"}, {kMatchRatioSum, "00.000"}, {kDuelRatioSum, "00.000"}, {kResistance, "000.00"}},
      Columns{kPoints, kResistance, kMatchRatioSum, kDuelPoints, kDuelRatioSum});
}

void CalcStandingsWinPercentage(Model& m) {
  // Value numbers of this method.
  constexpr int kDrawnMatches = 3;
  constexpr int kDuelsPlayed = 4;
  constexpr int kDuelsWon = 6;
  constexpr int kDrawnDuels = 7;
  constexpr int kOppDuelsPlayed = 8;
  constexpr int kOppMatchPoints = 9;
  constexpr int kOppDuelsWon = 10;
  constexpr int kOppMatchWinPct = 11;
  constexpr int kOppDuelWinPct = 12;
  constexpr int kOwnDuelWinPct = 13;
  constexpr int kOppDrawnDuels = 14;

  Tournament& t = m.T;
  const Calculation c(t);
  const Rounds& rs = c.rs;
  TiebreakWorkTable& w = t.TiebreakWork;
  // Completed rounds of the window.
  const int completed = std::max(
      0, t.Round.CutRound > 0 ? t.Round.RoundsCompleted - t.Round.CutRound : t.Round.RoundsCompleted);

  if (c.n >= 1 && ConvertsPoints(t)) {
    if (t.MatchWinPairing != 0) {
      AddMatchWins(t, rs, 1, c.n);
    } else {
      ForEachTable(rs, c.first, c.n, [&](const MatchSlot& ms) {
        double* a = w.Row(ms.PlayerA);
        double* b = w.Row(ms.PlayerB);
        if (ms.ScoreA > ms.ScoreB) {
          a[kMatchWins] += 1;
        } else if (ms.ScoreB > ms.ScoreA) {
          b[kMatchWins] += 1;
        } else {
          a[kDrawnMatches] += 1;
          b[kDrawnMatches] += 1;
        }
        const TableDuels d = DuelsOf(ms);
        a[kDuelsPlayed] += d.Played();
        b[kDuelsPlayed] += d.Played();
        a[kDuelsWon] += d.A;
        b[kDuelsWon] += d.B;
        a[kDrawnDuels] += d.Drawn;
        b[kDrawnDuels] += d.Drawn;
      });
      if (completed > 0) {
        const double matchWon = t.Setup.MatchWonPoints;
        const double matchDrawn = t.Setup.MatchDrawnPoints;
        const double duelWon = t.Setup.DuelWonPoints;
        const double duelDrawn = t.Setup.DuelDrawnPoints;
        // Duel points over duels played, as a percentage.
        const auto duelWinPct = [&](double won, double drawn, double played) {
          return (won * duelWon + drawn * duelDrawn) / (played * duelWon) * 100;
        };
        for (int p = 1; p <= rs.Players(); ++p) {
          double* v = w.Row(p);
          ForEachOpponent(rs, p, c.first, c.n, [&](int o) {
            const double* opponent = w.Row(o);
            v[kOppDuelsPlayed] += opponent[kDuelsPlayed];
            v[kOppDuelsWon] += opponent[kDuelsWon];
            v[kOppDrawnDuels] += opponent[kDrawnDuels];
            // Each opponent counts at least one point per completed round.
            const double points = opponent[kMatchWins] * matchWon + opponent[kDrawnMatches] * matchDrawn;
            v[kOppMatchPoints] += std::max(points, static_cast<double>(completed));
          });
          if (t.Setup.MatchWonPoints > 0) {
            v[kOppMatchWinPct] =
                v[kOppMatchPoints] / (static_cast<double>(completed) * completed * matchWon) * 100;
          }
          if (t.Setup.DuelWonPoints >= 1) {
            if (v[kOppDuelsPlayed] > 0) {
              v[kOppDuelWinPct] = duelWinPct(v[kOppDuelsWon], v[kOppDrawnDuels], v[kOppDuelsPlayed]);
            }
            if (v[kDuelsPlayed] > 0) {
              v[kOwnDuelWinPct] = duelWinPct(v[kDuelsWon], v[kDrawnDuels], v[kDuelsPlayed]);
            }
          }
        }
      }
    }
  }

  if (RankSharedModes(m, rs)) return;
  FillStandings(m,
                {{kPoints, "000.0"},
                 {kOppMatchWinPct, "000.0000"},
                 {kOwnDuelWinPct, "000.0000"},
                 {kOppDuelWinPct, "000.0000"},
                 {kResistance, "000.00"}},
                Columns{kPoints, kResistance, kOppMatchWinPct, kOwnDuelWinPct, kOppDuelWinPct});
}

}  // namespace tavrock
