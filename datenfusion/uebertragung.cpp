/*
 * Carries the chosen records (Druck = True) of the host's current database into the target
 * database through the key map Zuordnung. In that map a negative entry names a merge partner, a
 * positive one a created row and zero no target. uebertragen copies the map, opens a workspace
 * transaction and runs Lauf; on any exception it restores the map, rolls back and rethrows. Lauf's
 * passes depend on their order: status texts, then a bare target row for each unmapped record,
 * then per kind the copy and the link rewrite, and last the names' fields and the source links.
 */
#include "datenfusion/uebertragung.h"

#include "database/datenbankmodul_50.h"
#include "datenfusion/abfragezeilen.h"
#include "datenfusion/austausch.h"
#include "datenfusion/datensatzarten.h"
#include "datenfusion/freie_schluessel.h"
#include "platform/dao/engine.h"
#include "platform/values/clock.h"
#include "runtime/sprachemodul.h"

#include <cmath>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

namespace Uebertragung {
namespace {

namespace db = Datenbankmodul_50;
using Datensatzarten::Art;

const QString kCounter = u"Counter"_s;
const QString kStatus = u"Status"_s;

// The field passes, in the order they run within their table.
constexpr Verweisfeld kVerweisfelder[] = {
    {u'D', u"Ort", u'O', false},      {u'D', u"GOrt", u'O', false},     {u'D', u"SOrt", u'O', false},
    {u'D', u"Bild", u'B', false},     {u'D', u"Notiz", u'R', false},    {u'E', u"Ort", u'O', false},
    {u'E', u"Bild", u'B', false},     {u'E', u"Notiz", u'R', false},    {u'O', u"Notiz", u'R', false},
    {u'O', u"Bild", u'B', false},     {u'O', u"OberOrt", u'O', true},   {u'U', u"Notiz", u'R', false},
    {u'U', u"Ort", u'O', false},      {u'U', u"Bild", u'B', false},     {u'U', u"oberdoc", u'U', true},
    {u'A', u"Notiz", u'R', false},    {u'A', u"Ort", u'O', false},      {u'B', u"Notiz", u'R', false},
    {u'B', u"Ort", u'O', false},      {u'R', u"OberNotiz", u'R', false}, {u'S', u"OberStichwort", u'S', false},
    {u'N', u"Notiz", u'R', false},    {u'N', u"Ort", u'O', false},      {u'N', u"Obername", u'N', true},
};
// The parent fields are kept apart from kVerweisfelder, so only Eltern rewrites them. Eltern runs
// them for created persons first and then fills gaps of merged ones.
constexpr Verweisfeld kEltern[] = {{u'D', u"Vater", u'D', false}, {u'D', u"Mutter", u'D', false}};

// The owners whose address and keyword links are carried, in the order they are taken.
constexpr std::u16string_view kBesitzer = u"DENOUABR";

const Art& Art_von(char16_t buchstabe) { return *Datensatzarten::von_Buchstabe(QStringView(&buchstabe, 1)); }
QString Text(const char16_t* text) { return QString::fromUtf16(text); }
// Keys are stored as the host's `Counter` type.
dao::Value Schluesselwert(qint64 schluessel) { return dao::Value::fromCurrencyUnits(schluessel * dao::Value::kCurrencyScale); }

using Abfragezeilen::Index_setzen;
using Abfragezeilen::Zeilen;

// A key value as a counter of the map: negative or not whole is none.
bool als_Counter(const dao::Value& wert, qint64& counter) {
  bool ok = false;
  const double zahl = wert.toDouble(&ok);
  // For example, 42.0 gives 42. A value of 42.5, -1, anything above 9e15 or a value that fails to
  // convert gives false, and counter is left as it was.
  if (!ok || zahl < 0 || zahl != std::floor(zahl) || zahl > 9.0e15) return false;
  counter = static_cast<qint64>(zahl);
  return true;
}

// One transfer run. It holds references to the exchange, its target and the callbacks, and keeps
// the two status keys and a single free-key search across all its passes.
class Lauf {
 public:
  Lauf(Austausch& austausch, const Verschmelzung& verschmelzen, const Rueckmeldung& rueckmeldung)
      : a_(austausch), ziel_(austausch.Ziel), verschmelzen_(verschmelzen), r_(rueckmeldung) {}

  // Progress starts at 10 and anlegen raises it by 10 per kind; kopieren then counts on from 100,
  // one step per source row.
  void ausfuehren(const Statustexte& status) {
    Statuseintraege(status);
    r_.Fortschritt(10);
    r_.Zeile(1232);
    anlegen();
    r_.abschliessen();
    int fortschritt = 100;
    for (const Art& art : Datensatzarten::alle()) {
      kopieren(art, fortschritt);
      Verweise_nach(art);
      r_.abschliessen();
    }
    r_.Zeile(1243);
    // Names were skipped in Verweise_nach; their Notiz, Ort and Obername fields are rewritten
    // here, once every kind has been copied.
    Felder_umschreiben(u'N', kVerweisfelder);
    Quellenverweise();
    r_.abschliessen();
  }

 private:
  // The target key for a source key value of the kind with letter art, or 0 when it has none.
  qint64 Schluessel(char16_t art, const dao::Value& wert) const {
    return Zielschluessel(a_, Art_von(art).fach, wert);
  }
  // Reads only rows marked Druck = True in the current database; felder is pasted into the SQL as
  // given.
  Zeilen gewaehlt(const Art& art, const QString& felder = u"*"_s) const {
    return Zeilen(db::aktuelleDatenbank,
                  u"SELECT "_s + felder + u" FROM ["_s + Text(art.tabelle) + u"] WHERE Druck = True"_s);
  }
  dao::Recordset& Ziel_von(const Art& art) { return art.in(ziel_); }
  // The target row of a key, in edit; false when there is none.
  bool bearbeiten(dao::Recordset& tabelle, qint64 schluessel) {
    // seek searches by the table's current index, so Counter is set as the index before each
    // search.
    Index_setzen(tabelle, kCounter);
    tabelle.seek(u"="_s, {Schluesselwert(schluessel)});
    if (tabelle.noMatch()) return false;
    tabelle.edit();
    return true;
  }

  void Statuseintraege(const Statustexte& status) {
    // Both texts are cut to kStatuslaenge. The search uses the trimmed text, but a new row stores
    // the untrimmed cut text, so "  neu" is searched as "neu" and stored as "  neu".
    const QString texte[] = {status.neu.left(kStatuslaenge), status.verschmolzen.left(kStatuslaenge)};
    if (!texte[0].isEmpty() || !texte[1].isEmpty()) r_.Zeile(1235);
    qint64* ziele[] = {&status_neu_, &status_verschmolzen_};
    for (int j = 0; j < 2; ++j) {
      const QString gesucht = texte[j].trimmed();
      if (gesucht.isEmpty()) continue;
      const Zeilen gefunden(ziel_.Datenbank, u"SELECT Counter FROM Status WHERE Namen = ?"_s, {gesucht});
      // An existing status of the same name is reused rather than added a second time.
      if (gefunden.size() > 0) {
        *ziele[j] = gefunden(0, 0).toLongLong();
        continue;
      }
      dao::Recordset& tabelle = ziel_.rsStatus;
      // A new status takes the next free key of the status table, and erfasst and geaendert get
      // the same moment.
      const qint64 counter = schluessel_.naechster(tabelle);
      const QDateTime jetzt = values::now();
      tabelle.addNew();
      tabelle.setValue(kCounter, Schluesselwert(counter));
      tabelle.setValue(u"Namen"_s, texte[j]);
      tabelle.setValue(u"Memo"_s, u" "_s);
      tabelle.setValue(u"erfasst"_s, jetzt);
      tabelle.setValue(u"geaendert"_s, jetzt);
      tabelle.update();
      *ziele[j] = counter;
    }
    r_.abschliessen();
  }

  // Kind S never gets a status value, either in anlegen or in kopieren.
  static bool hat_Status(const Art& art) { return art.buchstabe != u'S'; }

  // Every chosen record without a map entry gets a bare target row and a positive entry now. Later
  // passes can then map links to records of kinds that have not yet been copied.
  void anlegen() {
    int fortschritt = 10;
    for (const Art& art : Datensatzarten::alle()) {
      const Zeilen zeilen = gewaehlt(art, kCounter);
      dao::Recordset& tabelle = Ziel_von(art);
      Index_setzen(tabelle, kCounter);
      for (size_t z = 0; z < zeilen.size(); ++z) {
        qint64 counter = 0;
        if (!als_Counter(zeilen(z, 0), counter)) continue;
        // A non-zero entry means the record is already mapped, as a created row or as a merge
        // partner, so no row is added.
        if (a_.Zuordnung.Eintrag(art.fach, counter) != 0) continue;
        const qint64 neu = schluessel_.naechster(tabelle);
        tabelle.addNew();
        tabelle.setValue(kCounter, Schluesselwert(neu));
        if (hat_Status(art) && status_neu_ != 0) tabelle.setValue(kStatus, Schluesselwert(status_neu_));
        if (art.buchstabe == u'N') tabelle.setValue(u"Namen"_s, u" "_s);
        tabelle.update();
        a_.Zuordnung.setzen(art.fach, counter, neu);
      }
      r_.Fortschritt(fortschritt += 10);
    }
  }

  // A dynaset over the chosen rows of the kind, read field by field.
  void kopieren(const Art& art, int& fortschritt) {
    dao::Recordset quelle = db::aktuelleDatenbank.openRecordset(
        u"SELECT * FROM ["_s + Text(art.tabelle) + u"] WHERE Druck = True"_s, dao::RecordsetType::Dynaset);
    // A kind with no chosen row writes no line to the feedback.
    if (quelle.eof()) return;
    r_.Zeile(art.kopierzeile);
    dao::Recordset& ziel = Ziel_von(art);
    for (; !quelle.eof(); quelle.moveNext()) {
      r_.Fortschritt(++fortschritt);
      qint64 counter = 0;
      if (!als_Counter(quelle.value(kCounter), counter)) continue;
      const qint64 eintrag = a_.Zuordnung.Eintrag(art.fach, counter);
      // Rows without an entry, or whose target row is missing, are skipped. abs turns a merge
      // entry, which is stored negative, into its target key.
      if (eintrag == 0 || !bearbeiten(ziel, std::abs(eintrag))) continue;
      // A merge keeps the target's own fields; only the merged status and whatever the
      // verschmelzen callback writes are set.
      if (eintrag < 0) {
        if (hat_Status(art) && status_verschmolzen_ != 0)
          ziel.setValue(kStatus, Schluesselwert(status_verschmolzen_));
        if (verschmelzen_) verschmelzen_(art.fach, quelle, ziel);
      } else {
        // A created row takes every source field that the target also has, except Counter and
        // Status. Those were already set when anlegen made the row.
        for (int f = 0; f < quelle.fieldCount(); ++f) {
          const QString name = quelle.field(f).name();
          if (name.compare(kCounter, Qt::CaseInsensitive) == 0 || name.compare(kStatus, Qt::CaseInsensitive) == 0)
            continue;
          if (ziel.hasField(name)) ziel.setValue(name, quelle.value(f));
        }
      }
      // Saved in both cases, since bearbeiten left the row in edit.
      ziel.update();
    }
    quelle.close();
  }

  // Persons first take their parent and spouse links, events their person links. Then the kind's
  // reference fields are rewritten, and addresses and keywords also take their owner links.
  void Verweise_nach(const Art& art) {
    switch (art.buchstabe) {
      case u'D':
        Eltern();
        Ehepartner();
        break;
      case u'E':
        Personenereignisse();
        break;
      case u'N':
        return;  // the names' fields wait for the link check
      default:
        break;
    }
    Felder_umschreiben(art.buchstabe, kVerweisfelder);
    if (art.buchstabe == u'A') Besitzerverweise(art, ziel_.rsAdressen_DS, u"Adressen_DS"_s);
    if (art.buchstabe == u'S') Besitzerverweise(art, ziel_.rsStichwort_DS, u"Stichwort_DS"_s);
  }

  template <size_t N>
  void Felder_umschreiben(char16_t tabelle, const Verweisfeld (&felder)[N]) {
    // Only the entries for this table are used. Column 0 of each row holds Counter, and column i +
    // 1 holds field eigene[i].
    std::vector<const Verweisfeld*> eigene;
    for (const Verweisfeld& feld : felder)
      if (feld.tabelle == tabelle) eigene.push_back(&feld);
    const Art& art = Art_von(tabelle);
    QString spalten = kCounter;
    for (const Verweisfeld* feld : eigene) spalten += u", ["_s + Text(feld->feld) + u']';
    const Zeilen zeilen = gewaehlt(art, spalten);
    dao::Recordset& ziel = Ziel_von(art);
    for (size_t z = 0; z < zeilen.size(); ++z) {
      qint64 counter = 0;
      if (!als_Counter(zeilen(z, 0), counter)) continue;
      const qint64 eintrag = a_.Zuordnung.Eintrag(art.fach, counter);
      // Only created rows, with a positive entry, are rewritten; a merged target keeps its own
      // links.
      if (eintrag <= 0 || !bearbeiten(ziel, eintrag)) continue;
      for (size_t i = 0; i < eigene.size(); ++i) {
        const dao::Value& wert = zeilen(z, static_cast<int>(i) + 1);
        // For OberOrt, oberdoc and Obername, a null or 0 source value leaves the field alone.
        // Other fields get the mapped key, or 0 when none exists: Ort 17 with entry -305 is
        // written as 305.
        if (eigene[i]->nur_wenn_gesetzt && (wert.isNull() || wert.toDouble() == 0)) continue;
        ziel.setValue(Text(eigene[i]->feld), Schluesselwert(Schluessel(eigene[i]->art, wert)));
      }
      ziel.update();
    }
  }

  // Created persons take their parents through the map; a merged person only fills a parent
  // the target does not have, so no parent link of the target is lost.
  void Eltern() {
    // Created persons get both parents through the map here; the loop below then handles merged
    // persons only.
    Felder_umschreiben(u'D', kEltern);
    const Zeilen zeilen = gewaehlt(Art_von(u'D'), u"Counter, Vater, Mutter"_s);
    dao::Recordset& ziel = ziel_.rsDaten;
    for (size_t z = 0; z < zeilen.size(); ++z) {
      qint64 counter = 0;
      if (!als_Counter(zeilen(z, 0), counter)) continue;
      const qint64 eintrag = a_.Zuordnung.Eintrag(Art_von(u'D').fach, counter);
      // A non-negative entry is either a created person, already handled, or a person with no
      // target.
      if (eintrag >= 0) continue;
      const qint64 vater = Schluessel(u'D', zeilen(z, 1)), mutter = Schluessel(u'D', zeilen(z, 2));
      if ((vater == 0 && mutter == 0) || !bearbeiten(ziel, -eintrag)) continue;
      bool geaendert = false;
      const auto fuellen = [&](const QString& feld, qint64 schluessel) {
        const dao::Value vorher = ziel.value(feld);
        if (schluessel == 0 || (!vorher.isNull() && vorher.toDouble() != 0)) return;
        ziel.setValue(feld, Schluesselwert(schluessel));
        geaendert = true;
      };
      fuellen(u"Vater"_s, vater);
      fuellen(u"Mutter"_s, mutter);
      // When nothing was filled, the edit is cancelled, so the merged row is left as it was.
      if (geaendert) ziel.update();
      else ziel.cancelUpdate();
    }
  }

  std::vector<qint64> gewaehlte_Counter(const Art& art) const {
    const Zeilen zeilen = gewaehlt(art, kCounter);
    std::vector<qint64> counter;
    for (size_t z = 0; z < zeilen.size(); ++z) {
      qint64 c = 0;
      if (als_Counter(zeilen(z, 0), c)) counter.push_back(c);
    }
    return counter;
  }

  // Spouse links in the source's direction; a link the target holds either way is not added.
  void Ehepartner() {
    dao::Recordset& ziel = ziel_.rsDaten_DS;
    Index_setzen(ziel, u"Suche"_s);
    // The Suche index is keyed by kind, source and target, and one search looks in one direction
    // only, which is why both orders are asked below.
    const auto vorhanden = [&](qint64 q, qint64 z) {
      ziel.seek(u"="_s, {u"E"_s, Schluesselwert(q),
                         Schluesselwert(z)});
      return !ziel.noMatch();
    };
    for (const qint64 person : gewaehlte_Counter(Art_von(u'D'))) {
      const dao::Value p = Schluesselwert(person);
      // Links on either side of the person are read. A pair between two chosen persons is read
      // once for each of them, but the second time the target already holds it.
      const Zeilen paare(db::aktuelleDatenbank,
                         u"SELECT DISTINCT Ziel, Quelle FROM Daten_DS WHERE Art = 'E' AND (Quelle = ? OR Ziel = ?)"_s,
                         {p, p});
      for (size_t z = 0; z < paare.size(); ++z) {
        // Column 1 is Quelle and column 0 is Ziel, as selected. An end with no target key gives 0,
        // and the link is dropped.
        const qint64 q = Schluessel(u'D', paare(z, 1)), zz = Schluessel(u'D', paare(z, 0));
        if (q == 0 || zz == 0 || vorhanden(q, zz) || vorhanden(zz, q)) continue;
        ziel.addNew();
        ziel.setValue(u"Art"_s, u"E"_s);
        ziel.setValue(u"Quelle"_s, Schluesselwert(q));
        ziel.setValue(u"Ziel"_s, Schluesselwert(zz));
        ziel.update();
      }
    }
  }

  void Personenereignisse() {
    dao::Recordset& ziel = ziel_.rsEreignis_DS;
    Index_setzen(ziel, u"Suchen"_s);
    for (const qint64 person : gewaehlte_Counter(Art_von(u'D'))) {
      // With abs, merged and created persons alike get their event links.
      const qint64 p = std::abs(a_.Zuordnung.Eintrag(Art_von(u'D').fach, person));
      if (p == 0) continue;
      const Zeilen paare(db::aktuelleDatenbank, u"SELECT DISTINCT Ziel, Ursprung FROM Ereignis_DS WHERE Quelle = ?"_s,
                         {Schluesselwert(person)});
      for (size_t z = 0; z < paare.size(); ++z) {
        const qint64 e = Schluessel(u'E', paare(z, 0));
        if (e == 0) continue;
        const dao::Value p_wert = Schluesselwert(p);
        const dao::Value e_wert = Schluesselwert(e);
        // The Suchen index is searched by person, the letter d and event, and a link already in
        // the target is not added again. Ursprung is copied from the source row.
        ziel.seek(u"="_s, {p_wert, u"d"_s, e_wert});
        if (!ziel.noMatch()) continue;
        ziel.addNew();
        ziel.setValue(u"Quelle"_s, p_wert);
        ziel.setValue(u"Ursprung"_s, paare(z, 1));
        ziel.setValue(u"Ziel"_s, e_wert);
        ziel.update();
      }
    }
  }

  // The owner links of addresses or keywords: one row per owner kind carried over.
  void Besitzerverweise(const Art& art, dao::Recordset& ziel, const QString& tabelle) {
    // For each chosen record and each owner kind, the source's links that have the record as Ziel
    // are carried over. This happens only when both ends have target keys and the target lacks the
    // same triple.
    for (const qint64 satz : gewaehlte_Counter(art)) {
      const dao::Value s = Schluesselwert(satz);
      // kBesitzer is a string_view, so the loop runs over its eight letters with no terminator.
      for (const char16_t besitzer : kBesitzer) {
        const QString buchstabe(QChar{besitzer});
        const Zeilen zeilen(db::aktuelleDatenbank,
                            u"SELECT Quelle, Ziel FROM "_s + tabelle + u" WHERE Ziel = ? AND Ursprung = ?"_s,
                            {s, buchstabe});
        for (size_t z = 0; z < zeilen.size(); ++z) {
          const qint64 q = Schluessel(besitzer, zeilen(z, 0)), zz = Schluessel(art.buchstabe, zeilen(z, 1));
          if (q <= 0 || zz <= 0) continue;
          const dao::Value q_wert = Schluesselwert(q);
          const dao::Value z_wert = Schluesselwert(zz);
          const Zeilen vorhanden(ziel_.Datenbank,
                                 u"SELECT Quelle FROM "_s + tabelle + u" WHERE Quelle = ? AND Ursprung = ? AND Ziel = ?"_s,
                                 {q_wert, buchstabe, z_wert});
          if (vorhanden.size() > 0) continue;
          ziel.addNew();
          ziel.setValue(u"Quelle"_s, q_wert);
          ziel.setValue(u"Ursprung"_s, buchstabe);
          ziel.setValue(u"Ziel"_s, z_wert);
          ziel.update();
        }
      }
    }
  }

  // A letter that Datensatzarten does not know gives 0, which the caller skips.
  qint64 Schluessel_von_Buchstabe(const dao::Value& buchstabe, const dao::Value& wert) const {
    const Art* art = Datensatzarten::von_Buchstabe(buchstabe.toString());
    return art ? Zielschluessel(a_, art->fach, wert) : 0;
  }

  void Quellenverweise() {
    dao::Recordset& ziel = ziel_.rsQuellen_DS;
    Index_setzen(ziel, u"Suchen"_s);
    // Every source link row is read, not only those of chosen rows. A link is carried over only
    // when both of its ends, of whatever kind, have target keys.
    const Zeilen zeilen(db::aktuelleDatenbank, u"SELECT Quelle, Art_Quelle, Ziel, Art_Ziel, Info FROM Quellen_DS"_s);
    for (size_t z = 0; z < zeilen.size(); ++z) {
      for (const int ende : {0, 2}) {
        qint64 counter = 0;
        if (als_Counter(zeilen(z, ende), counter)) a_.Zuordnung.wachsen(counter);
      }
      const qint64 q = Schluessel_von_Buchstabe(zeilen(z, 1), zeilen(z, 0));
      const qint64 zz = Schluessel_von_Buchstabe(zeilen(z, 3), zeilen(z, 2));
      if (q <= 0 || zz <= 0) continue;
      const dao::Value q_wert = Schluesselwert(q);
      const dao::Value z_wert = Schluesselwert(zz);
      // The kind letters are copied as they are, and a link present in the target with the same
      // four values is not added again.
      ziel.seek(u"="_s, {q_wert, zeilen(z, 1), z_wert, zeilen(z, 3)});
      if (!ziel.noMatch()) continue;
      ziel.addNew();
      ziel.setValue(u"Quelle"_s, q_wert);
      ziel.setValue(u"Art_Quelle"_s, zeilen(z, 1));
      ziel.setValue(u"Ziel"_s, z_wert);
      ziel.setValue(u"Art_Ziel"_s, zeilen(z, 3));
      ziel.setValue(u"Info"_s, zeilen(z, 4));
      ziel.update();
    }
  }

  Austausch& a_;
  db::Hostdatenbank& ziel_;
  const Verschmelzung& verschmelzen_;
  const Rueckmeldung& r_;
  qint64 status_neu_ = 0;
  qint64 status_verschmolzen_ = 0;
  Freie_Schluessel schluessel_;
};

}  // namespace

std::span<const Verweisfeld> Verweisfelder() { return kVerweisfelder; }
std::span<const Verweisfeld> Elternfelder() { return kEltern; }

// Lines are joined with CR LF, so "a" and "b" give "a\r\nb".
QString Protokollzeile(const QString& protokoll, const QString& zeile) { return protokoll + u"\r\n"_s + zeile; }

// A protocol ending in "..." gets language text 10 appended; any other protocol is returned
// unchanged.
QString abgeschlossen(const QString& protokoll) {
  return protokoll.endsWith(u"..."_s) ? protokoll + Sprachemodul::Text_holen(10) : protokoll;
}

// A zero, negative or fractional value, one that fails to convert, or a counter without an entry
// gives 0. Otherwise the entry's magnitude is returned, so source 17 with entry -305 gives 305.
qint64 Zielschluessel(const Austausch& austausch, int fach, const dao::Value& wert) {
  qint64 counter = 0;
  if (!als_Counter(wert, counter) || counter == 0) return 0;
  return std::abs(austausch.Zuordnung.Eintrag(fach, counter));
}

void uebertragen(Austausch& austausch, const Statustexte& status, const Verschmelzung& verschmelzen,
                 const Rueckmeldung& rueckmeldung) {
  // The map is copied first because anlegen adds entries to it, and on failure it must go back
  // together with the rolled-back target.
  const Zuordnungstabelle vorher = austausch.Zuordnung;
  dao::Workspace arbeitsbereich = dao::engine().defaultWorkspace();
  arbeitsbereich.beginTrans();
  try {
    Lauf(austausch, verschmelzen, rueckmeldung).ausfuehren(status);
    arbeitsbereich.commitTrans();
  } catch (...) {
    austausch.Zuordnung = vorher;
    // A rollback runs only while a transaction is still open. An error from the rollback itself is
    // swallowed so that the run's own exception is the one rethrown.
    if (arbeitsbereich.transactionDepth() > 0) {
      try {
        arbeitsbereich.rollback();
      } catch (...) {
        // the error of the run is the one to report
      }
    }
    throw;
  }
}

}  // namespace Uebertragung
