#pragma once
// Which catalogue entries give a window and its controls their captions
// when the window loads in German or French. In English every window keeps
// its designed captions.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrock {

enum class CaptionForm {
  Entry,               // the entry's text
  AccessKey,           // "&" + the entry's text
  AccessKeyLessFirst,  // "&" + the entry's text without its first character
  AccessKeyLessLast,   // "&" + the entry's text without its last character
  Fixed,               // a text fixed in the code, the same in every language
};

struct CaptionRule {
  std::string_view control;  // objectName of the control; empty: the window itself
  CaptionForm form;
  int entry;                    // catalogue entry; 0 for a fixed text
  std::string_view fixed = {};  // the text of a Fixed rule
  int only_language = 0;        // 2 or 3: the rule holds in that language only
  int font_point_size = 0;      // above 0: the control's font size, set before the caption
};

// The rules of one window, found by its name (`frmSetup`, `hovedmenu`, ...);
// empty for a window that takes no captions from the catalogue.
std::span<const CaptionRule> WindowCaptionRules(std::string_view window);

struct Caption {
  std::string control;  // empty: the window itself
  std::string text;     // Windows-1252
  int font_point_size;  // 0: leave the font as designed
};

// The captions of a window that loads in the given language: empty unless
// the language is 2 (German) or 3 (French).
std::vector<Caption> CatalogueCaptions(std::string_view window, int language);

}  // namespace tavrock
