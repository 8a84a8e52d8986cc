/*
 * Imports pre-registrations from a text file and reports the outcome. ImportPreRegistrations reads
 * and decodes the file, has ParsePreRegImport sort its lines into accepted records and bypassed
 * ones, saves the accepted records, and only then moves them into the model. The setup's
 * Sanctioned and RatingAdjusting settings decide which items a line must have, both in the parser
 * and in the instructions shown to the user, so the two have to be changed together.
 */
#include "players/preregistration_file.h"

#include <algorithm>

#include "core/blanks.h"
#include "core/files/atomic_file.h"
#include "core/files/tournament_files.h"
#include "core/messages.h"
#include "core/tournament/setup_rules.h"
#include "core/tournament_phase.h"
#include "messages/message_names.h"
#include "platform/code_page.h"

namespace tavrock {

namespace {

constexpr int MaxMemberLength = 8;
constexpr std::size_t MaxNamedLines = 10;
constexpr std::size_t MaxQuotedLength = 60;

// Signs, blanks and decimal points all fail here, so a text that passes can go to std::stoi
// without throwing.
bool FourDigits(std::string_view s) {
  return s.size() == 4 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A control character would reach the lists and the files; a NUL shifts the
// items of the pre-registration file when it is read again.
bool HoldsControlCharacter(const UserFileLine& line) {
  return std::any_of(line.Items.begin(), line.Items.end(), [](const FileItem& item) {
    return std::any_of(item.Text.begin(), item.Text.end(), IsControlCharacter);
  });
}

std::string QuotedLine(const std::string& text) {
  // The text is cut before control characters are replaced, and the dots depend on the original
  // length: a line of 75 characters gives 60 and "...".
  std::string quoted = text.substr(0, MaxQuotedLength);
  std::replace_if(quoted.begin(), quoted.end(), IsControlCharacter, '?');
  if (text.size() > MaxQuotedLength) quoted += "...";
  return quoted;
}

}  // namespace

std::vector<std::string> PreRegImportInstructions(const Model& m) {
  const SetupRecord& s = m.T.Setup;
  const bool sanctioned = s.Sanctioned == 1;
  const bool rating = s.RatingAdjusting == 1;
  std::vector<std::string> lines;
  lines.push_back("");
  lines.push_back(Msg(m, MsgTheTournamentIs) + (sanctioned ? "" : Msg(m, MsgNOT)) +
                  Msg(m, MsgSanctioned_319));
  lines.push_back(Msg(m, MsgEXISTINGPREREGISTEREDPLAYERSWILL));
  lines.push_back("");
  if (sanctioned || rating) lines.push_back(Msg(m, MsgTheFileMustBeComma));
  std::string record = Msg(m, MsgPlayerRecordName);
  if (sanctioned) {
    record += s.NumberSystemName;
  } else {
    // "Name, " ends in the separator of the member part: without one the
    // record reads "Name" or "Name, Rating".
    while (!record.empty() && record.back() == ' ') record.pop_back();
    if (!record.empty() && record.back() == ',') record.pop_back();
  }
  if (rating) record += Msg(m, MsgRating_323);
  lines.push_back(record);
  if (!sanctioned) lines.push_back("");
  lines.push_back(Msg(m, MsgTheEORCharacterMustBe));
  return lines;
}

PreRegImport ParsePreRegImport(const Model& m, std::string_view text) {
  const SetupRecord& s = m.T.Setup;
  const bool sanctioned = s.Sanctioned == 1;
  const bool rating = s.RatingAdjusting == 1;
  // The name is always required, so a line has one to three items; a tournament both sanctioned
  // and rating-adjusting needs exactly three.
  const std::size_t items = 1u + (sanctioned ? 1u : 0u) + (rating ? 1u : 0u);
  const int capacity = s.Capacity > 0 ? s.Capacity : PlayerCapacity;
  PreRegImport out;
  // Element 0 is a filler that makes the records 1-based, so the vector holds one element more
  // than Accepted.
  out.Records.resize(1);
  for (UserFileLine& line : ReadUserFileLines(text)) {
    // This test must come before the items are indexed below. Lines failing it are counted and
    // also kept for the report; those refused later for their content or for lack of capacity are
    // only counted.
    if (line.Items.size() != items || HoldsControlCharacter(line)) {
      ++out.Bypassed;
      out.NamedLines.push_back(std::move(line));
      continue;
    }
    const std::string name = ItemAsRead(line.Items[0]);
    const std::string member = sanctioned ? ItemAsRead(line.Items[1]) : "";
    // The rating is the last item, at index 1 or 2 depending on whether a member number comes
    // before it.
    const std::string ratingText = rating ? ItemAsRead(line.Items.back()) : "";
    const bool accepted = name.size() > 1 &&
                          (!sanctioned || (!member.empty() && member.size() <= MaxMemberLength)) &&
                          (!rating || FourDigits(ratingText)) && out.Accepted < capacity;
    if (!accepted) {
      ++out.Bypassed;
      continue;
    }
    PreRegRecord rec;
    rec.PlayerName = std::string(Trim(name));
    if (rec.PlayerName.size() > static_cast<std::size_t>(MaxNameLength))
      rec.PlayerName.resize(static_cast<std::size_t>(MaxNameLength));
    rec.MemberNo = std::string(Trim(member));
    rec.Rating = rating ? std::stoi(ratingText) : 0;
    out.Records.push_back(std::move(rec));
    ++out.Accepted;
  }
  return out;
}

std::string PreRegImportReport(const Model& m, const PreRegImport& import) {
  std::string text;
  const std::string bypassed = std::to_string(import.Bypassed);
  if (import.Accepted > 0) {
    text = std::to_string(import.Accepted) + Msg(m, MsgPlayersSuccessfullyPreRegistered);
    if (import.Bypassed > 0) text += LineBreak + bypassed + Msg(m, MsgRecordsBypassed);
  } else {
    text = std::string(LineBreak) + Msg(m, MsgNoRecordsPreRegistered) + bypassed + Msg(m, MsgRecordsBypassed);
  }
  // With 13 named lines the first ten are quoted and "..." follows. There can be fewer named lines
  // than the bypassed count says, since not every bypassed line is kept.
  for (std::size_t i = 0; i < import.NamedLines.size() && i < MaxNamedLines; ++i) {
    const UserFileLine& line = import.NamedLines[i];
    text += LineBreak + ("Line " + std::to_string(line.LineNo) + ": " + QuotedLine(line.Text));
  }
  if (import.NamedLines.size() > MaxNamedLines) text += std::string(LineBreak) + "...";
  if (import.Accepted > 0) text += LineBreak + Msg(m, MsgPleaseCheckListOfPre);
  return text;
}

Gates PreRegImportGates() {
  return {{IsTournamentOpen, MsgNoActiveTournamentLoaded, MsgIcon::None, true},
          {[](const Model& m) { return !HasMatchProgram(m); }, MsgYouCanNotPreRegister_107},
          {[](const Model& m) { return !IsSecondOfDouble(m); }, MsgSorryPreRegistrationForTournament,
           MsgIcon::None, true}};
}

bool ImportPreRegistrations(Model& m, Platform& p, const std::string& path) {
  const FileReadResult file = ReadWholeFile(path);
  if (file.Status != ReadStatus::Ok) {
    ShowMsg(m, p, MsgFileNotFoundOrDrive, MsgIcon::None, MsgButtons::Ok, true);
    return false;
  }
  PreRegImport import;
  {
    Hourglass hourglass(p);
    import = ParsePreRegImport(m, DecodeImportedText(file.Content));
  }
  bool replaced = false;
  if (import.Accepted > 0) {
    // The user was told that the existing pre-registrations are erased, so
    // a file that could not be read is replaced too.
    const bool unreadable = m.T.PreRegFileUnreadable;
    // The flag is cleared ahead of the save and put back if the save fails, so that a failed
    // import leaves it as it was.
    m.T.PreRegFileUnreadable = false;
    // The file is written before memory changes: on failure the model still holds the old records,
    // and the function returns without the closing report.
    if (!SavePreRegistrations(m, p, import.Records, import.Accepted)) {
      m.T.PreRegFileUnreadable = unreadable;
      return false;
    }
    // Moving the records out is possible here because the report below reads only the counts and
    // the named lines.
    m.T.PreRegs = std::move(import.Records);
    m.T.PreRegCount = import.Accepted;
    replaced = true;
  }
  // The report also appears when nothing was accepted; the old pre-registrations then remain and
  // the result is false.
  ShowText(m, p, PreRegImportReport(m, import));
  return replaced;
}

}  // namespace tavrock
