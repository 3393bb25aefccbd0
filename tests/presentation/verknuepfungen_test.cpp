// The link lists of a host record report on the real print control, read back through
// TableCell: direct links, owners of an address or keyword, and general links.
#include "presentation/verknuepfungen.h"

#include "database/datenbankmodul_50.h"
#include "database/schema.h"
#include "platform/dao/table_def.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"
#include "tests/presentation/verknuepfungen_fixture.h"
#include "tests/support/error_number.h"
#include "tests/support/pdf_pages.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using Sprachemodul::Text_holen;
using ::testing::HasSubstr;

namespace presentation_test {
namespace {

class Verknuepfungen : public Verknuepfungsfixture {
 protected:
  // Gives the families the fields Ort and Bild, which the other tables' conditions name.
  void Familie_erweitern() {
    // Two currency fields are added, and every family is set to 90 and 100, so the conditions "Ort
    // = 90" and "Bild = 100" match family 80 too.
    dao::TableDef familie = db.tableDef(u"Familie"_s);
    familie.appendField({u"Ort"_s, dao::FieldType::Currency});
    familie.appendField({u"Bild"_s, dao::FieldType::Currency});
    db.execute(u"UPDATE Familie SET Ort = 90, Bild = 100"_s);
  }
};

// Every record kind has a row; each row reads its kind's table (of the current structure)
// through fields that table has.
TEST(Datensatzarten, MatchTheRecordKindsAndTheirTables) {
  // There is exactly one record kind for each kind in the schema.
  ASSERT_EQ(Add_in_50::Datensatzarten().size(), Datenbankschema::kinds().size());
  for (const Datenbankschema::Kind& kind : Datenbankschema::kinds()) {
    SCOPED_TRACE(kind.table.toString().toStdString());
    const Add_in_50::Datensatzart* art = Add_in_50::Datensatzart_von(QChar(kind.letter));
    ASSERT_NE(art, nullptr);
    // Finds the table opened for a Hostdatenbank member, using the replacement name when it is not
    // empty and an empty string when no table set uses that member.
    const auto geoeffnet = [](dao::Recordset Datenbankmodul_50::Hostdatenbank::*handle) {
      for (const Datenbankmodul_50::Tabellensatz& satz : Datenbankmodul_50::Tabellensaetze())
        if (satz.eigener == handle) return (satz.ersatz.isEmpty() ? satz.tabelle : satz.ersatz).toString();
      return QString();
    };
    EXPECT_EQ(geoeffnet(art->tabelle), kind.table.toString());
    if (!art->textfeld.isEmpty()) {
      EXPECT_NE(Datenbankschema::field(kind.table, art->textfeld), nullptr);
    }
    // Kinds without a second line have no reference field or table to check.
    if (art->zweitzeile == Add_in_50::Zweitzeile::Keine) continue;
    EXPECT_NE(Datenbankschema::field(kind.table, art->verweisfeld), nullptr);
    const QString verwiesen = geoeffnet(art->verweistabelle);
    EXPECT_NE(Datenbankschema::field(verwiesen, art->verweistext), nullptr);
  }
  // Kind letters are case-sensitive: lowercase "d" names no kind.
  EXPECT_EQ(Add_in_50::Datensatzart_von(u'd'), nullptr);
}

TEST_F(Verknuepfungen, DirectLinksListTheSixKindsInOrderUnderOneHeading) {
  Add_in_50::direkte_Verknuepfungen_drucken(u"Notiz = 50"_s);
  const QStringList eintraege = Eintraege();
  // Notiz 50 matches persons 1 and 2, document 60, events 70 and 71, family 80, place 90 and
  // picture 100, which with the heading makes 9 rows. Name 95 and address 96 carry note 50 too but
  // are not listed.
  ASSERT_EQ(eintraege.size(), 9) << eintraege.join(u'\n').toStdString();
  EXPECT_EQ(eintraege.at(0), Text_holen(759));
  EXPECT_THAT(eintraege.at(1).toStdString(), HasSubstr("D|Meier, Hans"));
  EXPECT_THAT(eintraege.at(1).toStdString(), HasSubstr("12.03.1850"));
  EXPECT_THAT(eintraege.at(2).toStdString(), HasSubstr("D|Meier, Karl"));
  // The document's list text is printed without its surrounding blanks.
  EXPECT_EQ(eintraege.at(3), u"U|Taufbuch"_s);
  // The event sentence: bDatum equal to vDatum is dropped, another one kept.
  EXPECT_THAT(eintraege.at(4).toStdString(), HasSubstr("E|Geburt: ca. 1850 "));
  EXPECT_THAT(eintraege.at(4).toStdString(), ::testing::Not(HasSubstr("bis")));
  EXPECT_THAT(eintraege.at(4).toStdString(), HasSubstr("Taufe"));
  EXPECT_THAT(eintraege.at(5).toStdString(), HasSubstr("E|Geburt: 1850 bis 1851 "));
  EXPECT_EQ(eintraege.mid(6), (QStringList{u"F|Meier"_s, u"O|Berlin"_s, u"B|Porträt"_s}));
  // The heading in style 8, the texts in style 9.
  EXPECT_TRUE(p().TableCell(controls::kHeadingRow, 1, 2).toBool());
  EXPECT_TRUE(p().TableCell(controls::kFontBold, 1, 2).toBool());
  EXPECT_FALSE(p().TableCell(controls::kFontBold, 2, 2).toBool());
}

TEST_F(Verknuepfungen, DirectLinksLeaveOutPlacesForOrtAndPicturesForBild) {
  Familie_erweitern();
  // Matches person 1, document 60, event 70, family 80 and picture 100: with the heading, six
  // rows, and no place.
  Add_in_50::direkte_Verknuepfungen_drucken(u"Ort = 90"_s);
  QStringList eintraege = Eintraege();
  EXPECT_EQ(eintraege.size(), 6) << eintraege.join(u'\n').toStdString();
  for (const QString& eintrag : eintraege) EXPECT_FALSE(eintrag.startsWith(u"O|"_s)) << eintrag.toStdString();
  EXPECT_EQ(eintraege.last(), u"B|Porträt"_s);

  // Clears the print table so the second list is read on its own.
  p().StartDoc();
  // Now the place is listed and the picture is left out, again six rows.
  Add_in_50::direkte_Verknuepfungen_drucken(u"Bild = 100"_s);
  eintraege = Eintraege();
  EXPECT_EQ(eintraege.size(), 6) << eintraege.join(u'\n').toStdString();
  EXPECT_EQ(eintraege.last(), u"O|Berlin"_s);
  for (const QString& eintrag : eintraege) EXPECT_FALSE(eintrag.startsWith(u"B|"_s)) << eintrag.toStdString();
}

TEST_F(Verknuepfungen, DirectLinksUnderTranslateShowTheStoredEventLine) {
  Add_in_50::laufendesProgramm = Add_in_50::Programm::Translate;
  Add_in_50::direkte_Verknuepfungen_drucken(u"Counter = 70"_s);
  // Under Translate, the event shows its stored list text, trimmed, instead of the built sentence.
  EXPECT_EQ(Eintraege(), (QStringList{Text_holen(759), u"E|Taufe 1850"_s}));
}

TEST_F(Verknuepfungen, DirectLinksRaiseTheErrorOfAFieldTheDocumentsLack) {
  // The Dokument table has no Vater field, so the condition raises an error number.
  EXPECT_NE(testing_support::errorNumberOf([] { Add_in_50::direkte_Verknuepfungen_drucken(u"Vater = 2"_s); }), 0);
}

TEST_F(Verknuepfungen, OwnersOfAnAddressAndOfAKeyword) {
  // The owners of address 96 are person 1 (D), family 80 (F) and note 50 (R). Each owner carrying
  // note 50 adds a Familienchronik line, and the note adds its parent Chroniken.
  Add_in_50::Zuordnungen_drucken(u"Adressen"_s, 96, {}, 1, 0, 1);
  // The link with "d" gives no entry: the letters compare exactly.
  QStringList eintraege = Eintraege();
  ASSERT_EQ(eintraege.size(), 7) << eintraege.join(u'\n').toStdString();
  EXPECT_THAT(eintraege.at(1).toStdString(), HasSubstr("D|Meier, Hans"));
  // The person row contains the birth date, so it is checked by substring and then removed before
  // the exact comparison.
  eintraege.removeAt(1);
  EXPECT_EQ(eintraege, (QStringList{Text_holen(759), Text_holen(209) + u"Familienchronik"_s, u"F|Meier"_s,
                                    Text_holen(209) + u"Familienchronik"_s, u"R|Familienchronik "_s,
                                    Text_holen(752) + u"Chroniken"_s}));

  p().StartDoc();
  Add_in_50::Zuordnungen_drucken(u"Stichwort"_s, 55, {}, 1, 0, 1);
  eintraege = Eintraege();
  // The owners of keyword 55 are person 2, keyword 57, picture 100 and name 95. Keyword 57 adds
  // its parent Wanderungen, and each owner with note 50 adds a Familienchronik line.
  ASSERT_EQ(eintraege.size(), 9) << eintraege.join(u'\n').toStdString();
  EXPECT_EQ(eintraege.at(0), Text_holen(759));
  EXPECT_THAT(eintraege.at(1).toStdString(), HasSubstr("D|Meier, Karl"));
  EXPECT_EQ(eintraege.mid(2), (QStringList{Text_holen(209) + u"Familienchronik"_s, u"S|Reisen"_s,
                                           Text_holen(752) + u"Wanderungen"_s, u"B|Porträt"_s,
                                           Text_holen(209) + u"Familienchronik"_s, u"N|Hans"_s,
                                           Text_holen(209) + u"Familienchronik"_s}));
}

TEST_F(Verknuepfungen, OwnersOfAnotherKindListNothing) {
  Add_in_50::Zuordnungen_drucken(u"Notiz"_s, 96, {}, 1, 0, 1);
  // Nothing is printed, not even a heading.
  EXPECT_EQ(Zeilen(), 0);
}

TEST_F(Verknuepfungen, SourcesOfARecord) {
  Add_in_50::Quellen_drucken(u"Quellen"_s, 1, u"D"_s, 1, 0, 1);
  // In the order read (the link table's index); the deleted document 999 and the letter "X"
  // give no entry.
  EXPECT_EQ(Eintraege(), (QStringList{Text_holen(1606), u"D|Meier, Karl * ca. 03.1850 + um 1910"_s,
                                      Text_holen(209) + u"Familienchronik"_s, u"D|Schulz, Anna *  1855"_s,
                                      u"D|Meier, Georg"_s, u"R|Familienchronik "_s, Text_holen(219) + u"Chroniken"_s,
                                      u"U|Taufbuch"_s, Text_holen(209) + u"Familienchronik"_s, u"B|Porträt"_s,
                                      Text_holen(209) + u"Familienchronik"_s}));
}

TEST_F(Verknuepfungen, RecordsOfWhichARecordIsASource) {
  Add_in_50::Quellen_drucken(u"Andere"_s, 1, u"D"_s, 1, 0, 1);
  // Records whose source is person 1 are event 71 and person 3. Event 71 has no list text, so only
  // its key prints, followed by its note line.
  EXPECT_EQ(Eintraege(), (QStringList{Text_holen(653), u"D|Schulz, Anna *  1855"_s, u"E|"_s,
                                      Text_holen(209) + u"Familienchronik"_s}));
  // A picture's are listed without a heading.
  p().StartDoc();
  Add_in_50::Quellen_drucken(u"Andere"_s, 2, u"B"_s, 1, 0, 1);
  EXPECT_EQ(Eintraege(), (QStringList{u"U|Taufbuch"_s, Text_holen(209) + u"Familienchronik"_s}));
}

TEST_F(Verknuepfungen, SourcePersonTexts) {
  struct Fall {
    const char* was;
    Add_in_50::Programm programm;
    QString unterstrich;  // empty: the default
    int person;
    QString text;
  };
  const Fall faelle[] = {
      {"no dates: the list line alone", Add_in_50::Programm::Datenfusion, {}, 4, u"D|Meier, Georg"_s},
      {"birth and death with qualifiers, underscores removed", Add_in_50::Programm::Datenfusion, {}, 2,
       u"D|Meier, Karl * ca. 03.1850 + um 1910"_s},
      {"underscores kept with 0", Add_in_50::Programm::Datenfusion, u"0"_s, 2,
       u"D|Meier, Karl * ca. __.03.1850 + um 1910"_s},
      {"a blank qualifier leaves two blanks", Add_in_50::Programm::Datenfusion, {}, 3, u"D|Schulz, Anna *  1855"_s},
      {"Translate: no blank between qualifier and date", Add_in_50::Programm::Translate, {}, 2,
       u"D|Meier, Karl * ca.03.1850 + um1910"_s},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.was);
    Add_in_50::laufendesProgramm = fall.programm;
    // An empty case value leaves the ini setting as it stands.
    if (!fall.unterstrich.isEmpty()) setProgrammIni(u"Ereignisse"_s, u"Unterstrichdatum"_s, fall.unterstrich);
    // Removes the previous case's link so that source 77 always points to exactly one person.
    db.execute(u"DELETE FROM Quellen_DS WHERE Quelle = 77"_s);
    db.execute(u"INSERT INTO Quellen_DS (Quelle, Art_Quelle, Ziel, Art_Ziel) VALUES (77, 'U', ?, 'D')"_s,
               {dao::Value::fromCurrency(fall.person)});
    p().StartDoc();
    Add_in_50::Quellen_drucken(u"Quellen"_s, 77, u"U"_s, 1, 0, 2);
    // value(1) gives an empty string if the row is missing, so the comparison fails instead of the
    // read.
    EXPECT_EQ(Eintraege().value(1), fall.text);
    // Sets the value back to "1" so the "0" case does not reach later cases, which expect the
    // default behaviour.
    setProgrammIni(u"Ereignisse"_s, u"Unterstrichdatum"_s, u"1"_s);
  }
}

TEST_F(Verknuepfungen, AReportAsAPersonSeesItInThePdf) {
  Add_in_50::direkte_Verknuepfungen_drucken(u"Notiz = 50"_s);
  Add_in_50::Zuordnungen_drucken(u"Stichwort"_s, 55, {}, 1, 0, 1);
  Add_in_50::Quellen_drucken(u"Quellen"_s, 1, u"D"_s, 1, 0, 1);
  Add_in_50::Quellen_drucken(u"Andere"_s, 1, u"D"_s, 1, 0, 1);
  // The document must be ended before it can be printed to PDF.
  p().EndDoc();
  const QString pdf = tree.file(u"verknuepfungen.pdf"_s);
  p().PrintToPdf(pdf);
  ASSERT_GE(testing_support::pdfPageCount(pdf), 1);
  EXPECT_FALSE(testing_support::pdfToPngs(pdf, u"verknuepfungen"_s).isEmpty());
  QString text;
  for (int seite = 1; seite <= testing_support::pdfPageCount(pdf); ++seite) text += testing_support::pdfPageText(pdf, seite);
  // The headings and entries in the order the lists print them.
  const QStringList folge{Text_holen(759), u"Meier, Hans"_s,  u"Taufbuch"_s,       u"Geburt: ca. 1850"_s,
                          u"Berlin"_s,     u"Porträt"_s,      Text_holen(759),    u"Reisen"_s,
                          Text_holen(752) + u"Wanderungen"_s, Text_holen(1606),  u"Meier, Karl * ca. 03.1850"_s,
                          Text_holen(219) + u"Chroniken"_s,   Text_holen(653),   u"Schulz, Anna"_s};
  qsizetype ab = 0;
  for (const QString& teil : folge) {
    // Each part is searched from just after the previous match, so the parts must appear in this
    // order; each part is trimmed before the search.
    const qsizetype stelle = text.indexOf(teil.trimmed(), ab);
    EXPECT_GE(stelle, 0) << teil.toStdString() << " after " << ab << "\n" << text.toStdString();
    // On a miss, the start position stays put, so one missing part does not also fail all the
    // parts after it.
    if (stelle >= 0) ab = stelle + 1;
  }
}

}  // namespace
}  // namespace presentation_test
