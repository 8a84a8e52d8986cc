#pragma once
// The Swiss draw of the next round: leave-outs, byes, the pairing of round 1
// (split by rating or random) and of later rounds (score groups without
// rematches, with a random re-draw of the bottom of the field), tables.
//
// The engine works on its own copies: `PlanDraw` reads the tournament and
// returns the round it would draw; `DrawRound` (draw_round.h) commits such a plan to the
// model and saves it, and a draw that stops leaves the model as it was.
// Every random choice goes through Platform::Random.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// The ticks of the draw dialog.
struct DrawOptions {
  bool ForcedRandomPairing = false;  // Check1: round 1 at random in a rating-adjusting tournament
  bool RandomTables = false;         // Check2
  bool MatchWinPairing = false;      // Check3: pair by match wins (point conversion, round 2 on)
};

enum class DrawOutcome {
  Success,
  TooFewPlayers,  // fewer than 2 x RoundsPlanned players to draw after the upfront byes
  Stop442,        // the re-draw window passed its limit
  Stop444,        // a failed check of the engine
};

enum class DrawMethod { SplitDraw, RandomDraw, ClassicSwiss, MatchWin };

// One table of the new round: slot = table number, 1..T.
struct DrawnTable {
  int TableNo = 0;
  int PlayerA = 0;
  int PlayerB = 0;
};

struct DrawPlan {
  DrawOutcome Outcome = DrawOutcome::Stop444;
  DrawMethod Method = DrawMethod::ClassicSwiss;
  int Round = 0;                   // H, the round drawn
  int InDraw = 0;                  // G: the players paired plus the bye
  int ToPair = 0;                  // E
  std::vector<int> Byes;           // players with a bye in round H, upfront ones first
  int DrawnBye = 0;                // the player given the drawn bye, 0 when G is even
  std::vector<int> Sequence;       // 1-based; positions 2i-1 and 2i form pair i
  std::vector<DrawnTable> Tables;  // index 0 unused; Tables[f] is table f
  int IterationLevel = 1;          // 1 when no re-draw was needed
  int LargestWindow = 0;           // players in the largest re-draw window tried, 0 when none
  std::uint64_t Tries = 0;         // re-draw tries made
};

// Computes the draw of round RoundsCompleted + 1 from the tournament as it
// stands (the standings table is the work list: every player 1..N once, in
// rank order, column 1 the score). Changes nothing and throws nothing: a
// model it cannot draw from gives Stop444.
DrawPlan PlanDraw(const Tournament& t, Platform& platform, const DrawOptions& options);

// Writes a successful plan into round H: clears the round's tables and player
// rounds, writes the byes (opponent 999, the bye points) and the tables. Any
// other plan changes nothing.
void ApplyDrawPlan(Tournament& t, const DrawPlan& plan);

// A random pick from 1..n: the whole part of n x r + 1, r in [0,1).
int PickFrom(Platform& platform, int n);

}  // namespace tavrock
