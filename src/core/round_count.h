#pragma once
// The round counters as the match table bears them out: the one computation
// that the recount sets them by and that the opening checks the round-state
// file against.

#include "core/model.h"

namespace tavrock {

struct RoundCount {
  // D: rounds 1..D are drawn (slot 1 of each holds a table); at most
  // RoundsPlanned.
  int Drawn = 0;
  // C: the leading run of complete rounds, rounds whose every used table of
  // slots 1..Int(N / 2) has a result.
  int Completed = 0;
  // R: the last drawn round with a result at one of its tables, 0 when none.
  int WithResults = 0;
  // The tables form a state that the program itself leaves: no table in any
  // round after D (which also catches a drawn round after an undrawn one) and
  // at most one round pending after the complete ones (D <= C + 1).
  bool Sound = true;
};

RoundCount CountRoundsFromTables(const Tournament& t);

}  // namespace tavrock
