#pragma once
// A tournament for tests and benchmarks, built in a few lines from the
// program's own creation defaults instead of setting fields by hand.
//
// The builder works on a Model it is given: the constructor replaces m.T by
// a tournament just created (the setup that creation writes for the scoring
// chosen, the round state of a single tournament) and opened (TournamentOpen
// 1, the paths under m.DataDir, the derived flags). Every call then changes
// m.T at once, so the test may read or adjust m.T between calls. The round
// tables are dimensioned as the opening does (MaxRounds rounds, N / 2 + 1
// table slots, N players) and follow the player count.
//
//   Model m;
//   m.DataDir = dir.Path();
//   TournamentBuilder b(m, "K417", Scoring::PointConversion);
//   b.Players(6).Rounds(3).Table(1, 1, 2, 2, 0).Table(1, 3, 4, 1, 1, 1).Bye(1, 5);
//   ASSERT_TRUE(b.SaveAll(p));  // the setup, player, match, round and player-round files
//
// Results go through the program's StoreMatchResult, so the round points are
// those of the scoring rules; a result the rules refuse throws. Unless
// Counters() is called the round counters follow the tables: CurrentRound
// the last round with a table or a bye, RoundsCompleted the rounds from 1 on
// whose tables all have results (at most RoundsPlanned), LastResultsRound
// the last round with a result.

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/model.h"
#include "core/tournament/setup_rules.h"
#include "platform/platform.h"
#include "results/result_recording.h"

namespace tavrock::testing {

// The scoring system ticked in the creation window.
enum class Scoring { PointScore, PointConversion, UkScoring };

// Writes the setup, player, match, round-state and player-round files of
// m.T with the program's writers (the player file only when there are
// players). False when one of them failed (the writer has shown why).
inline bool SaveAll(Model& m, Platform& p) {
  SetTournamentFilePaths(m);
  bool ok = m.T.PlayerCount > 0 ? SavePlayers(m, p)  // and the setup after the players
                                : SaveSetup(m, p);
  ok = SaveRoundState(m, p) && ok;
  ok = SaveMatchTable(m, p) && ok;
  ok = SavePlayerRoundTable(m, p) && ok;
  return ok;
}

// Reads m's tournament back from its files the way the opening does, into
// `back`: a model of its own with m's data directory, language and code, then
// the round state, the setup, the players and the round tables. False when a
// file did not read (the reader has shown why).
inline bool ReadBack(const Model& m, Platform& p, Model& back) {
  back = Model{};
  back.DataDir = m.DataDir;
  back.Language = m.Language;
  PrepareOpening(back, m.T.TournamentCode);
  return LoadRoundState(back, p) && LoadSetup(back, p) == SetupLoadResult::Loaded &&
         LoadTournamentData(back, p);
}

class TournamentBuilder {
 public:
  explicit TournamentBuilder(Model& m, const std::string& code = "K417",
                             Scoring scoring = Scoring::PointScore)
      : m_(m) {
    PrepareOpening(m_, code);
    Tournament& t = m_.T;
    t.TournamentOpen = 1;
    t.Round.PartnerCode = t.TournamentCode;  // a single tournament is its own partner
    t.Round.MaxPlayers = PlayerCapacity;     // the default answer of creation
    options_.TournamentName = "Test Open";
    options_.PointConversion = scoring == Scoring::PointConversion ? 1 : 0;
    options_.UkScoring = scoring == Scoring::UkScoring ? 1 : 0;
    Remake();
  }

  // Goes on building the tournament that m.T holds (built before, or
  // opened): nothing is reset, and the setup calls start from its setup.
  struct GoOn {};
  TournamentBuilder(Model& m, GoOn) : m_(m) {
    const SetupRecord& s = m_.T.Setup;
    options_.TournamentName = s.TournamentName;
    options_.MaxRounds = s.MaxRounds;
    options_.Sanctioned = s.Sanctioned;
    options_.RatingAdjusting = s.RatingAdjusting;
    options_.PointConversion = s.PointConversion;
    options_.UkScoring = s.UkScoring;
    options_.EventId = s.EventId;
    options_.HeadJudge = s.HeadJudge;
    options_.Judge2 = s.Judge2;
    options_.Judge3 = s.Judge3;
    options_.Organizer = s.Organizer;
    options_.NumberSystemName = s.NumberSystemName;
    options_.TiebreakSystem = s.TiebreakSystem;
    planned_ = s.RoundsPlanned;
  }

  Tournament& T() { return m_.T; }

  // --- The setup (each keeps what the earlier calls set) -------------------

  TournamentBuilder& Name(const std::string& name) {
    options_.TournamentName = name;
    m_.T.Setup.TournamentName = name;
    return *this;
  }
  // SumOfRatios or WinPercentage, as creation allows it for the scoring.
  TournamentBuilder& Tiebreak(int system) {
    options_.TiebreakSystem = system;
    m_.T.Setup.TiebreakSystem = AllowedTiebreakSystem(m_.T.Setup, system);
    return *this;
  }
  TournamentBuilder& Sanctioned(const std::string& eventId = "EVENT-1") {
    options_.Sanctioned = 1;
    options_.EventId = eventId;
    options_.HeadJudge = options_.Judge2 = options_.Judge3 = options_.Organizer = " ";
    options_.NumberSystemName = DefaultNumberSystemName;
    return Remake();
  }
  TournamentBuilder& RatingAdjusting() {
    options_.RatingAdjusting = 1;
    return Remake();
  }
  // RoundsPlanned; MaxRounds becomes maxRounds, or when 0 the larger of
  // planned and 8.
  TournamentBuilder& Rounds(int planned, int maxRounds = 0) {
    planned_ = planned;
    options_.MaxRounds = maxRounds > 0 ? maxRounds : std::max(planned, MinMaxRounds);
    return Remake();
  }
  // The first of a double tournament (its partner `second`) or the second
  // (DoubleRole 2, its partner `first`).
  TournamentBuilder& FirstOfDouble(const std::string& second) {
    m_.T.Round.PartnerCode = second;
    m_.T.Round.DoubleRole = 0;
    return *this;
  }
  TournamentBuilder& SecondOfDouble(const std::string& first) {
    m_.T.Round.PartnerCode = first;
    m_.T.Round.DoubleRole = 2;
    return *this;
  }

  // --- Players -------------------------------------------------------------

  // Players 1..n named "Player 1".., rated 1600, active; replaces any before.
  TournamentBuilder& Players(int n) {
    Tournament& t = m_.T;
    t.Players.assign(1, PlayerRecord{});
    for (int i = 1; i <= n; ++i)
      t.Players.push_back(NewPlayer(i, "Player " + std::to_string(i), DefaultRating));
    t.PlayerCount = n;
    RecountPlayerCounters(m_);
    return FitTables();
  }
  // One more player, numbered next.
  TournamentBuilder& Player(const std::string& name, int rating = DefaultRating) {
    Tournament& t = m_.T;
    t.Players.push_back(NewPlayer(t.PlayerCount + 1, name, rating));
    t.PlayerCount += 1;
    RecountPlayerCounters(m_);
    return FitTables();
  }
  // StatusCode of one player (StatusDeleted, StatusMissedCut, a drop-out
  // round, ...); the player counters are recounted.
  TournamentBuilder& Status(int player, int status) {
    m_.T.Players.at(static_cast<std::size_t>(player)).StatusCode = status;
    RecountPlayerCounters(m_);
    return *this;
  }

  // --- Rounds --------------------------------------------------------------

  // The next table of `round` with the result a-b and d drawn duels, as
  // entered (0-0 is 0 and 0).
  TournamentBuilder& Table(int round, int a, int b, int scoreA, int scoreB, int drawn = 0) {
    const int slot = AddTable(round, a, b);
    if (!StoreMatchResult(m_.T, round, slot, scoreA, scoreB, drawn)) {
      m_.T.Matches.at(round, slot) = MatchSlot{};
      throw std::logic_error("the result of table " + std::to_string(slot) + " was refused");
    }
    return Recount();
  }
  // The next table of `round`, drawn and waiting for its result: as the
  // draw leaves it, only the match table holds it.
  TournamentBuilder& PendingTable(int round, int a, int b) {
    AddTable(round, a, b);
    return Recount();
  }
  // A bye in `round`: opponent 999 and the setup's points for a bye.
  TournamentBuilder& Bye(int round, int player) {
    m_.T.PlayerRounds.at(round, player) = PlayerRound{ByeMarker, static_cast<double>(m_.T.Setup.ByePoints)};
    return Recount();
  }
  // Sets the round counters; from now on they no longer follow the tables.
  TournamentBuilder& Counters(int currentRound, int roundsCompleted, int lastResultsRound) {
    fixedCounters_ = true;
    m_.T.Round.CurrentRound = currentRound;
    m_.T.Round.RoundsCompleted = roundsCompleted;
    m_.T.Round.LastResultsRound = lastResultsRound;
    return *this;
  }

  // --- Files ---------------------------------------------------------------

  // Writes the files of the tournament; see SaveAll below.
  bool SaveAll(Platform& p) { return testing::SaveAll(m_, p); }

 private:
  static PlayerRecord NewPlayer(int number, const std::string& name, int rating) {
    PlayerRecord rec;
    rec.PlayerNo = number;
    rec.PlayerName = name;
    rec.Rating = rating;
    return rec;
  }

  TournamentBuilder& Remake() {
    Tournament& t = m_.T;
    t.Setup = MakeCreatedSetup(options_);
    if (planned_ > 0) t.Setup.RoundsPlanned = planned_;
    t.Setup.TournamentLanguage = m_.Language;
    DeriveSetupValues(t);
    return FitTables();
  }

  // Redimensions both tables for MaxRounds and the players, keeping what
  // they hold.
  TournamentBuilder& FitTables() {
    Tournament& t = m_.T;
    const int rounds = t.Setup.MaxRounds;
    const int n = t.PlayerCount;
    if (t.Matches.Rounds() != rounds || t.Matches.PerRound() != n / 2 + 1) {
      MatchTable grown;
      grown.Resize(rounds, n / 2 + 1);
      CopyInto(t.Matches, grown);
      t.Matches = std::move(grown);
    }
    if (t.PlayerRounds.Rounds() != rounds || t.PlayerRounds.PerRound() != n) {
      PlayerRoundTable grown;
      grown.Resize(rounds, n);
      CopyInto(t.PlayerRounds, grown);
      t.PlayerRounds = std::move(grown);
    }
    return *this;
  }
  template <typename Grid>
  static void CopyInto(const Grid& from, Grid& to) {
    for (int r = 1; r <= std::min(from.Rounds(), to.Rounds()); ++r)
      for (int i = 1; i <= std::min(from.PerRound(), to.PerRound()); ++i) to.at(r, i) = from.at(r, i);
  }

  int AddTable(int round, int a, int b) {
    Tournament& t = m_.T;
    int slot = 1;
    while (t.Matches.at(round, slot).TableNo != 0) ++slot;
    if (slot > t.PlayerCount / 2)
      throw std::logic_error("round " + std::to_string(round) + " has no free table");
    t.Matches.at(round, slot) = MatchSlot{slot, a, b, 0, 0, 0};
    return slot;
  }

  TournamentBuilder& Recount() {
    if (fixedCounters_) return *this;
    Tournament& t = m_.T;
    RoundState& r = t.Round;
    r.CurrentRound = r.RoundsCompleted = r.LastResultsRound = 0;
    bool complete = true;
    for (int round = 1; round <= t.Matches.Rounds(); ++round) {
      bool drawn = false, allResults = true, anyResult = false;
      for (int slot = 1; slot <= t.PlayerCount / 2; ++slot) {
        const MatchSlot& s = t.Matches.at(round, slot);
        if (s.TableNo == 0) continue;
        drawn = true;
        allResults = allResults && s.HasResult();
        anyResult = anyResult || s.HasResult();
      }
      for (int p = 1; p <= t.PlayerCount && !drawn; ++p)
        drawn = t.PlayerRounds.at(round, p).Opponent == ByeMarker;
      if (!drawn) {
        complete = false;
        continue;
      }
      r.CurrentRound = round;
      if (anyResult) r.LastResultsRound = round;
      complete = complete && allResults && round <= t.Setup.RoundsPlanned;
      if (complete) r.RoundsCompleted = round;
    }
    return *this;
  }

  Model& m_;
  CreationOptions options_;
  int planned_ = 0;
  bool fixedCounters_ = false;
};

}  // namespace tavrock::testing
