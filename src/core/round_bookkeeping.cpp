#include "core/round_bookkeeping.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/files/atomic_file.h"
#include "core/files/item_io.h"
#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/files/write_file.h"
#include "core/messages.h"
#include "core/round_count.h"
#include "core/round_slots.h"
#include "core/standings.h"
#include "core/tournament_phase.h"
#include "messages/message_names.h"

namespace tavrock {
namespace {

// The rounds that the round files hold: MaxRounds, within the tables'
// dimensions.
int FileRounds(const Tournament& t) {
  return std::max(0, std::min({t.Setup.MaxRounds, t.Matches.Rounds(), t.PlayerRounds.Rounds()}));
}

bool HasTable(const MatchSlot& s) { return s.TableNo > 0; }

// The safeguard text of the two deletions, the same in every language.
std::string SafeguardText(const std::string& firstLine) {
  return firstLine + "\rPlease disregard confirmation messages\r\rThis is a safeguard against coding errors";
}

std::string MatchFileText(const MatchTable& mt, int slots, int rounds) {
  std::ostringstream out;
  WriteMatchTable(out, mt, slots, rounds);
  return out.str();
}

// The players given a bye by the bye backup: every number of at least 1 in
// it (whether each is a player is the round check's to say). A missing or
// unreadable file gives none.
std::vector<int> ReadByeBackup(const Model& m) {
  std::vector<int> byes;
  const FileReadResult r = ReadWholeFile(ByeBackupPath(m));
  if (r.Status != ReadStatus::Ok) return byes;
  std::istringstream in(r.Content);
  ItemReader reader(in);
  while (!reader.AtEnd()) {
    int n = 0;
    if (!reader.ReadInt(n)) return {};
    if (n >= 1) byes.push_back(n);
  }
  return byes;
}

// The pending round's pairing from the match backup, checked against the
// current tournament; nullopt when the backup is missing, unreadable, holds
// fewer drawn rounds than CurrentRound, or does not fit the current players.
std::optional<MatchTable> ReadMatchBackup(const Model& m) {
  const Tournament& t = m.T;
  const int d = t.Round.CurrentRound;
  const int slots = SlotCount(t);
  const int rounds = FileRounds(t);
  if (slots < 1 || d > rounds) return std::nullopt;
  const FileReadResult r = ReadWholeFile(MatchBackupPath(m));
  if (r.Status != ReadStatus::Ok) return std::nullopt;
  MatchTable backup;
  backup.Resize(rounds, slots + 1);
  std::istringstream in(r.Content);
  if (!ReadMatchTable(in, backup, slots, rounds, t.PlayerCount)) return std::nullopt;
  // A backup for another number of tables (made before the number of players
  // changed) has lines left over.
  ItemReader rest(in);
  if (!rest.AtEnd()) return std::nullopt;
  int drawn = 0;
  while (drawn < rounds && backup.at(drawn + 1, 1).TableNo > 0) ++drawn;
  if (drawn < d) return std::nullopt;
  return backup;
}

// Whether round d of `mt` with these byes is a round that a draw of the
// field as it stands could have made: the used slots are 1..k without a gap,
// and every player placed (at a table or with a bye) is one of the players,
// active now, and placed once, so nobody plays himself or has a bye and a
// table. A backup edited by hand, or made before players dropped out or
// missed a cut, fails it.
bool IsSoundRound(const Tournament& t, const MatchTable& mt, int d, const std::vector<int>& byes) {
  std::vector<bool> placed(static_cast<std::size_t>(std::max(0, t.PlayerCount)) + 1, false);
  const auto place = [&](int pl) {
    if (!IsActivePlayer(t, pl)) return false;
    const std::size_t i = static_cast<std::size_t>(pl);
    if (placed[i]) return false;
    placed[i] = true;
    return true;
  };
  bool pastLastTable = false;
  for (int s = 1; s <= SlotCount(t) && s <= mt.PerRound(); ++s) {
    const MatchSlot& ms = mt.at(d, s);
    if (!HasTable(ms)) {
      pastLastTable = true;
      continue;
    }
    if (pastLastTable || !place(ms.PlayerA) || !place(ms.PlayerB)) return false;
  }
  return std::all_of(byes.begin(), byes.end(), place);
}

// Players that have a table or a bye in round d.
std::vector<bool> PlacedPlayers(const Tournament& t, const MatchTable& mt, int d,
                                const std::vector<int>& byes) {
  std::vector<bool> placed(static_cast<std::size_t>(std::max(0, t.PlayerCount)) + 1, false);
  auto mark = [&](int p) {
    if (p >= 1 && p <= t.PlayerCount) placed[static_cast<std::size_t>(p)] = true;
  };
  ForEachInRound(mt, d, SlotCount(t), [&](int, const MatchSlot& ms) {
    if (!HasTable(ms)) return;
    mark(ms.PlayerA);
    mark(ms.PlayerB);
  });
  for (int p : byes) mark(p);
  return placed;
}

// What the round files hold, as memory has it: put back when their save
// fails, so that memory keeps matching the files.
struct RoundFilesInMemory {
  explicit RoundFilesInMemory(const Tournament& t)
      : Matches(t.Matches), PlayerRounds(t.PlayerRounds), Round(t.Round) {}
  void PutBack(Tournament& t) const {
    t.Matches = Matches;
    t.PlayerRounds = PlayerRounds;
    t.Round = Round;
  }
  MatchTable Matches;
  PlayerRoundTable PlayerRounds;
  RoundState Round;
};

}  // namespace

std::string MatchBackupPath(const Model& m) { return TournamentFilePath(m, m.T.TournamentCode, "kold.dat"); }
std::string ByeBackupPath(const Model& m) { return TournamentFilePath(m, m.T.TournamentCode, "bold.dat"); }
std::string RestoreWorkFilePath(const Model& m) { return m.DataDir + "krxwork"; }

void DeleteMatchBackups(const Model& m) {
  FileSave save(m.DataDir);
  RemoveFileAnyCase(MatchBackupPath(m));
  RemoveFileAnyCase(ByeBackupPath(m));
  save.Commit();
}

bool RecountRoundsAndSave(Model& m, Platform& p) {
  Tournament& t = m.T;
  std::optional<Hourglass> hourglass(std::in_place, p);
  SaveTransaction save(m, p);
  const int oldCompleted = t.Round.RoundsCompleted;
  const RoundCount tables = CountRoundsFromTables(t);
  const int completed = tables.Completed;
  // The round-state file never holds more than one pending round; tables
  // that hold more (they cannot come from the program's own steps) give the
  // first incomplete round as the pending one.
  const int drawn = std::min(tables.Drawn, completed + 1);
  t.Round.CurrentRound = drawn;
  t.Round.RoundsCompleted = completed;
  const bool swissComplete = completed == t.Setup.RoundsPlanned;

  bool plainStandings = false;  // computed here with both modes off
  if (completed > oldCompleted || swissComplete) {
    CalcStandings(m);
    plainStandings = t.ProvisionalMode == 0 && t.MatchWinPairing == 0;
  }

  bool allWritten = true;
  // A double tournament keeps the standings of its completed rounds on file,
  // never the provisional or match-win ranking the caller may have asked for.
  if (completed > 0 && IsDoubleTournament(m)) {
    if (!plainStandings) {
      const int provisional = t.ProvisionalMode;
      const int matchWin = t.MatchWinPairing;
      t.ProvisionalMode = 0;
      t.MatchWinPairing = 0;
      CalcStandings(m);
      t.ProvisionalMode = provisional;
      t.MatchWinPairing = matchWin;
    }
    allWritten = SaveFinalStandings(m, p) && allWritten;
  }

  // Once round 1 is complete no player can be enrolled any more: the arrays
  // keep only their used entries (index 0 unused).
  const auto shrink = [](auto& records, int count) {
    const std::size_t used = static_cast<std::size_t>(std::max(0, count)) + 1;
    if (records.size() > used) records.resize(used);
  };
  if (completed == 1 && oldCompleted < 1) shrink(t.Players, t.PlayerCount);
  if (completed == 1 && t.PreRegCount > 0) shrink(t.PreRegs, t.PreRegCount);

  if (t.Setup.RatingAdjusting == 1 && completed > oldCompleted && swissComplete) {
    hourglass.reset();
    ShowMsg(m, p, MsgPleaseRememberToMakeThe);
    hourglass.emplace(p);
  }

  if (swissComplete) {
    DeleteMatchBackups(m);
    RemoveFileAnyCase(RestoreWorkFilePath(m));
  }

  allWritten = SaveMatchTable(m, p) && allWritten;
  allWritten = SavePlayerRoundTable(m, p) && allWritten;
  allWritten = SaveRoundState(m, p) && allWritten;
  return save.Commit() && allWritten;
}

bool DeleteCurrentMatchProgram(Model& m, Platform& p, MatchBackups backups) {
  Tournament& t = m.T;
  const int d = t.Round.CurrentRound;
  if (d == 0) return false;
  if (t.Round.RoundsCompleted >= d) {
    ShowText(m, p, SafeguardText("A completed round cannot be deleted"), MsgIcon::None, MsgButtons::Ok, true);
    return false;
  }
  Hourglass hourglass(p);
  const RoundFilesInMemory before(t);
  SaveTransaction save(m, p);
  // Gone with the round (one save): a pairing left without its backups can
  // only not be restored, never restored over the wrong round.
  if (backups == MatchBackups::Delete) DeleteMatchBackups(m);
  ForEachTableSlot(t, d, [](int, MatchSlot& s) { s = MatchSlot{}; });
  ForEachPlayerRound(t, d, [](int, PlayerRound& pr) { pr = PlayerRound{}; });
  bool saved = RecountRoundsAndSave(m, p);
  t.Round.LastResultsRound = t.Round.CurrentRound;
  saved = SaveRoundState(m, p) && saved;
  if (save.Commit() && saved) return true;
  before.PutBack(t);  // no file changed: the round stays
  return false;
}

bool DeleteCurrentRoundResults(Model& m, Platform& p) {
  Tournament& t = m.T;
  const int d = t.Round.CurrentRound;
  if (t.Round.RoundsCompleted >= d) {
    ShowText(m, p, SafeguardText("Results in a completed round cannot be deleted"), MsgIcon::None,
             MsgButtons::Ok, true);
    return false;
  }
  const RoundFilesInMemory before(t);
  ForEachTableSlot(t, d, [](int, MatchSlot& s) {
    s.ScoreA = 0;
    s.ScoreB = 0;
    s.DrawnDuels = 0;
  });
  // Byes keep their points: they are no result of a table.
  ForEachPlayerRound(t, d, [](int, PlayerRound& pr) {
    if (pr.Opponent != ByeMarker) pr = PlayerRound{};
  });
  SaveTransaction save(m, p);
  bool saved = RecountRoundsAndSave(m, p);
  t.Round.LastResultsRound = t.Round.RoundsCompleted;
  saved = SaveRoundState(m, p) && saved;
  if (save.Commit() && saved) return true;
  before.PutBack(t);  // no file changed: the results stay
  return false;
}

void RestorePreviousMatchProgram(Model& m, Platform& p) {
  Tournament& t = m.T;
  if (t.TournamentOpen != 1) {
    ShowMsg(m, p, MsgNoActiveTournamentLoaded);
    return;
  }
  const int d = t.Round.CurrentRound;
  if (d < 1 || d == t.Round.RoundsCompleted) {
    ShowMsg(m, p, MsgNoMatchProgramToRestore, MsgIcon::None, MsgButtons::Ok, true);
    return;
  }
  const std::string question = Msg(m, MsgPleaseConfirmRestoreOfPrevious) + std::to_string(d) + "." + "\r" +
                               Msg(m, MsgYouNeedThisOptionIf);
  if (p.MessageBox(question, Msg(m, MsgRestorePreviousPairing), MsgIcon::Question, MsgButtons::OkCancel,
                   false) != MsgAnswer::Ok) {
    return;
  }

  const auto refuse = [&](std::optional<Hourglass>& hourglass) {
    hourglass.reset();
    ShowText(m, p, Msg(m, MsgBackUpFileForRound) + std::to_string(d) + Msg(m, MsgNotFound), MsgIcon::None,
             MsgButtons::Ok, true);
  };

  std::optional<Hourglass> hourglass(std::in_place, p);
  RemoveFileAnyCase(RestoreWorkFilePath(m));

  // Read and check both backups before anything changes.
  const std::optional<MatchTable> backup = ReadMatchBackup(m);
  if (!backup) return refuse(hourglass);
  const std::vector<int> restoredByes = ReadByeBackup(m);
  if (!IsSoundRound(t, *backup, d, restoredByes)) return refuse(hourglass);

  const int slots = SlotCount(t);
  const int rounds = FileRounds(t);
  std::vector<int> currentByes;
  ForEachPlayerRound(t, d, [&](int pl, const PlayerRound& pr) {
    if (pr.Opponent == ByeMarker) currentByes.push_back(pl);
  });
  // Every player of the current pairing must have his place in the restored
  // one, or the restore would drop him from the round (a player enrolled
  // after the backup was made).
  const std::vector<bool> nowPlaced = PlacedPlayers(t, t.Matches, d, currentByes);
  const std::vector<bool> thenPlaced = PlacedPlayers(t, *backup, d, restoredByes);
  for (std::size_t i = 1; i < nowPlaced.size(); ++i) {
    if (nowPlaced[i] && !thenPlaced[i]) return refuse(hourglass);
  }

  // The new state: the pending round from the backup without results, the
  // earlier rounds as they are.
  MatchTable matches = t.Matches;
  ForEachInRound(matches, d, slots, [&](int s, MatchSlot& to) {
    const MatchSlot& from = backup->at(d, s);
    to = MatchSlot{};
    to.TableNo = from.TableNo;
    to.PlayerA = from.PlayerA;
    to.PlayerB = from.PlayerB;
  });
  PlayerRoundTable playerRounds = t.PlayerRounds;
  ForEachInRound(playerRounds, d, t.PlayerCount, [](int, PlayerRound& pr) { pr = PlayerRound{}; });
  for (int pl : restoredByes) {
    if (pl > playerRounds.PerRound()) continue;
    playerRounds.at(d, pl).Opponent = ByeMarker;
    playerRounds.at(d, pl).RoundPoints = t.Setup.ByePoints;
  }
  RoundState roundState = t.Round;
  roundState.LastResultsRound = roundState.RoundsCompleted;

  // The files: the current pairing and byes become the backups. They and the
  // round files are one save: when a step fails, no file changes.
  std::string byeText;
  {
    std::ostringstream out;
    ItemWriter writer(out);
    for (int pl : currentByes) {
      writer.Int(pl);
      writer.EndLine();
    }
    byeText = out.str();
  }
  std::string playerRoundText;
  {
    std::ostringstream out;
    WritePlayerRoundTable(out, playerRounds, t.PlayerCount, rounds);
    playerRoundText = out.str();
  }
  std::string roundStateText;
  {
    std::ostringstream out;
    WriteRoundState(out, roundState);
    roundStateText = out.str();
  }
  const std::vector<std::pair<std::string, std::string>> writes = {
      {MatchBackupPath(m), MatchFileText(t.Matches, slots, rounds)},
      {ByeBackupPath(m), byeText},
      {t.MatchTablePath, MatchFileText(matches, slots, rounds)},
      {t.PlayerRoundsPath, playerRoundText},
      {t.RoundStatePath, roundStateText},
  };
  SaveTransaction save(m, p);
  for (const auto& [path, content] : writes)
    if (!ReplaceFile(path, content).empty()) return refuse(hourglass);

  MatchTable matchesBefore = std::move(t.Matches);
  PlayerRoundTable playerRoundsBefore = std::move(t.PlayerRounds);
  const RoundState roundBefore = t.Round;
  t.Matches = std::move(matches);
  t.PlayerRounds = std::move(playerRounds);
  t.Round.LastResultsRound = t.Round.RoundsCompleted;
  RecountRoundsAndSave(m, p);
  if (!save.Commit()) {
    t.Matches = std::move(matchesBefore);
    t.PlayerRounds = std::move(playerRoundsBefore);
    t.Round = roundBefore;
    return refuse(hourglass);
  }
  hourglass.reset();
  ShowMsg(m, p, MsgRestoreSuccessfullyPerformed);
}

}  // namespace tavrock
