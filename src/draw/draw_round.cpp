/*
 * Carries one draw from the button to the saved round: rank, plan, commit, save, rank again,
 * report. PlanDraw only reads the tournament, so a stop needs no rollback of the round; a success
 * goes through ApplyDrawPlan and then RecountRoundsAndSave. The match-win flag is on only while
 * the draw runs, and both paths clear it before the last CalcStandings.
 */
#include "draw/draw_round.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/messages.h"
#include "core/round_bookkeeping.h"
#include "core/standings.h"
#include "draw/draw_report.h"
#include "messages/message_names.h"

namespace tavrock {

namespace {

std::string StopText(const Model& m, const DrawPlan& plan) {
  const int minimum = 2 * m.T.Setup.RoundsPlanned;
  switch (plan.Outcome) {
    case DrawOutcome::TooFewPlayers:
      return Msg(m, MsgTooFewActivePlayersFor) + "\r" + Msg(m, MsgMinimumNumberIs) + std::to_string(minimum);
    case DrawOutcome::Stop442: {
      std::string text = Msg(m, MsgItWasNotPossibleTo);
      // Only a field above the minimum has room for another random try.
      if (plan.InDraw > minimum) text += "\r" + Msg(m, MsgPleaseTryAgain);
      return text;
    }
    default:
      return Msg(m, MsgStop3SystemErrorOr);
  }
}

}  // namespace

DrawResult DrawRound(Model& m, Platform& platform, const DrawOptions& options, const DrawReportSink& sink) {
  Tournament& t = m.T;
  DrawResult result;
  auto report = [&](const std::vector<std::string>& lines) {
    if (sink) sink(lines);
  };
  // Held in an optional so that reset() can end it before a message box waits for the user.
  std::optional<Hourglass> busy(std::in_place, platform);
  platform.Randomize();

  // Match wins replace the points only from round 2 of a point-conversion
  // tournament, where the dialog offers the option.
  DrawOptions effective = options;
  effective.MatchWinPairing =
      options.MatchWinPairing && t.Round.RoundsCompleted > 0 && t.Setup.PointConversion != 0;
  if (effective.MatchWinPairing) {
    t.MatchWinPairing = 1;
    t.ProvisionalMode = 0;
    // PlanDraw takes the standings as its work list, so the match-win ranking has to be in place
    // before it runs.
    CalcStandings(m);
  }

  DrawPlan plan;
  try {
    plan = PlanDraw(t, platform, effective);
  } catch (const std::exception&) {
    // A fresh plan drops whatever the failed attempt held and takes the same path as an ordinary
    // stop.
    plan = DrawPlan{};
    plan.Outcome = DrawOutcome::Stop444;
  }
  result.Outcome = plan.Outcome;

  if (plan.Outcome != DrawOutcome::Success) {
    // Nothing of the plan reached the model; only the ranking is restored.
    t.MatchWinPairing = 0;
    CalcStandings(m);
    busy.reset();
    report({});
    ShowText(m, platform, StopText(m, plan), MsgIcon::None, MsgButtons::Ok, true);
    result.Plan = std::move(plan);
    return result;
  }

  ApplyDrawPlan(t, plan);
  // Shown before saving starts; the report after the save replaces it with the final state.
  report(DrawReportLines(plan, effective, false, m.Language));
  result.Saved = RecountRoundsAndSave(m, platform);
  t.ProvisionalMode = 0;
  t.MatchWinPairing = 0;
  CalcStandings(m);
  result.ReportLines = DrawReportLines(plan, effective, result.Saved, m.Language);
  report(result.ReportLines);
  busy.reset();
  ShowText(m, platform, "", MsgIcon::None, MsgButtons::Ok, false);
  result.Plan = std::move(plan);
  return result;
}

}  // namespace tavrock
