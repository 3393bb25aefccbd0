#include "datenfusion/austausch/datenermittlung.h"

#include "database/datenbankmodul_50.h"
#include "datenfusion/austausch/abfragezeilen.h"
#include "datenfusion/austausch/datensatzarten.h"
#include "platform/dao/engine.h"
#include "runtime/sprachemodul.h"

#include <QScopeGuard>
#include <QSet>
#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_set>
#include <vector>

using namespace Qt::StringLiterals;

namespace Datenermittlung {
namespace {

namespace db = Datenbankmodul_50;
using Datensatzarten::Art;

const QString kCounter = u"Counter"_s;
const QString kNamenindex = u"Namen"_s;
const QString kDruck = u"Druck"_s;
const QString kMarker = u"Marker"_s;

// The kinds whose flags are cleaned, in the order the statements run.
constexpr std::u16string_view kBereinigung = u"ENUABORS";
// The kinds whose records lead to a picture, a place, a note, in the order they are taken
// (the persons' come first).
constexpr std::u16string_view kBildhalter = u"UO";
constexpr std::u16string_view kOrtshalter = u"EAUB";
constexpr std::u16string_view kNotizhalter = u"EUO";
// The name parts of a person, in the order their words are sought.
const QString kNamensteile[] = {u"GIVN"_s, u"SURN"_s, u"ABBR"_s, u"NICK"_s,
                                u"NPFX"_s, u"NFSX"_s, u"SPFX"_s, u"TITL"_s};

const Art& Art_von(char16_t buchstabe) { return *Datensatzarten::von_Buchstabe(QStringView(&buchstabe, 1)); }
QString Tabelle(char16_t buchstabe) { return QString::fromUtf16(Art_von(buchstabe).tabelle); }
dao::Recordset& Handle(char16_t buchstabe) { return Art_von(buchstabe).Quelle(); }

using Abfragezeilen::Index_setzen;

// Queries of the source, read completely before the scan writes.
struct Zeilen : Abfragezeilen::Zeilen {
  Zeilen(const QString& sql, const std::vector<dao::Value>& parameter = {})
      : Abfragezeilen::Zeilen(db::aktuelleDatenbank, sql, parameter) {}
};

// Reaching a record: found and not chosen yet, it is chosen and listed in one edit.
void erreichen(dao::Recordset& tabelle, const QString& index, const dao::Value& schluessel) {
  Index_setzen(tabelle, index);
  tabelle.seek(u"="_s, {schluessel});
  if (tabelle.noMatch() || tabelle.value(kDruck).toBool()) return;
  tabelle.edit();
  tabelle.setValue(kDruck, true);
  tabelle.setValue(kMarker, true);
  tabelle.update();
}

// Reaching many records of one kind at once, the same rule in one statement per batch of
// keys instead of a seek and an edit per record. A batch short of the full count repeats its
// last key, so that every batch is the same statement, prepared once.
constexpr size_t kSchluessel_je_Anweisung = 200;

void erreichen(char16_t buchstabe, const std::vector<dao::Value>& schluessel) {
  if (schluessel.empty()) return;
  static const QString platzhalter = [] {
    QStringList p;
    for (size_t i = 0; i < kSchluessel_je_Anweisung; ++i) p << u"?"_s;
    return p.join(u", "_s);
  }();
  const QString sql = u"UPDATE ["_s + Tabelle(buchstabe) +
                      u"] SET Druck = True, Marker = True WHERE (Druck = False OR Druck Is Null) AND Counter IN ("_s +
                      platzhalter + u")"_s;
  for (size_t von = 0; von < schluessel.size(); von += kSchluessel_je_Anweisung) {
    const size_t bis = std::min(schluessel.size(), von + kSchluessel_je_Anweisung);
    std::vector<dao::Value> teil(schluessel.begin() + static_cast<std::ptrdiff_t>(von),
                                 schluessel.begin() + static_cast<std::ptrdiff_t>(bis));
    teil.resize(kSchluessel_je_Anweisung, teil.back());
    db::aktuelleDatenbank.execute(sql, teil);
  }
}

// The chosen persons as stages 4 to 8 take them, read once after stage 3: no later stage
// changes a person.
struct Person {
  dao::Value counter, bild, notiz;
  dao::Value orte[3];  // Ort, GOrt, SOrt
  QStringList namensteile;
};

struct Lauf {
  bool markierte_beruecksichtigen = false;
  std::vector<Person> personen;
};

bool gesetzt(const dao::Value& schluessel) { return !schluessel.isNull() && schluessel.toDouble() != 0; }

void Bereinigen(Lauf& lauf) {
  const dao::Database& quelle = db::aktuelleDatenbank;
  for (char16_t art : kBereinigung) {
    quelle.execute(u"UPDATE ["_s + Tabelle(art) + u"] SET Druck = False"_s);
    quelle.execute(u"UPDATE ["_s + Tabelle(art) + u"] SET Marker = False"_s);
  }
  if (!lauf.markierte_beruecksichtigen) return;
  for (char16_t art : kBereinigung)
    quelle.execute(u"UPDATE ["_s + Tabelle(art) + u"] SET Marker = True WHERE Markierung = True"_s);
}

// The persons a stage takes, by their `Counter` as the engine compares it.
using Personenmenge = std::unordered_set<double>;

void aufnehmen(Personenmenge& personen, const dao::Value& counter) {
  if (!counter.isNull()) personen.insert(counter.toDouble());
}

bool enthaelt(const Personenmenge& personen, const dao::Value& quelle) {
  bool ok = false;
  const double counter = quelle.toDouble(&ok);
  return ok && !quelle.isNull() && personen.count(counter);
}

// The rows of a link table whose first column, `Quelle`, is one of the persons: one pass over
// the table rather than a query per person, since not every link table has an index on
// `Quelle`. Read completely, the rest of each row in its order, before the scan writes.
Abfragezeilen::Zeilen Verweise_der_Personen(const QString& sql, const Personenmenge& personen) {
  return Abfragezeilen::Zeilen(db::aktuelleDatenbank, sql, {}, [&personen](const dao::Recordset& rs) {
    return enthaelt(personen, rs.value(0));
  });
}

// Only the persons chosen when the stage begins follow their links; one reached here is
// chosen from now on, its own links unfollowed. Every link is read before the first is
// followed, so the links taken are those of the persons chosen at the start.
void Verknuepfungen(Lauf&) {
  const Zeilen gewaehlt(u"SELECT Counter FROM Daten WHERE Druck = True"_s);
  Personenmenge personen;
  for (size_t i = 0; i < gewaehlt.size(); ++i) aufnehmen(personen, gewaehlt(i, 0));
  const auto allgemeine =
      Verweise_der_Personen(u"SELECT Quelle, Ziel, Art_Ziel FROM Quellen_DS WHERE Art_Quelle = 'D'"_s, personen);
  const auto adressen = Verweise_der_Personen(u"SELECT Quelle, Ziel FROM Adressen_DS WHERE Ursprung = 'D'"_s, personen);
  const auto stichworte =
      Verweise_der_Personen(u"SELECT Quelle, Ziel FROM Stichwort_DS WHERE Ursprung = 'D'"_s, personen);
  std::map<char16_t, std::vector<dao::Value>> je_Art;
  for (size_t z = 0; z < allgemeine.size(); ++z)
    if (const Art* art = Datensatzarten::von_Buchstabe(allgemeine(z, 2).toString()))
      je_Art[art->buchstabe].push_back(allgemeine(z, 1));
  for (size_t z = 0; z < adressen.size(); ++z) je_Art[u'A'].push_back(adressen(z, 1));
  for (size_t z = 0; z < stichworte.size(); ++z) je_Art[u'S'].push_back(stichworte(z, 1));
  for (const auto& [buchstabe, schluessel] : je_Art) erreichen(buchstabe, schluessel);
}

void Personen_lesen(Lauf& lauf) {
  QString felder;
  for (const QString& teil : kNamensteile) felder += u", "_s + teil;
  const Zeilen gewaehlt(u"SELECT Counter, Bild, Notiz, Ort, GOrt, SOrt"_s + felder +
                        u" FROM Daten WHERE Druck = True ORDER BY SURN, GIVN"_s);
  lauf.personen.clear();
  lauf.personen.reserve(gewaehlt.size());
  for (size_t i = 0; i < gewaehlt.size(); ++i) {
    Person p{gewaehlt(i, 0), gewaehlt(i, 1), gewaehlt(i, 2), {gewaehlt(i, 3), gewaehlt(i, 4), gewaehlt(i, 5)}, {}};
    for (int t = 0; t < static_cast<int>(std::size(kNamensteile)); ++t) {
      const dao::Value& teil = gewaehlt(i, 6 + t);
      if (!teil.isNull()) p.namensteile << teil.toString();
    }
    lauf.personen.push_back(std::move(p));
  }
}

// The host links a person to its events with "d"; an older link with "D" brings nothing.
// Every link row is looked at: a DISTINCT would fold "D" and "d" into one pair, either one.
void Ereignisse(Lauf& lauf) {
  Personen_lesen(lauf);
  Personenmenge personen;
  for (const Person& p : lauf.personen) aufnehmen(personen, p.counter);
  const auto paare =
      Verweise_der_Personen(u"SELECT Quelle, Ziel, Ursprung FROM Ereignis_DS WHERE Ursprung = 'D'"_s, personen);
  std::vector<dao::Value> ereignisse;
  for (size_t z = 0; z < paare.size(); ++z)
    if (paare(z, 2).toString() == u"d"_s) ereignisse.push_back(paare(z, 1));
  erreichen(u'E', ereignisse);
}

// Every blank-separated piece of the name parts is a word, sought as it stands. A word
// sought once finds the same record again, chosen by then, so it is sought only once.
void Namen(Lauf& lauf) {
  dao::Recordset& namen = Handle(u'N');
  QSet<QString> gesucht;
  for (const Person& p : lauf.personen)
    for (const QString& teil : p.namensteile)
      for (const QString& wort : teil.split(u' ', Qt::SkipEmptyParts))
        if (!gesucht.contains(wort)) {
          gesucht.insert(wort);
          erreichen(namen, kNamenindex, wort);
        }
}

// Reaches the record of the kind `ziel` that the field names in every record of the kind `von`
// meeting the condition.
void Verweisen_folgen(char16_t von, const QString& feld, char16_t ziel, const QString& bedingung = u"Druck = True"_s) {
  const Zeilen verweise(u"SELECT ["_s + feld + u"] FROM ["_s + Tabelle(von) + u"] WHERE "_s + bedingung + u" AND ["_s +
                        feld + u"] <> 0"_s);
  std::vector<dao::Value> schluessel;
  for (size_t z = 0; z < verweise.size(); ++z) schluessel.push_back(verweise(z, 0));
  erreichen(ziel, schluessel);
}

// The records of the kind `ziel` that a field of the chosen persons names, where it is set.
template <typename Feld>
void Personen_folgen(const Lauf& lauf, char16_t ziel, Feld feld) {
  std::vector<dao::Value> schluessel;
  for (const Person& p : lauf.personen)
    if (gesetzt(feld(p))) schluessel.push_back(feld(p));
  erreichen(ziel, schluessel);
}

void Bilder(Lauf& lauf) {
  Personen_folgen(lauf, u'B', [](const Person& p) { return p.bild; });
  for (char16_t art : kBildhalter)
    Verweisen_folgen(art, u"Bild"_s, u'B');
}

// Parent places are listed with every marked child, chosen only with a chosen one. Each pass
// that goes on has listed one more place, so a cycle ends too.
void Oberorte() {
  dao::Recordset& orte = Handle(u'O');
  for (bool weiter = true; weiter;) {
    weiter = false;
    const Zeilen kinder(u"SELECT OberOrt, Druck FROM Ort WHERE Marker = True AND OberOrt <> 0"_s);
    for (size_t z = 0; z < kinder.size(); ++z) {
      Index_setzen(orte, kCounter);
      orte.seek(u"="_s, {kinder(z, 0)});
      if (orte.noMatch() || orte.value(kMarker).toBool()) continue;
      orte.edit();
      orte.setValue(kMarker, true);
      if (kinder(z, 1).toBool()) orte.setValue(kDruck, true);
      orte.update();
      weiter = true;
    }
  }
}

// A record listed only through the host's marks brings its place too.
void Orte(Lauf& lauf) {
  std::vector<dao::Value> orte;
  for (const Person& p : lauf.personen)
    for (const dao::Value& ort : p.orte)
      if (gesetzt(ort)) orte.push_back(ort);
  erreichen(u'O', orte);
  for (char16_t art : kOrtshalter)
    Verweisen_folgen(art, u"Ort"_s, u'O', u"(Druck = True OR Marker = True)"_s);
  Oberorte();
  // Places chosen only now have their pictures too.
  Verweisen_folgen(u'O', u"Bild"_s, u'B');
}

void Notizen(Lauf& lauf) {
  Personen_folgen(lauf, u'R', [](const Person& p) { return p.notiz; });
  for (char16_t art : kNotizhalter)
    Verweisen_folgen(art, u"Notiz"_s, u'R');
}

struct Stufe {
  void (*tun)(Lauf&);
  int fortschritt;
  const char16_t* schritt;  // null: the caption stays
};

constexpr Stufe kStufen[] = {
    {Bereinigen, 10, u"1214 Datenbank bereinigt"},
    {Verknuepfungen, 20, u"8064 Verknüpfungen"},
    {Ereignisse, 30, nullptr},
    {Namen, 40, nullptr},
    {Bilder, 50, nullptr},
    {Orte, 60, nullptr},
    {Notizen, 70, nullptr},
};

}  // namespace

void Quellen_Daten_ermitteln(const dao::Value& datensatznr, const QString& Datensatzart) {
  const Zeilen links(u"SELECT Ziel, Art_Ziel FROM Quellen_DS WHERE Quelle = ? AND Art_Quelle = ? ORDER BY Art_Ziel"_s,
                     {datensatznr, Datensatzart});
  for (size_t z = 0; z < links.size(); ++z)
    if (const Art* art = Datensatzarten::von_Buchstabe(links(z, 1).toString()))
      erreichen(art->Quelle(), kCounter, links(z, 0));
}

void Daten_ermitteln(bool markierte_beruecksichtigen, const Fortschrittsmeldung& fortschritt) {
  // The scan seeks by its own indexes; the handles keep theirs for the code that set them.
  std::vector<std::pair<dao::Recordset, QString>> indexe;
  for (const Art& art : Datensatzarten::alle()) indexe.emplace_back(art.Quelle(), art.Quelle().index());
  const auto zurueck = qScopeGuard([&] {
    for (auto& [handle, index] : indexe)
      if (handle.isValid() && handle.index() != index) handle.setIndex(index);
  });

  Lauf lauf{markierte_beruecksichtigen, {}};
  // Tens of thousands of flag writes: one transaction makes them cheap, and a failure
  // leaves no half-marked source behind.
  dao::Workspace arbeitsbereich = dao::engine().defaultWorkspace();
  arbeitsbereich.beginTrans();
  try {
    for (const Stufe& stufe : kStufen) {
      stufe.tun(lauf);
      if (fortschritt)
        fortschritt(stufe.fortschritt, stufe.schritt ? Sprachemodul::Text_holen(QString::fromUtf16(stufe.schritt)) : QString());
    }
  } catch (...) {
    arbeitsbereich.rollback();
    throw;
  }
  arbeitsbereich.commitTrans();
}

}  // namespace Datenermittlung
