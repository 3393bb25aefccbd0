// The date text, the taking apart of a date text, the phonetic code and the generation of an
// ancestor number.
#include "database/datum_zerlegen.h"
#include "database/datummodul.h"
#include "database/soundexmodul.h"
#include "database/verwandtschaft.h"
#include "platform/system/error.h"
#include "platform/values/clock.h"
#include "tests/database/host_database.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DatumAnzeigen : public database_test::HostDatabase {};

// Mode 1 writes the neutral day-month-year form and mode 0 the user's formats. Out-of-range parts
// carry over: day 32 of January 1850 becomes 01-02-1850, and month 0 of 1850 becomes 05-12-1849,
// December of the year before. The two-digit year 50 reads as 1950. Year 4000, year 0 in mode 0,
// year -3 and every mode-2 case here give empty text.
TEST_F(DatumAnzeigen, NeutralAndUserFormatsWithCarryOver) {
  const struct {
    int tag, monat, jahr, modus;
    const char16_t* text;
  } faelle[] = {
      {12, 5, 1850, 1, u"12-05-1850"}, {0, 5, 1850, 1, u"05-1850"},    {0, 0, 1850, 1, u"1850"},
      {0, 0, 4000, 0, u""},            {3, 4, 0, 0, u""},              {32, 1, 1850, 1, u"01-02-1850"},
      {5, 0, 1850, 1, u"05-12-1849"},  {1, 1, 50, 1, u"01-01-1950"},   {12, 5, 1850, 2, u""},
      {0, 5, 1850, 2, u""},            {0, 0, 1850, 2, u""},           {0, 5, 1850, 0, u"Mai 1850"},
      {0, 3, 1850, 0, u"Mrz 1850"},    {12, 5, 1850, 0, u"12.05.1850"}, {0, 0, 1850, 0, u"1850"},
      {0, 0, -3, 1, u""},              {5, 5, 4000, 1, u""},
  };
  // The streamed parts name the failing case, because the table has no trace of its own.
  for (const auto& f : faelle)
    EXPECT_EQ(Datummodul::Datum_anzeigen(f.tag, f.monat, f.jahr, f.modus), QString::fromUtf16(f.text))
        << f.tag << "." << f.monat << "." << f.jahr << " mode " << f.modus;
}

// Year -3 in the table above yields empty text, but year -1 in mode 1 must throw an os::Error with
// number 5.
TEST_F(DatumAnzeigen, ADateOutsideThePlatformsRangeRaisesError5) {
  try {
    Datummodul::Datum_anzeigen(3, 4, -1, 1);
    // This line is reached only when no exception was thrown.
    FAIL() << "no error";
  } catch (const os::Error& e) {
    EXPECT_EQ(e.number(), 5);
  }
}

// Each setProgrammIni change must show at the very next call, so no format may be cached between
// calls.
TEST_F(DatumAnzeigen, ReadsTheFormatsAnewAtEachCall) {
  EXPECT_EQ(Datummodul::Datum_anzeigen(12, 5, 1850, 0), u"12.05.1850"_s);
  // The expected result has dots where this format has slashes.
  setProgrammIni(u"Ansicht"_s, u"Datumformat_ddmmyyyy"_s, u"yyyy/mm/dd"_s);
  EXPECT_EQ(Datummodul::Datum_anzeigen(12, 5, 1850, 0), u"1850.05.12"_s);
  setProgrammIni(u"Ansicht"_s, u"Datumformat_ddmmyyyy"_s, u"d. mmmm yyyy"_s);
  EXPECT_EQ(Datummodul::Datum_anzeigen(12, 5, 1850, 0), u"12. Mai 1850"_s);
  setProgrammIni(u"Ansicht"_s, u"Datumformat_mmyyyy"_s, u"mmmm yy"_s);
  setProgrammIni(u"Ansicht"_s, u"Datumformat_yyyy"_s, u"\"Jahr\" yyyy"_s);
  // The format "mmmm yy" writes the full month name and a two-digit year. The quoted "Jahr" in the
  // year format passes through as literal text.
  EXPECT_EQ(Datummodul::Datum_anzeigen(0, 3, 1850, 0), u"März 50"_s);
  EXPECT_EQ(Datummodul::Datum_anzeigen(0, 0, 1850, 0), u"Jahr 1850"_s);
  // Mode 1 keeps its neutral form whatever the user's year format is.
  EXPECT_EQ(Datummodul::Datum_anzeigen(0, 0, 1850, 1), u"1850"_s);
}

// Each case holds the input text, the expected day, month and year, the sort key, and the text the
// function returns.
struct Zerlegt {
  const char16_t* text;
  int tag, monat, jahr;
  const char16_t* schluessel;
  const char16_t* ergebnis;
};

// The outputs start at 99 and "alt", so a case that expects 0 or empty proves the function
// overwrote them.
void pruefe(const Zerlegt& f) {
  quint8 tag = 99, monat = 99;
  qint16 jahr = 99;
  QString schluessel = u"alt"_s;
  const QString ergebnis = AllgemeineModule::Datum_zerlegen(QString::fromUtf16(f.text), tag, monat, jahr, schluessel);
  SCOPED_TRACE(QString::fromUtf16(f.text).toStdString());
  EXPECT_EQ(ergebnis, QString::fromUtf16(f.ergebnis));
  EXPECT_EQ(int(tag), f.tag);
  EXPECT_EQ(int(monat), f.monat);
  EXPECT_EQ(int(jahr), f.jahr);
  EXPECT_EQ(schluessel, QString::fromUtf16(f.schluessel));
}

// The clock is held at 1 June 2031. So 2030 is accepted while 2031 and 2032 are refused, and at
// the low end 201 is taken while 199 and 200 are not. The key is yyyymmdd, yyyymm or yyyy,
// zero-padded as in "0201". "1851.5" rounds up to 1852, and trailing letters after a year are
// dropped.
TEST(DatumZerlegen, DatesBareYearsAndTheRest) {
  const values::SetClock uhr(QDateTime(QDate(2031, 6, 1), QTime(8, 0)));
  const Zerlegt faelle[] = {
      {u"12.3.1850", 12, 3, 1850, u"18500312", u"12.3.1850"},
      {u"12. März 1850", 12, 3, 1850, u"18500312", u"12. März 1850"},
      {u"März 1850", 0, 3, 1850, u"185003", u"März 1850"},
      {u"mrz 1850", 0, 3, 1850, u"185003", u"mrz 1850"},
      {u"1.3.1850", 1, 3, 1850, u"18500301", u"1.3.1850"},
      {u"1850", 0, 0, 1850, u"1850", u"1850"},
      {u"1850abc", 0, 0, 1850, u"1850", u"1850"},
      {u"1851.5", 0, 0, 1852, u"1852", u"1852"},
      {u"201", 0, 0, 201, u"0201", u"201"},
      {u"2030", 0, 0, 2030, u"2030", u"2030"},
      {u"12.3.50", 0, 0, 0, u"", u""},
      {u"199", 0, 0, 0, u"", u""},
      {u"200", 0, 0, 0, u"", u""},
      {u"2031", 0, 0, 0, u"", u""},
      {u"2032", 0, 0, 0, u"", u""},
      {u"32.1.1850", 0, 0, 0, u"", u""},
      {u"abc", 0, 0, 0, u"", u""},
      {u"", 0, 0, 0, u"", u""},
  };
  for (const Zerlegt& f : faelle) pruefe(f);
}

// Each word gets its own code followed by a blank, and empty text gives a single blank. Letters of
// the same code in a row count once, as in Tuttle T34 and Pfeiffer P16. Codes are neither padded
// nor cut, so Ashcraft gives A2613.
TEST(Soundex, CodesOfNamesWordsAndBlanks) {
  const struct {
    const char16_t* text;
    const char16_t* code;
  } faelle[] = {
      {u"Meier", u"M6 "},          {u"Mayer", u"M6 "},          {u"Schmidt", u"S253 "},
      {u"Schmitt", u"S253 "},      {u"Pfeiffer", u"P16 "},      {u"Strauß", u"S362 "},
      {u"Lloyd", u"L43 "},         {u"Hans Meier", u"H52 M6 "}, {u"", u" "},
      {u"Hans  Meier", u"H52   M6 "},  // the second blank is a word of its own
      {u" Hans", u"H52 "},         {u"müller", u"M46 "},        {u"1850", u"1 "},
      {u"ßa", u"ß "},              {u"Sß", u"S2 "},             {u"Maß", u"M2 "},
      {u"O'Brian", u"O165 "},      {u"Koch-Weser", u"K26 "},   {u"Tuttle", u"T34 "},
      {u"Bebb", u"B1 "},           {u"Ashcraft", u"A2613 "},    {u"van Dyk", u"V5 D2 "},
  };
  for (const auto& f : faelle) {
    const QString text = QString::fromUtf16(f.text);
    EXPECT_EQ(Soundexmodul::Soundex(text), QString::fromUtf16(f.code)) << text.toStdString();
    // Soundex2 must agree with Soundex on every case.
    EXPECT_EQ(Soundexmodul::Soundex2(text), Soundexmodul::Soundex(text)) << text.toStdString();
  }
}

// Zero and negative numbers give generation 0, like 1. The step from 1023 to 1024 checks the
// boundary of a power of two.
TEST(GenerationAusKekule, TheIntegerPartOfLog2) {
  const std::pair<qint64, int> faelle[] = {{1, 0}, {2, 1}, {3, 1}, {4, 2}, {7, 2}, {8, 3}, {0, 0}, {-5, 0},
                                           {1023, 9}, {1024, 10}};
  for (auto [kekule, generation] : faelle) EXPECT_EQ(AllgemeineModule::Generation_aus_Kekule(kekule), generation) << kekule;
}

}  // namespace
