#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/messages.h"
#include "core/round_bookkeeping.h"
#include "core/standings.h"
#include "draw/draw_engine.h"

namespace tavrock {

namespace {

inline constexpr int MsgTooFewForDraw = 2;      // "Too few active players for a Swiss-Draw"
inline constexpr int MsgMinimumNumber = 441;    // "Minimum number is "
inline constexpr int MsgNoFullProgram = 442;    // "It was not possible to make a full match program ..."
inline constexpr int MsgTryAgain = 443;         // "Please try again."
inline constexpr int MsgSystemError = 444;      // "Stop 3. System error or programming error. ..."
inline constexpr int MsgRankingReminder = 466;  // the recount's one message of its own

// Passes everything through and notes whether a message box other than the
// recount's reminder was shown: the recount tells a failed write only by the
// writer's error box.
class WriteErrorWatch : public Platform {
 public:
  WriteErrorWatch(Platform& inner, std::string reminder) : inner_(inner), reminder_(std::move(reminder)) {}
  bool SawError() const { return sawError_; }

  MsgAnswer MessageBox(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                       bool beep) override {
    if (text != reminder_) sawError_ = true;
    return inner_.MessageBox(text, title, icon, buttons, beep);
  }
  void Beep() override { inner_.Beep(); }
  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) override {
    return inner_.InputBox(prompt, title, defaultText);
  }
  std::optional<std::string> OpenFileDialog(const std::string& title, const std::string& filter,
                                            const std::string& initialDir) override {
    return inner_.OpenFileDialog(title, filter, initialDir);
  }
  std::optional<std::string> SaveFileDialog(const std::string& title, const std::string& filter,
                                            const std::string& initialDir,
                                            const std::string& defaultName) override {
    return inner_.SaveFileDialog(title, filter, initialDir, defaultName);
  }
  std::optional<PrinterFont> ChooseFixedPitchFont(const PrinterFont& initial) override {
    return inner_.ChooseFixedPitchFont(initial);
  }
  bool ChoosePrinter() override { return inner_.ChoosePrinter(); }
  std::string PrintPages(const PrinterFont& font, const std::vector<PrintedPage>& pages) override {
    return inner_.PrintPages(font, pages);
  }
  void SetClipboardText(const std::string& text) override { inner_.SetClipboardText(text); }
  void BeginHourglass() override { inner_.BeginHourglass(); }
  void EndHourglass() override { inner_.EndHourglass(); }
  DateTimeValue Now() override { return inner_.Now(); }
  std::string ShortDate() override { return inner_.ShortDate(); }
  std::string ShortTime() override { return inner_.ShortTime(); }
  char DecimalSign() override { return inner_.DecimalSign(); }
  void Randomize() override { inner_.Randomize(); }
  double Random() override { return inner_.Random(); }
  std::string DriveADir() override { return inner_.DriveADir(); }
  bool DriveAPresent() override { return inner_.DriveAPresent(); }

 private:
  Platform& inner_;
  std::string reminder_;
  bool sawError_ = false;
};

std::string StopText(const Model& m, const DrawPlan& plan) {
  const int minimum = 2 * m.T.Setup.RoundsPlanned;
  switch (plan.Outcome) {
    case DrawOutcome::TooFewPlayers:
      return Msg(m, MsgTooFewForDraw) + "\r" + Msg(m, MsgMinimumNumber) + std::to_string(minimum);
    case DrawOutcome::Stop442: {
      std::string text = Msg(m, MsgNoFullProgram);
      // Only a field above the minimum has room for another random try.
      if (plan.InDraw > minimum) text += "\r" + Msg(m, MsgTryAgain);
      return text;
    }
    default:
      return Msg(m, MsgSystemError);
  }
}

}  // namespace

DrawResult DrawRound(Model& m, Platform& platform, const DrawOptions& options, const DrawReportSink& sink) {
  Tournament& t = m.T;
  DrawResult result;
  auto report = [&](const std::vector<std::string>& lines) {
    if (sink) sink(lines);
  };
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
    CalcStandings(m);
  }

  DrawPlan plan;
  try {
    plan = PlanDraw(t, platform, effective);
  } catch (const std::exception&) {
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
  report(DrawReportLines(plan, effective, false, m.Language));
  WriteErrorWatch watch(platform, Msg(m, MsgRankingReminder));
  RecountRoundsAndSave(m, watch);
  result.Saved = !watch.SawError();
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
