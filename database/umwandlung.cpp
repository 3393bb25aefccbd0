#include "database/umwandlung.h"

#include "database/ereignis_ehepartner.h"
#include "database/ereignistext.h"
#include "database/personenname.h"
#include "database/spaltenanzeige.h"
#include "database/strukturschritte.h"
#include "database/umwandlung_werte.h"
#include "platform/dao/engine.h"
#include "platform/dao/error.h"
#include "platform/forms/app.h"
#include "platform/values/number_format.h"
#include "platform/values/text_rules.h"
#include "runtime/sprachemodul.h"

#include <QFile>

#include <cmath>
#include <limits>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace Datenbankmodul_50::Umwandlung {
namespace {

using Feldliste = std::initializer_list<const char16_t*>;

// The fields each table gains, as the schema describes them.
struct Zugang {
  const char16_t* tabelle;
  Feldliste felder;
};
const Zugang kPersonenfelder{
    u"Daten",
    {u"ABBR", u"GIVN", u"SURN", u"NICK", u"NPFX", u"NFSX", u"SPFX", u"TITL", u"RufNamen", u"Patronym", u"Familienname",
     u"NameNOTE", u"GTag", u"GMonat", u"GJahr", u"GDatum", u"GSort", u"GOrt", u"STag", u"SMonat", u"SJahr", u"SDatum",
     u"SSort", u"SOrt", u"Listentext", u"Status", u"Onlinemarkierung", u"Religion"}};
const Zugang kEreignisfelder{u"Ereignis",
                              {u"vTag", u"vMonat", u"vJahr", u"vDatum", u"vSort", u"bTag", u"bMonat", u"bJahr",
                               u"bDatum", u"bSort", u"Status"}};
const Feldliste kVDatum = {u"vTag", u"vMonat", u"vJahr", u"vDatum", u"vSort", u"Status"};
const Zugang kDruck[] = {{u"Daten", {u"Druck"}},     {u"Adressen", {u"Druck"}},  {u"Bilder", {u"Druck"}},
                         {u"Dokument", {u"Druck"}},  {u"Ereignis", {u"Druck"}},  {u"Familie", {u"Druck"}},
                         {u"Namen", {u"Druck", u"Marker"}}, {u"Notiz", {u"Druck"}}, {u"Ort", {u"Druck"}},
                         {u"Stichwort", {u"Druck"}}};
const Feldliste kVerfasser = {u"Verfasser_Name",  u"Verfasser_Adresse", u"Verfasser_Telefon",   u"Verfasser_Fax",
                              u"Verfasser_eMail", u"Verfasser_HTTP",    u"Verfasser_Anmerkung", u"GEDCOM_Anmerkung"};
const Feldliste kAlte_Personenfelder = {u"Nnamen",      u"Vnamen",    u"Listname",  u"Geburtsname",
                                        u"Geburtsdatum", u"Titel",     u"Geburt_XX", u"Sterbedatum",
                                        u"Sterbe_XX",   u"Namenrtf",  u"Tafeltext"};

// Each row of a query, read once in its order.
template <class Je_Zeile>
void jede_Zeile(const dao::Database& datenbank, const QString& sql, Je_Zeile&& je_zeile) {
  dao::Recordset rs = datenbank.openRecordset(sql, {}, dao::RecordsetType::Snapshot);
  for (; !rs.eof(); rs.moveNext()) je_zeile(rs);
  rs.close();
}

std::vector<std::vector<dao::Value>> alle_Zeilen(const dao::Database& datenbank, const QString& sql) {
  std::vector<std::vector<dao::Value>> zeilen;
  jede_Zeile(datenbank, sql, [&](const dao::Recordset& rs) {
    std::vector<dao::Value> zeile;
    zeile.reserve(rs.fieldCount());
    for (int i = 0; i < rs.fieldCount(); ++i) zeile.push_back(rs.value(i));
    zeilen.push_back(std::move(zeile));
  });
  return zeilen;
}

// The fields of a date's prefix in the schema's order of date parts, and a date's parts in
// that order.
QStringList Datumsfelder(QStringView praefix) {
  QStringList felder;
  for (const Datenbankschema::DatePart& teil : Datenbankschema::dateParts())
    felder << Datenbankschema::datePartField(praefix, teil);
  return felder;
}
void Datumswerte_anfuegen(std::vector<dao::Value>& werte, const Datumsteile& teile) {
  werte.insert(werte.end(), {dao::Value::fromByte(teile.Tag), dao::Value::fromByte(teile.Monat),
                             dao::Value::fromInteger(teile.Jahr), teile.Datum.left(20), teile.Sort});
}

QStringList Feldnamen(Feldliste felder) {
  QStringList namen;
  for (const char16_t* name : felder) namen << QString::fromUtf16(name);
  return namen;
}

// What the person pass writes first, in the order of its values: the name pieces, the birth
// and death dates in parts and the two places.
const Feldliste kNamensfelder = {u"NPFX", u"GIVN",     u"SPFX",     u"SURN",     u"Familienname", u"TITL",
                                 u"NICK", u"Patronym", u"NameNOTE", u"RufNamen", u"NFSX",         u"ABBR"};
QStringList Personenfelder_geschrieben() {
  return Feldnamen(kNamensfelder) << Datumsfelder(u"G") << Datumsfelder(u"S") << u"GOrt"_s << u"SOrt"_s;
}

// The handle ordered by `Counter` for the seeks that follow. Naming the index it already has
// would let go of its row and read it anew, once per row of a pass.
void nach_Counter(dao::Recordset& rs) {
  if (rs.index().compare(u"Counter"_s, Qt::CaseInsensitive) != 0) rs.setIndex(u"Counter"_s);
}

// Writes one list of fields into rows of a table found by their `Counter`, through the
// table's handle, which has the written row as its current row afterwards. The fields'
// positions are taken at the first write that finds them all (a field missing fails every
// write, as a statement naming it would): a writer serves one pass, in which the table's
// layout stays.
class Zeilenschreiber {
 public:
  Zeilenschreiber(dao::Recordset& rs, QStringList felder) : rs_(rs), felder_(std::move(felder)) {}

  // The values in the order of the fields; false when no row has the key.
  bool schreiben(const dao::Value& counter, std::vector<dao::Value> werte) {
    nach_Counter(rs_);
    if (writes_.empty()) {
      std::vector<dao::FieldWrite> writes;
      for (const QString& f : felder_) writes.push_back({rs_.field(f).position(), -1, {}});
      writes_ = std::move(writes);
    }
    for (std::size_t i = 0; i < writes_.size(); ++i) writes_[i].value = std::move(werte[i]);
    return rs_.updateRow({counter}, rs_, writes_);
  }

 private:
  dao::Recordset& rs_;
  const QStringList felder_;
  std::vector<dao::FieldWrite> writes_;
};

class Lauf {
 public:
  Lauf(Hostdatenbank& stand, const QString& pfad, qint16 flag, const Upgradeanzeige& anzeige)
      : stand_(stand), db_(stand.Datenbank), pfad_(pfad), datei_(stand.Datenbank.name()), flag_(flag),
        anzeige_(anzeige) {}

  void ausfuehren() {
    fortschritt_fest(0);
    Kopie_schreiben();
    dao::Workspace arbeitsbereich = dao::engine().defaultWorkspace();
    arbeitsbereich_ = &arbeitsbereich;
    arbeitsbereich.beginTrans();
    try {
      Personen();
      Ereignisse();
      Namenslinks_entfernen();
      Status_anlegen();
      Bilder_und_Dokumente();
      Uebrige_Tabellen();
      Notizen();
      Ereignisarten();
      Infofelder();
      Druckfelder();
      Bereinigen();
      fortschritt_fest(100);
      if (anzeige_.Info) anzeige_.Info(Sprachemodul::Text_holen(453));
      Version_schreiben();
      arbeitsbereich.commitTrans();
    } catch (...) {
      if (arbeitsbereich.transactionDepth() > 0) arbeitsbereich.rollback();
      QFile::remove(Kopie(pfad_));
      throw;
    }
    if (anzeige_.Hinweis) anzeige_.Hinweis(Sprachemodul::Text_holen(452));
    Datenbank_schliessen(stand_);
    bool verdichtet = true;
    if (flag_ == 0) {
      try {
        Datei_reparieren_und_verdichten(datei_);
      } catch (const std::exception&) {
        verdichtet = false;
      }
    }
    if (!uebergangen_ && verdichtet) {
      QFile::remove(Kopie(pfad_));
    } else if (anzeige_.Hinweis) {
      anzeige_.Hinweis(Sprachemodul::Text_holen(
                           u"90121 Nicht alles in der Datei ### konnte umgewandelt werden. Die Datenbank, wie sie war, "
                           u"liegt in der Kopie "_s)
                           .replace(u"###"_s, pfad_) +
                       Kopie(pfad_));
    }
  }

 private:
  // A statement that fails is passed over, unless the transaction went with it.
  template <class Anweisung>
  void versuchen(Anweisung&& anweisung) {
    try {
      anweisung();
    } catch (const std::exception&) {
      // A value the platform refuses (a date outside its years) is passed over like a statement.
      if (arbeitsbereich_->transactionUndone() || arbeitsbereich_->transactionDepth() == 0) throw;
      uebergangen_ = true;
    }
  }
  void ausfuehren_sql(const QString& sql, const std::vector<dao::Value>& parameter = {}) {
    versuchen([&] { db_.execute(sql, parameter); });
  }

  // A computed value: the bar shows the nearest whole number and `Info` the percentage, each
  // only on a change.
  // The percentage's hundredths change only every few rows: its text is made only when they
  // may have changed, and always close to a half, where the format does the rounding.
  void fortschritt(double p) {
    const int balken = int(std::lround(p));
    if (balken != balken_) anzeige_.Fortschritt(balken_ = balken);
    const double hundertstel = p * 100;
    const bool eindeutig = std::fabs(hundertstel - std::floor(hundertstel) - 0.5) > 1e-6;
    if (eindeutig && std::llround(hundertstel) == info_hundertstel_) return;
    info_hundertstel_ = eindeutig ? std::llround(hundertstel) : kKeine_Hundertstel;
    const QString text = values::formatNumber(p / 100, u"#0.00 %");
    if (text != info_ && anzeige_.Info) anzeige_.Info(info_ = text);
  }
  // A fixed value moves only the bar.
  void fortschritt_fest(int p) {
    if (p != balken_) anzeige_.Fortschritt(balken_ = p);
  }
  void zeile(double anfang, double spanne, std::size_t i, std::size_t n) {
    fortschritt(anfang + spanne * double(i) / double(n));
    forms::DoEvents();
  }

  // The copy keeps the file as it was; without it nothing is converted.
  void Kopie_schreiben() {
    try {
      dao::engine().copyDatabase(pfad_, Kopie(pfad_));
    } catch (const dao::Error& fehler) {
      Datenbank_schliessen(stand_);
      QString text = Sprachemodul::Text_holen(
          u"90122 Die Kopie der Datei ### konnte nicht geschrieben werden; nichts wurde umgewandelt: "_s);
      throw dao::Error(kKopie_fehlgeschlagen, text.replace(u"###"_s, pfad_) + fehler.description());
    }
  }

  // Changes to a table's layout with its handle closed, which the engine requires.
  template <class Aenderung>
  void umbauen(std::initializer_list<QStringView> tabellen, Aenderung&& aenderung) {
    for (QStringView t : tabellen)
      if (const Tabellensatz* satz = Tabellensatz_von(t); satz && satz->in(stand_).isValid()) satz->in(stand_).close();
    aenderung();
    for (QStringView t : tabellen)
      if (const Tabellensatz* satz = Tabellensatz_von(t)) versuchen([&] { Tabellensatz_oeffnen(stand_, *satz); });
  }

  void Felder_anfuegen(const QString& tabelle, Feldliste felder) {
    for (const char16_t* name : felder) {
      const Datenbankschema::Field* feld = Datenbankschema::field(tabelle == u"Referenz"_s ? u"Notiz"_s : tabelle,
                                                                  QStringView(name));
      versuchen([&] {
        dao::TableDef definition = db_.tableDef(tabelle);
        if (!definition.hasField(feld->name.toString())) definition.appendField(Felddefinition(*feld));
      });
    }
  }
  void Felder_entfernen(const QString& tabelle, Feldliste felder) {
    for (const char16_t* name : felder)
      versuchen([&] {
        dao::TableDef definition = db_.tableDef(tabelle);
        if (definition.hasField(QString::fromUtf16(name))) definition.deleteField(QString::fromUtf16(name));
      });
  }
  void Index_entfernen(const QString& tabelle, const QString& index) {
    versuchen([&] {
      dao::TableDef definition = db_.tableDef(tabelle);
      if (definition.hasIndex(index)) definition.deleteIndex(index);
    });
  }
  void Feld_umbenennen(const QString& tabelle, const QString& alt, const QString& neu) {
    versuchen([&] {
      dao::TableDef definition = db_.tableDef(tabelle);
      if (definition.hasField(alt)) definition.renameField(alt, neu);
    });
  }
  void Referenz_umbenennen(const QString& tabelle) { Feld_umbenennen(tabelle, u"Referenz"_s, u"Notiz"_s); }

  // Step 2 and 3: the persons' new fields, then every person from its links and old dates.
  void Personen() {
    umbauen({u"Daten"}, [&] { Felder_anfuegen(u"Daten"_s, kPersonenfelder.felder); });
    fortschritt_fest(10);
    std::vector<std::vector<dao::Value>> personen;
    std::unordered_map<qint64, std::vector<Namenslink>> links;
    // The events linked to each person, read once instead of a query per person.
    std::unordered_map<qint64, std::vector<dao::Value>> ereignisse;
    // Each read fills its map whole or not at all.
    versuchen([&] {
      decltype(ereignisse) gelesen;
      jede_Zeile(db_, u"SELECT Quelle, Ziel FROM Ereignis_DS WHERE Ursprung = 'D'"_s,
                 [&](const dao::Recordset& l) { gelesen[l.value(0).toLongLong()].push_back(l.value(1)); });
      ereignisse = std::move(gelesen);
      personen = alle_Zeilen(db_, u"SELECT Counter, Vnamen, Nnamen, Geburtsdatum, Geburt_XX, Sterbedatum, Sterbe_XX "
                                  u"FROM Daten"_s);
      decltype(links) namen;
      jede_Zeile(db_, u"SELECT Quelle, Ziel, Art, Namen FROM Namen_DS WHERE Ursprung = 'D' ORDER BY Quelle, Stellung"_s,
                 [&](const dao::Recordset& l) {
                   namen[l.value(0).toLongLong()].push_back({l.value(1).toLongLong(), l.value(2).toString(), l.value(3)});
                 });
      links = std::move(namen);
    });
    const std::vector<Namenslink> keine;
    const std::vector<dao::Value> keine_ereignisse;
    Zeilenschreiber namen(stand_.rsDaten, Personenfelder_geschrieben()), liste(stand_.rsDaten, {u"Listentext"_s});
    for (std::size_t i = 0; i < personen.size(); ++i) {
      zeile(10, 20, i + 1, personen.size());
      const std::vector<dao::Value>& p = personen[i];
      const auto gefunden = links.find(p[0].toLongLong());
      const auto verknuepft = ereignisse.find(p[0].toLongLong());
      versuchen([&] {
        Person(p, gefunden == links.end() ? keine : gefunden->second,
               verknuepft == ereignisse.end() ? keine_ereignisse : verknuepft->second, namen, liste);
      });
    }
    umbauen({u"Daten"}, [&] {
      Index_entfernen(u"Daten"_s, u"Personsuche"_s);
      Felder_entfernen(u"Daten"_s, kAlte_Personenfelder);
      Referenz_umbenennen(u"Daten"_s);
    });
  }

  void Person(const std::vector<dao::Value>& p, const std::vector<Namenslink>& links,
              const std::vector<dao::Value>& ereignisse, Zeilenschreiber& namen, Zeilenschreiber& liste) {
    const dao::Value& counter = p[0];
    const Namensteile n = Namen_bilden(links);
    for (const Vorkommen_Zusatz& z : n.vorkommen) versuchen([&] { Vorkommen_ergaenzen(z); });
    const Datumsteile geburt = Datum_umwandeln(p[3], p[4]);
    const Datumsteile tod = Datum_umwandeln(p[5], p[6]);
    std::vector<dao::Value> werte = {n.NPFX, n.GIVN,     n.SPFX,     n.SURN,     n.Familienname, n.TITL,
                                     n.NICK, n.Patronym, n.NameNOTE, n.RufNamen, u""_s,          u""_s};
    Datumswerte_anfuegen(werte, geburt);
    Datumswerte_anfuegen(werte, tod);
    const auto [geburtsort, sterbeort] = Orte(ereignisse, geburt, tod);
    werte.push_back(dao::Value::fromCurrency(double(geburtsort)));
    werte.push_back(dao::Value::fromCurrency(double(sterbeort)));
    bool geschrieben = false;
    versuchen([&] { geschrieben = namen.schreiben(counter, std::move(werte)); });

    // A save passed over leaves the row as stored, from which the list text is built.
    dao::Recordset& rs = stand_.rsDaten;
    if (!geschrieben) {
      nach_Counter(rs);
      rs.seek(u"="_s, {counter});
      if (rs.noMatch()) return;
    }
    QString text = AllgemeineModule::Personenname_bilden(rs, 0, 0).left(255);
    if (values::trimBlanks(text).isEmpty())
      text = Listentext_ersatz(p[1], p[2], rs.value(u"TITL"_s).toString());
    versuchen([&] { liste.schreiben(counter, {text}); });
  }

  void Vorkommen_ergaenzen(const Vorkommen_Zusatz& z) {
    dao::Recordset& namen = stand_.rsNamen;
    nach_Counter(namen);
    namen.seek(u"="_s, {dao::Value::fromCurrency(double(z.wort))});
    if (namen.noMatch()) return;
    const QString vorkommen = namen.value(u"Vorkommen"_s).toString();
    if (vorkommen.contains(z.buchstabe)) return;
    db_.execute(u"UPDATE Namen SET Vorkommen = ? WHERE Counter = ?"_s,
                {dao::Value(values::trimBlanks(vorkommen).toString() + z.buchstabe), namen.value(u"Counter"_s)});
  }

  // The places of the birth and death events on the person's dates; a later match wins.
  std::pair<qint64, qint64> Orte(const std::vector<dao::Value>& verknuepft, const Datumsteile& geburt,
                                 const Datumsteile& tod) {
    qint64 geburtsort = 0, sterbeort = 0;
    QDate geburtstag, todestag;
    versuchen([&] { geburtstag = Datum_aus_Teilen(geburt.Tag, geburt.Monat, geburt.Jahr); });
    versuchen([&] { todestag = Datum_aus_Teilen(tod.Tag, tod.Monat, tod.Jahr); });
    dao::Recordset& ereignis = stand_.rsEreignis;
    nach_Counter(ereignis);
    for (const dao::Value& ziel : verknuepft) {
      ereignis.seek(u"="_s, {ziel});
      if (ereignis.noMatch()) continue;
      const dao::Value art = ereignis.value(u"Art"_s);
      const QDate datum = ereignis.value(u"Datum_von"_s).toDate();
      if (art.isNull() || !datum.isValid()) continue;
      if (art.toInt() == 1 && datum == geburtstag) geburtsort = ereignis.value(u"Ort"_s).toLongLong();
      if (art.toInt() == 5 && datum == todestag) sterbeort = ereignis.value(u"Ort"_s).toLongLong();
    }
    return {geburtsort, sterbeort};
  }

  // Step 5: the events' dates in parts, their new types and list texts.
  void Ereignisse() {
    umbauen({u"Ereignis"}, [&] { Felder_anfuegen(u"Ereignis"_s, kEreignisfelder.felder); });
    std::vector<std::vector<dao::Value>> ereignisse;
    // The persons linked with a lower-case "d" (compared as stored), per event in the
    // engine's order. Read once: the link table has no index leading with the event, so a
    // query per event would read the whole table each time.
    std::unordered_map<qint64, std::vector<qint64>> teilnehmer;
    versuchen([&] {
      ereignisse = alle_Zeilen(db_, u"SELECT Counter, Art, Datum_von, Datum_von_XX, Datum_bis, Datum_bis_XX, Ca, "
                                    u"Kurztext, Grund, Ort FROM Ereignis"_s);
      decltype(teilnehmer) gelesen;
      jede_Zeile(db_, u"SELECT Ziel, Quelle, Ursprung FROM Ereignis_DS"_s, [&](const dao::Recordset& l) {
        if (l.value(2).toString() == u"d"_s) gelesen[l.value(0).toLongLong()].push_back(l.value(1).toLongLong());
      });
      teilnehmer = std::move(gelesen);
    });
    const std::vector<qint64> keine;
    Zeilenschreiber schreiber(stand_.rsEreignis, QStringList(Datumsfelder(u"v")) << Datumsfelder(u"b") << u"Art"_s
                                                                              << u"Listentext"_s);
    for (std::size_t i = 0; i < ereignisse.size(); ++i) {
      zeile(30, 20, i + 1, ereignisse.size());
      const std::vector<dao::Value>& e = ereignisse[i];
      const auto gefunden = teilnehmer.find(e[0].toLongLong());
      versuchen([&] { Ereignis(e, gefunden == teilnehmer.end() ? keine : gefunden->second, schreiber); });
    }
    umbauen({u"Ereignis"}, [&] {
      Index_entfernen(u"Ereignis"_s, u"Ereignissuchen"_s);
      Felder_entfernen(u"Ereignis"_s, {u"Datum_von", u"Datum_von_XX", u"Datum_bis", u"Datum_bis_XX"});
      Referenz_umbenennen(u"Ereignis"_s);
    });
  }

  // The main person is the first participant; the partner the one `ereignis_ehepartner`
  // gives, asked only where two or more others could be it.
  qint64 Partner(const dao::Value& ereignis, qint64 person, const std::vector<qint64>& teilnehmer) {
    qint64 einziger = 0;
    for (qint64 t : teilnehmer) {
      if (t == person || t == einziger) continue;
      if (einziger != 0) return ereignis_ehepartner(db_, person, ereignis.toLongLong(), false);
      einziger = t;
    }
    return einziger;
  }

  // An event without a type gets no sentence: nothing says which it would be.
  void Ereignis(const std::vector<dao::Value>& e, const std::vector<qint64>& teilnehmer, Zeilenschreiber& schreiber) {
    const dao::Value& counter = e[0];
    const qint64 person = teilnehmer.empty() ? 0 : teilnehmer.front();
    const Datumsteile von = Datum_umwandeln(e[2], e[3]);
    const Datumsteile bis = Datum_umwandeln(e[4], e[5]);
    const dao::Value art = e[1].isNull() ? dao::Value() : dao::Value::fromInteger(Ereignisart_neu(qint16(e[1].toInt())));
    dao::Value text;
    if (!art.isNull()) {
      qint64 partner = Partner(counter, person, teilnehmer);
      text = AllgemeineModule::Ereignistext_bilden(stand_, u"Listentext"_s, person, qint16(art.toInt()), e[6].toString(),
                                                   von.Datum, bis.Datum, e[7].toString(), e[8].toString(),
                                                   Spaltenanzeige::Ortzeigen(stand_, e[9]), partner, 0, 0)
                 .left(Datenbankschema::field(u"Ereignis", u"Listentext")->size);
    }
    std::vector<dao::Value> werte;
    Datumswerte_anfuegen(werte, von);
    Datumswerte_anfuegen(werte, bis);
    werte.push_back(art);
    werte.push_back(std::move(text));
    schreiber.schreiben(counter, std::move(werte));
  }

  // Step 6.
  void Namenslinks_entfernen() {
    const Datenbankschema::Table& namen_ds = Datenbankschema::formerTables()[0];
    for (const Datenbankschema::Index& index : namen_ds.indexes) Index_entfernen(u"Namen_DS"_s, index.name.toString());
    for (const Datenbankschema::Field& feld : namen_ds.fields)
      if (feld.name != u"Quelle") Felder_entfernen(u"Namen_DS"_s, {feld.name.utf16()});
    versuchen([&] { db_.deleteTableDef(u"Namen_DS"_s); });
  }

  void Tabelle_machen(QStringView name) {
    const Datenbankschema::Table& tabelle = *Datenbankschema::table(name);
    versuchen([&] {
      if (!db_.hasTable(tabelle.name.toString())) Tabelle_anlegen(db_, tabelle);
    });
    // The handle opens at once, so that what follows writes to the new table.
    versuchen([&] { Tabellensatz_oeffnen(stand_, *Tabellensatz_von(name)); });
  }

  // Step 7.
  void Status_anlegen() { Tabelle_machen(u"Status"); }

  // Steps 8 and 9: pictures and documents, each date from its old value and flags.
  void Bilder_und_Dokumente() {
    Tabellenweise_datieren(u"Bilder"_s, 50, {});
    Tabellenweise_datieren(u"Dokument"_s, 60, u"Suchen"_s);
  }
  void Tabellenweise_datieren(const QString& tabelle, double anfang, const QString& alter_index) {
    const QStringView name(tabelle);
    umbauen({name}, [&] {
      Felder_anfuegen(tabelle, kVDatum);
      if (tabelle == u"Bilder"_s) Referenz_umbenennen(tabelle);
    });
    std::vector<std::vector<dao::Value>> zeilen;
    versuchen([&] { zeilen = alle_Zeilen(db_, u"SELECT Counter, Datum, Datum_XX FROM ["_s + tabelle + u']'); });
    Zeilenschreiber schreiber(Tabellensatz_von(name)->in(stand_), Datumsfelder(u"v"));
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      zeile(anfang, 10, i + 1, zeilen.size());
      versuchen([&] {
        std::vector<dao::Value> werte;
        Datumswerte_anfuegen(werte, Datum_umwandeln(zeilen[i][1], zeilen[i][2]));
        schreiber.schreiben(zeilen[i][0], std::move(werte));
      });
    }
    umbauen({name}, [&] {
      if (!alter_index.isEmpty()) Index_entfernen(tabelle, alter_index);
      Felder_entfernen(tabelle, {u"Datum", u"Datum_XX"});
      if (tabelle != u"Bilder"_s) Referenz_umbenennen(tabelle);
    });
  }

  // Step 10.
  void Uebrige_Tabellen() {
    umbauen({u"Adressen"}, [&] { Felder_anfuegen(u"Adressen"_s, {u"Status", u"Notiz", u"Ort"}); });
    for (const QString& tabelle : {u"Familie"_s, u"Namen"_s})
      umbauen({QStringView(tabelle)}, [&] {
        Felder_anfuegen(tabelle, {u"Status"});
        Referenz_umbenennen(tabelle);
      });
    fortschritt(70);
    umbauen({u"Ort"}, [&] {
      Felder_anfuegen(u"Ort"_s, {u"Status"});
      Referenz_umbenennen(u"Ort"_s);
    });
  }

  // Step 11: the notes under their new name.
  void Notizen() {
    umbauen({u"Referenz"}, [&] {
      versuchen([&] {
        if (db_.hasTable(u"Referenz"_s) && !db_.hasTable(u"Notiz"_s)) db_.renameTableDef(u"Referenz"_s, u"Notiz"_s);
      });
      Feld_umbenennen(u"Notiz"_s, u"OberReferenz"_s, u"OberNotiz"_s);
      Felder_anfuegen(u"Notiz"_s, {u"Status", u"Dateipfad"});
    });
  }

  // Step 12: the database's own event types, every type its events use.
  void Ereignisarten() {
    Tabelle_machen(u"Ereignisdb");
    std::vector<std::vector<dao::Value>> arten;
    versuchen([&] {
      arten = alle_Zeilen(db_, u"SELECT DISTINCT Art FROM Ereignis WHERE Art Is Not Null ORDER BY Art"_s);
    });
    for (std::size_t i = 0; i < arten.size(); ++i) {
      zeile(80, 10, i + 1, arten.size());
      versuchen([&] { Ereignisart_sicherstellen(stand_, qint16(arten[i][0].toInt())); });
    }
  }

  // Step 13.
  void Infofelder() {
    fortschritt_fest(85);
    ausfuehren_sql(u"UPDATE Notiz SET Dateipfad = ''"_s);
    fortschritt_fest(90);
    umbauen({u"Daten_DS"}, [&] { Felder_anfuegen(u"Daten_DS"_s, {u"Info"}); });
    ausfuehren_sql(u"UPDATE Daten_DS SET Info = ''"_s);
    fortschritt_fest(95);
    umbauen({u"Quellen_DS"}, [&] { Felder_anfuegen(u"Quellen_DS"_s, {u"Info"}); });
  }

  // Step 14.
  void Druckfelder() {
    for (const Zugang& z : kDruck) umbauen({QStringView(z.tabelle)}, [&] { Felder_anfuegen(QString::fromUtf16(z.tabelle), z.felder); });
    ausfuehren_sql(u"UPDATE Quellen_DS SET Info = ''"_s);
  }

  // Step 15.
  void Bereinigen() {
    for (const Struktur::Bereinigung& b : Struktur::Bereinigungen()) {
      if (!b.in_Umwandlung) continue;
      ausfuehren_sql(u"UPDATE [%1] SET %2 WHERE %3"_s.arg(QStringView(b.tabelle), QStringView(b.setzen),
                                                           QStringView(b.wo)));
      if (b.danach_durchlassen) forms::DoEvents();
    }
  }

  // Step 17: the version of the running program, in a row of its own where the file has none,
  // since a file without it would be taken for a version-4 one at every later open.
  void Version_schreiben() {
    const dao::Value version(u"5.%1.%2"_s.arg(forms::App::Minor()).arg(forms::App::Revision()));
    versuchen([&] {
      if (db_.execute(u"UPDATE Version SET versionname = ?"_s, {version}) == 0)
        db_.execute(u"INSERT INTO Version (versionname) VALUES (?)"_s, {version});
    });
    umbauen({u"Version"}, [&] {
      Felder_entfernen(u"Version"_s, {u"Vornamen_Laenge", u"Nachnamen_Laenge"});
      Felder_anfuegen(u"Version"_s, kVerfasser);
    });
  }

  Hostdatenbank& stand_;
  dao::Database& db_;
  const QString pfad_;   // the file as the user names it
  const QString datei_;  // the file the database is open on: the upgrade's copy of it
  const qint16 flag_;
  const Upgradeanzeige& anzeige_;
  dao::Workspace* arbeitsbereich_ = nullptr;
  bool uebergangen_ = false;
  int balken_ = -1;
  QString info_;
  static constexpr qint64 kKeine_Hundertstel = std::numeric_limits<qint64>::min();
  qint64 info_hundertstel_ = kKeine_Hundertstel;  // of the text in `info_`, where unambiguous
};

void reparieren_und_verdichten(const QString& pfad) {
  dao::engine().repairDatabase(pfad);
  dao::engine().compactInPlace(pfad);
}

}  // namespace

std::function<void(const QString& pfad)> Datei_reparieren_und_verdichten = reparieren_und_verdichten;

QString Kopie(const QString& pfad) { return pfad + u"_V4"_s; }

bool Version4_Layout(const Hostdatenbank& stand) {
  return stand.Datenbank.hasTable(u"Namen_DS"_s) && stand.rsDaten.isValid() && stand.rsDaten.hasField(u"Vnamen"_s);
}

void Version4_umwandeln(Hostdatenbank& stand, QString& Ordner, QString& Datei, qint16 Flag,
                        const Upgradeanzeige& anzeige) {
  Lauf(stand, Ordner + u'/' + Datei, Flag, anzeige).ausfuehren();
}

}  // namespace Datenbankmodul_50::Umwandlung
