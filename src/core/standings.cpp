#include "core/standings.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "core/format_mask.h"
#include "core/gen_sort.h"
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
  explicit Rounds(const Tournament& t)
      : t_(t), n_(std::max(0, t.PlayerCount)), slots_(std::max(0, t.PlayerCount / 2)) {}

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

// Match wins over rounds first..last, a drawn match (0-0 included) half a win
// each.
void AddMatchWins(Tournament& t, const Rounds& rs, int first, int last) {
  TiebreakWorkTable& w = t.TiebreakWork;
  for (int r = first; r <= last; ++r) {
    for (int s = 1; s <= rs.Slots(); ++s) {
      const MatchSlot* m = rs.Table(r, s);
      if (m == nullptr) continue;
      if (m->ScoreA > m->ScoreB) {
        w.at(kMatchWins, m->PlayerA) += 1;
      } else if (m->ScoreB > m->ScoreA) {
        w.at(kMatchWins, m->PlayerB) += 1;
      } else {
        w.at(kMatchWins, m->PlayerA) += 0.5;
        w.at(kMatchWins, m->PlayerB) += 0.5;
      }
    }
  }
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
    for (int r = 1; r <= n; ++r) {
      const int o = rs.Opponent(r, p);
      if (!rs.IsRealOpponent(o)) continue;
      ++k;
      const double x = adjusted[static_cast<std::size_t>(o)];
      const int l = played[static_cast<std::size_t>(o)];
      if (l == n) {
        sum += x;
      } else if (l > 0) {
        sum += x * n / l;
      }
    }
    if (k > 0 && k < n) sum = sum * n / k;
    t.TiebreakWork.at(kResistance, p) = t.HalfPoints != 0 ? sum : RoundHalfAway(sum, 0);
  }
}

// One field of a ranking key: a value per player under a zero-padded mask.
struct KeyField {
  int Value = 0;  // TiebreakWork value number
  const char* Mask = "000";
};

// Ranks players 1..N by the fields, greatest key first, and returns the
// player of each position 1..N.
//
// Each field is the value formatted with its mask (so rounded to the mask's
// decimals) and then zero-padded on the left to the widest text of that field
// over all players. With equal widths the text order is the numeric order, so
// a resistance of 1000 or more ranks where it belongs; where every value fits
// its mask the keys are exactly the mask texts. All values are non-negative.
std::vector<int> Rank(const Tournament& t, const std::vector<KeyField>& fields) {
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
  SortList list;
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

// The ranking of the point score system and of match-win mode, shared by
// both methods. Returns false when neither applies.
bool RankSharedModes(Tournament& t, const Rounds& rs) {
  TiebreakWorkTable& w = t.TiebreakWork;
  if (!ConvertsPoints(t)) {
    const std::vector<int> order = Rank(t, {{kPoints, "000"}, {kResistance, "000.0"}});
    for (int k = 1; k <= rs.Players(); ++k) {
      StandingsRow& row = t.Standings[static_cast<std::size_t>(k)];
      const int p = order[static_cast<std::size_t>(k)];
      row.Points = w.at(kPoints, p);
      row.Resistance = w.at(kResistance, p);
      row.PlayerNo = p;
    }
    return true;
  }
  if (t.MatchWinPairing != 0) {
    // A bye of a completed round counts as a match won.
    for (int p = 1; p <= rs.Players(); ++p) {
      for (int r = 1; r <= t.Round.RoundsCompleted; ++r) {
        if (rs.Opponent(r, p) == ByeMarker) w.at(kMatchWins, p) += 1;
      }
    }
    const std::vector<int> order = Rank(t, {{kMatchWins, "00.0"}});
    for (int k = 1; k <= rs.Players(); ++k) {
      StandingsRow& row = t.Standings[static_cast<std::size_t>(k)];
      const int p = order[static_cast<std::size_t>(k)];
      row.Points = w.at(kMatchWins, p);
      row.PlayerNo = p;
    }
    return true;
  }
  return false;
}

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
  ResetOutputs(t);
  const Rounds rs(t);
  TiebreakWorkTable& w = t.TiebreakWork;
  const int n = RoundsCounted(t);
  const bool matchWin = t.MatchWinPairing != 0;

  if (n >= 1) {
    const int first = WindowStart(t);
    const bool windowHasCompletedRound = t.Round.CutRound <= 0 || t.Round.CutRound < t.Round.RoundsCompleted;
    CalcPoints(t, rs, n);
    if (ConvertsPoints(t)) {
      if (matchWin) {
        AddMatchWins(t, rs, 1, n);
      } else if (windowHasCompletedRound) {
        AddMatchWins(t, rs, first, n);
        for (int r = first; r <= n; ++r) {
          for (int s = 1; s <= rs.Slots(); ++s) {
            const MatchSlot* ms = rs.Table(r, s);
            if (ms == nullptr) continue;
            const int a = DuelScore(ms->ScoreA);
            const int b = DuelScore(ms->ScoreB);
            const int duels = a + b + ms->DrawnDuels;
            w.at(kDuelsPlayed, ms->PlayerA) += duels;
            w.at(kDuelsPlayed, ms->PlayerB) += duels;
            w.at(kDuelPoints, ms->PlayerA) += a + ms->DrawnDuels / 2.0;
            w.at(kDuelPoints, ms->PlayerB) += b + ms->DrawnDuels / 2.0;
          }
        }
        for (int p = 1; p <= rs.Players(); ++p) {
          int played = 0;
          for (int r = first; r <= n; ++r) {
            if (rs.IsRealOpponent(rs.Opponent(r, p))) ++played;
          }
          w.at(kMatchesPlayed, p) = played;
        }
      }
    }
    CalcResistance(t, rs, n);
    if (ConvertsPoints(t) && !matchWin && windowHasCompletedRound) {
      for (int p = 1; p <= rs.Players(); ++p) {
        double matchRatios = 0;
        double duelRatios = 0;
        for (int r = first; r <= n; ++r) {
          const int o = rs.Opponent(r, p);
          if (!rs.IsRealOpponent(o)) continue;
          if (w.at(kMatchesPlayed, o) > 0) matchRatios += w.at(kMatchWins, o) / w.at(kMatchesPlayed, o);
          if (w.at(kDuelsPlayed, o) > 0) duelRatios += w.at(kDuelPoints, o) / w.at(kDuelsPlayed, o);
        }
        if (w.at(kMatchesPlayed, p) > 0) matchRatios += w.at(kMatchWins, p) / w.at(kMatchesPlayed, p);
        if (w.at(kDuelsPlayed, p) > 0) duelRatios += w.at(kDuelPoints, p) / w.at(kDuelsPlayed, p);
        w.at(kMatchRatioSum, p) = matchRatios;
        w.at(kDuelRatioSum, p) = duelRatios;
      }
    }
  }

  if (RankSharedModes(t, rs)) return;
  const std::vector<int> order = Rank(
      t,
      {{kPoints, "000.0"}, {kMatchRatioSum, "00.000"}, {kDuelRatioSum, "00.000"}, {kResistance, "000.00"}});
  for (int k = 1; k <= rs.Players(); ++k) {
    StandingsRow& row = t.Standings[static_cast<std::size_t>(k)];
    const int p = order[static_cast<std::size_t>(k)];
    row.Points = w.at(kPoints, p);
    row.Resistance = w.at(kResistance, p);
    row.PlayerNo = p;
    row.Tiebreak1 = w.at(kMatchRatioSum, p);
    row.Tiebreak2 = w.at(kDuelPoints, p);
    row.Tiebreak3 = w.at(kDuelRatioSum, p);
  }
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
  ResetOutputs(t);
  const Rounds rs(t);
  TiebreakWorkTable& w = t.TiebreakWork;
  const int n = RoundsCounted(t);
  const bool matchWin = t.MatchWinPairing != 0;

  if (n >= 1) {
    const int first = WindowStart(t);
    // Completed rounds of the window.
    const int completed = std::max(
        0, t.Round.CutRound > 0 ? t.Round.RoundsCompleted - t.Round.CutRound : t.Round.RoundsCompleted);
    CalcPoints(t, rs, n);
    CalcResistance(t, rs, n);
    if (ConvertsPoints(t)) {
      if (matchWin) {
        AddMatchWins(t, rs, 1, n);
      } else {
        for (int r = first; r <= n; ++r) {
          for (int s = 1; s <= rs.Slots(); ++s) {
            const MatchSlot* ms = rs.Table(r, s);
            if (ms == nullptr) continue;
            if (ms->ScoreA > ms->ScoreB) {
              w.at(kMatchWins, ms->PlayerA) += 1;
            } else if (ms->ScoreB > ms->ScoreA) {
              w.at(kMatchWins, ms->PlayerB) += 1;
            } else {
              w.at(kDrawnMatches, ms->PlayerA) += 1;
              w.at(kDrawnMatches, ms->PlayerB) += 1;
            }
            const int a = DuelScore(ms->ScoreA);
            const int b = DuelScore(ms->ScoreB);
            const int duels = a + b + ms->DrawnDuels;
            w.at(kDuelsPlayed, ms->PlayerA) += duels;
            w.at(kDuelsPlayed, ms->PlayerB) += duels;
            w.at(kDuelsWon, ms->PlayerA) += a;
            w.at(kDuelsWon, ms->PlayerB) += b;
            w.at(kDrawnDuels, ms->PlayerA) += ms->DrawnDuels;
            w.at(kDrawnDuels, ms->PlayerB) += ms->DrawnDuels;
          }
        }
        if (completed > 0) {
          const double matchWon = t.Setup.MatchWonPoints;
          const double matchDrawn = t.Setup.MatchDrawnPoints;
          const double duelWon = t.Setup.DuelWonPoints;
          const double duelDrawn = t.Setup.DuelDrawnPoints;
          for (int p = 1; p <= rs.Players(); ++p) {
            for (int r = first; r <= n; ++r) {
              const int o = rs.Opponent(r, p);
              if (!rs.IsRealOpponent(o)) continue;
              w.at(kOppDuelsPlayed, p) += w.at(kDuelsPlayed, o);
              w.at(kOppDuelsWon, p) += w.at(kDuelsWon, o);
              w.at(kOppDrawnDuels, p) += w.at(kDrawnDuels, o);
              // Each opponent counts at least one point per completed round.
              const double points = w.at(kMatchWins, o) * matchWon + w.at(kDrawnMatches, o) * matchDrawn;
              w.at(kOppMatchPoints, p) += std::max(points, static_cast<double>(completed));
            }
            if (t.Setup.MatchWonPoints > 0) {
              w.at(kOppMatchWinPct, p) =
                  w.at(kOppMatchPoints, p) / (static_cast<double>(completed) * completed * matchWon) * 100;
            }
            if (t.Setup.DuelWonPoints >= 1) {
              if (w.at(kOppDuelsPlayed, p) > 0) {
                w.at(kOppDuelWinPct, p) =
                    (w.at(kOppDuelsWon, p) * duelWon + w.at(kOppDrawnDuels, p) * duelDrawn) /
                    (w.at(kOppDuelsPlayed, p) * duelWon) * 100;
              }
              if (w.at(kDuelsPlayed, p) > 0) {
                w.at(kOwnDuelWinPct, p) = (w.at(kDuelsWon, p) * duelWon + w.at(kDrawnDuels, p) * duelDrawn) /
                                          (w.at(kDuelsPlayed, p) * duelWon) * 100;
              }
            }
          }
        }
      }
    }
  }

  if (RankSharedModes(t, rs)) return;
  const std::vector<int> order = Rank(t, {{kPoints, "000.0"},
                                          {kOppMatchWinPct, "000.0000"},
                                          {kOwnDuelWinPct, "000.0000"},
                                          {kOppDuelWinPct, "000.0000"},
                                          {kResistance, "000.00"}});
  for (int k = 1; k <= rs.Players(); ++k) {
    StandingsRow& row = t.Standings[static_cast<std::size_t>(k)];
    const int p = order[static_cast<std::size_t>(k)];
    row.Points = w.at(kPoints, p);
    row.Resistance = w.at(kResistance, p);
    row.PlayerNo = p;
    row.Tiebreak1 = w.at(kOppMatchWinPct, p);
    row.Tiebreak2 = w.at(kOwnDuelWinPct, p);
    row.Tiebreak3 = w.at(kOppDuelWinPct, p);
  }
}

}  // namespace tavrock
