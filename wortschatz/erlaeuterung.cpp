/*
 * Gathers what a term's explanation shows from the lexicon and turns it into placeholder values.
 * lesen reads the current term's own fields first, then fills the sources through Quellen and the
 * referred terms through Verweise. Both use suchen, which moves the recordset it is given.
 * Platzhalterwerte then maps each part to its placeholders in the order of kPlatzhalter.
 */
#include "wortschatz/erlaeuterung.h"

#include "platform/dao/same_number.h"
#include "platform/values/text_rules.h"
#include "runtime/sprachemodul.h"
#include "wortschatz/crypter.h"
#include "wortschatz/kategorien.h"

using namespace Qt::StringLiterals;

namespace Erlaeuterung {
namespace {

const QString kCounter = u"Counter"_s;
const QString kZeilenende = u"\r\n"_s;
const QString kTrenner = u", "_s;

struct Platzhalter {
  const char16_t* text;
  QString Angaben::*teil;
  int Textnummer;  // 0: the part itself; else the numbered text, when the part is not empty
};

// A row with a nonzero number gives its placeholder that numbered text when the part has content,
// and an empty value when the part is empty.
constexpr Platzhalter kPlatzhalter[] = {
    {u"<<Begriff>>", &Angaben::Begriff, 0},
    {u"<<Erlaeuterung>>", &Angaben::Erlaeuterung, 0},
    {u"<<quellenlinie>>", &Angaben::Quellen, 1494},
    {u"<<quellentitel>>", &Angaben::Quellen, 1606},
    {u"<<quellen>>", &Angaben::Quellen, 0},
    {u"<<vorkommenlinie>>", &Angaben::Vorkommen, 1494},
    {u"<<vorkommentitel>>", &Angaben::Vorkommen, 1533},
    {u"<<vorkommen>>", &Angaben::Vorkommen, 0},
    {u"<<siehetitel>>", &Angaben::Siehe, 1493},
    {u"<<siehe>>", &Angaben::Siehe, 0},
    {u"<<weiterelinie>>", &Angaben::Weitere, 1494},
    {u"<<weiteretitel>>", &Angaben::Weitere, 1495},
    {u"<<weitere>>", &Angaben::Weitere, 0},
};

// Where the record of that key stands in the table; false when there is none.
bool suchen(dao::Recordset& tabelle, const dao::Value& schluessel) {
  // The index is set on every call because seek searches by whichever index is current; a hit
  // leaves the recordset standing on that record.
  tabelle.setIndex(kCounter);
  tabelle.seek(u"="_s, {schluessel});
  return !tabelle.noMatch();
}

// A key in decimal, as a statement holds a number.
QString Dezimal(const dao::Value& zahl) { return QString::number(zahl.toLongLong()); }

QString Quellen(const dao::Database& lexikon, dao::Recordset& quellen, const QString& begriff) {
  QString text;
  // The term's key arrives already in decimal and is joined straight into the statement.
  dao::Recordset zitate = lexikon.openRecordset(u"SELECT * FROM Quellen_DS WHERE Begriff = "_s + begriff);
  for (; !zitate.eof(); zitate.moveNext())
    if (suchen(quellen, zitate.value(u"quelle"_s))) text += kZeilenende + quellen.value(u"Text"_s).toString();
  zitate.close();
  return text;
}

void Verweise(const dao::Database& lexikon, dao::Recordset& begriffe, const dao::Value& counter, Angaben& angaben) {
  const QString begriff = Dezimal(counter);
  dao::Recordset verweise = lexikon.openRecordset(u"SELECT * FROM Begriff_DS WHERE Begriff1 = "_s + begriff +
                                                  u" OR begriff2 = "_s + begriff);
  for (; !verweise.eof(); verweise.moveNext()) {
    const dao::Value erster = verweise.value(u"Begriff1"_s);
    // The link table may keep its keys in another numeric type than the terms' `Counter`.
    const dao::Value anderer = dao::sameNumber(erster, counter) ? verweise.value(u"begriff2"_s) : erster;
    if (!suchen(begriffe, anderer)) continue;
    // A main term goes to Siehe and any other term to Weitere; each name is added with a leading
    // separator.
    QString& liste = begriffe.value(u"hauptbegriff"_s).toBool() ? angaben.Siehe : angaben.Weitere;
    liste += kTrenner + values::trimBlanks(begriffe.value(u"Namen"_s).toString()).toString();
  }
  verweise.close();
  // The separator before the first name is removed, so ", X, Y" becomes "X, Y".
  for (QString* liste : {&angaben.Siehe, &angaben.Weitere})
    if (liste->startsWith(kTrenner)) liste->remove(0, kTrenner.size());
}

}  // namespace

Angaben lesen(const dao::Database& lexikon, dao::Recordset& begriffe, dao::Recordset& quellen,
              const QString& schluessel) {
  Angaben angaben;
  const dao::Value counter = begriffe.value(kCounter);
  angaben.Begriff = begriffe.value(u"Namen"_s).toString();
  const QString verschluesselt = begriffe.value(u"erlaeuterung"_s).toString();  // Null: empty
  // Without a key the explanation stays empty.
  if (!schluessel.isEmpty()) angaben.Erlaeuterung = Crypter::Text_umwandeln(verschluesselt, schluessel);
  angaben.Vorkommen = Kategorien::Namen(values::trimBlanks(begriffe.value(u"Vorkommen"_s).toString()));
  angaben.Quellen = Quellen(lexikon, quellen, Dezimal(counter));
  // Must come after every read of the term's own fields, because suchen moves `begriffe` to the
  // referred terms.
  Verweise(lexikon, begriffe, counter, angaben);
  return angaben;
}

std::vector<std::pair<QString, QString>> Platzhalterwerte(const Angaben& angaben) {
  std::vector<std::pair<QString, QString>> werte;
  werte.reserve(std::size(kPlatzhalter));
  for (const Platzhalter& p : kPlatzhalter) {
    const QString& teil = angaben.*p.teil;
    QString wert = teil;
    // An empty Quellen gives empty values for "<<quellenlinie>>" and "<<quellentitel>>" and an
    // empty "<<quellen>>".
    if (p.Textnummer != 0) wert = teil.isEmpty() ? QString() : Sprachemodul::Text_holen(p.Textnummer);
    werte.emplace_back(QString::fromUtf16(p.text), std::move(wert));
  }
  return werte;
}

}  // namespace Erlaeuterung
