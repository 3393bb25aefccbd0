#include "database/umwandlung.h"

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
#include <map>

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

std::vector<std::vector<dao::Value>> alle_Zeilen(const dao::Database& datenbank, const QString& sql,
                                                 const std::vector<dao::Value>& parameter = {}) {
  dao::Recordset rs = datenbank.openRecordset(sql, parameter, dao::RecordsetType::Snapshot);
  std::vector<std::vector<dao::Value>> zeilen;
  const int spalten = rs.fieldCount();
  for (; !rs.eof(); rs.moveNext()) {
    std::vector<dao::Value> zeile;
    zeile.reserve(spalten);
    for (int i = 0; i < spalten; ++i) zeile.push_back(rs.value(i));
    zeilen.push_back(std::move(zeile));
  }
  rs.close();
  return zeilen;
}

class Lauf {
 public:
  Lauf(Hostdatenbank& stand, const QString& pfad, qint16 flag, const Upgradeanzeige& anzeige)
      : stand_(stand), db_(stand.Datenbank), pfad_(pfad), flag_(flag), anzeige_(anzeige) {}

  void ausfuehren() {
    fortschritt(0);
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
        Datei_reparieren_und_verdichten(pfad_);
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

  // The bar shows the nearest whole number and `Info` the percentage, each only on a change.
  void fortschritt(double p) {
    const int balken = int(std::lround(p));
    if (balken != balken_) anzeige_.Fortschritt(balken_ = balken);
    const QString text = values::formatNumber(p / 100, u"#0.00 %");
    if (text != info_ && anzeige_.Info) anzeige_.Info(info_ = text);
  }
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

  // The date's parts into the fields of its prefix.
  static void Datum_setzen(QStringList& felder, std::vector<dao::Value>& werte, QStringView praefix,
                           const Datumsteile& teile) {
    const dao::Value teilwerte[] = {dao::Value::fromByte(teile.Tag), dao::Value::fromByte(teile.Monat),
                                    dao::Value::fromInteger(teile.Jahr), teile.Datum.left(20), teile.Sort};
    int i = 0;
    for (const Datenbankschema::DatePart& teil : Datenbankschema::dateParts()) {
      felder << Datenbankschema::datePartField(praefix, teil);
      werte.push_back(teilwerte[i++]);
    }
  }
  void Zeile_schreiben(const QString& tabelle, const QStringList& felder, std::vector<dao::Value> werte,
                       const dao::Value& counter) {
    QStringList setzen;
    for (const QString& f : felder) setzen << u'[' + f + u"] = ?"_s;
    werte.push_back(counter);
    ausfuehren_sql(u"UPDATE ["_s + tabelle + u"] SET "_s + setzen.join(u", "_s) + u" WHERE Counter = ?"_s, werte);
  }

  // Step 2 and 3: the persons' new fields, then every person from its links and old dates.
  void Personen() {
    umbauen({u"Daten"}, [&] { Felder_anfuegen(u"Daten"_s, kPersonenfelder.felder); });
    fortschritt(10);
    std::vector<std::vector<dao::Value>> personen;
    std::map<qint64, std::vector<Namenslink>> links;
    // The events linked to each person, read once instead of a query per person.
    std::map<qint64, std::vector<dao::Value>> ereignisse;
    versuchen([&] {
      for (const auto& l : alle_Zeilen(db_, u"SELECT Quelle, Ziel FROM Ereignis_DS WHERE Ursprung = 'D'"_s))
        ereignisse[l[0].toLongLong()].push_back(l[1]);
      personen = alle_Zeilen(db_, u"SELECT Counter, Vnamen, Nnamen, Geburtsdatum, Geburt_XX, Sterbedatum, Sterbe_XX "
                                  u"FROM Daten"_s);
      for (const auto& l : alle_Zeilen(db_, u"SELECT Quelle, Ziel, Art, Namen FROM Namen_DS WHERE Ursprung = 'D' "
                                            u"ORDER BY Quelle, Stellung"_s))
        links[l[0].toLongLong()].push_back({l[1].toLongLong(), l[2].toString(), l[3]});
    });
    const std::vector<Namenslink> keine;
    const std::vector<dao::Value> keine_ereignisse;
    for (std::size_t i = 0; i < personen.size(); ++i) {
      zeile(10, 20, i + 1, personen.size());
      const std::vector<dao::Value>& p = personen[i];
      const auto gefunden = links.find(p[0].toLongLong());
      const auto verknuepft = ereignisse.find(p[0].toLongLong());
      versuchen([&] {
        Person(p, gefunden == links.end() ? keine : gefunden->second,
               verknuepft == ereignisse.end() ? keine_ereignisse : verknuepft->second);
      });
    }
    umbauen({u"Daten"}, [&] {
      Index_entfernen(u"Daten"_s, u"Personsuche"_s);
      Felder_entfernen(u"Daten"_s, kAlte_Personenfelder);
      Referenz_umbenennen(u"Daten"_s);
    });
  }

  void Person(const std::vector<dao::Value>& p, const std::vector<Namenslink>& links,
              const std::vector<dao::Value>& ereignisse) {
    const dao::Value& counter = p[0];
    const Namensteile n = Namen_bilden(links);
    for (const Vorkommen_Zusatz& z : n.vorkommen) versuchen([&] { Vorkommen_ergaenzen(z); });
    const Datumsteile geburt = Datum_umwandeln(p[3], p[4]);
    const Datumsteile tod = Datum_umwandeln(p[5], p[6]);

    QStringList felder = {u"NPFX"_s, u"GIVN"_s,     u"SPFX"_s,     u"SURN"_s,     u"Familienname"_s, u"TITL"_s,
                          u"NICK"_s, u"Patronym"_s, u"NameNOTE"_s, u"RufNamen"_s, u"NFSX"_s,         u"ABBR"_s};
    std::vector<dao::Value> werte = {n.NPFX, n.GIVN,     n.SPFX,     n.SURN,     n.Familienname, n.TITL,
                                     n.NICK, n.Patronym, n.NameNOTE, n.RufNamen, u""_s,          u""_s};
    Datum_setzen(felder, werte, u"G", geburt);
    Datum_setzen(felder, werte, u"S", tod);
    felder << u"GOrt"_s << u"SOrt"_s;
    const auto [geburtsort, sterbeort] = Orte(ereignisse, geburt, tod);
    werte.push_back(dao::Value::fromCurrency(double(geburtsort)));
    werte.push_back(dao::Value::fromCurrency(double(sterbeort)));
    Zeile_schreiben(u"Daten"_s, felder, std::move(werte), counter);

    dao::Recordset& rs = stand_.rsDaten;
    rs.setIndex(u"Counter"_s);
    rs.seek(u"="_s, {counter});
    if (rs.noMatch()) return;
    QString liste = AllgemeineModule::Personenname_bilden(rs, 0, 0).left(255);
    if (values::trimBlanks(liste).isEmpty())
      liste = Listentext_ersatz(p[1], p[2], rs.value(u"TITL"_s).toString());
    Zeile_schreiben(u"Daten"_s, {u"Listentext"_s}, {liste}, counter);
  }

  void Vorkommen_ergaenzen(const Vorkommen_Zusatz& z) {
    dao::Recordset& namen = stand_.rsNamen;
    namen.setIndex(u"Counter"_s);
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
    ereignis.setIndex(u"Counter"_s);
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
    std::map<qint64, std::vector<qint64>> teilnehmer;
    versuchen([&] {
      ereignisse = alle_Zeilen(db_, u"SELECT Counter, Art, Datum_von, Datum_von_XX, Datum_bis, Datum_bis_XX, Ca, "
                                    u"Kurztext, Grund, Ort FROM Ereignis"_s);
      for (const auto& l : alle_Zeilen(db_, u"SELECT Ziel, Quelle, Ursprung FROM Ereignis_DS"_s))
        if (l[2].toString() == u"d"_s) teilnehmer[l[0].toLongLong()].push_back(l[1].toLongLong());
    });
    const std::vector<qint64> keine;
    for (std::size_t i = 0; i < ereignisse.size(); ++i) {
      zeile(30, 20, i + 1, ereignisse.size());
      const std::vector<dao::Value>& e = ereignisse[i];
      const auto gefunden = teilnehmer.find(e[0].toLongLong());
      versuchen([&] { Ereignis(e, gefunden == teilnehmer.end() ? keine : gefunden->second); });
    }
    umbauen({u"Ereignis"}, [&] {
      Index_entfernen(u"Ereignis"_s, u"Ereignissuchen"_s);
      Felder_entfernen(u"Ereignis"_s, {u"Datum_von", u"Datum_von_XX", u"Datum_bis", u"Datum_bis_XX"});
      Referenz_umbenennen(u"Ereignis"_s);
    });
  }

  // The main person is the first participant; the partner the first other one, as
  // `ereignis_ehepartner` finds it.
  void Ereignis(const std::vector<dao::Value>& e, const std::vector<qint64>& teilnehmer) {
    const dao::Value& counter = e[0];
    const qint64 person = teilnehmer.empty() ? 0 : teilnehmer.front();
    qint64 partner = 0;
    for (qint64 t : teilnehmer)
      if (t != person) {
        partner = t;
        break;
      }
    const Datumsteile von = Datum_umwandeln(e[2], e[3]);
    const Datumsteile bis = Datum_umwandeln(e[4], e[5]);
    const dao::Value art = e[1].isNull() ? dao::Value() : dao::Value::fromInteger(Ereignisart_neu(qint16(e[1].toInt())));
    const QString text = AllgemeineModule::Ereignistext_bilden(
        stand_, u"Listentext"_s, person, qint16(art.toInt()), e[6].toString(), von.Datum, bis.Datum, e[7].toString(),
        e[8].toString(), Spaltenanzeige::Ortzeigen(stand_, e[9]), partner, 0, 0);
    QStringList felder;
    std::vector<dao::Value> werte;
    Datum_setzen(felder, werte, u"v", von);
    Datum_setzen(felder, werte, u"b", bis);
    felder << u"Art"_s << u"Listentext"_s;
    werte.push_back(art);
    werte.push_back(text.left(Datenbankschema::field(u"Ereignis", u"Listentext")->size));
    Zeile_schreiben(u"Ereignis"_s, felder, std::move(werte), counter);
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
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      zeile(anfang, 10, i + 1, zeilen.size());
      versuchen([&] {
        QStringList felder;
        std::vector<dao::Value> werte;
        Datum_setzen(felder, werte, u"v", Datum_umwandeln(zeilen[i][1], zeilen[i][2]));
        Zeile_schreiben(tabelle, felder, std::move(werte), zeilen[i][0]);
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
    fortschritt(85);
    ausfuehren_sql(u"UPDATE Notiz SET Dateipfad = ''"_s);
    fortschritt(90);
    umbauen({u"Daten_DS"}, [&] { Felder_anfuegen(u"Daten_DS"_s, {u"Info"}); });
    ausfuehren_sql(u"UPDATE Daten_DS SET Info = ''"_s);
    fortschritt(95);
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

  // Step 17: the version of the running program.
  void Version_schreiben() {
    ausfuehren_sql(u"UPDATE Version SET versionname = ?"_s, {dao::Value(u"5.%1.%2"_s.arg(forms::App::Minor()).arg(forms::App::Revision()))});
    umbauen({u"Version"}, [&] {
      Felder_entfernen(u"Version"_s, {u"Vornamen_Laenge", u"Nachnamen_Laenge"});
      Felder_anfuegen(u"Version"_s, kVerfasser);
    });
  }

  Hostdatenbank& stand_;
  dao::Database& db_;
  const QString pfad_;
  const qint16 flag_;
  const Upgradeanzeige& anzeige_;
  dao::Workspace* arbeitsbereich_ = nullptr;
  bool uebergangen_ = false;
  int balken_ = -1;
  QString info_;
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
