#include "datenfusion/austausch/datenermittlung.h"

#include "database/datenbankmodul_50.h"
#include "datenfusion/austausch/abfragezeilen.h"
#include "datenfusion/austausch/datensatzarten.h"
#include "platform/dao/engine.h"
#include "runtime/sprachemodul.h"

#include <QScopeGuard>
#include <string_view>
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

void erreichen(char16_t buchstabe, const dao::Value& counter) { erreichen(Handle(buchstabe), kCounter, counter); }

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

// Only the persons chosen when the stage begins follow their links; one reached here is
// chosen from now on, its own links unfollowed.
void Verknuepfungen(Lauf&) {
  const Zeilen gewaehlt(u"SELECT Counter FROM Daten WHERE Druck = True"_s);
  for (size_t i = 0; i < gewaehlt.size(); ++i) {
    const dao::Value& person = gewaehlt(i, 0);
    Quellen_Daten_ermitteln(person, u"D"_s);
    const Zeilen adressen(u"SELECT Ziel FROM Adressen_DS WHERE Quelle = ? AND Ursprung = 'D'"_s, {person});
    for (size_t z = 0; z < adressen.size(); ++z) erreichen(u'A', adressen(z, 0));
    const Zeilen stichworte(u"SELECT Ziel FROM Stichwort_DS WHERE Quelle = ? AND Ursprung = 'D'"_s, {person});
    for (size_t z = 0; z < stichworte.size(); ++z) erreichen(u'S', stichworte(z, 0));
  }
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
  for (const Person& p : lauf.personen) {
    const Zeilen paare(u"SELECT Ziel, Ursprung FROM Ereignis_DS WHERE Quelle = ? AND Ursprung = 'D'"_s, {p.counter});
    for (size_t z = 0; z < paare.size(); ++z)
      if (paare(z, 1).toString() == u"d"_s) erreichen(u'E', paare(z, 0));
  }
}

// Every blank-separated piece of the name parts is a word, sought as it stands.
void Namen(Lauf& lauf) {
  dao::Recordset& namen = Handle(u'N');
  for (const Person& p : lauf.personen)
    for (const QString& teil : p.namensteile)
      for (const QString& wort : teil.split(u' ', Qt::SkipEmptyParts)) erreichen(namen, kNamenindex, wort);
}

// Reaches the record of the kind `ziel` that the field names in every record of the kind `von`
// meeting the condition.
void Verweisen_folgen(char16_t von, const QString& feld, char16_t ziel, const QString& bedingung = u"Druck = True"_s) {
  const Zeilen verweise(u"SELECT ["_s + feld + u"] FROM ["_s + Tabelle(von) + u"] WHERE "_s + bedingung + u" AND ["_s +
                        feld + u"] <> 0"_s);
  for (size_t z = 0; z < verweise.size(); ++z) erreichen(ziel, verweise(z, 0));
}

void Bilder(Lauf& lauf) {
  for (const Person& p : lauf.personen)
    if (gesetzt(p.bild)) erreichen(u'B', p.bild);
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
  for (const Person& p : lauf.personen)
    for (const dao::Value& ort : p.orte)
      if (gesetzt(ort)) erreichen(u'O', ort);
  for (char16_t art : kOrtshalter)
    Verweisen_folgen(art, u"Ort"_s, u'O', u"(Druck = True OR Marker = True)"_s);
  Oberorte();
  // Places chosen only now have their pictures too.
  Verweisen_folgen(u'O', u"Bild"_s, u'B');
}

void Notizen(Lauf& lauf) {
  for (const Person& p : lauf.personen)
    if (gesetzt(p.notiz)) erreichen(u'R', p.notiz);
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
