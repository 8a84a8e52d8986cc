#include "draw/draw_engine.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <stdexcept>

#include "core/round_slots.h"
#include "draw/met_matrix.h"
#include "draw/split_list.h"

namespace tavrock {

int PickFrom(Platform& platform, int n) {
  if (n < 1) throw std::logic_error("pick from an empty range");
  double r = platform.Random();
  int x = static_cast<int>(static_cast<double>(n) * r) + 1;
  return std::clamp(x, 1, n);  // a generator that returns 1.0 or less than 0 still gives a valid pick
}

namespace {

// A failed check of the engine: ends the draw with stop 444.
struct EngineCheckFailed {};

// One rank row of the work list: the standings' column 3 (0 once the player
// is left out, has a bye or is paired) and column 1.
struct WorkPosition {
  int Player = 0;
  double Score = 0;
};

class Engine {
 public:
  Engine(const Tournament& t, Platform& platform, const DrawOptions& options)
      : t_(t), platform_(platform), options_(options) {}

  DrawPlan Run() {
    try {
      Prepare();
      if (!LeaveOutsAndUpfrontByes()) return plan_;
      ChooseMethod();
      if (split_) BuildSplitList();
      GiveDrawnBye();
      CountPlayersToPair();
      if (C_ == 0) {
        if (split_)
          PairSplit();
        else
          PairRandom();
      } else if (!PairLaterRound()) {
        plan_.Outcome = DrawOutcome::Stop442;
        return plan_;
      }
      AssignTables();
      plan_.Outcome = DrawOutcome::Success;
    } catch (const EngineCheckFailed&) {
      plan_.Outcome = DrawOutcome::Stop444;
    } catch (const std::exception&) {  // a table read out of its bounds
      plan_.Outcome = DrawOutcome::Stop444;
    }
    return plan_;
  }

 private:
  void Check(bool condition) const {
    if (!condition) throw EngineCheckFailed{};
  }

  const PlayerRecord& PlayerOf(int p) const { return t_.Players[static_cast<std::size_t>(p)]; }
  bool TakesPart(int p) const { return PlayerOf(p).StatusCode == StatusActive; }
  bool HasUpfrontBye(int p) const { return PlayerOf(p).UpfrontByes >= H_; }

  void Prepare() {
    N_ = t_.PlayerCount;
    C_ = t_.Round.RoundsCompleted;
    H_ = C_ + 1;
    G_ = t_.ActivePlayers;
    plan_.Round = H_;
    Check(N_ >= 0 && C_ >= 0);
    // A pending round is withdrawn by the draw command first; drawing over
    // it would lose its pairing and results.
    Check(t_.Round.CurrentRound <= C_);
    Check(t_.Players.size() > static_cast<std::size_t>(N_));
    Check(t_.Standings.size() > static_cast<std::size_t>(N_));
    Check(H_ <= t_.PlayerRounds.Rounds() && N_ <= t_.PlayerRounds.PerRound());
    Check(H_ <= t_.Matches.Rounds() && N_ / 2 <= t_.Matches.PerRound());

    // The work list: every player 1..N at exactly one position.
    positions_.assign(static_cast<std::size_t>(N_) + 1, WorkPosition{});
    std::vector<char> seen(static_cast<std::size_t>(N_) + 1, 0);
    for (int k = 1; k <= N_; ++k) {
      const StandingsRow& row = t_.Standings[static_cast<std::size_t>(k)];
      Check(row.PlayerNo >= 1 && row.PlayerNo <= N_ && !seen[static_cast<std::size_t>(row.PlayerNo)]);
      seen[static_cast<std::size_t>(row.PlayerNo)] = 1;
      positions_[static_cast<std::size_t>(k)] = {row.PlayerNo, row.Points};
    }
    positionOf_.assign(static_cast<std::size_t>(N_) + 1, 0);
    for (int k = 1; k <= N_; ++k)
      positionOf_[static_cast<std::size_t>(positions_[static_cast<std::size_t>(k)].Player)] = k;

    // Who met whom in rounds 1..C, from both players' records.
    met_ = MetMatrix(N_);
    for (int r = 1; r <= C_; ++r)
      for (int p = 1; p <= N_; ++p) {
        int o = t_.PlayerRounds.at(r, p).Opponent;
        if (o >= 1 && o <= N_ && o != p) met_.Set(p, o);
      }
  }

  WorkPosition& At(int k) { return positions_[static_cast<std::size_t>(k)]; }
  void TakeOut(int player) { At(positionOf_[static_cast<std::size_t>(player)]).Player = 0; }

  // Leave-outs and upfront byes; false when too few players remain.
  bool LeaveOutsAndUpfrontByes() {
    for (int k = 1; k <= N_; ++k) {
      int p = At(k).Player;
      if (p <= 0) continue;
      if (!TakesPart(p)) {
        At(k).Player = 0;  // G is not changed: ActivePlayers counts only status 0
      } else if (HasUpfrontBye(p)) {
        plan_.Byes.push_back(p);
        At(k).Player = 0;
        --G_;
      }
    }
    plan_.InDraw = G_;
    if (G_ < 2 * t_.Setup.RoundsPlanned) {
      plan_.Outcome = DrawOutcome::TooFewPlayers;
      return false;
    }
    return true;
  }

  void ChooseMethod() {
    split_ = C_ == 0 && t_.Setup.RatingAdjusting == 1 && !options_.ForcedRandomPairing;
    if (C_ == 0)
      plan_.Method = split_ ? DrawMethod::SplitDraw : DrawMethod::RandomDraw;
    else
      plan_.Method = options_.MatchWinPairing ? DrawMethod::MatchWin : DrawMethod::ClassicSwiss;
  }

  // Players by descending rating; those who take no part in round H are 0.
  void BuildSplitList() {
    split_list_ = SplitListByRating(t_);
    for (int& p : split_list_)
      if (p > 0 && (!TakesPart(p) || HasUpfrontBye(p))) p = 0;
    // B: the entry at which the first group holds Int(G / 2) players.
    int wanted = G_ / 2;
    int count = 0;
    boundary_ = 0;
    if (wanted > 0) {
      boundary_ = -1;
      for (int k = 1; k <= N_; ++k) {
        if (split_list_[static_cast<std::size_t>(k)] > 0) ++count;
        if (count == wanted) {
          boundary_ = k;
          break;
        }
      }
      Check(boundary_ > 0);
    }
  }

  // The first non-zero entry of the split list after `from`; 0 when none.
  int SplitEntryAfter(int from) const {
    for (int k = from + 1; k <= N_; ++k)
      if (split_list_[static_cast<std::size_t>(k)] > 0) return k;
    return 0;
  }

  void GiveDrawnBye() {
    if (G_ % 2 == 0) return;
    int bye = 0;
    if (C_ == 0 && !split_) {
      // One pick over the eligible players, in number order.
      std::vector<int> eligible;
      for (int p = 1; p <= N_; ++p)
        if (TakesPart(p) && !HasUpfrontBye(p)) eligible.push_back(p);
      Check(!eligible.empty());
      bye = eligible[static_cast<std::size_t>(PickFrom(platform_, static_cast<int>(eligible.size())) - 1)];
    } else if (C_ == 0) {
      int k = SplitEntryAfter(boundary_);
      Check(k > 0);
      bye = split_list_[static_cast<std::size_t>(k)];
      split_list_[static_cast<std::size_t>(k)] = 0;
    } else {
      std::vector<char> hadBye(static_cast<std::size_t>(N_) + 1, 0);
      for (int p = 1; p <= N_; ++p)
        for (int r = 1; r <= C_; ++r)
          if (t_.PlayerRounds.at(r, p).Opponent == ByeMarker) hadBye[static_cast<std::size_t>(p)] = 1;
      // From the bottom of the standings up: the drawable players without a bye.
      std::vector<WorkPosition> candidates;
      for (int k = N_; k >= 1; --k) {
        int p = At(k).Player;
        if (p > 0 && !hadBye[static_cast<std::size_t>(p)]) candidates.push_back(At(k));
      }
      Check(!candidates.empty());
      int m = 0;
      while (m < static_cast<int>(candidates.size()) &&
             candidates[static_cast<std::size_t>(m)].Score <= candidates[0].Score)
        ++m;
      int x = m > 1 ? PickFrom(platform_, m) : 1;
      bye = candidates[static_cast<std::size_t>(x - 1)].Player;
    }
    plan_.DrawnBye = bye;
    plan_.Byes.push_back(bye);
    TakeOut(bye);
  }

  void CountPlayersToPair() {
    E_ = plan_.DrawnBye > 0 ? G_ - 1 : G_;
    plan_.ToPair = E_;
    int drawable = 0;
    for (int k = 1; k <= N_; ++k)
      if (At(k).Player > 0) ++drawable;
    // Also in round 1: a stale ActivePlayers must not send the picks below
    // looking for players that do not exist.
    Check(drawable == E_ && E_ >= 2 && E_ % 2 == 0);
    plan_.Sequence.assign(static_cast<std::size_t>(E_) + 1, 0);
  }

  int& Seq(int i) { return plan_.Sequence[static_cast<std::size_t>(i)]; }

  // One pick from 1..size over the list as it stands: the entry picked is
  // removed and returned, the others keep their order.
  int TakeRandom(std::vector<int>& list) {
    const int x = PickFrom(platform_, static_cast<int>(list.size()));
    const int value = list[static_cast<std::size_t>(x - 1)];
    list.erase(list.begin() + (x - 1));
    return value;
  }

  void PairRandom() {
    std::vector<int> left;  // drawable players in number order, the bye taken out
    for (int p = 1; p <= N_; ++p)
      if (At(positionOf_[static_cast<std::size_t>(p)]).Player > 0) left.push_back(p);
    for (int k = 1; k <= E_; ++k) Seq(k) = TakeRandom(left);
  }

  void PairSplit() {
    for (int i = 1; 2 * i - 1 <= E_; ++i) {
      int a = SplitEntryAfter(0);
      Check(a > 0);
      Seq(2 * i - 1) = split_list_[static_cast<std::size_t>(a)];
      split_list_[static_cast<std::size_t>(a)] = 0;
      int b = SplitEntryAfter(boundary_);
      Check(b > 0);
      Seq(2 * i) = split_list_[static_cast<std::size_t>(b)];
      split_list_[static_cast<std::size_t>(b)] = 0;
    }
  }

  int FirstDrawablePosition() {
    for (int k = 1; k <= N_; ++k)
      if (At(k).Player > 0) return k;
    return 0;
  }

  // Rounds 2 on, from the top of the standings down; false on stop 442.
  bool PairLaterRound() {
    std::vector<int> group;
    std::vector<WorkPosition> candidates;
    for (int l = 1; l < E_; l += 2) {
      // The first player: at random among the unpaired players of the top score group.
      int j = FirstDrawablePosition();
      Check(j > 0);
      double top = At(j).Score;
      int q = j;
      // The run of the top score may reach past position E (players left
      // out stand among the drawable ones): it is read to N, so the group
      // holds every unpaired player of that score.
      while (q + 1 <= N_ && At(q + 1).Score >= top) ++q;
      group.clear();
      for (int k = j; k <= q; ++k)
        if (At(k).Player > 0) group.push_back(At(k).Player);
      int first =
          group.size() > 1
              ? group[static_cast<std::size_t>(PickFrom(platform_, static_cast<int>(group.size())) - 1)]
              : At(j).Player;
      Seq(l) = first;
      TakeOut(first);

      // The opponent: among those the first player has not met.
      candidates.clear();
      for (int k = 1; k <= N_; ++k) {
        int p = At(k).Player;
        if (p > 0 && !met_.Met(first, p)) candidates.push_back(At(k));
      }
      if (candidates.empty()) return Redraw(l);
      int opponent = 0;
      if (l + 1 < E_) {
        double s = candidates[0].Score;
        int o = 0;
        if (s > 0)
          while (o < static_cast<int>(candidates.size()) &&
                 candidates[static_cast<std::size_t>(o)].Score == s)
            ++o;
        // A score of 0 takes the best-placed: the losers' group is not shuffled.
        int x = o >= 2 ? PickFrom(platform_, o) : 1;
        opponent = candidates[static_cast<std::size_t>(x - 1)].Player;
      } else {
        for (int k = N_; k >= 1 && opponent == 0; --k) opponent = At(k).Player;
        Check(opponent > 0);
      }
      Seq(l + 1) = opponent;
      TakeOut(opponent);
    }
    plan_.IterationLevel = 1;
    return true;
  }

  // The first player at sequence position l has no opponent left whom he has
  // not met: the rest of the field follows him in rank order, and a window at
  // the bottom of the sequence is shuffled until no pair of it is a rematch,
  // growing by one pair upwards after k^3 failed tries.
  bool Redraw(int l) {
    int i = l + 1;
    for (int k = 1; k <= N_; ++k)
      if (At(k).Player > 0) {
        Check(i <= E_);
        Seq(i++) = At(k).Player;
        At(k).Player = 0;
      }
    Check(i == E_ + 1);
    int level = E_ - (l + 1);
    int windowFirst = E_ - l > 4 ? l : std::max(1, E_ - 3);
    int k = E_ - windowFirst + 1;
    std::vector<int> window;
    window.reserve(static_cast<std::size_t>(k));
    while (true) {
      plan_.LargestWindow = std::max(plan_.LargestWindow, k);
      std::uint64_t limit =
          static_cast<std::uint64_t>(k) * static_cast<std::uint64_t>(k) * static_cast<std::uint64_t>(k);
      for (std::uint64_t tr = 0; tr < limit; ++tr) {
        ++plan_.Tries;
        if (TryWindow(windowFirst, window)) {
          plan_.IterationLevel = level;
          return true;
        }
      }
      windowFirst -= 2;
      k += 2;
      ++level;
      plan_.IterationLevel = level;
      if (10 * k > 6 * E_ || windowFirst < 1) return false;  // k > 0.6 x E
    }
  }

  // One random order of the window, checked pair by pair as it is laid out;
  // the first rematch ends the try, leaving the order as the next try's start.
  bool TryWindow(int windowFirst, std::vector<int>& window) {
    window.assign(plan_.Sequence.begin() + windowFirst, plan_.Sequence.begin() + E_ + 1);
    for (int w = windowFirst; w <= E_; ++w) {
      Seq(w) = TakeRandom(window);
      if ((w - windowFirst) % 2 == 1 && met_.Met(Seq(w - 1), Seq(w))) {
        std::copy(window.begin(), window.end(), plan_.Sequence.begin() + w + 1);
        return false;
      }
    }
    return true;
  }

  void AssignTables() {
    int tables = G_ / 2;
    Check(2 * tables == E_ && tables <= t_.Matches.PerRound());
    plan_.Tables.assign(static_cast<std::size_t>(tables) + 1, DrawnTable{});
    std::vector<int> freeSlots;
    for (int f = 1; f <= tables; ++f) freeSlots.push_back(f);
    for (int i = 1; i <= tables; ++i) {
      const int f = options_.RandomTables ? TakeRandom(freeSlots) : i;
      plan_.Tables[static_cast<std::size_t>(f)] = {f, Seq(2 * i - 1), Seq(2 * i)};
    }
  }

  const Tournament& t_;
  Platform& platform_;
  const DrawOptions& options_;
  DrawPlan plan_;
  int N_ = 0, C_ = 0, H_ = 1, G_ = 0, E_ = 0;
  bool split_ = false;
  int boundary_ = 0;
  std::vector<WorkPosition> positions_;  // 1..N
  std::vector<int> positionOf_;          // player -> position
  std::vector<int> split_list_;          // 1..N
  MetMatrix met_{0};
};

}  // namespace

DrawPlan PlanDraw(const Tournament& t, Platform& platform, const DrawOptions& options) {
  return Engine(t, platform, options).Run();
}

void ApplyDrawPlan(Tournament& t, const DrawPlan& plan) {
  if (plan.Outcome != DrawOutcome::Success) return;  // a stop leaves the round as it was
  const int h = plan.Round;
  ForEachPlayerRound(t, h, [](int, PlayerRound& pr) { pr = PlayerRound{}; });
  ForEachTableSlot(t, h, [](int, MatchSlot& slot) { slot = MatchSlot{}; });
  for (int p : plan.Byes)
    t.PlayerRounds.at(h, p) = PlayerRound{ByeMarker, static_cast<double>(t.Setup.ByePoints)};
  for (std::size_t f = 1; f < plan.Tables.size(); ++f) {
    MatchSlot& slot = t.Matches.at(h, static_cast<int>(f));
    slot.TableNo = plan.Tables[f].TableNo;
    slot.PlayerA = plan.Tables[f].PlayerA;
    slot.PlayerB = plan.Tables[f].PlayerB;
  }
}

}  // namespace tavrock
