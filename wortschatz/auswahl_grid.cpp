// The term grid's events outside its filter row: the row display, the row change, the
// column the grid is sorted by, and the guards and balloons it shares with person grids.
#include "platform/values/text_rules.h"
#include "presentation/spaltenanzeige_filter.h"
#include "runtime/meldungskomponente.h"
#include "runtime/sprachemodul.h"
#include "wortschatz/auswahl.h"
#include "wortschatz/kategorien.h"

using namespace Qt::StringLiterals;

namespace {

// Columns of references to other records, which a person grid cannot sort by.
constexpr const char16_t* kVerweisspalten[] = {u"[Gort]", u"[SOrt]", u"[status]", u"[ORT]", u"[Notiz]"};

struct Kopfhinweis {
  const char16_t* schluessel;
  const char16_t* titel;
  const char16_t* text;
};

// The header balloons of person grids, by column key.
constexpr Kopfhinweis kKopfhinweise[] = {
    {u"GIVN", u"Vornamen", u"der Personen"},
    {u"SURN", u"Nachnamen", u"der Personen"},
    {u"TITL", u"Titel der Personen", u"Beispiel:\r\nGraf_von , Großherzog_von etc. ..."},
    {u"NPFX", u"Vorangestellter Namenszusatz", u"Beispiel:\r\nRegierungsrat , Dr. , Professor etc. ..."},
    {u"NFSX", u"Nachgestellter Namenszusatz", u"Beispiel:\r\njun. , sen. etc. ..."},
    {u"SPFX", u"Namenszusatz vor Nachname", u"Beispiel:\r\nvon , zu, etc. ... "},
    {u"ca1", u"Vorangestellte Ergänzung", u"zum Geburtsdatum\r\n\r\nBeispiel:\r\nca. , ab , bis etc. "},
    {u"ca2", u"Vorangestellte Ergänzung", u"zum Sterbedatum\r\n\r\nBeispiel:\r\nca. , ab , bis etc. "},
    {u"Geburtsdatum", u"Geburtsdaten", u"der Personen"},
    {u"Sterbedatum", u"Sterbedaten", u"der Personen"},
    {u"Geschlecht", u"Geschlecht", u"der Personen"},
    {u"Druck", u"Markierung", u"Markieren Sie hier Datensätze\r\n um diese zu Drucken."},
};

constexpr int kStandardsortierspalte = 7;
constexpr int kBalloninfo = 1;

}  // namespace

QString Auswahl::vorkommen(const QString& Buchstaben) const { return Kategorien::Namen(Buchstaben); }

void Auswahl::Datengrid_RowPaint(int /*index*/, int /*zeile*/, controls::GridPaintRow& zeilenobjekt) {
  controls::GridPaintCell zelle = zeilenobjekt.Cell(u"Vorkommen"_s);
  if (!zelle.exists()) return;
  // The names as stored, as the filter's list and cell show them: a cell reads no "&" as a mark.
  zelle.setText(vorkommen(values::trimBlanks(zelle.Value().toString()).toString()));
}

void Auswahl::Datengrid_RowChange(int index, int zeile) {
  Erlaeuterung_zeigen(Datengrid[index], zeile);
}

void Auswahl::Datengrid_DblClick(int /*index*/) { Tabulator->setSelectedTab(2); }

void Auswahl::Datengrid_ColumnInfo(int index, int& spalte, int& breite) {
  Spaltenanzeige::Sortierspalte_ermitteln(Datengrid[index], spalte, breite, kStandardsortierspalte);
}

void Auswahl::Datengrid_BeforeSort(int index, const QString& sortierung, bool& abbrechen) {
  if (index != 0) return;
  for (const char16_t* spalte : kVerweisspalten) {
    if (!sortierung.contains(QStringView(spalte))) continue;
    Meldungskomponente::Meldung_mit_Checkbox(QString::fromUtf16(Meldungskomponente::kSortierung),
                                             Sprachemodul::Text_holen(454));
    abbrechen = true;
    return;
  }
}

void Auswahl::Datengrid_HeaderToolTip(int index, int spalte, QString& text, bool& zeigen, QString& titel,
                                      int& symbol) {
  symbol = kBalloninfo;
  zeigen = true;
  const QString schluessel = Datengrid[index].Columns(spalte).Key();
  for (const Kopfhinweis& h : kKopfhinweise) {
    if (schluessel != QStringView(h.schluessel)) continue;
    titel = QString::fromUtf16(h.titel);
    text = QString::fromUtf16(h.text);
    return;
  }
}

void Auswahl::Datengrid_BeforeEdit(int index, int /*zeile*/, int spalte, bool& abbrechen) {
  if (Datengrid[index].Columns(spalte).Key() != u"Druck"_s) abbrechen = true;
}
