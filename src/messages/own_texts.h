#pragma once
// The program's own texts that the catalogue has no entry for, by name, in
// English, German and French (1, 2, 3, as the catalogue's languages).
// Texts are Windows-1252; a carriage return separates the lines of a text.
// A text that ends in a blank or a quote is a piece that the caller
// completes, as catalogue texts are.

#include <string>

namespace tavrock {

enum class OwnText {
  // The opening left out the last line of the player file: it had no line
  // end, as a stop in the middle of saving a player leaves it.
  PlayerFileLastLineCut,
  // The opening took the round counters from the tables: the first line,
  // then "Rounds drawn: " D ", rounds completed: " C ".".
  RoundsCountedAgain,
  RoundsDrawn,
  RoundsCompleted,
  // Creation found no free tournament code.
  AllCodesInUse,
  // The first line of the box that names the files a back-up could not
  // copy; the names follow, one a line.
  BackupFailed,
  // The pre-registration import waits for the entry window to close:
  // CloseWindowFirst, the window's caption, CloseWindowFirstEnd.
  CloseWindowFirst,
  CloseWindowFirstEnd,
  End,  // not a text: one past the last
};

// The text in the language; English for a language out of range.
const std::string& GetOwnText(OwnText text, int language);

}  // namespace tavrock
