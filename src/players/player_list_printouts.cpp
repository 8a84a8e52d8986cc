/*
 * Turns the player and pre-registration records in the model into fixed-width text rows, breaks
 * them into titled pages and prints them. For each list a rows function makes the lines and a
 * report function adds titles and page breaks; the result is either handed back as pages or sent
 * to the printer through PrintRows. The sorted lists share the sorter's List1, so each clears it
 * first and copies its rows out.
 */
#include "players/player_list_printouts.h"

#include <cstddef>
#include <optional>

#include "core/files/tournament_files.h"
#include "core/format_mask.h"
#include "core/messages.h"
#include "core/print_frame.h"
#include "core/tournament_phase.h"
#include "messages/message_names.h"
#include "players/player_lists.h"

namespace tavrock {

namespace {

constexpr const char* kName23 = "!@@@@@@@@@@@@@@@@@@@@@@@";
constexpr int kPreRegHeaderLines = 7;

// Pads on the left but never cuts: "85" in a width of 6 gets four blanks, while a text longer than
// its field stays whole and pushes the later columns to the right.
std::string RightIn(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

enum class PrintedList { Master, ByName, ByRating };

// The master list has 11 characters for the member number and two blanks before the remark, the
// list by name 12 and one, so both remarks begin in the same column (11 + 2 = 12 + 1). The list by
// rating returns early and carries no remark.
std::string PlayerRow(const Model& m, PrintedList list, const PlayerRecord& r, int n) {
  const bool ratings = m.T.Setup.RatingAdjusting == 1;
  std::string row = RightIn(std::to_string(n), 4) + "   " + FormatMask(r.PlayerName, kName23);
  row += RightIn(r.MemberNo, list == PrintedList::Master ? 11 : 12);
  // Six blanks stand in for a rating that is not shown, so that the byes and the remark keep their
  // columns.
  row += ratings ? RightIn(std::to_string(r.Rating), 6) : std::string(6, ' ');
  if (list == PrintedList::ByRating) {
    if (r.UpfrontByes > 0) row += RightIn(std::to_string(r.UpfrontByes), 4);
    return row;
  }
  row += r.UpfrontByes > 0 ? RightIn(std::to_string(r.UpfrontByes), 4) + "  " : std::string(6, ' ');
  const std::string remark = StatusRemark(m, r.StatusCode);
  if (!remark.empty()) row += (list == PrintedList::Master ? "  " : " ") + remark;
  return row;
}

// Player rows through the sorter: names ascending, or ratings descending.
std::vector<std::string> SortedPlayerRows(Model& m, PrintedList list) {
  const Tournament& t = m.T;
  SortList& sorter = m.Sorter.List1;
  sorter.Clear();
  for (int n = 1; n <= t.PlayerCount; ++n) {
    const PlayerRecord* r = PlayerRecordOf(t, n);
    if (r == nullptr || r->StatusCode == StatusDeleted) continue;
    // The keys are text, so ratings are padded to four characters: unpadded, "950" would sort
    // above "1850". The order holds for ratings of up to four digits.
    const std::string key =
        list == PrintedList::ByName ? r->PlayerName : RightIn(std::to_string(r->Rating), 4);
    // Add returns the place the key took, and the player's number is stored there before another
    // insertion can shift the places.
    sorter.SetValue(sorter.Add(key), n);
  }
  std::vector<std::string> rows;
  rows.reserve(static_cast<std::size_t>(sorter.Count()));
  const auto add = [&](int i) {
    const int n = sorter.ValueAt(i);
    rows.push_back(PlayerRow(m, list, *PlayerRecordOf(t, n), n));
  };
  // Both lists are sorted ascending; reading from the end puts the highest rating first and also
  // reverses players of equal rating.
  if (list == PrintedList::ByName)
    for (int i = 0; i < sorter.Count(); ++i) add(i);
  else
    for (int i = sorter.Count() - 1; i >= 0; --i) add(i);
  return rows;
}

ReportBuilder CountedReport(const Model& m, Platform& p, std::vector<std::string> titles,
                            const std::vector<std::string>& rows, int firstPageStart) {
  ReportBuilder report(m, p, PageHeaderForm::Dated, std::move(titles));
  // Set once before the loop, so it affects the first page only. Starting at 1 instead of 0 fills
  // that page one row sooner, which is why the master list has 50 rows on page 1 and 51 later.
  report.SetLineCount(firstPageStart);
  for (const std::string& row : rows) {
    report.AddLine(row);
    report.BreakIfFull();
  }
  return report;
}

ReportBuilder MasterListReport(const Model& m, Platform& p, const std::vector<std::string>& rows) {
  return CountedReport(
      m, p, {std::string(7, ' ') + Msg(m, MsgMasterList), "", Msg(m, MsgNumberNameMemberRatingByes_607), ""},
      rows, 1);
}

ReportBuilder ByNameReport(const Model& m, Platform& p, const std::vector<std::string>& rows) {
  return CountedReport(
      m, p, {Msg(m, MsgPlayersSortedByName), "", Msg(m, MsgNumberNameMemberRatingByes_608), ""}, rows, 0);
}

ReportBuilder ByRatingReport(const Model& m, Platform& p, const std::vector<std::string>& rows) {
  return CountedReport(
      m, p, {Msg(m, MsgPlayersSortedByRating), "", Msg(m, MsgNumberNameMemberRatingByes_510), ""}, rows, 0);
}

// The counter starts at the header lines on every page.
ReportBuilder PreRegReport(const Model& m, Platform& p, const std::vector<std::string>& rows) {
  const std::string title =
      std::string(8, ' ') + std::to_string(rows.size()) + Msg(m, MsgPreRegisteredPlayersNotYet_712);
  std::string columns = std::string(8, ' ') + Msg(m, MsgName);
  if (columns.size() < 32) columns.resize(32, ' ');  // the number system's field begins in column 33
  columns += RightIn(m.T.Setup.NumberSystemName, 11) + " " + Msg(m, MsgRating_43) + " " + Msg(m, MsgByes);
  ReportBuilder report(m, p, PageHeaderForm::Dated, {title, "", columns, ""});
  report.SetLineCount(kPreRegHeaderLines);
  for (const std::string& row : rows) {
    report.AddLine(row);
    // The test follows the added row. With LinesPerPage at 50, for example, the count starts at 7
    // and reaches 51, past the limit, with the 44th row.
    if (report.LineCount() > m.LinesPerPage) {
      report.NewReportPage();
      report.SetLineCount(kPreRegHeaderLines);
    }
  }
  return report;
}

using ReportOf = ReportBuilder (*)(const Model&, Platform&, const std::vector<std::string>&);

// The report is built only after the printer is set up, so a cancel prints nothing. The Pages
// functions use the same report functions, so both break at the same rows.
void PrintRows(Model& m, Platform& p, const std::vector<std::string>& rows, ReportOf report) {
  const std::optional<PrinterFont> font = SetUpPrinter(p);
  if (!font) return;
  FinishReport(m, p, *font, report(m, p, rows));
}

}  // namespace

// Deleted players stay in, and number order needs no sorter. A number without a record is passed
// over, and later rows keep their own numbers.
std::vector<std::string> PlayerMasterListRows(const Model& m) {
  const Tournament& t = m.T;
  std::vector<std::string> rows;
  for (int n = 1; n <= t.PlayerCount; ++n)
    if (const PlayerRecord* r = PlayerRecordOf(t, n))
      rows.push_back(PlayerRow(m, PrintedList::Master, *r, n));
  return rows;
}

std::vector<std::string> PlayersByNameRows(Model& m) { return SortedPlayerRows(m, PrintedList::ByName); }

std::vector<std::string> PlayersByRatingRows(Model& m) { return SortedPlayerRows(m, PrintedList::ByRating); }

// The whole printed line is the sort key, so equal names are ordered by member number, then
// rating, then byes, and no value has to be attached. Unlike in the player lists, a rating or bye
// count of 0 is printed.
std::vector<std::string> PreRegistrationRows(Model& m) {
  const Tournament& t = m.T;
  SortList& sorter = m.Sorter.List1;
  sorter.Clear();
  // Records start at index 1. The second test keeps the index inside the vector: with 9 elements
  // the loop ends after record 8, even if PreRegCount is higher.
  for (int i = 1; i <= t.PreRegCount && i < static_cast<int>(t.PreRegs.size()); ++i) {
    const PreRegRecord& r = t.PreRegs[static_cast<std::size_t>(i)];
    sorter.Add(FormatMask(r.PlayerName, kName23) + RightIn(r.MemberNo, 11) +
               RightIn(std::to_string(r.Rating), 8) + RightIn(std::to_string(r.UpfrontByes), 3));
  }
  std::vector<std::string> rows;
  rows.reserve(static_cast<std::size_t>(sorter.Count()));
  for (int i = 0; i < sorter.Count(); ++i) rows.push_back(std::string(8, ' ') + sorter.KeyAt(i));
  return rows;
}

std::vector<PrintedPage> PlayerMasterListPages(const Model& m, Platform& p,
                                               const std::vector<std::string>& rows) {
  return MasterListReport(m, p, rows).Pages();
}

std::vector<PrintedPage> PlayersByNamePages(const Model& m, Platform& p,
                                            const std::vector<std::string>& rows) {
  return ByNameReport(m, p, rows).Pages();
}

std::vector<PrintedPage> PlayersByRatingPages(const Model& m, Platform& p,
                                              const std::vector<std::string>& rows) {
  return ByRatingReport(m, p, rows).Pages();
}

std::vector<PrintedPage> PreRegistrationPages(const Model& m, Platform& p,
                                              const std::vector<std::string>& rows) {
  return PreRegReport(m, p, rows).Pages();
}

void PrintPlayerMasterList(Model& m, Platform& p) {
  PrintRows(m, p, PlayerMasterListRows(m), MasterListReport);
}

void PrintPlayersByName(Model& m, Platform& p) {
  const std::vector<std::string> rows = PlayersByNameRows(m);
  PrintRows(m, p, rows, ByNameReport);
}

void PrintPlayersByRating(Model& m, Platform& p) {
  const std::vector<std::string> rows = PlayersByRatingRows(m);
  PrintRows(m, p, rows, ByRatingReport);
}

void PrintPreRegistrations(Model& m, Platform& p) {
  const std::vector<std::string> rows = PreRegistrationRows(m);
  PrintRows(m, p, rows, PreRegReport);
}

// The count is tested after loading, so the answer rests on what memory holds then. Run this
// before PrintPreRegistrations, which prints from memory and loads nothing itself.
bool PassesPreRegistrationPrintGates(Model& m, Platform& p) {
  if (!PassesGates(m, p, {TournamentOpenGate()})) return false;
  LoadPreRegistrations(m, p);
  if (m.T.PreRegCount > 0) return true;
  ShowMsg(m, p, MsgSorryNoPreRegistedPlayers, MsgIcon::None, MsgButtons::Ok, true);
  return false;
}

}  // namespace tavrock
