/*
 * Leads the user through creating a tournament, or the two linked ones of a double, and writes
 * their first files. StartTournamentCreation draws a code and asks the name, TakeCreationOptions
 * gathers the rest, CreationSummaryLines renders it, and AcceptTournamentCreation saves it; they
 * must run in that order because they pass their results on in one CreationState. Nothing reaches
 * the disk before the accept stage. The input boxes go through AskUntilSettled, which repeats a
 * question until its parser settles it, and codes are checked against the round-state files
 * already in the data directory.
 */
#include "core/tournament/creation.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/files/atomic_file.h"
#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/files/write_file.h"
#include "core/messages.h"
#include "messages/message_names.h"
#include "messages/own_texts.h"

namespace tavrock {

namespace {

// Bounds the random phase of the draw. With a single code left of the 26 * 900 = 23400, this many
// draws would find it less than one time in ten, so an ordered search has to follow.
constexpr int DrawsBeforeSearch = 2000;
constexpr int CodeNumbers = 900;  // 100..999

std::string CodeOf(int letter, int number) {
  return std::string(1, static_cast<char>('A' + letter)) + std::to_string(number);
}

// Expects upper case and accepts just the codes CodeOf can build from 100..999: "B123" passes,
// "B012" does not. The length test comes first because the indexing relies on it.
bool IsCodeName(const std::string& upper) {
  return upper.size() == 4 && upper[0] >= 'A' && upper[0] <= 'Z' && upper[1] >= '1' && upper[1] <= '9' &&
         std::isdigit(static_cast<unsigned char>(upper[2])) &&
         std::isdigit(static_cast<unsigned char>(upper[3]));
}

// Asks until the parser accepts, skips or abandons; a refused answer beeps
// or shows its message first.
template <typename Parse>
auto AskUntilSettled(Model& m, Platform& p, const std::string& prompt, const std::string& title,
                     const std::string& defaultText, Parse parse) {
  for (;;) {
    auto answer = parse(p.InputBox(prompt, title, defaultText));
    if (answer.Kind != AnswerKind::AskAgain) return answer;
    // Checked at compile time, since not every answer type has a Message member. When there is a
    // message, ShowMsg receives the beep flag and the loop continues, so the plain beep below is
    // not sounded as well.
    if constexpr (requires { answer.Message; }) {
      if (answer.Message != 0) {
        ShowMsg(m, p, answer.Message, MsgIcon::None, MsgButtons::Ok, answer.Beep);
        continue;
      }
    }
    if (answer.Beep) p.Beep();
  }
}

}  // namespace

std::set<std::string> UsedTournamentCodes(const std::string& dir) {
  std::set<std::string> used;
  std::error_code ec;
  std::filesystem::directory_iterator it(dir, ec);
  // A directory that cannot be opened yields an empty set, so no code counts as used.
  if (ec) return used;
  for (const auto& entry : it) {
    std::string name = entry.path().filename().string();
    // Four characters of code plus the eight of RUND.DAT. After upper-casing, "b123rund.dat" gives
    // the code "B123", in the same case as the drawn codes it is compared with.
    if (name.size() != 12) continue;
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (name.compare(4, 8, "RUND.DAT") != 0) continue;
    const std::string code = name.substr(0, 4);
    if (IsCodeName(code)) used.insert(code);
  }
  return used;
}

std::optional<std::string> DrawFreeTournamentCode(Platform& p, const std::set<std::string>& used,
                                                  const std::string& avoid) {
  for (int i = 0; i < DrawsBeforeSearch; ++i) {
    // Each try takes two random numbers, letter first: 0.5 and 0.25 give floor(13) = 13, the
    // letter N, and floor(325) = 325, so "N325". The clamps keep a value of exactly 1 inside A..Z
    // and 100..999.
    const double r = p.Random();
    const double r2 = p.Random();
    const int letter = std::min(25, std::max(0, static_cast<int>(std::floor(26 * r))));
    const int number = std::min(999, std::max(100, static_cast<int>(std::floor(CodeNumbers * r2 + 100))));
    const std::string code = CodeOf(letter, number);
    if (!used.contains(code) && code != avoid) return code;
  }
  // A nearly full directory: the draw would hardly ever hit a free code.
  for (int letter = 0; letter < 26; ++letter)
    for (int number = 100; number <= 999; ++number) {
      const std::string code = CodeOf(letter, number);
      if (!used.contains(code) && code != avoid) return code;
    }
  return std::nullopt;
}

bool StartTournamentCreation(Model& m, Platform& p, CreationState& c) {
  // Seeding has to come before the draw below. The tournament in the model is blanked before any
  // question is asked, so giving up later does not bring the previous one back.
  p.Randomize();
  c = CreationState{};
  m.T = Tournament{};
  const auto code = DrawFreeTournamentCode(p, UsedTournamentCodes(m.DataDir), "");
  if (!code) {
    ShowText(m, p, GetOwnText(OwnText::AllCodesInUse, m.Language), MsgIcon::Exclamation, MsgButtons::Ok,
             true);
    return false;
  }
  c.Code = *code;
  m.T.TournamentCode = c.Code;
  m.T.Round.PartnerCode = "    ";

  const TextAnswer name = AskUntilSettled(m, p, Msg(m, MsgNameOfTournament330), Msg(m, MsgTournamentCreation),
                                          "", ParseTournamentNameAnswer);
  if (name.Kind != AnswerKind::Accept) {
    AbandonTournamentCreation(m, c);
    return false;
  }
  c.Options.TournamentName = name.Value;
  m.T.Setup.TournamentName = name.Value;
  return true;
}

bool TakeCreationOptions(Model& m, Platform& p, CreationState& c, const CreationChecks& checks) {
  CreationOptions& o = c.Options;
  o.Sanctioned = checks.Sanctioned ? 1 : 0;
  o.RatingAdjusting = checks.RatingAdjusting ? 1 : 0;

  c.Double = checks.Double;
  if (!c.Double) {
    // A single tournament carries its own code as partner code; the four blanks set at the start
    // only last until this stage.
    c.PartnerCode = c.Code;
  } else {
    // The first code has no file yet and so is missing from the used set. Passing it as the code
    // to avoid keeps both halves of a double from getting the same one.
    const auto partner = DrawFreeTournamentCode(p, UsedTournamentCodes(m.DataDir), c.Code);
    if (!partner) {
      ShowText(m, p, GetOwnText(OwnText::AllCodesInUse, m.Language), MsgIcon::Exclamation, MsgButtons::Ok,
               true);
      AbandonTournamentCreation(m, c);
      return false;
    }
    c.PartnerCode = *partner;
  }

  std::string roundsPrompt = Msg(m, MsgMaximumNumberOfRoundsNeeded);
  if (c.Double) roundsPrompt += Msg(m, MsgInEachTournament);
  roundsPrompt += LineBreak + Msg(m, MsgTheNumberInfluencesTheSpeed);
  const NumberAnswer rounds =
      AskUntilSettled(m, p, roundsPrompt, Msg(m, MsgTournamentCreation), "8", ParseMaxRoundsAnswer);
  if (rounds.Kind != AnswerKind::Accept) {
    AbandonTournamentCreation(m, c);
    return false;
  }
  o.MaxRounds = rounds.Value;

  if (checks.Sanctioned) {
    const TextAnswer event =
        AskUntilSettled(m, p, Msg(m, MsgPleaseEnterEventNumberMax), Msg(m, MsgSanctionedEventIdentification),
                        "", ParseEventIdAnswer);
    if (event.Kind != AnswerKind::Accept) {
      AbandonTournamentCreation(m, c);
      return false;
    }
    o.EventId = event.Value;
    // A single blank stays in each staff field whose question is not accepted. Judge 3 is asked
    // only after judge 2 was accepted, and judge 2 only after the head judge; the organizer is
    // asked in any case. Unlike the event number, none of these answers abandons the creation.
    o.HeadJudge = o.Judge2 = o.Judge3 = o.Organizer = " ";
    const std::string staffTitle = Msg(m, MsgTournamentStaff);
    const TextAnswer head = AskUntilSettled(m, p, Msg(m, MsgPleaseEnterHeadJudgeFormat) + LineBreak,
                                            staffTitle, "", ParseHeadJudgeAnswer);
    if (head.Kind == AnswerKind::Accept) {
      o.HeadJudge = head.Value;
      const TextAnswer judge2 =
          AskUntilSettled(m, p, Msg(m, MsgPleaseEnterJudgeNo2), staffTitle, "", ParseJudgeAnswer);
      if (judge2.Kind == AnswerKind::Accept) {
        o.Judge2 = judge2.Value;
        const TextAnswer judge3 =
            AskUntilSettled(m, p, Msg(m, MsgPleaseEnterJudgeNo3), staffTitle, "", ParseJudgeAnswer);
        if (judge3.Kind == AnswerKind::Accept) o.Judge3 = judge3.Value;
      }
    }
    const TextAnswer organizer = AskUntilSettled(m, p, Msg(m, MsgPleaseEnterOrganizerFormatNumber),
                                                 staffTitle, "", ParseOrganizerAnswer);
    if (organizer.Kind == AnswerKind::Accept) o.Organizer = organizer.Value;
  }

  // The lambda binds the capacity because AskUntilSettled calls its parser with the answer alone.
  // The same limit is offered as the default text.
  const NumberAnswer players = AskUntilSettled(
      m, p, Msg(m, MsgPleaseEnterMaximumNumberOf), Msg(m, MsgTournamentCreation),
      std::to_string(PlayerCapacity),
      [](const std::optional<std::string>& a) { return ParseMaxPlayersAnswer(a, PlayerCapacity); });
  c.MaxPlayers = players.Value;

  o.PointConversion = checks.PointConversion ? 1 : 0;
  // UK scoring forces point conversion on, whatever its own check box says, and thereby also
  // brings up the tiebreaker question at the accept stage.
  if (checks.UkScoring) {
    o.UkScoring = 1;
    o.PointConversion = 1;
  }
  return true;
}

std::vector<std::string> CreationSummaryLines(const Model& m, const CreationState& c) {
  const CreationOptions& o = c.Options;
  const std::string yes = Msg(m, MsgYes);
  const std::string no = Msg(m, MsgNo_179);
  std::vector<std::string> lines;
  lines.push_back(Msg(m, MsgTournamentCode_172) + c.Code);
  if (c.Double) lines.push_back(Msg(m, MsgTournamentCode2) + c.PartnerCode);
  lines.emplace_back();
  lines.push_back(Msg(m, MsgTournamentName) + o.TournamentName);
  lines.emplace_back();
  lines.push_back(Msg(m, MsgMaximumNumberOfRounds) + std::to_string(o.MaxRounds));
  lines.push_back(Msg(m, MsgMaximumNumberOfPlayers) + std::to_string(c.MaxPlayers));
  lines.push_back(Msg(m, MsgRatingAdjustingTourney) + (o.RatingAdjusting ? yes : no));
  if (o.Sanctioned) {
    lines.push_back(Msg(m, MsgSanctionedTournament_180) + yes);
    lines.push_back(Msg(m, MsgSanctEventNumber) + o.EventId);
    lines.push_back(Msg(m, MsgHeadJudge_182) + o.HeadJudge);
    lines.push_back(Msg(m, MsgJudge_183) + o.Judge2);
    lines.push_back(Msg(m, MsgJudge_183) + o.Judge3);
    lines.push_back(Msg(m, MsgOrganizer_184) + o.Organizer);
  } else {
    lines.push_back(Msg(m, MsgSanctionedTournament_180) + no);
  }
  lines.push_back(Msg(m, MsgPointConversion_185) + (o.PointConversion ? yes : no));
  if (o.UkScoring) lines.push_back(Msg(m, MsgUKScoringSystem_186) + yes);
  return lines;
}

namespace {

// Writes one tournament's setup, then its round state, in the creation's
// save. The writers have shown the error.
bool WriteOneTournament(Model& m, Platform& p, const std::string& code, const RoundState& round,
                        const SetupRecord& setup) {
  // The code must be in place before the paths are set for it, and setup and round before the
  // savers run, as those work from the model alone. A failed setup save skips the round state.
  m.T.TournamentCode = code;
  SetTournamentFilePaths(m);
  m.T.Setup = setup;
  m.T.Round = round;
  return SaveSetup(m, p) && SaveRoundState(m, p);
}

}  // namespace

bool AcceptTournamentCreation(Model& m, Platform& p, CreationState& c) {
  CreationOptions& o = c.Options;
  if (o.Sanctioned) {
    const TextAnswer name =
        AskUntilSettled(m, p, Msg(m, MsgWhatIsTheSanctionedNumber), Msg(m, MsgNameOfNumberSystem_188),
                        DefaultNumberSystemName, ParseNumberSystemAnswer);
    o.NumberSystemName = name.Value;
  }
  // Stays in force without point conversion, as the method is asked only with it.
  o.TiebreakSystem = SumOfRatios;
  if (o.PointConversion) {
    const NumberAnswer method = AskUntilSettled(m, p, Msg(m, MsgWhichTiebreakersYouMayChange),
                                                Msg(m, MsgTiebreakers_191), "2", ParseTiebreakAnswer);
    o.TiebreakSystem = method.Value;
  }

  const SetupRecord setup = MakeCreatedSetup(o);
  RoundState round;
  round.MaxPlayers = c.MaxPlayers;
  round.PartnerCode = c.PartnerCode;
  bool written = false;
  {
    // Both tournaments of a double, or none: one save.
    SaveTransaction save(m, p);
    written = WriteOneTournament(m, p, c.Code, round, setup);
    // The halves point at each other: with codes K250 and T731, the first is written with partner
    // T731, the second with partner K250 and role 2. Both share one setup record.
    if (written && c.Double) {
      RoundState second = round;
      second.PartnerCode = c.Code;
      second.DoubleRole = 2;
      written = WriteOneTournament(m, p, c.PartnerCode, second, setup);
    }
    // Commit stands on the left so that it runs even after a failed write; the result is true only
    // if the writes and the commit both succeeded.
    written = save.Commit() && written;
  }

  // The first code again; no tournament is open, opening sets the paths anew.
  m.T.TournamentCode = c.Code;
  // Writing a double leaves the second tournament's round state in the model, so the first one's
  // is put back. This happens before the failure return, so both outcomes leave the same code and
  // paths behind.
  m.T.Round = round;
  m.T.TournamentOpen = 0;
  SetTournamentFilePaths(m);
  if (!written) return false;

  std::string text = Msg(m, MsgTheDefaultDataFilesAre) + LineBreak;
  if (!c.Double) {
    text += Msg(m, MsgTournamentCode_195) + c.Code + LineBreak + LineBreak;
  } else {
    text += Msg(m, MsgTournamentCodes) + c.Code + " / " + c.PartnerCode + LineBreak +
            Msg(m, MsgPleaseNoteThatTheScoring) + LineBreak + LineBreak;
  }
  text += Msg(m, MsgImportantCheckTheSetupItem);
  p.MessageBox(text, Msg(m, MsgTournamentCreationComplete), MsgIcon::None, MsgButtons::Ok, false);
  return true;
}

void AbandonTournamentCreation(Model& m, CreationState& c) {
  c.Options.TournamentName.clear();
  m.T.Setup.TournamentName.clear();
}

}  // namespace tavrock
