// The program's own texts: each in English, German and French.
#include "messages/own_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrock {
namespace {

// Walks the OwnText values from 0 up to End, so they must stay contiguous with End last. Unlike
// catalogue entries, these texts may not read the English one in German or French.
TEST(OwnTexts, EachTextHasItsThreeLanguages) {
  for (int i = 0; i < static_cast<int>(OwnText::End); ++i) {
    SCOPED_TRACE(i);
    const OwnText text = static_cast<OwnText>(i);
    const std::string& english = GetOwnText(text, 1);
    EXPECT_FALSE(english.empty());
    EXPECT_NE(GetOwnText(text, 2), english);
    EXPECT_NE(GetOwnText(text, 3), english);
    EXPECT_FALSE(GetOwnText(text, 2).empty());
    EXPECT_FALSE(GetOwnText(text, 3).empty());
  }
}

// An unknown language falls back to English, so a caller still gets words.
TEST(OwnTexts, LanguageOutOfRangeIsEnglish) {
  for (int language : {0, 4})
    EXPECT_EQ(GetOwnText(OwnText::AllCodesInUse, language),
              "Every tournament code is in use in this data directory.");
}

}  // namespace
}  // namespace tavrock
