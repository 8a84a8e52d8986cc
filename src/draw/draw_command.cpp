/*
 * Takes the Swiss draw from the menu command to the call of the draw itself. The command withdraws
 * a pending round, after a question and with backups, or clears old backups when none is pending.
 * The dialog's draw then recounts the players and passes the gates anew before it draws. Both
 * steps rely on CurrentRound standing above RoundsCompleted only while a round is pending.
 */
#include "draw/draw_command.h"

#include <algorithm>
#include <cerrno>
#include <sstream>
#include <string>

#include "core/files/atomic_file.h"
#include "core/files/item_io.h"
#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/files/write_file.h"
#include "core/messages.h"
#include "core/round_bookkeeping.h"
#include "core/round_slots.h"
#include "core/standings.h"
#include "core/tournament_phase.h"
#include "messages/message_names.h"

namespace tavrock {

namespace {

// The question before a new draw of the pending round d.
bool ConfirmNewDraw(const Model& m, Platform& p, int d) {
  std::string text;
  std::string title;
  // Results already entered for the pending round call for the stronger warning, since they are
  // lost with the pairing.
  if (m.T.Round.LastResultsRound == d) {
    title = Msg(m, MsgDeleteCurrentRoundIncludingMatch);
    text = Msg(m, MsgMatchResultsHaveBeenEntered) + std::to_string(d) + LineBreak;
    // In this language the sentence goes on after the round number, so its end is added here.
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
         // Built only on refusal, because the minimum depends on the rounds planned.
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
    // Upfront and drawn byes carry the same marker, so the backup lists both without telling them
    // apart.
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
    // When the read gives no text of its own, the system's text for a file not found is shown
    // instead.
    ShowSystemError(m, p, match.ErrorText.empty() ? SystemErrorText(ENOENT) : match.ErrorText);
    return false;
  }
  // The two backups belong together: one save.
  SaveTransaction save(m, p);
  if (WriteFileOrSayWhy(m, p, MatchBackupPath(m), match.Content))
    WriteFileOrSayWhy(m, p, ByeBackupPath(m), ByeBackupText(t, t.Round.CurrentRound));
  return save.Commit();
}

bool PrepareSwissDraw(Model& m, Platform& p) {
  Tournament& t = m.T;
  const bool pending = IsRoundPending(m);
  // Noted before the withdrawal, which lowers the round counters this comparison depends on.
  const bool hadResults = pending && t.Round.LastResultsRound == t.Round.CurrentRound;
  if (pending && !ConfirmNewDraw(m, p, t.Round.CurrentRound)) return false;
  {
    Hourglass hourglass(p);
    // The backups, the withdrawal and the setup: one save.
    SaveTransaction save(m, p);
    if (pending) {
      // The backups copy the pairing and so must come before its deletion, which is told to keep
      // them.
      if (!WriteDrawBackups(m, p)) return false;
      if (!DeleteCurrentMatchProgram(m, p, MatchBackups::Keep)) return false;
      CalcStandings(m);
      // With round 5 pending after 4 completed, this sets 4, and the message below adds 1 to name
      // round 5 as deleted.
      t.Round.CurrentRound = t.Round.RoundsCompleted;
      // The withdrawal has saved the round state with the lowered counters.
    } else {
      if (t.Round.RoundsCompleted == 0) CalcStandingsSumOfRatios(m);
      // A round drawn now replaces no pairing, so nothing is left to restore.
      DeleteMatchBackups(m);
    }
    RecountPlayerCounters(m);
    SaveSetup(m, p);
    // A failed save stops the command only when a round was being withdrawn; otherwise the dialog
    // still opens.
    if (!save.Commit() && pending) return false;
  }
  if (hadResults) {
    p.MessageBox(Msg(m, MsgOKTheMatchProgramIncluding) + std::to_string(t.Round.CurrentRound + 1) +
                     Msg(m, MsgHasBeenDeleted),
                 Msg(m, MsgCurrentRoundDeleted), MsgIcon::Information, MsgButtons::Ok, false);
  }
  return true;
}

DialogDrawResult DrawFromDialog(Model& m, Platform& p, const DrawOptions& options,
                                const DrawReportSink& sink) {
  DialogDrawResult result;
  // The dialog stays open between draws: the tournament may have changed
  // since the command showed it.
  RecountPlayerCounters(m);
  if (!PassesGates(m, p, DrawDialogGates())) {
    // Draw keeps its default values here, so callers must look at Refused first.
    result.Refused = true;
    return result;
  }
  // Before round 1 there are no results to rank by, so the standings the draw reads are computed
  // by this separate routine.
  if (m.T.Round.RoundsCompleted == 0) CalcStandingsSumOfRatios(m);
  result.Draw = DrawRound(m, p, options, sink);
  return result;
}

}  // namespace tavrock
