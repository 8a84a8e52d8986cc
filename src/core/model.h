#pragma once
// The open tournament in memory, plus the program-wide values.
//
// Every array below is 1-based: index 0 exists and stays unused (zero), so the
// numbers that the files and the user see are the indices.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/gen_sort.h"

namespace tavrock {

inline constexpr int PlayerCapacity = 998;
inline constexpr int DefaultRating = 1600;
inline constexpr int ByeMarker = 999;    // opponent of a bye in the player-round table
inline constexpr int ZeroZeroMark = 99;  // 99 in both scores records a 0-0 result
inline constexpr int StatusActive = 0;
inline constexpr int StatusMissedCut = 77;
inline constexpr int StatusDeleted = 99;
inline constexpr int MinMaxRounds = 8;
inline constexpr int MaxMaxRounds = 20;
inline constexpr int DefaultLinesPerPage = 50;

// The setup file's 30 items, in file order.
struct SetupRecord {
  std::string TournamentName;
  std::string NumberSystemName;
  int RoundsPlanned = 0;
  int PointConversion = 0;
  int MaxDuels = 0;
  int DuelWonPoints = 0;
  double DuelDrawnPoints = 0;
  int DuelUnfinishedPoints = 0;
  int ByePoints = 0;
  int Capacity = 0;
  int MaxRounds = 0;
  int RatingAdjusting = 0;
  int Sanctioned = 0;
  int NextJoeNumber = 0;
  int NextTempNumber = 0;
  std::string EventId;
  int MatchWonPoints = 0;
  double MatchDrawnPoints = 0;
  int MatchUnfinishedPoints = 0;
  int UkScoring = 0;
  int OrderedPairingCount = 0;
  int DeletedCount = 0;
  int DroppedCount = 0;
  int TournamentLanguage = 0;
  int CutSize = 0;
  std::string HeadJudge;
  std::string Judge2;
  std::string Judge3;
  std::string Organizer;
  int TiebreakSystem = 0;  // 0 sum of ratios, 1 win percentage
};

inline constexpr int SumOfRatios = 0;
inline constexpr int WinPercentage = 1;

enum class ScoringSystem { PointScoreSystem, PointConversionSystem, UkScoringSystem };

struct PlayerRecord {
  int PlayerNo = 0;
  std::string PlayerName;  // at most 23 characters
  int Rating = 0;
  int StatusCode = 0;  // see PlayerStatus in players' rules: 0, 1..P-1, >=P, 77, 99
  int RankingId = 0;
  std::string MemberNo;  // at most 8 characters
  int UpfrontByes = 0;
};

struct PreRegRecord {
  std::string PlayerName;
  int Rating = 0;
  int RankingId = 0;
  std::string MemberNo;
  int UpfrontByes = 0;
};

struct RoundState {
  int CurrentRound = 0;     // D: rounds drawn
  int RoundsCompleted = 0;  // C
  int MaxPlayers = 0;
  std::string PartnerCode = "    ";
  int DoubleRole = 0;        // 2 = second tournament of a double
  int LastResultsRound = 0;  // R
  int CutRound = 0;
};

// One table slot of one round.
struct MatchSlot {
  int TableNo = 0;  // equal to the slot when used; 0 = no table here
  int PlayerA = 0;
  int PlayerB = 0;
  int ScoreA = 0;  // duels won, or points in the point score system; 99 with ScoreB 99 = 0-0
  int ScoreB = 0;
  int DrawnDuels = 0;
  bool HasResult() const { return ScoreA != 0 || ScoreB != 0 || DrawnDuels != 0; }
};

// One player's entry for one round.
struct PlayerRound {
  int Opponent = 0;  // player number, 999 for a bye, 0 = none
  double RoundPoints = 0;
};

// A rectangular table indexed [round][index], both 1-based (row and column 0
// unused). Reads outside the dimensions are a programming error and throw.
template <typename T>
class RoundGrid {
 public:
  void Resize(int rounds, int perRound) {
    rounds_ = rounds;
    perRound_ = perRound;
    cells_.assign(static_cast<std::size_t>(rounds + 1) * static_cast<std::size_t>(perRound + 1), T{});
  }
  void Clear() { cells_.assign(cells_.size(), T{}); }
  int Rounds() const { return rounds_; }
  int PerRound() const { return perRound_; }
  T& at(int round, int index) { return cells_.at(Offset(round, index)); }
  const T& at(int round, int index) const { return cells_.at(Offset(round, index)); }
  // The cells of one round side by side: Row(r)[i] is at(r, i) for i in
  // 0..PerRound(). A round outside 0..Rounds() throws.
  const T* Row(int round) const { return &cells_.at(Offset(round, 0)); }

 private:
  std::size_t Offset(int round, int index) const {
    if (round < 0 || round > rounds_ || index < 0 || index > perRound_) return cells_.size();  // at() throws
    return static_cast<std::size_t>(round) * static_cast<std::size_t>(perRound_ + 1) +
           static_cast<std::size_t>(index);
  }
  int rounds_ = 0;
  int perRound_ = 0;
  std::vector<T> cells_;
};

using MatchTable = RoundGrid<MatchSlot>;          // [round][table slot]
using PlayerRoundTable = RoundGrid<PlayerRound>;  // [round][player]

// One rank of the standings; position 1 is the best.
struct StandingsRow {
  double Points = 0;      // match wins in match-win mode
  double Resistance = 0;  // 0 in match-win mode
  int PlayerNo = 0;       // the draw uses this as its work list and zeroes it
  double Tiebreak1 = 0;
  double Tiebreak2 = 0;
  double Tiebreak3 = 0;
};
using StandingsTable = std::vector<StandingsRow>;  // index 0..N, 0 unused

// Per-player values of the last standings calculation: value 1..14, player 1..N.
class TiebreakWorkTable {
 public:
  static constexpr int Values = 14;
  void Resize(int players) {
    players_ = players;
    cells_.assign(static_cast<std::size_t>(players + 1) * (Values + 1), 0.0);
  }
  int Players() const { return players_; }
  double& at(int value, int player) { return cells_.at(Offset(value, player)); }
  double at(int value, int player) const { return cells_.at(Offset(value, player)); }
  // One player's values side by side: Row(p)[v] is at(v, p) for v in
  // 0..Values. A player outside 0..Players() throws.
  double* Row(int player) { return &cells_.at(Offset(0, player)); }
  const double* Row(int player) const { return &cells_.at(Offset(0, player)); }

 private:
  std::size_t Offset(int value, int player) const {
    if (value < 0 || value > Values || player < 0 || player > players_) return cells_.size();
    return static_cast<std::size_t>(player) * (Values + 1) + static_cast<std::size_t>(value);
  }
  int players_ = 0;
  std::vector<double> cells_;
};

// Single-elimination bracket: 16 slots, stage s uses columns 3s-2 (match
// number), 3s-1 (player), 3s (score). Both scores 0 = no result, 9 = not played.
struct PlayoffGrid {
  std::array<std::array<int, 13>, 17> cells{};  // [slot 1..16][column 1..12]
  int& at(int slot, int column) {
    return cells.at(static_cast<std::size_t>(slot)).at(static_cast<std::size_t>(column));
  }
  int at(int slot, int column) const {
    return cells.at(static_cast<std::size_t>(slot)).at(static_cast<std::size_t>(column));
  }
};

// Everything that belongs to the open tournament. A blank Tournament{} is the
// state with no tournament open; opening starts from a blank one.
struct Tournament {
  SetupRecord Setup;
  RoundState Round;
  std::vector<PlayerRecord> Players{1};  // index 1..PlayerCount
  std::vector<PreRegRecord> PreRegs{1};  // index 1..PreRegCount
  MatchTable Matches;
  PlayerRoundTable PlayerRounds;
  StandingsTable Standings{1};
  TiebreakWorkTable TiebreakWork;
  PlayoffGrid Playoff;

  std::string TournamentCode = "    ";
  std::string SetupPath, PlayersPath, MatchTablePath, RoundStatePath, PlayerRoundsPath, PlayoffPath,
      FinalStandingsPath, PreRegPath;

  int PlayerCount = 0;
  int ActivePlayers = 0;
  int PreRegCount = 0;
  // Set when the pre-registration file exists but could not be read: its
  // records are not in PreRegs, so no writer may replace the file.
  bool PreRegFileUnreadable = false;
  // The players whose lines the player file on disk holds: players 1..this,
  // in order, and nothing after them. -1 when that is not known: the file
  // ends in a line cut short, or holds lines beyond the field, or neither a
  // read nor a save of it has told. A player's line is appended only after
  // exactly the players before him; otherwise the file is written whole.
  int PlayerLinesOnFile = -1;
  int PartnerPlayerCount = 0;
  int TournamentOpen = 0;
  int HalfPoints = 0;
  int ResultValidation = 0;
  int ProvisionalMode = 0;
  int MatchWinPairing = 0;
  int PlayoffSize = 0;
  int MatchProgramReport = 0;
  int DoubleTotalsTarget = 0;
  int CertificatePlayer = 0;
  int RatingAverage = 0;
  double RatingSum = 0;
  std::string PageHeader;
};

// The record of player n, or nullptr when n names none of the player records
// 1..PlayerCount: 0 (no player), 999 (a bye) or a number read from a damaged
// file. Callers size their per-player lists by PlayerCount, so a record
// beyond it is none either.
inline const PlayerRecord* PlayerRecordOf(const Tournament& t, int n) {
  if (n < 1 || n > t.PlayerCount || static_cast<std::size_t>(n) >= t.Players.size()) return nullptr;
  return &t.Players[static_cast<std::size_t>(n)];
}
inline PlayerRecord* PlayerRecordOf(Tournament& t, int n) {
  return const_cast<PlayerRecord*>(PlayerRecordOf(static_cast<const Tournament&>(t), n));
}

// The name of player n; empty when n names no player record.
inline const std::string& PlayerNameOf(const Tournament& t, int n) {
  static const std::string none;
  const PlayerRecord* r = PlayerRecordOf(t, n);
  return r == nullptr ? none : r->PlayerName;
}

// True when n names a player record with the active status.
inline bool IsActivePlayer(const Tournament& t, int n) {
  const PlayerRecord* r = PlayerRecordOf(t, n);
  return r != nullptr && r->StatusCode == StatusActive;
}

// The program-wide values and the open tournament.
struct Model {
  std::string ProgramDir;  // the program's own directory, ends in "/"
  std::string DataDir;     // ends in "/"
  int Language = 1;        // 1 English, 2 German, 3 French
  std::string ProgramTitle = "Tavrock 2.33";
  std::string HeaderTitle = "KRX 2.33";
  int LinesPerPage = DefaultLinesPerPage;
  GenSort Sorter;  // the shared sorter; its lists outlive a tournament
  Tournament T;
};

}  // namespace tavrock
