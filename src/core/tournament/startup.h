#pragma once
// The program's load step, as far as it concerns the model.

#include "core/model.h"

namespace tavrock {

inline constexpr const char* ProgramTitleText = "Tavrock 2.33";
inline constexpr const char* HeaderTitleText = "KRX 2.33";

// With ProgramDir set (ending in "/"): DataDir becomes ProgramDir; the
// titles are set; Language becomes 1; the catalogue is filled; then the
// data directory named in "krxdir" is taken when that file can be read (its
// text is not checked here: the selection window replaces a directory that
// cannot be reached). No tournament is open afterwards.
void StartUpModel(Model& m);

}  // namespace tavrock
