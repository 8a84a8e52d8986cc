#pragma once
// A tournament for the report tests, read from a small text description
// (tests/reports/data/<case>/tournament.txt), so that a golden case keeps its
// input beside its expected output. One statement a line, blanks between
// words, "|" between the fields of a player; "#" starts a comment.
//
//   code K417                      the tournament code (the partner code too)
//   name Spring Open               the tournament name
//   set <SetupField> <value>       a setup field by its name (numbers and texts)
//   rounds <drawn> <completed>
//   double <role> <partner code>   DoubleRole and PartnerCode
//   partnerplayers <n>             PartnerPlayerCount
//   player <no> | <name> | <member no> | <ranking id> | <status> | <upfront byes>
//   table <round> <slot> <A> <B> <scoreA> <scoreB> <drawn> <pointsA> <pointsB>
//   pending <round> <slot> <A> <B>   a table without result (no opponents recorded)
//   bye <round> <player> <points>
//   playoff <size>
//   po <stage> <slot> <player> <score>
//   cutlog <text>                  a line of the cut log (the file exists)
//   total <player> <points>        a line of the double totals
//
// After the statements the counters are recounted, the standings computed
// and the page header built as the opening builds it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/setup_files.h"
#include "core/model.h"
#include "core/standings.h"
#include "reports/certificate.h"

namespace tavrock::testing {

struct ReportCase {
  Model M;
  bool WithPlayoff = false;
  std::optional<std::vector<std::string>> CutLog;
  std::vector<DoubleTotalLine> Totals;
};

inline std::string Trim(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

inline void SetSetupField(SetupRecord& s, const std::string& field, const std::string& value) {
  auto num = [&value] { return std::atoi(value.c_str()); };
  auto real = [&value] { return std::strtod(value.c_str(), nullptr); };
  if (field == "NumberSystemName")
    s.NumberSystemName = value;
  else if (field == "RoundsPlanned")
    s.RoundsPlanned = num();
  else if (field == "PointConversion")
    s.PointConversion = num();
  else if (field == "MaxDuels")
    s.MaxDuels = num();
  else if (field == "DuelWonPoints")
    s.DuelWonPoints = num();
  else if (field == "DuelDrawnPoints")
    s.DuelDrawnPoints = real();
  else if (field == "ByePoints")
    s.ByePoints = num();
  else if (field == "MaxRounds")
    s.MaxRounds = num();
  else if (field == "RatingAdjusting")
    s.RatingAdjusting = num();
  else if (field == "Sanctioned")
    s.Sanctioned = num();
  else if (field == "EventId")
    s.EventId = value;
  else if (field == "MatchWonPoints")
    s.MatchWonPoints = num();
  else if (field == "MatchDrawnPoints")
    s.MatchDrawnPoints = real();
  else if (field == "UkScoring")
    s.UkScoring = num();
  else if (field == "OrderedPairingCount")
    s.OrderedPairingCount = num();
  else if (field == "CutSize")
    s.CutSize = num();
  else if (field == "HeadJudge")
    s.HeadJudge = value;
  else if (field == "Judge2")
    s.Judge2 = value;
  else if (field == "Judge3")
    s.Judge3 = value;
  else if (field == "Organizer")
    s.Organizer = value;
  else if (field == "TiebreakSystem")
    s.TiebreakSystem = num();
  else
    throw std::runtime_error("unknown setup field " + field);
}

// Reads the description; a statement it does not know throws.
inline ReportCase ReadReportCase(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  ReportCase c;
  Tournament& t = c.M.T;
  SetupRecord& s = t.Setup;
  s.TournamentName = "Report Open";
  s.RoundsPlanned = 3;
  s.MaxRounds = 8;
  s.ByePoints = 3;
  s.TournamentLanguage = 1;
  s.HeadJudge = s.Judge2 = s.Judge3 = s.Organizer = " ";
  t.TournamentOpen = 1;
  t.TournamentCode = "K417";
  t.Round.PartnerCode = "K417";
  struct Table {
    int round, slot, a, b, sa, sb, drawn;
    double pa, pb;
    bool result;
  };
  std::vector<Table> tables;
  struct Bye {
    int round, player;
    double points;
  };
  std::vector<Bye> byes;
  struct Po {
    int stage, slot, player, score;
  };
  std::vector<Po> playoff;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t hash = line.find('#');
    if (hash != std::string::npos && line.rfind("cutlog", 0) != 0) line = line.substr(0, hash);
    line = Trim(line);
    if (line.empty()) continue;
    std::istringstream words(line);
    std::string word;
    words >> word;
    std::string rest;
    std::getline(words, rest);
    rest = Trim(rest);
    std::istringstream args(rest);
    if (word == "code") {
      t.TournamentCode = rest;
      t.Round.PartnerCode = rest;
    } else if (word == "name") {
      s.TournamentName = rest;
    } else if (word == "set") {
      std::string field;
      args >> field;
      std::string value;
      std::getline(args, value);
      SetSetupField(s, field, value.empty() ? "" : value.substr(1));
    } else if (word == "rounds") {
      args >> t.Round.CurrentRound >> t.Round.RoundsCompleted;
    } else if (word == "double") {
      args >> t.Round.DoubleRole >> t.Round.PartnerCode;
    } else if (word == "partnerplayers") {
      args >> t.PartnerPlayerCount;
    } else if (word == "player") {
      std::vector<std::string> f;
      std::string field;
      std::istringstream fields(rest);
      while (std::getline(fields, field, '|')) f.push_back(Trim(field));
      if (f.size() != 6) throw std::runtime_error("a player needs 6 fields: " + line);
      PlayerRecord r;
      r.PlayerNo = std::atoi(f[0].c_str());
      r.PlayerName = f[1];
      r.MemberNo = f[2];
      r.RankingId = std::atoi(f[3].c_str());
      r.StatusCode = std::atoi(f[4].c_str());
      r.UpfrontByes = std::atoi(f[5].c_str());
      r.Rating = 1600;
      if (r.PlayerNo != static_cast<int>(t.Players.size()))
        throw std::runtime_error("players in order: " + line);
      t.Players.push_back(r);
    } else if (word == "table") {
      Table tb{};
      args >> tb.round >> tb.slot >> tb.a >> tb.b >> tb.sa >> tb.sb >> tb.drawn >> tb.pa >> tb.pb;
      tb.result = true;
      tables.push_back(tb);
    } else if (word == "pending") {
      Table tb{};
      args >> tb.round >> tb.slot >> tb.a >> tb.b;
      tables.push_back(tb);
    } else if (word == "bye") {
      Bye b{};
      args >> b.round >> b.player >> b.points;
      byes.push_back(b);
    } else if (word == "playoff") {
      args >> t.PlayoffSize;
      c.WithPlayoff = true;
    } else if (word == "po") {
      Po po{};
      args >> po.stage >> po.slot >> po.player >> po.score;
      playoff.push_back(po);
    } else if (word == "cutlog") {
      if (!c.CutLog) c.CutLog.emplace();
      if (!rest.empty()) c.CutLog->push_back(rest);
    } else if (word == "total") {
      DoubleTotalLine d;
      args >> d.PlayerNo >> d.Total;
      c.Totals.push_back(d);
    } else {
      throw std::runtime_error("unknown statement: " + line);
    }
    if (args.fail() && word != "name" && word != "code" && word != "cutlog" && word != "player" &&
        word != "set")
      throw std::runtime_error("bad statement: " + line);
  }
  t.PlayerCount = static_cast<int>(t.Players.size()) - 1;
  t.Matches.Resize(s.MaxRounds, t.PlayerCount / 2);
  t.PlayerRounds.Resize(s.MaxRounds, t.PlayerCount);
  for (const Table& tb : tables) {
    t.Matches.at(tb.round, tb.slot) = MatchSlot{
        tb.slot, tb.a, tb.b, tb.result ? tb.sa : 0, tb.result ? tb.sb : 0, tb.result ? tb.drawn : 0};
    if (tb.result) {
      t.PlayerRounds.at(tb.round, tb.a) = {tb.b, tb.pa};
      t.PlayerRounds.at(tb.round, tb.b) = {tb.a, tb.pb};
    }
  }
  for (const Bye& b : byes) t.PlayerRounds.at(b.round, b.player) = {ByeMarker, b.points};
  for (const Po& po : playoff) {
    t.Playoff.at(po.slot, 3 * po.stage - 2) = (po.slot + 1) / 2;
    t.Playoff.at(po.slot, 3 * po.stage - 1) = po.player;
    t.Playoff.at(po.slot, 3 * po.stage) = po.score;
  }
  t.ActivePlayers = 0;
  s.DeletedCount = s.DroppedCount = 0;
  for (int i = 1; i <= t.PlayerCount; ++i) {
    const int st = t.Players[static_cast<std::size_t>(i)].StatusCode;
    if (st == 0)
      ++t.ActivePlayers;
    else if (st == StatusDeleted)
      ++s.DeletedCount;
    else
      ++s.DroppedCount;
  }
  DeriveSetupValues(t);
  t.Round.LastResultsRound = t.Round.CurrentRound;
  if (t.PlayerCount > 0) CalcStandings(c.M);
  t.PageHeader = c.M.HeaderTitle + "  " + s.TournamentName + " 19-12-2026 at ";
  return c;
}

// Lines of a file's content: split at CR LF, each line ended by one.
inline std::vector<std::string> ContentLines(const std::string& content) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < content.size()) {
    std::size_t end = content.find('\n', at);
    if (end == std::string::npos) end = content.size();
    lines.push_back(content.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

}  // namespace tavrock::testing
