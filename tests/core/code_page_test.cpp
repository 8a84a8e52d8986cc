/*
 * Checks the Windows-1252 conversion in both directions, and that imported text is converted from
 * UTF-8 when valid and otherwise kept byte for byte.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace tavrock {

TEST(CodePage, EveryByteMapsToUnicodeAndBack) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    EXPECT_EQ(static_cast<unsigned char>(UnicodeToCodePage(CodePageToUnicode(byte))), byte) << b;
  }
  EXPECT_EQ(CodePageToUnicode(0x80), U'\u20AC');
  EXPECT_EQ(UnicodeToCodePage(U'\u0141'), '?');
}

TEST(CodePage, ImportedTextIsUtf8OnlyWhenItIsValidUtf8) {
  // The byte order mark is dropped.
  EXPECT_EQ(DecodeImportedText("\xEF\xBB\xBFM\xC3\xBCller \xE2\x82\xAC"), "M\xFCller \x80");
  EXPECT_EQ(DecodeImportedText("M\xFCller"), "M\xFCller");  // a lone high byte: Windows-1252
  EXPECT_EQ(DecodeImportedText("\xC0\xAF"), "\xC0\xAF");    // an overlong form is no UTF-8
  // One character of four bytes has no Windows-1252 code and becomes one question mark.
  EXPECT_EQ(DecodeImportedText("\xF0\x9F\x98\x80 ok"), "? ok");
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // a surrogate
  EXPECT_TRUE(IsValidUtf8("plain"));
}

}  // namespace tavrock
