/*
 * Turns the tournament's standings table into display text: a caption, a grid of formatted cells
 * and the note lines. ComposeStandingsView ties the steps together, and the table in the Model is
 * the state they share: with ProvisionalMode set it is recalculated before the grid is read and
 * again on the way out. The grid builder only reads, so the table must be up to date before it
 * runs. Point conversion and the tiebreak system choose between three column layouts.
 */
#include "results/standings_view.h"

#include <algorithm>

#include "core/format_mask.h"
#include "core/messages.h"
#include "core/round_slots.h"
#include "core/standings.h"
#include "messages/message_names.h"

namespace tavrock {

namespace {

constexpr int kOwnDuelWinPct = 13;  // TiebreakWork value of the win-percentage method

bool Converts(const Tournament& t) { return t.Setup.PointConversion == 1; }
bool WinPct(const Tournament& t) { return t.Setup.TiebreakSystem != SumOfRatios; }

// The player of a standings position when he is shown (active), else 0.
int ShownPlayer(const Tournament& t, int position) {
  const int player = t.Standings[static_cast<std::size_t>(position)].PlayerNo;
  return IsActivePlayer(t, player) ? player : 0;
}

// In the provisional standings: the player's first table of the current
// round has no result yet, and he has no bye.
bool LacksCurrentResult(const Tournament& t, int player) {
  const int round = t.Round.CurrentRound;
  if (round < 1 || round > t.Matches.Rounds()) return false;
  if (round <= t.PlayerRounds.Rounds() && player <= t.PlayerRounds.PerRound() &&
      t.PlayerRounds.at(round, player).Opponent == ByeMarker)
    return false;
  bool lacks = false, found = false;
  // The callback has no way to end the walk, so found makes the later calls return at once and the
  // first table decides. A player who sits at no table leaves lacks false and gets no mark.
  ForEachTableSlot(t, round, [&](int, const MatchSlot& slot) {
    if (found || (slot.PlayerA != player && slot.PlayerB != player)) return;
    found = true;
    lacks = !slot.HasResult();
  });
  return lacks;
}

// Clears ProvisionalMode and recomputes the standings of the completed
// rounds when it goes out of scope, whatever way the fill ends.
class ProvisionalScope {
 public:
  explicit ProvisionalScope(Model& m) : m_(m), active_(m.T.ProvisionalMode != 0) {}
  // Clears the mode first, so that the recalculation runs without it; the other order would leave
  // provisional figures in the table.
  ~ProvisionalScope() {
    if (!active_) return;
    m_.T.ProvisionalMode = 0;
    CalcStandings(m_);
  }
  ProvisionalScope(const ProvisionalScope&) = delete;
  ProvisionalScope& operator=(const ProvisionalScope&) = delete;
  bool Active() const { return active_; }

 private:
  Model& m_;
  bool active_;
};

}  // namespace

int StandingsWindowWidthTwips(const Tournament& t) {
  if (!Converts(t)) return 5100;
  return WinPct(t) ? 7300 : 6600;
}

std::string StandingsCaption(const Model& m, Platform& p) {
  const Tournament& t = m.T;
  std::string caption = t.ProvisionalMode != 0
                            ? Msg(m, MsgProvisionalStandingsInRound) + std::to_string(t.Round.CurrentRound)
                            : Msg(m, MsgStandingsAfterRound_495) + std::to_string(t.Round.RoundsCompleted);
  return caption + Msg(m, MsgAt) + p.ShortTime();
}

ViewGrid BuildStandingsGrid(const Model& m, char decimalSign) {
  const Tournament& t = m.T;
  const bool converts = Converts(t);
  const bool winPct = WinPct(t);
  // Position 0 is not used, so a table of 33 entries holds positions 1 to 32. An empty table gives
  // -1 and the loops below do not run.
  const int positions = std::min(t.PlayerCount, static_cast<int>(t.Standings.size()) - 1);
  // The rows must be counted before Resize; the fill loop below applies the same ShownPlayer test,
  // so the two agree.
  std::vector<int> shown;
  for (int k = 1; k <= positions; ++k)
    if (const int player = ShownPlayer(t, k)) shown.push_back(player);

  ViewGrid g;
  const int heads = converts ? 2 : 1;
  const int cols = !converts ? 5 : (winPct ? 8 : 7);
  g.Resize(heads + static_cast<int>(shown.size()), cols);
  g.FixedRows = heads;
  const int h = heads - 1;  // the head row of the column names

  g.SetColumn(0, 500, CellAlign::Centre, CellAlign::Left);
  g.SetColumn(1, 500, CellAlign::Centre, CellAlign::Centre);
  g.SetColumn(2, 2100, CellAlign::Left, CellAlign::Left);
  g.SetColumn(3, 600, CellAlign::Centre, CellAlign::Centre);
  g.Set(h, 0, Msg(m, MsgRank));
  g.Set(h, 1, Msg(m, MsgNo_33));
  g.Set(h, 2, Msg(m, MsgName));
  g.Set(h, 3, Msg(m, MsgPoints_422));
  int resistanceCol = 4;
  if (!converts) {
    g.SetColumn(4, 700, CellAlign::Centre, CellAlign::Centre);
    g.Set(0, 4, Msg(m, MsgResist));
  } else if (!winPct) {
    g.SetColumn(4, 700, CellAlign::Centre, CellAlign::Centre);
    g.SetColumn(5, 700, CellAlign::Centre, CellAlign::Centre);
    g.SetColumn(6, 850, CellAlign::Centre, CellAlign::Centre);
    g.Set(0, 4, Msg(m, MsgMatch_411));
    g.Set(1, 4, Msg(m, MsgRatio));
    g.Set(0, 5, Msg(m, MsgDuel));
    g.Set(1, 5, Msg(m, MsgRatio));
    g.Set(0, 6, Msg(m, MsgResistance));
    g.Set(1, 6, Msg(m, MsgPoints_422));
    resistanceCol = 6;
  } else {
    for (int c = 4; c <= 6; ++c) g.SetColumn(c, 700, CellAlign::Centre, CellAlign::Centre);
    g.SetColumn(7, 850, CellAlign::Centre, CellAlign::Centre);
    g.Set(0, 4, Msg(m, MsgMatch_411));
    g.Set(1, 4, Msg(m, MsgWin));
    g.Set(0, 5, "P-" + Msg(m, MsgDuel));
    g.Set(1, 5, Msg(m, MsgWin));
    g.Set(0, 6, Msg(m, MsgDuel));
    g.Set(1, 6, Msg(m, MsgWin));
    g.Set(0, 7, Msg(m, MsgResistance));
    g.Set(1, 7, Msg(m, MsgPoints_422));
    resistanceCol = 7;
  }

  const char* pointsMask = t.HalfPoints != 0 ? "fixed" : "@@@";
  const bool marks = t.ProvisionalMode != 0;
  int rank = 0;
  for (int k = 1; k <= positions; ++k) {
    const int player = ShownPlayer(t, k);
    if (player == 0) continue;
    ++rank;
    const StandingsRow& s = t.Standings[static_cast<std::size_t>(k)];
    // With two head rows, rank 1 goes to row 2. If position 2 belongs to an inactive player,
    // position 3 gets rank 2 and follows directly.
    const int row = heads + rank - 1;
    std::string rankText = FormatMask(static_cast<double>(rank), "@@@");
    if (marks && LacksCurrentResult(t, player)) rankText += '*';
    g.Set(row, 0, rankText);
    g.Set(row, 1, FormatMask(static_cast<double>(player), "@@@"));
    g.Set(row, 2, FormatMask(PlayerNameOf(t, player), "!@@@@@@@@@@@@@@@@@@@@@@@"));
    g.Set(row, 3, FormatMask(s.Points, pointsMask, decimalSign));
    g.Set(row, resistanceCol, FormatMask(s.Resistance, pointsMask, decimalSign));
    // Under the sum of ratios the tiebreaks are held as fractions and scaled here, 0.625 to 62.5;
    // the win-percentage branch writes its values unscaled.
    if (converts && !winPct) {
      g.Set(row, 4, FormatMask(s.Tiebreak1 * 100, "fixed", decimalSign));
      g.Set(row, 5, FormatMask(s.Tiebreak3 * 100, "fixed", decimalSign));
    } else if (converts) {
      // Comes from the work table, which is indexed by player number and not by position; a player
      // beyond it shows 0.
      const double own = player <= t.TiebreakWork.Players() ? t.TiebreakWork.at(kOwnDuelWinPct, player) : 0.0;
      g.Set(row, 4, FormatMask(s.Tiebreak1, "0.0000", decimalSign));
      g.Set(row, 5, FormatMask(own, "0.0000", decimalSign));
      g.Set(row, 6, FormatMask(s.Tiebreak3, "0.0000", decimalSign));
    }
  }
  // Under point conversion the selection ends just before the resistance column; without it,
  // resistance in column 4 is included.
  const int lastSelectedCol = !converts ? 4 : (winPct ? 6 : 5);
  g.Select(heads, 1, heads, lastSelectedCol);
  g.Highlight = true;
  return g;
}

std::vector<std::string> StandingsNoteLines(const Model& m) {
  const Tournament& t = m.T;
  std::vector<std::string> lines;
  if (Converts(t)) lines.push_back(Msg(m, MsgResistancePointsAreShownFor));
  if (t.ProvisionalMode != 0) lines.push_back(Msg(m, MsgResultsFromCurrentRoundNot));
  return lines;
}

StandingsView ComposeStandingsView(Model& m, Platform& p) {
  StandingsView view;
  // The destructor runs once the return value is in place, so the second calculation cannot alter
  // the finished texts. The caption and the note read ProvisionalMode and therefore have to be
  // built while this scope is alive.
  ProvisionalScope provisional(m);
  view.Caption = StandingsCaption(m, p);
  if (provisional.Active()) CalcStandings(m);
  view.Grid = BuildStandingsGrid(m, p.DecimalSign());
  view.Note = StandingsNoteLines(m);
  return view;
}

int StandingsRefusal(const Model& m) {
  return m.T.TournamentOpen != 0 && m.T.Round.RoundsCompleted > 0 ? 0 : MsgNoStandingsToShow;
}

// Refuses also when the planned rounds are all completed, since no round is pending: 5 of 5 is
// refused, 4 of 5 goes on. With no round completed it refuses too, so round 1 has no provisional
// standings.
int ProvisionalStandingsRefusal(const Model& m) {
  const RoundState& r = m.T.Round;
  return m.T.TournamentOpen != 0 && r.RoundsCompleted > 0 && r.RoundsCompleted != m.T.Setup.RoundsPlanned
             ? 0
             : MsgNoProvisionalStandingsToShow;
}

}  // namespace tavrock
