/*
 * Looks up the program's own texts in a constant table by name and language. GetOwnText scans
 * kTexts for the name and returns a reference into the matching row, so no text is copied and no
 * fill step has to run first. Pieces of sentences keep their blanks and quotes here, because they
 * are joined directly to the values around them.
 */
#include "messages/own_texts.h"

#include <array>

namespace tavrock {

namespace {

struct Texts {
  OwnText Name;
  std::array<std::string, 3> ByLanguage;  // English, German, French
};

// The first French text breaks its literal after some \xE9 escapes: a hex escape takes in every
// hex digit that follows, so \xE9 directly before "e" would be read as \xE9e. Octal escapes such
// as \351 end after three digits and need no break.
const Texts kTexts[] = {
    {OwnText::PlayerFileLastLineCut,
     {"The last line of the file of players was cut short (the program was stopped while it saved a player) "
      "and has been left out.\rPlease enrol that player again.",
      "Die letzte Zeile der Spielerdatei war abgeschnitten (das Programm wurde beim Speichern eines Spielers "
      "unterbrochen) und wurde ausgelassen.\rBitte melden Sie diesen Spieler erneut an.",
      "La derni\xE8re ligne du fichier des joueurs \xE9tait coup\xE9"
      "e (le programme a \xE9t\xE9 arr\xEAt\xE9 "
      "pendant l'enregistrement d'un joueur) et a \xE9t\xE9 laiss\xE9"
      "e de c\xF4t\xE9.\rVeuillez inscrire ce "
      "joueur \xE0 nouveau."}},
    {OwnText::RoundsCountedAgain,
     {"The rounds of this tournament have been counted again from its match file.",
      "Die Runden dieses Turniers wurden anhand seiner Paarungsdatei neu gez\344hlt.",
      "Les rondes de ce tournoi ont \351t\351 recompt\351es d'apr\350s son fichier des matches."}},
    {OwnText::RoundsDrawn, {"Rounds drawn: ", "Ausgeloste Runden: ", "Rondes appari\351es : "}},
    {OwnText::RoundsCompleted,
     {", rounds completed: ", ", abgeschlossene Runden: ", ", rondes effectu\351es : "}},
    {OwnText::AllCodesInUse,
     {"Every tournament code is in use in this data directory.",
      "Alle Turniercodes sind in diesem Datenverzeichnis vergeben.",
      "Tous les codes de tournoi sont utilis\351s dans ce r\351pertoire de donn\351es."}},
    {OwnText::BackupFailed,
     {"These files could not be copied to drive A:",
      "Diese Dateien konnten nicht auf Laufwerk A: kopiert werden:",
      "Ces fichiers n'ont pas pu \352tre copi\351s sur le lecteur A:"}},
    {OwnText::CloseWindowFirst,
     {"Please close the window \"", "Bitte schlie\337en Sie zuerst das Fenster \"",
      "Veuillez d'abord fermer la fen\352tre \""}},
    {OwnText::CloseWindowFirstEnd, {"\" first.", "\".", "\"."}},
};

}  // namespace

const std::string& GetOwnText(OwnText text, int language) {
  // Language 3 becomes index 2; 0 or 7 becomes index 0, English.
  const int index = language >= 1 && language <= 3 ? language - 1 : 0;
  for (const Texts& t : kTexts)
    if (t.Name == text) return t.ByLanguage[static_cast<std::size_t>(index)];
  // Reached for a name without a row, such as End.
  static const std::string empty;
  return empty;
}

}  // namespace tavrock
