#include "draw/draw_report.h"

#include <string>
#include <vector>

#include "messages/message_table.h"

namespace tavrock {

std::vector<std::string> DrawReportLines(const DrawPlan& plan, const DrawOptions& options, bool saved,
                                         int language) {
  auto msg = [language](int n) { return GetMessage(n, language); };
  std::vector<std::string> lines;
  lines.emplace_back();
  if (saved) {
    lines.push_back(msg(433));  // " Match Program successfully completed"
    lines.emplace_back();
  }
  switch (plan.Method) {
    case DrawMethod::SplitDraw:
      lines.push_back(msg(434));
      lines.emplace_back();
      break;
    case DrawMethod::RandomDraw:
      lines.push_back(msg(435));
      lines.emplace_back();
      break;
    case DrawMethod::MatchWin:
      lines.push_back(msg(707));
      lines.emplace_back();
      break;
    case DrawMethod::ClassicSwiss:
      lines.push_back(msg(436));  // no empty line after this one
      break;
  }
  if (options.RandomTables) lines.push_back(msg(437));
  if (plan.IterationLevel > 1) {
    lines.emplace_back();
    lines.push_back(msg(438) + std::to_string(plan.IterationLevel));
  }
  lines.emplace_back();
  // " Updating tables...." stays open; "finished." follows only once the
  // files are written.
  lines.push_back(saved ? msg(439) + msg(440) : msg(439));
  return lines;
}

}  // namespace tavrock
