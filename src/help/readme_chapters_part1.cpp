// Chapters 1 to 12 of the help text. Every line begins with a blank (a
// two-digit list number takes its place); no line is longer than 100
// characters. Plain ASCII, so the Windows-1252 text is the same bytes.
#include "help/readme_chapters.h"

namespace tavrock {
namespace {

// The raw literal opens right before a line break, so the body starts with one and also ends with
// one; text split at line breaks therefore has an empty first and last piece. Within R"txt( ...
// )txt" quotes and backslashes stand as they are, and just the sequence )txt" closes the text, so
// ordinary parentheses need no care. The views point into string literals, which live as long as
// the program. The reference to chapter 4 is plain text and has to follow if kMatchPoints gets
// another number.
constexpr std::string_view kIntroduction = R"txt(
 Tavrock helps the tournament management to run Swiss tournaments. It is designed for modern
 competitive card games, and it can be used for other games and sports as well. The point and
 match systems that it supports are described in chapter 4.

 Features:

 Maximum capacity: 998 players, double tournament, 20 rounds each.
 Single-elimination playoff is available with 4, 8 or 16 players.
 In sanctioned tournaments the ratings can be updated from a user file.
 Upfront byes can be given to top-ranked players.
 Cuts can reduce the field for the remaining rounds.

 The program covers the work from the pre-registration of the players to the central reporting.
 For sanctioned tournaments it makes the reports to the sanctioning office. It works together
 with the PTK Ranking System: the player lists are taken from its database, new players are
 returned to it, and the match results are passed on to its rating adjustment.

 Equipment: a PC with a Linux desktop, and a printer for Letter or A4 paper with a fixed-pitch
 font such as Courier 10-pitch. This text assumes that you have run Swiss tournaments before and
 that you know your way around the desktop.

 When the first attempt of the draw finds no pairing, the program starts an iteration that widens
 itself step by step, giving the highest-ranked players priority, until a solution is found.

 Back-ups: every tournament is a set of files in the data directory, the directory chosen in the
 tournament selection window (the file krxdir in the program directory remembers it). Include
 the data directory in your back-ups. The File menu offers a simple copy, Back-up Files to
 Diskette, which copies the tournament's files to drive A:. Here drive A: is the directory named
 by the environment variable TAVROCK_DRIVE_A, by default the directory A inside the program
 directory. The copy is best made after each new draw.

 Thank you for using Tavrock, and good luck with your tournaments!
)txt";

// The numbered objectives wrap by hand: a continuation line is indented to stand under the first
// word of its item, as with "the next round" under objective 2. Nothing here reflows the text, so
// a changed wording has to be wrapped again within the line limit, with its indent kept. The empty
// lines between the groups are part of the body and show up as empty lines of the list.
constexpr std::string_view kOrganizing = R"txt(
 Every tournament, whatever its size, should meet four objectives:

 1. The tournament starts at the announced time.
 2. At most 10 minutes pass from the end of the last match of a round to the announcement of
    the next round.
 3. A round of 3 duels takes at most 55 minutes, the entry of the results included (some rules
    allow a full hour of play).
 4. No player needs more than 5 minutes to find his next match and reach his table.

 A well-run tournament is good marketing.

 Plan these processes before the day of the tournament:

 - the registration of the players,
 - the announcement of the pairing of the next round,
 - the collection of the match results,
 - the fall-back procedures, for when something goes wrong.

 Spend a couple of hours getting to know the program before the tournament: create a test
 tournament, enter some players, draw a few rounds and enter their results.
)txt";

// The example can be checked by the formula: log2(50) is about 5.64 and log2(8) is 3, together
// 8.64, rounded up to 9 rounds. The minimum in the first line works the same way: 5 rounds need at
// least 10 active players. For Split Swiss with 8 players sorted by rating, the groups are places
// 1 to 4 and 5 to 8, so 1 meets 5 and 2 meets 6. The empty line before the closing delimiter
// belongs to the text, so this body ends with two line breaks and has one empty line more at its
// end than most others.
constexpr std::string_view kSwissAlgorithms = R"txt(
 Minimum number of active players: Number of rounds * 2

 Classic Swiss

 This is the genuine Swiss algorithm. Every player plays the same number of matches, each of
 them against a player of equal current strength. When the number of rounds is in reasonable
 proportion to the number of players, the right winner is found.

 The number of rounds needed to reliably determine the top P players is log2(N) + log2(P)
 where N = Number of players.
 Example: To reliably determine the top 8 with 50 players you need 9 rounds using this formula.

 Remarks:

 - The first round: a random draw brings luck into the first round. A draw by ratings (Split
   Swiss, below) suits a field in which most players have an official rating.
 - The scoring system has its influence when players are paired by points: the more point
   totals it allows, the smaller the groups of players with equal points.
 - Players can be paired by one principle and ranked by another (Match Win Pairing pairs by
   matches won, while the standings rank by match points), so the two orders can differ.
 - Cutting Swiss rounds to make time for a playoff: a single-elimination playoff finds a
   winner, not necessarily the right one.

 Pairing method

 The players are paired top-down by the current standings. Two players meet only once. Among
 players with equal match points the choice is random.

 Options

 - Awarded byes for top-ranked players, given consecutively from round one.
 - Match win pairing for point conversion systems (a check box of the draw). A drawn match
   counts as half a win, unless that is changed under Change Tiebreakers.
 - Ordered pairing (re-mix two pairs), in the Perform menu after the draw.

 Tables

 The highest-ranked players get the lowest table numbers, unless random table assignment (a
 check box of the draw) is chosen. Ordered table assignment is in the Perform menu after the
 draw.

 Byes

 An odd number of players gives a bye.
 The bye is the lowest ranked player who has not been previously byed.

 Split Swiss

 Split Swiss is used only in round 1 of rating-adjusting tournaments. The players are sorted by
 rating, the highest first, and the list is split in the middle. Number one of group 1 plays
 number one of group 2, number two plays number two, and so on.
 If the number of players is odd then player No. 1 in group 2 is byed.

 When the field mixes players from the ranking database with guests, an option of the draw
 forces a random draw of the first round.

)txt";

// In the UK table both sides of a row add up to 10, which is a quick check when a row is edited:
// 10-0, 9-1, 8-2, 7-3, 5-5. The one-digit scores have an extra blank in front so that the hyphens
// stand under each other in a fixed-pitch font. The validated point system gives 3 for a won duel
// and 1 for a tied one, so two wins and a tie make 7-1. The results chapter names the same values
// as "3-1-0" and has to agree with this list.
constexpr std::string_view kMatchPoints = R"txt(
 Three kinds of scoring system are supported: point systems, point conversion systems and the
 UK scoring system, which is a special point conversion system.

 Definitions:

 - A game is a duel.
 - A match is a number of duels.
 - A round is all players playing a match.
 - A tournament is a number of rounds.
 - Points are awarded for the outcome of a duel and/or of a match.

 Point conversion systems

 You enter the duel results, and the program converts them to points. Duels or matches may
 score zero, or both may score, as the setup says. Matches are best of 3; the winner of a match
 gets at most 20 points, from any mix of duel points and match points.

 The default point conversion system is the TSB-sanctioned Standard.
 Any combination is supported (max 20 points for a match).

 The conversion rules must be in the setup before round 1 is drawn. A new tournament with point
 conversion gets the default system; the setup shows it and lets you change it.

 The duel results that can be entered:
 2-0, 2-1, 1-1, 1-0 and 0-0, and 0 to 3 tied duels.

 Half points are allowed for a drawn match or a drawn duel (chess-style scoring).

 The UK scoring system

 This best-of-3 point conversion system divides 10 points per match in the following way:
 10-0 for 2-0
  9-1 for 2-0 + draw
  8-2 for 2-1
  7-3 for any 'uncompleted' victory like 1-0, 1-0 + draw, 1-0 + draw + draw
  5-5 for any match draw no matter the number of finished duels

 Point systems

 You enter the points that each player won. Any point system is accepted within these limits:

 1. The points for winning a match must not exceed 20
 2. Negative, fractional and secondary points are not allowed
 3. For the results to be validated, the setup must hold the values below.

 The validated point system:

 Duels per match: 3 or best of 3
 Points for won duel: 3
 Points for a tied duel: 1
 Points for lost duel: 0
 Points for unfinished duel: 0

 Changing the points for a won duel in the setup switches the validation off.

 When the points for a bye are changed during the tournament, the standings are calculated
 again at their next display or printout.
)txt";

// The uplift is a multiplication by tournament rounds over rounds played. With 8 tournament rounds
// and an opponent who dropped out after 6, a sum of 12 points counts as 12 * 8 / 6 = 16, so a
// shortened record does not pull the value down. The two numbered versions are what the later text
// calls the ratio version and the win-percentage version; Change Tiebreakers comes up again in
// chapter 18, so a change to its rules touches both texts.
constexpr std::string_view kBreakingTies = R"txt(
 Point systems have one set of tiebreakers; point conversion systems have two versions:

 1. The sum of the player's match-win ratio and duel-win ratio, together with those of his
    opponents.
 2. The opponents' match-win percentage, the player's duel-win percentage and the opponents'
    duel-win percentage.

 Both measure who had the toughest schedule. Ties should be rare; frequent ties point to the
 scoring system or to the number of rounds.

 View, Tiebreakers shows the detailed calculation for one player.

 After a cut the tiebreakers cover the rounds after the cut.

 The tiebreakers can be changed at any time with Change Tiebreakers in the File menu, but from
 the ratio version to the win-percentage version only when both a duel win and a match win have
 a point value.

 Point systems use enhanced resistance points: the sum of the match points won by the player's
 actual opponents, uplifted when an opponent dropped out, when an opponent had a bye and when
 the player himself had a bye.

 'Uplifted' means 'sum multiplied by (tournament rounds / rounds played)'.

 The standings of point conversion systems show the resistance points as information only, but
 they sort by them as the fourth value.
)txt";

// The planned number of rounds moves between two limits: with a maximum of 10 and round 6 being
// played, it can be set from 6 to 10, while the maximum itself stays fixed from creation on. That
// is why the example advises a maximum above the planned 8. The setup chapter repeats this limit
// for its value 2, and both texts have to change together. The rule for players who enter
// tournament 2 anew is also told in chapter 15.
constexpr std::string_view kCreateTournament = R"txt(
 The tournament code names the tournament's files. The program assigns it, and the list of the
 tournament selection window at start-up shows every tournament's code with its name.

 The tournament's name is shown and printed on all output and in the status window.

 A rating-adjusting tournament needs a rating for every player. A sanctioned tournament is
 always rating adjusting and asks for the event identification, which the reports and the files
 for the sanctioning office carry.

 Cuts based on the standings rule out a double tournament.

 In a double tournament the program assigns the second code. The players are entered once, but
 a player who drops out of tournament 1 and is allowed into tournament 2 is entered there as a
 new player and does not qualify for a combined result.

 The setup can be changed later, except for the tournament code and the maximum number of
 rounds:

 - the scoring system until the first match result is entered;
 - the number of rounds not below the current round and not above the maximum. A maximum of 10
   with 8 rounds planned lets you raise the rounds to 10 later.
)txt";

// The numbers 0 to 10 are used as references further down: the lists of when a value may change
// name each of the eleven numbers once, as 0, 1, 6, 9, 10, then 2, then 7 and 8, then 3, 4, 5.
// Adding or moving a value means renumbering those lists as well, since they are plain text and
// nothing checks them. Number 10 begins in the first column so that its full stop stands under
// those of the one-digit numbers.
constexpr std::string_view kTournamentSetup = R"txt(
 The setup values by number:

 0. Maximum number of players
 1. Tournament name
 2. Number of rounds
 3. Point conversion yes/no
 4. UK scoring system yes/no
 5. Points for a win, a draw, a loss and an unfinished match, or the conversion rules
 6. Points for a bye
 7. Rating adjusting yes/no
 8. Sanctioned yes/no
 9. Sanctioned event number
10. Name of the player numbering system for sanctioned events

 Some values are chosen when the tournament is created, others are defaults; all of them can be
 changed before the data entry begins. After that:

 These values can be changed at any time: 0, 1, 6, 9 and 10
 This value can be changed within the limits of current round/maximum rounds: 2
 These values must be correct before you start entering players: 7 and 8
 These values must be correct before entering the first match result: 3, 4, 5.

 The tournament code is shown to identify the setup. A cut for the final Swiss rounds is made
 from the Perform menu.
)txt";

// This chapter sends the reader to chapter 18 for the ratings file, which is kSpecialFeatures in
// the second part; that number is typed text and does not follow a renumbering. The topics are
// separated by nothing more than a short line with an empty line on either side, so those empty
// lines have to stay for a sub-heading to be recognizable. The entries '1' and '2' for a missing
// membership number describe input the program reacts to and need the same values there.
constexpr std::string_view kPlayersKeyboard = R"txt(
 The Players, Keyboard item of the Edit menu offers pre-registration and enrolment.

 A counter shows how many players there is still room for; overbooking brings up a warning
 sign.

 Pre-registration

 Players are pre-registered from the keyboard or from the PTK Ranking System (version 1.22 or
 later). When a pre-registered player arrives, a click on his name enrols him. Counters show
 the players enrolled and those still expected.

 Enrolment

 The program gives every player a player number, the system's reference to him. The names are
 shown as typed, sorted from left to right, and they can be corrected at any time.

 Late enrolment

 Late players are taken until round 1 is complete, in one of three ways:

 1. The late player is paired with the bye, or given a bye, as the number of players requires.
 2. The match program is deleted, the player is enrolled and round 1 is drawn again.
 3. The late player gets an upfront bye.

 New players cannot be entered once round 1 is complete, and pre-registered players cannot be
 enrolled once round 1 is drawn.

 Sanctioned tournaments

 Sanctioned tournaments need a membership number for every player:

 Membership number forgotten: Enter '1' and the program will assign a 'JOE-number'
 No membership number:          Enter '2' and the program will assign a 'TEMP-number'

 These temporary numbers must be replaced by valid ones before the reports go to the
 sanctioning office.

 The PTK Ranking System

 With the PTK Ranking System the player list must be made from the ranking system, so that
 every player's ranking-system id is right. Guest players get a default rating.

 Ratings

 The ratings can be updated from a comma-delimited text file of records of membership number
 and rating, one record to a line, made for example from an official rating list (Update
 Ratings from File in the Edit menu; see chapter 18).

 Upfront byes

 Upfront byes for top players are given at pre-registration or enrolment from the keyboard, or
 with the Change option.
)txt";

// Two of the four record forms have two fields, and the record itself does not tell them apart: in
// Name,Rating the second field is a rating, in Name,Membership No. it is a membership number. The
// tournament's setup decides, through values 7 and 8 of the setup chapter, which is why those have
// to be right before players are read. When both are needed, the order is name, membership number,
// rating. The file replaces the pre-registered players, so additions typed before reading it are
// lost.
constexpr std::string_view kPlayersFile = R"txt(
 Instead of typing, the players can be pre-registered from a file extracted from a player
 database, as an alternative to the PTK Ranking database (Pre-register Players from File in the
 Edit menu). The file is accepted until the first round is drawn.

 Player data (one record per player):  Name, Membership No, Rating (comma-delimited).

 The records hold only what the tournament's setup asks for.
 That is: Name -or- Name,Rating -or- Name,Membership No. -or- Name, Membership No., Rating

 When a membership number is needed and missing, the file is rejected or the record is skipped,
 depending on whether commas are missing. Each record ends with a line end; a plain text file
 written by any editor will do, in the Windows-1252 (or plain ASCII) character set.

 Important: All existing pre-registered players will be overwritten.

 The file can be corrected and read again. Further players are added from the keyboard.
)txt";

// The three options are keyed by player number, the reference that enrolment hands out in chapter
// 8. Deletion, drop-out and removal are one action seen before, during and after the tournament,
// and the text uses the three words for that difference in time. Other chapters rely on the same
// distinction: the printed list of players by name in chapter 17 includes drop-outs but leaves
// deletions out, so the terms should not be swapped freely here.
constexpr std::string_view kChangeDeletePlayers = R"txt(
 These are options of the Players, Keyboard item of the Edit menu; each one is keyed by the
 player number.

 Change

 All variable data of a player can be changed at any time.

 Delete

 A player can be taken out before, during and after the tournament: this is called deletion,
 drop-out and removal. Deleted players are missing from the list of players by name, but they
 appear in the master lists and in the file for the sanctioning office.

 A player deleted after the tournament is complete leaves the standings; check whether a new
 playoff pairing is needed.

 Re-entry

 For a typing error, or for a player who reconsiders. The program checks the consequences and
 guides you through them.
)txt";

// The sample records hold real checks. Under 3-1-0 points, 6-3 is two won duels against one, and
// 1-4 is a tie for player 1 against a win and a tie for player 2. In the conversion samples the
// last three fields add up to the duels finished: 2,1,0 and 1,1,1 are both 3 duels, within best of
// 3. The remarks in parentheses explain the records and are not part of them. The first record
// names tournament and round, so a file typed for an earlier round is not accepted. The account of
// drive A: also stands in the introduction, and the two should say the same.
constexpr std::string_view kMatchResults = R"txt(
 Match results are keyed by table number (Results, Keyboard in the Edit menu).

 The window shows two lists: the tables by number and the paired players of the round by name.
 Each of them can be switched between the outstanding matches and all matches. The results are
 added to the list of tables. Results of earlier rounds can be corrected; the standings are then
 updated at once.

 A match is found by typing its table number, by a double-click on the table number or on a
 player's name, or by typing a search string for a name. A double-click on a name highlights the
 table and puts the focus in that player's result box.

 Point score systems

 Enter the points that each player won.
 If duels per match are 2 or 3 and points are 3-1-0 respectively the result is validated.

 Point conversion systems

 Enter the duel result. The program converts it to points by the rules of the setup, shows it in
 the list and validates it as best of 3.

 Results from a file (Results, Diskette file)

 Several PCs can record results, to shorten the time between rounds. The results are typed with
 any text editor into a file on drive A:. Here drive A: is the directory named by the
 environment variable TAVROCK_DRIVE_A (by default the directory A inside the program directory);
 a diskette, USB stick or shared folder mounted there will do.

 The UK scoring system is not supported
 Each record ends with a line end (as any editor writes it); the items are comma-delimited.

 Name of file:  KRXMATCH.DAT
 First record: Tournament code, round. Current round only is accepted.

 For point score systems:
   One record per match result:  table,points player1, points player2

 For point conversion systems:
   One record per match result:  table,duels won player1,duels won player2,duels drawn

 Example for point score systems:
 Y143,4 (tournament code Y143, round 4)
 19,6,3 (table 19, result 6-3)
 12,1,4 (table 12, result 1-4), and so on.

 Example for point conversion systems:
 Y143,4 (tournament code Y143, round 4)
 19,2,1,0 (table 19, player 1 won 2 duels, player 2 won 1 duel, no duels drawn)
 12,1,1,1 (table 12, player 1 won 1 duel, player 2 won 1 duel, 1 duel drawn)

 If duels per match are 2 or 3 and points are 3-1-0 respectively the results are validated.
 Point conversion systems are always validated (best of 3).
)txt";

// The field sizes 4, 8 and 16 are also named in the introduction; they are powers of two, so
// halving the field leaves full pairs down to the final: 16 players take 4 rounds, 8 take 3 and 4
// take 2. The entry "9-9" is a marker that the match for 3rd/4th place was not played, not a
// score, and its quotation marks need no escape in a raw literal. How these results are numbered
// in the report file is told in chapter 13.
constexpr std::string_view kPlayoff = R"txt(
 The Perform menu makes the first pairing of a single-elimination playoff of 4, 8 or 16
 players (Playoff Pairing). The players are seeded from the standings by the common cup-system
 seeding. The pairs can be rearranged by swapping, and the pairing can be printed.

 In a double tournament, tournament 1 seeds from its own standings and tournament 2 from the
 total standings of the double tournament; the winner of each tournament always qualifies.

 The results are entered under Results, Playoff in the Edit menu. When the last result of a
 round is in, the pairing of the next round is ready. The final round shows the matches for
 1st/2nd and 3rd/4th place; when only the final is played, enter "9-9" as the result of the
 match for 3rd/4th place.

 Playoff results go into the reports and files of a sanctioned tournament, and into the
 ranking-system file of a rating-adjusting one.

 The finals and semi-finals appear in the Tournament Summary, and a player's playoff results in
 his performance certificate. In a double tournament the two Swiss tournaments are printed
 separately, and the playoff of tournament 2 is the one seeded from the total standings.
)txt";

// The key is not the chapter number and cannot be computed from it, because the keys skip values:
// chapter 3 has key 4, that is menu item index 3, and chapter 12 has key 17, index 16. A change in
// the order of the ReadMe menu means changing the keys here, while the numbers in the headings
// stay. The rows must stay in chapter order, since callers get them as they stand. The array takes
// its size from the rows, so a new chapter needs no count to be adjusted.
constexpr ReadMeChapter kChapters[] = {
    {"1. Introduction", 1, kIntroduction},
    {"2. Organizing the tournament", 2, kOrganizing},
    {"3. Swiss algorithms supported", 4, kSwissAlgorithms},
    {"4. Match Points", 5, kMatchPoints},
    {"5. Breaking Ties", 6, kBreakingTies},
    {"6. Create Tournament", 8, kCreateTournament},
    {"7. Tournament Setup", 9, kTournamentSetup},
    {"8. Entry of players (keyboard)", 11, kPlayersKeyboard},
    {"9. Entry of players (user file)", 12, kPlayersFile},
    {"10. Change and delete players", 13, kChangeDeletePlayers},
    {"11. Entry of match results", 15, kMatchResults},
    {"12. Single-Elimination Playoff", 17, kPlayoff},
};

}  // namespace

// Hands out a view of the table without copying it. The table is static and constant, so the span
// and the texts in it stay valid for the whole run, and a caller may keep them. The length, 12,
// comes from the array type. For the complete help text a caller has to go through this span first
// and then through the one from ReadMeChaptersPart2, whose first row is chapter 13.
std::span<const ReadMeChapter> ReadMeChaptersPart1() { return kChapters; }

}  // namespace tavrock
