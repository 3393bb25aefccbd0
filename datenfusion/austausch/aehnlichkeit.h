#pragma once
// The conditions that find, in the target, the records resembling a source record. Every
// text from the database goes in as a quoted literal, and in a prefix match its own pattern
// characters match only themselves; the engine compares texts without regard to case.

#include "platform/dao/value.h"

#include <QString>
#include <functional>

namespace Aehnlichkeit {

// The value of a source record's field by name; Null where it has none.
using Quellfeld = std::function<dao::Value(const QString& feld)>;

// The numeric value of a field as a number typed into a text reads; 0 for Null.
double Zahl(const dao::Value& wert);

// "feld = 'text'"; Null is the empty text.
QString gleich_Text(const QString& feld, const dao::Value& wert);
// "feld = 12"; Null is 0.
QString gleich_Zahl(const QString& feld, const dao::Value& wert);
// "feld LIKE 'text*'", the text's own * ? # [ matching themselves; Null is the empty text,
// which every value but a missing one begins with.
QString beginnt_mit(const QString& feld, const dao::Value& wert);

// Target persons whose surname and given name begin with the source's, born and died in
// the source's years where these are not 0.
QString Personenbedingung(const dao::Value& SURN, const dao::Value& GIVN, const dao::Value& Gjahr,
                          const dao::Value& Sjahr);

// " AND vjahr = 1850 AND vmonat = 3 ...": an event's date parts, year, then month, then day,
// each only while the one before it is known; empty without a year.
QString Datumsteile(const Quellfeld& quelle);

}  // namespace Aehnlichkeit
