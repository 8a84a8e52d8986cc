/*
 * Carries a row picked in the selection window through to an open tournament, or back to that
 * window. The open action takes the code from the row, settles interrupted saves, loads the round
 * state and hands over to the opening proper, which loads the setup and then the data. The round
 * state has to come first, since its DoubleRole and PartnerCode decide whether the access rule of
 * a double applies. TournamentOpen carries the outcome between the steps in place of a return
 * value.
 */
#include "core/tournament/open_tournament.h"

#include <sstream>

#include "core/files/atomic_file.h"
#include "core/files/item_io.h"
#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/messages.h"
#include "core/standings.h"
#include "core/tournament/tournament_list.h"
#include "messages/message_names.h"
#include "messages/message_table.h"

namespace tavrock {

// Any failure returns with Readable still false, possibly after some fields were filled, so
// callers test Readable before the rest.
PartnerState ReadPartnerState(const Model& m) {
  PartnerState state;
  FileReadResult round = ReadWholeFile(TournamentFilePath(m, m.T.Round.PartnerCode, RoundStateSuffix));
  FileReadResult setup = ReadWholeFile(TournamentFilePath(m, m.T.Round.PartnerCode, SetupSuffix));
  if (round.Status != ReadStatus::Ok || setup.Status != ReadStatus::Ok) return state;
  std::istringstream roundIn(round.Content);
  ItemReader roundItems(roundIn);
  if (!roundItems.ReadInt(state.CurrentRound) || !roundItems.ReadInt(state.RoundsCompleted)) return state;
  std::istringstream setupIn(setup.Content);
  ItemReader setupItems(setupIn);
  // Read only to get past the second item; RoundsPlanned is the third.
  std::string numberSystem;
  if (!setupItems.ReadText(state.Name) || !setupItems.ReadText(numberSystem) ||
      !setupItems.ReadInt(state.RoundsPlanned))
    return state;
  state.Readable = true;
  return state;
}

void OpenSelectedTournament(Model& m, Platform& p, ShellSteps& shell, const std::vector<std::string>& rows,
                            int selected) {
  // That row is a notice, not a tournament. It is compared in the current language, so the list
  // must have been filled in the same one.
  if (!rows.empty() && rows.front() == GetMessage(MsgNoTournamentFiles, m.Language)) return;
  std::string row;
  if (selected >= 0 && selected < static_cast<int>(rows.size()))
    row = rows[static_cast<std::size_t>(selected)];
  std::string code = CodeOf(row);
  PrepareOpening(m, code);
  // A save cut short (the program killed, the power gone) is completed or
  // dropped before anything is read, so the files hold the whole state of
  // before or after it; then the temporaries that writes left go.
  const std::string unfinished = CompleteInterruptedSave(m.DataDir);
  if (!unfinished.empty()) {
    // The temporaries stay in place here: cleanup runs only when no save was left unfinished.
    ShowSystemError(m, p, unfinished);
  } else if (IsTournamentCode(m.T.TournamentCode)) {
    std::vector<std::string> namePrefixes, names;
    ProgramFileNames(m.T.TournamentCode, namePrefixes, names);
    RemoveStaleTemporaries(m.DataDir, namePrefixes, names);
  }
  // Zeroed so that OpenTournament goes on only if a later step has set it again.
  m.T.TournamentOpen = 0;
  if (!LoadRoundState(m, p)) {
    shell.ShowSelectionWindow();
    return;
  }
  // "krxdir" only remembers where the tournaments are: a failed write is
  // told, and the opening goes on.
  if (!WriteDataDirFile(m).empty()) ShowMsg(m, p, MsgDriveError, MsgIcon::Exclamation, MsgButtons::Ok, true);
  // Hidden, not closed, because a refusal in OpenTournament shows it again; it is closed only once
  // TournamentOpen is 1.
  shell.HideSelectionWindow();
  OpenTournament(m, p, shell);
  if (m.T.TournamentOpen == 1) shell.CloseSelectionWindow();
}

void OpenTournament(Model& m, Platform& p, ShellSteps& shell) {
  Tournament& t = m.T;
  if (t.TournamentOpen == 0) {
    shell.ShowSelectionWindow();
    return;
  }
  SetupLoadResult setup = SetupLoadResult::Loaded;
  if (t.Round.DoubleRole == 2) {
    PartnerState partner = ReadPartnerState(m);
    if (!partner.Readable) {
      ShowText(m, p, Msg(m, MsgDataForTournament1Not) + LineBreak + Msg(m, MsgTheProgramMustStop),
               MsgIcon::Critical, MsgButtons::Ok, true);
      t.TournamentOpen = 0;
      shell.ShowSelectionWindow();
      shell.EndProgram();
      return;
    }
    // With 8 rounds planned, a first tournament at 5 completed rounds blocks the second one; at 8
    // it lets it open.
    if (partner.RoundsCompleted < partner.RoundsPlanned) {
      ShowText(m, p,
               Msg(m, MsgYouDoNotHaveAccess) + t.TournamentCode + " " + partner.Name + LineBreak +
                   Msg(m, MsgUntilTournament) + t.Round.PartnerCode + Msg(m, MsgIsCompleted),
               MsgIcon::Information, MsgButtons::Ok, true);
      t.TournamentOpen = 0;
      shell.ShowSelectionWindow();
      return;
    }
    if (!LoadRoundState(m, p)) {
      shell.ShowSelectionWindow();
      return;
    }
    setup = LoadSetup(m, p);
  } else {
    setup = LoadSetup(m, p);
    // Switched off outside the second tournament of a double; the failure paths below switch these
    // items on again.
    shell.EnableMenuItem("vis_double", false);
    shell.EnableMenuItem("print_double", false);
  }
  if (setup == SetupLoadResult::MustStop) {
    t.TournamentOpen = 0;
    shell.EndProgram();
    return;
  }
  if (setup == SetupLoadResult::AccessDenied) {
    // The setup in memory is not this tournament's: running on it could
    // write it over this tournament's setup file, so the opening stops.
    t.TournamentOpen = 0;
    shell.EnableMenuItem("vis_double", true);
    shell.EnableMenuItem("print_double", true);
    shell.ShowSelectionWindow();
    return;
  }

  t.TournamentOpen = 1;
  Hourglass hourglass(p);
  LoadTournamentData(m, p);
  // Set to 1 before the load and tested after it: this is how LoadTournamentData reports a
  // failure.
  if (t.TournamentOpen == 1) {
    if (t.PlayerCount > 0) {
      CalcStandings(m);
      // Differing codes mark a double; a single tournament has its own code as PartnerCode and
      // gets no standings file here.
      if (t.Round.PartnerCode != t.TournamentCode) SaveFinalStandings(m, p);
    }
    shell.UpdateMenusFromSetup(false);
    m.LinesPerPage = DefaultLinesPerPage;
    shell.Repaint();
    shell.ShowTournamentStatus();
    t.PageHeader =
        m.HeaderTitle + "  " + t.Setup.TournamentName + " " + p.ShortDate() + GetMessage(MsgAt, m.Language);
  } else {
    shell.EnableMenuItem("vis_double", true);
    shell.EnableMenuItem("print_double", true);
  }
}

}  // namespace tavrock
