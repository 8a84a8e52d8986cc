// The help text as the help window's list holds it: the twenty chapters with
// their headings and keys, the lines that must stand word for word, the
// layout rules of every line, and the ReadMe menu's way to each chapter.
#include "help/readme_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace tavrock {
namespace {

// Languages are chosen by number when the list is filled. The tests expect rows for 1 and an empty
// list for 2 and 3.
constexpr int English = 1;
constexpr int German = 2;
constexpr int French = 3;

struct ChapterCase {
  int number;
  const char* heading;
  // The ItemData expected on the heading row. It is the chapter's zero-based ReadMe menu index
  // plus one, and separators in the menu use up numbers too: chapter 3 sits at index 3 behind one
  // separator, so its key is 4. The numbers that no chapter has, such as 3, 7 and 10, belong to
  // the ten separators.
  int key;
};

// Keep the rows in chapter order without gaps: the menu test looks a chapter up as
// kChapters[chapter - 1], while other tests go by the number field. A changed key must agree with
// the key list in OnlyHeadingsCarryItemData and with chapterOfItem in the menu test.
const ChapterCase kChapters[] = {
    {1, "1. Introduction", 1},
    {2, "2. Organizing the tournament", 2},
    {3, "3. Swiss algorithms supported", 4},
    {4, "4. Match Points", 5},
    {5, "5. Breaking Ties", 6},
    {6, "6. Create Tournament", 8},
    {7, "7. Tournament Setup", 9},
    {8, "8. Entry of players (keyboard)", 11},
    {9, "9. Entry of players (user file)", 12},
    {10, "10. Change and delete players", 13},
    {11, "11. Entry of match results", 15},
    {12, "12. Single-Elimination Playoff", 17},
    {13, "13. Output to Sanctioning Office", 19},
    {14, "14. File for Ranking System", 20},
    {15, "15. Double Total Standings", 22},
    {16, "16. Queries", 24},
    {17, "17. Printing", 26},
    {18, "18. Comments about special features", 27},
    {19, "19. Copy to ClipBoard", 28},
    {20, "20. Program Design.", 30},
};

// Builds a fresh list on each call and returns it by value, so the tests share no state and one of
// them may empty its copy.
ReadMeList EnglishText() {
  ReadMeList list;
  FillReadMe(list, English);
  return list;
}

// The key alone decides, not the text. A negative key would not count as a heading, and
// OnlyHeadingsCarryItemData would then fail on it because it wants exactly 0 there.
bool IsHeading(const ReadMeItem& item) { return item.ItemData > 0; }
// The match is on the full 160 dashes, so a shorter or longer rule counts as ordinary text and
// then breaks the 100-character limit or the separator count.
bool IsSeparator(const ReadMeItem& item) { return item.Text == std::string(160, '-'); }

// The rows of chapter `number` (1-based) between its heading and its
// separator, both left out.
std::vector<std::string> ChapterLines(const ReadMeList& list, int number) {
  // Works on copies of the row texts, so the result stays valid after the list is gone; one caller
  // passes a temporary list.
  std::vector<int> headings = ReadMeHeadingRows(list);
  std::vector<std::string> lines;
  // A chapter that the list lacks gives an empty result instead of an index out of range. The
  // callers then fail on a missing line or on their size check.
  if (number < 1 || number > static_cast<int>(headings.size())) return lines;
  // Starts one row below the heading: chapter 1 has its heading in row 0, so its lines begin at
  // row 1. The end of the list also stops the loop, in case the last separator is missing.
  for (std::size_t row = static_cast<std::size_t>(headings[static_cast<std::size_t>(number - 1)]) + 1;
       row < list.size() && !IsSeparator(list[row]); ++row)
    lines.push_back(list[row].Text);
  return lines;
}

TEST(ReadMeText, EnglishHoldsTheTwentyChaptersInOrderAndNothingElse) {
  const ReadMeList list = EnglishText();
  ASSERT_FALSE(list.empty());
  const std::vector<int> headings = ReadMeHeadingRows(list);
  // Must stop the test on failure, because the loop below indexes headings up to 19 without a
  // check.
  ASSERT_EQ(headings.size(), 20u);
  // A heading in row 0 and a separator in the last row leave no room for text before the first
  // chapter or behind the last one.
  EXPECT_EQ(headings.front(), 0);
  EXPECT_EQ(list.front().ItemData, 1);
  EXPECT_TRUE(IsSeparator(list.back()));
  // Together with the check in the loop that a separator closes each of the twenty chapters, a
  // total of 20 means that none stands inside a chapter.
  EXPECT_EQ(std::count_if(list.begin(), list.end(), IsSeparator), 20);

  for (const ChapterCase& c : kChapters) {
    SCOPED_TRACE(c.heading);
    const ReadMeItem& heading =
        list[static_cast<std::size_t>(headings[static_cast<std::size_t>(c.number - 1)])];
    EXPECT_EQ(heading.Text, std::string(40, ' ') + c.heading);
    EXPECT_EQ(heading.ItemData, c.key);
    // Every chapter ends in its separator just before the next heading.
    const std::size_t end =
        c.number < 20 ? static_cast<std::size_t>(headings[static_cast<std::size_t>(c.number)]) : list.size();
    // For chapters 1 to 19 `end` is the row of the next heading, since headings counts from 0 and
    // c.number from 1; for chapter 20 it is the list's size.
    EXPECT_TRUE(IsSeparator(list[end - 1]));
  }
}

TEST(ReadMeText, OnlyHeadingsCarryItemData) {
  const ReadMeList list = EnglishText();
  std::vector<int> keys;
  for (const ReadMeItem& item : list) {
    if (IsHeading(item))
      keys.push_back(item.ItemData);
    else
      EXPECT_EQ(item.ItemData, 0) << item.Text;
  }
  // The keys are compared in list order, so a swapped pair of chapters fails as well as a missing
  // or repeated key.
  EXPECT_EQ(keys,
            (std::vector<int>{1, 2, 4, 5, 6, 8, 9, 11, 12, 13, 15, 17, 19, 20, 22, 24, 26, 27, 28, 30}));
}

// A text line begins with one blank, or with a two-digit list number; it
// holds at most 100 characters, all of them printable ASCII (the same bytes
// in Windows-1252). An empty line is a single blank.
TEST(ReadMeText, EveryLineKeepsTheLayout) {
  const ReadMeList list = EnglishText();
  for (const ReadMeItem& item : list) {
    // Both kinds of row break the text rules by design: a separator is 160 characters long, and a
    // heading is indented by 40 blanks.
    if (IsHeading(item) || IsSeparator(item)) continue;
    SCOPED_TRACE(item.Text);
    ASSERT_FALSE(item.Text.empty());
    EXPECT_LE(item.Text.size(), 100u);
    const bool blankFirst = item.Text[0] == ' ';
    // The point is required as well, so "10. " passes but a line that merely starts with two
    // digits does not. The casts are needed because isdigit is undefined for negative char values.
    const bool listNumberFirst =
        item.Text.size() >= 3 && std::isdigit(static_cast<unsigned char>(item.Text[0])) &&
        std::isdigit(static_cast<unsigned char>(item.Text[1])) && item.Text[2] == '.';
    EXPECT_TRUE(blankFirst || listNumberFirst);
    // A byte above 127 fails whether char is signed or not: it is then either below the blank or
    // above '~'. The cast prints the offending byte as a number.
    for (char ch : item.Text) EXPECT_TRUE(ch >= ' ' && ch <= '~') << static_cast<int>(ch);
    // Catches lines of several blanks, which look empty but would not compare equal to " " in the
    // chapter tests.
    if (item.Text.find_first_not_of(' ') == std::string::npos) {
      EXPECT_EQ(item.Text, " ");
    }
  }
}

// One empty line after the heading; the last line a text line, except in
// chapters 3 and 20, which end with an empty line.
TEST(ReadMeText, ChaptersOpenWithAnEmptyLineAndCloseAsWritten) {
  const ReadMeList list = EnglishText();
  for (const ChapterCase& c : kChapters) {
    SCOPED_TRACE(c.heading);
    const std::vector<std::string> lines = ChapterLines(list, c.number);
    // Guards the fixed positions used below, lines[1] and the last but one, and stops on a chapter
    // that was not found, whose result is empty.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), " ");
    // With the check before it, this allows exactly one empty line under the heading.
    EXPECT_NE(lines[1], " ");
    if (c.number == 3 || c.number == 20) {
      EXPECT_EQ(lines.back(), " ");
      EXPECT_NE(lines[lines.size() - 2], " ");
    } else {
      EXPECT_NE(lines.back(), " ");
    }
  }
}

// A line and the chapter it must stand in; the same words in another chapter do not count.
struct QuotedLine {
  int chapter;
  const char* line;
};

// Blanks are part of each text: " 10-0 for 2-0" has one in front and "  9-1 for 2-0 + draw" two,
// which lines up the hyphens. The order of rows does not matter here, and a line that the chapter
// holds twice is listed once.
const QuotedLine kQuotedLines[] = {
    {1, " Maximum capacity: 998 players, double tournament, 20 rounds each."},
    {1, " Single-elimination playoff is available with 4, 8 or 16 players."},
    {3, " Minimum number of active players: Number of rounds * 2"},
    {3, " The number of rounds needed to reliably determine the top P players is log2(N) + log2(P)"},
    {3, " where N = Number of players."},
    {3, " Example: To reliably determine the top 8 with 50 players you need 9 rounds using this formula."},
    {3, " The bye is the lowest ranked player who has not been previously byed."},
    {3, " If the number of players is odd then player No. 1 in group 2 is byed."},
    {4, " The default point conversion system is the TSB-sanctioned Standard."},
    {4, " Any combination is supported (max 20 points for a match)."},
    {4, " 2-0, 2-1, 1-1, 1-0 and 0-0, and 0 to 3 tied duels."},
    {4, " This best-of-3 point conversion system divides 10 points per match in the following way:"},
    {4, " 10-0 for 2-0"},
    {4, "  9-1 for 2-0 + draw"},
    {4, "  8-2 for 2-1"},
    {4, "  7-3 for any 'uncompleted' victory like 1-0, 1-0 + draw, 1-0 + draw + draw"},
    {4, "  5-5 for any match draw no matter the number of finished duels"},
    {4, " 1. The points for winning a match must not exceed 20"},
    {4, " 2. Negative, fractional and secondary points are not allowed"},
    {4, " Duels per match: 3 or best of 3"},
    {4, " Points for won duel: 3"},
    {4, " Points for a tied duel: 1"},
    {4, " Points for lost duel: 0"},
    {4, " Points for unfinished duel: 0"},
    {5, " 'Uplifted' means 'sum multiplied by (tournament rounds / rounds played)'."},
    {7, " These values can be changed at any time: 0, 1, 6, 9 and 10"},
    {7, " This value can be changed within the limits of current round/maximum rounds: 2"},
    {7, " These values must be correct before you start entering players: 7 and 8"},
    {7, " These values must be correct before entering the first match result: 3, 4, 5."},
    {8, " Membership number forgotten: Enter '1' and the program will assign a 'JOE-number'"},
    {8, " No membership number:          Enter '2' and the program will assign a 'TEMP-number'"},
    {9, " Player data (one record per player):  Name, Membership No, Rating (comma-delimited)."},
    {9, " That is: Name -or- Name,Rating -or- Name,Membership No. -or- Name, Membership No., Rating"},
    {9, " Important: All existing pre-registered players will be overwritten."},
    {11, " If duels per match are 2 or 3 and points are 3-1-0 respectively the result is validated."},
    {11, " The UK scoring system is not supported"},
    {11, " Name of file:  KRXMATCH.DAT"},
    {11, " First record: Tournament code, round. Current round only is accepted."},
    {11, "   One record per match result:  table,points player1, points player2"},
    {11, "   One record per match result:  table,duels won player1,duels won player2,duels drawn"},
    {11, " Y143,4 (tournament code Y143, round 4)"},
    {11, " 19,6,3 (table 19, result 6-3)"},
    {11, " 12,1,4 (table 12, result 1-4), and so on."},
    {11, " 19,2,1,0 (table 19, player 1 won 2 duels, player 2 won 1 duel, no duels drawn)"},
    {11, " 12,1,1,1 (table 12, player 1 won 1 duel, player 2 won 1 duel, 1 duel drawn)"},
    {11, " If duels per match are 2 or 3 and points are 3-1-0 respectively the results are validated."},
    {11, " Point conversion systems are always validated (best of 3)."},
    {13, " Format: Comma-delimited, alphanumeric fields in double quotation marks."},
    {13, " First record: Event id"},
    {13, " Filenames: MAL_event and TRP_event"},
    {14, " The file is named RKRXtttt.DAT"},
    {15, " This option is locked until the completion of tournament 2 round 1."},
};

TEST(ReadMeText, GivenLinesStandWordForWordInTheirChapter) {
  const ReadMeList list = EnglishText();
  for (const QuotedLine& q : kQuotedLines) {
    const std::vector<std::string> lines = ChapterLines(list, q.chapter);
    // Compares whole lines, so a changed blank or full stop fails. It proves only that the line
    // occurs at least once; the next test covers order and repetition.
    EXPECT_NE(std::find(lines.begin(), lines.end(), q.line), lines.end())
        << "chapter " << q.chapter << " lacks \"" << q.line << "\"";
  }
}

// The examples of results files: point score first, then point conversion,
// each opened by the same first record.
TEST(ReadMeText, ResultsFileExamplesStandInOrder) {
  const std::vector<std::string> lines = ChapterLines(EnglishText(), 11);
  // Returns the index of the first match at or after `from`, or lines.size() if there is none.
  // `from` must not exceed lines.size().
  const auto at = [&](const std::string& text, std::size_t from) {
    return static_cast<std::size_t>(std::find(lines.begin() + static_cast<long>(from), lines.end(), text) -
                                    lines.begin());
  };
  const std::size_t first = at(" Y143,4 (tournament code Y143, round 4)", 0);
  // Fails when the record was not found, as `first` is then lines.size(). It also makes the two
  // rows read below, and the start of the second search, valid.
  ASSERT_LT(first + 3, lines.size());
  EXPECT_EQ(lines[first + 1], " 19,6,3 (table 19, result 6-3)");
  EXPECT_EQ(lines[first + 2], " 12,1,4 (table 12, result 1-4), and so on.");
  // Searching from first + 1 is what finds the second example; from `first` it would return the
  // same row again.
  const std::size_t second = at(" Y143,4 (tournament code Y143, round 4)", first + 1);
  ASSERT_LT(second + 2, lines.size());
  EXPECT_EQ(lines[second + 1],
            " 19,2,1,0 (table 19, player 1 won 2 duels, player 2 won 1 duel, no duels drawn)");
  EXPECT_EQ(lines[second + 2],
            " 12,1,1,1 (table 12, player 1 won 1 duel, player 2 won 1 duel, 1 duel drawn)");
}

// Chapter 7 numbers the setup values 0 to 10 with "10." at the very start;
// chapter 17 puts its one-digit numbers behind two blanks, 10 to 13 behind one.
TEST(ReadMeText, NumberedListsAlignTheirNumbers) {
  const ReadMeList list = EnglishText();
  // Counts the lines that begin with the prefix: rfind with position 0 can match only at the
  // start. The point in the prefix keeps numbers apart, so " 1. " does not match " 10. ".
  const auto startsWithLine = [](const std::vector<std::string>& lines, const std::string& prefix) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  };
  const std::vector<std::string> setup = ChapterLines(list, 7);
  for (int n = 0; n <= 9; ++n) EXPECT_EQ(startsWithLine(setup, " " + std::to_string(n) + ". "), 1) << n;
  // No blank in front, so its point falls in the same column as that of " 9. ".
  EXPECT_EQ(startsWithLine(setup, "10. "), 1);
  const std::vector<std::string> printing = ChapterLines(list, 17);
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(startsWithLine(printing, "  " + std::to_string(n) + ". "), 1) << n;
  for (int n = 10; n <= 13; ++n) EXPECT_EQ(startsWithLine(printing, " " + std::to_string(n) + ". "), 1) << n;
  // The list must end at 13.
  EXPECT_EQ(startsWithLine(printing, " 14. "), 0);
}

TEST(ReadMeText, PartOneClearsTheListAndAddsChaptersOneToTwelve) {
  // The leftover row has a positive key, so if it were not cleared it would look like a heading in
  // front of chapter 1.
  ReadMeList list{{"left over", 5}};
  FillReadMePart1(list);
  const std::vector<int> headings = ReadMeHeadingRows(list);
  ASSERT_EQ(headings.size(), 12u);
  EXPECT_EQ(list.front().Text, std::string(40, ' ') + "1. Introduction");
  EXPECT_EQ(list[static_cast<std::size_t>(headings.back())].Text,
            std::string(40, ' ') + "12. Single-Elimination Playoff");
  EXPECT_TRUE(IsSeparator(list.back()));
}

TEST(ReadMeText, PartTwoAddsChaptersThirteenToTwentyBehindTheList) {
  // The key is 0, as on any row that is not a heading, so the count below stays at eight and the
  // first heading is expected in row 1.
  ReadMeList list{{"kept", 0}};
  FillReadMePart2(list);
  EXPECT_EQ(list.front().Text, "kept");
  const std::vector<int> headings = ReadMeHeadingRows(list);
  ASSERT_EQ(headings.size(), 8u);
  EXPECT_EQ(headings.front(), 1);
  EXPECT_EQ(list[1].Text, std::string(40, ' ') + "13. Output to Sanctioning Office");
  EXPECT_EQ(list[1].ItemData, 19);

  // Part one must run first because it clears the list; the other way round, chapters 13 to 20
  // would be lost. Only the texts are compared with the full English list, not the keys.
  ReadMeList whole;
  FillReadMePart1(whole);
  FillReadMePart2(whole);
  const ReadMeList english = EnglishText();
  ASSERT_EQ(whole.size(), english.size());
  for (std::size_t i = 0; i < whole.size(); ++i) EXPECT_EQ(whole[i].Text, english[i].Text) << i;
}

TEST(ReadMeText, GermanAndFrenchHaveNoHelpText) {
  // Starts from a full list so that an empty result shows that German part one clears it. Part two
  // then gets the empty list and must add nothing.
  ReadMeList filled = EnglishText();
  FillGermanReadMePart1(filled);
  EXPECT_TRUE(filled.empty());
  FillGermanReadMePart2(filled);
  EXPECT_TRUE(filled.empty());

  for (int language : {German, French}) {
    ReadMeList list;
    FillReadMe(list, language);
    EXPECT_TRUE(list.empty()) << language;
    EXPECT_TRUE(ReadMeHeadingRows(list).empty());
    // Index 0 leads to chapter 1 in English; with no rows to scroll to, the answer is the same -1
    // as for a separator.
    EXPECT_EQ(ReadMeTopRow(list, 0), -1);
  }
}

// rme_0 .. rme_29: twenty chapters and ten separators. A chapter's item
// scrolls to its heading; a separator's index finds nothing.
TEST(ReadMeText, EveryReadMeItemLeadsToItsChapter) {
  // The chapter behind each menu index, 0 for a separator.
  const int chapterOfItem[30] = {1, 2,  0, 3,  4,  5, 0,  6, 7,  0, 8,  9,  10, 0, 11,
                                 0, 12, 0, 13, 14, 0, 15, 0, 16, 0, 17, 18, 19, 0, 20};
  const ReadMeList list = EnglishText();
  const std::vector<int> headings = ReadMeHeadingRows(list);
  ASSERT_EQ(headings.size(), 20u);
  int separators = 0;
  for (int index = 0; index < 30; ++index) {
    SCOPED_TRACE(index);
    const int chapter = chapterOfItem[index];
    const int row = ReadMeTopRow(list, index);
    if (chapter == 0) {
      // Counting them checks the table above too: 30 menu items less twenty chapters leave ten.
      ++separators;
      EXPECT_EQ(row, -1);
      // Needed because chapter 0 would make the index chapter - 1 below negative.
      continue;
    }
    EXPECT_EQ(row, headings[static_cast<std::size_t>(chapter - 1)]);
    // Stops before a row of -1 is cast to an unsigned index, which would lie far outside the list.
    ASSERT_GE(row, 0);
    EXPECT_EQ(list[static_cast<std::size_t>(row)].Text,
              std::string(40, ' ') + kChapters[chapter - 1].heading);
  }
  EXPECT_EQ(separators, 10);
  // The menu indexes run from 0 to 29; the values just outside must find nothing, like a
  // separator.
  EXPECT_EQ(ReadMeTopRow(list, -1), -1);
  EXPECT_EQ(ReadMeTopRow(list, 30), -1);
}

}  // namespace
}  // namespace tavrock
