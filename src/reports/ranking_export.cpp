/*
 * Writes the decided matches of the tournament to a file for the ranking system and reports how
 * many identities could not be given. The content is built completely in memory, date line first,
 * then the Swiss matches and, if wanted, the playoff matches. One failure counter runs through the
 * whole build and ends up in the closing message. Only then does the saving function replace the
 * file on disk.
 */
#include "reports/ranking_export.h"

#include <cctype>
#include <cstdio>
#include <sstream>

#include "core/files/atomic_file.h"
#include "core/files/item_io.h"
#include "core/files/tournament_files.h"
#include "core/messages.h"
#include "messages/message_names.h"
#include "messages/message_table.h"
#include "reports/match_outcomes.h"

namespace tavrock {

namespace {
// Holds either a text or a number; IsText tells which one is written.
struct Identity {
  bool IsText = false;
  long long Number = 0;
  std::string Text;
};

// Prefers the ranking id, then a member number made of digits, and otherwise gives the placeholder
// and adds to the caller's failure count. The playoff asks for more than 4 digits: member number
// 1234 is accepted in a Swiss match but becomes the placeholder in a playoff match.
Identity IdentityOf(const PlayerRecord& r, bool playoff, int& failures) {
  if (r.RankingId >= 1) return {false, r.RankingId, {}};
  if (ReadsAsNumber(r.MemberNo) && (!playoff || r.MemberNo.size() > 4)) return {true, 0, r.MemberNo};
  ++failures;
  return {false, PlaceholderIdentity, {}};
}

void WriteIdentity(ItemWriter& w, const Identity& id) {
  if (id.IsText)
    w.Text(id.Text);
  else
    w.Int(id.Number);
}

void WriteMatch(ItemWriter& w, const Identity& first, const Identity& second, int firstNo, int secondNo,
                bool drawn) {
  // The order of these writes is the layout of a match line: both identities, both player numbers,
  // the draw mark.
  WriteIdentity(w, first);
  WriteIdentity(w, second);
  w.Int(firstNo);
  w.Int(secondNo);
  w.Text(DrawMark(drawn));
  w.EndLine();
}

std::string UpperCode(const std::string& code) {
  std::string out = code;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

bool ReadsAsNumber(const std::string& memberNo) {
  if (memberNo.empty()) return false;
  // Digits only, so a sign, a blank or a decimal point makes the answer false.
  for (char c : memberNo)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string RankingExportPath(const Model& m) {
  return m.DataDir + RankingExportFileName(m.T.TournamentCode);
}

RankingExport BuildRankingExport(const Model& m, const DateTimeValue& today, bool withPlayoff) {
  std::ostringstream out;
  ItemWriter w(out);
  RankingExport file;
  char date[16];
  // The remainders keep the parts to 4, 2 and 2 digits, padded with zeros, so month 3 is written
  // as 03.
  std::snprintf(date, sizeof date, "%04d%02d%02d", today.Year % 10000, today.Month % 100, today.Day % 100);
  w.Text(date);
  w.EndLine();
  for (const VisitedSwissMatch& v : DecidedSwissMatches(m, m.T.Round.RoundsCompleted)) {
    const PlayerRecord* first = PlayerRecordOf(m.T, v.Outcome.First);
    const PlayerRecord* second = PlayerRecordOf(m.T, v.Outcome.Second);
    if (!first || !second) continue;
    auto qualifies = [](const PlayerRecord& r) { return r.RankingId > 0 || r.MemberNo.size() > 4; };
    // A match is dropped only when neither player qualifies, and counts as one failure. With one
    // qualifying player it is written, and IdentityOf counts the other if he gets the placeholder.
    // Length alone qualifies, so a member number of five letters passes here and still ends as the
    // placeholder.
    if (!qualifies(*first) && !qualifies(*second)) {
      ++file.Failures;
      continue;
    }
    const Identity a = IdentityOf(*first, false, file.Failures);
    const Identity b = IdentityOf(*second, false, file.Failures);
    WriteMatch(w, a, b, v.Outcome.First, v.Outcome.Second, v.Outcome.Drawn);
  }
  if (withPlayoff) {
    // Playoff matches have no such test: a match of two unidentified players is written with two
    // placeholders and adds two failures.
    for (const PlayoffOutcome& o : DecidedPlayoffMatches(m)) {
      const Identity a = IdentityOf(*PlayerRecordOf(m.T, o.Winner), true, file.Failures);
      const Identity b = IdentityOf(*PlayerRecordOf(m.T, o.Loser), true, file.Failures);
      WriteMatch(w, a, b, o.Winner, o.Loser, false);
    }
  }
  file.Content = out.str();
  return file;
}

std::string RankingExportMessage(const Model& m, int failures) {
  std::string text = Msg(m, MsgMatchFileForTheRanking) + UpperCode(m.T.TournamentCode) + ".DAT" + LineBreak +
                     Msg(m, MsgInYourApplicationDirectory);
  // The part about failed identities, with the advice on the number system, appears only when
  // there were some.
  if (failures > 0)
    text += std::string(LineBreak) + LineBreak + std::to_string(failures) +
            Msg(m, MsgTransactionPlayerIDsFailedThe) + LineBreak +
            GetMessageWithValue(MsgYouMayLookAtPlayers, m.Language, m.T.Setup.NumberSystemName);
  return text;
}

Gates RankingExportGates() {
  const Gate ratingAdjusting{[](const Model& m) { return m.T.Setup.RatingAdjusting == 1; },
                             MsgAccordingToSetupThisTournament};
  return {TournamentOpenGate(), ratingAdjusting};
}

bool ConfirmRankingExport(const Model& m, Platform& p) {
  if (m.T.Round.RoundsCompleted < m.T.Setup.RoundsPlanned) {
    const MsgAnswer a =
        p.MessageBox(Msg(m, MsgAccordingToSetupTheTournament_48) + LineBreak + Msg(m, MsgWouldYouLikeToMake),
                     Msg(m, MsgFileForTheRankingSystem), MsgIcon::Question, MsgButtons::OkCancel, false);
    if (a != MsgAnswer::Ok) return false;
  }
  return true;
}

bool SaveRankingSystemFile(const Model& m, Platform& p, bool withPlayoff) {
  // Repeats the condition of the menu gate, so a call that bypasses the gates writes nothing.
  if (m.T.Setup.RatingAdjusting != 1) return false;
  RankingExport file;
  std::string error;
  {
    // The enclosing block ends the life of this object before either message is shown.
    Hourglass busy(p);
    file = BuildRankingExport(m, p.Now(), withPlayoff);
    error = ReplaceFile(RankingExportPath(m), file.Content);
  }
  // An empty text from ReplaceFile means success; anything else is shown to the user as it stands.
  if (!error.empty()) {
    ShowText(m, p, error);
    return false;
  }
  ShowText(m, p, RankingExportMessage(m, file.Failures));
  return true;
}

}  // namespace tavrock
