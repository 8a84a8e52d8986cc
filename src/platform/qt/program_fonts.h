#pragma once
// The program's fonts. They are asked for by family name, never left to
// whatever the machine maps a generic name to, so that windows size
// themselves and printouts look the same on every desk: the Liberation
// faces of Debian's fonts-liberation2 (scripts/deps.sh installs them), whose
// metrics match Arial and Courier New, the faces the window layouts and the
// fixed-pitch lists were drawn for.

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

// Makes the window family at kWindowPoints the application's font. Called
// once, right after the QApplication exists, by every program that shows
// the windows.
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
