#include "draw/draw_command.h"

#include <algorithm>
#include <cerrno>
#include <sstream>
#include <string>

#include "core/files/atomic_file.h"
#include "core/files/item_io.h"
#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/messages.h"
#include "core/round_bookkeeping.h"
#include "core/round_slots.h"
#include "core/standings.h"
#include "core/tournament_phase.h"
#include "messages/message_names.h"

namespace tavrock {

namespace {

// A file as it stood before a replacement, to put it back.
struct FileBefore {
  std::string Path;
  bool Existed = false;
  std::string Content;
};

FileBefore Keep(const std::string& path) {
  const FileReadResult r = ReadWholeFile(path);
  return {path, r.Status == ReadStatus::Ok, r.Content};
}

void PutBack(const FileBefore& f) {
  if (f.Existed)
    ReplaceFile(f.Path, f.Content);
  else
    RemoveFileAnyCase(f.Path);
}

// The question before a new draw of the pending round d.
bool ConfirmNewDraw(const Model& m, Platform& p, int d) {
  std::string text;
  std::string title;
  if (m.T.Round.LastResultsRound == d) {
    title = Msg(m, MsgDeleteCurrentRoundIncludingMatch);
    text = Msg(m, MsgMatchResultsHaveBeenEntered) + std::to_string(d) + LineBreak;
    if (m.Language == 2) text += std::string("sind schon eingegeben!") + LineBreak;
    text += Msg(m, MsgANewDrawNowWill);
  } else {
    title = Msg(m, MsgNewDrawOfCurrentRound);
    text = Msg(m, MsgPleaseConfirmANEWDRAW) + std::to_string(d) + LineBreak +
           Msg(m, MsgAnsweringOKWillDeleteCurrent);
  }
  return p.MessageBox(text, title, MsgIcon::Question, MsgButtons::OkCancel, true) == MsgAnswer::Ok;
}

}  // namespace

Gates SwissDrawGates() {
  return {
      TournamentOpenGate(),
      {HasEnoughPlayersForDraw, 0, MsgIcon::None, false,
       [](const Model& m) {
         return Msg(m, MsgTooFewActivePlayersFor) + LineBreak + std::to_string(MinPlayersPerPlannedRound(m)) +
                Msg(m, MsgPlayersIsMinimum);
       }},
      {[](const Model& m) { return !IsSwissComplete(m); }, 0, MsgIcon::None, false,
       [](const Model& m) {
         std::string text = Msg(m, MsgTheTournamentIsOver) + LineBreak;
         if (m.T.Setup.RoundsPlanned < m.T.Setup.MaxRounds) text += Msg(m, MsgIfYouWishToIncrease);
         return text;
       }},
  };
}

Gates DrawDialogGates() {
  Gates gates = SwissDrawGates();
  gates.push_back({[](const Model& m) { return !IsRoundPending(m); }, MsgANewRoundHasBeen});
  return gates;
}

std::string ByeBackupText(const Tournament& t, int round) {
  std::ostringstream out;
  ItemWriter writer(out);
  ForEachPlayerRound(t, round, [&](int pl, const PlayerRound& pr) {
    if (pr.Opponent != ByeMarker) return;
    writer.Int(pl);
    writer.EndLine();
  });
  return out.str();
}

bool WriteDrawBackups(Model& m, Platform& p) {
  const Tournament& t = m.T;
  const FileReadResult match = ReadWholeFile(t.MatchTablePath);
  if (match.Status != ReadStatus::Ok) {
    ShowSystemError(m, p, match.ErrorText.empty() ? SystemErrorText(ENOENT) : match.ErrorText);
    return false;
  }
  const FileBefore matchBackup = Keep(MatchBackupPath(m));
  std::string error = ReplaceFile(MatchBackupPath(m), match.Content);
  if (error.empty()) {
    error = ReplaceFile(ByeBackupPath(m), ByeBackupText(t, t.Round.CurrentRound));
    // The two backups belong together: a match backup without its byes is
    // put back as it was.
    if (!error.empty()) PutBack(matchBackup);
  }
  if (!error.empty()) {
    ShowSystemError(m, p, error);
    return false;
  }
  return true;
}

void RecountForDraw(Model& m) {
  RecountPlayerCounters(m);
  if (m.T.Round.RoundsCompleted == 0) CalcStandingsSumOfRatios(m);
}

bool PrepareSwissDraw(Model& m, Platform& p) {
  Tournament& t = m.T;
  if (IsRoundPending(m)) {
    const int d = t.Round.CurrentRound;
    const bool hadResults = t.Round.LastResultsRound == d;
    if (!ConfirmNewDraw(m, p, d)) return false;
    {
      Hourglass hourglass(p);
      if (!WriteDrawBackups(m, p)) return false;
      if (!DeleteCurrentMatchProgram(m, p, MatchBackups::Keep)) return false;
      CalcStandings(m);
      t.Round.CurrentRound = t.Round.RoundsCompleted;
    }
    if (hadResults) {
      p.MessageBox(Msg(m, MsgOKTheMatchProgramIncluding) + std::to_string(t.Round.CurrentRound + 1) +
                       Msg(m, MsgHasBeenDeleted),
                   Msg(m, MsgCurrentRoundDeleted), MsgIcon::Information, MsgButtons::Ok, false);
    }
    // The withdrawal has saved the round state with the lowered counters.
  } else {
    Hourglass hourglass(p);
    if (t.Round.RoundsCompleted == 0) CalcStandingsSumOfRatios(m);
    // A round drawn now replaces no pairing, so nothing is left to restore.
    DeleteMatchBackups(m);
  }

  Hourglass hourglass(p);
  RecountPlayerCounters(m);
  SaveSetup(m, p);
  return true;
}

DialogDrawResult DrawFromDialog(Model& m, Platform& p, const DrawOptions& options,
                                const DrawReportSink& sink) {
  DialogDrawResult result;
  // The dialog stays open between draws: the tournament may have changed
  // since the command showed it.
  RecountPlayerCounters(m);
  if (!PassesGates(m, p, DrawDialogGates())) {
    result.Refused = true;
    return result;
  }
  if (m.T.Round.RoundsCompleted == 0) CalcStandingsSumOfRatios(m);
  result.Draw = DrawRound(m, p, options, sink);
  return result;
}

}  // namespace tavrock
