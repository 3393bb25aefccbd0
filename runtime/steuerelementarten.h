#pragma once
// What the form translation does with each kind of control: which properties carry a
// numbered text, where the number stands (in the text itself, in the `Tag`, in an item's
// `Tag` or tooltip), and what becomes of the tooltips. A kind is known by its type name;
// every kind without a row of its own is treated by `Sonstige_Art`.

#include <span>

namespace Sprachemodul {

// When a step runs. "Schalter" is `Tooltips_anzeigen` being 1; "Host" is a form named
// "Container", the host's own main window.
enum class Wenn {
  Immer,
  Schalter,
  OhneSchalter,
  SchalterOderHost,
  WederSchalterNochHost,
  OhneSchalterAusserInTranslate,  // the editor keeps a text box's own tooltip
  NurImWortschatz,                // the lexicon's fonts use the Western character set
};

enum class Regel {
  Nachschlagen,             // the property's text is looked up
  NachschlagenOhneTrenner,  // looked up unless it is the separator "-"
  AusEigenerZahl,           // the entry of the number at the text's start, when above 0
  AusTag,                   // the entry of the number at the start of `quelle`, read as a
                            // 16-bit number (beyond that: 0), when above 0
  AusPostenzahl,            // the entry of `quelle` converted to a 16-bit number as a whole;
                            // no such number leaves the property as it is
  Leeren,                   // the empty text
  Setzen,                   // `wert`
  Jeder,                    // `posten` for each item of the collection `eigenschaft`
};

struct Schritt {
  Wenn wenn;
  Regel regel;
  const char16_t* eigenschaft;       // the property written, or the collection
  const char16_t* quelle = nullptr;  // the property that holds the number
  int wert = 0;
  std::span<const Schritt> posten = {};
};

struct Steuerelementart {
  const char16_t* typname;
  std::span<const Schritt> texte;
  std::span<const Schritt> tooltips;  // run after the texts
};

// The kinds that have rows of their own, one row per type name.
std::span<const Steuerelementart> Steuerelementarten();
// The row of every other kind (its type name is empty).
const Steuerelementart& Sonstige_Art();

}  // namespace Sprachemodul
