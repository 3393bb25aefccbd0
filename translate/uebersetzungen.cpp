/*
 * Pairs the host's language entries with the user's translations by their `Counter` number.
 * Entries come from a query on Sprachdatenbank, and translations are found by seeking
 * Sprachtabelle2 on its `Counter` index. A user row stays in the table while any of its fields
 * other than `Counter` holds a non-empty text, and both lesen and speichern delete a row that no
 * longer does. Texts are handed out with tabs turned into blanks, while speichern stores the text
 * as it is given, cut only to the field's size.
 */
#include "translate/uebersetzungen.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "runtime/sprachemodul.h"

using namespace Qt::StringLiterals;

namespace Uebersetzungen {
namespace {

const QString kCounter = u"Counter"_s;

// For example, "a\tb" becomes "a b".
QString ohne_Tabs(QString text) { return text.replace(u'\t', u' '); }

// Null and an empty string both count as no text.
bool haelt_Text(const dao::Value& wert) { return !wert.isNull() && !wert.toString().isEmpty(); }

// Whether a language of the user has a text in the current row of "language2.mdb".
bool hat_Text(const dao::Recordset& zeile) {
  for (int feld = 0; feld < zeile.fieldCount(); ++feld) {
    const dao::Field f = zeile.field(feld);
    if (f.name().compare(kCounter, Qt::CaseInsensitive) != 0 && haelt_Text(f.value())) return true;
  }
  return false;
}

}  // namespace

void lesen(const QString& quellsprache, const QString& zielsprache, const Lesen& rueckrufe) {
  using namespace Sprachemodul;
  // The index has to be set before the seeks in the loop below.
  Sprachtabelle2.setIndex(kCounter);
  dao::Recordset eintraege = Sprachdatenbank.openRecordset(
      u"SELECT * FROM Languages WHERE Nichtuebersetzen = False ORDER BY Counter"_s);
  int maximum = 0;
  // A query with no rows is at eof at once; the maximum then stays 0.
  if (!eintraege.eof()) {
    // The rows are sorted by `Counter`, so the last one holds the highest number; moveFirst goes
    // back to the start before the loop.
    eintraege.moveLast();
    maximum = eintraege.value(kCounter).toInt();
    eintraege.moveFirst();
  }
  rueckrufe.anfang(maximum);
  // The field handles are taken once; each call to value() in the loop reads the record that is
  // current at that moment.
  const dao::Field nummernfeld = eintraege.field(kCounter);
  const dao::Field quellfeld = eintraege.field(quellsprache);
  const dao::Field zielfeld = Sprachtabelle2.field(zielsprache);
  for (; !eintraege.eof(); eintraege.moveNext()) {
    Eintrag e;
    e.nummer = nummernfeld.value().toInt();
    rueckrufe.vor_Eintrag(e.nummer);
    e.quelltext = quellfeld.value().toString();
    // When the seek finds no row, the entry keeps an empty translation.
    Sprachtabelle2.seek(u"="_s, {e.nummer});
    if (!Sprachtabelle2.noMatch()) {
      const dao::Value uebersetzung = zielfeld.value();
      if (haelt_Text(uebersetzung))
        e.uebersetzung = uebersetzung.toString();
      else if (!hat_Text(Sprachtabelle2))
        Sprachtabelle2.deleteRecord();
    }
    e.quelltext = ohne_Tabs(std::move(e.quelltext));
    e.uebersetzung = ohne_Tabs(std::move(e.uebersetzung));
    rueckrufe.eintrag(e);
  }
  eintraege.close();
}

std::optional<Quelle> Quelle_von(int nummer, const QString& quellsprache) {
  dao::Recordset& tabelle = Sprachemodul::Sprachtabelle;
  tabelle.seek(u"="_s, {nummer});
  if (tabelle.noMatch()) return std::nullopt;
  return Quelle{tabelle.value(quellsprache).toString(), tabelle.value(u"Info"_s).toString()};
}

QString speichern(int nummer, const QString& zielsprache, const QString& uebersetzung) {
  dao::Recordset& tabelle = Sprachemodul::Sprachtabelle2;
  // The text is cut to the field's size; for a field of 255 characters, a 300-character
  // translation keeps its first 255.
  const QString text = uebersetzung.left(tabelle.field(zielsprache).size());
  tabelle.setIndex(kCounter);
  tabelle.seek(u"="_s, {nummer});
  if (tabelle.noMatch()) {
    // An empty translation for a number without a row adds nothing and returns "".
    if (text.isEmpty()) return text;
    tabelle.addNew();
    tabelle.setValue(kCounter, nummer);
    tabelle.setValue(zielsprache, text);
    tabelle.update();
    return text;
  }
  tabelle.edit();
  // An empty text is stored as Null; haelt_Text treats Null and "" alike.
  tabelle.setValue(zielsprache, text.isEmpty() ? dao::Value() : dao::Value(text));
  tabelle.update();
  // hat_Text reads the row just updated, so the row is deleted only when no other language holds a
  // text for it.
  if (text.isEmpty() && !hat_Text(tabelle)) tabelle.deleteRecord();
  return text;
}

}  // namespace Uebersetzungen
