#pragma once
// The file for the outside ranking system: "RKRX" + code + ".dat" in the data
// directory, the date of the export, then one line per decided match of the
// completed Swiss rounds and of the playoff, naming winner and loser by their
// identity in the ranking system.

#include <string>

#include "core/gates.h"
#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// The identity written when a player has none that the ranking system takes.
inline constexpr int PlaceholderIdentity = 999999;

// All digits, at least one: no sign, point, exponent or blank.
bool ReadsAsNumber(const std::string& memberNo);

std::string RankingExportPath(const Model& m);

struct RankingExport {
  std::string Content;
  int Failures = 0;  // placeholder identities written plus Swiss matches left out
};
// The whole file; withPlayoff adds the playoff part.
RankingExport BuildRankingExport(const Model& m, const DateTimeValue& today, bool withPlayoff);

// The closing message of a successful export.
std::string RankingExportMessage(const Model& m, int failures);

// The menu item's gates: a tournament open, rating adjusting.
Gates RankingExportGates();
// Before the last planned round is complete the question whether to make
// the file now asks; true when the export is to go on.
bool ConfirmRankingExport(const Model& m, Platform& p);

// Builds the file, writes it whole and atomically and says so; a failed
// write shows the system's error text, leaves any earlier file whole and
// returns false. Does nothing unless the tournament is rating adjusting.
bool SaveRankingSystemFile(const Model& m, Platform& p, bool withPlayoff);

}  // namespace tavrock
