// The golden cases: each folder of data/ holds a tournament description and
// the expected reports and files made from it. A file of the folder names the
// output it holds; outputs without a file in the folder are not compared.
// Printed pages and window lines are stored one line per line with a "|"
// after the last character, so trailing blanks show; the outside files are
// stored byte for byte.
//
// TAVROCK_WRITE_GOLDEN=1 writes the outputs that differ into the folder, for
// a new case; every such file is then checked by hand before it is kept.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "report_case.h"
#include "reports/certificate.h"
#include "reports/master_list.h"
#include "reports/progress_report.h"
#include "reports/queries.h"
#include "reports/ranking_export.h"
#include "reports/sanctioned_files.h"
#include "reports/sanctioned_report.h"
#include "reports/tournament_summary.h"
#include "scripted_platform.h"

namespace tavrock {
namespace {

namespace fs = std::filesystem;

// An empty list gives an empty string while one empty line gives "|" and a line end, so a missing
// line and a blank one stay apart in the comparison.
std::string Marked(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "|\n";
  return out;
}

// Page headings count from 1 and carry no closing "|", which tells them from printed lines. They
// put the place of each page break into the compared text, and a page without lines still shows
// its heading.
std::string PagesText(const std::vector<PrintedPage>& pages) {
  std::string out;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    out += "=== page " + std::to_string(i + 1) + " ===\n";
    out += Marked(pages[i]);
  }
  return out;
}

// The "|" stands between cells here and Marked adds the last one, so the row {"a", "b"} becomes
// "a|b|".
std::string GridText(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::string> lines;
  for (const auto& row : rows) {
    std::string l;
    for (std::size_t c = 0; c < row.size(); ++c) l += (c ? "|" : "") + row[c];
    lines.push_back(l);
  }
  return Marked(lines);
}

using Output = std::function<std::string(testing::ReportCase&, ScriptedPlatform&)>;

// Every output a case folder may hold, by file name.
const std::map<std::string, Output>& Outputs() {
  // Built once, on the first call. The functions capture nothing and get the case and the platform
  // at the call, so one table serves all folders. The key must equal the file name exactly.
  static const std::map<std::string, Output> outputs = {
      {"TRP", [](testing::ReportCase& c,
                 ScriptedPlatform&) { return BuildTournamentReportFile(c.M, c.WithPlayoff).Content; }},
      {"MAL", [](testing::ReportCase& c, ScriptedPlatform&) { return BuildMasterListFile(c.M); }},
      {"RKRX.dat",
       [](testing::ReportCase& c, ScriptedPlatform& p) {
         return BuildRankingExport(c.M, p.Now(), c.WithPlayoff).Content;
       }},
      {"report_screen.txt",
       [](testing::ReportCase& c, ScriptedPlatform&) {
         return GridText(SanctionedReportGrid(c.M, c.WithPlayoff));
       }},
      {"report_1col.txt",
       [](testing::ReportCase& c, ScriptedPlatform& p) {
         return PagesText(
             SanctionedReportPages(c.M, p, SanctionedLayout::OneColumnFormat, c.WithPlayoff).Pages());
       }},
      {"report_3col.txt",
       [](testing::ReportCase& c, ScriptedPlatform& p) {
         return PagesText(
             SanctionedReportPages(c.M, p, SanctionedLayout::CompressedFormat, c.WithPlayoff).Pages());
       }},
      {"master_grid.txt",
       [](testing::ReportCase& c, ScriptedPlatform&) { return GridText(MasterListGrid(c.M)); }},
      {"master_print.txt", [](testing::ReportCase& c,
                              ScriptedPlatform& p) { return PagesText(MasterListPages(c.M, p).Pages()); }},
      {"summary.txt",
       [](testing::ReportCase& c, ScriptedPlatform&) {
         return Marked(TournamentSummaryLines(c.M, c.WithPlayoff, c.CutLog));
       }},
      {"summary_print.txt",
       [](testing::ReportCase& c, ScriptedPlatform& p) {
         return PagesText(TournamentSummaryPages(c.M, p, c.WithPlayoff).Pages());
       }},
      {"progress.txt", [](testing::ReportCase& c,
                          ScriptedPlatform& p) { return PagesText(ProgressReportPages(c.M, p).Pages()); }},
      {"queries.txt",
       [](testing::ReportCase& c, ScriptedPlatform&) {
         std::vector<std::string> all;
         // The title lines keep the lists apart in the one file, so a difference can be traced to
         // its query.
         auto add = [&all](const std::string& title, const std::vector<std::string>& rows) {
           all.push_back("--- " + title);
           all.insert(all.end(), rows.begin(), rows.end());
         };
         add("byes", ByesUpToNowLines(c.M));
         add("drop-outs", DropOutLines(c.M));
         add("upfront byes", UpfrontByeLines(c.M));
         // A case without a cut log and one with an empty log both pass an empty list; the last
         // argument tells the two apart.
         add("log of cuts", CutLogLines(c.M, c.CutLog.value_or(std::vector<std::string>{}), !c.CutLog));
         add("rounds", ReliableRoundsLines(c.M));
         // Player numbers start at 1. Each is passed twice, as the text a user would have typed
         // and as the player it stands for.
         for (int player = 1; player <= c.M.T.PlayerCount; ++player)
           add("who met " + std::to_string(player), WhoMetWhoLines(c.M, std::to_string(player), player));
         return Marked(all);
       }},
  };
  return outputs;
}

// certificate_<n>.txt: the certificate of player n.
std::string CertificateText(testing::ReportCase& c, ScriptedPlatform& p, int player) {
  // ReadPartnerRounds gets nothing but the model, so the test must set DataDir before it asks for
  // a certificate.
  CertificateInputs in;
  in.WithPlayoff = c.WithPlayoff;
  in.Totals = c.Totals;
  in.Partner = ReadPartnerRounds(c.M);
  return Marked(CertificateLines(c.M, p, player, in));
}

// Binary mode keeps the line ends as stored, which the byte comparison relies on. A file that
// cannot be opened reads as empty text.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The directory iterator promises no order, so the names are sorted to keep the order of the tests
// stable. A folder without tournament.txt is no case.
std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(TAVROCK_TEST_DATA))
    if (entry.is_directory() && fs::exists(entry.path() / "tournament.txt"))
      names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class GoldenReports : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenReports, OutputsMatchTheirFiles) {
  const fs::path dir = fs::path(TAVROCK_TEST_DATA) / GetParam();
  testing::ReportCase c = testing::ReadReportCase((dir / "tournament.txt").string());
  // The partner's files of a double lie beside the description.
  c.M.DataDir = dir.string() + "/";
  // The model and this platform are shared by all outputs of the folder, which are made in
  // whatever order the directory gives. A report that changed either would affect those made after
  // it.
  ScriptedPlatform p;
  // Only the presence of the variable counts: a value of 0 switches writing on as well.
  const bool write = std::getenv("TAVROCK_WRITE_GOLDEN") != nullptr;
  int compared = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    std::string actual;
    // The name of the file picks the function that makes its text. Names that fit neither branch,
    // such as tournament.txt itself, are passed over.
    if (Outputs().count(name)) {
      actual = Outputs().at(name)(c, p);
    } else if (name.rfind("certificate_", 0) == 0) {
      // The prefix is 12 characters long and atoi stops at the dot, so certificate_7.txt gives
      // player 7.
      actual = CertificateText(c, p, std::atoi(name.c_str() + 12));
    } else {
      continue;
    }
    ++compared;
    const std::string expected = ReadAll(entry.path());
    if (actual == expected) continue;
    if (write) {
      // The loop visits existing files only, so a new output needs a file of its name, which may
      // be empty, before it can be written. The test fails even after writing, so that a writing
      // run does not pass for a checked one.
      std::ofstream(entry.path(), std::ios::binary) << actual;
      ADD_FAILURE() << "rewrote " << name << ": check it by hand";
      continue;
    }
    const std::vector<std::string> a = testing::ContentLines(actual);
    const std::vector<std::string> e = testing::ContentLines(expected);
    std::size_t i = 0;
    while (i < a.size() && i < e.size() && a[i] == e[i]) ++i;
    ADD_FAILURE() << name << ": first difference at line " << (i + 1)
                  << "\n  expected: " << (i < e.size() ? e[i] : "<end>")
                  << "\n  actual:   " << (i < a.size() ? a[i] : "<end>");
  }
  // Without this a folder whose output names are all misspelt would pass with nothing compared.
  EXPECT_GT(compared, 0) << "the case holds no expected output";
}

// The folder name becomes part of the test name, and GoogleTest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Cases, GoldenReports, ::testing::ValuesIn(CaseNames()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
}  // namespace tavrock
