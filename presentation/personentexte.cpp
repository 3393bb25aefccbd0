/*
 * Builds person texts from the shared record set rsDaten. Every lookup moves it by a seek on its
 * Counter index, so each public function seeks back to a chosen person before returning. The
 * relationship text searches breadth first up the parent links for the nearest person with an
 * ancestor number, or the reference person, and reads the degree by generation and distance.
 */
#include "presentation/personentexte.h"

#include "database/datenbankmodul_50.h"
#include "database/verwandtschaft.h"
#include "platform/values/dates.h"
#include "platform/values/text_rules.h"
#include "runtime/sprachemodul.h"

#include <deque>
#include <set>
#include <utility>

using namespace Qt::StringLiterals;

namespace Add_in_50 {
namespace {

constexpr int kVorfahr = 9001;
constexpr int kVon = 2803;

QString getrimmt(const dao::Value& wert) { return values::trimBlanks(wert.toString()).toString(); }

dao::Value Schluessel(qint64 Counter) { return dao::Value::fromCurrency(static_cast<double>(Counter)); }

bool Person_suchen(qint64 Counter) {
  dao::Recordset& daten = Datenbankmodul_50::rsDaten;
  // Setting the index on each lookup makes the seek work whatever index another caller left on
  // rsDaten.
  daten.setIndex(u"Counter"_s);
  daten.seek(u"="_s, {Schluessel(Counter)});
  return !daten.noMatch();
}

qint64 Wert(QStringView feld) { return Datenbankmodul_50::rsDaten.value(feld.toString()).toLongLong(); }

// The degree text of the person whose row is current, by the nearest ancestor with an
// ancestor number or the reference person, searched breadth first through the parents.
QString Grad_text(qint64 Person, int zeile) {
  const auto& grade = AllgemeineModule::Verwandtschaftsgrade;
  const int basis = grade.Basiszahl.toInt();
  const qint64 eigene_Nummer = Wert(u"Kekuel");
  if (eigene_Nummer > 0) {
    const int g = AllgemeineModule::Generation_aus_Kekule(eigene_Nummer);
    return Sprachemodul::Text_holen(kVorfahr) + u' ' + QString::number(eigene_Nummer) + u"  "_s +
           grade.Feld(basis - g, zeile, 1) + u'{' + QString::number(g) + u'}';
  }
  std::deque<std::pair<qint64, int>> warteschlange{{Person, 0}};
  std::set<qint64> untersucht;
  while (!warteschlange.empty()) {
    const auto [counter, abstand] = warteschlange.front();
    warteschlange.pop_front();
    // Persons already examined are skipped, so a cycle in the parent links cannot loop; persons
    // not found are skipped too.
    if (untersucht.count(counter) || !Person_suchen(counter)) continue;
    untersucht.insert(counter);
    const qint64 nummer = Wert(u"Kekuel");
    if (counter == Datenbankmodul_50::Proband || nummer > 0) {
      // At distance 0 the person itself is the reference person here, since an own ancestor number
      // returned above, so there is no degree text.
      if (abstand == 0) return {};
      const int e = AllgemeineModule::Generation_aus_Kekule(nummer);
      // An ancestor of generation e at distance d gives Feld(basis - e + d, zeile, e + 1). The
      // reference without a number gives Feld(basis + d, zeile, 1); for example, a child of the
      // reference (d = 1) gives basis + 1.
      return e != 0 ? grade.Feld(basis - e + abstand, zeile, e + 1) : grade.Feld(basis + abstand, zeile, 1);
    }
    // Both parents are queued one step further; a key of zero or less means no parent.
    for (QStringView elternteil : {u"Vater", u"Mutter"})
      if (const qint64 eltern = Wert(elternteil); eltern > 0) warteschlange.emplace_back(eltern, abstand + 1);
  }
  return {};
}

}  // namespace

QString Personenname_voll(qint64 Person, qint64 wieder_aktuell) {
  QString name;
  if (Person_suchen(Person)) {
    for (const char16_t* feld : {u"NPFX", u"GIVN", u"SPFX", u"SURN", u"NFSX", u"Titl"}) {
      const QString teil = Datenbankmodul_50::rsDaten.value(QString::fromUtf16(feld)).toString();
      if (!values::trimBlanks(teil).isEmpty()) name += teil + u' ';
    }
    name = values::trimBlanks(name).toString();
  }
  // The name lookup moved rsDaten, so the given row is made current again.
  if (wieder_aktuell != 0) Person_suchen(wieder_aktuell);
  return name;
}

QString Verwandtschaft_text(qint64 Person) {
  if (!Person_suchen(Person)) return {};
  // Gender "M" picks degree row 1; any other value picks row 2.
  const int zeile = Datenbankmodul_50::rsDaten.value(u"geschlecht"_s).toString() == u"M"_s ? 1 : 2;
  QString text = Grad_text(Person, zeile);
  const qint64 proband = Datenbankmodul_50::Proband;
  // The reference part is added only when a degree was found, the person is not the reference
  // itself and the reference can be found.
  if (proband != 0 && !text.isEmpty() && Person != proband && Person_suchen(proband)) {
    const dao::Recordset& daten = Datenbankmodul_50::rsDaten;
    text += u' ' + Sprachemodul::Text_holen(kVon) + u' ' + getrimmt(daten.value(u"Listentext"_s));
    if (const QString geboren = getrimmt(daten.value(u"Gdatum"_s)); !geboren.isEmpty()) text += u" *"_s + geboren;
    if (const QString gestorben = getrimmt(daten.value(u"SDatum"_s)); !gestorben.isEmpty()) text += u" +"_s + gestorben;
  }
  // The reference's lookup moved rsDaten, so the person is made current again.
  Person_suchen(Person);
  return text;
}

QString Datum_Land(QDate Datum, const QString& Format, const QString& Land) {
  const bool englisch = Land == u"GB"_s || Land == u"UK"_s || Land == u"E"_s;
  if (!englisch || Format == u"DD MM YYYY"_s || Format == u"YYYY"_s) return values::formatDate(Datum, Format);
  if (Format != u"DD MMM YYYY"_s) return {};
  // The German abbreviations whatever the user's language, since only the months whose German
  // abbreviation differs from the English one are replaced.
  const QLocale deutsch(QLocale::German);
  QString text = values::formatDate(Datum, Format, deutsch);
  static const std::pair<int, QString> kEnglisch[] = {{3, u"MAR"_s}, {5, u"MAY"_s}, {10, u"OCT"_s}, {12, u"DEC"_s}};
  for (const auto& [monat, name] : kEnglisch) text.replace(values::shortMonthName(deutsch, monat), name);
  return text;
}

}  // namespace Add_in_50
