#include "messages/own_texts.h"

#include <array>

namespace tavrock {

namespace {

struct Texts {
  OwnText Name;
  std::array<std::string, 3> ByLanguage;  // English, German, French
};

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
};

}  // namespace

const std::string& GetOwnText(OwnText text, int language) {
  const int index = language >= 1 && language <= 3 ? language - 1 : 0;
  for (const Texts& t : kTexts)
    if (t.Name == text) return t.ByLanguage[static_cast<std::size_t>(index)];
  static const std::string empty;
  return empty;
}

}  // namespace tavrock
