/*
 * Builds the table of report commands, each with its name, its gates and the action to run on the
 * host. View actions open a window through Open and then fill it, except the queries and file
 * windows, which fill themselves in Load. Print and save actions work on the host's model and
 * platform without a window. Where a command has a confirm step, it comes before anything is
 * opened, read for the report, printed or saved.
 */
#include "reports/windows/reports_commands.h"

#include "core/model.h"
#include "platform/platform.h"
#include "reports/certificate.h"
#include "reports/master_list.h"
#include "reports/match_outcomes.h"
#include "reports/progress_report.h"
#include "reports/queries.h"
#include "reports/ranking_export.h"
#include "reports/sanctioned_files.h"
#include "reports/sanctioned_report.h"
#include "reports/tournament_summary.h"
#include "reports/windows/frm_inq.h"
#include "reports/windows/frm_master.h"
#include "reports/windows/frm_tb_file.h"
#include "reports/windows/frm_tbreport.h"
#include "reports/windows/tsummary.h"
#include "widgets/form_names.h"

using namespace tavrock;

namespace {
// Opens the window (or brings it to the front) and hands it back.
template <typename Form>
Form* Open(WindowHost& host, const char* name) {
  return host.OpenChildOnce<Form>(QString::fromLatin1(name), [&host] { return new Form(host); });
}
}  // namespace

CommandTable ReportCommands() {
  return {
      // View, Queries.
      {"foresp", QueriesGates(), [](WindowHost& host) { Open<frmInq>(host, FormName::Queries); }},
      // View, Sanctioned Master List.
      {"vis_master", MasterListGates(),
       [](WindowHost& host) {
         // The filling runs on each use of the command, so a window that was already open also
         // gets fresh rows and a new caption.
         if (auto* form = Open<frmMaster>(host, FormName::MasterList)) form->ShowMasterList();
       }},
      // View, Sanctioned Tournament Report.
      {"vis_tbrapport", SanctionedReportGates(),
       [](WindowHost& host) {
         if (auto* form = Open<frmTBreport>(host, FormName::SanctionedReport))
           form->ShowSanctionedTournamentReport();
       }},
      // View, Tournament Summary.
      {"vis_ts",
       {TournamentOpenGate()},
       [](WindowHost& host) {
         Model& m = host.model();
         // Comes before the window is opened, so a refusal leaves none behind. It can also delete
         // a provisional playoff pairing, so it has to run before ShowTournamentSummary reads the
         // playoff file.
         if (!ConfirmSummaryView(m, host.platform())) return;
         auto* form = Open<tsummary>(host, FormName::Summary);
         if (form == nullptr) return;
         // Created after the confirm step and in scope until the lines are built and filled in.
         Hourglass busy(host.platform());
         form->Fill(ShowTournamentSummary(m));
       }},
      // Perform, Save Sanctioned Reporting as File.
      {"tb_file", SanctionedFilesGates(),
       [](WindowHost& host) { Open<frmTBFile>(host, FormName::SanctionedFiles); }},
      // Perform, Save Results for PTK Ranking System.
      {"ptk", RankingExportGates(),
       [](WindowHost& host) {
         Model& m = host.model();
         Platform& p = host.platform();
         // A refusal ends the command before the playoff is read or the ranking file saved.
         if (!ConfirmRankingExport(m, p)) return;
         const bool withPlayoff = ReadPlayoffForReport(m);
         SaveRankingSystemFile(m, p, withPlayoff);
       }},
      // Print, Sanctioned Master List.
      {"print_master", MasterListGates(),
       [](WindowHost& host) { PrintMasterList(host.model(), host.platform()); }},
      // Print, Sanctioned Tournament Report.
      {"print_tbrapport", SanctionedReportGates(),
       [](WindowHost& host) {
         Model& m = host.model();
         // The printout reads the playoff for itself, so it does not depend on the report window
         // having been opened first.
         const bool withPlayoff = ReadPlayoffForReport(m);
         PrintSanctionedTournamentReport(m, host.platform(), withPlayoff);
       }},
      // Print, Performance Certificate.
      {"mnu_pcer", CertificateGates(),
       [](WindowHost& host) { RunCertificates(host.model(), host.platform()); }},
      // Print, Progress Report.
      {"tpr", ProgressReportGates(),
       [](WindowHost& host) {
         if (ConfirmProgressReport(host.model(), host.platform()))
           PrintProgressReport(host.model(), host.platform());
       }},
      // Print, Tournament Summary.
      {"mnu_ts",
       {TournamentOpenGate()},
       [](WindowHost& host) {
         // Nothing is handed over from the confirm step but its yes or no; PrintTournamentSummary
         // computes the standings afresh.
         if (ConfirmSummaryPrint(host.model(), host.platform()))
           PrintTournamentSummary(host.model(), host.platform());
       }},
  };
}
