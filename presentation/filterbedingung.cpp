#include "presentation/filterbedingung.h"

#include "platform/controls/grid/grid.h"
#include "platform/dao/database.h"
#include "platform/dao/error.h"
#include "platform/dao/literal.h"
#include "platform/dao/recordset.h"
#include "platform/values/dates.h"
#include "platform/values/text_rules.h"
#include "presentation/spaltenanzeige_filter.h"
#include "runtime/msgboxmodul.h"
#include "runtime/sprachemodul.h"

#include <QRegularExpression>
#include <optional>

using namespace Qt::StringLiterals;

namespace Filterbedingung {
namespace {

// Texts of our own for values a column cannot take.
constexpr int kKeineZahl = 90410;
constexpr int kKeinDatum = 90411;

struct Wort {
  const char16_t* schluessel;
  int text;
  const char16_t* wert;
};

// The list texts of the word columns and what they stand for.
constexpr Wort kWoerter[] = {
    {u"lebt", 1266, u"ja"},        {u"lebt", 1265, u"nein"},
    {u"Geschlecht", 1136, u"M"},   {u"Geschlecht", 1137, u"W"},
    {u"Markierung", 8214, u"ja"},  {u"Markierung", 1267, u"nein"},
};

// Columns whose filter is the key chosen in their drop-down list, held in the column's Tag.
constexpr const char16_t* kNachschlagespalten[] = {
    u"PLZID", u"Ort", u"GOrt", u"SOrt", u"Status", u"Art", u"Notiz", u"Obername", u"OberOrt",
    u"OberDoc", u"Vorkommen",
};

constexpr const char16_t* kSortierschluessel[] = {u"GSORT", u"SSORT", u"VSORT", u"BSORT"};

struct Operatorregel {
  const char16_t* anfang;
  const char16_t* geschrieben;
};

// The first rule that fits the beginning of the text decides.
constexpr Operatorregel kOperatoren[] = {
    {u"<>", u"<>"},   {u"NOT LIKE ", u"NOT LIKE"}, {u"NOT ", u"NOT"}, {u">=", u">="},
    {u"=>", u">="},   {u"<=", u"<="},              {u"=<", u"<="},    {u"<", u"<"},
    {u">", u">"},     {u"=", u"="},
};

bool gleich(const QString& a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool als_Text(int datentyp) {
  return datentyp == controls::kGridText || datentyp == controls::kGridMemo || datentyp == 5;
}

// Two apostrophes or two double quotes stand for the empty value.
bool leer(const QString& wert) { return wert == u"''"_s || wert == u"\"\""_s; }

QString ohne_fuehrende_Blanks(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  return text.mid(i).toString();
}

struct Vergleich {
  QString Operator;  // empty: none typed
  QString Wert;
};

Vergleich Operator_lesen(const QString& text) {
  for (const Operatorregel& regel : kOperatoren) {
    const QStringView anfang(regel.anfang);
    if (text.startsWith(anfang, Qt::CaseInsensitive))
      return {QString::fromUtf16(regel.geschrieben), ohne_fuehrende_Blanks(QStringView(text).mid(anfang.size()))};
  }
  return {QString(), text};
}

// One literal as the user may type it: apostrophes around, every apostrophe inside doubled.
bool ein_Textliteral(const QString& wert) {
  if (wert.size() < 2 || !wert.startsWith(u'\'') || !wert.endsWith(u'\'')) return false;
  for (qsizetype i = 1; i < wert.size() - 1; ++i) {
    if (wert[i] != u'\'') continue;
    if (i + 1 >= wert.size() - 1 || wert[i + 1] != u'\'') return false;
    ++i;
  }
  return true;
}

QString Textwert(const QString& wert, int datentyp) {
  if (wert.isEmpty()) return u"''"_s;
  if (ein_Textliteral(wert)) return wert;
  return dao::quoteText(datentyp == 5 ? u'#' + wert : wert);
}

[[noreturn]] void ablehnen(int textnummer, const QString& wert) {
  QString text = Sprachemodul::Text_holen(textnummer);
  text.replace(u"###"_s, wert);
  throw dao::Error(dao::err::TypeMismatch, text);
}

// A number as the engine reads it; the regional decimal comma is taken too.
QString Zahl(const QString& wert) {
  static const QRegularExpression form(uR"(^[+-]?\d+(?:[.,]\d+)?$)"_s);
  const QString zahl = values::trimBlanks(wert).toString();
  if (!form.match(zahl).hasMatch()) ablehnen(kKeineZahl, wert);
  QString geschrieben = zahl;
  geschrieben.replace(u',', u'.');
  if (geschrieben.startsWith(u'+')) geschrieben.remove(0, 1);
  return geschrieben;
}

QString vierstellig(int jahr) { return QString::number(jahr).rightJustified(4, u'0'); }

QString Datumsliteral(QDate datum) {
  return u"#%1-%2-%3#"_s.arg(datum.month()).arg(datum.day()).arg(vierstellig(datum.year()));
}

// A year: at most four digits (a date literal holds no more), blanks around allowed.
std::optional<int> Jahr_lesen(QStringView text) {
  const QStringView jahr = values::trimBlanks(text);
  if (jahr.isEmpty() || jahr.size() > 4 || values::leadingDigits(jahr).size() != jahr.size())
    return std::nullopt;
  return jahr.toInt();
}

// "1850", "1850..1900" or "1850.." (up to the current year), as the first day of the first
// year and the first day after the last.
std::optional<std::pair<QDate, QDate>> Jahresbereich(const QString& wert, int laufendes_Jahr) {
  std::optional<int> erstes, letztes;
  const qsizetype erste_Punkte = wert.indexOf(u".."_s);
  if (erste_Punkte < 0) {
    erstes = letztes = Jahr_lesen(wert);
  } else {
    erstes = Jahr_lesen(QStringView(wert).left(erste_Punkte));
    const QStringView rest = QStringView(wert).mid(wert.lastIndexOf(u".."_s) + 2);
    letztes = values::trimBlanks(rest).isEmpty() ? std::optional<int>(laufendes_Jahr) : Jahr_lesen(rest);
  }
  // A range that ends before it begins finds nothing, which the user would not see as a mistake.
  if (!erstes || !letztes || *erstes <= 0 || *letztes > laufendes_Jahr || *erstes > *letztes) return std::nullopt;
  return std::pair{QDate(*erstes, 1, 1), QDate(*letztes + 1, 1, 1)};
}

QString Feldverweis(const Spalte& spalte) {
  const QString feld = u'[' + spalte.Feld + u']';
  return spalte.Quelltabelle.isEmpty() ? feld : u'[' + spalte.Quelltabelle + u"]."_s + feld;
}

bool erlaubt_leere_Schluessel(const Spalte& spalte, const Regeln& regeln) {
  if (spalte.Quelltabelle.isEmpty()) return false;
  return (regeln.leere_Geburtsschluessel && gleich(spalte.Schluessel, u"GSORT")) ||
         (regeln.leere_Sterbeschluessel && gleich(spalte.Schluessel, u"SSORT"));
}

}  // namespace

bool ist_Sortierschluessel(const QString& schluessel) {
  for (const char16_t* s : kSortierschluessel)
    if (gleich(schluessel, s)) return true;
  return false;
}

bool ist_Nachschlagespalte(const QString& schluessel) {
  for (const char16_t* s : kNachschlagespalten)
    if (gleich(schluessel, s)) return true;
  return false;
}

namespace {

QString Worttext(const Spalte& spalte, const Regeln& regeln) {
  if (!regeln.Woerter_uebersetzen) return spalte.Filter;
  bool wortspalte = false;
  for (const Wort& wort : kWoerter) {
    if (!gleich(spalte.Schluessel, wort.schluessel)) continue;
    wortspalte = true;
    if (spalte.Filter == Sprachemodul::Text_holen(wort.text)) return QString::fromUtf16(wort.wert);
  }
  return wortspalte ? QString() : spalte.Filter;
}

// The text before the leading star is added.
QString Regeltext(const Spalte& spalte, const Regeln& regeln) {
  const QString text = Worttext(spalte, regeln);
  return regeln.Textregel ? regeln.Textregel(spalte.Schluessel, text) : text;
}

bool Stern_noetig(const QString& text, const Regeln& regeln) {
  return regeln.Stern_voran && !text.isEmpty() && !text.startsWith(u'*');
}

bool lautlich(const Spalte& spalte, const Regeln& regeln) {
  if (!regeln.Lautcode || !als_Text(spalte.Datentyp)) return false;
  for (const QString& schluessel : regeln.ohne_Laut)
    if (gleich(spalte.Schluessel, schluessel)) return false;
  return true;
}

}  // namespace

QString Filtertext(const Spalte& spalte, const Regeln& regeln) {
  const QString text = Regeltext(spalte, regeln);
  return Stern_noetig(text, regeln) ? u'*' + text : text;
}

bool aktiv(const Spalte& spalte, const Regeln& regeln) {
  return !spalte.abgeschaltet && !Filtertext(spalte, regeln).isEmpty();
}

QString Bedingung(const Spalte& spalte, const Regeln& regeln) {
  const QString text = regeln.Nachschlagen && ist_Nachschlagespalte(spalte.Schluessel)
                           ? spalte.Tag
                           : Filtertext(spalte, regeln);
  auto [op, wert] = Operator_lesen(text);
  bool als_text = als_Text(spalte.Datentyp);
  bool geschrieben = false;  // the value needs no further preparation
  bool Lautfeld = false;     // the phonetic code's field stands in for the column's

  if (op.isEmpty() && lautlich(spalte, regeln)) {
    // The star typed in front is converted with the text, standing for any first letter;
    // the one the rules add stays in front of the code, so any word of the field matches.
    const QString eigen = Regeltext(spalte, regeln);
    wert = regeln.Lautcode(values::trimBlanks(eigen).toString());
    if (Stern_noetig(eigen, regeln)) wert.prepend(u'*');
    Lautfeld = !spalte.Quelltabelle.isEmpty();
  }

  if (op.isEmpty()) {
    if (ist_Sortierschluessel(spalte.Schluessel)) {
      wert = Spaltenanzeige::Sortierfilter(text, regeln.laufendes_Jahr);
      als_text = false;
      geschrieben = true;
    } else if (regeln.Ereignisart && gleich(spalte.Schluessel, u"ART")) {
      op = u"="_s;
      const QStringView ziffern = values::leadingDigits(text);
      wert = ziffern.isEmpty() ? u"0"_s : ziffern.toString();
      als_text = false;
      geschrieben = true;
    } else {
      op = als_text ? u"LIKE"_s : u"="_s;
      if (leer(wert)) wert.clear();
      if (als_text) {
        if (wert.endsWith(u'%')) wert.back() = u'*';
        else if (!wert.endsWith(u'*')) wert += u'*';
      }
    }
  }

  if (!geschrieben) {
    if (leer(wert)) wert.clear();
    if (als_text) {
      wert = Textwert(wert, spalte.Datentyp);
    } else if (spalte.Datentyp == controls::kGridBoolean) {
      wert = wert == u"ja"_s ? u"True"_s : u"False"_s;
    } else if (spalte.Datentyp == controls::kGridDate) {
      if (const auto datum = values::readRegionalDate(wert)) {
        wert = Datumsliteral(*datum);
      } else if (const auto jahre = Jahresbereich(wert, regeln.laufendes_Jahr)) {
        op = u">="_s;
        wert = Datumsliteral(jahre->first) + u" AND ["_s + spalte.Feld + u"] < "_s +
               Datumsliteral(jahre->second);
      } else {
        ablehnen(kKeinDatum, wert);
      }
    } else {
      wert = Zahl(wert);
    }
  }

  const QString feld = Lautfeld ? regeln.Lautfeld : Feldverweis(spalte);
  const QString bedingung = u'(' + feld + u' ' + op + u' ' + wert + u')';
  if (erlaubt_leere_Schluessel(spalte, regeln)) return u'(' + bedingung + u" OR ("_s + feld + u" = ''))"_s;
  return bedingung;
}

QString Wheretext(const QStringList& bedingungen, bool nur_markierte) {
  const QString verbunden = bedingungen.join(u" AND "_s);
  if (!nur_markierte) return verbunden;
  if (bedingungen.isEmpty()) return u"Marker = true"_s;
  return u'(' + verbunden + u") AND Marker = true"_s;
}

Spalte Spalte_des_Grids(controls::Grid& grid, int i) {
  controls::GridColumn column = grid.Columns(i);
  Spalte spalte{column.Key(), column.Filter(), column.FilterShowDisabled(), column.DataType(),
                column.Tag(), column.Key(), QString()};
  const auto& felder = grid.Fields();
  if (i <= static_cast<int>(felder.size())) {
    spalte.Feld = felder[i - 1].Name;
    spalte.Quelltabelle = felder[i - 1].SourceTable;
  }
  return spalte;
}

void Filter_setzen(controls::Grid& grid, const QString& grundabfrage, const dao::Database& datenbank,
                   const Regeln& regeln) {
  grid.LockUpdate(true);
  dao::Recordset zeilen;
  int scroll = 0;
  try {
    QStringList bedingungen;
    for (int i = 1; i <= grid.Cols(); ++i) {
      const Spalte spalte = Spalte_des_Grids(grid, i);
      controls::GridColumn column = grid.Columns(i);
      if (!aktiv(spalte, regeln)) {
        column.setImage(0);
        continue;
      }
      column.setImage(1);
      column.setImageAlign(1);
      bedingungen << Bedingung(spalte, regeln);
    }
    const QString sortierung = grid.SortOrder();
    scroll = grid.HScrollPos();
    const QString where = Wheretext(bedingungen, regeln.nur_Markierte);
    zeilen = datenbank.openRecordset(where.isEmpty() ? grundabfrage : grundabfrage + u" WHERE "_s + where);
    grid.setRecordset(zeilen);
    zeilen.close();
    grid.DoSort(sortierung);
    grid.setHScrollPos(scroll);
  } catch (const os::Error& fehler) {
    if (zeilen.isValid()) zeilen.close();
    Msgboxmodul::Meldung(u"Fehler beim Setzen des Filters!\n%1 - %2\n\n%3\n%4"_s.arg(fehler.number())
                             .arg(fehler.text(), datenbank.isValid() ? datenbank.name() : QString(),
                                  grundabfrage),
                         0, QString());
    grid.LockUpdate(false);
    return;
  }
  grid.LockUpdate(false);
  grid.Refresh();
  // Outside the error handling: what the row change does is no part of the filter.
  if (regeln.erste_Zeile && grid.Rows() > 0) {
    grid.setRow(1);
    grid.setHScrollPos(scroll);  // the new current row scrolled to its first column
  }
}

}  // namespace Filterbedingung
