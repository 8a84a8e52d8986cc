#include "core/standings.h"

#include <algorithm>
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
class Rounds {
 public:
  explicit Rounds(const Tournament& t) : t_(t), n_(std::max(0, t.PlayerCount)), slots_(SlotCount(t)) {}

  int Players() const { return n_; }
  int Slots() const { return slots_; }

  int Opponent(int round, int player) const {
    const PlayerRoundTable& g = t_.PlayerRounds;
    if (round < 1 || round > g.Rounds() || player < 1 || player > g.PerRound()) return 0;
    const int o = g.at(round, player).Opponent;
    if (o == ByeMarker) return ByeMarker;
    return (o >= 1 && o <= n_) ? o : 0;
  }
  double RoundPoints(int round, int player) const {
    const PlayerRoundTable& g = t_.PlayerRounds;
    if (round < 1 || round > g.Rounds() || player < 1 || player > g.PerRound()) return 0;
    return g.at(round, player).RoundPoints;
  }
  bool IsRealOpponent(int o) const { return o >= 1 && o <= n_; }

  // The slot when it holds a table of two players of this tournament, else
  // nullptr.
  const MatchSlot* Table(int round, int slot) const {
    const MatchTable& g = t_.Matches;
    if (round < 1 || round > g.Rounds() || slot < 1 || slot > g.PerRound()) return nullptr;
    const MatchSlot& s = g.at(round, slot);
    if (s.TableNo <= 0 || !IsRealOpponent(s.PlayerA) || !IsRealOpponent(s.PlayerB)) return nullptr;
    return &s;
  }

 private:
  const Tournament& t_;
  int n_;
  int slots_;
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
  for (int r = first; r <= last; ++r) {
    for (int s = 1; s <= rs.Slots(); ++s) {
      if (const MatchSlot* m = rs.Table(r, s)) f(*m);
    }
  }
}

// Calls f(o) for every real opponent o of player p in rounds first..last,
// once per round (an opponent met twice comes twice).
template <typename F>
void ForEachOpponent(const Rounds& rs, int p, int first, int last, F f) {
  for (int r = first; r <= last; ++r) {
    const int o = rs.Opponent(r, p);
    if (rs.IsRealOpponent(o)) f(o);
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
      w.at(kMatchWins, m.PlayerA) += 1;
    } else if (m.ScoreB > m.ScoreA) {
      w.at(kMatchWins, m.PlayerB) += 1;
    } else {
      w.at(kMatchWins, m.PlayerA) += 0.5;
      w.at(kMatchWins, m.PlayerB) += 0.5;
    }
  });
}

void CalcPoints(Tournament& t, const Rounds& rs, int n) {
  for (int p = 1; p <= rs.Players(); ++p) {
    double sum = 0;
    for (int r = 1; r <= n; ++r) sum += rs.RoundPoints(r, p);
    t.TiebreakWork.at(kPoints, p) = sum;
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
    double byePoints = 0;
    int l = 0;
    for (int r = 1; r <= n; ++r) {
      const int x = rs.Opponent(r, o);
      if (x == ByeMarker) byePoints += rs.RoundPoints(r, o);
      if (rs.IsRealOpponent(x)) ++l;
    }
    adjusted[static_cast<std::size_t>(o)] = t.TiebreakWork.at(kPoints, o) - byePoints;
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
    t.TiebreakWork.at(kResistance, p) = t.HalfPoints != 0 ? sum : RoundHalfAway(sum, 0);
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
std::vector<int> Rank(const Tournament& t, SortList& list, const std::vector<KeyField>& fields) {
  const int players = std::max(0, t.PlayerCount);
  std::vector<std::vector<std::string>> texts(fields.size());
  std::vector<std::size_t> widths(fields.size(), 0);
  for (std::size_t f = 0; f < fields.size(); ++f) {
    texts[f].resize(static_cast<std::size_t>(players) + 1);
    for (int p = 1; p <= players; ++p) {
      std::string& text = texts[f][static_cast<std::size_t>(p)];
      text = FormatMask(t.TiebreakWork.at(fields[f].Value, p), fields[f].Mask, '.');
      widths[f] = std::max(widths[f], text.size());
    }
  }
  list.Clear();
  for (int p = 1; p <= players; ++p) {
    std::string key;
    for (std::size_t f = 0; f < fields.size(); ++f) {
      const std::string& text = texts[f][static_cast<std::size_t>(p)];
      key.append(widths[f] - text.size(), '0');
      key += text;
    }
    list.SetValue(list.Add(key), p);
  }
  std::vector<int> order(static_cast<std::size_t>(players) + 1, 0);
  for (int k = 1; k <= list.Count(); ++k) order[static_cast<std::size_t>(k)] = list.ValueAt(list.Count() - k);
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
  const auto value = [&](int number, int p) { return number == 0 ? 0.0 : w.at(number, p); };
  for (int k = 1; k <= std::max(0, t.PlayerCount); ++k) {
    StandingsRow& row = t.Standings[static_cast<std::size_t>(k)];
    const int p = order[static_cast<std::size_t>(k)];
    row.Points = value(c.Column1, p);
    row.Resistance = value(c.Column2, p);
    row.PlayerNo = p;
    row.Tiebreak1 = value(c.Column4, p);
    row.Tiebreak2 = value(c.Column5, p);
    row.Tiebreak3 = value(c.Column6, p);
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
      for (int r = 1; r <= t.Round.RoundsCompleted; ++r) {
        if (rs.Opponent(r, p) == ByeMarker) t.TiebreakWork.at(kMatchWins, p) += 1;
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
  explicit Calculation(Tournament& t) : rs(t), n(RoundsCounted(t)), first(WindowStart(t)) {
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
        w.at(kDuelsPlayed, ms.PlayerA) += d.Played();
        w.at(kDuelsPlayed, ms.PlayerB) += d.Played();
        w.at(kDuelPoints, ms.PlayerA) += d.A + d.Drawn / 2.0;
        w.at(kDuelPoints, ms.PlayerB) += d.B + d.Drawn / 2.0;
      });
      for (int p = 1; p <= rs.Players(); ++p) {
        ForEachOpponent(rs, p, c.first, c.n, [&](int) { w.at(kMatchesPlayed, p) += 1; });
      }
      // A player's own ratios and those of each of his opponents.
      const auto matchRatio = [&](int p) {
        return w.at(kMatchesPlayed, p) > 0 ? w.at(kMatchWins, p) / w.at(kMatchesPlayed, p) : 0.0;
      };
      const auto duelRatio = [&](int p) {
        return w.at(kDuelsPlayed, p) > 0 ? w.at(kDuelPoints, p) / w.at(kDuelsPlayed, p) : 0.0;
      };
      for (int p = 1; p <= rs.Players(); ++p) {
        double matchRatios = 0;
        double duelRatios = 0;
        ForEachOpponent(rs, p, c.first, c.n, [&](int o) {
          matchRatios += matchRatio(o);
          duelRatios += duelRatio(o);
        });
        w.at(kMatchRatioSum, p) = matchRatios + matchRatio(p);
        w.at(kDuelRatioSum, p) = duelRatios + duelRatio(p);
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
        if (ms.ScoreA > ms.ScoreB) {
          w.at(kMatchWins, ms.PlayerA) += 1;
        } else if (ms.ScoreB > ms.ScoreA) {
          w.at(kMatchWins, ms.PlayerB) += 1;
        } else {
          w.at(kDrawnMatches, ms.PlayerA) += 1;
          w.at(kDrawnMatches, ms.PlayerB) += 1;
        }
        const TableDuels d = DuelsOf(ms);
        w.at(kDuelsPlayed, ms.PlayerA) += d.Played();
        w.at(kDuelsPlayed, ms.PlayerB) += d.Played();
        w.at(kDuelsWon, ms.PlayerA) += d.A;
        w.at(kDuelsWon, ms.PlayerB) += d.B;
        w.at(kDrawnDuels, ms.PlayerA) += d.Drawn;
        w.at(kDrawnDuels, ms.PlayerB) += d.Drawn;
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
          ForEachOpponent(rs, p, c.first, c.n, [&](int o) {
            w.at(kOppDuelsPlayed, p) += w.at(kDuelsPlayed, o);
            w.at(kOppDuelsWon, p) += w.at(kDuelsWon, o);
            w.at(kOppDrawnDuels, p) += w.at(kDrawnDuels, o);
            // Each opponent counts at least one point per completed round.
            const double points = w.at(kMatchWins, o) * matchWon + w.at(kDrawnMatches, o) * matchDrawn;
            w.at(kOppMatchPoints, p) += std::max(points, static_cast<double>(completed));
          });
          if (t.Setup.MatchWonPoints > 0) {
            w.at(kOppMatchWinPct, p) =
                w.at(kOppMatchPoints, p) / (static_cast<double>(completed) * completed * matchWon) * 100;
          }
          if (t.Setup.DuelWonPoints >= 1) {
            if (w.at(kOppDuelsPlayed, p) > 0) {
              w.at(kOppDuelWinPct, p) =
                  duelWinPct(w.at(kOppDuelsWon, p), w.at(kOppDrawnDuels, p), w.at(kOppDuelsPlayed, p));
            }
            if (w.at(kDuelsPlayed, p) > 0) {
              w.at(kOwnDuelWinPct, p) =
                  duelWinPct(w.at(kDuelsWon, p), w.at(kDrawnDuels, p), w.at(kDuelsPlayed, p));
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
