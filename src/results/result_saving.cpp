#include "results/result_saving.h"

#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/round_bookkeeping.h"

namespace tavrock {

bool AutoSaveResults(Model& m, Platform& p) {
  Hourglass busy(p);
  const bool matches = SaveMatchTable(m, p);
  const bool rounds = SavePlayerRoundTable(m, p);
  const bool state = SaveRoundState(m, p);
  return matches && rounds && state;
}

bool RecountAfterResults(Model& m, Platform& p) { return RecountRoundsAndSave(m, p); }

}  // namespace tavrock
