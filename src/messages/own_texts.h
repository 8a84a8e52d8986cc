#pragma once
// The program's own texts that the catalogue has no entry for, by name, in
// English, German and French (1, 2, 3, as the catalogue's languages).
// Texts are Windows-1252; a carriage return separates the lines of a text.

#include <string>

namespace tavrock {

enum class OwnText {
  // The opening left out the last line of the player file: it had no line
  // end, as a stop in the middle of saving a player leaves it.
  PlayerFileLastLineCut,
};

// The text in the language; English for a language out of range.
const std::string& GetOwnText(OwnText text, int language);

}  // namespace tavrock
