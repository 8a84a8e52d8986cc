// Chapters 13 to 20 of the help text, laid out as chapters 1 to 12.
#include "help/readme_chapters.h"

namespace tavrock {
namespace {

// In the file names, 'event' stands for the event id, so an id of 123 gives MAL_123 and TRP_123.
// Playoff results share one round number, the last Swiss round plus 1: after 8 Swiss rounds they
// are filed under 9. The event number to verify is value 9 of the setup chapter, which can be
// changed at any time.
constexpr std::string_view kSanctioningOffice = R"txt(
 A sanctioned tournament reports three documents: a Master List, a Tournament Report and a
 Tournament Report Addendum. They must reach the local Sanctioning Office within 7 days of the
 event. The program makes the first two; the addendum is written by other means.

 Verify the event number in the Setup before you make the reports.

 The Master List and the Tournament Report can be shown (View menu) and printed (Print menu).
 The file option, Save Sanctioned Reporting as File in the Perform menu, makes two files, the
 Master List and the Tournament Report:

 Format: Comma-delimited, alphanumeric fields in double quotation marks.
 First record: Event id
 Filenames: MAL_event and TRP_event

 where 'event' is the sanctioned event id. A save dialog asks where each file goes. The files
 are written in the Windows-1252 character set with CR LF line ends.

 Playoff results that have been entered are added to the Tournament Report file, under the
 number of the last Swiss round plus 1.
)txt";

// The four letters tttt are a placeholder for the tournament code: with the code Y143 from the
// examples of chapter 11 the file is RKRXY143.DAT. Unlike the two files of chapter 13, for which a
// dialog asks where they go, this one has a fixed place in the data directory.
constexpr std::string_view kRankingSystem = R"txt(
 For a rating-adjusting tournament with the PTK Ranking System, Save Results for PTK Ranking
 System in the Perform menu makes a file of all match results in a special format. When the
 tournament is complete, the program reminds you to make it.

 The file is named RKRXtttt.DAT
 where tttt is the tournament code; it is written in the data directory.

 The ranking system adds the file to its collection of tournament files.
)txt";

// The condition on scoring systems is there because the totals add up the points of both
// tournaments, and those are comparable just within one category. The note on players who enter
// tournament 2 anew repeats chapter 6: under their new number there is no result from tournament 1
// to add.
constexpr std::string_view kDoubleTotals = R"txt(
 This option adds up the results of the two tournaments of a double tournament. The players are
 entered once, and a key press announces the total standings (View, Double Total Standings, or
 Print, Double Total Standings).

 Both tournaments must use the same category of scoring system: point conversion or point
 system.

 This option is locked until the completion of tournament 2 round 1.

 Verify the number of rounds of tournament 1 in its setup. The combined standings are best not
 announced before tournament 2 is complete, to avoid strange results in the final rounds.

 A player who drops out of tournament 1 and plays in tournament 2 is entered there as a new
 player, and he gets no combined result.
)txt";

// The word "six" and the list below it have to be kept in step by hand. Question 6 is the subject
// of the formula in chapter 3: with 64 players the winner needs log2(64) = 6 rounds, and the top 4
// need 6 + 2 = 8.
constexpr std::string_view kQueries = R"txt(
 View, Queries answers six questions:

 1. Who met who: for a player who claims that his points are wrong.
 2. The byes up to now.
 3. The drop-outs and the players who missed the cut.
 4. The players awarded upfront byes.
 5. The log of cuts.
 6. The rounds needed to find the winner and the top 4, 8, 16 and 32 players reliably.

 View, Tiebreakers shows how the tiebreakers of one player are calculated.

 The match program by table holds all results of a completed round.
)txt";

// The closing sentence refers to the reports by number, so inserting or moving one means
// correcting "11 and 12" there and the count of 13 above the list. With those two left out, 11
// reports can be shown on the screen. One-digit numbers have an extra blank in front, which lines
// up the full stops while every line keeps its leading blank.
constexpr std::string_view kPrinting = R"txt(
 All printed output is in rows and columns, and its page header holds the date and the time.

 Printers: install the printer at the tournament site in the printer settings of the Linux
 desktop. Bring the printer's driver along, since the site may have no internet connection.

 The default font is Courier 10-pitch. Every printout first asks for the printer font (a
 fixed-pitch font) and then for the printer.

 To print to a file, choose Print to PDF (or printing to a file) in the print dialog; no other
 default printer needs to be set up for that.

 The 13 printed reports:

  1. Master list of players, by player number.
  2. Players by name; drop-outs and players cut off included, deletions left out.
  3. Players by rating; in sanctioned and rating-adjusting tournaments only.
  4. Standings by rank, with match points and tiebreakers.
  5. Match program by table; the results are added as they are entered.
  6. Match program by player, with table and opponent.
  7. Sanctioned tournament master list, by player number.
  8. Sanctioned tournament report: every match outcome by round.
  9. Total standings of a double tournament.
 10. Single-elimination playoff pairing.
 11. Personal tournament performance certificate, with the player's match results.
 12. Tournament progress report: all Swiss matches by player, with results.
 13. Tournament summary: the top 8 in detail, the playoff, byes, drop-outs and a player summary.

 All of them except 11 and 12 can also be shown on the screen.
)txt";

// Most sub-headings name a menu and its item, so a renamed menu item has to be renamed here too.
// Chapter 8 points here for the ratings file; in the sample record the field before the comma is
// the membership number and the one after it the rating, and the blanks before it are just layout.
// Upfront byes run consecutively from round one, as chapter 3 says, so in the first example the
// top 5 with 2 byes play first in round 3, and places 6 to 10 with 1 bye in round 2.
constexpr std::string_view kSpecialFeatures = R"txt(
 Notes by menu item.

 File, Change Tiebreakers

 For point conversion systems the tiebreaker version can be changed at any time; in a double
 tournament, from tournament 1.

 Edit, Update Ratings from File

 A sanctioned tournament needs an approved way to seed round 1, as a rule the ratings, which are
 often published on the internet. Edit the downloaded list into comma-delimited records of
 membership number and rating, one record to a line, for example:

   123456,1623

 and save the file anywhere. Pre-registered and enrolled players are both updated, as often as
 you wish before the first draw. The program takes care by itself of a tournament that was not
 created as rating adjusting.

 Upfront byes

 Upfront byes are given from the Players, Keyboard item at pre-registration, enrolment or
 change. An upfront bye is worth the points of a normal bye and is handled like one. Who gets
 how many is a matter of the tournament's rules; the list of players by rating helps. Examples:
 the top 5 enrolled get 2 byes and places 6 to 10 get 1; or ratings of 1800 and above get 2 and
 ratings from 1700 to 1799 get 1. Tell the awarded players when their first match is.

 Perform, Swiss-Draw options

 - 'Match Win Pairing' sorts the players by matches won instead of total match points before
   the pairing. Default: total match points.
 - 'Random Tables' assigns the tables at random. Default: the highest-ranked players at the
   lowest table numbers.
 - 'Forced Random Pairing', offered in round 1 of rating-adjusting tournaments, suspends the
   split method: for a field of rated and default-rated players in a tournament that is not
   sanctioned. Tournaments that are not rating adjusting are paired at random in round 1 anyway.

 Perform, Cut

 A cut is possible at any time from round 2. The cut is the number of players who go on, taken
 from the standings with tiebreakers. A previous cut can be cancelled or changed where that is
 logically possible. Under point conversion the tiebreakers cover the rounds after the latest
 cut. Make a back-up before a cut.

 Perform, Ordered Pairing, re-mix two pairs

 To swap two players (a new draw is better).

 Perform, Ordered Pairing, complete entry

 For a round in which everything has gone wrong.

 Perform, Ordered Table Assignment

 Swaps two pairs, to seat two players far apart when scouting is suspected.

 Perform, Restore Previous Match Program

 Brings back the previous match program after a new draw was made by accident, once the round
 had been announced and started. After more than one new draw, restore a back-up made after the
 correct draw, or use the complete entry.

 View, Provisional Standings

 The standings of the current round while results are missing. Players with an outstanding
 result are marked "*"; some tiebreakers may look odd.

 Several tournaments at once

 Put one copy of the program in a separate, writable directory for each tournament; each copy
 keeps its own krxdir there and runs beside the others. Switch between them through the task
 bar or the window switcher of the desktop.
)txt";

// The spelling ClipBoard, with a capital B, is used for the menu item and the chapter heading,
// while the clipboard of the desktop is written in lower case; the difference tells the command
// from the thing it fills.
constexpr std::string_view kCopyToClipboard = R"txt(
 Edit, Copy to ClipBoard copies text from every report of the View menu and from this ReadMe to
 the clipboard of the desktop.

 Select the lines with the left mouse button (Shift extends the selection, Ctrl adds or removes
 single lines), then choose Copy to ClipBoard. The text can then be pasted into documents.
)txt";

// As in kSwissAlgorithms, an empty line stands before the closing delimiter, so the body ends with
// two line breaks and shows one more empty line at its end. The list items are wrapped by hand
// with their continuation lines under the text after the hyphen.
constexpr std::string_view kProgramDesign = R"txt(
 - File based: every tournament is a set of text files in the data directory.
 - Multiple-document interface: one main window holds the child windows of every task.
 - All data is in memory all the time.
 - Designed for a screen of 800 by 600 pixels or more.
 - The Windows-1252 character set for the English, German and French versions, in memory and
   in every file, so the files are the same on Linux and Windows.
 - Printing through the print dialog of the desktop.

 All tables are built when a tournament is opened, since the program is not expected to be
 started again often during a tournament.

 The standings are calculated when the last result of a round is recorded, at start-up, in a
 few special cases and on request; this takes up to 15 seconds, far less on a current PC. The
 time of the draw depends on the number of players, the rounds completed and the iterations
 needed; it never exceeds 1 minute. The time of a printout depends on the printer and on the
 print queue of the desktop.

)txt";

// The name kChapters is used for the table of chapters 1 to 12 as well; the unnamed namespace
// keeps each one private to its own source file, so the two do not clash at link time. The keys go
// on from 17 in the first table and again skip values: chapter 13 has key 19, menu item index 18,
// and chapter 20 has key 30, index 29. A key must not occur twice across both tables, or two
// chapters would answer to one menu item.
constexpr ReadMeChapter kChapters[] = {
    {"13. Output to Sanctioning Office", 19, kSanctioningOffice},
    {"14. File for Ranking System", 20, kRankingSystem},
    {"15. Double Total Standings", 22, kDoubleTotals},
    {"16. Queries", 24, kQueries},
    {"17. Printing", 26, kPrinting},
    {"18. Comments about special features", 27, kSpecialFeatures},
    {"19. Copy to ClipBoard", 28, kCopyToClipboard},
    {"20. Program Design.", 30, kProgramDesign},
};

}  // namespace

// Works as ReadMeChaptersPart1 does, with 8 rows: a view of constant static data that stays valid
// for the whole run. The rows continue the numbering of the first part, so this span belongs after
// that one.
std::span<const ReadMeChapter> ReadMeChaptersPart2() { return kChapters; }

}  // namespace tavrock
