#pragma once
// Text rules of the host's BASIC that the programs rely on: trimming blanks only (tabs and
// line ends stay), the digits and the number at the start of a text, and whether a text is a
// whole number.

#include <QString>
#include <QStringView>
#include <optional>

namespace values {

// The text without the blanks (spaces) at both ends.
QStringView trimBlanks(QStringView text);

// Upper case letter by letter, so that a letter whose upper case is two ("ß") stays one.
QString upperLetterByLetter(QStringView text);

// The digits at the start of the text, leading blanks skipped: "  10 Fertig" gives "10",
// "1abc" gives "1", "abc" and "-5" give nothing.
QStringView leadingDigits(QStringView text);

// The text as a whole number when all of it, blanks trimmed at both ends, is one: an
// optional sign and digits (" 1 " gives 1; "1abc", "1.0", "" and a number beyond 64 bits
// give nothing).
std::optional<qint64> wholeNumber(QStringView text);

// The number at the start of a text as the host's Val reads it: blanks, tabs and line ends
// anywhere in it are skipped, "." is the decimal sign, a sign and an exponent (E or D) are
// taken; 0 when the text does not begin with a number (" 12 3abc" gives 123, "-4.5e1x" -45).
double numberAtStart(QStringView text);

// A version text's number: the number at its start read up to its second point, so "4.9.3"
// gives 4.9 and "5.0.12" gives 5; 0 when the text does not begin with a number.
double versionNumber(QStringView text);

}  // namespace values
