// Kept apart from the certificate's lines: the tournament files' header
// names catalogue entries of its own.
#include <sstream>

#include "core/files/atomic_file.h"
#include "core/files/item_io.h"
#include "core/files/tournament_files.h"
#include "reports/certificate.h"

namespace tavrock {

// Collects the rounds of a double's first tournament in dependent steps: the setup file gives the
// maximum number of rounds, which sizes the table that the player-round file then fills. A failure
// in either step leaves RoundsRead false and the table empty. The round-state file is read
// regardless of them, so RoundsCompleted can be above 0 while no rounds are held.
PartnerRounds ReadPartnerRounds(const Model& m) {
  PartnerRounds out;
  const std::string& code = m.T.Round.PartnerCode;
  if (m.T.PartnerPlayerCount >= 1) {
    FileReadResult setup = ReadWholeFile(TournamentFilePath(m, code, SetupSuffix));
    if (setup.Status == ReadStatus::Ok) {
      std::istringstream in(setup.Content);
      ItemReader r(in);
      std::string skip;
      // The number of rounds is the eleventh item, so the ten before it are read and dropped.
      for (int i = 0; i < 10; ++i) r.ReadText(skip);
      int maxRounds = 0;
      if (r.ReadInt(maxRounds) && maxRounds >= 1 && maxRounds <= MaxMaxRounds) {
        FileReadResult rounds = ReadWholeFile(TournamentFilePath(m, code, PlayerRoundsSuffix));
        if (rounds.Status == ReadStatus::Ok) {
          std::istringstream rin(rounds.Content);
          out.Rounds.Resize(maxRounds, m.T.PartnerPlayerCount);
          if (ReadPlayerRoundTable(rin, out.Rounds, m.T.PartnerPlayerCount, maxRounds)) {
            out.RoundsRead = true;
            out.Players = m.T.PartnerPlayerCount;
          } else {
            // Drops the sized table, whatever the failed reading left in it.
            out.Rounds = PlayerRoundTable();
          }
        }
      }
    }
  }
  FileReadResult state = ReadWholeFile(TournamentFilePath(m, code, RoundStateSuffix));
  if (state.Status == ReadStatus::Ok) {
    std::istringstream in(state.Content);
    ItemReader r(in);
    int drawn = 0, completed = 0;
    // The completed rounds are the second number, so the first must be read to reach them.
    if (r.ReadInt(drawn) && r.ReadInt(completed) && completed >= 0 && completed <= MaxMaxRounds)
      out.RoundsCompleted = completed;
  }
  return out;
}

}  // namespace tavrock
