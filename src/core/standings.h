#pragma once
// The standings calculation: turns the round results of the open tournament
// into T.Standings (position 1 the best) and the per-player T.TiebreakWork.
//
// The callers set T.ProvisionalMode (count the pending round too) or
// T.MatchWinPairing (rank by match wins, for a match-win draw) before the
// call and clear them themselves; the calculation only reads them.

#include "core/model.h"

namespace tavrock {

// Runs CalcStandingsWinPercentage when Setup.TiebreakSystem is not 0, else
// CalcStandingsSumOfRatios.
void CalcStandings(Model& m);

// TiebreakWork values 1..8 (sum-of-ratios meanings); 9..14 stay 0.
void CalcStandingsSumOfRatios(Model& m);

// TiebreakWork values 1..14 (win-percentage meanings); percentages 0..100.
void CalcStandingsWinPercentage(Model& m);

}  // namespace tavrock
