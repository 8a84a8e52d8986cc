#pragma once
// The objectNames of the windows that other windows find, close or refresh
// by name. A window sets its own objectName from here, and so does every
// window that closes it.

namespace FormName {

inline constexpr const char* Selection = "hovedmenu";
inline constexpr const char* Status = "Status";
inline constexpr const char* Create = "frmCreate";
inline constexpr const char* Setup = "frmSetup";
inline constexpr const char* Staff = "cstaff";
inline constexpr const char* Tiebreakers = "frmTie";
inline constexpr const char* PlayerEntry = "frmSpillere";
inline constexpr const char* ResultEntry = "frmResult";
inline constexpr const char* Standings = "frmStilling";
inline constexpr const char* SumOfRatiosBreakdown = "tie";
inline constexpr const char* WinPercentageBreakdown = "tie2";
inline constexpr const char* Help = "Help";
inline constexpr const char* Playoff = "frmPlayoff";
inline constexpr const char* PlayoffResults = "playoff2";
inline constexpr const char* DoubleTotals = "frmDouble";
inline constexpr const char* DrawDialog = "frmRunde";
inline constexpr const char* RoundChoice = "wr";
// Closed by a re-mix or a table swap, so they are built anew from the round.
inline constexpr const char* MatchProgramByTable = "frmM1";
inline constexpr const char* MatchProgramByPlayer = "frmM2";
inline constexpr const char* Remix = "freepair";
inline constexpr const char* CompleteEntry = "freepair2";
inline constexpr const char* TableSwap = "switch";
inline constexpr const char* SanctionedFiles = "frmTBFile";
inline constexpr const char* SanctionedReport = "frmTBreport";
inline constexpr const char* MasterList = "frmMaster";
inline constexpr const char* Summary = "tsummary";
inline constexpr const char* Queries = "frmInq";

}  // namespace FormName
