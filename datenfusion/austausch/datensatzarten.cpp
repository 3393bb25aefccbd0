/*
 * Holds the table of record kinds and finds a row in it by tab, grid or letter. Each condition
 * function joins similarity pieces built from one source record's fields. kArten lists the persons
 * first and then the eight page-3 kinds, so Seite3 is the table without its first row. Every
 * lookup walks the rows in order: a missing tab or grid raises kSubscriptOutOfRange, and a missing
 * letter gives null.
 */
#include "datenfusion/austausch/datensatzarten.h"

#include "platform/system/raise_error.h"

using namespace Qt::StringLiterals;

namespace Datensatzarten {
namespace {

using Datenbankmodul_50::Hostdatenbank;
using Aehnlichkeit::Quellfeld;
namespace A = Aehnlichkeit;

// Persons are matched by surname, given name and the two year fields together.
QString Person(const Quellfeld& q) {
  return A::Personenbedingung(q(u"SURN"_s), q(u"GIVN"_s), q(u"Gjahr"_s), q(u"Sjahr"_s));
}
QString Ereignis(const Quellfeld& q) { return A::gleich_Zahl(u"Art"_s, q(u"Art"_s)) + A::Datumsteile(q); }
QString Name(const Quellfeld& q) { return A::gleich_Text(u"Namen"_s, q(u"Namen"_s)); }
QString Ort(const Quellfeld& q) { return A::gleich_Text(u"Name"_s, q(u"Name"_s)); }
QString Dokument(const Quellfeld& q) {
  return A::gleich_Zahl(u"Art"_s, q(u"Art"_s)) + u" AND "_s + A::beginnt_mit(u"Listentext"_s, q(u"listentext"_s));
}
QString Adresse(const Quellfeld& q) { return A::beginnt_mit(u"Listenname"_s, q(u"listenname"_s)); }
QString Bild(const Quellfeld& q) { return A::gleich_Text(u"Bildfile"_s, q(u"bildfile"_s)); }
QString Notiz(const Quellfeld& q) { return A::beginnt_mit(u"Name"_s, q(u"Name"_s)); }
QString Stichwort(const Quellfeld& q) { return A::beginnt_mit(u"Stichwort"_s, q(u"Stichwort"_s)); }

// Columns: tab, grid, key-map slot, letter, table, handle, condition, caption text, protocol line.
// Grids 3 to 10 belong to tabs 1 to 8, so von_Grid(5) gives the Ort row.
const Art kArten[] = {
    {0, 0, 1, u'D', u"Daten", &Hostdatenbank::rsDaten, Person, 3704, 1233},
    {1, 3, 3, u'E', u"Ereignis", &Hostdatenbank::rsEreignis, Ereignis, 2050, 1234},
    {2, 4, 4, u'N', u"Namen", &Hostdatenbank::rsNamen, Name, 6321, 1236},
    {3, 5, 5, u'O', u"Ort", &Hostdatenbank::rsOrt, Ort, 4114, 1237},
    {4, 6, 6, u'U', u"Dokument", &Hostdatenbank::rsDokument, Dokument, 4111, 1238},
    {5, 7, 7, u'A', u"Adressen", &Hostdatenbank::rsAdressen, Adresse, 4115, 1239},
    {6, 8, 8, u'B', u"Bilder", &Hostdatenbank::rsBilder, Bild, 2151, 1240},
    {7, 9, 9, u'R', u"Notiz", &Hostdatenbank::rsNotiz, Notiz, 4112, 1241},
    {8, 10, 10, u'S', u"Stichwort", &Hostdatenbank::rsStichwort, Stichwort, 620, 1242},
};

}  // namespace

std::span<const Art> alle() { return kArten; }
const Art& Personen() { return kArten[0]; }
std::span<const Art> Seite3() { return alle().subspan(1); }

// Only page 3 is searched, so tab 0 raises the error even though the persons' row carries tab 0.
const Art& von_Reiter(int reiter) {
  for (const Art& art : Seite3())
    if (art.reiter == reiter) return art;
  os::raiseError(os::kSubscriptOutOfRange);
}

const Art& von_Grid(int grid) {
  for (const Art& art : alle())
    if (art.grid == grid) return art;
  os::raiseError(os::kSubscriptOutOfRange);
}

// A view of any length other than one, such as "" or "DE", gives null. The comparison is exact, so
// "d" finds nothing.
const Art* von_Buchstabe(QStringView buchstabe) {
  if (buchstabe.size() != 1) return nullptr;
  for (const Art& art : alle())
    if (art.buchstabe == buchstabe.front()) return &art;
  return nullptr;
}

}  // namespace Datensatzarten
