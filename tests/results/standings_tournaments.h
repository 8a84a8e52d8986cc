#pragma once
// The small tournaments the standings window and the tiebreaker breakdowns
// are checked on, and the helpers their grids are compared with.

#include <string>
#include <vector>

#include "results_fixture.h"

namespace tavrock::testing {

using Rows = std::vector<std::vector<std::string>>;

// A name as the grids show it: padded to 23 characters.
inline std::string Name23(const std::string& name) { return name + std::string(23 - name.size(), ' '); }

// Four players under point conversion, two rounds complete:
//   round 1: 1-2 2-0 (9, 0), 3-4 2-1 (9, 3)
//   round 2: 1-3 2-1 (9, 3), 2-4 1-1 with a drawn duel (5, 5)
// Points 1: 18, 2: 5, 3: 12, 4: 8. Resistance 1: 17, 2: 26, 3: 26, 4: 17.
inline void TwoRounds(ResultsFixture& f, int tiebreak) {
  f.Make(4, 3, true, tiebreak);
  f.Pair(1, 1, 1, 2);
  f.Pair(1, 2, 3, 4);
  f.Result(1, 1, 2, 0);
  f.Result(1, 2, 2, 1);
  f.Pair(2, 1, 1, 3);
  f.Pair(2, 2, 2, 4);
  f.Result(2, 1, 2, 1);
  f.Result(2, 2, 1, 1, 1);
  f.Complete(2);
}

// Five players under the point score system (bye 3 points):
//   round 1: 1-2 6-3, 3-4 4-5, 5 bye
//   round 2: 1-3 2-7, 2-5 6-0, 4 bye
// Points 1: 8, 2: 9, 3: 11, 4: 8, 5: 3.
inline void PointScore(ResultsFixture& f) {
  f.Make(5, 4, false);
  f.NoResultValidation();
  f.Pair(1, 1, 1, 2);
  f.Pair(1, 2, 3, 4);
  f.Bye(1, 5, 3);
  f.Result(1, 1, 6, 3);
  f.Result(1, 2, 4, 5);
  f.Pair(2, 1, 1, 3);
  f.Pair(2, 2, 2, 5);
  f.Bye(2, 4, 3);
  f.Result(2, 1, 2, 7);
  f.Result(2, 2, 6, 0);
  f.Complete(2);
}

}  // namespace tavrock::testing
