#pragma once
// The program's 8-bit code page, Windows-1252, as a table: the one mapping
// between its bytes and Unicode. The Qt conversion of the windows and the
// decoder of files that come from outside both use it.

#include <string>
#include <string_view>

namespace tavrock {

// Unicode of a Windows-1252 byte. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) give the C1 control of the same
// value, so that they survive a round trip.
char32_t CodePageToUnicode(unsigned char byte);

// The Windows-1252 byte of a Unicode character; '?' when the code page
// cannot hold it.
char UnicodeToCodePage(char32_t code);

// The code page's control characters: 0x00 to 0x1F and DEL (0x7F). None
// belongs in a name or any other text the program keeps.
bool IsControlCharacter(char c);

// True when the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The text of a file chosen by the user, in the program's code page: UTF-8
// when the bytes are valid UTF-8 (a leading byte-order mark dropped), else
// Windows-1252 as it stands. Characters Windows-1252 cannot hold become "?".
std::string DecodeImportedText(std::string_view bytes);

}  // namespace tavrock
