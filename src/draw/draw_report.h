#pragma once
// The report area of the draw dialog, as plain lines.

#include <string>
#include <vector>

#include "draw/draw_engine.h"

namespace tavrock {

// The lines of the draw dialog's report area after a successful draw.
// `saved` false: the files could not be written, and the report says so
// instead of announcing the match program.
std::vector<std::string> DrawReportLines(const DrawPlan& plan, const DrawOptions& options, bool saved,
                                         int language);

}  // namespace tavrock
