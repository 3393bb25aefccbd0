/*
 * Builds the host database behind the link tests and sets up the print state they rely on. The
 * constructor first extends every print-style setting so that styles 8 and 9 exist. It then writes
 * rows into tables looked up by name in the host schema through schreiben, and finally writes a
 * relationship-degree file that it loads at once. The destructor resets the globals that the tests
 * change: the proband, the running program and the loaded degrees. Eintraege reads the print table
 * back after a list has been printed, naming each row's picture by its key in Icons16.
 */
#include "tests/presentation/verknuepfungen_fixture.h"

#include "database/datenbankmodul_50.h"
#include "database/schema.h"
#include "database/verwandtschaft.h"
#include "presentation/druck.h"
#include "runtime/add_in_50.h"

#include <QFile>

using namespace Qt::StringLiterals;
using dao::Value;

namespace presentation_test {
namespace {

// Every counter and link number in this fixture is written as a currency value through this
// function.
Value geld(int wert) { return Value::fromCurrency(wert); }

// A person row; 0 in Vater or Mutter means no parent, and Kekuel 0 means the person has no number.
hostkit::FieldValues person(int counter, const QString& listentext, const QString& geschlecht, int kekuel,
                            int vater = 0, int mutter = 0) {
  return {{u"Counter"_s, geld(counter)},       {u"Listentext"_s, listentext}, {u"Geschlecht"_s, geschlecht},
          {u"Kekuel"_s, geld(kekuel)},         {u"Vater"_s, geld(vater)},     {u"Mutter"_s, geld(mutter)}};
}

// Base number 5; each cell names itself: degree:line:field.
void Gradtabelle_schreiben(const QString& pfad) {
  QString text = u"5\r\n"_s;
  for (int grad = 1; grad <= 9; ++grad)
    for (int zeile = 1; zeile <= 2; ++zeile) {
      for (int feld = 1; feld <= 4; ++feld) text += u"%1:%2:%3|"_s.arg(grad).arg(zeile).arg(feld);
      text += u"\r\n"_s;
    }
  QFile datei(pfad);
  // An ASSERT inside a void function only returns from it, so on failure no file is written and
  // the test goes on.
  ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
  datei.write(text.toUtf8());
}

}  // namespace

// Event kind 1 is named "Geburt", which is how the events with Art 1 below appear in the lists.
Verknuepfungsfixture::Verknuepfungsfixture() : HostDatabase({{1, u"Geburt"_s, u"*"_s}}) {
  // The direct links print with the styles 8 (as 1) and 9 (as 0).
  for (QStringList& einstellung : Add_in_50::Druckstile) {
    while (einstellung.size() < 8) einstellung << einstellung.at(0);
    // A setting padded to eight entries gets copies of entries 1 and 0 at indices 8 and 9. A
    // setting with a short list, for example three entries, first gains five copies of entry 0.
    einstellung << einstellung.at(1) << einstellung.at(0);
  }

  // Copies the row and appends the extra fields to it.
  const auto mit = [](hostkit::FieldValues zeile, const hostkit::FieldValues& dazu) {
    zeile.insert(zeile.end(), dazu.begin(), dazu.end());
    return zeile;
  };
  // Person 1 links to note 50, place 90 and picture 100. Person 2's date with underscores and its
  // qualifiers "ca." and "um" drive the person-text cases.
  schreiben(u"Daten"_s, {mit(person(1, u"Meier, Hans"_s, u"M"_s, 1, 2, 3),
                             {{u"Notiz"_s, geld(50)}, {u"Ort"_s, geld(90)}, {u"Bild"_s, geld(100)},
                              {u"GIVN"_s, u"Hans"_s}, {u"SURN"_s, u"Meier"_s}, {u"GDatum"_s, u"12.03.1850"_s}}),
                         mit(person(2, u"Meier, Karl"_s, u"M"_s, 2, 4),
                             {{u"GDatum"_s, u"__.03.1850"_s}, {u"ca1"_s, u"ca."_s}, {u"SDatum"_s, u"1910"_s},
                              {u"ca2"_s, u"um"_s}, {u"Notiz"_s, geld(50)}}),
                         mit(person(3, u"Schulz, Anna"_s, u"W"_s, 3), {{u"GDatum"_s, u"1855"_s}}),
                         person(4, u"Meier, Georg"_s, u"M"_s, 4),
                         person(11, u"Meier, Paul"_s, u"M"_s, 0, 12),
                         person(12, u"Meier, Otto"_s, u"M"_s, 0, 2),
                         person(13, u"Meier, Erna"_s, u"W"_s, 0, 14),
                         person(14, u"Meier, Emil"_s, u"M"_s, 0, 4),
                         person(15, u"Meier, Max"_s, u"M"_s, 0, 16),
                         person(16, u"Meier, Fritz"_s, u"M"_s, 0, 1),
                         person(20, u"Kreis, Eins"_s, u"M"_s, 0, 21),
                         person(21, u"Kreis, Zwei"_s, u"M"_s, 0, 20),
                         person(30, u"Allein, Ida"_s, u"W"_s, 0),
                         person(40, u"Ohne, Nummer"_s, u"M"_s, 0)});
  // Note 50's name keeps its trailing blank in the R entry, and its parent 51 gives the second
  // line "Chroniken".
  schreiben(u"Notiz"_s, {{{u"Counter"_s, geld(50)}, {u"Name"_s, u"Familienchronik "_s}, {u"OberNotiz"_s, geld(51)}},
                         {{u"Counter"_s, geld(51)}, {u"Name"_s, u"Chroniken"_s}}});
  schreiben(u"Stichwort"_s,
            {{{u"Counter"_s, geld(55)}, {u"Stichwort"_s, u" Auswanderung "_s}, {u"OberStichwort"_s, geld(56)}},
             {{u"Counter"_s, geld(56)}, {u"Stichwort"_s, u"Wanderungen"_s}}});

  // The three direct links shared by document 60 and event 70.
  const hostkit::FieldValues direkt{{u"Notiz"_s, geld(50)}, {u"Ort"_s, geld(90)}, {u"Bild"_s, geld(100)}};
  schreiben(u"Dokument"_s, {mit({{u"Counter"_s, geld(60)}, {u"Listentext"_s, u"  Taufbuch  "_s}}, direkt)});
  // Event 70 has equal from and to dates, so only one date prints. Event 71 has different dates
  // and no list text.
  schreiben(u"Ereignis"_s,
            {mit({{u"Counter"_s, geld(70)}, {u"Art"_s, Value::fromInteger(1)}, {u"Ca"_s, u"ca."_s}, {u"vDatum"_s, u"1850"_s},
                  {u"bDatum"_s, u"1850"_s}, {u"Kurztext"_s, u"Taufe"_s}, {u"Listentext"_s, u" Taufe 1850 "_s}},
                 direkt),
             {{u"Counter"_s, geld(71)}, {u"Art"_s, Value::fromInteger(1)}, {u"vDatum"_s, u"1850"_s},
              {u"bDatum"_s, u"1851"_s}, {u"Kurztext"_s, u"Heirat"_s}, {u"Notiz"_s, geld(50)}}});
  schreiben(u"Familie"_s, {{{u"Counter"_s, geld(80)}, {u"Name"_s, u" Meier "_s}, {u"Notiz"_s, geld(50)}}});
  schreiben(u"Ort"_s, {{{u"Counter"_s, geld(90)}, {u"Name"_s, u"Berlin"_s}, {u"Notiz"_s, geld(50)}, {u"Bild"_s, geld(100)}}});
  schreiben(u"Bilder"_s,
            {{{u"Counter"_s, geld(100)}, {u"Listentext"_s, u"Porträt"_s}, {u"Notiz"_s, geld(50)}, {u"Ort"_s, geld(90)}}});
  schreiben(u"Namen"_s, {{{u"Counter"_s, geld(95)}, {u"Namen"_s, u"Hans "_s}, {u"Notiz"_s, geld(50)}}});
  schreiben(u"Adressen"_s, {{{u"Counter"_s, geld(96)}, {u"Listenname"_s, u"Meier, Berlin"_s}, {u"Notiz"_s, geld(50)}}});
  // A link row: the owner's number, the letter of the owner's kind, and the linked address or
  // keyword.
  const auto zuordnung = [](int quelle, const QString& ursprung, int ziel) {
    return hostkit::FieldValues{{u"Quelle"_s, geld(quelle)}, {u"Ursprung"_s, ursprung}, {u"Ziel"_s, geld(ziel)}};
  };
  // The lowercase "d" for person 2 is matched exactly and gives no entry.
  schreiben(u"Adressen_DS"_s, {zuordnung(1, u"D"_s, 96), zuordnung(80, u"F"_s, 96), zuordnung(2, u"d"_s, 96),
                               zuordnung(50, u"R"_s, 96)});
  schreiben(u"Stichwort_DS"_s, {zuordnung(2, u"D"_s, 55), zuordnung(57, u"S"_s, 55), zuordnung(100, u"B"_s, 55),
                                zuordnung(95, u"N"_s, 55)});
  // Keyword 57 is written in a second call, after the link rows that name it as an owner.
  schreiben(u"Stichwort"_s, {{{u"Counter"_s, geld(57)}, {u"Stichwort"_s, u"Reisen"_s}, {u"OberStichwort"_s, geld(56)}}});
  const auto quelle = [](int von, const QString& art_von, int nach, const QString& art_nach) {
    return hostkit::FieldValues{{u"Quelle"_s, geld(von)}, {u"Art_Quelle"_s, art_von}, {u"Ziel"_s, geld(nach)},
                                {u"Art_Ziel"_s, art_nach}};
  };
  // Links from person 1 include document 999, which has no row, and the letter "X"; neither gives
  // an entry. The link 60 U → 2 B makes document 60 a source of picture 2.
  schreiben(u"Quellen_DS"_s, {quelle(1, u"D"_s, 60, u"U"_s), quelle(1, u"D"_s, 50, u"R"_s), quelle(1, u"D"_s, 999, u"U"_s),
                              quelle(1, u"D"_s, 60, u"X"_s), quelle(1, u"D"_s, 2, u"D"_s), quelle(1, u"D"_s, 3, u"D"_s),
                              quelle(1, u"D"_s, 4, u"D"_s), quelle(71, u"E"_s, 1, u"D"_s), quelle(3, u"D"_s, 1, u"D"_s),
                              quelle(1, u"D"_s, 100, u"B"_s), quelle(60, u"U"_s, 2, u"B"_s)});

  // The degree file must exist in the add-in path before the grades are loaded from it.
  Gradtabelle_schreiben(Add_in_50::Addinpfad + u"/Deutsch-vwgrad.ini"_s);
  AllgemeineModule::Verwandtschaftsgrade_laden();
}

Verknuepfungsfixture::~Verknuepfungsfixture() {
  // The tests set the running program to Translate; resetting it here keeps that setting from
  // reaching later tests.
  Datenbankmodul_50::Proband = 0;
  Add_in_50::laufendesProgramm = Add_in_50::Programm::Datenfusion;
  AllgemeineModule::Verwandtschaftsgrade = {};
}

void Verknuepfungsfixture::schreiben(const QString& tabelle, const std::vector<hostkit::FieldValues>& zeilen) {
  // An unknown table name fails here, and the early return skips the writer.
  const Datenbankschema::Table* schema = Datenbankschema::table(Datenbankschema::Database::Host, tabelle);
  ASSERT_NE(schema, nullptr) << tabelle.toStdString();
  hostkit::TableWriter schreiber(db, *schema);
  for (const hostkit::FieldValues& zeile : zeilen) schreiber.add(zeile);
}

QStringList Verknuepfungsfixture::Eintraege() {
  QStringList eintraege;
  for (int zeile = 1; zeile <= Zeilen(); ++zeile) {
    // The picture comes from column 1 and the text from column 2; rows are counted from 1.
    const QImage bild = p().TableCell(controls::kCellPicture, zeile, 1).value<QImage>();
    QString schluessel;
    // Compares the row's picture with every image in Icons16; if several match, the last matching
    // key wins, and if none matches, the entry starts with a bare "|".
    for (int position = 1; !bild.isNull() && position <= allgemein.Icons16.Count(); ++position)
      if (allgemein.Icons16.image(position).Picture().image() == bild) schluessel = allgemein.Icons16.image(position).Key();
    const QString text = p().TableCell(controls::kCellText, zeile, 2).toString();
    eintraege << (bild.isNull() ? text : schluessel + u'|' + text);
  }
  return eintraege;
}

}  // namespace presentation_test
