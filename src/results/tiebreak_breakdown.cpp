/*
 * Works out one player's tiebreakers opponent by opponent and lays the arithmetic out in a grid.
 * The setup picks one of three layouts, and BuildBreakdown passes it to the matching fill. Each
 * fill takes a span of rounds, collects the opponents met in it, gathers figures through a
 * bounds-checked reader of the round tables, then writes a row per person and summary rows below.
 * Some totals come from TiebreakWork instead, so that table must be filled beforehand. The Model
 * is only read.
 */
#include "results/tiebreak_breakdown.h"

#include <algorithm>
#include <cmath>

#include "core/format_mask.h"
#include "core/messages.h"
#include "core/round_slots.h"
#include "core/rounding.h"
#include "messages/message_names.h"
#include "results/result_recording.h"

namespace tavrock {

namespace {

constexpr const char* kNameMask = "!@@@@@@@@@@@@@@@@@@@@@@@";  // 23 characters, left-aligned
// TiebreakWork value numbers read here.
constexpr int kTotalPoints = 1;
// FillWinPercentage reads these three for the chosen player's own row only; his opponents' duels
// are counted from the round's tables.
constexpr int kDuelsPlayed = 4;  // win percentage
constexpr int kDuelsWon = 6;     // win percentage
constexpr int kDrawnDuels = 7;   // win percentage

bool Converts(const Tournament& t) { return t.Setup.PointConversion == 1; }

// Bounded reads of the round tables: a round, slot or player outside them
// reads as empty; an opponent outside 1..PlayerCount (other than a bye) as
// none.
class RoundReader {
 public:
  explicit RoundReader(const Tournament& t) : t_(t) {}

  // ByeMarker is passed through and not turned into 0, because FillResistance looks for it to find
  // bye points. Callers that want a person must therefore test the result with RealOpponent.
  int Opponent(int round, int player) const {
    const PlayerRoundTable& g = t_.PlayerRounds;
    if (round < 1 || round > g.Rounds() || player < 1 || player > g.PerRound()) return 0;
    const int o = g.at(round, player).Opponent;
    return o == ByeMarker || (o >= 1 && o <= t_.PlayerCount) ? o : 0;
  }
  bool RealOpponent(int o) const { return o >= 1 && o <= t_.PlayerCount; }
  double Points(int round, int player) const {
    const PlayerRoundTable& g = t_.PlayerRounds;
    if (round < 1 || round > g.Rounds() || player < 1 || player > g.PerRound()) return 0;
    return g.at(round, player).RoundPoints;
  }
  // Calls f(slot, isA) for every table slot 1..Int(PlayerCount / 2) of the
  // round at which the player sits.
  template <typename F>
  void ForEachSeat(int round, int player, F f) const {
    ForEachTableSlot(t_, round, [&](int, const MatchSlot& slot) {
      if (slot.PlayerA == player) f(slot, true);
      if (slot.PlayerB == player) f(slot, false);
    });
  }

 private:
  const Tournament& t_;
};

// The default span is empty: a loop from First to Last does not run.
struct RoundSpan {
  int First = 1;
  int Last = 0;
};

// The counted rounds: after the cut while one is in force (point conversion
// only), else from round 1, up to RoundsCompleted.
RoundSpan CountedRounds(const Tournament& t) {
  // With a cut after round 3 and 5 rounds completed the span is 4 to 5. With only 3 completed it
  // is 4 to 3, which is empty.
  const bool cut = Converts(t) && t.Round.CutRound > 0;
  return {cut ? t.Round.CutRound + 1 : 1, t.Round.RoundsCompleted};
}

// The match and duel figures of a player over the counted rounds.
struct PlayerFigures {
  int MatchesPlayed = 0;
  double MatchesWon = 0;  // a drawn match half a win
  int Wins = 0, Draws = 0;
  int DuelsPlayed = 0;
  int DuelsWonOnly = 0;  // his own scores
  int DrawnDuels = 0;
  // A drawn duel counts as half a win: 5 won and 1 drawn give 5.5. The ratios below return 0 when
  // nothing was played, which avoids a division by zero.
  double DuelsWon() const { return DuelsWonOnly + DrawnDuels / 2.0; }
  double MatchRatio() const { return MatchesPlayed > 0 ? MatchesWon / MatchesPlayed : 0; }
  double DuelRatio() const { return DuelsPlayed > 0 ? DuelsWon() / DuelsPlayed : 0; }
};

// Takes matches and duels from different sources. A match is decided by comparing the round points
// of both players, so a bye adds none; duels are summed over each table seat the player holds in
// the round. From a seat A with scores 2 and 1 and one drawn duel he gets 4 duels played, 2 won
// and 1 drawn.
PlayerFigures FiguresOf(const RoundReader& rr, RoundSpan span, int player) {
  PlayerFigures f;
  for (int r = span.First; r <= span.Last; ++r) {
    const int o = rr.Opponent(r, player);
    if (rr.RealOpponent(o)) {
      ++f.MatchesPlayed;
      const double own = rr.Points(r, player);
      const double theirs = rr.Points(r, o);
      if (own > theirs) {
        f.MatchesWon += 1;
        ++f.Wins;
      } else if (own == theirs) {
        f.MatchesWon += 0.5;
        ++f.Draws;
      }
    }
    rr.ForEachSeat(r, player, [&](const MatchSlot& s, bool isA) {
      // ZeroZeroMark in ScoreA is a marker and not a score, so both scores are replaced by 0
      // before they are summed. Drawn duels of that table still count.
      const bool zeroZero = s.ScoreA == ZeroZeroMark;
      const int a = zeroZero ? 0 : s.ScoreA;
      const int b = zeroZero ? 0 : s.ScoreB;
      f.DuelsPlayed += a + b + s.DrawnDuels;
      f.DuelsWonOnly += isA ? a : b;
      f.DrawnDuels += s.DrawnDuels;
    });
  }
  return f;
}

// Lists opponents in round order and keeps repeats: someone met twice gets two rows and enters the
// sums twice. Byes and empty rounds are left out, so the list may be shorter than the span.
std::vector<int> OpponentsOf(const RoundReader& rr, RoundSpan span, int player) {
  std::vector<int> opponents;
  for (int r = span.First; r <= span.Last; ++r) {
    const int o = rr.Opponent(r, player);
    if (rr.RealOpponent(o)) opponents.push_back(o);
  }
  return opponents;
}

double Work(const Tournament& t, int value, int player) {
  return player >= 1 && player <= t.TiebreakWork.Players() ? t.TiebreakWork.at(value, player) : 0.0;
}

std::string Num(double value, const char* mask, char decimalSign) {
  return FormatMask(value, mask, decimalSign);
}
std::string Int(int value, const char* mask) { return FormatMask(static_cast<double>(value), mask); }

// A zero shown where a ratio or factor cannot be formed.
const std::string kZero6 = "     0";

// Call it after Resize, which would wipe the heads and widths, and which sets the column count
// that limits the loop here.
void SetHeads(const Model& m, BreakdownLayout layout, ViewGrid& g) {
  struct Column {
    int Width;
    int Head1;  // 0: empty
    int Head2;  // -1: "Won/Drawn"
  };
  std::vector<Column> cols;
  switch (layout) {
    case BreakdownLayout::Ratio:
      cols = {{500, 0, MsgNo_33},        {1900, 0, MsgPlayerAndOpponents}, {700, MsgMatches, MsgPlayed},
              {700, MsgMatches, MsgWon}, {700, MsgMatch_411, MsgRatio},    {500, MsgDuels, MsgPlayed},
              {500, MsgDuels, MsgWon},   {700, MsgDuel, MsgRatio}};
      break;
    case BreakdownLayout::Resistance:
      cols = {{500, 0, MsgNo_33},
              {1900, 0, MsgPlayerAndOpponents},
              {700, MsgTourney, MsgRounds},
              {700, MsgMatches, MsgPlayed},
              {700, MsgMatch_411, MsgPoints_422},
              {500, MsgUplift, MsgFactor},
              {850, MsgResistance, MsgPoints_422}};
      break;
    case BreakdownLayout::WinPercent:
      cols = {{500, 0, MsgNo_33},
              {1900, 0, MsgPlayerAndOpponents},
              {950, MsgMatches, -1},
              {750, MsgMatch_411, MsgPoints_422},
              {750, MsgMatch_411, MsgWin},
              {500, MsgDuels, MsgPlayed},
              {500, MsgDuel, MsgPoints_422},
              {700, MsgDuel, MsgWin}};
      break;
  }
  g.FixedRows = 2;
  for (int c = 0; c < static_cast<int>(cols.size()) && c < g.Cols; ++c) {
    const Column& col = cols[static_cast<std::size_t>(c)];
    g.SetColumn(c, col.Width, c == 1 ? CellAlign::Left : CellAlign::Centre,
                c >= 2 ? CellAlign::Centre : CellAlign::Left);
    if (col.Head1 != 0) g.Set(0, c, Msg(m, col.Head1));
    g.Set(1, c, col.Head2 < 0 ? std::string("Won/Drawn") : Msg(m, col.Head2));
  }
}

// The count has to agree with the column list in SetHeads and with the Resize call of the layout's
// fill.
int ColsOf(BreakdownLayout layout) { return layout == BreakdownLayout::Resistance ? 7 : 8; }

void FillRatio(const Model& m, int player, char dec, ViewGrid& g) {
  const Tournament& t = m.T;
  const RoundReader rr(t);
  const RoundSpan span = CountedRounds(t);
  const std::vector<int> opponents = OpponentsOf(rr, span, player);
  // Two head rows, the player, his opponents, an empty row and the summary. With 3 opponents that
  // makes 8 rows, and the summary lands in row 7, the last.
  g.Resize(2 + 1 + static_cast<int>(opponents.size()) + 2, 8);
  SetHeads(m, BreakdownLayout::Ratio, g);
  double matchSum = 0, duelSum = 0;
  // Writes a row and also adds its ratios to the sums, so it must run exactly once per row. The
  // player's own ratios are included: 0.75 for him and 0.5 and 0.6 for two opponents sum to 1.85,
  // shown as 185.
  const auto row = [&](int r, int who) {
    const PlayerFigures f = FiguresOf(rr, span, who);
    g.Set(r, 0, Int(who, "@@@"));
    g.Set(r, 1, FormatMask(PlayerNameOf(t, who), kNameMask));
    g.Set(r, 2, Int(f.MatchesPlayed, "@@"));
    g.Set(r, 3, Num(f.MatchesWon, "fixed", dec));
    g.Set(r, 4, f.MatchesPlayed > 0 ? Num(f.MatchRatio() * 100, "fixed", dec) : kZero6);
    g.Set(r, 5, Int(f.DuelsPlayed, "@@"));
    g.Set(r, 6, Num(f.DuelsWon(), "fixed", dec));
    g.Set(r, 7, f.DuelsPlayed > 0 ? Num(f.DuelRatio() * 100, "fixed", dec) : kZero6);
    matchSum += f.MatchRatio();
    duelSum += f.DuelRatio();
  };
  row(2, player);
  int r = 3;
  for (int o : opponents) row(r++, o);
  const int summary = r + 1;  // one empty row between
  g.Set(summary, 1, Msg(m, MsgTiebreakers_191));
  g.Set(summary, 4, Num(matchSum * 100, "fixed", dec));
  g.Set(summary, 7, Num(duelSum * 100, "fixed", dec));
  g.Select(summary, 1, summary, 7);
  g.Highlight = true;
}

void FillResistance(const Model& m, int player, char dec, ViewGrid& g) {
  const Tournament& t = m.T;
  const RoundReader rr(t);
  // Starts at round 1 without asking for a cut, which CountedRounds applies under point conversion
  // only.
  const RoundSpan span{1, t.Round.RoundsCompleted};
  const int rounds = t.Round.RoundsCompleted;
  const std::vector<int> opponents = OpponentsOf(rr, span, player);
  g.Resize(2 + 1 + static_cast<int>(opponents.size()) + 3, 7);
  SetHeads(m, BreakdownLayout::Resistance, g);

  const int ownPlayed = FiguresOf(rr, span, player).MatchesPlayed;
  // Makes up for rounds without a real opponent: 6 rounds with 5 matches give 1.2. A player with
  // no match keeps 1.0, so his total is not scaled.
  const double factor = ownPlayed > 0 ? static_cast<double>(rounds) / ownPlayed : 1.0;
  g.Set(2, 0, Int(player, "@@@"));
  g.Set(2, 1, FormatMask(PlayerNameOf(t, player), kNameMask));
  g.Set(2, 2, Int(rounds, "@@"));
  g.Set(2, 3, Int(ownPlayed, "@@"));
  g.Set(2, 5, Num(factor, "fixed", dec));

  double matchPointsSum = 0;
  double resistanceSum = 0;
  int r = 3;
  for (int o : opponents) {
    const int played = FiguresOf(rr, span, o).MatchesPlayed;
    // TiebreakWork's total is reduced by what the opponent got from byes, leaving 10 of 13 points
    // after a 3-point bye. His factor then scales the remainder: with 5 matches in 6 rounds, 10 *
    // 1.2 = 12.
    double byePoints = 0;
    for (int k = 1; k <= rounds; ++k)
      if (rr.Opponent(k, o) == ByeMarker) byePoints += rr.Points(k, o);
    const double points = Work(t, kTotalPoints, o) - byePoints;
    const double oppFactor = played > 0 ? static_cast<double>(rounds) / played : 0.0;
    // Each opponent's value is rounded before it is added, so the subtotal equals the sum of the
    // rows shown. An opponent without a match has no factor and keeps his points, rounded down.
    const double resistance = played > 0 ? RoundHalfAway(points * oppFactor, 0) : std::floor(points);
    g.Set(r, 0, Int(o, "@@@"));
    g.Set(r, 1, FormatMask(PlayerNameOf(t, o), kNameMask));
    g.Set(r, 2, Int(rounds, "@@"));
    g.Set(r, 3, Int(played, "@@"));
    g.Set(r, 4, Num(points, "@@", dec));
    g.Set(r, 5, played > 0 ? Num(oppFactor, "fixed", dec) : kZero6);
    g.Set(r, 6, Num(resistance, "@@", dec));
    matchPointsSum += points;
    resistanceSum += resistance;
    ++r;
  }
  g.Set(r, 1, FormatMask(Msg(m, MsgSubTotal), kNameMask));
  g.Set(r, 4, Num(matchPointsSum, "@@", dec));
  g.Set(r, 6, Num(resistanceSum, "@@", dec));
  ++r;
  const bool uplifted = factor > 1;
  g.Set(r, 1, FormatMask("Uplift", kNameMask));
  g.Set(r, 5, uplifted ? Num(factor - 1, "fixed", dec) : kZero6);
  // Only the part above the subtotal is shown here, while the total below uses the full factor. A
  // subtotal of 47 with factor 1.2 gives an uplift of 9.4, rounded to 9, and a total of 56.4,
  // rounded to 56.
  g.Set(r, 6, Num(uplifted ? RoundHalfAway(resistanceSum * (factor - 1), 0) : 0.0, "@@", dec));
  ++r;
  g.Set(r, 0, Int(player, "@@@"));
  g.Set(r, 1, FormatMask("Total", kNameMask));
  g.Set(r, 6, Num(RoundHalfAway(resistanceSum * factor, 0), "@@", dec));
  g.Select(r, 1, r, 6);
  g.Highlight = true;
}

void FillWinPercentage(const Model& m, int player, char dec, ViewGrid& g) {
  const Tournament& t = m.T;
  const SetupRecord& s = t.Setup;
  const RoundReader rr(t);
  const RoundSpan span = CountedRounds(t);
  // An empty span, such as 4 to 3 right after a cut, gives 0; the clamp covers spans that end even
  // earlier.
  const int counted = std::max(0, span.Last - span.First + 1);
  const std::vector<int> opponents = OpponentsOf(rr, span, player);
  // The last four rows are the totals, the point equivalence, the tie captions and the tie values.
  g.Resize(2 + 1 + static_cast<int>(opponents.size()) + 4, 8);
  SetHeads(m, BreakdownLayout::WinPercent, g);

  const double ownPlayed = Work(t, kDuelsPlayed, player);
  const double ownPoints =
      Work(t, kDuelsWon, player) * s.DuelWonPoints + Work(t, kDrawnDuels, player) * s.DuelDrawnPoints;
  const bool tie2Shown = ownPlayed > 0 && s.DuelWonPoints > 0;
  // The share of the duel points he could have won. With 3 points for a win and 1 for a draw, 10
  // duels with 6 won and 2 drawn give 20 of 30, or 66.6667.
  const double tie2 = tie2Shown ? ownPoints / (ownPlayed * s.DuelWonPoints) * 100 : 0;
  g.Set(2, 0, std::to_string(player));
  g.Set(2, 1, PlayerNameOf(t, player));
  g.Set(2, 5, Num(ownPlayed, "@@@", dec));
  g.Set(2, 6, Num(ownPoints, "@@@", dec));
  g.Set(2, 7, tie2Shown ? Num(tie2, "0.0000", dec) : Num(0, "fixed", dec));

  double matchPoints = 0, duelsPlayed = 0, duelPoints = 0;
  int r = 3;
  for (int o : opponents) {
    // The minimum below lifts weak opponents: over 4 counted rounds, one win at 3 points and no
    // draw would give 3 but counts as 4. The duel points have no such minimum.
    const PlayerFigures f = FiguresOf(rr, span, o);
    // Every counted round is worth at least one match point.
    const double points =
        std::max(f.Wins * static_cast<double>(s.MatchWonPoints) + f.Draws * s.MatchDrawnPoints,
                 static_cast<double>(counted));
    const double oppDuelPoints =
        f.DuelsWonOnly * static_cast<double>(s.DuelWonPoints) + f.DrawnDuels * s.DuelDrawnPoints;
    g.Set(r, 0, Int(o, "@@@"));
    g.Set(r, 1, FormatMask(PlayerNameOf(t, o), kNameMask));
    g.Set(r, 2, Int(f.Wins, "@@") + "/" + std::to_string(f.Draws));
    g.Set(r, 3, Num(points, "@@", dec));
    g.Set(r, 5, Int(f.DuelsPlayed, "@@@"));
    g.Set(r, 6, Num(oppDuelPoints, "@@@", dec));
    matchPoints += points;
    duelsPlayed += f.DuelsPlayed;
    duelPoints += oppDuelPoints;
    ++r;
  }
  // Stands for as many opponents as counted rounds, each winning every round: 4 rounds at 3 points
  // give 4 * 4 * 3 = 48, so 24 match points make 50 percent. A bye shortens the opponent list but
  // leaves this divisor unchanged.
  const double matchDivisor = static_cast<double>(counted) * counted * s.MatchWonPoints;
  const bool tie1Shown = counted > 0 && s.MatchWonPoints > 0;
  const double tie1 = tie1Shown ? matchPoints / matchDivisor * 100 : 0;
  const bool tie3Shown = duelsPlayed > 0 && s.DuelWonPoints > 0;
  const double tie3 = tie3Shown ? duelPoints / (duelsPlayed * s.DuelWonPoints) * 100 : 0;

  g.Set(r, 1, "Totals");
  g.Set(r, 3, Num(matchPoints, "@@", dec));
  g.Set(r, 5, Num(duelsPlayed, "@@@", dec));
  g.Set(r, 6, Num(duelPoints, "@@@", dec));
  ++r;
  // Holds the divisors under the totals they belong to, with the resulting percentage beside them.
  // A percentage whose divisor would be 0 is left blank.
  g.Set(r, 1, "Point equivalence");
  g.Set(r, 3, NumberText(matchDivisor, dec));
  if (tie1Shown) g.Set(r, 4, Num(tie1, "0.0000", dec));
  g.Set(r, 5, Num(duelsPlayed * s.DuelWonPoints, "@@@", dec));
  if (tie3Shown) g.Set(r, 7, Num(tie3, "0.0000", dec));
  ++r;
  // From here columns 2 to 4 no longer follow the heads at the top; these captions name the values
  // in the row beneath, which is why the selection covers both rows.
  g.Set(r, 2, "Tie 1");
  g.Set(r, 3, "Tie 2");
  g.Set(r, 4, "Tie 3");
  ++r;
  g.Set(r, 0, std::to_string(player));
  g.Set(r, 1, Msg(m, MsgTiebreakers_191));
  if (tie1Shown) g.Set(r, 2, Num(tie1, "0.0000", dec) + "%");
  if (tie2Shown) g.Set(r, 3, Num(tie2, "0.0000", dec) + "%");
  if (tie3Shown) g.Set(r, 4, Num(tie3, "0.0000", dec) + "%");
  g.Select(r - 1, 1, r, 4);
  g.Highlight = true;
}

}  // namespace

BreakdownLayout BreakdownLayoutOf(const Tournament& t) {
  // Conversion is tested first because the tiebreak system matters only under it.
  if (!Converts(t)) return BreakdownLayout::Resistance;
  return t.Setup.TiebreakSystem != SumOfRatios ? BreakdownLayout::WinPercent : BreakdownLayout::Ratio;
}

bool UsesWinPercentageBreakdown(const Tournament& t) {
  return BreakdownLayoutOf(t) == BreakdownLayout::WinPercent;
}

int TiebreakBreakdownRefusal(const Model& m) {
  const Tournament& t = m.T;
  if (t.TournamentOpen == 0) return MsgNoActiveTournamentLoaded;
  // With a cut after round 3, 3 completed rounds are refused and 4 go on. Without a cut the number
  // of rounds is not tested; at 0 the fills show the player without opponents.
  if (Converts(t) && t.Round.CutRound > 0 && t.Round.RoundsCompleted < t.Round.CutRound + 1)
    return MsgNoRoundsCompletedYet;
  return 0;
}

std::vector<std::string> BreakdownExplanation(const Model& m, BreakdownLayout layout) {
  const std::string intro = Msg(m, MsgThisUtilityShowsTheCalculation);
  switch (layout) {
    case BreakdownLayout::Ratio:
      return {intro + Msg(m, MsgTiebreakersForASpecificPlayer), Msg(m, MsgTheMatchWinRatioIs),
              Msg(m, MsgTheDuelWinRatioIs), Msg(m, MsgPleaseEnterPlayerNumberAnd)};
    case BreakdownLayout::WinPercent:
      return {intro + Msg(m, MsgTiebreakersForASpecificPlayer), Msg(m, MsgTheMatchWinTiebreakerIs),
              Msg(m, MsgTheDuelWinTiebreakersAre), Msg(m, MsgPleaseEnterPlayerNumberAnd)};
    // Leaves the switch for the return below, which also gives the function a result after the
    // last case.
    case BreakdownLayout::Resistance:
      break;
  }
  return {intro + Msg(m, MsgEnhancedResistancePointsForA), Msg(m, MsgInOrderToMakeA),
          Msg(m, MsgPleaseEnterPlayerNumberAnd)};
}

ViewGrid BreakdownGridAtLoad(const Model& m, BreakdownLayout layout) {
  ViewGrid g;
  // Leaves room for one opponent per completed round plus the five other rows of the ratio layout;
  // a negative round count is treated as 0.
  g.Resize(std::max(0, m.T.Round.RoundsCompleted) + 5, ColsOf(layout));
  SetHeads(m, layout, g);
  g.Highlight = false;
  g.Select(2, 1, 2, 1);
  return g;
}

std::optional<int> ParseBreakdownPlayer(std::string_view text, int playerCount) {
  const std::optional<int> value = ParseEnteredScore(text, 3);
  // Text that does not parse gives no value and must be ruled out before the value is read. With
  // 32 players, 0 and 33 are refused. Whether the player is active is not tested here.
  if (!value || *value < 1 || *value > playerCount) return std::nullopt;
  return value;
}

// Starts from a new grid that each fill sizes itself, so nothing carries over from the grid made
// at load.
ViewGrid BuildBreakdown(const Model& m, BreakdownLayout layout, int player, char decimalSign) {
  ViewGrid g;
  switch (layout) {
    case BreakdownLayout::Ratio:
      FillRatio(m, player, decimalSign, g);
      break;
    case BreakdownLayout::Resistance:
      FillResistance(m, player, decimalSign, g);
      break;
    case BreakdownLayout::WinPercent:
      FillWinPercentage(m, player, decimalSign, g);
      break;
  }
  return g;
}

}  // namespace tavrock
