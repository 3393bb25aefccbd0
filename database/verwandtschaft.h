#pragma once
// Relationship helpers: the generation of an ancestor number and the table of relationship
// degrees read from the host's degree file.

#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

namespace AllgemeineModule {

// How often the number can be halved (integer part) before it becomes 0: the integer part of
// log2(n); 0 below 2.
int Generation_aus_Kekule(qint64 Kekule);

// The relationship degrees: per degree (from 1) two lines of up to 20 fields, and a base number.
struct Verwandtschaftsgradtabelle {
  static constexpr int kFelder = 20;
  using Zeile = std::array<QString, kFelder>;

  QString Basiszahl;
  std::vector<std::array<Zeile, 2>> Grade;

  // The text of degree `grad`, line 1 or 2, field 1 to 20; (0, 0, 0) is the base number; any
  // other cell is empty.
  QString Feld(int grad, int zeile, int feld) const;
};

extern Verwandtschaftsgradtabelle Verwandtschaftsgrade;

// Empties the table, then reads the add-in folder's "<text 1>-vwgrad.ini" when it exists: the
// first line's number is the base number; then two lines per degree, each split at "|" into
// fields (trimmed; text after the last "|" is dropped, fields beyond 20 too). A degree whose
// second line is missing raises error 62. Text 1 names only a file in the add-in folder: one
// holding "/" or "\", or "." or "..", loads nothing.
void Verwandtschaftsgrade_laden();

}  // namespace AllgemeineModule
