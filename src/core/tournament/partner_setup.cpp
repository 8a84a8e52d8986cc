/*
 * Rewrites the partner tournament's setup file with another tiebreaker method: the whole file is
 * read into a separate record, one item is changed, and the record is written back. A failed read
 * returns before anything is written.
 */
#include "core/tournament/partner_setup.h"

#include <sstream>
#include <string>

#include "core/files/atomic_file.h"
#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/files/write_file.h"
#include "core/messages.h"
#include "core/tournament/setup_rules.h"
#include "messages/message_names.h"

namespace tavrock {

bool GiveTiebreakMethodToPartner(const Model& m, Platform& p, int method) {
  const std::string path = TournamentFilePath(m, m.T.Round.PartnerCode, SetupSuffix);
  const FileReadResult read = ReadWholeFile(path);
  if (read.Status == ReadStatus::Missing) {
    ShowMsg(m, p, MsgTournamentSetupNotFound, MsgIcon::Exclamation, MsgButtons::Ok, true);
    return false;
  }
  if (read.Status != ReadStatus::Ok) {
    ShowSystemError(m, p, read.ErrorText);
    return false;
  }
  // A record of its own: the open tournament's setup stays as it is.
  SetupRecord partner;
  std::istringstream in(read.Content);
  ReadSetup(in, partner);
  // The partner's own values decide: with its PointConversion at 0, a wanted WinPercentage is
  // stored as SumOfRatios.
  partner.TiebreakSystem = AllowedTiebreakSystem(partner, method);
  std::ostringstream out;
  WriteSetup(out, partner);
  return WriteFileOrSayWhy(m, p, ResolvePathAnyCase(path), out.str());
}

}  // namespace tavrock
