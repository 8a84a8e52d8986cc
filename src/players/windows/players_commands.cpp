/*
 * Builds the menu table for entering players by keyboard or from a pre-registration file; each row
 * pairs a menu name with its gates and the step that opens the window.
 */
#include "players/windows/players_commands.h"

#include <QApplication>

#include "core/tournament_phase.h"
#include "messages/message_names.h"
#include "players/preregistration_file.h"
#include "players/windows/frm_spildisk.h"
#include "players/windows/frm_spillere.h"
#include "widgets/form_names.h"
#include "widgets/window_host.h"

using namespace tavrock;

CommandTable PlayerCommands() {
  const Gate tournamentOpen{IsTournamentOpen, MsgNoActiveTournamentLoaded, MsgIcon::None, true};
  return {
      // Edit, Players, Keyboard (F2).
      {"mnu_pln",
       {tournamentOpen},
       [](WindowHost& host) {
         // The status window stays hidden until the close step of frmSpillere shows it again.
         host.HideStatusWindow();
         host.Repaint();
         host.OpenChildOnce<frmSpillere>(QString::fromLatin1(FormName::PlayerEntry),
                                         [&host] { return new frmSpillere(host); });
       }},
      // Edit, Pre-register Players from File.
      {"mnu_pld", PreRegImportGates(),
       [](WindowHost& host) {
         // A refusal ends the command before a frmSpildisk is built.
         if (frmSpildisk::RefuseWhileEntryIsOpen(host)) return;
         host.OpenChildOnce<frmSpildisk>(QStringLiteral("frmSpildisk"),
                                         [&host] { return new frmSpildisk(host); });
       }},
  };
}
