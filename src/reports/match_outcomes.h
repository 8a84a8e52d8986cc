#pragma once
// Which matches the reports list, who is winner and loser, and in which
// order they are visited: the Swiss matches of the match table, then the
// matches of the playoff bracket.
//
// The reports take a flag `withPlayoff`: true when the playoff file was read
// into T.PlayoffSize and T.Playoff in the same command. Without it nothing of
// T.Playoff is used, whatever an earlier command left there.

#include <string>
#include <vector>

#include "core/model.h"
#include "results/playoff/playoff_files.h"

namespace tavrock {

// The slot is used in the round and has a result (0-0 is 99-99).
bool IsDecidedSwissMatch(const Model& m, int round, int slot);

struct SwissOutcome {
  int First = 0;   // the winner, or PlayerA of a draw
  int Second = 0;  // the loser, or PlayerB of a draw
  bool Drawn = false;
};
SwissOutcome SwissMatchOutcome(const Model& m, int round, int slot);

// Stage 1..4, pair 1..8 (the slots 2·pair-1 and 2·pair): both places taken,
// a score above 0 and neither score the not-played 9.
bool IsDecidedPlayoffMatch(const PlayoffGrid& grid, int stage, int pair);

struct PlayoffOutcome {
  int Winner = 0;
  int Loser = 0;
};
// The first slot wins only with the higher score; equal scores give the
// second slot.
PlayoffOutcome PlayoffMatchOutcome(const PlayoffGrid& grid, int stage, int pair);

// "X" for a drawn match, " " otherwise.
std::string DrawMark(bool drawn);

struct VisitedSwissMatch {
  int Round = 0;
  int Slot = 0;
  SwissOutcome Outcome;
};
// The decided Swiss matches of rounds 1..lastRound, round by round and slot by
// slot over the slots 1..Int(PlayerCount / 2). Rounds and slots beyond the
// tables' dimensions are not visited.
std::vector<VisitedSwissMatch> DecidedSwissMatches(const Model& m, int lastRound);

// The decided playoff matches of T.Playoff, stage by stage and pair by pair;
// a match whose player numbers name no player record is left out.
std::vector<PlayoffOutcome> DecidedPlayoffMatches(const Model& m);

// Reads the playoff file into T.PlayoffSize and T.Playoff for a report
// (PlayoffSize 0 first, so a failed reading leaves it 0): true when the
// report has a playoff part. A missing or unreadable file is silent.
bool ReadPlayoffForReport(Model& m);

// The member number of the player, "" for a number that names nobody.
std::string MemberNoOf(const Model& m, int playerNo);

}  // namespace tavrock
