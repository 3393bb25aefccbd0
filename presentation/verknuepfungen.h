#pragma once
// The lists of a host record report that name what refers to a record: the records pointing
// to it through a field, the owners of an address or keyword, and its general links in both
// directions. Each listed record becomes one print entry with its kind letter as icon key.
// No list catches errors: a database error reaches the caller.

#include "database/datenbankmodul_50.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <span>

namespace Add_in_50 {

// What stands under an entry's text: nothing, the note the record names, or its parent.
enum class Zweitzeile { Keine, Notiz, Obereintrag };

// One kind of listed record: its table recordset (sought by `Counter`), the field of its text
// (none for persons: each list writes their text itself), and its second line, read from the
// record's field `verweisfeld` through `verweistabelle`'s `verweistext`.
struct Datensatzart {
  QChar buchstabe;
  dao::Recordset Datenbankmodul_50::Hostdatenbank::*tabelle;
  QStringView textfeld;
  bool getrimmt;
  Zweitzeile zweitzeile;
  QStringView verweisfeld = {};
  dao::Recordset Datenbankmodul_50::Hostdatenbank::*verweistabelle = nullptr;
  QStringView verweistext = {};
};
std::span<const Datensatzart> Datensatzarten();
// The kind of a letter, compared exactly; nullptr outside the table.
const Datensatzart* Datensatzart_von(QChar buchstabe);

// The persons, documents, events, families, places and pictures matching the condition,
// which goes into the statement as the program built it; places are left out for a condition
// beginning with "Ort", pictures for one beginning with "Bild". Heading 759, styles 8, 9, 0.
void direkte_Verknuepfungen_drucken(const QString& Bedingung);

// The owners of an address (kind "Adressen") or keyword ("Stichwort") in the order their
// links are read; any other kind lists nothing. Heading 759; parents are labelled 752.
void Zuordnungen_drucken(const QString& Art, qint64 Counter, const QString& unbenutzt, qint16 Headerstil,
                         qint16 Textstil, qint16 Zusatzstil);

// Kind "Quellen": the record's sources (heading 1606); any other kind: the records it is a
// source of (heading 653, none for a picture). Parents are labelled 219.
void Quellen_drucken(const QString& Art, qint64 Counter, const QString& Buchstabe, qint16 Headerstil,
                     qint16 Textstil, qint16 Zusatzstil);

}  // namespace Add_in_50
