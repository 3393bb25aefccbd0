/*
 * Generates a large host database in which every value follows from the person's number and the
 * flags, with no randomness, so the same input always gives the same file. writeLargeSource lets
 * writeDatabaseFile create the file and writes the host tables; Aufbau then fills them in a fixed
 * order: places, keywords, persons with their events and links, documents, and last the name words
 * collected while the persons were written. Keys come from Zaehler counters, which later steps
 * read back, so the order in schreiben must stay. The linked-data option then marks every row of
 * the eight tables.
 */
#include "hostkit/large_source.h"

#include "hostkit/event_types.h"
#include "hostkit/host_databases.h"
#include "platform/dao/engine.h"

#include <QHash>
#include <algorithm>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace hostkit {
namespace {

// Place keys are laid out in blocks: countries 1 to 3, regions 4 to 12, towns from 13 on.
constexpr int kLaender = 3;
constexpr int kRegionenJeLand = 3;
constexpr int kRegionen = kLaender * kRegionenJeLand;
constexpr int kStichworte = 50;
// Event type codes stored in Art; each event's Level is looked up from eventType for its code.
constexpr int kGeburt = 0, kHeirat = 3, kTod = 5;  // event types

// The tables a finished scan marks.
const QString kVerknuepfte[] = {u"Ereignis"_s, u"Namen"_s,  u"Ort"_s,   u"Dokument"_s,
                                u"Adressen"_s, u"Bilder"_s, u"Notiz"_s, u"Stichwort"_s};

// Hands out the keys of a table as records are made in it.
struct Zaehler {
  // The last key handed out; it is 0 until the first neu, and other steps read it as the newest
  // record's key.
  int letzter = 0;
  int neu() { return ++letzter; }
};

class Aufbau {
 public:
  // At least nine towns, otherwise one per 50 persons: 10,000 persons give 200 towns.
  Aufbau(const dao::Database& db, int personen, bool andere)
      : db_(db), personen_(personen), orte_(std::max(kRegionen, personen / 50)), andere_(andere) {}

  void schreiben() {
    Orte();
    Stichworte();
    Personen();
    Dokumente();
    // Must run after Personen, because Wort collects the name words only while the persons are
    // written.
    Namenswoerter();
  }

 private:
  const dao::Database& db_;
  const int personen_;
  const int orte_;  // towns, below the regions
  const bool andere_;
  Zaehler bilder_, notizen_, ereignisse_, adressen_;
  QStringList woerter_;
  QHash<QString, int> wortnummer_;

  TableWriter tabelle(QStringView name) { return hostTable(db_, name); }
  // Maps any number onto a town key cyclically, in 13 to 12 + orte_. With 200 towns, Stadt(1) = 3
  // + 9 + 1 + 1 = 14, Stadt(200) = 13 and Stadt(201) = 14 again.
  int Stadt(int i) const { return kLaender + kRegionen + (i % orte_) + 1; }

  int Bild(TableWriter& bilder, const QString& titel, int ort = 0) {
    const int counter = bilder_.neu();
    // The picture's file name follows its key, so picture 5 is "bild5.jpg".
    bilder.add({{u"Counter"_s, counter}, {u"Listentext"_s, titel}, {u"bildfile"_s, u"bild%1.jpg"_s.arg(counter)},
                {u"Ort"_s, ort}});
    return counter;
  }
  int Notiz(TableWriter& notizen, const QString& titel) {
    const int counter = notizen_.neu();
    notizen.add({{u"Counter"_s, counter}, {u"Name"_s, titel}, {u"Markierung"_s, counter % 97 == 0}});
    return counter;
  }

  // Countries, their regions (with a picture and a note each), and the towns below them.
  void Orte() {
    TableWriter orte = tabelle(u"Ort"), bilder = tabelle(u"Bilder"), notizen = tabelle(u"Notiz");
    for (int l = 1; l <= kLaender; ++l) orte.add({{u"Counter"_s, l}, {u"Name"_s, u"Land %1"_s.arg(l)}});
    for (int r = 1; r <= kRegionen; ++r) {
      // Regions go round-robin over the countries: regions 1, 2 and 3 fall under countries 1, 2
      // and 3, and region 4 under country 1 again.
      const int land = (r - 1) % kLaender + 1;
      orte.add({{u"Counter"_s, kLaender + r}, {u"Name"_s, u"Region %1"_s.arg(r)}, {u"OberOrt"_s, land},
                {u"Bild"_s, Bild(bilder, u"Karte Region %1"_s.arg(r))},
                {u"Notiz"_s, Notiz(notizen, u"Region %1"_s.arg(r))}});
    }
    // Town s is placed below region key 3 + (s - 1) % 9 + 1, so towns 1 and 10 both sit below key
    // 4.
    for (int s = 1; s <= orte_; ++s)
      orte.add({{u"Counter"_s, kLaender + kRegionen + s}, {u"Name"_s, u"Stadt %1"_s.arg(s)},
                {u"OberOrt"_s, kLaender + (s - 1) % kRegionen + 1}, {u"Markierung"_s, s % 41 == 0}});
  }

  void Stichworte() {
    TableWriter stichworte = tabelle(u"Stichwort");
    // Keywords 1 to 10 are top level (OberStichwort 0); keywords 11 to 50 sit below them, 11 below
    // 1, 20 below 10 and 21 below 1.
    for (int k = 1; k <= kStichworte; ++k)
      stichworte.add({{u"Counter"_s, k}, {u"Stichwort"_s, u"Stichwort %1"_s.arg(k)},
                      {u"OberStichwort"_s, k > 10 ? (k - 1) % 10 + 1 : 0}});
  }

  void Wort(const QString& teil) {
    for (const QString& wort : teil.split(u' ', Qt::SkipEmptyParts))
      if (!wortnummer_.contains(wort)) {
        woerter_ << wort;
        // The number is the word's position in woerter_ counted from 1, which is the Counter that
        // Namenswoerter later gives it (n + 1), so the two agree.
        wortnummer_.insert(wort, static_cast<int>(woerter_.size()));
      }
  }

  void Ereignis(TableWriter& ereignisse, TableWriter& links, int art, int ort, int jahr, std::initializer_list<int> personen,
                TableWriter& notizen) {
    const int counter = ereignisse_.neu();
    // Every ninth event gets a note of its own; the rest store 0.
    const int notiz = counter % 9 == 0 ? Notiz(notizen, u"Ereignis %1"_s.arg(counter)) : 0;
    FieldValues zeile{{u"Counter"_s, counter},
                      {u"Art"_s, dao::Value::fromInteger(art)},
                      {u"Level"_s, dao::Value::fromInteger(eventType(art)->level)},
                      {u"Ort"_s, ort},
                      {u"Notiz"_s, notiz},
                      {u"Markierung"_s, counter % 211 == 0},
                      {u"Listentext"_s, u"Ereignis %1"_s.arg(counter)}};
    // The event date is built from the year alone.
    addDate(zeile, u"v", {0, 0, jahr, {}});
    ereignisse.add(zeile);
    // Each listed person is linked to the event, so the marriage event is linked to both partners.
    for (int person : personen) links.add({{u"Quelle"_s, person}, {u"Ziel"_s, counter}, {u"Ursprung"_s, u"d"_s}});
  }

  // Couples of persons 2c-1 and 2c; a person of the later generations is a child of a
  // couple that comes before it.
  void Personen() {
    TableWriter daten = tabelle(u"Daten"), partner = tabelle(u"Daten_DS"), ereignisse = tabelle(u"Ereignis"),
                ereignislinks = tabelle(u"Ereignis_DS"), bilder = tabelle(u"Bilder"), notizen = tabelle(u"Notiz"),
                adressen = tabelle(u"Adressen"), adressenlinks = tabelle(u"Adressen_DS"),
                stichwortlinks = tabelle(u"Stichwort_DS"), allgemein = tabelle(u"Quellen_DS");
    for (int i = 1; i <= personen_; ++i) {
      // Persons 1 to 10 have no parents; from 11 on, the couple is (i - 1) / 3. For i = 11 the
      // couple is 3, father 5 and mother 6; since 2 * (i - 1) / 3 < i, parents always come first.
      const int eltern = i > 10 ? (i - 1) / 3 : 0;
      // Years spread over 300 from the base year: with 10,000 persons, person 5,000 gets 1850 and
      // the last one 2000 (1800 and 1950 for other people).
      const int jahr = (andere_ ? 1650 : 1700) + i * 300 / personen_;
      // Both numbers repeat (modulo 61 and 23), so many persons share words, which Wort stores
      // once.
      const QString givn = (andere_ ? u"Rufname%1 Taufname%2"_s : u"Vorname%1 Vorname%2"_s).arg(i % 61).arg(i % 23 + 100);
      const QString surn = (andere_ ? u"Sippe%1"_s : u"Familie%1"_s).arg(i % 499);
      FieldValues zeile{{u"Counter"_s, i},
                        {u"Geschlecht"_s, i % 2 ? u"M"_s : u"W"_s},
                        {u"GIVN"_s, givn},
                        {u"SURN"_s, surn},
                        {u"Vater"_s, eltern ? 2 * eltern - 1 : 0},
                        {u"Mutter"_s, eltern ? 2 * eltern : 0},
                        {u"Ort"_s, Stadt(i)},
                        {u"GOrt"_s, Stadt(i + 7)},
                        {u"SOrt"_s, Stadt(i + 13)},
                        {u"Druck"_s, true},
                        {u"Markierung"_s, i % 500 == 0},
                        {u"Listentext"_s, givn + u' ' + surn}};
      // The memo exists only for other people; its year is the birth year plus 80.
      if (andere_) zeile.push_back({u"Memo"_s, u"Aus dem Stamm %1, aufgezeichnet %2."_s.arg(surn).arg(jahr + 80)});
      Wort(givn);
      Wort(surn);
      // Every other name part, with a word of its own, on some persons.
      const struct {
        const char16_t* feld;
        int alle;
        QString wort;
      } teile[] = {{u"ABBR", 7, u"Abk%1"_s.arg(i % 31)}, {u"NICK", 5, u"Spitz%1"_s.arg(i % 41)},
                   {u"NPFX", 11, u"von"_s},             {u"NFSX", 13, u"jun."_s},
                   {u"SPFX", 17, u"zu"_s},              {u"TITL", 19, u"Dr."_s}};
      // A part is added where i is a multiple of alle; person 35 gets ABBR (7) and NICK (5).
      for (const auto& t : teile)
        if (i % t.alle == 0) {
          zeile.push_back({QString::fromUtf16(t.feld), t.wort});
          Wort(t.wort);
        }
      if (i % 4 == 0) zeile.push_back({u"Bild"_s, Bild(bilder, u"Bild von %1"_s.arg(i), Stadt(i))});
      if (i % 6 == 0) zeile.push_back({u"Notiz"_s, Notiz(notizen, u"Notiz zu %1"_s.arg(i))});
      daten.add(zeile);

      // Every person gets a birth and a death event; even persons also get the partner row and the
      // marriage with person i - 1.
      Ereignis(ereignisse, ereignislinks, kGeburt, Stadt(i + 7), jahr, {i}, notizen);
      Ereignis(ereignisse, ereignislinks, kTod, Stadt(i + 13), jahr + 60, {i}, notizen);
      if (i % 2 == 0) {
        partner.add({{u"Quelle"_s, i - 1}, {u"Ziel"_s, i}, {u"Art"_s, u"E"_s}});
        Ereignis(ereignisse, ereignislinks, kHeirat, Stadt(i), jahr + 25, {i - 1, i}, notizen);
      }
      if (i % 20 == 0) {
        const int adresse = adressen_.neu();
        adressen.add({{u"Counter"_s, adresse}, {u"Listenname"_s, u"Adresse %1"_s.arg(adresse)},
                      {u"Ort"_s, Stadt(i + 3)}, {u"Markierung"_s, adresse % 37 == 0}});
        adressenlinks.add({{u"Quelle"_s, i}, {u"Ziel"_s, adresse}, {u"Ursprung"_s, u"D"_s}});
      }
      // The first 50 persons and every third one link to a keyword, cycling through 1 to 50.
      if (i % 3 == 0 || i <= kStichworte)
        stichwortlinks.add({{u"Quelle"_s, i}, {u"Ziel"_s, (i - 1) % kStichworte + 1}, {u"Ursprung"_s, u"D"_s}});
      Allgemeine_Verknuepfungen(allgemein, i);
    }
  }

  // Every tenth person cites a document; some link to records of every other kind.
  void Allgemeine_Verknuepfungen(TableWriter& allgemein, int i) {
    const auto link = [&](int ziel, const QString& art) {
      allgemein.add({{u"Quelle"_s, i}, {u"Art_Quelle"_s, u"D"_s}, {u"Ziel"_s, ziel}, {u"Art_Ziel"_s, art}});
    };
    // Every tenth person cites document i / 10, which Dokumente writes since it makes personen_ /
    // 10 documents.
    if (i % 10 == 0) link(i / 10, u"U"_s);
    if (i % 25 == 0) {
      // These targets use the counters' latest keys, so they name records written before; max(1,
      // ...) keeps a key of 1 when a counter is still 0, and an address link is added only once an
      // address exists.
      link(i > 1 ? i - 1 : 1, u"D"_s);
      link(ereignisse_.letzter, u"E"_s);
      link(kLaender + i % kRegionen + 1, u"O"_s);
      link(1, u"N"_s);
      link(std::max(1, bilder_.letzter), u"B"_s);
      link(std::max(1, notizen_.letzter), u"R"_s);
      link(i % kStichworte + 1, u"S"_s);
      if (adressen_.letzter) link(adressen_.letzter, u"A"_s);
    }
  }

  void Dokumente() {
    TableWriter dokumente = tabelle(u"Dokument"), bilder = tabelle(u"Bilder"), notizen = tabelle(u"Notiz");
    for (int d = 1; d <= personen_ / 10; ++d) {
      FieldValues zeile{{u"Counter"_s, d},
                        {u"Dok_Art"_s, u"D"_s},
                        {u"vorlage"_s, u"O"_s},
                        {u"Listentext"_s, u"Kirchenbuch %1"_s.arg(d)},
                        {u"Ort"_s, Stadt(d * 3)},
                        {u"Markierung"_s, d % 53 == 0}};
      if (d % 2 == 0) zeile.push_back({u"Bild"_s, Bild(bilder, u"Seite %1"_s.arg(d))});
      if (d % 3 == 0) zeile.push_back({u"Notiz"_s, Notiz(notizen, u"Abschrift %1"_s.arg(d))});
      dokumente.add(zeile);
    }
  }

  void Namenswoerter() {
    TableWriter namen = tabelle(u"Namen");
    for (int n = 0; n < woerter_.size(); ++n)
      namen.add({{u"Counter"_s, n + 1}, {u"Namen"_s, woerter_[n]}, {u"Markierung"_s, n % 101 == 0}});
  }
};

}  // namespace

void writeLargeSource(const QString& path, const LargeSource& source) {
  writeDatabaseFile(path, [&](dao::Database& db) {
    writeHostTables(db);
    Aufbau(db, source.persons, source.otherPeople).schreiben();
    if (source.linkedDataChosen)
      for (const QString& tabelle : kVerknuepfte) db.execute(u"UPDATE ["_s + tabelle + u"] SET Druck = True, Marker = True"_s);
  });
}

void writeFullTarget(const QString& path) {
  // 10,000 persons, linked data not chosen, other people.
  writeLargeSource(path, {10000, false, true});
  // The file is reopened after writing so that Druck can be cleared on every person.
  dao::Database db = dao::engine().defaultWorkspace().openDatabase(path);
  db.execute(u"UPDATE Daten SET Druck = False"_s);
  db.close();
}

}  // namespace hostkit
