// The filter grammar as tables: what each filter text becomes for each kind of column, and
// which texts are refused. The year is fixed, so open ranges end in a known year.
#include "platform/dao/error.h"
#include "presentation/filterbedingung.h"
#include "presentation/spaltenanzeige_filter.h"
#include "tests/presentation/host_fixture.h"
#include "tests/support/qt_printers.h"

using namespace Qt::StringLiterals;
using Filterbedingung::Regeln;
using Filterbedingung::Spalte;

namespace {

// kJahr is passed as laufendes_Jahr, so an open range such as "1850.." ends with the sort key
// '20249999' or with a date before 1-1-2025.
constexpr int kJahr = 2024;

enum class Variante { Gemeinsam, Wizard, leere_Geburt, leerer_Tod };

// Every variant uses kJahr. Wizard turns off word translation and Ereignisart. The last two
// variants let rows with an empty birth or death key pass.
Regeln regeln_fuer(Variante variante) {
  Regeln regeln;
  regeln.laufendes_Jahr = kJahr;
  switch (variante) {
    case Variante::Gemeinsam: break;
    case Variante::Wizard:
      regeln.Woerter_uebersetzen = false;
      regeln.Ereignisart = false;
      break;
    case Variante::leere_Geburt: regeln.leere_Geburtsschluessel = true; break;
    case Variante::leerer_Tod: regeln.leere_Sterbeschluessel = true; break;
  }
  return regeln;
}

// One table row of a test. tag becomes the column's Tag for look-up columns. An empty tabelle
// leaves the field unqualified, as in the last case of several tests.
struct Fall {
  const char16_t* schluessel;
  int datentyp;
  const char16_t* filter;
  const char16_t* erwartet;  // the condition; empty: no condition; "!": refused
  const char16_t* tag = u"";
  Variante variante = Variante::Gemeinsam;
  const char16_t* tabelle = u"Daten";
};

class Grammatik : public presentation_test::HostFixture {
 protected:
  // The checks run in order. An empty expectation requires aktiv to be false. Any other
  // expectation requires aktiv to be true before Bedingung is called. "!" requires Bedingung to
  // throw a dao::Error with TypeMismatch whose description starts with "Der Filterwert".
  void pruefe(const Fall& fall) {
    // The column is switched on, and its key serves both as Schluessel and as field name.
    const Spalte spalte{QString::fromUtf16(fall.schluessel), QString::fromUtf16(fall.filter), false,
                        fall.datentyp, QString::fromUtf16(fall.tag), QString::fromUtf16(fall.schluessel),
                        QString::fromUtf16(fall.tabelle)};
    const Regeln regeln = regeln_fuer(fall.variante);
    const QString erwartet = QString::fromUtf16(fall.erwartet);
    SCOPED_TRACE(u"%1 %2"_s.arg(spalte.Schluessel, spalte.Filter).toStdString());
    if (erwartet.isEmpty()) {
      EXPECT_FALSE(Filterbedingung::aktiv(spalte, regeln));
      return;
    }
    ASSERT_TRUE(Filterbedingung::aktiv(spalte, regeln));
    if (erwartet == u"!"_s) {
      // If a refused case returns at all, that counts as a failure, and the message shows the
      // condition that was produced.
      try {
        const QString bedingung = Filterbedingung::Bedingung(spalte, regeln);
        ADD_FAILURE() << "not refused: " << bedingung.toStdString();
      } catch (const dao::Error& fehler) {
        EXPECT_EQ(fehler.number(), dao::err::TypeMismatch);
        EXPECT_TRUE(fehler.description().startsWith(u"Der Filterwert"_s)) << fehler.description().toStdString();
      }
      return;
    }
    EXPECT_EQ(Filterbedingung::Bedingung(spalte, regeln), erwartet);
  }
};

// A plain value becomes LIKE with a trailing star, and "*a" gets one too ('*a*'). % becomes *.
// Operators may be written either way round (=> or >=). NOT LIKE is written in capitals with a
// single space, whatever the spelling in the filter.
TEST_F(Grammatik, OperatorsOnATextColumn) {
  // Data type 4 behaves like text here. Data type 5 puts # before the LIKE pattern, so "12"
  // becomes '#12*'.
  const Fall faelle[] = {
      {u"SURN", 0, u"a*", u"([Daten].[SURN] LIKE 'a*')"},
      {u"SURN", 0, u"*a", u"([Daten].[SURN] LIKE '*a*')"},
      {u"SURN", 0, u"Mü%", u"([Daten].[SURN] LIKE 'Mü*')"},
      {u"SURN", 0, u"Müller", u"([Daten].[SURN] LIKE 'Müller*')"},
      {u"SURN", 0, u"NOT LIKE *a*", u"([Daten].[SURN] NOT LIKE '*a*')"},
      {u"SURN", 0, u"not like   *a*", u"([Daten].[SURN] NOT LIKE '*a*')"},
      {u"SURN", 0, u"NOT Müller", u"([Daten].[SURN] NOT 'Müller')"},
      {u"SURN", 0, u"<> Müller", u"([Daten].[SURN] <> 'Müller')"},
      {u"SURN", 0, u">=M", u"([Daten].[SURN] >= 'M')"},
      {u"SURN", 0, u"=>M", u"([Daten].[SURN] >= 'M')"},
      {u"SURN", 0, u"<=M", u"([Daten].[SURN] <= 'M')"},
      {u"SURN", 0, u"=<M", u"([Daten].[SURN] <= 'M')"},
      {u"SURN", 0, u"<M", u"([Daten].[SURN] < 'M')"},
      {u"SURN", 0, u">M", u"([Daten].[SURN] > 'M')"},
      {u"SURN", 0, u"= Müller", u"([Daten].[SURN] = 'Müller')"},
      // Two apostrophes or quotes stand for the empty value: every row without an operator,
      // the empty text with one.
      {u"SURN", 0, u"''", u"([Daten].[SURN] LIKE '*')"},
      {u"SURN", 0, u"\"\"", u"([Daten].[SURN] LIKE '*')"},
      {u"SURN", 0, u"= ''", u"([Daten].[SURN] = '')"},
      {u"SURN", 0, u"<>", u"([Daten].[SURN] <> '')"},
      {u"Memo", 4, u"*Hof", u"([Daten].[Memo] LIKE '*Hof*')"},
      {u"Code", 5, u"12", u"([Daten].[Code] LIKE '#12*')"},
      {u"SURN", 0, u"Mü*", u"([SURN] LIKE 'Mü*')", u"", Variante::Gemeinsam, u""},
  };
  for (const Fall& fall : faelle) pruefe(fall);
}

// A value the user quoted is used as it stands only when it is exactly one literal with its
// apostrophes doubled. Otherwise every apostrophe, the user's own included, is doubled into one
// literal, so ' OR and ; DELETE stay text.
TEST_F(Grammatik, ApostrophesAndInjectedTextStayInsideOneLiteral) {
  // On a boolean, sort-key, look-up, number or date column the text never reaches the SQL. "ja OR
  // 1=1" is not "ja", so it gives False. The sort key reads only its leading year. The look-up
  // reads the leading number of the Tag "5 OR 1=1". Number and date columns refuse the text.
  const Fall faelle[] = {
      {u"SURN", 0, u"O'Brien", u"([Daten].[SURN] LIKE 'O''Brien*')"},
      {u"SURN", 0, u"= 'O''Brien'", u"([Daten].[SURN] = 'O''Brien')"},
      {u"SURN", 0, u"NOT LIKE 'O''B*'", u"([Daten].[SURN] NOT LIKE 'O''B*')"},
      // A literal of the user's own is taken only when it is one; otherwise all is quoted.
      {u"SURN", 0, u"'Berg'", u"([Daten].[SURN] LIKE '''Berg''*')"},
      {u"SURN", 0, u"x' OR '1'='1", u"([Daten].[SURN] LIKE 'x'' OR ''1''=''1*')"},
      {u"SURN", 0, u"= 'a' OR 'b'='b'", u"([Daten].[SURN] = '''a'' OR ''b''=''b''')"},
      {u"SURN", 0, u"= 'a'' OR ''b'", u"([Daten].[SURN] = 'a'' OR ''b')"},
      {u"SURN", 0, u"= 'x'); DELETE FROM Daten; --", u"([Daten].[SURN] = '''x''); DELETE FROM Daten; --')"},
      {u"SURN", 0, u"= '", u"([Daten].[SURN] = '''')"},
      {u"Druck", 2, u"ja OR 1=1", u"([Daten].[Druck] = False)"},
      {u"GSort", 0, u"1850' OR '1'='1", u"([Daten].[GSort]   between '1850' AND '18509999')"},
      {u"Art", 1, u"x", u"([Daten].[Art] = 5)", u"5 OR 1=1"},
      {u"Counter", 1, u"1 OR 1=1", u"!"},
      {u"Counter", 1, u"= 5); DELETE FROM Daten; --", u"!"},
      {u"erfasst", 3, u"1850..1900# OR #1-1-1900", u"!"},
  };
  for (const Fall& fall : faelle) pruefe(fall);
}

// On a boolean column only the exact text "ja" gives True; "Ja" gives False. Numbers take a
// decimal comma, so 1,5 becomes 1.5. Words, the empty value and stars are refused on a number
// column.
TEST_F(Grammatik, BooleanNumberAndDateColumns) {
  // Dates are written #m-d-yyyy#. A year, with or without ">", becomes a half-open range: "1850"
  // is >= #1-1-1850# AND < #1-1-1851#. Years are padded to four digits, so 800 gives 0800. A range
  // ending after kJahr, with no start, with its ends reversed, or with an impossible day is
  // refused.
  const Fall faelle[] = {
      {u"Druck", 2, u"ja", u"([Daten].[Druck] = True)"},
      {u"Druck", 2, u"Ja", u"([Daten].[Druck] = False)"},
      {u"Druck", 2, u"<>ja", u"([Daten].[Druck] <> True)"},
      {u"Counter", 1, u"12", u"([Daten].[Counter] = 12)"},
      {u"Counter", 1, u">= 12", u"([Daten].[Counter] >= 12)"},
      {u"Counter", 1, u"<> -3", u"([Daten].[Counter] <> -3)"},
      {u"Counter", 1, u"1,5", u"([Daten].[Counter] = 1.5)"},
      {u"Counter", 1, u"zwölf", u"!"},
      {u"Counter", 1, u"''", u"!"},
      {u"Counter", 1, u"12*", u"!"},
      // Dates as d.m.yyyy, written with four-digit years.
      {u"erfasst", 3, u"5.12.1850", u"([Daten].[erfasst] = #12-5-1850#)"},
      {u"erfasst", 3, u"05.03.2031", u"([Daten].[erfasst] = #3-5-2031#)"},
      {u"erfasst", 3, u"< 1.1.1900", u"([Daten].[erfasst] < #1-1-1900#)"},
      // and in the regional long form.
      {u"erfasst", 3, u"5. Dezember 1850", u"([Daten].[erfasst] = #12-5-1850#)"},
      {u"erfasst", 3, u"> Mrz 1850", u"([Daten].[erfasst] > #3-1-1850#)"},
      // Years and ranges of years take in their first and last day.
      {u"erfasst", 3, u"1850", u"([Daten].[erfasst] >= #1-1-1850# AND [erfasst] < #1-1-1851#)"},
      {u"erfasst", 3, u"> 1850", u"([Daten].[erfasst] >= #1-1-1850# AND [erfasst] < #1-1-1851#)"},
      {u"erfasst", 3, u"1850..1900", u"([Daten].[erfasst] >= #1-1-1850# AND [erfasst] < #1-1-1901#)"},
      {u"erfasst", 3, u"1850 .. 1900", u"([Daten].[erfasst] >= #1-1-1850# AND [erfasst] < #1-1-1901#)"},
      {u"erfasst", 3, u"1850..", u"([Daten].[erfasst] >= #1-1-1850# AND [erfasst] < #1-1-2025#)"},
      {u"erfasst", 3, u"800", u"([Daten].[erfasst] >= #1-1-0800# AND [erfasst] < #1-1-0801#)"},
      {u"erfasst", 3, u"1850..2025", u"!"},
      {u"erfasst", 3, u"..1900", u"!"},
      {u"erfasst", 3, u"0", u"!"},
      {u"erfasst", 3, u"31.2.1850", u"!"},
      {u"erfasst", 3, u"5.12.50", u"!"},
      {u"erfasst", 3, u"Ostern", u"!"},
      {u"erfasst", 3, u"1850..19x", u"!"},
      // A year of more than four digits, or a range beginning after this year, is the filter's
      // own refusal, never the engine's syntax error or an empty list without a word.
      {u"erfasst", 3, u"10000..", u"!"},
      {u"erfasst", 3, u"10000", u"!"},
      {u"erfasst", 3, u"2030..", u"!"},
      {u"erfasst", 3, u"1900..1850", u"!"},
      {u"erfasst", 3, u"2024..", u"([Daten].[erfasst] >= #1-1-2024# AND [erfasst] < #1-1-2025#)"},
  };
  for (const Fall& fall : faelle) pruefe(fall);
}

// Without Wizard, a text must match the German list text exactly. Anything else, such as
// "männlich" or "ja", gives no condition at all, because aktiv is false. Geschlecht compares only
// the first letter with LIKE. Under Wizard, "ja" is True and any other text is False.
TEST_F(Grammatik, WordColumnsReadTheListTextsOfTheUsersLanguage) {
  const Fall faelle[] = {
      {u"lebt", 2, u"Person lebt", u"([Daten].[lebt] = True)"},
      {u"Lebt", 2, u"verstorben", u"([Daten].[Lebt] = False)"},
      {u"lebt", 2, u"        ", u""},
      {u"lebt", 2, u"ja", u""},
      {u"Geschlecht", 0, u"Männlich", u"([Daten].[Geschlecht] LIKE 'M*')"},
      {u"Geschlecht", 0, u"Weiblich", u"([Daten].[Geschlecht] LIKE 'W*')"},
      {u"Geschlecht", 0, u"männlich", u""},
      {u"Markierung", 2, u"Nur markierte Datensätze", u"([Daten].[Markierung] = True)"},
      {u"Markierung", 2, u"Alle nicht markierten Datensätzen", u"([Daten].[Markierung] = False)"},
      // The wizard's own routine takes the texts as typed.
      {u"lebt", 2, u"ja", u"([Daten].[lebt] = True)", u"", Variante::Wizard},
      {u"lebt", 2, u"Person lebt", u"([Daten].[lebt] = False)", u"", Variante::Wizard},
      {u"Geschlecht", 0, u"W", u"([Daten].[Geschlecht] LIKE 'W*')", u"", Variante::Wizard},
  };
  for (const Fall& fall : faelle) pruefe(fall);
}

// Look-up columns compare the key in the Tag, not the typed name, and drop the operator: "<>
// Berlin" still gives = 7. With an empty Tag, Notiz is refused and Vorkommen matches every row.
// Art takes the number at the start of the Tag, or 0 when the Tag is empty. Under Wizard, Art uses
// the whole Tag, so "12 Taufe" is refused.
TEST_F(Grammatik, LookUpColumnsCompareTheKeyInTheirTag) {
  const Fall faelle[] = {
      {u"GOrt", 1, u"Berlin", u"([Daten].[GOrt] = 12)", u"12"},
      {u"Status", 1, u"Berlin", u"([Daten].[Status] = -1)", u"-1"},
      {u"OberOrt", 1, u"<> Berlin", u"([Daten].[OberOrt] = 7)", u"7"},
      {u"Notiz", 1, u"Brief", u"!", u""},
      {u"Vorkommen", 0, u"G", u"([Daten].[Vorkommen] LIKE '*')", u""},
      // The event type compares the number its Tag starts with; the wizard's routine the
      // Tag as it is, which must then be a number.
      {u"Art", 1, u"Taufe", u"([Daten].[Art] = 12)", u"12"},
      {u"art", 1, u"Taufe", u"([Daten].[art] = 0)", u""},
      {u"Art", 1, u"Taufe", u"([Daten].[Art] = 12)", u"12", Variante::Wizard},
      {u"Art", 1, u"Taufe", u"([Daten].[Art] = -1)", u"-1", Variante::Wizard},
      {u"Art", 1, u"Taufe", u"!", u"12 Taufe", Variante::Wizard},
  };
  for (const Fall& fall : faelle) pruefe(fall);
}

// These sort-key columns, in the cases shown here, turn a year or a range of years into between
// 'start' AND 'end9999'. "01000" is read as 1000. An operator gives a plain comparison instead.
// leere_Geburtsschluessel adds OR = '' only to GSort, and leerer_Tod only to SSort.
TEST_F(Grammatik, SortKeysTakeYearsAndRangesOfYears) {
  const Fall faelle[] = {
      {u"GSort", 0, u"1850", u"([Daten].[GSort]   between '1850' AND '18509999')"},
      {u"SSORT", 0, u"1850..1900", u"([Daten].[SSORT]   between '1850' AND '19009999')"},
      {u"vsort", 0, u"1850..", u"([Daten].[vsort]   between '1850' AND '20249999')"},
      {u"bsort", 0, u"800", u"([Daten].[bsort]   between '0800' AND '08009999')"},
      {u"GSort", 0, u"0800..01000", u"([Daten].[GSort]   between '0800' AND '10009999')"},
      {u"GSort", 0, u"> 1850", u"([Daten].[GSort] > '1850')"},
      // Rows without a key may pass the birth and the death key's condition.
      {u"GSort", 0, u"1850", u"(([Daten].[GSort]   between '1850' AND '18509999') OR ([Daten].[GSort] = ''))",
       u"", Variante::leere_Geburt},
      {u"SSort", 0, u"1850", u"([Daten].[SSort]   between '1850' AND '18509999')", u"", Variante::leere_Geburt},
      {u"SSort", 0, u"<1850", u"(([Daten].[SSort] < '1850') OR ([Daten].[SSort] = ''))", u"",
       Variante::leerer_Tod},
      {u"GSort", 0, u"1850", u"([GSort]   between '1850' AND '18509999')", u"", Variante::leere_Geburt, u""},
  };
  for (const Fall& fall : faelle) pruefe(fall);
}

// When abgeschaltet is true, aktiv is false even though the filter text is still there.
TEST_F(Grammatik, ASwitchedOffFilterGivesNoCondition) {
  Spalte spalte{u"SURN"_s, u"Mü*"_s, true, 0, {}, u"SURN"_s, u"Daten"_s};
  EXPECT_FALSE(Filterbedingung::aktiv(spalte, Regeln()));
  spalte.abgeschaltet = false;
  EXPECT_TRUE(Filterbedingung::aktiv(spalte, Regeln()));
}

// A single condition stays as it is, and several are joined by AND. The marked restriction puts
// the joined part in parentheses and appends AND Marker = true. With no conditions and no
// restriction the result is empty.
TEST(Wheretext, JoinsTheConditionsAndRestrictsToMarkedRows) {
  const struct {
    QStringList bedingungen;
    bool nur_markierte;
    QString erwartet;
  } faelle[] = {
      {{}, false, u""_s},
      {{}, true, u"Marker = true"_s},
      {{u"(a)"_s}, false, u"(a)"_s},
      {{u"(a)"_s, u"(b)"_s}, false, u"(a) AND (b)"_s},
      {{u"(a)"_s, u"(b)"_s}, true, u"((a) AND (b)) AND Marker = true"_s},
  };
  for (const auto& fall : faelle)
    EXPECT_EQ(Filterbedingung::Wheretext(fall.bedingungen, fall.nur_markierte), fall.erwartet);
}

// The whitespace around the text is ignored, and a third part of a range is dropped. A part that
// is not a number reads as 0000, so "1850..abc" gives '1850' AND '00009999'. An open end takes the
// year it is given.
TEST(Sortierfilter, WritesFourDigitYearsAndEndsOpenRangesWithTheCurrentYear) {
  const struct {
    QString text;
    QString erwartet;
  } faelle[] = {
      {u"1850"_s, u" between '1850' AND '18509999'"_s},
      {u" 1850 .. 1900 "_s, u" between '1850' AND '19009999'"_s},
      {u"1850..1900..1950"_s, u" between '1850' AND '19009999'"_s},
      {u"1850.. "_s, u" between '1850' AND '20249999'"_s},
      {u"800"_s, u" between '0800' AND '08009999'"_s},
      {u"abc"_s, u" between '0000' AND '00009999'"_s},
      {u"1850..abc"_s, u" between '1850' AND '00009999'"_s},
  };
  for (const auto& fall : faelle) EXPECT_EQ(Spaltenanzeige::Sortierfilter(fall.text, kJahr), fall.erwartet);
}

}  // namespace
