/*
 * Converts between Windows-1252 bytes and Unicode, and decodes text from outside into that code
 * page. Both directions read one table for 0x80 to 0x9F, so they stay inverse to each other.
 * Decoding checks the whole input first and converts it character by character if it is
 * well-formed UTF-8.
 */
#include "platform/code_page.h"

#include <array>
#include <cstddef>

namespace tavrock {

namespace {

// Unicode of the bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The length of the UTF-8 sequence at `i` and its code point; 0 when the
// bytes there are not a well-formed sequence.
std::size_t Utf8Sequence(std::string_view s, std::size_t i, char32_t& code) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  std::size_t len = 0;
  char32_t min = 0;
  if (b0 < 0x80) {
    code = b0;
    return 1;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    // The lead byte gives the length, the top bits of the code and the smallest code that needs
    // that length. 0xC0 and 0xC1 are left out, since they could only begin overlong forms.
    len = 2, code = b0 & 0x1Fu, min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3, code = b0 & 0x0Fu, min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4, code = b0 & 0x07u, min = 0x10000;
  } else {
    return 0;
  }
  // Tested before the loop, which would otherwise read past the end of a cut-off sequence.
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const unsigned char b = byte(i + k);
    if ((b & 0xC0u) != 0x80u) return 0;
    // E2 82 AC, the euro sign, runs 0x2, 0x82, 0x20AC; UnicodeToCodePage then finds it at index 0
    // and gives 0x80.
    code = (code << 6) | (b & 0x3Fu);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

char32_t CodePageToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80u];
  return byte;
}

char UnicodeToCodePage(char32_t code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
    return static_cast<char>(static_cast<unsigned char>(code));
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == code) return static_cast<char>(static_cast<unsigned char>(0x80 + i));
  }
  return '?';
}

bool IsControlCharacter(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7F;
}

bool IsValidUtf8(std::string_view bytes) {
  char32_t code = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t len = Utf8Sequence(bytes, i, code);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

std::string DecodeImportedText(std::string_view bytes) {
  if (!IsValidUtf8(bytes)) return std::string(bytes);
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::string out;
  out.reserve(bytes.size());
  char32_t code = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    // The length cannot be 0 after the check above; a 0 would hold the loop in place for good.
    i += Utf8Sequence(bytes, i, code);
    out.push_back(UnicodeToCodePage(code));
  }
  return out;
}

}  // namespace tavrock
