#include "core/tournament/startup.h"

#include "core/files/setup_files.h"
#include "messages/message_table.h"

namespace tavrock {

void StartUpModel(Model& m) {
  m.DataDir = m.ProgramDir;
  m.ProgramTitle = ProgramTitleText;
  m.HeaderTitle = HeaderTitleText;
  m.Language = 1;
  FillMessageTable();
  if (std::optional<std::string> dir = ReadDataDirFile(m.ProgramDir)) {
    std::string dataDir = *dir;
    // The file may come from a system that writes backslashes.
    for (char& c : dataDir)
      if (c == '\\') c = '/';
    if (!dataDir.empty() && dataDir.back() != '/') dataDir += '/';
    m.DataDir = dataDir;
  }
  m.T = Tournament{};
}

}  // namespace tavrock
