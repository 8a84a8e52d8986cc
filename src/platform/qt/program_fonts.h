#pragma once
// The program's fonts. They are asked for by family name, never left to
// whatever the machine maps a generic name to, so that windows size
// themselves and printouts look the same on every desk: the Liberation
// faces, whose metrics match Arial and Courier New, the faces the window
// layouts and the fixed-pitch lists were drawn for. The program carries
// them (src/platform/qt/fonts, under their licence there), regular and
// bold, and makes them its own at start-up, so no desk needs them
// installed.

#include <QFont>
#include <QString>

#include "platform/platform.h"

namespace tavrock {

// "Liberation Sans": captions, labels, buttons, lists, grids, message boxes.
QString WindowFamily();
// "Liberation Mono": the fixed-pitch lists and the printouts.
QString FixedFamily();

// The windows' size of type.
inline constexpr double kWindowPoints = 9;

// Adds the program's own faces (once) and makes the window family at
// kWindowPoints the application's font. Called right after the
// QApplication exists by every program that shows the windows.
void UseProgramFonts();

// The window family at `points` (the status window's 8.25, say).
QFont WindowFont(double points);
// The fixed-pitch family, upright and of normal weight, at `points`.
QFont FixedFont(double points);

// The face a printer font stands for: the reports' default "Courier" is the
// fixed-pitch family (its metric twin), any other name is taken as it is.
// Only the name and the size count: the reports were laid out for a plain
// face, so it is always upright and of normal weight.
QFont PrinterQFont(const PrinterFont& font);

}  // namespace tavrock
