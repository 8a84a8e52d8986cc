#pragma once
// The performance certificate of one active player after the Swiss part:
// his ranking and points, his result in every Swiss round (in the second
// tournament of a double, tournament 1's rounds first) and his playoff
// matches. One page, no header.

#include <optional>
#include <string>
#include <vector>

#include "core/gates.h"
#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// One line of the double-tournament totals: combined rank = line number.
struct DoubleTotalLine {
  int PlayerNo = 0;
  double Total = 0;
};

// What tournament 1 of a double lends the certificate of tournament 2.
struct PartnerRounds {
  bool RoundsRead = false;  // its player-round file was read
  int Players = 0;          // players in its player-round table
  int RoundsCompleted = 0;  // 0 when its round-state file could not be read
  PlayerRoundTable Rounds;  // [round 1..its MaxRounds][player 1..Players]
};

// Everything a certificate reads besides the model, read before printing.
struct CertificateInputs {
  bool WithPlayoff = false;             // the playoff file was read into T.Playoff
  std::vector<DoubleTotalLine> Totals;  // the second tournament of a double only
  PartnerRounds Partner;
};

// Tournament 1's setup (its MaxRounds), player-round file (players
// 1..PartnerPlayerCount) and round-state file. A file that cannot be read
// leaves its part empty.
PartnerRounds ReadPartnerRounds(const Model& m);

// The certificate's lines for the player. Rounds in which he had neither
// opponent nor bye (enrolled late) give no line; a player without a rank
// gets no ranking line and no playoff section.
std::vector<std::string> CertificateLines(const Model& m, Platform& p, int player,
                                          const CertificateInputs& in);

// The menu item's gates: a tournament open; the Swiss part complete (else
// MsgThisCertificateIsAvailableWhen, with MsgMaybeYourSetupIsNot between rounds).
Gates CertificateGates();

// The number typed in the input box: a number from 1 to PlayerCount, checked
// before it is rounded (halves to even); nullopt ends the loop.
std::optional<int> CertificateNumber(const Model& m, const std::string& typed);

// Reads what the certificate needs besides the model: the playoff file, and
// in the second tournament of a double the totals file (missing or unreadable:
// a beep and "File of totals not found, ...", nullopt) and tournament 1's
// rounds.
std::optional<CertificateInputs> ReadCertificateInputs(Model& m, Platform& p);

// The menu command after its gates: asks for player numbers one after
// another and prints a certificate for each active one, until the entry is
// no player number or the answer to "More ?" is No.
void RunCertificates(Model& m, Platform& p);

// Prints one certificate as a print job of its own. False when nothing was
// printed (a dialog cancelled or the printer failed).
bool PrintPerformanceCertificate(Model& m, Platform& p, const CertificateInputs& in);

}  // namespace tavrock
