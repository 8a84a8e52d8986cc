#pragma once
// The list of the split draw of round 1: every player by descending rating.

#include <vector>

#include "core/model.h"

namespace tavrock {

// Players 1..PlayerCount by descending rating, as entries 1..N of the result
// (entry 0 unused). Ratings compare as numbers; players of equal rating come
// in the reverse of the sorter's order of equal keys (higher numbers first).
std::vector<int> SplitListByRating(const Tournament& t);

}  // namespace tavrock
