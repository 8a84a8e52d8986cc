#pragma once
// The one conversion between the program's texts (std::string in
// Windows-1252, one byte per character) and QString. Every text that crosses
// into or out of a Qt widget goes through these two.

#include <QString>
#include <string>

namespace tavrock {

// Windows-1252 bytes to Unicode. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 control of the
// same value, so they survive a round trip.
QString ToQString(const std::string& text);

// Unicode to Windows-1252; a character the code page cannot hold becomes "?".
// A surrogate pair counts as one character (one "?").
std::string FromQString(const QString& text);

// File paths are not texts: they cross in the file system's own encoding.
QString PathToQString(const std::string& path);
std::string PathFromQString(const QString& path);

}  // namespace tavrock
