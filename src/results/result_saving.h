#pragma once
// The writes that result entry and the results file make: the Auto Save of
// an entry and the recount after a read.

#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// Auto Save after an entry: the match file, the player-round file and the
// round-state file as one save, so that the results entered survive a
// restart. True when all three were written.
bool AutoSaveResults(Model& m, Platform& p);

// The recount of the rounds, which may complete the round and writes the
// match, player-round and round-state files.
bool RecountAfterResults(Model& m, Platform& p);

}  // namespace tavrock
