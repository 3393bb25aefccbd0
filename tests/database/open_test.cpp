// Opening a host database: the old and wrong file names, the trailing separator, the host's
// start-up maintenance, the installation identifier and the recordsets.
#include "database/datenbankmodul_50.h"
#include "platform/dao/engine.h"
#include "platform/dao/error.h"
#include "platform/system/ini.h"
#include "platform/system/settings_store.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"
#include "tests/database/host_database_tree.h"
#include "tests/support/error_number.h"
#include "tests/support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;
using database_test::bytes;
using testing_support::errorNumberOf;

// Tests the fixture's oeffnen, which opens a host database from a folder and a file name. It
// covers old ".KV" names and their ".KV5" twins, names given in another case, and the fall back to
// the sample in the data folder. It also covers the trailing separator, the repair and compaction
// hooks at the host's start and the filling of the installation identifier. Further tests check
// which table and database each recordset is opened on, the language table of the event types, and
// the errors that reach the caller. HostDatabaseTree supplies the folders in kit, familien(),
// beispielkopie and neu_beginnen. Oeffnen adds the paths of both samples and the person count of
// rsDaten.
class Oeffnen : public database_test::HostDatabaseTree {
 protected:
  QString programmBeispiel() const { return kit.programm + u"/Beispiel.KV5"_s; }
  QString datenBeispiel() const { return kit.daten + u"/Beispiel.KV5"_s; }
  qint64 personen() const { return db::rsDaten.recordCount(); }
};

TEST_F(Oeffnen, OldAndWrongFileNames) {
  enum class Inhalt { Beispiel, Vorlage };
  // An old ".kv" alone is opened under its ".kv5" name with the sample's 12 people. Beside an
  // existing twin, the twin is opened, and an empty template gives 0 people. A missing file,
  // another extension or "KV5" without its dot falls back to the data folder's sample. Names in
  // another case are opened as the disk spells them.
  const struct Fall {
    const char* fall;
    std::vector<std::pair<QString, Inhalt>> dateien;  // in the folder before the open
    QString datei;
    QString geoeffnet;  // in the folder; empty: the sample of the data folder
    qint64 personen;
  } faelle[] = {
      {"old name in lower case, alone", {{u"alt.kv"_s, Inhalt::Beispiel}}, u"alt.kv"_s, u"alt.kv5"_s, 12},
      {"old name with its twin", {{u"alt.kv"_s, Inhalt::Beispiel}, {u"alt.kv5"_s, Inhalt::Vorlage}},
       u"alt.kv"_s, u"alt.kv5"_s, 0},
      {"old name missing, no twin", {}, u"fehlt.KV"_s, {}, 12},
      {"current name missing", {}, u"fehlt.KV5"_s, {}, 12},
      {"another extension", {{u"familie.mdb"_s, Inhalt::Beispiel}}, u"familie.mdb"_s, {}, 12},
      {"KV5 without its dot", {{u"familieKV5"_s, Inhalt::Beispiel}}, u"familieKV5"_s, {}, 12},
      // The host writes names in any case; the file is taken as the disk spells it.
      {"a name in another case", {{u"Familie.KV5"_s, Inhalt::Beispiel}}, u"familie.kv5"_s, u"Familie.KV5"_s, 12},
      {"an old name in another case", {{u"Alt.KV"_s, Inhalt::Beispiel}}, u"alt.kv"_s, u"Alt.KV5"_s, 12},
      {"an old name beside its twin in another case", {{u"a.kv"_s, Inhalt::Beispiel}, {u"a.KV5"_s, Inhalt::Vorlage}},
       u"a.kv"_s, u"a.KV5"_s, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.fall);
    // Each case starts from a fresh state, and the folder is then emptied so only the case's files
    // are there.
    neu_beginnen();
    QFile::remove(datenBeispiel());
    for (const QString& name : QDir(familien()).entryList(QDir::Files)) QFile::remove(familien() + u'/' + name);
    for (const auto& [name, inhalt] : f.dateien) {
      if (inhalt == Inhalt::Beispiel) beispielkopie(name);
      else dao::engine().copyDatabase(kit.programm + u"/KV.MDB"_s, familien() + u'/' + name);
    }
    const QByteArray alt = bytes(familien() + u'/' + f.datei);
    const QByteArray beispielVorher = bytes(programmBeispiel());
    QString gemeldet = f.datei;
    // The notice names the file with ".KV" made ".KV5", as "fehlt.KV" becomes "fehlt.KV5". Other
    // names are shown as given.
    if (gemeldet.endsWith(u".KV"_s, Qt::CaseInsensitive)) gemeldet += u'5';
    if (f.geoeffnet.isEmpty()) erwarte_Beispielmeldung(familien() + u'/' + gemeldet, gemeldet);

    const Geoeffnet g = oeffnen(familien(), f.datei);

    if (f.geoeffnet.isEmpty()) {
      EXPECT_EQ(g.ordner, kit.daten);
      EXPECT_EQ(g.datei, u"Beispiel.KV5"_s);
      EXPECT_EQ(db::aktuelleDatenbank.name(), datenBeispiel());
      // The program folder is never written.
      EXPECT_EQ(bytes(programmBeispiel()), beispielVorher);
    } else {
      EXPECT_EQ(g.ordner, familien());
      EXPECT_EQ(g.datei, f.geoeffnet);
      EXPECT_EQ(db::aktuelleDatenbank.name(), familien() + u'/' + f.geoeffnet);
    }
    EXPECT_EQ(db::Datenbankdatei, g.datei);
    // Datenbankordner keeps the folder that was asked for, even when the data folder's sample was
    // opened.
    EXPECT_EQ(db::Datenbankordner, familien());
    EXPECT_EQ(personen(), f.personen);
    EXPECT_EQ(bytes(familien() + u'/' + f.datei), alt) << "the file named is left as it was";
  }
}

TEST_F(Oeffnen, SampleOfTheDataFolderIsOpenedAsItIs) {
  // An empty sample already in the data folder is opened as it is and not replaced from the
  // program folder, so it has 0 people.
  dao::engine().copyDatabase(kit.programm + u"/KV.MDB"_s, datenBeispiel());
  erwarte_Beispielmeldung(familien() + u"/fehlt.KV5"_s, u"fehlt.KV5"_s);
  oeffnen(familien(), u"fehlt.KV5"_s);
  EXPECT_EQ(db::aktuelleDatenbank.name(), datenBeispiel());
  EXPECT_EQ(personen(), 0);
}

// Without a program sample, the data folder's sample is made from the template: no people and one
// Version row.
TEST_F(Oeffnen, EmptyTemplateWhenTheProgramFolderHasNoSample) {
  QFile::remove(programmBeispiel());
  erwarte_Beispielmeldung(familien() + u"/fehlt.KV5"_s, u"fehlt.KV5"_s);
  oeffnen(familien(), u"fehlt.KV5"_s);
  EXPECT_EQ(db::aktuelleDatenbank.name(), datenBeispiel());
  EXPECT_EQ(personen(), 0);
  EXPECT_EQ(db::rsVersion.recordCount(), 1);
}

TEST_F(Oeffnen, TrailingSeparatorCountsOnlyForTheCloseBeforeTheOpen) {
  beispielkopie(u"a.KV5"_s);
  oeffnen(familien(), u"a.KV5"_s);
  const dao::Database frueher = db::aktuelleDatenbank;

  // The returned folder drops the separator, but Datenbankordner keeps it. The close before the
  // open builds a path with a doubled separator that matches nothing, so the earlier handle stays
  // valid.
  const Geoeffnet g = oeffnen(familien() + u'/', u"a.KV5"_s);
  EXPECT_EQ(g.ordner, familien());
  EXPECT_EQ(db::Datenbankordner, familien() + u'/');
  EXPECT_EQ(db::aktuelleDatenbank.name(), familien() + u"/a.KV5"_s);
  EXPECT_TRUE(frueher.isValid()) << "the doubled separator does not match the earlier path";

  const dao::Database zweite = db::aktuelleDatenbank;
  // Opened again without the separator, the close matches the path and invalidates both earlier
  // handles.
  oeffnen(familien(), u"a.KV5"_s);
  EXPECT_FALSE(frueher.isValid());
  EXPECT_FALSE(zweite.isValid());
  EXPECT_TRUE(db::aktuelleDatenbank.isValid());
}

TEST_F(Oeffnen, RepairAndCompactionOnlyAtTheHostsStart) {
  // With mode -1, repair needs a non-empty ErsterProgstart, no GEDCOM file and a Reparieren key
  // that is not "0". Compaction needs only a Komprimieren key that is not "0". A missing key, "ja"
  // and " 1" all count as on. Mode 0 runs neither.
  const struct Fall {
    const char* fall;
    QString gedcom;
    QString ersterProgstart;
    std::optional<QString> reparieren;   // unset: the key is missing
    std::optional<QString> komprimieren;
    qint16 modus;
    QStringList aufrufe;
  } faelle[] = {
      {"first start", {}, u"1"_s, {}, {}, -1, {u"reparieren"_s, u"komprimieren"_s}},
      {"ErsterProgstart empty", {}, {}, {}, {}, -1, {u"komprimieren"_s}},
      {"GEDCOM set", u"import.ged"_s, u"1"_s, {}, {}, -1, {u"komprimieren"_s}},
      {"repair switched off", {}, u"1"_s, u"0"_s, {}, -1, {u"komprimieren"_s}},
      {"compaction switched off", {}, u"1"_s, {}, u"0"_s, -1, {u"reparieren"_s}},
      {"both on, written out", {}, u"ja"_s, u"1"_s, u" 1"_s, -1, {u"reparieren"_s, u"komprimieren"_s}},
      {"normal mode", {}, u"1"_s, u"1"_s, u"1"_s, 0, {}},
  };
  beispielkopie(u"a.KV5"_s);
  const QString ini = kit.daten + u"/programm.ini"_s;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.fall);
    neu_beginnen();
    // The whole section is deleted so unset keys are really missing.
    os::iniDeleteSection(ini, u"Datenbank"_s);
    os::iniWrite(ini, u"KV-Files"_s, u"GEDCOM"_s, f.gedcom);
    os::iniWrite(ini, u"Ansicht"_s, u"ErsterProgstart"_s, f.ersterProgstart);
    if (f.reparieren) os::iniWrite(ini, u"Datenbank"_s, u"Reparieren_bei_Progstart"_s, *f.reparieren);
    if (f.komprimieren) os::iniWrite(ini, u"Datenbank"_s, u"Komprimieren_bei_Progstart"_s, *f.komprimieren);
    QStringList aufrufe;
    // Both maintenance routines are swapped for recorders. Repair gets the folder without the
    // trailing separator that was passed, and it runs while no database is open.
    db::Datenbank_reparieren = [&](const QString& ordner, const QString& datei) {
      EXPECT_EQ(ordner, familien());
      EXPECT_EQ(datei, u"a.KV5"_s);
      EXPECT_FALSE(db::aktuelleDatenbank.isValid()) << "the file is maintained before it is opened";
      aufrufe << u"reparieren"_s;
    };
    db::Datenbank_komprimieren = [&](const QString& ordner, const QString& datei) {
      EXPECT_EQ(ordner + u'/' + datei, familien() + u"/a.KV5"_s);
      aufrufe << u"komprimieren"_s;
    };
    oeffnen(familien() + u'/', u"a.KV5"_s, f.modus);
    EXPECT_EQ(aufrufe, f.aufrufe);
  }
}

// GUID_Anwender takes the stored key from the settings store only when it is blank or null. A set
// value is kept, and a blank one stays when the store holds no key.
TEST_F(Oeffnen, InstallationIdentifierFillsAnEmptyField) {
  const QString gesetzt = u"{0F0E0D0C-0B0A-0908-0706-050403020100}"_s;
  const struct Fall {
    const char* fall;
    dao::Value vorher;
    QString einstellung;  // empty: the settings store holds none
    dao::Value nachher;
  } faelle[] = {
      {"blank, setting there", u" "_s, gesetzt, gesetzt},
      {"empty, setting there", dao::Value(), gesetzt, gesetzt},
      {"already set", u"{ALT}"_s, gesetzt, u"{ALT}"_s},
      {"blank, no setting", u" "_s, {}, u" "_s},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.fall);
    neu_beginnen();
    const QString pfad = beispielkopie(u"kennung.KV5"_s);
    {
      // The field is set directly in the file before the module opens it.
      dao::Database datei = dao::engine().defaultWorkspace().openDatabase(pfad);
      datei.execute(u"UPDATE Version SET GUID_Anwender = ?"_s, {f.vorher});
      datei.close();
    }
    os::settingWrite(u"Sippenarchiv"_s, u"GUID"_s, u"Schluessel"_s, f.einstellung);
    oeffnen(familien(), u"kennung.KV5"_s);
    db::rsVersion.moveFirst();
    EXPECT_EQ(db::rsVersion.value(u"GUID_Anwender"_s), f.nachher);
  }
}

TEST_F(Oeffnen, EveryRecordsetIsOpenOnItsTable) {
  beispielkopie(u"a.KV5"_s);
  oeffnen(familien(), u"a.KV5"_s);
  ASSERT_EQ(db::Tabellensaetze().size(), 30u);
  for (const db::Tabellensatz& satz : db::Tabellensaetze()) {
    const dao::Recordset& rs = satz.modul();
    // The expected name: the language table "Deutsch" when the entry has no table, else the
    // replacement name if there is one, else the table.
    const QString tabelle = satz.tabelle.isEmpty()   ? u"Deutsch"_s
                            : satz.ersatz.isEmpty() ? satz.tabelle.toString()
                                                    : satz.ersatz.toString();
    SCOPED_TRACE(tabelle.toStdString());
    ASSERT_TRUE(rs.isValid());
    EXPECT_EQ(rs.database(), db::Datenbank_von(satz.datenbank));
    EXPECT_EQ(rs.type(), satz.dynaset ? dao::RecordsetType::Dynaset : dao::RecordsetType::Table);
    // Names are compared trimmed and without case, since a table name may carry a blank.
    EXPECT_EQ(rs.name().trimmed().compare(tabelle.trimmed(), Qt::CaseInsensitive), 0) << rs.name().toStdString();
  }
  // The link table of addresses opens under its name with the blank behind it.
  EXPECT_EQ(db::Tabellensaetze()[19].tabelle, u"Adressen_DS ");
  EXPECT_EQ(db::rsAdressen_DS.recordCount(), 1);
  // Each side database is opened from the program folder.
  for (const auto& [seite, datei] : std::initializer_list<std::pair<dao::Database*, QString>>{
           {&db::Ereignisdatenbank, u"Ereignis.mdb"_s}, {&db::Geschichtedatenbank, u"Geschichte.mdb"_s},
           {&db::Namenbank, u"namen.mdb"_s}, {&db::Ortebank, u"Orte.mdb"_s},
           {&db::Adressenbank, u"Adressen.mdb"_s}, {&db::Notizenbank, u"Notizen.mdb"_s}})
    EXPECT_EQ(seite->name(), kit.programm + u'/' + datei);
}

TEST_F(Oeffnen, EventTypesInTheUsersLanguageAreOpenedByTableNameOnly) {
  beispielkopie(u"a.KV5"_s);
  // The table is named after aktuelleSprache. An unknown language, even SQL text, only fails with
  // TableNotFound.
  const struct Fall {
    QString sprache;
    int fehler;
  } faelle[] = {
      {u"English"_s, 0},
      {u"Plattdeutsch"_s, dao::err::TableNotFound},
      // A language from the settings is a table name, never a query.
      {u"SELECT * FROM Deutsch"_s, dao::err::TableNotFound},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.sprache.toStdString());
    Add_in_50::aktuelleSprache = f.sprache;
    EXPECT_EQ(errorNumberOf([&] { oeffnen(familien(), u"a.KV5"_s); }), f.fehler);
  }
  Add_in_50::aktuelleSprache = u"English"_s;
  oeffnen(familien(), u"a.KV5"_s);
  db::rsEreignisarten.setIndex(u"Index"_s);
  // Key 0 of the English table is the birth, so the lookup shows the English table was opened.
  db::rsEreignisarten.seek(u"="_s, {0});
  EXPECT_EQ(db::rsEreignisarten.value(u"Art"_s), dao::Value(u"Birth"_s));
}

TEST_F(Oeffnen, MissingSideDatabaseReachesTheCaller) {
  beispielkopie(u"a.KV5"_s);
  QFile::remove(kit.programm + u"/Orte.mdb"_s);
  // The missing side database Orte.mdb raises FileNotFound, which reaches the caller.
  EXPECT_EQ(errorNumberOf([&] { oeffnen(familien(), u"a.KV5"_s); }), dao::err::FileNotFound);
}

TEST_F(Oeffnen, OptionalRecordsetsWithoutTheirTablesAreNone) {
  beispielkopie(u"voll.KV5"_s);
  oeffnen(familien(), u"voll.KV5"_s);
  ASSERT_TRUE(db::rsStatus.isValid());

  hostkit::OlderDatabase ohne;
  // Leaves out the optional tables, and the open is refused with kKeine_Hostdatenbank. The
  // optional handles are still reset to empty, while rsDaten is set.
  ohne.tablesLeftOut = {u"Navigation"_s, u"Status"_s, u"Ereignisdb"_s, u"Notiz"_s};
  aeltere_kopie(u"ohne.KV5"_s, ohne);
  // Nothing of the database opened before is left in the optional handles.
  EXPECT_EQ(errorNumberOf([&] { oeffnen(familien(), u"ohne.KV5"_s); }), db::kKeine_Hostdatenbank);
  for (const dao::Recordset* rs : {&db::rsNotiz, &db::rsNavigation, &db::rsStatus, &db::rsEreignisdb})
    EXPECT_EQ(*rs, dao::Recordset());
  EXPECT_NE(db::rsDaten, dao::Recordset());
  // Using an empty handle raises ObjectNotSet.
  EXPECT_EQ(errorNumberOf([] { db::rsStatus.moveFirst(); }), dao::err::ObjectNotSet);
}

TEST_F(Oeffnen, NotesOfAnOldNameOrOfBothNames) {
  // A file that has only "Referenz": the slot takes it (the file is refused afterwards).
  const QString alt = beispielkopie(u"alt.KV5"_s);
  {
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(alt);
    // With the table renamed, the file has only "Referenz".
    datei.renameTableDef(u"Notiz"_s, u"Referenz"_s);
    datei.close();
  }
  EXPECT_EQ(errorNumberOf([&] { oeffnen(familien(), u"alt.KV5"_s); }), db::kKeine_Hostdatenbank);
  EXPECT_NE(db::rsNotiz, dao::Recordset());

  // With both, "Notiz" takes the slot.
  const QString beide = beispielkopie(u"beide.KV5"_s);
  {
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(beide);
    // A second table "Referenz" with one Counter field is added beside "Notiz". The note slot
    // still opens "Notiz" with its 2 rows.
    dao::TableDef referenz = datei.createTableDef(u"Referenz"_s);
    referenz.appendField({u"Counter"_s, dao::FieldType::Currency});
    datei.appendTableDef(referenz);
    datei.close();
  }
  oeffnen(familien(), u"beide.KV5"_s);
  EXPECT_EQ(db::rsNotiz.name(), u"Notiz"_s);
  EXPECT_EQ(db::rsNotiz.recordCount(), 2);
}

}  // namespace
