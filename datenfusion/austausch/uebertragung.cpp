#include "datenfusion/austausch/uebertragung.h"

#include "database/datenbankmodul_50.h"
#include "datenfusion/austausch/abfragezeilen.h"
#include "datenfusion/austausch/austausch.h"
#include "datenfusion/austausch/datensatzarten.h"
#include "datenfusion/austausch/freie_schluessel.h"
#include "datenfusion/austausch/verschmelzen.h"
#include "datenfusion/austausch/verschmelzregeln.h"
#include "platform/dao/collation.h"
#include "platform/dao/engine.h"
#include "platform/values/clock.h"
#include "platform/values/text_rules.h"
#include "runtime/sprachemodul.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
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
constexpr Verweisfeld kEltern[] = {{u'D', u"Vater", u'D', false}, {u'D', u"Mutter", u'D', false}};

// The owners whose address and keyword links are carried, in the order they are taken.
constexpr std::u16string_view kBesitzer = u"DENOUABR";

const Art& Art_von(char16_t buchstabe) { return *Datensatzarten::von_Buchstabe(QStringView(&buchstabe, 1)); }
QString Text(const char16_t* text) { return QString::fromUtf16(text); }
using Abfragezeilen::Index_setzen;
using Abfragezeilen::Schluesselwert;
using Abfragezeilen::Zeilen;

constexpr int kZiel_fehlt = 90420;
constexpr int kUebersprungen = 90421;

// The first "###" of a numbered text replaced; a text without one stays as it is.
void einsetzen(QString& text, const QString& wert) {
  const qsizetype stelle = text.indexOf(u"###"_s);
  if (stelle >= 0) text.replace(stelle, 3, wert);
}

// The field a protocol line names a source record by: the one the merge report names it by,
// the stored list line for events.
QString Namensfeld(const Art& art) {
  const Verschmelzregeln::Regel* regel = Verschmelzregeln::Regel_von(art.buchstabe);
  return regel && regel->Namensfeld ? QString::fromUtf16(regel->Namensfeld) : u"Listentext"_s;
}

// A key value as a counter of the map: negative or not whole is none.
bool als_Counter(const dao::Value& wert, qint64& counter) {
  bool ok = false;
  const double zahl = wert.toDouble(&ok);
  if (!ok || zahl < 0 || zahl != std::floor(zahl) || zahl > 9.0e15) return false;
  counter = static_cast<qint64>(zahl);
  return true;
}

// The link rows a pass reads from the source, once for the whole pass.
struct Verweiszeile {
  dao::Value quelle, ziel, ursprung;
};

// The target's rows of a link table as their two keys, for the passes that add a row only
// where the target lacks it. Only this run writes the table meanwhile, so the rows it adds
// are noted as it adds them instead of being looked up again.
class Schluesselpaare {
 public:
  void lesen(const dao::Database& datenbank, const QString& sql) {
    const Zeilen zeilen(datenbank, sql);
    for (size_t z = 0; z < zeilen.size(); ++z) {
      qint64 q = 0, ziel = 0;
      if (als_Counter(zeilen(z, 0), q) && als_Counter(zeilen(z, 1), ziel)) merken(q, ziel);
    }
  }
  bool enthaelt(qint64 q, qint64 z) const { return paare_.count({q, z}) > 0; }
  void merken(qint64 q, qint64 z) { paare_.insert({q, z}); }

 private:
  struct Hash {
    size_t operator()(const std::pair<qint64, qint64>& p) const {
      return std::hash<qint64>()(p.first * 1000003 + p.second);
    }
  };
  std::unordered_set<std::pair<qint64, qint64>, Hash> paare_;
};

// Texts that are the same compare equal in every collation; only others need the host's.
bool gleicher_Text(const dao::Value& wert, QStringView text) {
  if (wert.isNull()) return false;
  const QString t = wert.toString();
  return t == text || dao::collate(t, text) == 0;
}

// The orders of an index: Null first, numbers by value, texts by the host's collation.
int Zahlordnung(const dao::Value& a, const dao::Value& b) {
  if (a.isNull() || b.isNull()) return int(b.isNull()) - int(a.isNull());
  const double x = a.toDouble(), y = b.toDouble();
  return x < y ? -1 : (y < x ? 1 : 0);
}
int Textordnung(const dao::Value& a, const dao::Value& b) {
  if (a.isNull() || b.isNull()) return int(b.isNull()) - int(a.isNull());
  const QString x = a.toString(), y = b.toString();
  return x == y ? 0 : dao::collate(x, y);
}

// The rows a pass adds to a target table: the fields it fills in every row, and fields of
// the same value in all of them.
class Felder {
 public:
  Felder(dao::Recordset& tabelle, std::initializer_list<QString> je_zeile) : tabelle_(tabelle) {
    for (const QString& feld : je_zeile) werte_.push_back({tabelle.field(feld).position(), {}});
  }
  void dazu(const QString& feld, const dao::Value& wert) { werte_.push_back({tabelle_.field(feld).position(), wert}); }
  // Adds a row with these values of the fields of every row, in their order.
  void hinzufuegen(std::initializer_list<dao::Value> werte) {
    size_t i = 0;
    for (const dao::Value& wert : werte) werte_[i++].second = wert;
    tabelle_.addRow(werte_);
  }

 private:
  dao::Recordset& tabelle_;
  std::vector<std::pair<int, dao::Value>> werte_;
};

class Lauf {
 public:
  using Verschmelzung_der_Art =
      std::function<void(const Art& art, const dao::Recordset& quelle, dao::Recordset& ziel)>;
  Lauf(Austausch& austausch, const Verschmelzung_der_Art& verschmelzen, const Rueckmeldung& rueckmeldung)
      : a_(austausch), ziel_(austausch.Ziel), verschmelzen_(verschmelzen), r_(rueckmeldung) {
    a_.Schluessel_des_Laufs = &schluessel_;
  }
  ~Lauf() { a_.Schluessel_des_Laufs = nullptr; }
  Lauf(const Lauf&) = delete;
  Lauf& operator=(const Lauf&) = delete;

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
    // The names' link fields were rewritten with their copy: nothing writes them in between.
    r_.Zeile(1243);
    Quellenverweise();
    r_.abschliessen();
    if (uebersprungen_ > 0) eigene_Zeile(Uebersprungen(uebersprungen_));
  }

  int uebersprungen() const { return uebersprungen_; }

 private:
  qint64 Schluessel(char16_t art, const dao::Value& wert) const {
    return Zielschluessel(a_, Art_von(art).fach, wert);
  }
  Zeilen gewaehlt(const Art& art, const QString& felder = u"*"_s) const {
    return Zeilen(db::aktuelleDatenbank,
                  u"SELECT "_s + felder + u" FROM ["_s + Text(art.tabelle) + u"] WHERE Druck = True"_s);
  }
  dao::Recordset& Ziel_von(const Art& art) { return art.in(ziel_); }
  // The target row of a key, in edit; false when there is none.
  bool bearbeiten(dao::Recordset& tabelle, qint64 schluessel) {
    Index_setzen(tabelle, kCounter);
    tabelle.seek(u"="_s, {Schluesselwert(schluessel)});
    if (tabelle.noMatch()) return false;
    tabelle.edit();
    return true;
  }

  void Statuseintraege(const Statustexte& status) {
    const QString texte[] = {status.neu.left(kStatuslaenge), status.verschmolzen.left(kStatuslaenge)};
    if (!texte[0].isEmpty() || !texte[1].isEmpty()) r_.Zeile(1235);
    qint64* ziele[] = {&status_neu_, &status_verschmolzen_};
    for (int j = 0; j < 2; ++j) {
      const QString gesucht = texte[j].trimmed();
      if (gesucht.isEmpty()) continue;
      const Zeilen gefunden(ziel_.Datenbank, u"SELECT Counter FROM Status WHERE Namen = ?"_s, {gesucht});
      if (gefunden.size() > 0) {
        *ziele[j] = gefunden(0, 0).toLongLong();
        continue;
      }
      dao::Recordset& tabelle = ziel_.rsStatus;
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

  static bool hat_Status(const Art& art) { return art.buchstabe != u'S'; }

  // The new rows hold their key, the status and, for names, a blank name.
  void anlegen() {
    int fortschritt = 10;
    for (const Art& art : Datensatzarten::alle()) {
      std::vector<qint64> neue;
      for (const qint64 counter : gewaehlte_Counter(art))
        if (a_.Zuordnung.Eintrag(art.fach, counter) == 0) neue.push_back(counter);
      dao::Recordset& tabelle = Ziel_von(art);
      const std::vector<qint64> schluessel = schluessel_.naechste(tabelle, neue.size());
      Felder zeile(tabelle, {kCounter});
      if (hat_Status(art) && status_neu_ != 0) zeile.dazu(kStatus, Schluesselwert(status_neu_));
      if (art.buchstabe == u'N') zeile.dazu(u"Namen"_s, u" "_s);
      for (size_t i = 0; i < neue.size(); ++i) {
        zeile.hinzufuegen({Schluesselwert(schluessel[i])});
        a_.Zuordnung.setzen(art.fach, neue[i], schluessel[i]);
      }
      r_.Fortschritt(fortschritt += 10);
    }
  }

  // A field of the source that a created record takes: its place in the target, and the
  // link it holds, rewritten through the map as the copy takes it.
  struct Kopierfeld {
    int quelle, ziel;
    const Verweisfeld* verweis;
  };
  static const Verweisfeld* Verweis_von(char16_t tabelle, const QString& feld) {
    const Verweisfeld* verweis = Verweisfeld_von(tabelle, feld, Elternfelder());
    return verweis ? verweis : Verweisfeld_von(tabelle, feld, Verweisfelder());
  }
  std::vector<Kopierfeld> Kopierfelder(const Art& art, const dao::Recordset& quelle, const dao::Recordset& ziel) const {
    std::vector<Kopierfeld> felder;
    for (int f = 0; f < quelle.fieldCount(); ++f) {
      const QString name = quelle.field(f).name();
      if (name.compare(kCounter, Qt::CaseInsensitive) == 0 || name.compare(kStatus, Qt::CaseInsensitive) == 0) continue;
      if (!ziel.hasField(name)) continue;
      const int position = ziel.field(name).position();
      felder.push_back({f, position, Verweis_von(art.buchstabe, name)});
    }
    return felder;
  }

  // A created record takes every field but its key and status, its links rewritten through
  // the map (a link only rewritten when set keeps the source's value otherwise), in one
  // write; a merged one is merged by its kind's routine.
  void kopieren(const Art& art, int& fortschritt) {
    dao::Recordset quelle = db::aktuelleDatenbank.openRecordset(
        u"SELECT * FROM ["_s + Text(art.tabelle) + u"] WHERE Druck = True"_s, dao::RecordsetType::Dynaset);
    if (quelle.eof()) return;
    r_.Zeile(art.kopierzeile);
    dao::Recordset& ziel = Ziel_von(art);
    const std::vector<Kopierfeld> felder = Kopierfelder(art, quelle, ziel);
    std::vector<dao::FieldWrite> schreiben;
    for (const Kopierfeld& feld : felder) schreiben.push_back({feld.ziel, feld.quelle, {}});
    const int counter_feld = quelle.field(kCounter).position();
    const bool personen = art.buchstabe == u'D';
    for (; !quelle.eof(); quelle.moveNext()) {
      r_.Fortschritt(++fortschritt);
      qint64 counter = 0;
      if (!als_Counter(quelle.value(counter_feld), counter)) continue;
      const qint64 eintrag = a_.Zuordnung.Eintrag(art.fach, counter);
      if (eintrag == 0) continue;
      if (eintrag > 0) {
        for (size_t f = 0; f < felder.size(); ++f) {
          const Verweisfeld* verweis = felder[f].verweis;
          if (!verweis) continue;
          const dao::Value wert = quelle.value(felder[f].quelle);
          const bool behalten = verweis->nur_wenn_gesetzt && (wert.isNull() || wert.toDouble() == 0);
          schreiben[f].sourceField = behalten ? felder[f].quelle : -1;
          if (!behalten) schreiben[f].value = Schluesselwert(Schluessel(verweis->art, wert));
        }
        Index_setzen(ziel, kCounter);
        ziel.updateRow({Schluesselwert(eintrag)}, quelle, schreiben);
        continue;
      }
      if (!bearbeiten(ziel, -eintrag)) {
        Ziel_fehlt(art, quelle, counter);
        continue;
      }
      if (hat_Status(art) && status_verschmolzen_ != 0) ziel.setValue(kStatus, Schluesselwert(status_verschmolzen_));
      verschmelzen_(art, quelle, ziel);
      if (personen) verschmolzene_Eltern_.push_back({-eintrag, quelle.value(u"Vater"_s), quelle.value(u"Mutter"_s)});
      ziel.update();
    }
    quelle.close();
  }

  // The target record chosen for a merge can be gone (the host deleted it since the choice):
  // the record is passed over, said by its name and key, and counted.
  void Ziel_fehlt(const Art& art, const dao::Recordset& quelle, qint64 counter) {
    const QString feld = Namensfeld(art);
    QString text = Sprachemodul::Text_holen(kZiel_fehlt);
    einsetzen(text, quelle.hasField(feld) ? values::trimBlanks(quelle.value(feld).toString()).toString() : QString());
    einsetzen(text, QString::number(counter));
    eigene_Zeile(text);
    ++uebersprungen_;
  }
  void eigene_Zeile(const QString& text) {
    if (r_.Text) r_.Text(text);
  }

  void Verweise_nach(const Art& art) {
    switch (art.buchstabe) {
      case u'D':
        Eltern();
        Ehepartner();
        break;
      case u'E':
        Personenereignisse();
        break;
      case u'A':
        Besitzerverweise(art, ziel_.rsAdressen_DS, u"Adressen_DS"_s);
        break;
      case u'S':
        Besitzerverweise(art, ziel_.rsStichwort_DS, u"Stichwort_DS"_s);
        break;
      default:
        break;
    }
  }

  // A merged person only fills a parent the target does not have, so no parent link of the
  // target is lost. (Created persons took theirs with their copy.)
  void Eltern() {
    dao::Recordset& ziel = ziel_.rsDaten;
    for (const Eltern_einer_Verschmelzung& e : verschmolzene_Eltern_) {
      const qint64 vater = Schluessel(u'D', e.vater), mutter = Schluessel(u'D', e.mutter);
      if ((vater == 0 && mutter == 0) || !bearbeiten(ziel, e.ziel)) continue;
      bool geaendert = false;
      const auto fuellen = [&](const QString& feld, qint64 schluessel) {
        const dao::Value vorher = ziel.value(feld);
        if (schluessel == 0 || (!vorher.isNull() && vorher.toDouble() != 0)) return;
        ziel.setValue(feld, Schluesselwert(schluessel));
        geaendert = true;
      };
      fuellen(u"Vater"_s, vater);
      fuellen(u"Mutter"_s, mutter);
      if (geaendert) ziel.update();
      else ziel.cancelUpdate();
    }
    verschmolzene_Eltern_.clear();
  }

  // The chosen records' counters of a kind, read once: the source does not change in a run.
  const std::vector<qint64>& gewaehlte_Counter(const Art& art) {
    auto [eintrag, neu] = gewaehlte_.try_emplace(art.buchstabe);
    if (!neu) return eintrag->second;
    const Zeilen zeilen = gewaehlt(art, kCounter);
    for (size_t z = 0; z < zeilen.size(); ++z) {
      qint64 c = 0;
      if (als_Counter(zeilen(z, 0), c)) eintrag->second.push_back(c);
    }
    return eintrag->second;
  }

  // The rows of a source link table, read once, and per record counter the rows whose given
  // ends hold it, in the table's order.
  static std::vector<Verweiszeile> Verweiszeilen(const QString& sql) {
    const Zeilen zeilen(db::aktuelleDatenbank, sql);
    std::vector<Verweiszeile> v;
    v.reserve(zeilen.size());
    for (size_t z = 0; z < zeilen.size(); ++z)
      v.push_back({zeilen(z, 0), zeilen(z, 1), zeilen.breite() > 2 ? zeilen(z, 2) : dao::Value()});
    return v;
  }
  using Zeilen_je_Satz = std::unordered_map<qint64, std::vector<size_t>>;
  template <typename Ende>
  static Zeilen_je_Satz nach_Satz(const std::vector<Verweiszeile>& zeilen, Ende ende) {
    Zeilen_je_Satz je_satz;
    for (size_t z = 0; z < zeilen.size(); ++z) {
      qint64 c = 0;
      if (als_Counter(ende(zeilen[z]), c)) je_satz[c].push_back(z);
    }
    return je_satz;
  }

  // Spouse links in the source's direction; a link the target holds either way is not added.
  void Ehepartner() {
    const std::vector<Verweiszeile> zeilen = Verweiszeilen(u"SELECT Quelle, Ziel FROM Daten_DS WHERE Art = 'E'"_s);
    // The rows that hold a person at either end, each once, in the order of the source's
    // index on the two ends.
    Zeilen_je_Satz je_person = nach_Satz(zeilen, [](const Verweiszeile& v) { return v.quelle; });
    for (size_t z = 0; z < zeilen.size(); ++z) {
      qint64 q = 0, c = 0;
      if (als_Counter(zeilen[z].ziel, c) && !(als_Counter(zeilen[z].quelle, q) && q == c)) je_person[c].push_back(z);
    }
    for (auto& [person, eigene] : je_person)
      std::sort(eigene.begin(), eigene.end(), [&zeilen](size_t a, size_t b) {
        if (const int q = Zahlordnung(zeilen[a].quelle, zeilen[b].quelle)) return q < 0;
        if (const int z = Zahlordnung(zeilen[a].ziel, zeilen[b].ziel)) return z < 0;
        return a < b;
      });
    Schluesselpaare vorhanden;
    vorhanden.lesen(ziel_.Datenbank, u"SELECT Quelle, Ziel FROM Daten_DS WHERE Art = 'E'"_s);
    Felder zeile(ziel_.rsDaten_DS, {u"Quelle"_s, u"Ziel"_s});
    zeile.dazu(u"Art"_s, u"E"_s);
    for (const qint64 person : gewaehlte_Counter(Art_von(u'D'))) {
      const auto eigene = je_person.find(person);
      if (eigene == je_person.end()) continue;
      for (const size_t z : eigene->second) {
        const qint64 q = Schluessel(u'D', zeilen[z].quelle), zz = Schluessel(u'D', zeilen[z].ziel);
        if (q == 0 || zz == 0 || vorhanden.enthaelt(q, zz) || vorhanden.enthaelt(zz, q)) continue;
        zeile.hinzufuegen({Schluesselwert(q), Schluesselwert(zz)});
        vorhanden.merken(q, zz);
      }
    }
  }

  // A person's event links; one the target holds as a person's ("d") is not added again.
  void Personenereignisse() {
    const std::vector<Verweiszeile> zeilen = Verweiszeilen(u"SELECT Quelle, Ziel, Ursprung FROM Ereignis_DS"_s);
    // A person's rows in the order of the source's index: by origin, then by event.
    Zeilen_je_Satz je_person = nach_Satz(zeilen, [](const Verweiszeile& v) { return v.quelle; });
    for (auto& [person, eigene] : je_person)
      std::sort(eigene.begin(), eigene.end(), [&zeilen](size_t a, size_t b) {
        if (const int u = Textordnung(zeilen[a].ursprung, zeilen[b].ursprung)) return u < 0;
        if (const int z = Zahlordnung(zeilen[a].ziel, zeilen[b].ziel)) return z < 0;
        return a < b;
      });
    Schluesselpaare vorhanden;
    vorhanden.lesen(ziel_.Datenbank, u"SELECT Quelle, Ziel FROM Ereignis_DS WHERE Ursprung = 'd'"_s);
    Felder zeile(ziel_.rsEreignis_DS, {u"Quelle"_s, u"Ursprung"_s, u"Ziel"_s});
    for (const qint64 person : gewaehlte_Counter(Art_von(u'D'))) {
      const qint64 p = std::abs(a_.Zuordnung.Eintrag(Art_von(u'D').fach, person));
      const auto eigene = je_person.find(person);
      if (p == 0 || eigene == je_person.end()) continue;
      for (const size_t z : eigene->second) {
        const qint64 e = Schluessel(u'E', zeilen[z].ziel);
        if (e == 0 || vorhanden.enthaelt(p, e)) continue;
        zeile.hinzufuegen({Schluesselwert(p), zeilen[z].ursprung, Schluesselwert(e)});
        if (gleicher_Text(zeilen[z].ursprung, u"d")) vorhanden.merken(p, e);
      }
    }
  }

  // The owner links of addresses or keywords: one row per owner kind carried over.
  void Besitzerverweise(const Art& art, dao::Recordset& ziel, const QString& tabelle) {
    const std::vector<Verweiszeile> zeilen = Verweiszeilen(u"SELECT Quelle, Ziel, Ursprung FROM "_s + tabelle);
    const Zeilen_je_Satz je_satz = nach_Satz(zeilen, [](const Verweiszeile& v) { return v.ziel; });
    const auto besitzer_von = [](const dao::Value& ursprung) {
      for (size_t b = 0; b < kBesitzer.size(); ++b)
        if (gleicher_Text(ursprung, std::u16string_view(&kBesitzer[b], 1))) return static_cast<int>(b);
      return -1;
    };
    // The target's rows by owner kind.
    std::array<Schluesselpaare, kBesitzer.size()> vorhanden;
    const Zeilen im_Ziel(ziel_.Datenbank, u"SELECT Quelle, Ziel, Ursprung FROM "_s + tabelle);
    for (size_t z = 0; z < im_Ziel.size(); ++z) {
      qint64 q = 0, zz = 0;
      const int b = besitzer_von(im_Ziel(z, 2));
      if (b >= 0 && als_Counter(im_Ziel(z, 0), q) && als_Counter(im_Ziel(z, 1), zz)) vorhanden[b].merken(q, zz);
    }
    Felder zeile(ziel, {u"Quelle"_s, u"Ursprung"_s, u"Ziel"_s});
    for (const qint64 satz : gewaehlte_Counter(art)) {
      const auto eigene = je_satz.find(satz);
      if (eigene == je_satz.end()) continue;
      for (size_t b = 0; b < kBesitzer.size(); ++b) {
        const char16_t besitzer = kBesitzer[b];
        for (const size_t z : eigene->second) {
          if (besitzer_von(zeilen[z].ursprung) != static_cast<int>(b)) continue;
          const qint64 q = Schluessel(besitzer, zeilen[z].quelle), zz = Schluessel(art.buchstabe, zeilen[z].ziel);
          if (q <= 0 || zz <= 0 || vorhanden[b].enthaelt(q, zz)) continue;
          zeile.hinzufuegen({Schluesselwert(q), QString(QChar(besitzer)), Schluesselwert(zz)});
          vorhanden[b].merken(q, zz);
        }
      }
    }
  }

  qint64 Schluessel_von_Buchstabe(const dao::Value& buchstabe, const dao::Value& wert) const {
    const Art* art = Datensatzarten::von_Buchstabe(buchstabe.toString());
    return art ? Zielschluessel(a_, art->fach, wert) : 0;
  }

  void Quellenverweise() {
    dao::Recordset& ziel = ziel_.rsQuellen_DS;
    Index_setzen(ziel, u"Suchen"_s);
    const Zeilen zeilen(db::aktuelleDatenbank, u"SELECT Quelle, Art_Quelle, Ziel, Art_Ziel, Info FROM Quellen_DS"_s);
    Felder zeile(ziel, {u"Quelle"_s, u"Art_Quelle"_s, u"Ziel"_s, u"Art_Ziel"_s, u"Info"_s});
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
      ziel.seek(u"="_s, {q_wert, zeilen(z, 1), z_wert, zeilen(z, 3)});
      if (!ziel.noMatch()) continue;
      zeile.hinzufuegen({q_wert, zeilen(z, 1), z_wert, zeilen(z, 3), zeilen(z, 4)});
    }
  }

  struct Eltern_einer_Verschmelzung {
    qint64 ziel;
    dao::Value vater, mutter;
  };

  Austausch& a_;
  db::Hostdatenbank& ziel_;
  const Verschmelzung_der_Art& verschmelzen_;
  const Rueckmeldung& r_;
  qint64 status_neu_ = 0;
  qint64 status_verschmolzen_ = 0;
  int uebersprungen_ = 0;
  Freie_Schluessel schluessel_;
  std::map<char16_t, std::vector<qint64>> gewaehlte_;
  // The merged persons in the order of their copy, with the source's parents.
  std::vector<Eltern_einer_Verschmelzung> verschmolzene_Eltern_;
};

}  // namespace

std::span<const Verweisfeld> Verweisfelder() { return kVerweisfelder; }
std::span<const Verweisfeld> Elternfelder() { return kEltern; }

const Verweisfeld* Verweisfeld_von(char16_t tabelle, QStringView feld, std::span<const Verweisfeld> felder) {
  for (const Verweisfeld& verweis : felder)
    if (verweis.tabelle == tabelle && feld.compare(QStringView(verweis.feld), Qt::CaseInsensitive) == 0) return &verweis;
  return nullptr;
}

QString Protokollzeile(const QString& protokoll, const QString& zeile) { return protokoll + u"\r\n"_s + zeile; }

QString abgeschlossen(const QString& protokoll) {
  return protokoll.endsWith(u"..."_s) ? protokoll + Sprachemodul::Text_holen(10) : protokoll;
}

qint64 Zielschluessel(const Austausch& austausch, int fach, const dao::Value& wert) {
  qint64 counter = 0;
  if (!als_Counter(wert, counter) || counter == 0) return 0;
  return std::abs(austausch.Zuordnung.Eintrag(fach, counter));
}

QString Uebersprungen(int anzahl) {
  QString text = Sprachemodul::Text_holen(kUebersprungen);
  einsetzen(text, QString::number(anzahl));
  return text;
}

namespace {

int Lauf_ausfuehren(Austausch& austausch, const Statustexte& status, const Lauf::Verschmelzung_der_Art& verschmelzen,
                    const Rueckmeldung& rueckmeldung) {
  const Zuordnungstabelle vorher = austausch.Zuordnung;
  dao::Workspace arbeitsbereich = dao::engine().defaultWorkspace();
  arbeitsbereich.beginTrans();
  try {
    Lauf lauf(austausch, verschmelzen, rueckmeldung);
    lauf.ausfuehren(status);
    arbeitsbereich.commitTrans();
    return lauf.uebersprungen();
  } catch (...) {
    austausch.Zuordnung = vorher;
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

}  // namespace

int uebertragen(Austausch& austausch, const Statustexte& status, const Rueckmeldung& rueckmeldung) {
  return Lauf_ausfuehren(
      austausch, status,
      [&austausch](const Art& art, const dao::Recordset& quelle, dao::Recordset& ziel) {
        Verschmelzen::Verschmelzroutine_von(art.buchstabe)(austausch, quelle, ziel);
      },
      rueckmeldung);
}

int uebertragen(Austausch& austausch, const Statustexte& status, const Verschmelzung& verschmelzen,
                const Rueckmeldung& rueckmeldung) {
  return Lauf_ausfuehren(
      austausch, status,
      [&verschmelzen](const Art& art, const dao::Recordset& quelle, dao::Recordset& ziel) {
        if (verschmelzen) verschmelzen(art.fach, quelle, ziel);
      },
      rueckmeldung);
}

}  // namespace Uebertragung
