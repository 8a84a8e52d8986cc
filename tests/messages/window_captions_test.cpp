// The caption rule: which texts windows and their controls take when they
// load in German or French.
#include "messages/window_captions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "messages/message_names.h"
#include "messages/message_table.h"

namespace tavrock {
namespace {

// Checks which captions the controls of a window get when CatalogueCaptions turns the window's
// rules and the catalogue's entries into German or French texts. CaptionOf looks up one control in
// that result, and the tests compare it with a literal or with an entry read through GetMessage,
// so the catalogue has to be filled before they run. The closing test leaves the windows aside and
// checks the access key marks in the French entries themselves.
constexpr int English = 1;
constexpr int German = 2;
constexpr int French = 3;

// The caption that CatalogueCaptions gives one control ("" the window), or
// "<none>" when the window's rules leave the control alone.
std::string CaptionOf(std::string_view window, int language, std::string_view control) {
  std::string found = "<none>";
  int hits = 0;
  // Runs to the end instead of stopping at the first match, so that a control with two captions is
  // counted twice; the later text is then the one returned.
  for (const Caption& caption : CatalogueCaptions(window, language))
    if (caption.control == control) {
      found = caption.text;
      ++hits;
    }
  // An EXPECT is needed here, because the ASSERT macros return without a value and so fit only in
  // void functions.
  EXPECT_LE(hits, 1) << window << "." << control << " captioned twice";
  return found;
}

struct CaptionCase {
  const char* window;
  int language;
  const char* control;
  // A std::string and not a pointer, because some rows build their text from GetMessage results
  // and the row has to own it.
  std::string expected;
};

TEST(WindowCaptions, ControlsTakeTheirEntriesInTheirForms) {
  // An entry may be taken whole, lose a leading blank or a closing colon, or get an "&" in front:
  // " Byes up to now" becomes "&Byes up to now". Rows built from GetMessage follow a new French
  // wording and still check the form. A rule can hold for one language only, as for Label2 of
  // frmResult.
  const CaptionCase cases[] = {
      // German reads the English entry wherever German has no text of its own.
      {"frmInq", German, "", "Queries"},
      {"frmInq", German, "Option1", "&Rounds for reliable results"},
      {"frmInq", German, "Option2", "&Byes up to now"},  // 204 less its leading blank
      {"frmInq", German, "Option3", "&Who met who"},
      {"frmInq", German, "Option4", "&Drop-outs"},  // 206 less its colon
      {"frmInq", German, "Option5", "&Upfront byes"},
      {"frmInq", German, "Option6", "&Log of cuts"},  // 208 less its colon
      {"frmInq", German, "Command2", "E&xit"},
      {"frmInq", French, "Option4", "&Drop-outs"},  // 206 reads English in French
      {"frmInq", French, "Option6",
       "&" + GetMessage(MsgLogOfCuts, French).substr(0, GetMessage(MsgLogOfCuts, French).size() - 1)},
      {"frmInq", French, "Option2", "&" + GetMessage(MsgByesUpToNow, French).substr(1)},
      {"frmCreate", German, "", "Tournament Creation"},
      {"frmCreate", German, "Check2", "Rating Adjusting Tournament"},
      {"frmCreate", French, "Check2", "Ajustement de ratings"},
      {"frmCreate", French, "Command2", "&Annuler"},
      {"frmCreate", French, "Command1", "&OK"},
      {"frmCreate", German, "Frame1", "Check options"},
      {"frmResult", German, "Label2", "U"},
      {"frmResult", French, "Label2", "<none>"},
      {"frmResult", French, "Command2", "Sauver et &quitter"},
      {"frmResult", German, "Check1", "&Outstanding Results"},
      {"frmSetup", French, "Label2", "Inverser"},
      {"frmSetup", French, "Label5", "Inverser"},
      {"frmSetup", German, "Label4", " Toggle "},
      {"frmSetup", German, "Label1", "<none>"},
      {"frmTie", German, "", "Change Tiebreakers"},
      {"frmTie", French, "Option1", "&Pourcentage de victoires"},
      {"frmTie", French, "Option2", "Total de &ratios"},
      {"frmTie", German, "Option1", "Win Percentage"},
      {"cstaff", German, "", "Turnier Stab"},
      {"cstaff", German, "Label7", "Name"},
      {"cstaff", French, "Label1", "Head Judge"},  // 623 reads English in French
      {"freepair2", German, "Label3", "Tisch"},
      {"freepair2", German, "Label1", "Runde"},
      {"frmPlayoff", French, "", "Playoff"},
      {"frmPlayoff", French, "Command1", "&Show (montrer)"},
      {"frmResDisk", German, "Check1", "&Point Conversion"},
      {"frmDouble", German, "", "Doppel Turnier"},
      {"tie", French, "", "Tiebreakers"},
      {"tie2", German, "Command2", "E&xit"},
      {"hovedmenu", German, "", "Select Tournament"},
      {"hovedmenu", German, "Frame1", "Welcome to Tavrock"},
      {"wr", German, "", "Match Programs"},
      {"wr", German, "wr", "Which round?"},
      {"switch", German, "Label2", " Matches to swap:"},
      {"playoff2", German, "Label1", "Match"},
      {"vis_sp", German, "", "Players sorted by name"},
  };
  for (const CaptionCase& c : cases)
    EXPECT_EQ(CaptionOf(c.window, c.language, c.control), c.expected)
        << c.window << "." << c.control << " language " << c.language;
}

TEST(WindowCaptions, FrenchTakesTheFrenchEntries) {
  EXPECT_EQ(CaptionOf("frmSpillere", French, ""), GetMessage(MsgPlayersDataEntry, French));
  // Makes the line above mean something: if the French entry read the English text, that
  // comparison would hold without any translation.
  EXPECT_NE(CaptionOf("frmSpillere", French, ""), GetMessage(MsgPlayersDataEntry, English));
  EXPECT_EQ(CaptionOf("frmSpillere", French, "Label2"), "Nom                      No  Membre Rating Byes");
}

TEST(WindowCaptions, EnglishAndUnknownLanguagesKeepTheDesignedCaptions) {
  // Both windows do have rules, as the cases above show, so the empty lists come from the language
  // alone.
  for (int language : {0, English, 4}) {
    EXPECT_TRUE(CatalogueCaptions("frmSetup", language).empty()) << language;
    EXPECT_TRUE(CatalogueCaptions("frmInq", language).empty()) << language;
  }
}

TEST(WindowCaptions, MainWindowAndSorterTakeNothing) {
  // The last name differs from "frmSetup" only in case, so window names must be matched with their
  // exact capitals.
  for (const char* window : {"h1", "GenSort", "", "frmsetup"}) {
    EXPECT_TRUE(WindowCaptionRules(window).empty()) << window;
    EXPECT_TRUE(CatalogueCaptions(window, German).empty()) << window;
  }
}

TEST(WindowCaptions, EveryListedWindowCaptionsItselfFromANonEmptyEntry) {
  const char* windows[] = {
      "cstaff",      "freepair",    "freepair2",   "frmCreate",  "frmDouble",   "frmInq",   "frmM1",
      "frmM2",       "frmMaster",   "frmPlayoff",  "frmResDisk", "frmResult",   "frmRunde", "frmSetup",
      "frmSpildisk", "frmSpillere", "frmStilling", "frmTBFile",  "frmTBreport", "frmTie",   "Help",
      "hovedmenu",   "playoff2",    "search",      "Status",     "switch",      "tie",      "tie2",
      "tsummary",    "vis_sp",      "wr"};
  for (const char* window : windows) {
    for (int language : {German, French}) {
      EXPECT_NE(CaptionOf(window, language, ""), "<none>") << window;
      // A lone "&" is what an empty entry becomes once a rule puts the access mark in front, so it
      // counts as empty too.
      for (const Caption& caption : CatalogueCaptions(window, language))
        EXPECT_FALSE(caption.text.empty() || caption.text == "&") << window << "." << caption.control;
    }
  }
}

TEST(WindowCaptions, OnlyTheSelectionFrameSetsAFontSize) {
  // A size of 0 stands for a caption that leaves the font size alone.
  for (const Caption& caption : CatalogueCaptions("hovedmenu", French))
    EXPECT_EQ(caption.font_point_size, caption.control == "Frame1" ? 10 : 0);
  for (const Caption& caption : CatalogueCaptions("frmSpillere", German))
    EXPECT_EQ(caption.font_point_size, 0);
}

}  // namespace
}  // namespace tavrock

namespace tavrock {
namespace {

char AccessKey(const std::string& caption) {
  const std::size_t at = caption.find('&');
  // The npos test has to come first: npos + 1 wraps to 0, and the caption's first letter would be
  // taken for an access key. An "&" at the very end marks nothing and gives 0 as well.
  if (at == std::string::npos || at + 1 >= caption.size()) return 0;
  // The cast matters for accented letters, whose bytes may be negative as plain char and are then
  // not valid arguments for tolower. "Sauver et &quitter" gives 'q'.
  return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[at + 1])));
}

TEST(WindowCaptions, FrenchCaptionsMarkOneAccessKeyWhereTheEnglishHasOne) {
  for (int number = 600; number <= 717; ++number) {
    const std::string& english = GetMessage(number, English);
    const std::string& french = GetMessage(number, French);
    // Only entries marked in English are held to the rule. The French may mark another letter, as
    // "Accep&ter" marks its t, but it needs exactly one mark with a character after it.
    if (english.find('&') == std::string::npos) continue;
    EXPECT_EQ(std::count(french.begin(), french.end(), '&'), 1) << number << " \"" << french << "\"";
    EXPECT_NE(AccessKey(french), 0) << number;
  }
}

}  // namespace
}  // namespace tavrock
