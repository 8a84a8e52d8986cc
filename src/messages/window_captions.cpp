/*
 * Works out which German or French caption each control of a window gets. Constant rule tables,
 * one for each set of controls, are tied to window names in kWindows; WindowCaptionRules finds a
 * window's table, and CatalogueCaptions turns its rules into finished captions through
 * CaptionText. Most texts come from the message table, so that table must be filled before
 * captions are asked for. English yields no captions at all.
 */
#include "messages/window_captions.h"

#include "messages/message_names.h"
#include "messages/message_table.h"

namespace tavrock {

namespace {

using F = CaptionForm;

// The span only points at one of the constant arrays below, which last as long as the program, so
// copying or returning it is cheap and leaves nothing dangling.
struct WindowRules {
  std::string_view window;
  std::span<const CaptionRule> rules;
};

// A row with an empty control name holds the caption of the window itself. Several controls may
// share one entry, as Label2 and Label3 do here, so a changed catalogue text shows up in each of
// them.
constexpr CaptionRule kCstaff[] = {
    {"", F::Entry, MsgTournamentStaff},     {"Label1", F::Entry, MsgHeadJudge_623},
    {"Label2", F::Entry, MsgJudge_624},     {"Label3", F::Entry, MsgJudge_624},
    {"Label4", F::Entry, MsgOrganizer_625}, {"Label6", F::Entry, MsgUseTABKeyToNavigate},
    {"Label7", F::Entry, MsgName},          {"Command1", F::Entry, MsgCancel},
    {"Command2", F::Entry, MsgSave},
};
constexpr CaptionRule kFreepair[] = {
    {"", F::Entry, MsgOrderedPairingReMixingTwo},
    {"Label2", F::Entry, MsgPlayerPoints},
    {"Label3", F::Entry, MsgPlayerPoints},
    {"Command1", F::Entry, MsgPair},
    {"Command2", F::Entry, MsgEXit},
    {"Command3", F::Entry, MsgCurrentOpponent},
};
constexpr CaptionRule kFreepair2[] = {
    {"", F::Entry, MsgOrderedPairingCompleteEntry},
    {"Label1", F::Entry, MsgRound_23},
    {"Label2", F::Entry, MsgBye},
    {"Label3", F::Entry, MsgTable},
    {"Label4", F::Entry, MsgPlayer1},
    {"Label5", F::Entry, MsgPlayer2},
    {"Label9", F::Entry, MsgYouMustCloseThisWindow},
    {"Label10", F::Entry, MsgSelectAndClickRightMouse},
    {"Command1", F::Entry, MsgEnter},
    {"Command2", F::Entry, MsgDeleteAllPairings},
    {"Command3", F::Entry, MsgSavePairingAndEXit},
};
// Check2 has two rows, and the language in the fifth field keeps them apart: German (2) takes the
// catalogue entry, French (3) the fixed text. The two must not overlap, or CatalogueCaptions would
// return two captions for one control. Rows with 0 there serve both languages.
constexpr CaptionRule kFrmCreate[] = {
    {"", F::Entry, MsgTournamentCreation},
    {"Label1", F::Entry, MsgIfYouPlanToUse},
    {"Command1", F::Entry, MsgOK},
    {"Command2", F::Entry, MsgCancel},
    {"Command3", F::Entry, MsgAccept},
    {"Command4", F::Entry, MsgCancel},
    {"Check1", F::Entry, MsgSanctionedTournament_269},
    {"Check2", F::Entry, MsgRatingAdjustingTournament_369, {}, 2},
    {"Check2", F::Fixed, 0, "Ajustement de ratings", 3},
    {"Check3", F::Entry, MsgDoubleTournament},
    {"Check4", F::Entry, MsgPointConversion_331},
    {"Check5", F::Entry, MsgUKScoringSystem_335},
    {"Frame1", F::Entry, MsgCheckOptions},
};
// This entry also labels Check3 in kFrmCreate, so the two change together.
constexpr CaptionRule kFrmDouble[] = {{"", F::Entry, MsgDoubleTournament}};
// The options get an access key, which takes the first character of the text. The form must
// therefore fit the entry's exact wording: if the catalogue text lost its leading blank or its
// closing colon, the LessFirst and LessLast forms would cut off a real letter.
constexpr CaptionRule kFrmInq[] = {
    {"", F::Entry, MsgQueries},
    {"Option1", F::AccessKey, MsgRoundsForReliableResults},
    {"Option2", F::AccessKeyLessFirst, MsgByesUpToNow},  // starts with a blank
    {"Option3", F::AccessKey, MsgWhoMetWho},
    {"Option4", F::AccessKeyLessLast, MsgDropOuts},  // this and MsgLogOfCuts end with a colon
    {"Option5", F::AccessKey, MsgUpfrontByes_500},
    {"Option6", F::AccessKeyLessLast, MsgLogOfCuts},
    {"Command1", F::Entry, MsgShow},
    {"Command2", F::Entry, MsgEXit},
};
constexpr CaptionRule kFrmM1[] = {{"", F::Entry, MsgMatchProgramByTable}};
constexpr CaptionRule kFrmM2[] = {{"", F::Entry, MsgMatchProgramByPlayer}};
constexpr CaptionRule kFrmMaster[] = {{"", F::Entry, MsgSanctionedMasterList}};
constexpr CaptionRule kFrmPlayoff[] = {
    {"", F::Entry, MsgPlayoff},
    {"Command1", F::Entry, MsgShow},
    {"Command2", F::Entry, MsgPrint},
    {"Command3", F::Entry, MsgEXit},
    {"Command4", F::Entry, MsgEnterResults},
};
// Check1 uses the same entry as Check4 in kFrmCreate, but with an access key. The & is added by
// the rule's form, so the catalogue text can stay plain for both.
constexpr CaptionRule kFrmResDisk[] = {
    {"", F::Entry, MsgMatchResultsFromDiskette},
    {"Check1", F::AccessKey, MsgPointConversion_331},
    {"Command1", F::Entry, MsgReadDiskette},
    {"Command2", F::Entry, MsgEXit},
};
// The Label2 row is for German only, so for French the result has no caption under that name. Its
// entry number 0 is never looked up, because a Fixed rule returns its own text.
constexpr CaptionRule kFrmResult[] = {
    {"", F::Entry, MsgEntryOfMatchResults},
    {"Check1", F::Entry, MsgOutstandingResults},
    {"Check2", F::Entry, MsgAutoSaveBackUp},
    {"Check3", F::Entry, MsgSearch},
    {"Option1", F::Entry, MsgCurrentRound_672},
    {"Option2", F::Entry, MsgPreviousRound},
    {"Label3", F::Entry, MsgDblClickForCrossReferenceAnd},
    {"Command1", F::Entry, MsgEnter},
    {"Command2", F::Entry, MsgSaveAndEXit},
    {"Label2", F::Fixed, 0, "U", 2},  // the German word for an unfinished match
};
constexpr CaptionRule kFrmRunde[] = {
    {"", F::Entry, MsgPerformSwissDraw},   {"Check1", F::Entry, MsgForcedRandomPairing},
    {"Check2", F::Entry, MsgRandomTables}, {"Check3", F::Entry, MsgMatchWinPairing},
    {"Command1", F::Entry, MsgDraw_676},   {"Command2", F::Entry, MsgEXit},
};
constexpr CaptionRule kFrmSetup[] = {
    {"", F::Entry, MsgTournamentSetup},     {"Label2", F::Entry, MsgToggle},
    {"Label3", F::Entry, MsgToggle},        {"Label4", F::Entry, MsgToggle},
    {"Label5", F::Entry, MsgToggle},        {"Command1", F::Entry, MsgEXitWithoutSaving},
    {"Command2", F::Entry, MsgSaveAndEXit},
};
constexpr CaptionRule kFrmSpildisk[] = {
    {"", F::Entry, MsgPreRegistrationOfPlayersFrom},
    {"Command1", F::Entry, MsgSelectFile},
    {"Command2", F::Entry, MsgEXit},
};
// A name without a row, such as Label4, gets no caption from here; the numbering may have gaps.
constexpr CaptionRule kFrmSpillere[] = {
    {"", F::Entry, MsgPlayersDataEntry},
    {"Option1", F::Entry, MsgChangeEnrolled},
    {"Option2", F::Entry, MsgDelete},
    {"Option3", F::Entry, MsgReEnTry},
    {"Option4", F::Entry, MsgEnRoll},
    {"Option5", F::Entry, MsgPreRegister},
    {"Option6", F::Entry, MsgChangePreReG},
    {"Check1", F::Entry, MsgAutoSaveBackUp},
    {"Check2", F::Entry, MsgSearchPreReg},
    {"Label2", F::Entry, MsgNameNoMemberRatingByes},
    {"Label3", F::Entry, MsgPreRegisteredPlayers},
    {"Label5", F::Entry, MsgPreRegisteredPlayersNotYet_698},
    {"Label6", F::Entry, MsgEnrolledPlayers_697},
    {"Label8", F::Entry, MsgLeft},
    {"Label9", F::Entry, MsgFirstSelectOption},
    {"Label10", F::Entry, MsgAutoSaveNotCheckedIs_694},
    {"Command1", F::Entry, MsgEnter},
    {"Command2", F::Entry, MsgSaveAndEXit},
};
constexpr CaptionRule kFrmStilling[] = {
    {"", F::Entry, MsgTheStandings},
    {"Command1", F::Entry, MsgUpdateCurrent},
    {"Command2", F::Entry, MsgUpdateProvisional},
};
constexpr CaptionRule kFrmTBFile[] = {
    {"", F::Entry, MsgSaveSanctionedTournamentReportsAs},
    {"Command1", F::Entry, MsgMakeFile},
    {"Command2", F::Entry, MsgEXit},
};
constexpr CaptionRule kFrmTBreport[] = {{"", F::Entry, MsgSanctionedTournamentReport}};
constexpr CaptionRule kFrmTie[] = {
    {"", F::Entry, MsgChangeTiebreakers},  {"Command1", F::Entry, MsgSave},
    {"Command2", F::Entry, MsgCancel},     {"Option1", F::Entry, MsgWinPercentage},
    {"Option2", F::Entry, MsgSumOfRatios},
};
constexpr CaptionRule kHelp[] = {{"", F::Entry, MsgReadMe}};
// The last field, 10, is the font size in points handed on with the caption. The {} and 0 before
// it only fill the places of the fixed text and the language.
constexpr CaptionRule kHovedmenu[] = {
    {"", F::Entry, MsgSelectTournament},
    {"Frame1", F::Entry, MsgWelcomeToTavrock, {}, 0, 10},
};
constexpr CaptionRule kPlayoff2[] = {
    {"", F::Entry, MsgPlayoffResults}, {"Label1", F::Entry, MsgMatch_411},
    {"Label2", F::Entry, MsgResult},   {"Label3", F::Entry, MsgMatchResultPlayers},
    {"Command1", F::Entry, MsgEnter},  {"Command2", F::Entry, MsgEXit},
};
constexpr CaptionRule kSearch[] = {
    {"", F::Entry, MsgSearchPlayerData},
    {"Label1", F::Entry, MsgEnterSearchString},
    {"Label2", F::Entry, MsgDblClickToDisplayPlayerData},
};
constexpr CaptionRule kStatus[] = {{"", F::Entry, MsgTournamentStatus}};
constexpr CaptionRule kSwitch[] = {
    {"", F::Entry, MsgOrderedTableAssignment},
    {"Label2", F::Entry, MsgMatchesToSwap},
    {"Command1", F::Entry, MsgSwap},
    {"Command2", F::Entry, MsgEXit},
};
// Listed in kWindows under both "tie" and "tie2", so an edit here changes both windows. kFrmTie is
// a separate table with other controls.
constexpr CaptionRule kTie[] = {
    {"", F::Entry, MsgTiebreakers_191},
    {"Command1", F::Entry, MsgEnter},
    {"Command2", F::Entry, MsgEXit},
};
constexpr CaptionRule kTsummary[] = {{"", F::Entry, MsgTournamentSummary}};
constexpr CaptionRule kVisSp[] = {{"", F::Entry, MsgPlayersSortedByName}};
constexpr CaptionRule kWr[] = {
    {"", F::Entry, MsgMatchPrograms},
    {"wr", F::Entry, MsgWhichRound},  // the frame shares the window's name
    {"Command1", F::Entry, MsgOK},
    {"Command2", F::Entry, MsgCancel},
};

// Names are compared whole and with their case: "Help" and "Status" start with a capital, "search"
// does not, and "tie" does not match "tie2". A new rule table has no effect until it has a row
// here.
constexpr WindowRules kWindows[] = {
    {"cstaff", kCstaff},
    {"freepair", kFreepair},
    {"freepair2", kFreepair2},
    {"frmCreate", kFrmCreate},
    {"frmDouble", kFrmDouble},
    {"frmInq", kFrmInq},
    {"frmM1", kFrmM1},
    {"frmM2", kFrmM2},
    {"frmMaster", kFrmMaster},
    {"frmPlayoff", kFrmPlayoff},
    {"frmResDisk", kFrmResDisk},
    {"frmResult", kFrmResult},
    {"frmRunde", kFrmRunde},
    {"frmSetup", kFrmSetup},
    {"frmSpildisk", kFrmSpildisk},
    {"frmSpillere", kFrmSpillere},
    {"frmStilling", kFrmStilling},
    {"frmTBFile", kFrmTBFile},
    {"frmTBreport", kFrmTBreport},
    {"frmTie", kFrmTie},
    {"Help", kHelp},
    {"hovedmenu", kHovedmenu},
    {"playoff2", kPlayoff2},
    {"search", kSearch},
    {"Status", kStatus},
    {"switch", kSwitch},
    {"tie", kTie},
    {"tie2", kTie},
    {"tsummary", kTsummary},
    {"vis_sp", kVisSp},
    {"wr", kWr},
};

// Builds the text for one rule. With the catalogue text " abc", AccessKeyLessFirst gives "&abc";
// with "abc:", AccessKeyLessLast gives "&abc"; AccessKey only puts the & in front, and Entry
// returns the text unchanged.
std::string CaptionText(const CaptionRule& rule, int language) {
  if (rule.form == CaptionForm::Fixed) return std::string(rule.fixed);
  // A copy, since the cuts below must not alter the shared table behind GetMessage's reference.
  std::string text = GetMessage(rule.entry, language);
  switch (rule.form) {
    case CaptionForm::AccessKeyLessFirst:
      if (!text.empty()) text.erase(0, 1);
      return "&" + text;
    case CaptionForm::AccessKeyLessLast:
      // pop_back on an empty string is undefined, so an empty entry skips the cut and comes out as
      // a lone "&".
      if (!text.empty()) text.pop_back();
      return "&" + text;
    case CaptionForm::AccessKey:
      return "&" + text;
    default:
      return text;
  }
}

}  // namespace

std::span<const CaptionRule> WindowCaptionRules(std::string_view window) {
  for (const WindowRules& entry : kWindows)
    if (entry.window == window) return entry.rules;
  // An unknown window gives an empty span, so CatalogueCaptions loops over nothing and returns an
  // empty list.
  return {};
}

std::vector<Caption> CatalogueCaptions(std::string_view window, int language) {
  std::vector<Caption> captions;
  // Languages other than German and French end here, before any lookup, so GetMessage's range
  // check is never relied on.
  if (language != 2 && language != 3) return captions;
  for (const CaptionRule& rule : WindowCaptionRules(window)) {
    if (rule.only_language != 0 && rule.only_language != language) continue;
    // Captions come out in the order of the rules, and the control name and text are copied, so
    // the result does not depend on the tables.
    captions.push_back({std::string(rule.control), CaptionText(rule, language), rule.font_point_size});
  }
  return captions;
}

}  // namespace tavrock
