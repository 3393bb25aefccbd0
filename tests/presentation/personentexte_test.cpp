// A person's full name, relationship text and a date written for a country, on the pedigree
// of the link-list fixture.
#include "presentation/personentexte.h"

#include "database/datenbankmodul_50.h"
#include "platform/dao/write_hooks.h"
#include "platform/system/user_language.h"
#include "platform/values/dates.h"
#include "runtime/sprachemodul.h"
#include "tests/presentation/verknuepfungen_fixture.h"
#include "tests/support/user_language.h"

using namespace Qt::StringLiterals;
using Datenbankmodul_50::Proband;
using Datenbankmodul_50::rsDaten;
using Sprachemodul::Text_holen;

namespace presentation_test {
namespace {

using Personentexte = Verknuepfungsfixture;

// Counter of the record rsDaten currently stands on; the tests use it to see where a call leaves
// the person table.
qint64 aktuell() { return rsDaten.value(u"Counter"_s).toLongLong(); }

TEST_F(Personentexte, FullNameJoinsTheNameFieldsThatAreNotBlank) {
  // Adds person 41 with every name field filled, beside the fixture's persons.
  schreiben(u"Daten"_s, {{{u"Counter"_s, dao::Value::fromCurrency(41)}, {u"NPFX"_s, u"Dr."_s}, {u"GIVN"_s, u"Karl Otto"_s},
                          {u"SPFX"_s, u"von"_s}, {u"SURN"_s, u"Berg"_s}, {u"NFSX"_s, u"jun."_s}, {u"TITL"_s, u"Graf"_s}}});
  EXPECT_EQ(Add_in_50::Personenname_voll(1, 0), u"Hans Meier"_s);
  // The filled fields are joined by single spaces in the order NPFX, GIVN, SPFX, SURN, NFSX, TITL.
  EXPECT_EQ(Add_in_50::Personenname_voll(41, 3), u"Dr. Karl Otto von Berg jun. Graf"_s);
  // Afterwards, the table stands on the person named by the second argument, here 3, not on 41.
  EXPECT_EQ(aktuell(), 3);
  EXPECT_EQ(Add_in_50::Personenname_voll(999, 0), QString());
  EXPECT_EQ(Add_in_50::Personenname_voll(999, 2), QString());
  // Even when the asked person is missing and the text is empty, the table is left on the second
  // argument's person.
  EXPECT_EQ(aktuell(), 2);
}

TEST_F(Personentexte, RelationshipToTheReferencePerson) {
  // Text 9001 plus a space opens the text for direct ancestors only.
  const QString vorfahr = Text_holen(9001) + u' ';
  // Text 2803 and the reference person's name and birth date close the text whenever a reference
  // person exists.
  const QString von_Hans = u' ' + Text_holen(2803) + u" Meier, Hans *12.03.1850"_s;
  struct Fall {
    const char* was;
    qint64 proband;
    qint64 person;
    QString text;
  };
  // A direct ancestor gives its number, two spaces, three numbers joined by colons, and its
  // generation in braces; a relative gives only the colon triple. Cycles, persons without a
  // numbered ancestor, and missing persons give an empty text.
  const Fall faelle[] = {
      {"father: a direct ancestor, line 1", 1, 2, vorfahr + u"2  4:1:1{1}"_s + von_Hans},
      {"mother: line 2", 1, 3, vorfahr + u"3  4:2:1{1}"_s + von_Hans},
      {"grandfather: generation 2", 1, 4, vorfahr + u"4  3:1:1{2}"_s + von_Hans},
      {"distance 2 to an ancestor of generation 1", 1, 11, u"6:1:2"_s + von_Hans},
      {"distance 2 to an ancestor of generation 2, line 2", 1, 13, u"5:2:3"_s + von_Hans},
      {"distance 2 to the reference person numbered 1 (generation 0)", 1, 15, u"7:1:1"_s + von_Hans},
      {"the reference person numbered 1 asked about itself", 1, 1, vorfahr + u"1  5:1:1{0}"_s},
      {"a cycle in the father links ends", 1, 20, {}},
      {"no ancestor with a number", 1, 30, {}},
      {"a missing person", 1, 999, {}},
      {"the reference person without a number asked about itself", 40, 40, {}},
      {"the reference person without a number", 40, 11, u"6:1:2 "_s + Text_holen(2803) + u" Ohne, Nummer"_s},
      {"no reference person: nothing appended", 0, 2, vorfahr + u"2  4:1:1{1}"_s},
  };
  // The write count is taken before the loop, so the check after it proves that building these
  // texts writes nothing to the database.
  const quint64 schreibzahl = dao::write_hooks::writeCount(db);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.was);
    // Proband is global and selects the reference person; 0 means there is none, so nothing is
    // appended.
    Proband = fall.proband;
    EXPECT_EQ(Add_in_50::Verwandtschaft_text(fall.person), fall.text);
    // After each call, the table stands on the asked person; for the missing 999 its position is
    // not checked.
    if (fall.person != 999) {
      EXPECT_EQ(aktuell(), fall.person);
    }
  }
  EXPECT_EQ(dao::write_hooks::writeCount(db), schreibzahl);
}

TEST_F(Personentexte, DateForACountry) {
  struct Fall {
    QDate datum;
    QString format;
    QString land;
    QString text;
  };
  const QString maerz = u"DD MMM YYYY"_s;
  // GB, UK and E give the English month text, with the months shown here in upper case. A dotted
  // format gives an empty text for upper-case GB, yet is kept for lower-case gb. DE uses the
  // German abbreviation, such as Mrz.
  const Fall faelle[] = {
      {{1850, 3, 15}, maerz, u"GB"_s, u"15 MAR 1850"_s},
      {{1850, 1, 15}, maerz, u"GB"_s, u"15 Jan 1850"_s},
      {{1850, 5, 15}, maerz, u"GB"_s, u"15 MAY 1850"_s},
      {{1850, 10, 15}, maerz, u"GB"_s, u"15 OCT 1850"_s},
      {{1850, 12, 15}, maerz, u"GB"_s, u"15 DEC 1850"_s},
      {{1850, 3, 15}, maerz, u"UK"_s, u"15 MAR 1850"_s},
      {{1850, 3, 15}, maerz, u"E"_s, u"15 MAR 1850"_s},
      {{1850, 3, 15}, u"YYYY"_s, u"GB"_s, u"1850"_s},
      {{1850, 3, 15}, u"DD MM YYYY"_s, u"GB"_s, u"15 03 1850"_s},
      {{1850, 3, 15}, u"DD.MM.YYYY"_s, u"GB"_s, {}},
      {{1850, 3, 15}, u"DD MM YYYY"_s, u"DE"_s, u"15 03 1850"_s},
      {{1850, 3, 15}, u"YYYY"_s, u"DE"_s, u"1850"_s},
      {{1850, 3, 15}, maerz, u"DE"_s, u"15 Mrz 1850"_s},
      {{1850, 3, 15}, u"DD.MM.YYYY"_s, u"gb"_s, u"15.03.1850"_s},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE((fall.land + u' ' + fall.format + u' ' + fall.datum.toString(Qt::ISODate)).toStdString());
    EXPECT_EQ(Add_in_50::Datum_Land(fall.datum, fall.format, fall.land), fall.text);
  }
}

// For the English countries the month is the German locale's abbreviation, whatever language
// the user reads, and only those that differ from the English ones are replaced.
TEST_F(Personentexte, DateForAnEnglishCountryInEveryMonthWhateverTheUsersLanguage) {
  // Only March, May, October and December are written in capitals; the other months keep their
  // mixed-case abbreviation.
  const char16_t* const monate[] = {u"Jan", u"Feb", u"MAR", u"Apr", u"MAY", u"Jun",
                                    u"Jul", u"Aug", u"Sep", u"OCT", u"Nov", u"DEC"};
  for (const QLocale::Language sprache : {QLocale::German, QLocale::English, QLocale::French}) {
    // The user language is switched for the body of the loop, so each language runs through all
    // twelve months.
    testing_support::InUserLanguage benutzer(sprache);
    for (int monat = 1; monat <= 12; ++monat) {
      SCOPED_TRACE(QLocale::languageToString(sprache).toStdString() + " " + std::to_string(monat));
      EXPECT_EQ(Add_in_50::Datum_Land({1850, monat, 5}, u"DD MMM YYYY"_s, u"GB"_s),
                u"05 "_s + QString::fromUtf16(monate[monat - 1]) + u" 1850"_s);
    }
    // The other formats and countries stay as they were.
    EXPECT_EQ(Add_in_50::Datum_Land({1850, 3, 5}, u"DD MM YYYY"_s, u"UK"_s), u"05 03 1850"_s);
    // For DE, the month follows the user's locale, so the expected text is built from that same
    // locale.
    EXPECT_EQ(Add_in_50::Datum_Land({1850, 3, 5}, u"DD MMM YYYY"_s, u"DE"_s),
              u"05 "_s + values::shortMonthName(os::userLocale(), 3) + u" 1850"_s);
  }
}

}  // namespace
}  // namespace presentation_test
