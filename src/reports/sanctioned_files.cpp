/*
 * Turns the event, match and player data of the model into two comma-delimited texts and puts them
 * on disk one after the other. MakeSanctionedFiles drives it: the report text is built first and
 * goes through SaveChosenFile, and the master list is built and offered once that has returned
 * Written. The window's description and the save dialogs both take their names from
 * DefaultReportFileName, so they agree as long as both keep using it.
 */
#include "reports/sanctioned_files.h"

#include <sstream>

#include "core/files/atomic_file.h"
#include "core/files/item_io.h"
#include "core/files/tournament_files.h"
#include "core/messages.h"
#include "messages/message_names.h"
#include "platform/code_page.h"
#include "reports/match_outcomes.h"

namespace tavrock {

namespace {

// Writes one file chosen in a save dialog. Failed: beep, "Drive not ready"
// and the system's text.
FileStep SaveChosenFile(const Model& m, Platform& p, const std::string& prefix, const std::string& content) {
  const std::optional<std::string> path =
      p.SaveFileDialog(Msg(m, MsgSaveSanctionedTournamentReportsAs), "", m.DataDir,
                       DefaultReportFileName(prefix, m.T.Setup.EventId));
  if (!path || path->empty()) return FileStep::Cancelled;
  // ReplaceFile answers with text: an empty string is success, anything else is the reason shown
  // to the user.
  const std::string error = ReplaceFile(*path, content);
  if (error.empty()) return FileStep::Written;
  ShowText(m, p, Msg(m, MsgDriveNotReady) + LineBreak + error, MsgIcon::None, MsgButtons::Ok, true);
  return FileStep::Failed;
}
}  // namespace

std::string MasterListFileRemark(int statusCode) {
  if (statusCode == StatusActive) return " ";
  if (statusCode == StatusDeleted) return "Deleted";
  if (statusCode == StatusMissedCut) return "Missed the cut";
  // Whatever is not one of the three codes above is taken as a round number, so 3 gives "Dropped
  // Out round 3"; a new status needs its own test before this line.
  return "Dropped Out round " + std::to_string(statusCode);
}

std::string DefaultReportFileName(const std::string& prefix, const std::string& eventId) {
  std::string name = prefix;
  for (char c : eventId) {
    if (IsControlCharacter(c)) continue;
    // With the prefix "TRP_" the id "12/34:5" becomes "TRP_12345"; the prefix itself is not
    // filtered.
    if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) continue;
    name += c;
  }
  return name;
}

TournamentReportFile BuildTournamentReportFile(const Model& m, bool withPlayoff) {
  std::ostringstream out;
  ItemWriter w(out);
  TournamentReportFile file;
  w.Text(m.T.Setup.EventId);
  w.EndLine();
  for (const VisitedSwissMatch& v : DecidedSwissMatches(m, m.T.Round.RoundsCompleted)) {
    w.Int(v.Round);
    w.Text(MemberNoOf(m, v.Outcome.First));
    w.Text(MemberNoOf(m, v.Outcome.Second));
    w.Text(DrawMark(v.Outcome.Drawn));
    w.EndLine();
    ++file.MatchLineCount;
  }
  if (withPlayoff) {
    for (const PlayoffOutcome& o : DecidedPlayoffMatches(m)) {
      // The playoff stages share one round number: after 7 completed rounds the semifinals and the
      // final alike are written under 8.
      w.Int(m.T.Round.RoundsCompleted + 1);
      w.Text(MemberNoOf(m, o.Winner));
      w.Text(MemberNoOf(m, o.Loser));
      w.Text(DrawMark(false));
      w.EndLine();
      // The event id line is not counted: 20 Swiss and 3 playoff matches give 23 in a file of 24
      // lines.
      ++file.MatchLineCount;
    }
  }
  file.Content = out.str();
  return file;
}

std::string BuildMasterListFile(const Model& m) {
  std::ostringstream out;
  ItemWriter w(out);
  w.Text(m.T.Setup.EventId);
  w.EndLine();
  for (int i = 1; i <= m.T.PlayerCount; ++i) {
    const PlayerRecord* r = PlayerRecordOf(m.T, i);
    // A missing record ends the list instead of being skipped, so no later player is written.
    if (!r) break;
    w.Int(i);
    w.Text(r->PlayerName);
    w.Text(r->MemberNo);
    w.Int(r->UpfrontByes);
    w.Text(MasterListFileRemark(r->StatusCode));
    w.EndLine();
  }
  return out.str();
}

std::string SanctionedFilesDescription(const Model& m) {
  // The names that the save dialogs offer.
  const std::string& id = m.T.Setup.EventId;
  return "The Tournament Report File: " + DefaultReportFileName(OfficeReportPrefix, id) + "\r" +
         "The Master list: " + DefaultReportFileName(OfficeMasterListPrefix, id) + "\r" + "\r" +
         "The files are comma-delimited with these formats:\r" + "TRP: Round,Winner,Loser,Draw\r" +
         "MAL: Number, Name, " + m.T.Setup.NumberSystemName + ", Upfront Byes, Remarks (if any)\r" + "\r" +
         "The first record is the Event Id alone.";
}

Gates SanctionedFilesGates() {
  const Gate eventId{[](const Model& m) { return m.T.Setup.EventId.size() >= 3; },
                     MsgPleaseUpdateSetupWithCorrect};
  return {TournamentOpenGate(), SanctionedGate(), eventId, RoundCompletedGate()};
}

FileStep MakeSanctionedFiles(const Model& m, Platform& p, bool withPlayoff) {
  const TournamentReportFile report = BuildTournamentReportFile(m, withPlayoff);
  FileStep step = SaveChosenFile(m, p, OfficeReportPrefix, report.Content);
  if (step != FileStep::Written) return step;
  step = SaveChosenFile(m, p, OfficeMasterListPrefix, BuildMasterListFile(m));
  // The report file is on disk by now and stays there when this second step is cancelled or fails.
  if (step != FileStep::Written) return step;
  ShowText(m, p,
           Msg(m, MsgTheFilesAreReady) + LineBreak + std::to_string(report.MatchLineCount) +
               Msg(m, MsgMatchResultsWereSaved));
  return FileStep::Written;
}

}  // namespace tavrock
