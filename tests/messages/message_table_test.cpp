// The catalogue after the start-up fill (the tests' main fills it once).
#include "messages/message_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "messages/message_names.h"

namespace tavrock {
namespace {

// Checks the message catalogue through GetMessage and GetMessageWithValue, first against tables of
// widths, line counts and exact bytes, then by comparing the three languages with one another. The
// tests share one filled catalogue and read it without preparing anything. The refill test alone
// writes to it, and it requires the contents to come out unchanged, so the tests can run in any
// order. These constants are the language numbers; the tests use 0, 4 and -2 as numbers outside
// them.
constexpr int English = 1;
constexpr int German = 2;
constexpr int French = 3;

// True for the numbers that must have no text. The loops that call it start at 1 and stop at 717,
// so there it singles out 63, 446 and 447.
bool IsGap(int number) { return number == 63 || number == 446 || number == 447 || number > 717; }

// Counts separators, so an empty text has one line and a closing carriage return adds an empty
// one. The English entry 589 has one carriage return after "ratings" and two after "format:",
// which makes four lines. A line feed would not be counted.
int LineCount(const std::string& text) {
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\r'));
}

struct StatedLength {
  int number;
  int language;
  std::size_t length;
};

// Every width the message lists state beside a text, in characters (bytes).
// Where a French or German entry reads the English text, its width is that of
// the English one (182 and 185/186 in French, for instance).
const StatedLength kStatedLengths[] = {
    // Creation headings and yes/no words.
    {116, 1, 12},
    {172, 1, 28},
    {173, 1, 28},
    {174, 1, 18},
    {175, 1, 28},
    {176, 1, 28},
    {177, 1, 28},
    {178, 1, 3},
    {179, 1, 3},
    {180, 1, 28},
    {181, 1, 21},
    {182, 1, 21},
    {183, 1, 21},
    {184, 1, 21},
    {185, 1, 30},
    {186, 1, 30},
    {193, 1, 17},
    {195, 1, 16},
    {116, 2, 12},
    {172, 2, 28},
    {173, 2, 28},
    {174, 2, 18},
    {175, 2, 28},
    {176, 2, 28},
    {178, 2, 3},
    {179, 2, 3},
    {193, 2, 17},
    {195, 2, 16},
    {116, 3, 12},
    {172, 3, 30},
    {173, 3, 30},
    {174, 3, 18},
    {175, 3, 30},
    {176, 3, 30},
    {177, 3, 30},
    {178, 3, 3},
    {179, 3, 3},
    {180, 3, 30},
    {181, 3, 30},
    {182, 3, 21},
    {183, 3, 21},
    {184, 3, 21},
    {185, 3, 30},
    {186, 3, 30},
    {193, 3, 18},
    {195, 3, 16},
    // Queries heading, result entry heading, playoff and player-detail labels.
    {203, 1, 42},
    {203, 2, 42},
    {203, 3, 42},
    {254, 1, 34},
    {254, 3, 34},
    {336, 1, 8},
    {336, 3, 8},
    {340, 1, 16},

    {342, 1, 16},
    {343, 1, 16},
    {344, 1, 16},
    {345, 1, 16},
    {346, 1, 16},
    {340, 3, 16},
    {342, 3, 16},
    {343, 3, 16},
    {344, 3, 16},
    {345, 3, 16},
    {346, 3, 16},
    // Match programs, status window, progress report, lists, double standings.
    {467, 1, 71},
    {469, 1, 71},
    {470, 1, 43},
    {471, 1, 65},
    {477, 1, 27},
    {478, 1, 27},
    {481, 1, 24},
    {482, 1, 24},
    {484, 1, 24},
    {485, 1, 24},
    {486, 1, 24},
    {487, 1, 24},
    {488, 1, 24},
    {489, 1, 23},
    {494, 1, 44},
    {502, 1, 15},
    {507, 1, 59},
    {510, 1, 54},
    {516, 1, 74},
    {517, 1, 74},
    {518, 1, 57},
    {519, 1, 58},
    {520, 1, 66},
    {524, 1, 13},
    {525, 1, 13},
    {526, 1, 13},
    {532, 1, 11},
    {533, 1, 11},
    {539, 1, 64},
    {540, 1, 64},
    {541, 1, 60},
    {542, 1, 74},
    {543, 1, 67},
    {544, 1, 74},
    {551, 1, 22},
    {552, 1, 22},
    {553, 1, 22},
    {554, 1, 22},
    {556, 1, 11},
    {557, 1, 11},
    {562, 1, 9},
    {563, 1, 14},
    {565, 1, 26},
    {566, 1, 28},
    {569, 1, 35},
    {571, 1, 30},
    {574, 1, 36},
    {580, 1, 61},
    {581, 1, 61},
    {587, 1, 62},
    {588, 1, 44},
    {598, 1, 10},
    {572, 2, 6},
    {587, 2, 62},
    {588, 2, 43},
    {467, 3, 71},
    {469, 3, 73},
    {470, 3, 43},
    {471, 3, 65},
    {477, 3, 27},
    {478, 3, 27},
    {479, 3, 17},
    {480, 3, 15},
    {481, 3, 24},
    {482, 3, 24},
    {484, 3, 24},
    {485, 3, 24},
    {486, 3, 24},
    {487, 3, 24},
    {488, 3, 24},
    {489, 3, 23},
    {507, 3, 59},
    {510, 3, 54},
    {516, 3, 74},
    {517, 3, 74},
    {518, 3, 57},
    {519, 3, 58},
    {520, 3, 66},
    {524, 3, 13},
    {532, 3, 11},
    {533, 3, 11},
    {539, 3, 64},
    {540, 3, 64},
    {541, 3, 60},
    {542, 3, 74},
    {543, 3, 67},
    {544, 3, 74},
    {551, 3, 22},
    {552, 3, 22},
    {553, 3, 22},
    {554, 3, 22},
    {556, 3, 11},
    {557, 3, 11},
    {562, 3, 9},
    {563, 3, 14},
    {565, 3, 26},
    {587, 3, 62},
    {588, 3, 43},
    {598, 3, 10},
    // Printed lists and standings, captions, later headings.
    {607, 1, 61},
    {608, 1, 62},
    {611, 1, 52},
    {612, 1, 41},
    {613, 1, 54},
    {614, 1, 54},
    {615, 1, 54},
    {616, 1, 63},
    {617, 1, 47},
    {618, 1, 47},
    {619, 1, 47},
    {621, 1, 52},
    {627, 1, 22},
    {696, 1, 47},
    {705, 1, 12},
    {708, 1, 63},
    {709, 1, 63},
    {710, 1, 66},
    {716, 1, 51},
    {717, 1, 67},
    {705, 2, 12},
    {607, 3, 63},
    {608, 3, 64},
    {611, 3, 52},
    {612, 3, 41},
    {613, 3, 54},
    {614, 3, 54},
    {615, 3, 54},
    {616, 3, 63},
    {617, 3, 47},
    {618, 3, 47},
    {619, 3, 47},
    {621, 3, 54},
    {627, 3, 22},
    {696, 3, 47},
    {705, 3, 12},
    {708, 3, 63},
    {709, 3, 63},
    {710, 3, 66},
    {716, 3, 51},
    {717, 3, 67},
};

// Blanks at either end count towards the width: German "Der Sieger" is 10 characters and has two
// blanks after it, which gives the 12 stated for entry 116. EXPECT_EQ lets the loop go on, so one
// run reports every width that is off.
TEST(MessageTable, EveryStatedWidthHolds) {
  for (const StatedLength& stated : kStatedLengths) {
    EXPECT_EQ(GetMessage(stated.number, stated.language).size(), stated.length)
        << "entry " << stated.number << " language " << stated.language << ": \""
        << GetMessage(stated.number, stated.language) << "\"";
  }
}

TEST(MessageTable, HeadingColumnsLineUp) {
  // "Top-4" starts at character 15 in every language although the French
  // heading starts with one blank less.
  for (int language : {English, German, French})
    EXPECT_EQ(GetMessage(MsgWinnerTop4Top8, language).find("Top-4"), 14u) << language;
  // Seven blanks, the six letters of "Winner" and one blank put the next column at position 14; in
  // French six blanks, the seven letters of "Gagnant" and one blank give the same 14.
  EXPECT_EQ(GetMessage(MsgWinnerTop4Top8, English).find_first_not_of(' '), 7u);
  EXPECT_EQ(GetMessage(MsgWinnerTop4Top8, French).find_first_not_of(' '), 6u);
  EXPECT_EQ(GetMessage(MsgTablePointsPlayers, English).find("Players"),
            GetMessage(MsgTablePointsPlayers, French).find("Joueurs"));
}

// The count belongs to a number and a language together, because a translation may break its lines
// elsewhere: entry 104 has three lines in English and one in French.
struct LineCountCase {
  int number;
  int language;
  int lines;
};

TEST(MessageTable, MultiLineEntriesHaveTheirLines) {
  // Blank lines count like the others. Entry 190 in English has a question, a blank line, two
  // choices, a blank line and a prompt, so five carriage returns and six lines.
  const LineCountCase cases[] = {
      {5, English, 2},   {5, French, 2},    {7, English, 2},   {7, French, 3},    {61, English, 4},
      {61, French, 4},   {82, English, 4},  {82, French, 4},   {104, English, 3}, {104, French, 1},
      {126, English, 3}, {131, English, 3}, {131, German, 1},  {131, French, 3},  {190, English, 6},
      {190, French, 6},  {196, English, 2}, {230, English, 1}, {230, French, 2},  {329, English, 2},
      {390, French, 2},  {475, English, 2}, {475, French, 2},  {589, English, 4}, {589, German, 4},
      {589, French, 4},  {591, French, 2},  {715, English, 2}, {715, German, 2},  {715, French, 2},
  };
  for (const LineCountCase& c : cases)
    EXPECT_EQ(LineCount(GetMessage(c.number, c.language)), c.lines)
        << "entry " << c.number << " language " << c.language;
}

TEST(MessageTable, EmptyLinesAreTwoCarriageReturns) {
  EXPECT_NE(GetMessage(Msg1SumOfRatios2, English).find("\r\r"), std::string::npos);
  // Equal positions mean that the first carriage return in the text already starts a pair, so the
  // empty line stands directly after the first line.
  EXPECT_EQ(GetMessage(MsgWhichTiebreakersYouMayChange, English).find("\r\r"),
            GetMessage(MsgWhichTiebreakersYouMayChange, English).find('\r'));
  // 589 ends with an empty line: the caller appends the record format.
  EXPECT_TRUE(GetMessage(MsgThisOptionAllowsUpdateOf, English).ends_with("format:\r\r"));
  EXPECT_EQ(GetMessage(MsgNoActiveTournamentLoaded, English).find('\n'), std::string::npos);
}

// Together with EveryEntryHasATextInEveryLanguage this settles for each number from 1 to
// MessageEntries whether it must be empty or filled. Giving a text to one of these numbers means
// changing both tests and IsGap.
TEST(MessageTable, GapsAndUnusedEntriesAreEmpty) {
  for (int language : {English, German, French}) {
    for (int number : {63, 446, 447}) EXPECT_EQ(GetMessage(number, language), "") << number;
    for (int number = 718; number <= MessageEntries; ++number)
      EXPECT_EQ(GetMessage(number, language), "") << number;
  }
}

TEST(MessageTable, EveryEntryHasATextInEveryLanguage) {
  for (int number = 1; number <= 717; ++number) {
    if (IsGap(number)) continue;
    for (int language : {English, German, French})
      EXPECT_FALSE(GetMessage(number, language).empty()) << "entry " << number << " language " << language;
  }
}

TEST(MessageTable, OutOfRangeGivesTheEmptyText) {
  EXPECT_EQ(GetMessage(0, English), "");
  EXPECT_EQ(GetMessage(-1, English), "");
  EXPECT_EQ(GetMessage(751, English), "");
  // The entry number is valid in these three calls, so the empty result comes from the language
  // alone. GetMessage does not fall back to English here, whereas GetOwnText does for a language
  // out of range.
  EXPECT_EQ(GetMessage(MsgNoActiveTournamentLoaded, 0), "");
  EXPECT_EQ(GetMessage(MsgNoActiveTournamentLoaded, 4), "");
  EXPECT_EQ(GetMessage(MsgNoActiveTournamentLoaded, -2), "");
}

// Works in both directions: a number in the set must differ from English and one outside it must
// equal English. A German text added to the catalogue or dropped from it fails here until the set
// is changed too. Entry 19, " Seiten", is in the set through the loop; entry 426 is not and reads
// the English sentence.
TEST(MessageTable, GermanHasItsOwnTextOnlyWhereTheListsGiveOne) {
  std::set<int> own;
  for (int n = 1; n <= 29; ++n) own.insert(n);
  for (int n : {34,  41,  56,  87,  92,  97,  109, 116, 130, 131, 156, 157, 171, 172, 173, 174, 175,
                176, 178, 179, 193, 195, 198, 199, 201, 202, 203, 209, 212, 318, 572, 576, 588, 705})
    own.insert(n);
  // Own German texts that happen to read like the English.
  const std::set<int> same = {34};
  for (int number = 1; number <= 717; ++number) {
    if (IsGap(number)) continue;
    // Entry 34 is in both sets, so it takes the else branch and must equal English although German
    // states it separately. The else belongs to this inner if; the EXPECT macros are built to
    // stand unbraced before it.
    if (own.count(number) && !same.count(number))
      EXPECT_NE(GetMessage(number, German), GetMessage(number, English)) << number;
    else
      EXPECT_EQ(GetMessage(number, German), GetMessage(number, English)) << number;
  }
}

// Compares only the listed numbers and makes no demand on the rest, so a French text that happens
// to match the English elsewhere does not fail.
TEST(MessageTable, FrenchReadsEnglishWhereTheListsGiveNoFrench) {
  const int reads_english[] = {
      132, 182, 185, 186, 191, 206, 213, 277, 292, 310, 315, 323, 335, 340, 366, 368, 411, 412, 413, 416, 420,
      422, 426, 427, 429, 432, 478, 493, 498, 503, 504, 505, 513, 517, 519, 524, 525, 526, 541, 542, 557, 563,
      573, 577, 586, 606, 613, 614, 617, 620, 623, 624, 625, 660, 705, 708, 709, 711, 712, 715, 716, 717,
  };
  // Both loops make the same comparison but for different reasons: here the texts are equal
  // because French reads the English entry, in the next loop because the French text has the same
  // words.
  for (int number : reads_english)
    EXPECT_EQ(GetMessage(number, French), GetMessage(number, English)) << number;
  // French texts of their own that are the English words.
  for (int number : {19, 35, 43, 52, 53, 54, 112, 156, 410})
    EXPECT_EQ(GetMessage(number, French), GetMessage(number, English)) << number;
}

struct ListedText {
  int number;
  int language;
  // Octal escapes end after three digits, so \337 followed by e in entry 20 is a sharp s and then
  // the letter e. A hexadecimal escape would run on and take the e as another digit.
  const char* text;
};

// Samples of every block in each language the lists give, byte for byte
// (Windows-1252: \374 u-umlaut, \366 o-umlaut, \344 a-umlaut, \337 sharp s,
// \351 e-acute).
const ListedText kListedTexts[] = {
    {1, English, "No active tournament loaded"},
    {1, German, "Kein Turnier geladen"},
    {3, English, " players is minimum"},
    {19, German, " Seiten"},
    {19, French, " pages"},
    {20, German, "Gr\366\337e des Reports"},
    {21, English, "This tournament is not registered as sanctioned"},
    {21, German, "Dieses Turnier wurde nicht als \"sanctioned\" eingegeben"},
    {30, German, "No rounds of the second tournament completed yet"},
    {53, English, "Drive A:\\ not ready"},
    {53, French, "Drive A:\\ not ready"},
    {54, English, "Drive A:\\ not available"},
    {54, French, "Drive A:\\ not available"},
    {61, English, "1. Sum of ratios\r2. Win percentage\r\rPlease enter 1 or 2"},
    {61, German, "1. Sum of ratios\r2. Win percentage\r\rPlease enter 1 or 2"},
    {61, French, "1. Total des ratios\r2. Pourcentage de victoires\r\rChoisissez 1 ou 2"},
    {92, German, "Das Turnier ist beendet"},
    {104, French, "Cet appariement de play-off est base sur le score pour le tournoi en double"},
    {116, German, "Der Sieger  "},
    {131, English,
     "No, you can't mean that!\rThe new cut will result in more qualifiers\rthan the cut you made "
     "after round "},
    {131, French,
     "Non, ce n'est pas possible!\rcela donnerait plus de qualifies \rque la coupe faite a la "
     "ronde "},
    {132, French, "Cut with "},
    {172, French, " Code du tournoi              "},
    {178, German, "Ja "},
    {179, English, "No "},
    {179, German, "N\344h"},
    {179, French, "Non"},
    {190, English,
     "Which tiebreakers? (you may change it later)\r\r1. Sum of Ratios\r2. Win Percentage\r\rPlease "
     "choose 1 or 2"},
    {200, German, "N = Number of players in tournament"},
    {201, German, "P = Pl\344tze"},
    {203, English, "       Winner Top-4  Top-8  Top-16  Top-32"},
    {203, French, "      Gagnant Top-4  Top-8  Top-16  Top-32"},
    {204, English, " Byes up to now"},
    {212, German, "Erforderlische Anzahl Runden in dieses Turnier: "},
    {230, French, "Les objets de la fiche sont separes par des virgules.\rPar exemple:"},
    {313, English, "No records pre-registered, "},
    {318, German, "NICHT "},
    {325, English, "  * = results from current round not entered"},
    {336, French, "3e/4e:  "},
    {340, French, "Rating          "},
    {346, French, "Points          "},
    {426, English,
     "The match-win % tiebreaker is the sum of opponents' match points divided by (rounds ^ 2 * "
     "match win point value). Minimum points per opponent is number of rounds in tournament."},
    {426, German,
     "The match-win % tiebreaker is the sum of opponents' match points divided by (rounds ^ 2 * "
     "match win point value). Minimum points per opponent is number of rounds in tournament."},
    {426, French,
     "The match-win % tiebreaker is the sum of opponents' match points divided by (rounds ^ 2 * "
     "match win point value). Minimum points per opponent is number of rounds in tournament."},
    {469, French, "Table Joueur                         Joueur                      Resultat"},
    {482, French, " Resultats non entr\351s   "},
    {503, French, " Page "},
    {572, English, " with "},
    {572, German, " mit  "},
    {586, French, "Playoff"},
    {587, German, "Round Winner  Loser Draw Winner  Loser Draw Winner  Loser Draw"},
    {588, German, "               Runde    Sieger    Verl. Un."},
    {588, French, "               Ronde    Gagnant Perdant Nul"},
    {589, English,
     "This option allows update of player ratings\rby an ascii file of this record format:\r\r"},
    {589, German, "This option allows update of player ratings\rby an ascii file of this record format:\r\r"},
    {589, French,
     "Cette option permet de mettre a jour le rating du joueur\ravec un fichier ascii a ce "
     "format:\r\r"},
    {620, French, "TB Master List for event "},
    {642, French, "Inverser"},
    {650, French, "&Annuler"},
    {656, French, "Sauver et &quitter"},
    {660, French, "&OK"},
    {661, French, "Accep&ter"},
    {664, French, "&Show (montrer)"},
    {668, French, "Sauver et &quitter"},
    {705, English, " WDL   Score"},
    {705, German, " SUV   Score"},
    {705, French, " WDL   Score"},
    {713, French, "&Pourcentage de victoires"},
    {714, French, "Total de &ratios"},
    {715, English,
     "Match win/draw and duel win/draw must all have\ra point value in point conversion systems if "
     "you use win% tiebreakers"},
};

// Equality covers the blanks at the ends and every carriage return, so German "Ja " without its
// third character would fail.
TEST(MessageTable, SampleTextsAreTheListedBytes) {
  for (const ListedText& listed : kListedTexts)
    EXPECT_EQ(GetMessage(listed.number, listed.language), listed.text)
        << "entry " << listed.number << " language " << listed.language;
}

TEST(MessageTable, GermanRefusalOfALargerCutIsOneLineEndingBeforeTheRound) {
  const std::string& text = GetMessage(MsgNoYouCantMeanThat, German);
  EXPECT_EQ(text.find('\r'), std::string::npos);
  // The round number follows directly after this text, so the closing blank is what keeps the two
  // apart.
  EXPECT_TRUE(text.ends_with(' '));
  EXPECT_NE(text, GetMessage(MsgNoYouCantMeanThat, English));
}

TEST(MessageTable, FrenchTextsArePlainAscii) {
  // The one accented French letter of the lists is the e-acute of 482.
  for (int number = 1; number <= 717; ++number) {
    // Entry 482 holds \351, which is 233 as an unsigned byte and so above the limit below. Gaps
    // need no skipping, since an empty text gives the inner loop nothing to do.
    if (number == 482) continue;
    // Read as unsigned char, a byte lies in 0 to 255 on every platform. The carriage return and 32
    // to 126 pass; tabs, line feeds and 127 fail along with accented letters.
    for (unsigned char c : GetMessage(number, French))
      EXPECT_TRUE(c == '\r' || (c >= 32 && c < 127)) << "entry " << number;
  }
}

// Blanks at the edges separate a text from what is printed beside it, as the first blank of "
// players is minimum" does, so a translation that loses one would run into its neighbour.
TEST(MessageTable, FrenchTranslationsKeepTheEnglishEdgeBlanks) {
  // Entries whose French text, as the lists give it, is padded to its own
  // width or drops the English blanks.
  const std::set<int> own_form = {172, 173, 174, 175, 176, 177, 179, 180, 181, 183, 184, 203, 336, 342,
                                  343, 344, 345, 346, 390, 479, 480, 481, 482, 484, 485, 486, 487, 488,
                                  489, 510, 532, 533, 539, 551, 552, 553, 556, 565, 598, 607, 608, 642};
  auto leading = [](const std::string& s) { return s.find_first_not_of(' '); };
  // For "No " the size is 3 and the last non-blank stands at 1, so 3 - 1 - 1 gives one blank. A
  // text of blanks alone gives its full size, because npos is the largest value and the unsigned
  // subtraction wraps round.
  auto trailing = [](const std::string& s) { return s.size() - 1 - s.find_last_not_of(' '); };
  for (int number = 1; number <= 717; ++number) {
    // Gaps have no text to compare. The numbers in own_form follow a form of their own, such as
    // 642, "Inverser", which has no blanks at its edges.
    if (IsGap(number) || own_form.count(number)) continue;
    const std::string& english = GetMessage(number, English);
    const std::string& french = GetMessage(number, French);
    EXPECT_EQ(leading(french), leading(english)) << "entry " << number << ": \"" << french << "\"";
    EXPECT_EQ(trailing(french), trailing(english)) << "entry " << number << ": \"" << french << "\"";
  }
}

// For these entries kStatedLengths gives a width in English only, so the French is measured
// against the English text itself: entry 494 is 44 wide in English and must be 44 in French.
TEST(MessageTable, FrenchPaddedHeadingsKeepTheEnglishWidth) {
  // Headings and certificate lines whose French the lists leave to us: the
  // columns and the centring behind them need the English width.
  for (int number : {494, 502, 566, 569, 571, 574, 580, 581})
    EXPECT_EQ(GetMessage(number, French).size(), GetMessage(number, English).size())
        << "entry " << number << ": \"" << GetMessage(number, French) << "\"";
}

// The 10 comes from the English: "Enrolled:" and "Pre-regs:" are nine characters each, and one
// blank follows. A shorter translation has to be filled up with blanks, or the two counts no
// longer share a column.
TEST(MessageTable, RatingsUpdateCountsLineUpInEveryLanguage) {
  // "Enrolled: " n " ratings updated" over "Pre-regs: " m " ratings updated":
  // the French 598 is padded to 10 so that its count stands under the
  // other's, and 600 keeps that width.
  for (int language : {English, German, French}) {
    EXPECT_EQ(GetMessage(MsgEnrolled_598, language).size(), 10u) << language;
    EXPECT_EQ(GetMessage(MsgPreRegs, language).size(), 10u)
        << language << ": \"" << GetMessage(MsgPreRegs, language) << "\"";
  }
}

// The value goes where the entry has its mark, so each translation decides where in its sentence
// the name stands. German has no sentence of its own here and gets the English one.
TEST(MessageTable, RankingSystemHintTakesTheNameWhenShown) {
  EXPECT_EQ(GetMessageWithValue(MsgYouMayLookAtPlayers, English, "TSB-Number"),
            "You may look at players' TSB-Number, correct and\rrun this procedure once more.");
  EXPECT_EQ(GetMessageWithValue(MsgYouMayLookAtPlayers, German, "TSB-Number"),
            "You may look at players' TSB-Number, correct and\rrun this procedure once more.");
  EXPECT_EQ(GetMessageWithValue(MsgYouMayLookAtPlayers, French, "TSB-Number"),
            "Vous pouvez verifier le TSB-Number, le corriger et\rrecommencer cette procedure.");
}

TEST(MessageTable, InsertedValueIsTakenAsItStands) {
  // A name that looks like a format or like the mark itself is not read again.
  EXPECT_EQ(GetMessageWithValue(MsgYouMayLookAtPlayers, English, "%s%n<NumberSystemName>"),
            "You may look at players' %s%n<NumberSystemName>, correct and\rrun this procedure once "
            "more.");
  // An empty value removes the mark alone; the blank and the comma around it stay.
  EXPECT_EQ(GetMessageWithValue(MsgYouMayLookAtPlayers, English, ""),
            "You may look at players' , correct and\rrun this procedure once more.");
  // An entry without the mark comes back unchanged: the value is dropped, not appended.
  EXPECT_EQ(GetMessageWithValue(MsgThisReportIsAbout, English, "x"), "This report is about ");
  // A number outside the catalogue gives the empty text, not the value.
  EXPECT_EQ(GetMessageWithValue(800, English, "x"), "");
}

// Shows that a fill can be repeated, and that the third part can run before the first. The
// refilled blocks are compared too, so a fill that added to a text instead of setting it would
// fail.
TEST(MessageTable, RefillingOneBlockLeavesTheOthersAsTheyWere) {
  // Holds copies made before the refill. References into the catalogue would change with it, and
  // each text would then be compared with itself.
  std::vector<std::string> before;
  for (int language : {English, German, French})
    for (int number = 1; number <= MessageEntries; ++number) before.push_back(GetMessage(number, language));
  FillMessageTablePart3();
  FillMessageTablePart1();
  std::size_t i = 0;
  // These loops must run in the same order as those that filled the vector, because i alone pairs
  // the texts: German entry 1 stands at index MessageEntries.
  for (int language : {English, German, French})
    for (int number = 1; number <= MessageEntries; ++number)
      EXPECT_EQ(GetMessage(number, language), before[i++]) << number;
}

}  // namespace
}  // namespace tavrock
