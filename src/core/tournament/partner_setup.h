#pragma once
// The setup of the second tournament of a double, changed from the first
// one: both tournaments of a double rank by the same tiebreaker method.

#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// Gives the partner tournament (DataDir + PartnerCode + "fast.dat", found
// whatever the case of its name) the tiebreaker method `method` as its own
// setup allows it (AllowedTiebreakSystem), and rewrites that file whole under
// the name it has; every other item stays as read. The open tournament, its
// setup and the current language are not touched. A missing file: beep and
// MsgTournamentSetupNotFound with the exclamation icon; a file that cannot be
// read, or a failed write: the system's error text, the file as it was. True
// when the file was written.
bool GiveTiebreakMethodToPartner(const Model& m, Platform& p, int method);

}  // namespace tavrock
