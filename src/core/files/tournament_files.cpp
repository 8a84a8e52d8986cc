#include "core/files/tournament_files.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/files/atomic_file.h"
#include "core/files/item_io.h"
#include "core/files/setup_files.h"
#include "core/files/write_file.h"
#include "core/messages.h"
#include "core/round_count.h"
#include "core/round_slots.h"
#include "messages/message_names.h"
#include "messages/own_texts.h"

namespace tavrock {

namespace {

std::string CutName(std::string name) {
  if (name.size() > static_cast<std::size_t>(MaxNameLength))
    name.resize(static_cast<std::size_t>(MaxNameLength));
  return name;
}

// A whole number within [lo, hi] read as a real item.
bool ReadWhole(ItemReader& r, long long lo, long long hi, long long& out) {
  double v = 0;
  if (!r.ReadReal(v) || v != std::floor(v) || v < static_cast<double>(lo) || v > static_cast<double>(hi))
    return false;
  out = static_cast<long long>(v);
  return true;
}

bool ReadPlayerRecord(ItemReader& r, PlayerRecord& rec) {
  long long rankingId = 0;
  if (!r.ReadInt(rec.PlayerNo) || !r.ReadText(rec.PlayerName) || !r.ReadInt(rec.Rating) ||
      !r.ReadInt(rec.StatusCode) || !ReadWhole(r, -2147483647LL, 2147483647LL, rankingId) ||
      !r.ReadText(rec.MemberNo) || !r.ReadInt(rec.UpfrontByes))
    return false;
  rec.RankingId = static_cast<int>(rankingId);
  rec.PlayerName = CutName(rec.PlayerName);
  return rec.UpfrontByes >= 0 && rec.UpfrontByes <= MaxMaxRounds;
}

bool ReadPreRegRecord(ItemReader& r, PreRegRecord& rec) {
  long long rankingId = 0;
  if (!r.ReadText(rec.PlayerName) || !r.ReadInt(rec.Rating) ||
      !ReadWhole(r, -2147483647LL, 2147483647LL, rankingId) || !r.ReadText(rec.MemberNo) ||
      !r.ReadInt(rec.UpfrontByes))
    return false;
  rec.RankingId = static_cast<int>(rankingId);
  rec.PlayerName = CutName(rec.PlayerName);
  return rec.UpfrontByes >= 0 && rec.UpfrontByes <= MaxMaxRounds;
}

void ShowOpenFailure(const Model& m, Platform& p, int msg, const FileReadResult& file) {
  const std::string text = file.Status == ReadStatus::Denied ? file.ErrorText : Msg(m, msg);
  p.MessageBox(text, Msg(m, MsgCantOpenTournament), MsgIcon::Critical, MsgButtons::Ok, true);
}

// Beep and MsgReadErrorPleaseCheckThe "Read error. Please check the format of the file" with the
// file's path on a second line.
void ShowPreRegFileUnreadable(const Model& m, Platform& p) {
  ShowText(m, p, Msg(m, MsgReadErrorPleaseCheckThe) + LineBreak + m.T.PreRegPath, MsgIcon::Exclamation,
           MsgButtons::Ok, true);
}

// Cuts off a last line that has no line end; true when there was one.
bool DropCutLastLine(std::string& content) {
  if (content.empty() || content.back() == '\n' || content.back() == '\r') return false;
  const std::size_t lastEnd = content.find_last_of("\r\n");
  content.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
  return true;
}

// The next player line as the opening takes it: numbered by its position
// (player numbers are the indices) and, in a rating-adjusting tournament,
// rated DefaultRating where its rating is 0.
bool TakePlayerLine(const Tournament& t, ItemReader& r, int position, PlayerRecord& rec) {
  if (!ReadPlayerRecord(r, rec)) return false;
  rec.PlayerNo = position;
  if (t.Setup.RatingAdjusting == 1 && rec.Rating == 0) rec.Rating = DefaultRating;
  return true;
}

// Every item of a round file a number, those after the first `items` all 0
// and a whole number of blocks of `perBlock` items: the rest of a file saved
// for a field of another size before the first draw, or (with `items` 0) the
// whole of such a file. The reader stands after the first `items` items,
// which a successful read of the table has just taken as numbers.
bool ZerosAfter(ItemReader& r, long long items, int perBlock) {
  long long count = items;
  while (!r.AtEnd()) {
    double v = 0;
    if (!r.ReadReal(v) || v != 0) return false;
    ++count;
  }
  return perBlock > 0 && (count - items) % perBlock == 0;
}

// The whole of a round file zeros, in blocks of `perBlock` items.
bool AllZeros(const std::string& content, int perBlock) {
  std::istringstream in(content);
  ItemReader r(in);
  return ZerosAfter(r, 0, perBlock);
}

// Whether the match file may hold a table of a drawn round, read without
// knowing the field: a file that cannot be read, or whose layout is broken,
// may hold one.
bool MatchFileMayHoldTables(const FileReadResult& file, int rounds) {
  if (file.Status == ReadStatus::Missing) return false;
  if (file.Status != ReadStatus::Ok || rounds < 1) return true;
  std::istringstream in(file.Content);
  ItemReader r(in);
  // Each slot is 6 lines of `rounds` items; its first line holds the table
  // numbers.
  const long long perSlot = 6LL * rounds;
  long long item = 0;
  while (!r.AtEnd()) {
    double v = 0;
    if (!r.ReadReal(v)) return true;
    if (item % perSlot < rounds && v != 0) return true;
    ++item;
  }
  return item % perSlot != 0;
}

// Shrinks a round table to the given dimensions, keeping the cells that
// both hold.
template <typename T>
void KeepCells(RoundGrid<T>& grid, int rounds, int perRound) {
  RoundGrid<T> kept;
  kept.Resize(rounds, perRound);
  for (int r = 1; r <= std::min(rounds, grid.Rounds()); ++r)
    for (int i = 1; i <= std::min(perRound, grid.PerRound()); ++i) kept.at(r, i) = grid.at(r, i);
  grid = std::move(kept);
}

// The second tournament of a double takes the first one's players 1..N at
// each opening until its first draw; players enrolled in it beyond them
// (numbers N + 1 on) stay. An own file that cannot be read adds nothing.
void KeepOwnPlayersBeyondPartner(Model& m, const std::string& ownPath, int capacity) {
  Tournament& t = m.T;
  const FileReadResult own = ReadWholeFile(ownPath);
  if (own.Status != ReadStatus::Ok) return;
  std::istringstream in(own.Content);
  ItemReader r(in);
  const int partnerCount = t.PlayerCount;
  int position = 0;
  while (!r.AtEnd() && t.PlayerCount < capacity) {
    PlayerRecord rec;
    if (!TakePlayerLine(t, r, ++position, rec)) break;
    if (position <= partnerCount) continue;
    t.Players.push_back(std::move(rec));
    ++t.PlayerCount;
  }
  RecountPlayerCounters(m);
}

}  // namespace

std::string TournamentFilePath(const Model& m, const std::string& code, const std::string& suffix) {
  return m.DataDir + code + suffix;
}

void SetTournamentFilePaths(Model& m) {
  Tournament& t = m.T;
  const std::string& code = t.TournamentCode;
  t.SetupPath = TournamentFilePath(m, code, SetupSuffix);
  t.PlayersPath = TournamentFilePath(m, code, PlayersSuffix);
  t.MatchTablePath = TournamentFilePath(m, code, MatchTableSuffix);
  t.RoundStatePath = TournamentFilePath(m, code, RoundStateSuffix);
  t.PlayerRoundsPath = TournamentFilePath(m, code, PlayerRoundsSuffix);
  t.PlayoffPath = TournamentFilePath(m, code, PlayoffSuffix);
  t.FinalStandingsPath = TournamentFilePath(m, code, FinalStandingsSuffix);
  t.PreRegPath = TournamentFilePath(m, code, PreRegSuffix);
}

std::string RankingExportFileName(const std::string& code) { return "RKRX" + code + ".dat"; }

void ProgramFileNames(const std::string& code, std::vector<std::string>& namePrefixes,
                      std::vector<std::string>& names) {
  namePrefixes = {code, OfficeReportPrefix, OfficeMasterListPrefix};
  names = {SeedingFileName, RankingExportFileName(code)};
}

void PrepareOpening(Model& m, const std::string& code) {
  m.T = Tournament{};
  std::string c = code;
  c.resize(4, ' ');
  for (char& ch : c)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
  m.T.TournamentCode = c;
  SetTournamentFilePaths(m);
}

void WritePlayerLine(std::ostream& out, const PlayerRecord& rec) {
  ItemWriter w(out);
  w.Int(rec.PlayerNo);
  w.Text(rec.PlayerName);
  w.Int(rec.Rating);
  w.Int(rec.StatusCode);
  w.Int(rec.RankingId);
  w.Text(rec.MemberNo);
  w.Int(rec.UpfrontByes);
  w.EndLine();
}

void WritePlayers(std::ostream& out, const std::vector<PlayerRecord>& players, int count) {
  for (int i = 1; i <= count; ++i) WritePlayerLine(out, players.at(static_cast<std::size_t>(i)));
}

void WritePreRegistrations(std::ostream& out, const std::vector<PreRegRecord>& preRegs, int count) {
  ItemWriter w(out);
  for (int i = 1; i <= count; ++i) {
    const PreRegRecord& rec = preRegs.at(static_cast<std::size_t>(i));
    w.Text(rec.PlayerName);
    w.Int(rec.Rating);
    w.Int(rec.RankingId);
    w.Text(rec.MemberNo);
    w.Int(rec.UpfrontByes);
    w.EndLine();
  }
}

void WriteMatchTable(std::ostream& out, const MatchTable& t, int slots, int rounds) {
  ItemWriter w(out);
  for (int s = 1; s <= slots; ++s) {
    for (int item = 1; item <= 6; ++item) {
      for (int r = 1; r <= rounds; ++r) {
        // A cell the table was never dimensioned for is written as 0.
        const MatchSlot m = (r <= t.Rounds() && s <= t.PerRound()) ? t.at(r, s) : MatchSlot{};
        const int v[] = {0, m.TableNo, m.PlayerA, m.PlayerB, m.ScoreA, m.ScoreB, m.DrawnDuels};
        w.Int(v[item]);
      }
      w.EndLine();
    }
  }
}

namespace {
// ReadMatchTable from a reader, which goes on after the table's items.
bool ReadMatchTableItems(ItemReader& r, MatchTable& t, int slots, int rounds, int players) {
  if (slots > t.PerRound() || rounds > t.Rounds()) return false;
  if (players < 0) players = 2 * slots + 1;
  MatchTable read = t;
  for (int s = 1; s <= slots; ++s) {
    for (int item = 1; item <= 6; ++item) {
      for (int round = 1; round <= rounds; ++round) {
        int v = 0;
        if (!r.ReadInt(v)) return false;
        MatchSlot& m = read.at(round, s);
        switch (item) {
          case 1:
            m.TableNo = v;
            break;
          case 2:
            m.PlayerA = v;
            break;
          case 3:
            m.PlayerB = v;
            break;
          case 4:
            m.ScoreA = v;
            break;
          case 5:
            m.ScoreB = v;
            break;
          default:
            m.DrawnDuels = v;
            break;
        }
      }
    }
  }
  // Table numbers and players index the tables: 0 or within the field.
  for (int round = 1; round <= rounds; ++round) {
    for (int s = 1; s <= slots; ++s) {
      const MatchSlot& m = read.at(round, s);
      if (m.TableNo < 0 || m.TableNo > slots) return false;
      if (m.PlayerA < 0 || m.PlayerA > players || m.PlayerB < 0 || m.PlayerB > players) return false;
    }
  }
  t = std::move(read);
  return true;
}
}  // namespace

bool ReadMatchTable(std::istream& in, MatchTable& t, int slots, int rounds, int players) {
  ItemReader r(in);
  return ReadMatchTableItems(r, t, slots, rounds, players);
}

void WritePlayerRoundTable(std::ostream& out, const PlayerRoundTable& t, int players, int rounds) {
  ItemWriter w(out);
  // A cell the table was never dimensioned for is written as 0.
  auto cell = [&t](int r, int pl) {
    return (r <= t.Rounds() && pl <= t.PerRound()) ? t.at(r, pl) : PlayerRound{};
  };
  for (int pl = 1; pl <= players; ++pl) {
    for (int r = 1; r <= rounds; ++r) w.Real(cell(r, pl).Opponent);
    w.EndLine();
    for (int r = 1; r <= rounds; ++r) w.Real(cell(r, pl).RoundPoints);
    w.EndLine();
  }
}

namespace {
// ReadPlayerRoundTable from a reader, which goes on after the table's items.
bool ReadPlayerRoundItems(ItemReader& r, PlayerRoundTable& t, int players, int rounds) {
  if (players > t.PerRound() || rounds > t.Rounds()) return false;
  PlayerRoundTable read = t;
  for (int pl = 1; pl <= players; ++pl) {
    for (int round = 1; round <= rounds; ++round) {
      long long opponent = 0;
      if (!ReadWhole(r, 0, ByeMarker, opponent)) return false;
      if (opponent > players && opponent != ByeMarker) return false;
      read.at(round, pl).Opponent = static_cast<int>(opponent);
    }
    for (int round = 1; round <= rounds; ++round)
      if (!r.ReadReal(read.at(round, pl).RoundPoints)) return false;
  }
  t = std::move(read);
  return true;
}
}  // namespace

bool ReadPlayerRoundTable(std::istream& in, PlayerRoundTable& t, int players, int rounds) {
  ItemReader r(in);
  return ReadPlayerRoundItems(r, t, players, rounds);
}

std::vector<FinalStandingsLine> FinalStandingsLines(const Model& m) {
  const Tournament& t = m.T;
  std::vector<FinalStandingsLine> lines;
  const int n = t.PlayerCount;
  for (int pos = 1; pos <= n && pos < static_cast<int>(t.Standings.size()); ++pos) {
    const StandingsRow& row = t.Standings[static_cast<std::size_t>(pos)];
    const int pno = row.PlayerNo;
    if (!IsActivePlayer(t, pno)) continue;
    FinalStandingsLine line;
    line.Items = {static_cast<double>(pno), row.Points, row.Resistance};
    if (t.Setup.TiebreakSystem == WinPercentage) {
      for (int v : {9, 4, 6, 7, 8, 10, 14})
        line.Items.push_back(pno <= t.TiebreakWork.Players() ? t.TiebreakWork.at(v, pno) : 0.0);
    } else {
      line.Items.push_back(row.Tiebreak1);
      line.Items.push_back(row.Tiebreak2);
      line.Items.push_back(row.Tiebreak3);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

void WriteFinalStandings(std::ostream& out, const std::vector<FinalStandingsLine>& lines) {
  ItemWriter w(out);
  for (const auto& line : lines) {
    for (double v : line.Items) w.Real(v);
    w.EndLine();
  }
}

void RecountPlayerCounters(Model& m) {
  Tournament& t = m.T;
  t.ActivePlayers = 0;
  t.Setup.DeletedCount = 0;
  t.Setup.DroppedCount = 0;
  for (int i = 1; i <= t.PlayerCount; ++i) {
    const PlayerRecord* r = PlayerRecordOf(t, i);
    if (r == nullptr) continue;
    const int status = r->StatusCode;
    if (status == StatusActive)
      ++t.ActivePlayers;
    else if (status == StatusDeleted)
      ++t.Setup.DeletedCount;
    else
      ++t.Setup.DroppedCount;
  }
}

TableLoadResult LoadPreRegistrations(Model& m, Platform& p) {
  Tournament& t = m.T;
  t.PreRegs.assign(1, PreRegRecord{});
  t.PreRegCount = 0;
  t.PreRegFileUnreadable = false;
  const FileReadResult file = ReadWholeFile(t.PreRegPath);
  if (file.Status == ReadStatus::Missing) return TableLoadResult::Missing;
  if (file.Status == ReadStatus::Denied) {
    ShowSystemError(m, p, file.ErrorText);
    t.PreRegFileUnreadable = true;
    return TableLoadResult::Denied;
  }
  t.PreRegFileUnreadable = true;  // until the whole file has been read
  if (file.Status != ReadStatus::Ok) return TableLoadResult::Malformed;
  std::istringstream in(file.Content);
  ItemReader r(in);
  std::vector<PreRegRecord> list(1);
  const int capacity = t.Setup.Capacity > 0 ? t.Setup.Capacity : PlayerCapacity;
  while (!r.AtEnd() && static_cast<int>(list.size()) - 1 < capacity) {
    PreRegRecord rec;
    if (!ReadPreRegRecord(r, rec)) return TableLoadResult::Malformed;  // none taken
    if (t.Setup.RatingAdjusting == 1 && rec.Rating == 0) rec.Rating = DefaultRating;
    list.push_back(std::move(rec));
  }
  t.PreRegs = std::move(list);
  t.PreRegCount = static_cast<int>(t.PreRegs.size()) - 1;
  t.PreRegFileUnreadable = false;
  return TableLoadResult::Loaded;
}

namespace {

// The players of the player file `content` into `list` (1-based), at most
// `capacity`. Every writer ends each line: a last line without its line end
// is what a stop in the middle of an append leaves. It is left out, and the
// user told once; every whole line before it stands. A full field is told
// too. False when a line is malformed. `wholeFile` tells whether `list`
// holds every line of the file.
bool ReadPlayerList(const Model& m, Platform& p, std::string& content, int capacity,
                    std::vector<PlayerRecord>& list, bool& wholeFile) {
  const bool cut = DropCutLastLine(content);
  if (cut) ShowText(m, p, GetOwnText(OwnText::PlayerFileLastLineCut, m.Language), MsgIcon::Exclamation);
  std::istringstream in(content);
  ItemReader r(in);
  list.assign(1, PlayerRecord{});
  while (!r.AtEnd()) {
    PlayerRecord rec;
    const int position = static_cast<int>(list.size());
    if (!TakePlayerLine(m.T, r, position, rec)) return false;
    list.push_back(std::move(rec));
    if (position >= capacity) {
      ShowText(m, p,
               Msg(m, MsgSorryMaximumNumberOfPlayers) + LineBreak + std::to_string(capacity) +
                   Msg(m, MsgPlayersHaveBeenReadThe));
      break;
    }
  }
  wholeFile = !cut && r.AtEnd();
  return true;
}

// A round file into `table`: `readItems` reads the field's `blocks` blocks
// of `perBlock` items from the reader. A missing file is no round, which is
// sound only while `roundDrawn` is false; a file that cannot be read is
// refused. Only zeros may stand beyond the field, and while no round is
// drawn a file of zeros saved for a field of another size (players enrolled
// since) stands for "no round drawn": the table is cleared. False when the
// file is refused.
template <typename Table, typename ReadItems>
bool ReadRoundFile(const FileReadResult& file, bool roundDrawn, long long blocks, int perBlock, Table& table,
                   ReadItems readItems) {
  if (file.Status == ReadStatus::Missing) return !roundDrawn;
  if (file.Status != ReadStatus::Ok) return false;
  std::istringstream in(file.Content);
  ItemReader r(in);
  if (readItems(r) && ZerosAfter(r, blocks * perBlock, perBlock)) return true;
  if (roundDrawn || !AllZeros(file.Content, perBlock)) return false;
  table.Clear();
  return true;
}

// The lines of the first tournament's player file, into PartnerPlayerCount
// of the second tournament; 0 when the file cannot be read (a denied access
// shows the system's text).
void CountPartnerPlayers(Model& m, Platform& p) {
  Tournament& t = m.T;
  const FileReadResult partner = ReadWholeFile(TournamentFilePath(m, t.Round.PartnerCode, PlayersSuffix));
  t.PartnerPlayerCount = 0;
  if (partner.Status == ReadStatus::Denied) ShowSystemError(m, p, partner.ErrorText);
  if (partner.Status != ReadStatus::Ok) return;
  std::istringstream in(partner.Content);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) ++t.PartnerPlayerCount;
  }
}

}  // namespace

bool LoadTournamentData(Model& m, Platform& p) {
  Tournament& t = m.T;
  const int d = t.Round.CurrentRound;
  const int capacity = t.Setup.Capacity > 0 ? t.Setup.Capacity : PlayerCapacity;
  const int maxRounds = t.Setup.MaxRounds;

  // The counters were read before the setup; together they must fit the
  // round dimension before anything is dimensioned or indexed by them.
  if (!RoundCountersFitSetup(t)) {
    ShowMsg(m, p, MsgUnknownTournamentCodeOrWrong, MsgIcon::Critical, MsgButtons::Ok, true);
    t.TournamentOpen = 0;
    return false;
  }
  // Nothing is written until every file has been read and the counters
  // agree with the tables: an opening that fails leaves the files as it
  // found them.
  const auto fail = [&](int msg, const FileReadResult& file) {
    ShowOpenFailure(m, p, msg, file);
    t.TournamentOpen = 0;
    return false;
  };

  // The second tournament of a double takes the first one's players until its
  // own first round is drawn; its own match file, not only its round-state
  // file, must show that no round is drawn.
  const FileReadResult matchFile = ReadWholeFile(t.MatchTablePath);
  const bool copyFromPartner = t.Round.DoubleRole == 2 && d == 0 && IsTournamentCode(t.Round.PartnerCode) &&
                               !MatchFileMayHoldTables(matchFile, maxRounds);
  const std::string readPath =
      copyFromPartner ? TournamentFilePath(m, t.Round.PartnerCode, PlayersSuffix) : t.PlayersPath;

  t.Players.assign(1, PlayerRecord{});
  t.PlayerCount = 0;
  t.ActivePlayers = 0;
  t.Setup.DeletedCount = 0;
  t.Setup.DroppedCount = 0;

  FileReadResult file = ReadWholeFile(readPath);
  bool playersRead = false;
  t.PlayerLinesOnFile = -1;
  if (file.Status == ReadStatus::Ok) {
    std::vector<PlayerRecord> list;
    bool wholeFile = false;
    if (!ReadPlayerList(m, p, file.Content, capacity, list, wholeFile) || (d > 0 && list.size() == 1))
      return fail(MsgFileOfPlayersNotFound, file);
    t.Players = std::move(list);
    t.PlayerCount = static_cast<int>(t.Players.size()) - 1;
    RecountPlayerCounters(m);
    playersRead = true;
    if (!copyFromPartner && wholeFile) t.PlayerLinesOnFile = t.PlayerCount;
  } else if (file.Status != ReadStatus::Missing || d > 0) {
    // Only a missing file before the first draw means "no players yet".
    return fail(MsgFileOfPlayersNotFound, file);
  } else if (!copyFromPartner) {
    t.PlayerLinesOnFile = 0;
  }
  if (copyFromPartner && playersRead) KeepOwnPlayersBeyondPartner(m, t.PlayersPath, capacity);
  const int n = t.PlayerCount;
  const int slots = SlotCount(t);

  // A pre-registration file that exists but cannot be read leaves the
  // tournament open without pre-registrations; the user is told once here,
  // and SavePreRegistrations keeps the file for him to mend.
  if (t.Round.DoubleRole == 0 && LoadPreRegistrations(m, p) == TableLoadResult::Malformed)
    ShowPreRegFileUnreadable(m, p);

  // Read for the whole capacity; once a round is known to be complete the
  // tables keep the field only.
  t.Matches.Resize(maxRounds, capacity / 2 + 1);
  t.PlayerRounds.Resize(maxRounds, capacity);

  // A match file that exists must be read, also before the first draw.
  if (!ReadRoundFile(matchFile, d > 0, slots, 6 * maxRounds, t.Matches,
                     [&](ItemReader& r) { return ReadMatchTableItems(r, t.Matches, slots, maxRounds, n); }))
    return fail(MsgMatchFileNotFoundOr, matchFile);

  // The counters are those that the tables bear out. Tables that no step of
  // the program leaves behind are refused rather than counted into a state
  // that a later recount would make worse.
  const RoundCount count = CountRoundsFromTables(t);
  if (!count.Sound) return fail(MsgMatchFileNotFoundOr, FileReadResult{ReadStatus::Failed, {}, {}});
  const bool recounted = count.Drawn != d || count.Completed != t.Round.RoundsCompleted;
  t.Round.CurrentRound = count.Drawn;
  t.Round.RoundsCompleted = count.Completed;
  // Results entered with Auto Save are on file before the counter that
  // tells of them: the tables know whether the pending round has results.
  t.Round.LastResultsRound = count.WithResults;

  const FileReadResult roundsFile = ReadWholeFile(t.PlayerRoundsPath);
  if (!ReadRoundFile(roundsFile, count.Drawn > 0, n, 2 * maxRounds, t.PlayerRounds,
                     [&](ItemReader& r) { return ReadPlayerRoundItems(r, t.PlayerRounds, n, maxRounds); }))
    return fail(MsgMatchRecordsNotFoundOr, roundsFile);
  if (count.Completed > 0) {
    KeepCells(t.Matches, maxRounds, slots + 1);
    KeepCells(t.PlayerRounds, maxRounds, n);
  }

  // Every file is read: now the counters are written, in one save.
  {
    SaveTransaction save(m, p);
    if (playersRead) SaveSetup(m, p);
    if (copyFromPartner && playersRead) SavePlayers(m, p);
    if (recounted) SaveRoundState(m, p);
    if (!save.Commit()) t.PlayerLinesOnFile = -1;  // the player file is not known to hold them
  }
  if (recounted) {
    ShowText(m, p,
             GetOwnText(OwnText::RoundsCountedAgain, m.Language) + LineBreak +
                 GetOwnText(OwnText::RoundsDrawn, m.Language) + std::to_string(count.Drawn) +
                 GetOwnText(OwnText::RoundsCompleted, m.Language) + std::to_string(count.Completed) + ".",
             MsgIcon::Information);
  }

  if (t.Round.DoubleRole == 2 && IsTournamentCode(t.Round.PartnerCode)) CountPartnerPlayers(m, p);
  return true;
}

namespace {
// The player file whole from PlayerRecords 1..PlayerCount.
bool WritePlayerFile(Model& m, Platform& p) {
  std::ostringstream out;
  WritePlayers(out, m.T.Players, m.T.PlayerCount);
  return WriteFileOrSayWhy(m, p, m.T.PlayersPath, out.str());
}
}  // namespace

bool SavePlayers(Model& m, Platform& p) {
  Tournament& t = m.T;
  if (t.PlayerCount == 0) return true;
  Hourglass hourglass(p);
  if (t.Setup.RatingAdjusting == 1)
    for (int i = 1; i <= t.PlayerCount; ++i)
      if (t.Players.at(static_cast<std::size_t>(i)).Rating == 0)
        t.Players[static_cast<std::size_t>(i)].Rating = DefaultRating;
  SaveTransaction save(m, p);
  if (WritePlayerFile(m, p)) SaveSetup(m, p);
  if (!save.Commit()) return false;
  t.PlayerLinesOnFile = t.PlayerCount;
  return true;
}

bool SaveMatchTableAs(Model& m, Platform& p, const std::string& path) {
  Hourglass hourglass(p);
  std::ostringstream out;
  WriteMatchTable(out, m.T.Matches, SlotCount(m.T), m.T.Setup.MaxRounds);
  return WriteFileOrSayWhy(m, p, path, out.str());
}

bool SaveMatchTable(Model& m, Platform& p) { return SaveMatchTableAs(m, p, m.T.MatchTablePath); }

bool SavePlayerRoundTable(Model& m, Platform& p) {
  Hourglass hourglass(p);
  std::ostringstream out;
  WritePlayerRoundTable(out, m.T.PlayerRounds, m.T.PlayerCount, m.T.Setup.MaxRounds);
  return WriteFileOrSayWhy(m, p, m.T.PlayerRoundsPath, out.str());
}

bool SaveFinalStandings(Model& m, Platform& p) {
  if (m.T.Round.RoundsCompleted == 0) return true;
  std::ostringstream out;
  WriteFinalStandings(out, FinalStandingsLines(m));
  return WriteFileOrSayWhy(m, p, m.T.FinalStandingsPath, out.str());
}

bool SavePreRegistrations(Model& m, Platform& p, const std::vector<PreRegRecord>& preRegs, int count) {
  if (m.T.PreRegFileUnreadable) {
    ShowPreRegFileUnreadable(m, p);
    return false;
  }
  std::vector<PreRegRecord> list(1);
  for (int i = 1; i <= count; ++i) {
    PreRegRecord rec = preRegs.at(static_cast<std::size_t>(i));
    if (m.T.Setup.RatingAdjusting != 1) rec.Rating = 0;
    if (m.T.Setup.Sanctioned != 1) rec.MemberNo = " ";
    list.push_back(std::move(rec));
  }
  std::ostringstream out;
  WritePreRegistrations(out, list, count);
  return WriteFileOrSayWhy(m, p, m.T.PreRegPath, out.str());
}

bool AppendPlayer(Model& m, Platform& p, const PlayerRecord& rec) {
  // The line goes right after those of the players before him, or the
  // whole file is written (a line cut short or a player not yet saved would
  // put it in another player's place).
  Tournament& t = m.T;
  if (t.PlayerLinesOnFile != t.PlayerCount - 1 || rec.PlayerNo != t.PlayerCount) {
    if (!WritePlayerFile(m, p)) return false;
  } else {
    std::ostringstream out;
    WritePlayerLine(out, rec);
    if (!AppendFileOrSayWhy(m, p, t.PlayersPath, out.str())) return false;
  }
  t.PlayerLinesOnFile = t.PlayerCount;
  return true;
}

}  // namespace tavrock
