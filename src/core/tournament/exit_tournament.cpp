#include "core/tournament/exit_tournament.h"

#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/files/write_file.h"
#include "core/round_bookkeeping.h"

namespace tavrock {

void SaveTournamentForExit(Model& m, Platform& p) {
  Tournament& t = m.T;
  SaveTransaction save(m, p);
  if (t.PlayerCount > 0) SavePlayers(m, p);
  SaveSetup(m, p);
  // The recount writes the match, player-round and round-state files; it
  // completes the pending round when every result is in.
  if (t.Round.CurrentRound > 0) RecountRoundsAndSave(m, p);
  save.Commit();
}

void ResetTournamentAfterExit(Model& m) {
  Tournament& t = m.T;
  t.TournamentOpen = 0;
  t.Round.CurrentRound = 0;
  t.Round.RoundsCompleted = 0;
  t.TournamentCode = "    ";
  t.Round.PartnerCode = "    ";
  t.PlayerCount = 0;
  t.ActivePlayers = 0;
  t.Round.DoubleRole = 0;
  t.ResultValidation = 0;
  t.HalfPoints = 0;
  t.RatingAverage = 0;
  t.Players.assign(1, PlayerRecord{});
  t.Matches.Resize(1, 1);
  t.PlayerRounds.Resize(1, 1);
}

}  // namespace tavrock
