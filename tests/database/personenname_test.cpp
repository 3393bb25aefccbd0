// The person line built from the name parts, and the stored line read back by key.
#include "database/datenbankmodul_50.h"
#include "database/personenname.h"
#include "tests/database/host_database.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Tests how a person's display line is built from the name and date fields of a Daten row, and how
// the stored line is read back by key. Namensteile holds one row's name parts and date parts, with
// zero meaning an unset date part. person() replaces all rows of Daten with a single row of
// Counter 1 built from it. It then seeks rsDaten to that row, so the routines read the module's
// own recordset. Personenname_bilden takes the order as its second argument and whether to add
// dates as its third. Personenname reads the stored list text by a currency key.
struct Namensteile {
  QString NPFX = {}, GIVN = {}, SPFX = {}, SURN = {}, familienname = {}, NFSX = {}, TITL = {}, NICK = {};
  int gtag = 0, gmonat = 0, gjahr = 0, stag = 0, smonat = 0, sjahr = 0;
};

class Personenzeile : public database_test::HostDatabase {
 protected:
  dao::Recordset& person(const Namensteile& n) {
    // Clearing the table keeps Counter 1 unique, so the seek finds this row.
    db.execute(u"DELETE FROM Daten"_s);
    db.execute(u"INSERT INTO Daten (Counter, NPFX, GIVN, SPFX, SURN, Familienname, NFSX, TITL, NICK, "
               u"GTag, GMonat, GJahr, STag, SMonat, SJahr) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
               {n.NPFX, n.GIVN, n.SPFX, n.SURN, n.familienname, n.NFSX, n.TITL, n.NICK, n.gtag, n.gmonat, n.gjahr,
                n.stag, n.smonat, n.sjahr});
    dao::Recordset& daten = Datenbankmodul_50::rsDaten;
    daten.setIndex(u"Counter"_s);
    daten.seek(u"="_s, {1});
    EXPECT_FALSE(daten.noMatch());
    return daten;
  }
};

// Order 0 puts the given names first, and 1 or -1 puts the family name first, with the prefix
// joined without a blank. A family name unlike SURN adds "geb." with SURN. An equal or blank one
// adds nothing, and a blank nickname is dropped.
TEST_F(Personenzeile, BothOrdersWithBirthSurnameAndNickname) {
  const Namensteile anna{{}, u"Anna"_s, {}, u"Schulz"_s, u"Meier"_s, {}, {}, u"Anni"_s};
  Namensteile doktor = anna;
  doktor.NPFX = u"Dr."_s;
  Namensteile voll{u"Dr."_s, u"Anna"_s, u"von"_s, u"Schulz"_s, u"Meier"_s, u"jun."_s, u"Prof."_s, {}};
  Namensteile gleich = anna;
  gleich.familienname = u"Schulz"_s;
  gleich.NICK = u"  "_s;
  Namensteile leer = gleich;
  leer.familienname = u"   "_s;
  const struct {
    const char* fall;
    Namensteile teile;
    const char16_t* vornamen_zuerst;
    const char16_t* nachname_zuerst;
  } faelle[] = {
      {"birth surname and nickname", anna, u"Anna Meier geb.Schulz [Anni]", u"Meier, Anna geb.Schulz [Anni]"},
      {"prefix", doktor, u"Dr. Anna Meier geb.Schulz [Anni]", u"Dr.Meier, Anna geb.Schulz [Anni]"},
      {"every part", voll, u"Dr. Anna von Meier jun. Prof. geb.Schulz", u"Dr.Meier jun., Anna von Prof. geb.Schulz"},
      {"family name equal to SURN", gleich, u"Anna Schulz", u"Schulz, Anna"},
      {"blank family name", leer, u"Anna Schulz", u"Schulz, Anna"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    EXPECT_EQ(AllgemeineModule::Personenname_bilden(person(f.teile), 0, 0), QString::fromUtf16(f.vornamen_zuerst));
    EXPECT_EQ(AllgemeineModule::Personenname_bilden(person(f.teile), 1, 0), QString::fromUtf16(f.nachname_zuerst));
    EXPECT_EQ(AllgemeineModule::Personenname_bilden(person(f.teile), -1, 0), QString::fromUtf16(f.nachname_zuerst));
  }
  EXPECT_EQ(AllgemeineModule::Vornamen_mit_Praefix(person(voll)), u"Dr. Anna"_s);
  EXPECT_EQ(AllgemeineModule::Vornamen_mit_Praefix(person(anna)), u"Anna"_s);
}

// With dates, "_" becomes a blank and the name is cut or padded to 50 characters. Then " *" and
// the birth date follow, and " +" with the death date. A zero day gives month and year, as in "Mrz
// 1900", and year 4000 gives no death part.
TEST_F(Personenzeile, WithDatesTheNameIsCutOrPaddedToFifty) {
  Namensteile lang{{}, u"Maximiliane_Friederike Wilhelmine Charlotte"_s, {}, u"Hohenlohe-Langenburg"_s};
  lang.gtag = 12, lang.gmonat = 5, lang.gjahr = 1850, lang.stag = 0, lang.smonat = 3, lang.sjahr = 1900;
  const QString name = u"Maximiliane Friederike Wilhelmine Charlotte Hohenl"_s;
  ASSERT_EQ(name.size(), 50);
  EXPECT_EQ(AllgemeineModule::Personenname_bilden(person(lang), 0, -1), name + u" *12.05.1850 +Mrz 1900"_s);
  // Without dates the name stays whole and keeps its "_".
  EXPECT_EQ(AllgemeineModule::Personenname_bilden(person(lang), 0, 0),
            u"Maximiliane_Friederike Wilhelmine Charlotte Hohenlohe-Langenburg"_s);

  Namensteile kurz{{}, u"Eva"_s, {}, u"Kraus"_s};
  kurz.sjahr = 1900;
  EXPECT_EQ(AllgemeineModule::Personenname_bilden(person(kurz), 0, -1), u"Eva Kraus"_s.leftJustified(50) + u" +1900"_s);
  kurz.sjahr = 4000;
  EXPECT_EQ(AllgemeineModule::Personenname_bilden(person(kurz), 0, -1), u"Eva Kraus"_s.leftJustified(50));
  // A date the platform cannot build is left out, not raised.
  kurz.gtag = 1, kurz.gmonat = 1, kurz.gjahr = -5;
  EXPECT_EQ(AllgemeineModule::Personenname_bilden(person(kurz), 0, -1), u"Eva Kraus"_s.leftJustified(50));
}

TEST_F(Personenzeile, MissingAndNullPartsAddNothing) {
  db.execute(u"INSERT INTO Daten (Counter, GIVN, SURN) VALUES (1, 'Anna', 'Schulz')"_s);
  // A recordset without the nickname and date fields adds nothing for them.
  dao::Recordset ohne_Spitzname = db.openRecordset(u"SELECT GIVN, SURN FROM Daten"_s);
  EXPECT_EQ(AllgemeineModule::Personenname_bilden(ohne_Spitzname, 0, -1), u"Anna Schulz"_s.leftJustified(50));
  EXPECT_EQ(AllgemeineModule::Personenname_bilden(ohne_Spitzname, 1, 0), u"Schulz, Anna"_s);
  ohne_Spitzname.close();
  dao::Recordset& daten = Datenbankmodul_50::rsDaten;
  daten.setIndex(u"Counter"_s);
  daten.seek(u"="_s, {1});
  EXPECT_EQ(AllgemeineModule::Personenname_bilden(daten, 0, -1), u"Anna Schulz"_s.leftJustified(50));
}

TEST_F(Personenzeile, TheStoredLineByKey) {
  // The stored text is trimmed. With -1, "*" with ca1 and GDatum and "+" with SDatum follow, while
  // the blank ca2 adds nothing. An empty row gives "", and an unknown key gives "?".
  db.execute(u"INSERT INTO Daten (Counter, listentext, ca1, GDatum, ca2, SDatum) VALUES "
             u"(1, ' Anna Meier ', 'um', '12.5.1850', ' ', '1900')"_s);
  db.execute(u"INSERT INTO Daten (Counter, listentext, GDatum, SDatum) VALUES (2, '', '', '')"_s);
  using AllgemeineModule::Personenname;
  EXPECT_EQ(Personenname(dao::Value::fromCurrency(1), 0), u"Anna Meier"_s);
  EXPECT_EQ(Personenname(dao::Value::fromCurrency(1), -1), u"Anna Meier *um 12.5.1850 +1900"_s);
  EXPECT_EQ(Personenname(dao::Value::fromCurrency(2), -1), u""_s);
  EXPECT_EQ(Personenname(dao::Value::fromCurrency(3), -1), u"?"_s);
}

}  // namespace
