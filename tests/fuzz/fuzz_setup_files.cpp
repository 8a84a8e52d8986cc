// The setup and round-state readers over any bytes. A setup read and
// written again reads back as itself, and its normalised form keeps the
// ranges that the program relies on; a round state that the reader accepts
// holds counters the program can index by, and reads back as written.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "core/files/setup_files.h"
#include "core/model.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrock;
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  {
    SetupRecord read;
    std::istringstream in(bytes);
    ReadSetup(in, read);
    std::ostringstream once;
    WriteSetup(once, read);
    SetupRecord again;
    std::istringstream back(once.str());
    ReadSetup(back, again);
    std::ostringstream twice;
    WriteSetup(twice, again);
    FUZZ_CHECK(once.str() == twice.str());

    Model m;
    m.T.Setup = read;
    NormaliseSetup(m);
    DeriveSetupValues(m.T);
    const SetupRecord& s = m.T.Setup;
    FUZZ_CHECK(s.PointConversion <= 1);
    FUZZ_CHECK(s.TournamentLanguage >= 1 && s.TournamentLanguage <= 3 && m.Language == s.TournamentLanguage);
    FUZZ_CHECK(s.Capacity == PlayerCapacity);
    FUZZ_CHECK(s.PointConversion != 0 || (s.TiebreakSystem == 0 && s.UkScoring == 0));
  }

  {
    RoundState read;
    std::istringstream in(bytes);
    if (ReadRoundState(in, read)) {
      const int d = read.CurrentRound, c = read.RoundsCompleted;
      FUZZ_CHECK(c >= 0 && c <= d && d <= c + 1 && d <= MaxMaxRounds);
      FUZZ_CHECK(read.MaxPlayers >= 0 && read.MaxPlayers <= PlayerCapacity);
      FUZZ_CHECK(read.DoubleRole == 0 || read.DoubleRole == 2);
      FUZZ_CHECK(read.PartnerCode.size() == 4);
      std::ostringstream out;
      WriteRoundState(out, read);
      RoundState again;
      std::istringstream back(out.str());
      FUZZ_CHECK(ReadRoundState(back, again));
      FUZZ_CHECK(again.CurrentRound == d && again.RoundsCompleted == c &&
                 again.MaxPlayers == read.MaxPlayers);
      FUZZ_CHECK(again.DoubleRole == read.DoubleRole && again.LastResultsRound == read.LastResultsRound);
      FUZZ_CHECK(again.CutRound == read.CutRound);
    }
  }
  return 0;
}
