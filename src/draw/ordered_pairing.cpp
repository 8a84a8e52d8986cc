/*
 * Re-pairs four players of the pending round: the two entered players become opponents, and the
 * partners they leave behind are paired with each other. RemixRows and RemixPointsText supply what
 * the window displays, while PairTwoPlayers carries out the command from the gates to the save. No
 * pairing is changed until the user has confirmed, so an earlier return needs no undo. After that
 * the match table and the player-round table must change together, because both record who plays
 * whom.
 */
#include "draw/ordered_pairing.h"

#include <algorithm>
#include <cstddef>

#include "core/format_mask.h"
#include "core/messages.h"
#include "core/tournament_phase.h"
#include "draw/round_change.h"
#include "messages/message_names.h"

namespace tavrock {

namespace {

// The number takes three characters up to 999, and freepair::ShowPoints relies on this when it
// cuts the number back out of the row.
std::string PlayerRowText(const Tournament& t, int n) {
  return FormatMask(std::to_string(n), "@@@") + " " + PlayerNameOf(t, n);
}

// The player must sit in this slot: for a number that is neither of the two, the result is simply
// PlayerA.
int OtherAt(const MatchSlot& s, int player) { return s.PlayerA == player ? s.PlayerB : s.PlayerA; }

// The latest completed round in which a met b, 0 when never.
int LatestMeeting(const Tournament& t, int a, int b) {
  // Only a is checked, because a is used as an index below while b is merely compared.
  if (a < 1 || a > t.PlayerRounds.PerRound()) return 0;
  // Walking downwards makes the first hit the latest meeting.
  for (int r = std::min(t.Round.RoundsCompleted, t.PlayerRounds.Rounds()); r >= 1; --r) {
    if (static_cast<int>(t.PlayerRounds.at(r, a).Opponent) == b) return r;
  }
  return 0;
}

// For a wrong entry, which gets a beep and a focus box; the refusals that show a message return {}
// and leave the focus alone.
RemixOutcome Refuse(Platform& p, RemixFocus focus) {
  p.Beep();
  return {false, focus, 0};
}

}  // namespace

Gates RemixGates() { return PendingLaterRoundGates(MsgTheTournamentIsOver); }

std::vector<RemixRow> RemixRows(const Tournament& t) {
  std::vector<RemixRow> rows;
  const int d = t.Round.CurrentRound;
  const int used = UsedTables(t, d);
  for (int s = 1; s <= used; ++s) {
    const MatchSlot& ms = t.Matches.at(d, s);
    rows.push_back({s, PlayerRowText(t, ms.PlayerA), PlayerRowText(t, ms.PlayerB)});
  }
  return rows;
}

std::string RemixPointsText(const Model& m, Platform& p, int player) {
  const Tournament& t = m.T;
  double sum = 0;
  // A number outside the table, such as the 0 passed for an unreadable entry, adds up to 0 points.
  if (player >= 1 && player <= t.PlayerRounds.PerRound()) {
    for (int r = 1; r <= std::min(t.Round.RoundsCompleted, t.PlayerRounds.Rounds()); ++r)
      sum += t.PlayerRounds.at(r, player).RoundPoints;
  }
  return " " + NumberText(sum, p.DecimalSign());
}

RemixOutcome PairTwoPlayers(Model& m, Platform& p, const std::string& text1, const std::string& text2) {
  Tournament& t = m.T;
  // The window stays open: the round may have changed since it was shown.
  if (!PassesGates(m, p, RemixGates())) return {};
  const std::optional<int> numA = EntryNumber(text1);
  if (!numA) return Refuse(p, RemixFocus::Text1);
  const std::optional<int> numB = EntryNumber(text2);
  if (!numB) return Refuse(p, RemixFocus::Text2);
  const int a = *numA;
  const int b = *numB;
  const PlayerRecord* recA = PlayerRecordOf(t, a);
  if (recA == nullptr || recA->StatusCode > 0) return Refuse(p, RemixFocus::Text1);
  const PlayerRecord* recB = PlayerRecordOf(t, b);
  if (recB == nullptr || recB->StatusCode > 0) return Refuse(p, RemixFocus::Text2);

  const int d = t.Round.CurrentRound;
  const int tableA = TableOfPlayer(t, d, a);
  const int tableB = TableOfPlayer(t, d, b);
  if (tableA == tableB) return Refuse(p, RemixFocus::Text2);  // the same table, or neither at one
  // Exactly one of the two is 0 here, since two zeros were refused as equal just above.
  if (tableA == 0 || tableB == 0) {
    std::string text =
        " " + Msg(m, MsgPlayer_134) + std::to_string(tableA == 0 ? a : b) + Msg(m, MsgIsNotPresent);
    if (tableA == 0) text += LineBreak;
    ShowText(m, p, text, MsgIcon::None, MsgButtons::Ok, true);
    return {};
  }
  // Example: with 5-8 at table 2 and 11-3 at table 4, the entries 5 and 3 give o = 8 and r = 11,
  // so table 2 becomes 5-3 and table 4 becomes 8-11.
  const int o = OtherAt(t.Matches.at(d, tableA), a);
  const int r = OtherAt(t.Matches.at(d, tableB), b);
  // Both former opponents must be real player numbers, because they index the player-round table
  // below.
  if (o < 1 || o > t.PlayerCount || r < 1 || r > t.PlayerCount) return Refuse(p, RemixFocus::Text1);

  if (const int met = LatestMeeting(t, a, b); met > 0) {
    ShowText(m, p, Msg(m, MsgThesePlayersMetInRound_136) + std::to_string(met), MsgIcon::None, MsgButtons::Ok,
             true);
    return {};
  }
  if (const int met = LatestMeeting(t, o, r); met > 0) {
    ShowText(m, p, Msg(m, MsgCurrentOpponentsHaveMetIn) + std::to_string(met), MsgIcon::None, MsgButtons::Ok,
             true);
    return {};
  }

  const auto pairText = [&](int x, int y) {
    return std::to_string(x) + " " + PlayerNameOf(t, x) + " - " + std::to_string(y) + " " +
           PlayerNameOf(t, y);
  };
  const std::string question = pairText(a, b) + LineBreak + pairText(o, r) + LineBreak;
  if (p.MessageBox(question, Msg(m, MsgPleaseAcceptThisNewPairing), MsgIcon::Question, MsgButtons::OkCancel,
                   false) != MsgAnswer::Ok)
    return {};

  {
    Hourglass hourglass(p);
    // Must be taken before the first assignment, as a failed save restores memory from it.
    const RoundChangeSnapshot before(t);
    MatchSlot& first = t.Matches.at(d, tableA);
    first.PlayerA = a;
    first.PlayerB = b;
    MatchSlot& second = t.Matches.at(d, tableB);
    second.PlayerA = o;
    second.PlayerB = r;
    t.PlayerRounds.at(d, a).Opponent = b;
    t.PlayerRounds.at(d, b).Opponent = a;
    t.PlayerRounds.at(d, o).Opponent = r;
    t.PlayerRounds.at(d, r).Opponent = o;
    // This count lives in the setup, which is why the setup is saved along with the two tables.
    ++t.Setup.OrderedPairingCount;
    if (!SaveRoundChange(m, p, before, true, true)) return {};
  }
  ShowMsg(m, p, MsgPairingSuccessfullySaved);
  return {true, RemixFocus::None, tableA};
}

}  // namespace tavrock
