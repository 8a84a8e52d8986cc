#pragma once
// The progress report: for every player not deleted, his completed rounds
// one entry each (opponent, round, games and points), his byes and his
// drop-out, on pages under the dated header.

#include "core/gates.h"
#include "core/model.h"
#include "core/print_frame.h"
#include "platform/platform.h"

namespace tavrock {

// The size estimate: Int(PlayerCount x (RoundsCompleted + 1) / 53) + 1 pages.
int ProgressReportPageEstimate(const Model& m);

// The menu item's gates: a tournament open, a completed round (else
// "Nothing to report").
Gates ProgressReportGates();
// The questions: before the last planned round whether to print anyway,
// then the size estimate; true when the report is to be printed.
bool ConfirmProgressReport(const Model& m, Platform& p);

ReportBuilder ProgressReportPages(const Model& m, Platform& p);

void PrintProgressReport(const Model& m, Platform& p);

}  // namespace tavrock
