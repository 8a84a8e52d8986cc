/*
 * Saves entered results as one transaction and hands the recount to the round bookkeeping.
 */
#include "results/result_saving.h"

#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/files/write_file.h"
#include "core/round_bookkeeping.h"

namespace tavrock {

bool AutoSaveResults(Model& m, Platform& p) {
  Hourglass busy(p);
  SaveTransaction save(m, p);
  // A failed write skips the ones after it; Commit then reports the outcome.
  if (SaveMatchTable(m, p) && SavePlayerRoundTable(m, p)) SaveRoundState(m, p);
  return save.Commit();
}

bool RecountAfterResults(Model& m, Platform& p) { return RecountRoundsAndSave(m, p); }

}  // namespace tavrock
