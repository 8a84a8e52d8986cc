/*
 * Turns the player records into the sanctioned master list in two forms, rows of cells for a
 * window and text lines for paper. Both forms walk the player numbers upwards from 1 and take the
 * remark from the same function, so a status reads alike in both. Printing sets up the printer
 * first and builds the pages only when a font came back.
 */
#include "reports/master_list.h"

#include "core/messages.h"
#include "messages/message_names.h"
#include "reports/match_outcomes.h"
#include "reports/report_text.h"

namespace tavrock {

Gates MasterListGates() { return {TournamentOpenGate(), SanctionedGate(), PlayersEnrolledGate()}; }

std::string MasterListRemark(const Model& m, int statusCode) {
  if (statusCode <= 0) return "";
  // The two named codes must be caught before the fall-through, which would print them as a
  // drop-out with the code as its number.
  if (statusCode == StatusDeleted) return Msg(m, MsgDeleted_38);
  if (statusCode == StatusMissedCut) return Msg(m, MsgMissedTheCut);
  return Msg(m, MsgDropOut_39) + std::to_string(statusCode);
}

std::vector<std::vector<std::string>> MasterListGrid(const Model& m) {
  std::vector<std::vector<std::string>> rows;
  rows.push_back(
      {Msg(m, MsgNo_33), Msg(m, MsgName), m.T.Setup.NumberSystemName, Msg(m, MsgByes), Msg(m, MsgRemarks)});
  for (int i = 1; i <= m.T.PlayerCount; ++i) {
    const PlayerRecord* r = PlayerRecordOf(m.T, i);
    // A number without a record ends the list, so a PlayerCount larger than the record table is
    // never dereferenced.
    if (!r) break;
    rows.push_back({RightIn(i, 3), LeftIn(r->PlayerName, 23), RightIn(r->MemberNo, 8),
                    r->UpfrontByes > 0 ? std::to_string(r->UpfrontByes) : " ",
                    MasterListRemark(m, r->StatusCode)});
  }
  return rows;
}

std::string MasterListCaption(const Model& m, Platform& p) {
  return Msg(m, MsgMasterListForEvent) + m.T.Setup.EventId + Msg(m, MsgAt) + p.ShortTime();
}

ReportBuilder MasterListPages(const Model& m, Platform& p) {
  ReportBuilder r(m, p, PageHeaderForm::Undated,
                  {Blanks(13) + Msg(m, MsgTBMasterListForEvent) + m.T.Setup.EventId, "",
                   Blanks(13) + Msg(m, MsgNoNameTBNumberByes), ""});
  for (int i = 1; i <= m.T.PlayerCount; ++i) {
    const PlayerRecord* rec = PlayerRecordOf(m.T, i);
    if (!rec) break;
    if (r.LineCount() > m.LinesPerPage) r.NewReportPage();  // only when another player follows
    // Without byes four blanks hold the column, so the remark starts at the same place in both
    // cases, after 56 characters (11 + 4 + 1 + 23 + 5 + 8 + 4).
    std::string line = Blanks(11) + RightIn(i, 4) + " " + LeftIn(rec->PlayerName, 23) + Blanks(5) +
                       RightIn(rec->MemberNo, 8) +
                       (rec->UpfrontByes > 0 ? RightIn(rec->UpfrontByes, 4) : Blanks(4));
    const std::string remark = MasterListRemark(m, rec->StatusCode);
    if (!remark.empty()) line += "  " + remark;
    r.AddLine(line);
  }
  return r;
}

void PrintMasterList(const Model& m, Platform& p) {
  const std::optional<PrinterFont> font = SetUpPrinter(p);
  if (!font) return;
  FinishReport(m, p, *font, MasterListPages(m, p));
}

}  // namespace tavrock
