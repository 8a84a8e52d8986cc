#pragma once
// Every test that shows a window runs under the font configuration made
// from fonts.conf.in beside this file (the system's rules, only the
// program's own fonts), whatever FONTCONFIG_FILE said before, so that
// windows size themselves alike on every machine and in every way of
// running them (scripts/test.sh, ctest by hand, a scenario by hand).
// Call it before the QApplication exists: fontconfig is read once.

#include <cstdlib>

namespace tavrock::testing {

inline void PinTestFonts() { setenv("FONTCONFIG_FILE", TAVROCK_TEST_FONTS_CONF, 1); }

}  // namespace tavrock::testing
