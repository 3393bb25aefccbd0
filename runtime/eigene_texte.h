#pragma once
// Our own texts (numbers from 90000 up), compiled in from the kit's catalogue at build time,
// so that they show on a host's language table that lacks them; `Sprachemodul::Text_holen`
// takes one only when the host's table has no entry for its number.

#include <QString>

#include <optional>
#include <span>

namespace Sprachemodul {

struct Eigener_Text {
  int nummer;
  const char* deutsch;  // UTF-8
  const char* english;
};
// Sorted by number.
std::span<const Eigener_Text> Eigene_Texte();

// The text of ours under that number in the language (a language column's name), in German
// where the catalogue has no text in it; nothing when the number is not one of ours.
std::optional<QString> Eigener_Text_holen(int nummer, const QString& sprache);

}  // namespace Sprachemodul
