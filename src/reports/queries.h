#pragma once
// The answers of the Queries window, each a list of rows: who met whom, the
// byes so far, the drop-outs and the players who missed the cut, the upfront
// byes, the log of cuts and the rounds needed for reliable results.

#include <optional>
#include <string>
#include <vector>

#include "core/gates.h"
#include "core/model.h"

namespace tavrock {

// The menu item's gates: a tournament open, players enrolled.
Gates QueriesGates();

// The note under the list once a round is complete.
std::string QueriesNote(const Model& m);

// The player number typed for Who met who: above 0 and not above
// PlayerCount, rounded with halves to even; nullopt when refused.
std::optional<int> QueriedPlayer(const Model& m, const std::string& typed);

// Who met who for the player (the typed text heads the answer), rounds
// 1..CurrentRound.
std::vector<std::string> WhoMetWhoLines(const Model& m, const std::string& typed, int player);
std::vector<std::string> ByesUpToNowLines(const Model& m);
std::vector<std::string> DropOutLines(const Model& m);
std::vector<std::string> UpfrontByeLines(const Model& m);
// cutLog: the texts read from the cut log; readFailed when it could not be
// opened or read through (no cut was ever made).
std::vector<std::string> CutLogLines(const Model& m, const std::vector<std::string>& cutLog, bool readFailed);

// Int(log2(n) + 0.5): the rounds that find the winner among n players.
int RoundsForWinner(int players);
std::vector<std::string> ReliableRoundsLines(const Model& m);

}  // namespace tavrock
