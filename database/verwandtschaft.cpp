/*
 * Holds the global table of relationship degrees, loads it from the degree file named by language
 * text 1 in the add-in folder, and answers cell lookups on it. Verwandtschaftsgrade_laden empties
 * the table first and then fills it; Feld only reads it. It also counts the generation of an
 * ancestor number.
 */
#include "database/verwandtschaft.h"

#include "platform/system/codepage.h"
#include "platform/system/error.h"
#include "platform/system/folders.h"
#include "platform/values/text_rules.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"

#include <QFile>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace AllgemeineModule {

Verwandtschaftsgradtabelle Verwandtschaftsgrade;

int Generation_aus_Kekule(qint64 Kekule) {
  int generation = 0;
  // Counts halvings starting from the half: 8 gives 4, 2, 1, so 3; 1 and anything lower give 0.
  for (qint64 n = Kekule / 2; n > 0; n /= 2) ++generation;
  return generation;
}

QString Verwandtschaftsgradtabelle::Feld(int grad, int zeile, int feld) const {
  if (grad == 0 && zeile == 0 && feld == 0) return Basiszahl;
  // All three indices count from 1. Any index outside the table, including a degree beyond those
  // loaded, yields an empty text.
  if (grad < 1 || grad > int(Grade.size()) || zeile < 1 || zeile > 2 || feld < 1 || feld > kFelder) return {};
  return Grade[grad - 1][zeile - 1][feld - 1];
}

namespace {

// A file name and nothing else, so that a numbered text cannot point the read elsewhere.
bool einfacher_Name(const QString& name) {
  return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != u"."_s && name != u".."_s;
}

// The lines as the host's line input reads them: a line end after the last line adds none.
QStringList Zeilen(const QString& text) {
  // "a\r\nb\r\n" gives ["a", "b"]; an empty text gives no lines.
  QStringList zeilen = text.split(u'\n');
  if (!zeilen.isEmpty() && zeilen.back().isEmpty()) zeilen.removeLast();
  for (QString& zeile : zeilen)
    if (zeile.endsWith(u'\r')) zeile.chop(1);
  return zeilen;
}

Verwandtschaftsgradtabelle::Zeile Felder(const QString& zeile) {
  Verwandtschaftsgradtabelle::Zeile felder;
  const QStringList teile = zeile.split(u'|');
  // The piece after the last "|" never becomes a field: "a|b|c" gives "a" and "b", and a line
  // without "|" gives none.
  for (int i = 0; i + 1 < teile.size() && i < Verwandtschaftsgradtabelle::kFelder; ++i)
    felder[i] = values::trimBlanks(teile[i]).toString();
  return felder;
}

}  // namespace

void Verwandtschaftsgrade_laden() {
  // Reset first, so every early return leaves an empty table.
  Verwandtschaftsgrade = {};
  const QString sprache = Sprachemodul::Text_holen(1);
  if (!einfacher_Name(sprache)) return;
  const QString datei = os::findIgnoringCase(Add_in_50::Addinpfad + u'/' + sprache + u"-vwgrad.ini"_s);
  QFile file(datei);
  if (datei.isEmpty() || !file.open(QIODevice::ReadOnly)) return;
  const QStringList zeilen = Zeilen(os::decodeText(file.readAll()));
  if (zeilen.isEmpty()) throw os::Error(os::kInputPastEndOfFile, os::errorText(os::kInputPastEndOfFile));
  // The leading number of the first line, written with up to 15 significant digits.
  Verwandtschaftsgrade.Basiszahl = QString::number(values::numberAtStart(zeilen[0]), 'g', 15);
  for (qsizetype i = 1; i < zeilen.size(); i += 2) {
    // An odd count of lines after the first leaves the last degree unpaired. The error then fires
    // with the earlier degrees already in the table.
    if (i + 1 >= zeilen.size()) throw os::Error(os::kInputPastEndOfFile, os::errorText(os::kInputPastEndOfFile));
    Verwandtschaftsgrade.Grade.push_back({Felder(zeilen[i]), Felder(zeilen[i + 1])});
  }
}

}  // namespace AllgemeineModule
