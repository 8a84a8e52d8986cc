#pragma once
// What the text boxes of every window share.

#include <string>

class QLineEdit;

namespace tavrock {
class Platform;

// Makes a text box refuse the double quote and the line breaks that the
// tournament files cannot carry: the beep sounds, the character is taken out
// and the focus stays in the box.
void RefuseForbiddenCharacters(QLineEdit* box, Platform& platform);

// The text a point value shows in its box: whole numbers without decimals.
std::string PointValueText(double value);

}  // namespace tavrock
