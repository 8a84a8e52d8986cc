/*
 * Turns a draw plan into the text of the dialog's report area: an empty line, the success heading
 * once the files are saved, the method used, optional lines for random tables and re-draws, and
 * last the state of the table update. On a successful draw DrawRound calls it twice, before and
 * after saving, and each result replaces the whole area.
 */
#include "draw/draw_report.h"

#include <string>
#include <vector>

#include "messages/message_names.h"
#include "messages/message_table.h"

namespace tavrock {

// `saved` false also serves the report shown while saving is still ahead, not only a failed save.
std::vector<std::string> DrawReportLines(const DrawPlan& plan, const DrawOptions& options, bool saved,
                                         int language) {
  auto msg = [language](int n) { return GetMessage(n, language); };
  std::vector<std::string> lines;
  lines.emplace_back();
  if (saved) {
    lines.push_back(msg(MsgMatchProgramSuccessfullyCompleted));  // " Match Program successfully completed"
    lines.emplace_back();
  }
  switch (plan.Method) {
    case DrawMethod::SplitDraw:
      lines.push_back(msg(MsgSplitMethodUsed));
      lines.emplace_back();
      break;
    case DrawMethod::RandomDraw:
      lines.push_back(msg(MsgRandomDrawUsed));
      lines.emplace_back();
      break;
    case DrawMethod::MatchWin:
      lines.push_back(msg(MsgMatchWinPairingUsed));
      lines.emplace_back();
      break;
    case DrawMethod::ClassicSwiss:
      lines.push_back(msg(MsgClassicSwissMethodUsed));  // no empty line after this one
      break;
  }
  if (options.RandomTables) lines.push_back(msg(MsgTablesAssignedRandomly));
  // Level 1 means the first pairing held, so the line appears from level 2 on.
  if (plan.IterationLevel > 1) {
    lines.emplace_back();
    lines.push_back(msg(MsgIterationLevel) + std::to_string(plan.IterationLevel));
  }
  lines.emplace_back();
  // " Updating tables...." stays open; "finished." follows only once the
  // files are written.
  lines.push_back(saved ? msg(MsgUpdatingTables) + msg(MsgFinished) : msg(MsgUpdatingTables));
  return lines;
}

}  // namespace tavrock
