/*
 * Shows the sanctioned report in the shared grid: the playoff is read first because the rows
 * depend on it, then the grid is filled and the title set.
 */
#include "reports/windows/frm_tbreport.h"

#include "core/model.h"
#include "platform/platform.h"
#include "platform/qt/text_convert.h"
#include "reports/match_outcomes.h"
#include "reports/sanctioned_report.h"
#include "widgets/form_names.h"
#include "widgets/grid_view.h"

using namespace tavrock;

frmTBreport::frmTBreport(WindowHost& host)
    : ReportGridForm(host, QString::fromLatin1(FormName::SanctionedReport),
                     QStringLiteral("Sanctioned Tournament Report"), 6960, 5595) {}

void frmTBreport::ShowSanctionedTournamentReport() {
  Model& m = model();
  Platform& p = platform();
  Hourglass busy(p);
  const bool withPlayoff = ReadPlayoffForReport(m);
  // One list serves cells and headings alike. Fill reads an alignment for each width, so this list
  // must not be shorter than the list of widths.
  const std::vector<Qt::Alignment> centred(SanctionedReportCols, Qt::AlignCenter);
  Fill(SanctionedReportGrid(m, withPlayoff),
       std::vector<int>(SanctionedReportWidths, SanctionedReportWidths + SanctionedReportCols), centred,
       centred);
  setWindowTitle(ToQString(SanctionedReportCaption(m, p)));
}
