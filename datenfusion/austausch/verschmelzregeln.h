#pragma once
// What the merge of each kind of record treats, as a table beside the kinds of
// datensatzarten.h: by default a field is treated by its type (byte and integer fields as
// numbers where the kind merges them, text fields as texts, the kind's memo field by the memo
// rule, every other type untouched); the exceptions name their fields.

#include <QString>
#include <span>

namespace Verschmelzregeln {

enum class Behandlung {
  nach_Typ,
  auslassen,    // neither merged nor reported
  Ereignisart,  // a number whose line names the source's event type
  Vorkommen,    // the occurrence letters of a name word, joined
  Pfad,         // a file path kept in a memo field, merged as a plain text
  nur_melden,   // left as it is, a differing source value reported
};

struct Ausnahme {
  const char16_t* feld;  // compared without regard to case, as the engine compares names
  Behandlung behandlung;
};

struct Regel {
  char16_t buchstabe;
  bool Zahlen;  // byte and integer fields are merged
  // The memo field joined by the memo rule; nullptr: every memo field, each into itself. The
  // kind's other memo fields are left as they are and reported.
  const char16_t* memo;
  std::span<const Ausnahme> ausnahmen;
  // The field that names a record of the kind in a report (the person's list line for
  // persons); nullptr for events, whose one-line text is built.
  const char16_t* Namensfeld;
};

// The rule of the kind letter; nullptr for any other letter.
const Regel* Regel_von(char16_t buchstabe);
// How the rule treats a field of that name: an exception, else nach_Typ.
Behandlung Behandlung_von(const Regel& regel, const QString& feld);

}  // namespace Verschmelzregeln
