#pragma once
// The Draw button's work over the model: plan, commit, save, report.

#include <functional>
#include <string>
#include <vector>

#include "draw/draw_engine.h"

namespace tavrock {

struct DrawResult {
  DrawOutcome Outcome = DrawOutcome::Stop444;
  bool Saved = false;                    // the round files were written
  std::vector<std::string> ReportLines;  // the report area, empty after a stop
  DrawPlan Plan;
};

// Called whenever the report area changes, with its whole content, so the
// dialog can show it before the closing message box waits for the user.
using DrawReportSink = std::function<void(const std::vector<std::string>&)>;

// The Draw button's work: seeds the generator from the clock, ranks by match
// wins first when that option is ticked (from round 2 of a point-conversion
// tournament; the dialog need not rank itself), plans the draw and, on
// success, commits it, runs RecountRoundsAndSave and the ordinary standings,
// fills the report and waits with an empty message box. On a stop it shows
// the stop's message and leaves the rounds as they were; the standings are
// recomputed. Afterwards the dialog shows the tournament status, unticks
// Forced Random Pairing after a success and hides.
DrawResult DrawRound(Model& m, Platform& platform, const DrawOptions& options,
                     const DrawReportSink& sink = {});

}  // namespace tavrock
