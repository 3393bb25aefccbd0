// The structure upgrade on older databases of the host kit: what each step adds and sets, what
// the user sees (one message, the progress values, the end of the progress window), how often
// the database is opened, the version rule, the refusals, and that a failing step leaves the
// file as it was.
#include "database/datenbankmodul_50.h"
#include "database/importform.h"
#include "database/soundexmodul.h"
#include "database/umwandlung.h"
#include "hostkit/older_databases.h"
#include "platform/dao/engine.h"
#include "platform/dao/error.h"
#include "platform/dao/write_hooks.h"
#include "platform/forms/form.h"
#include "platform/forms/timer.h"
#include "platform/system/ini.h"
#include "platform/system/settings_store.h"
#include "platform/values/clock.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"
#include "tests/database/host_database_tree.h"
#include "tests/support/error_number.h"
#include "tests/support/qt_printers.h"

#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;
using Datenbankschema::Step;
using database_test::bytes;
using testing_support::errorNumberOf;
using enum Datenbankschema::Step;

// Fixed time that the fixture's clock is set to for the whole test, so step 19's entry dates and
// step 25's 36500-day boundary are the same on every run.
const QDateTime kHeute{QDate(2025, 3, 14), QTime(9, 30)};

// Each test starts from the host database tree. It opens through the module the way a caller does
// and records what the display shows in `gesehen`. It compares the result with the schema or with
// values the test wrote straight into the file beforehand.
class Upgrade : public database_test::HostDatabaseTree {
 protected:
  Upgrade() {
    // Without this section, step 3 fills Baum.Textumfang from its own default; the every-step test
    // expects "6EHDO" then. The step 3 test writes the setting itself after this.
    os::iniDeleteSection(kit.daten + u"/programm.ini"_s, u"Stammbaumform_Tafel"_s);
    // Cleared so that a DB_Check entry read later, such as Listennamen in the version-4 test, can
    // only have been written by that test's own open.
    os::iniDeleteSection(kit.daten + u"/programm.ini"_s, u"DB_Check"_s);
    // An empty identifier makes step 17 leave GUID_Anwender without a value unless a test writes
    // one.
    os::settingWrite(u"Sippenarchiv"_s, u"GUID"_s, u"Schluessel"_s, {});
    // A module-level flag that tests expect false after each open. Resetting it keeps one test's
    // open from deciding what the next one sees.
    db::Meldung9951_gezeigt = false;
  }
  // The version-4 test puts a lambda here that captures its locals by reference. Restoring the
  // module's conversion keeps later tests from calling it after those locals are gone.
  ~Upgrade() override { db::Version4_umwandeln = Datenbankmodul_50::Umwandlung::Version4_umwandeln; }

  // Opens the file into the module state as a caller does, the display recorded; returns
  // how many times the host file was opened (each open opens the six side databases too).
  qint64 oeffnen_aufgezeichnet(const QString& datei) {
    QString ordner = familien(), name = datei;
    // The engine counts every database it opens. The difference before and after the open covers
    // only this open.
    const qint64 vorher = dao::engine().databasesOpened();
    db::Datenbank_oeffnen(db::Modulstand, ordner, name, 0, anzeige);
    // Each host open also opens six side databases, so seven opens make one host open. For
    // example, 14 engine opens give 2, the open plus its final reopen.
    return (dao::engine().databasesOpened() - vorher) / 7;
  }
  qint64 aelter_oeffnen(const hostkit::OlderDatabase& aelter) {
    // Builds the older file in the families folder under the fixed name before opening it.
    aeltere_kopie(u"alt.KV5"_s, aelter);
    return oeffnen_aufgezeichnet(u"alt.KV5"_s);
  }
  static hostkit::OlderDatabase ohne(std::vector<Step> schritte) {
    // Only the left-out steps are set. Every other part of the older layout keeps its default, so
    // the file lacks just what those steps add.
    hostkit::OlderDatabase aelter;
    aelter.stepsLeftOut = std::move(schritte);
    return aelter;
  }

  // The file is refused before any step, with its text, and left as it was.
  void erwarte_Ablehnung(const hostkit::OlderDatabase& aelter, int nummer, const QString& zusatz = {}) {
    gesehen.clear();
    // The copy's full path is needed both for the byte comparison and for the expected text, where
    // it replaces "###".
    const QString pfad = aeltere_kopie(u"alt.KV5"_s, aelter);
    // Taken before the open so the comparison after closing shows that not one byte was written.
    const QByteArray vorher = bytes(pfad);
    QString text;
    try {
      oeffnen_aufgezeichnet(u"alt.KV5"_s);
      // Reached only if the open returned. In that case `text` stays empty, so the text comparison
      // below fails as well.
      ADD_FAILURE() << "opened";
    } catch (const dao::Error& e) {
      EXPECT_EQ(e.number(), nummer);
      text = e.description();
    }
    // The expected text is the language module's message with the path put in place of "###". Some
    // refusals append `zusatz`, for example the missing table's name.
    EXPECT_EQ(text, Sprachemodul::Text_holen(nummer).replace(u"###"_s, pfad) + zusatz);
    // Nothing at all is shown: the refusal comes before message 9951 and before any progress
    // value.
    EXPECT_TRUE(gesehen.isEmpty());
    EXPECT_FALSE(db::aktuelleDatenbank.isValid());
    // Closed before the file is read again, so the comparison sees the file as it is after the
    // module lets go of it.
    db::Datenbanken_schliessen({});
    EXPECT_EQ(bytes(pfad), vorher);
  }

  dao::Value wert(const QString& sql, const std::vector<dao::Value>& parameter = {}) const {
    // A snapshot of the query on the module's current database. Only the first row's first column
    // is used.
    dao::Recordset rs = db::aktuelleDatenbank.openRecordset(sql, parameter, dao::RecordsetType::Snapshot);
    // A query with no row gives the text "(no row)" instead of reading at eof, so a missing row
    // shows up as a mismatch.
    const dao::Value v = rs.eof() ? dao::Value(u"(no row)"_s) : rs.value(0);
    rs.close();
    return v;
  }
  // The rows of the table whose field does not hold the value (Null: holds one).
  qint64 abweichend(const QString& tabelle, const QString& feld, const dao::Value& erwartet) const {
    // Brackets allow field names that are also SQL words.
    const QString f = u"[%1]"_s.arg(feld);
    // A Null expectation counts the rows that hold any value at all.
    if (erwartet.isNull())
      return wert(u"SELECT Count(*) FROM [%1] WHERE %2 Is Not Null"_s.arg(tabelle, f)).toLongLong();
    // `<> ?` is Null, not true, for a row without a value, so such rows are counted through the
    // explicit Is Null. For example, a Marker left empty counts as one deviating row.
    return wert(u"SELECT Count(*) FROM [%1] WHERE %2 Is Null OR %2 <> ?"_s.arg(tabelle, f), {erwartet}).toLongLong();
  }
  qint64 zeilen(const QString& tabelle) const {
    return wert(u"SELECT Count(*) FROM [%1]"_s.arg(tabelle)).toLongLong();
  }
  bool hat_Feld(const QString& tabelle, const QString& feld) const {
    // Asked of the current database's table definition, not of its open recordsets.
    return db::aktuelleDatenbank.tableDef(tabelle).hasField(feld);
  }

  QStringList gesehen;  // "9951", the progress values, "Ende"
  // The callbacks in order are the message, each progress value and the end. Other tests reach
  // them by the names Meldung, Fortschritt and Ende, and wrap them to inject failures.
  const db::Upgradeanzeige anzeige{
      [this] { gesehen << u"9951"_s; },
      [this](int w) { gesehen << QString::number(w); },
      [this] { gesehen << u"Ende"_s; },
  };
  // Holds the clock at kHeute for as long as the fixture lives.
  values::SetClock uhr{kHeute};
};

// Builds the expected sequence of display entries from plain literals, to compare with `gesehen`
// as a whole.
QStringList folge(std::initializer_list<const char*> teile) {
  QStringList l;
  for (const char* t : teile) l << QString::fromLatin1(t);
  return l;
}

// The Part's own cases: a current file, one or two steps, a silent one, one without progress.
TEST_F(Upgrade, EdgeCasesShowOneMessageAndEndWithOneReopen) {
  // Each case gives the steps left out, the exact display sequence, the number of host opens and
  // one field to check. A Null value skips the field check.
  const struct Fall {
    const char* fall;
    std::vector<Step> ohne;
    QStringList gesehen;
    qint64 oeffnungen;
    QString tabelle, feld;
    dao::Value wert;
  } faelle[] = {
      {"current", {}, {}, 1, u"Daten"_s, u"Plausgeburt"_s, {}},
      {"only Adressen.Marker", {S10}, folge({"9951", "10", "50", "80", "Ende"}), 2, u"Adressen"_s, u"Marker"_s,
       dao::Value::fromInteger(0)},
      // Step 1 reopens; the nested run adds the marker and makes the final reopen.
      {"Plausgeburt and Adressen.Marker", {S1, S10}, folge({"9951", "20", "50", "80", "10", "50", "80", "Ende"}), 3,
       u"Daten"_s, u"Plausgeburt"_s, dao::Value::fromInteger(-1)},
      {"only Patronym", {S38}, {}, 1, u"Daten"_s, u"Patronym"_s, u""_s},
      {"only Religion", {S28}, folge({"9951", "Ende"}), 2, u"Daten"_s, u"Religion"_s, u""_s},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.fall);
    // Each case starts from a fresh tree, so no case sees the file of the one before.
    neu_beginnen();
    gesehen.clear();
    aeltere_kopie(u"alt.KV5"_s, ohne(f.ohne));
    {
      dao::Database datei = dao::engine().defaultWorkspace().openDatabase(familien() + u"/alt.KV5"_s);
      // A year of 4000 and a sort key are put on row 7 behind the module's back. The clean-up
      // below must undo both even on a current file, where no step runs.
      datei.execute(u"UPDATE Daten SET SJahr = 4000, SSort = '1999' WHERE Counter = 7"_s);
      datei.close();
    }
    // A current file opens once. A step that does not reopen adds the final reopen, giving 2, and
    // step 1's reopen adds one more, giving 3. The silent step 38 adds none.
    EXPECT_EQ(oeffnen_aufgezeichnet(u"alt.KV5"_s), f.oeffnungen);
    EXPECT_EQ(gesehen, f.gesehen);
    // The flag is back to false once the open has finished, whatever was shown.
    EXPECT_FALSE(db::Meldung9951_gezeigt);
    if (!f.wert.isNull()) { EXPECT_EQ(abweichend(f.tabelle, f.feld, f.wert), 0); }
    // The clean-up ran: year 4000 is no year, and then the sort key of no date is empty.
    EXPECT_EQ(wert(u"SELECT SJahr & '|' & SSort FROM Daten WHERE Counter = 7"_s), dao::Value(u"0|"_s));
    // The open leaves the module's person recordset usable after any number of reopens.
    EXPECT_TRUE(db::rsDaten.isValid());
  }
}

// Every step on a file that lacks only what it adds.
TEST_F(Upgrade, EveryStepAlone) {
  // Shorthands for the expected values below: no value, and the Integer 0 that most Marker fields
  // get.
  const dao::Value null{};
  const dao::Value z0 = dao::Value::fromInteger(0);
  // A field that every row of its table must hold with exactly this value after the step.
  struct Wert {
    QString tabelle, feld;
    dao::Value wert;
  };
  // For each step: the progress values it shows, whether it reopens the file, whether it is silent
  // (no message, no end, no progress), and the values it sets.
  const struct Fall {
    Step schritt;
    std::vector<int> fortschritt;
    bool wiederoeffnen;
    bool still;
    std::vector<Wert> werte;
  } faelle[] = {
      {S1, {20, 50, 80}, true, false, {{u"Daten"_s, u"Plausgeburt"_s, dao::Value::fromInteger(-1)}}},
      {S2, {10, 50, 80}, true, false,
       {{u"Version"_s, u"KzTitelvor"_s, u"["_s}, {u"Version"_s, u"KzTitelnach"_s, u"]"_s},
        {u"Version"_s, u"KzRufnamevor"_s, u"°"_s}, {u"Version"_s, u"KzRufnamenach"_s, u"°"_s},
        {u"Version"_s, u"KzGeburtsnamevor"_s, u"{"_s}, {u"Version"_s, u"KzGeburtsnamenach"_s, u"}"_s}}},
      {S3, {10, 50, 80}, true, false, {{u"Baum"_s, u"Textumfang"_s, u"6EHDO"_s}}},
      {S4, {10, 50, 80}, true, false, {{u"Baum"_s, u"Bildrichtung"_s, z0}}},
      {S5, {20, 50, 80}, true, false, {{u"Dokument"_s, u"Dateipfad"_s, u" "_s}}},
      // Step 6 adds it as Integer; the nested run's step 15b makes it Long.
      {S6, {20, 50, 80, 20, 50, 90}, true, false, {{u"Daten"_s, u"Kekuel"_s, 0}}},
      {S7, {10, 20, 30, 40, 50, 70, 90}, true, false, {}},
      {S8, {10, 50, 80}, true, false, {{u"Ereignis"_s, u"Grund"_s, u" "_s}}},
      {S9, {10, 20, 30, 40, 50, 60, 70, 80, 90}, true, false,
       {{u"Daten"_s, u"Marker"_s, z0}, {u"Ereignis"_s, u"Marker"_s, z0}, {u"Bilder"_s, u"Marker"_s, z0},
        {u"Dokument"_s, u"Marker"_s, z0}}},
      {S10, {10, 50, 80}, false, false, {{u"Adressen"_s, u"Marker"_s, z0}}},
      {S11, {10, 50, 80}, false, false, {{u"Notiz"_s, u"Marker"_s, z0}}},
      {S12, {20, 50, 80}, false, false, {{u"Ort"_s, u"Marker"_s, z0}}},
      {S14, {10, 20, 30, 40, 50, 60, 70, 80, 90}, false, false,
       {{u"Ereignis"_s, u"Ca"_s, u"      "_s}, {u"Daten"_s, u"ca1"_s, u"      "_s}, {u"Daten"_s, u"ca2"_s, u"      "_s},
        {u"Bilder"_s, u"ca"_s, u"      "_s}, {u"Dokument"_s, u"ca"_s, u"      "_s}}},
      {S15, {10, 50, 80}, false, false, {{u"Baum"_s, u"Flowchart"_s, u"IMPORT_FEHLT"_s}}},
      {S15b, {20, 50, 90}, false, false, {{u"Daten"_s, u"Kekuel"_s, 0}}},
      {S16, {20, 50, 90}, false, false, {{u"Familie"_s, u"Marker"_s, z0}}},
      {S17, {20, 40, 70, 80}, false, false, {{u"Version"_s, u"GUID_Anwender"_s, null}}},
      {S18, {10, 20, 30, 40, 50, 60, 70, 80}, false, false,
       {{u"Daten"_s, u"OnlineDB"_s, true}, {u"Daten"_s, u"OnlineabfrageDB"_s, false},
        {u"Daten"_s, u"OnlineDate"_s, dao::Value::fromDayNumber(0)}, {u"Daten"_s, u"OnlineMemo"_s, u" "_s}}},
      {S19, {10, 30, 50, 60, 70, 80}, false, false,
       {{u"Stichwort"_s, u"erfasst"_s, kHeute.date()}, {u"Stichwort"_s, u"geaendert"_s, kHeute.date()},
        {u"Stichwort"_s, u"Marker"_s, z0}}},
      {S20, {10, 20, 50, 80}, false, false, {{u"Version"_s, u"Navigation"_s, z0}}},
      {S22, {10, 20, 30, 50, 60, 80}, false, false,
       {{u"Galerie_DS"_s, u"Flowchart"_s, u"X"_s}, {u"Galerie"_s, u"Hintergrundbild"_s, u"A4.gif"_s}}},
      {S24, {10, 30, 40, 50, 60, 70, 80}, false, false,
       {{u"Daten"_s, u"Ahnentafel"_s, 0}, {u"Familie"_s, u"Ahnentafel"_s, 0}}},
      {S25, {10, 30, 50, 70}, false, false, {}},
      // A Boolean field never holds Null: added without a value it reads false.
      {S27, {}, false, true, {{u"Ereignis"_s, u"Druck"_s, false}}},
      // The clean-up gives Religion, Familienname and Patronym the empty text.
      {S28, {}, false, false, {{u"Daten"_s, u"Religion"_s, u""_s}}},
      {S29, {}, false, false, {{u"Quellen_DS"_s, u"Info"_s, u""_s}}},
      {S30, {}, false, false, {{u"Notiz"_s, u"Dateipfad"_s, u""_s}}},
      {S31, {}, false, false, {{u"Daten_DS"_s, u"Info"_s, u""_s}}},
      {S32, {}, false, false,
       {{u"Version"_s, u"Verfasser_Name"_s, null}, {u"Version"_s, u"GEDCOM_Anmerkung"_s, null},
        {u"Version"_s, u"Verfasser_gesperrt"_s, false}}},
      // Ereignis.Druck comes first by the silent step 27, which tests the same field as 34.
      {S33, {}, false, false,
       {{u"Daten"_s, u"Druck"_s, false}, {u"Stichwort"_s, u"Druck"_s, false}, {u"Ereignis"_s, u"Druck"_s, false}}},
      {S35, {}, false, false, {{u"Namen"_s, u"Marker"_s, false}}},
      {S36, {}, false, false, {{u"Daten"_s, u"Familienname"_s, u""_s}}},
      {S37, {}, false, false, {{u"Ereignisdb"_s, u"OrtPos"_s, dao::Value::fromByte(0)}}},
      {S38, {}, false, true, {{u"Daten"_s, u"Patronym"_s, u""_s}}},
      {S39, {}, false, true, {{u"Version"_s, u"Verfasser_gesperrt"_s, false}}},
      {Marks, {}, false, true, {{u"Namen"_s, u"Markierung"_s, false}, {u"Ort"_s, u"Markierung"_s, false}}},
  };
  for (const Fall& f : faelle) {
    // Steps are traced by their number, since the enum has no printer.
    SCOPED_TRACE(testing::PrintToString(int(f.schritt)));
    neu_beginnen();
    gesehen.clear();
    // The file lacks only this step, so every entry in `gesehen` comes from it, or from the nested
    // run after a reopen.
    const qint64 oeffnungen = aelter_oeffnen(ohne({f.schritt}));

    QStringList erwartet;
    // Any step that is not silent is framed by message 9951 and the end. For example, step 10
    // gives 9951, 10, 50, 80, Ende.
    if (!f.still) erwartet << u"9951"_s;
    for (int w : f.fortschritt) erwartet << QString::number(w);
    if (!f.still) erwartet << u"Ende"_s;
    EXPECT_EQ(gesehen, erwartet);
    // Silent steps need no final reopen, so there is 1 open. Reopening steps give 3 and the others
    // 2.
    EXPECT_EQ(oeffnungen, f.still ? 1 : f.wiederoeffnen ? 3 : 2);

    // Every field the step adds, as the schema describes it.
    for (const Datenbankschema::Table& t : Datenbankschema::tables()) {
      // Only the host file's tables are upgraded here. The side databases' tables are skipped.
      if (t.database != Datenbankschema::Database::Host) continue;
      for (const Datenbankschema::Field& feld : t.fields) {
        // The schema records which step adds each field, so the step's fields are found without
        // listing them by hand.
        if (!feld.origin.addedBy(f.schritt)) continue;
        SCOPED_TRACE(t.name.toString().toStdString() + "." + feld.name.toString().toStdString());
        const dao::FieldDef def = db::aktuelleDatenbank.tableDef(t.name.toString()).field(feld.name.toString());
        EXPECT_EQ(def.type, feld.type);
        // Size is compared only for Text. For other types the field's size is compared with
        // itself, so it passes.
        EXPECT_EQ(def.size, feld.type == dao::FieldType::Text ? feld.size : def.size);
        EXPECT_EQ(def.allowZeroLength, feld.allowZeroLength);
      }
    }
    for (const Wert& w : f.werte) {
      SCOPED_TRACE((w.tabelle + u'.' + w.feld).toStdString());
      // The table must have rows; otherwise a deviation count of 0 would hold for any value.
      EXPECT_GT(zeilen(w.tabelle), 0);
      EXPECT_EQ(abweichend(w.tabelle, w.feld, w.wert), 0);
    }
  }
}

TEST_F(Upgrade, StepsOfAVersion4FileRunBeforeItsConversion) {
  hostkit::OlderDatabase aelter;
  // A version below 5 together with the version-4 name fields is what the version rule lets
  // through to the conversion.
  aelter.versionname = dao::Value(u"4.9"_s);
  aelter.version4Fields = true;
  {
    // What makes it a version-4 file for the conversion: the name links.
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(aeltere_kopie(u"alt.KV5"_s, aelter));
    // Written and closed before the open, so the module finds the table in the file.
    db::Tabelle_anlegen(datei, Datenbankschema::formerTables()[0]);
    datei.close();
  }
  int umwandlungen = 0;
  // Stands in for the conversion. It counts calls, checks the folder, file and flag it is given,
  // and raises the version text so the reopened file counts as current.
  db::Version4_umwandeln = [&](db::Hostdatenbank& stand, QString& ordner, QString& datei, qint16 flag,
                               const db::Upgradeanzeige&) {
    ++umwandlungen;
    EXPECT_EQ(ordner + u'/' + datei, familien() + u"/alt.KV5"_s);
    EXPECT_EQ(flag, 0);
    // The update goes through the state's own open database, so it is part of the same open.
    stand.Datenbank.execute(u"UPDATE Version SET versionname = '5.0.12'"_s);
  };
  // Step 13 reopens; the nested run does 21, 23 and the conversion, and the final reopen.
  EXPECT_EQ(oeffnen_aufgezeichnet(u"alt.KV5"_s), 3);
  // Exactly one conversion, although the open runs nested after step 13's reopen.
  EXPECT_EQ(umwandlungen, 1);
  // One message and one end frame all three runs: step 13, then steps 21 and 23, then the nested
  // run's values.
  EXPECT_EQ(gesehen, folge({"9951", "10", "50", "90", "10", "20", "30", "40", "50", "10", "30", "50", "80", "Ende"}));
  EXPECT_EQ(abweichend(u"Daten"_s, u"Titel"_s, u" "_s), 0);
  EXPECT_EQ(abweichend(u"Daten"_s, u"Geburtsname"_s, u" "_s), 0);
  EXPECT_EQ(abweichend(u"Version"_s, u"Vornamen_Laenge"_s, dao::Value::fromInteger(20)), 0);
  EXPECT_EQ(abweichend(u"Version"_s, u"Nachnamen_Laenge"_s, dao::Value::fromInteger(30)), 0);
  // Written by this open, since the constructor removed the whole section.
  EXPECT_EQ(os::iniRead(kit.daten + u"/programm.ini"_s, u"DB_Check"_s, u"Listennamen"_s, {}), u"True"_s);
}

// Without the version-4 layout a version below 5 is a damaged version text: not converted.
TEST_F(Upgrade, AVersionBelow5WithoutTheVersion4LayoutIsRefusedUnchanged) {
  // The field takes no empty text: an empty version is the host's one blank.
  const dao::Value versionen[] = {u"4.9"_s, u"4.9.3"_s, u"4"_s, u" "_s, dao::Value()};
  for (const dao::Value& version : versionen) {
    SCOPED_TRACE(version.toString().toStdString());
    neu_beginnen();
    gesehen.clear();
    // Steps 1 and 10 are left out, so there is work to do; the refusal must still come before any
    // of it.
    hostkit::OlderDatabase aelter = ohne({S1, S10});
    aelter.versionname = version;
    // The same refusal whether the text has too few parts, is a blank or has no value.
    erwarte_Ablehnung(aelter, Datenbankmodul_50::Umwandlung::kKein_Version4_Layout);
  }
  // Version 5 and later open, whatever follows the minor number.
  for (const QString& version : {u"5"_s, u"5.0.12"_s, u"5.3.7"_s, u"10.1"_s}) {
    SCOPED_TRACE(version.toStdString());
    neu_beginnen();
    hostkit::OlderDatabase aelter;
    aelter.versionname = dao::Value(version);
    // With the full layout there is nothing to upgrade, so there is one open.
    EXPECT_EQ(aelter_oeffnen(aelter), 1);
  }
}

TEST_F(Upgrade, AFileWithoutATableNoStepAddsIsNoHostDatabase) {
  // Each of these tables alone decides that the file is no host database; no step could add it.
  for (const QString& tabelle : {u"Status"_s, u"Ereignisdb"_s, u"Notiz"_s}) {
    SCOPED_TRACE(tabelle.toStdString());
    neu_beginnen();
    hostkit::OlderDatabase aelter = ohne({S10});
    aelter.tablesLeftOut = {tabelle};
    // The missing table's name is appended to the message text.
    erwarte_Ablehnung(aelter, db::kKeine_Hostdatenbank, tabelle);
  }
}

// The oldest layout a version-5 file can have: afterwards it is the schema's, table for table.
TEST_F(Upgrade, TheOldestLayoutBecomesTheCurrentStructure) {
  // Nine steps reopen, each nesting the next; the innermost run makes the one final reopen.
  EXPECT_EQ(aelter_oeffnen(ohne(hostkit::oldestLayout())), 11);
  // A single message, and first, although nine steps reopen and each nested run could show its
  // own.
  EXPECT_EQ(gesehen.count(u"9951"_s), 1);
  EXPECT_EQ(gesehen.first(), u"9951"_s);
  EXPECT_EQ(gesehen.count(u"Ende"_s), 1);
  EXPECT_EQ(gesehen.last(), u"Ende"_s);
  // Bound by reference to the module's current database, which the open left valid.
  const dao::Database& datei = db::aktuelleDatenbank;
  for (const Datenbankschema::Table& t : Datenbankschema::tables()) {
    if (t.database != Datenbankschema::Database::Host) continue;
    SCOPED_TRACE(t.name.toString().toStdString());
    ASSERT_TRUE(datei.hasTable(t.name.toString()));
    const dao::TableDef def = datei.tableDef(t.name.toString());
    // An equal count together with the name checks below means there is no extra field beyond the
    // schema's.
    EXPECT_EQ(def.fields().size(), qsizetype(t.fields.size()));
    for (const Datenbankschema::Field& feld : t.fields) {
      SCOPED_TRACE(feld.name.toString().toStdString());
      ASSERT_TRUE(def.hasField(feld.name.toString()));
      const dao::FieldDef f = def.field(feld.name.toString());
      EXPECT_EQ(f.type, feld.type);
      // Sizes are compared only for Text, as in the every-step test.
      if (feld.type == dao::FieldType::Text) { EXPECT_EQ(f.size, feld.size); }
      EXPECT_EQ(f.allowZeroLength, feld.allowZeroLength);
    }
    for (const Datenbankschema::Index& index : t.indexes) {
      ASSERT_TRUE(def.hasIndex(index.name.toString())) << index.name.toString().toStdString();
      const dao::IndexDef i = def.index(index.name.toString());
      EXPECT_EQ(i.unique, index.unique);
      EXPECT_EQ(i.primary, index.primary);
      // Only the number of the index's fields is compared, not their names or order.
      EXPECT_EQ(i.fields.size(), qsizetype(index.fields().size()));
    }
  }
  // Checked by name as well, since a field the schema lacks could otherwise hide behind a
  // miscount.
  EXPECT_FALSE(hat_Feld(u"Galerie"_s, u"INI"_s));
  // A second open finds nothing to do.
  gesehen.clear();
  // The file is now current: one open, no message, no progress.
  EXPECT_EQ(oeffnen_aufgezeichnet(u"alt.KV5"_s), 1);
  EXPECT_TRUE(gesehen.isEmpty());
}

TEST_F(Upgrade, Step2TakesTheOlderMarksWhereTheFileHasThem) {
  hostkit::OlderDatabase aelter = ohne({S2});
  // The file carries the older mark fields, and step 2 takes them over instead of its defaults.
  aelter.olderMarks = true;
  aelter_oeffnen(aelter);
  // The six marks are joined into one text so one value covers them all.
  EXPECT_EQ(wert(u"SELECT KzTitelvor & KzTitelnach & KzRufnamevor & KzRufnamenach & KzGeburtsnamevor & "
                 u"KzGeburtsnamenach FROM Version"_s),
            dao::Value(u"<>''{}"_s));
}

TEST_F(Upgrade, Step3TakesTheSettingUnchangedAndCutToTenCharacters) {
  const struct {
    QString einstellung;
    QString erwartet;
  } faelle[] = {{u"6E'HD"_s, u"6E'HD"_s}, {u"ABCDEFGHIJKL"_s, u"ABCDEFGHIJ"_s}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.einstellung.toStdString());
    neu_beginnen();
    // Written to the ini file after the constructor removed the section, so this value is the only
    // one there.
    os::iniWrite(kit.daten + u"/programm.ini"_s, u"Stammbaumform_Tafel"_s, u"Textumfang"_s, f.einstellung);
    aelter_oeffnen(ohne({S3}));
    EXPECT_EQ(abweichend(u"Baum"_s, u"Textumfang"_s, f.erwartet), 0);
  }
}

TEST_F(Upgrade, Step7CodesNameWordsPersonsAndPlacesRowByRow) {
  // Step 7 reads the version-4 name fields when the file has them, and the version-5 ones
  // otherwise.
  for (const bool version4 : {true, false}) {
    SCOPED_TRACE(version4 ? "version-4 name fields" : "version-5 name fields");
    neu_beginnen();
    hostkit::OlderDatabase aelter = ohne({S7});
    aelter.version4Fields = version4;
    const QString pfad = aeltere_kopie(u"alt.KV5"_s, aelter);
    {
      dao::Database datei = dao::engine().defaultWorkspace().openDatabase(pfad);
      // A Null name in Namen and in Ort, to check that a missing word is still coded.
      datei.execute(u"UPDATE Namen SET Namen = Null WHERE Counter = 1"_s);
      datei.execute(u"UPDATE Ort SET Name = Null WHERE Counter = 1"_s);
      // Two first names and no surname. Each first-name word is coded separately, each code
      // followed by a blank.
      if (version4) datei.execute(u"UPDATE Daten SET Vnamen = 'Hans Peter', Nnamen = Null WHERE Counter = 1"_s);
      datei.close();
    }
    oeffnen_aufgezeichnet(u"alt.KV5"_s);
    // Compares every row's code with the Soundex module's result for its source text, and requires
    // at least one row.
    auto pruefen = [&](const QString& tabelle, const QString& quelle, const QString& ziel) {
      dao::Recordset rs = db::aktuelleDatenbank.openRecordset(
          u"SELECT [%1], [%2] FROM [%3]"_s.arg(quelle, ziel, tabelle), dao::RecordsetType::Snapshot);
      int n = 0;
      for (; !rs.eof(); rs.moveNext(), ++n)
        EXPECT_EQ(rs.value(1), dao::Value(Soundexmodul::Soundex(rs.value(0).toString())))
            << tabelle.toStdString() << " " << rs.value(0).toString().toStdString();
      rs.close();
      EXPECT_GT(n, 0);
    };
    pruefen(u"Namen"_s, u"Namen"_s, u"Soundex"_s);
    pruefen(u"Ort"_s, u"Name"_s, u"Soundex"_s);
    // A Null name codes as the empty text: one blank.
    EXPECT_EQ(wert(u"SELECT Soundex FROM Namen WHERE Counter = 1"_s), dao::Value(u" "_s));
    EXPECT_EQ(wert(u"SELECT Soundex FROM Ort WHERE Counter = 1"_s), dao::Value(u" "_s));
    if (version4) {
      // The two words' codes, each followed by one blank.
      EXPECT_EQ(wert(u"SELECT VNSoundex FROM Daten WHERE Counter = 1"_s), dao::Value(u"H52 P36 "_s));
      // A Null surname gives the same single blank as an empty name.
      EXPECT_EQ(wert(u"SELECT NNSoundex FROM Daten WHERE Counter = 1"_s), dao::Value(u" "_s));
    } else {
      pruefen(u"Daten"_s, u"GIVN"_s, u"VNSoundex"_s);
      pruefen(u"Daten"_s, u"SURN"_s, u"NNSoundex"_s);
    }
  }
}

TEST_F(Upgrade, Step17TakesTheInstallationsIdentifierOrLeavesTheFieldWithoutValue) {
  // Contains an apostrophe, so any quoting problem would show; the field must hold the text
  // exactly as written.
  const QString kennung = u"{0F0E0D0C-0B0A-0908-0706-05040302'100}"_s;
  for (const QString& einstellung : {kennung, QString()}) {
    SCOPED_TRACE(einstellung.toStdString());
    neu_beginnen();
    // Written after the constructor emptied it, so step 17 sees this value.
    os::settingWrite(u"Sippenarchiv"_s, u"GUID"_s, u"Schluessel"_s, einstellung);
    aelter_oeffnen(ohne({S17}));
    EXPECT_EQ(wert(u"SELECT GUID_Anwender FROM Version"_s),
              einstellung.isEmpty() ? dao::Value() : dao::Value(einstellung));
  }
}

TEST_F(Upgrade, Step18GivesEveryPersonAnIdentifierOfItsOwn) {
  aelter_oeffnen(ohne({S18}));
  QSet<QString> kennungen;
  // One identifier per person row of Daten.
  dao::Recordset rs = db::aktuelleDatenbank.openRecordset(u"SELECT GUID FROM Daten"_s, dao::RecordsetType::Snapshot);
  for (; !rs.eof(); rs.moveNext()) {
    const QString k = rs.value(0).toString();
    // 36 characters of a standard identifier plus its two braces.
    EXPECT_EQ(k.size(), 38);
    EXPECT_TRUE(k.startsWith(u'{') && k.endsWith(u'}')) << k.toStdString();
    kennungen.insert(k);
  }
  // The set drops duplicates, so a size equal to the row count means every person's identifier is
  // its own.
  EXPECT_EQ(kennungen.size(), zeilen(u"Daten"_s));
  rs.close();
}

TEST_F(Upgrade, Step20MakesTheNavigationTableAndStep24EmptiesIt) {
  aelter_oeffnen(ohne({S20}));
  const dao::TableDef navigation = db::aktuelleDatenbank.tableDef(u"Navigation"_s);
  // Exactly six fields are added, with no further check on their names here.
  EXPECT_EQ(navigation.fields().size(), 6);
  // An index named Counter over the Counter field, with both flags false.
  EXPECT_EQ(navigation.index(u"Counter"_s), (dao::IndexDef{u"Counter"_s, {u"Counter"_s}, false, false}));
  // The module opens its Navigation recordset on the new table within the same open.
  EXPECT_TRUE(db::rsNavigation.isValid());

  neu_beginnen();
  {
    // A file that lacks only step 24 and whose Navigation table already holds rows.
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(aeltere_kopie(u"alt.KV5"_s, ohne({S24})));
    dao::Recordset rs = datei.openRecordset(u"Navigation"_s);
    EXPECT_GT(rs.recordCount(), 0);
    datei.close();
  }
  oeffnen_aufgezeichnet(u"alt.KV5"_s);
  // Step 24 leaves the table in place but with no rows.
  EXPECT_EQ(zeilen(u"Navigation"_s), 0);
}

TEST_F(Upgrade, Step25MarksTheLivingByTheirDates) {
  // The boundary is 36500 days before the clock's date. A birth on or after it counts as possibly
  // living.
  const QDate grenze = kHeute.date().addDays(-36500);
  // Version-4 fields: no death date (day 767011) and born on or after the boundary.
  {
    hostkit::OlderDatabase aelter = ohne({S25});
    aelter.version4Fields = true;
    const QString pfad = aeltere_kopie(u"alt.KV5"_s, aelter);
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(pfad);
    // Born exactly on the boundary, so living.
    datei.execute(u"UPDATE Daten SET Geburtsdatum = ? WHERE Counter = 1"_s, {grenze});
    // One day earlier: not living.
    datei.execute(u"UPDATE Daten SET Geburtsdatum = ? WHERE Counter = 2"_s, {grenze.addDays(-1)});
    // Born on the boundary but with a death date, so not living.
    datei.execute(u"UPDATE Daten SET Geburtsdatum = ?, Sterbedatum = ? WHERE Counter = 3"_s,
                  {grenze, grenze.addDays(100)});
    datei.close();
    oeffnen_aufgezeichnet(u"alt.KV5"_s);
    EXPECT_EQ(wert(u"SELECT Lebt FROM Daten WHERE Counter = 1"_s), dao::Value(true));
    EXPECT_EQ(wert(u"SELECT Lebt FROM Daten WHERE Counter = 2"_s), dao::Value(false));
    EXPECT_EQ(wert(u"SELECT Lebt FROM Daten WHERE Counter = 3"_s), dao::Value(false));
  }
  // Version-5 fields: no death year, and a birth by its parts on or after the boundary or no
  // birth year at all; a part not given counts as the first.
  neu_beginnen();
  const QString pfad = aeltere_kopie(u"alt.KV5"_s, ohne({S25}));
  const struct {
    int counter, tag, monat, jahr, sjahr;
    bool lebt;
  } faelle[] = {
      {1, grenze.day(), grenze.month(), grenze.year(), 0, true},
      {2, grenze.addDays(-1).day(), grenze.addDays(-1).month(), grenze.addDays(-1).year(), 0, false},
      {3, 0, 0, 0, 0, true},
      {4, 0, 0, grenze.year() + 1, 0, true},
      {5, 0, 0, grenze.year() - 1, 0, false},
      {6, grenze.day(), grenze.month(), grenze.year(), 1990, false},
      {7, 0, grenze.month() + 1 > 12 ? 12 : grenze.month() + 1, grenze.year(), 0, true},
  };
  {
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(pfad);
    // Day and month are written as bytes and years as Integer, the field types the version-5
    // layout has.
    for (const auto& f : faelle)
      datei.execute(u"UPDATE Daten SET GTag = ?, GMonat = ?, GJahr = ?, SJahr = ? WHERE Counter = ?"_s,
                    {dao::Value::fromByte(f.tag), dao::Value::fromByte(f.monat), dao::Value::fromInteger(f.jahr),
                     dao::Value::fromInteger(f.sjahr), f.counter});
    datei.close();
  }
  oeffnen_aufgezeichnet(u"alt.KV5"_s);
  // The counter is streamed so a failing row can be told apart.
  for (const auto& f : faelle)
    EXPECT_EQ(wert(u"SELECT Lebt FROM Daten WHERE Counter = ?"_s, {f.counter}), dao::Value(f.lebt)) << f.counter;
}

// A step is whole or not at all: an error in its initial values leaves its fields out, and
// the next open does the step again, message included.
TEST_F(Upgrade, AFailingStepIsUndoneAndReachesTheCallerAsItsOwnError) {
  // A full disk and a broken constraint must both end the same way.
  for (const int code : {SQLITE_FULL, SQLITE_CONSTRAINT}) {
    SCOPED_TRACE(code);
    neu_beginnen();
    gesehen.clear();
    const QString pfad = aeltere_kopie(u"alt.KV5"_s, ohne({S10}));
    // Wraps the recording display and arms a failing write at value 10, before the step changes
    // anything.
    const db::Upgradeanzeige scheitern{
        anzeige.Meldung,
        [&](int w) {
          // Before the step's first change: the field's addition is the first write, its
          // value the second.
          if (w == 10) dao::write_hooks::failWrite(db::aktuelleDatenbank, 2, code);
          anzeige.Fortschritt(w);
        },
        anzeige.Ende,
    };
    // Opened directly rather than through the helper, since the helper does not catch the error.
    QString ordner = familien(), datei = u"alt.KV5"_s;
    QString text;
    try {
      db::Datenbank_oeffnen(db::Modulstand, ordner, datei, 0, scheitern);
      ADD_FAILURE() << "opened";
    } catch (const dao::Error& e) {
      EXPECT_EQ(e.number(), db::kNicht_aktualisiert);
      text = e.description();
    }
    EXPECT_TRUE(text.startsWith(Sprachemodul::Text_holen(90102).replace(u"###"_s, pfad))) << text.toStdString();
    // The message is followed by the engine's own description, so the text is longer than the
    // message alone.
    EXPECT_GT(text.size(), Sprachemodul::Text_holen(90102).replace(u"###"_s, pfad).size()) << "the engine's text";
    // The end is still shown after the failure, so the progress display closes; 80 never comes.
    EXPECT_EQ(gesehen, folge({"9951", "10", "50", "Ende"}));
    EXPECT_FALSE(db::Meldung9951_gezeigt);
    // After the failure the module has no current database.
    EXPECT_FALSE(db::aktuelleDatenbank.isValid());
    // No transaction is left open in the workspace.
    EXPECT_EQ(dao::engine().defaultWorkspace().transactionDepth(), 0);
    db::Datenbanken_schliessen({});
    {
      dao::Database datei2 = dao::engine().defaultWorkspace().openDatabase(pfad);
      // The step's field is not in the file: its addition was undone together with the failed
      // value.
      EXPECT_FALSE(datei2.tableDef(u"Adressen"_s).hasField(u"Marker"_s));
      datei2.close();
    }
    gesehen.clear();
    neu_beginnen();
    // The next open runs the step again in full, with message, values and final reopen.
    EXPECT_EQ(oeffnen_aufgezeichnet(u"alt.KV5"_s), 2);
    EXPECT_EQ(gesehen, folge({"9951", "10", "50", "80", "Ende"}));
    EXPECT_EQ(abweichend(u"Adressen"_s, u"Marker"_s, dao::Value::fromInteger(0)), 0);
  }
}

// The program's own display: the message, then the progress form on top with each value, and
// the form gone at the end.
TEST_F(Upgrade, TheProgramShowsTheMessageAndTheProgressForm) {
  // The program's display, which shows the message box and the import form as progress.
  const db::Upgradeanzeige& programm = db::Importform_anzeige();
  QStringList formwerte;
  const db::Upgradeanzeige beobachtet{
      programm.Meldung,
      [&](int w) {
        // The form is inspected after each value. It is recorded as the value it shows when
        // visible and on top, and as "-" otherwise.
        programm.Fortschritt(w);
        Importform* form = forms::loadedForm<Importform>();
        formwerte << (form && form->isVisible() && form->TopMost() ? QString::number(form->Update.Value()) : u"-"_s);
      },
      [&] {
        programm.Ende();
        // After the end the form must be unloaded, not just hidden.
        formwerte << (forms::loadedForm<Importform>() ? u"noch da"_s : u"weg"_s);
      },
  };
  dialogs.answerMessageBox([](const forms::MessageBoxRequest& request) {
    EXPECT_EQ(request.prompt, Sprachemodul::Text_holen(9951));
    EXPECT_EQ(request.title, Add_in_50::Programmname);
    EXPECT_EQ(request.icon, forms::MsgIcon::Information);
    // The message comes before any value, so the form is not loaded yet.
    EXPECT_EQ(forms::loadedForm<Importform>(), nullptr) << "the form comes with the first value";
    return forms::MessageBoxAnswer{forms::kOK, 0};
  });
  aeltere_kopie(u"alt.KV5"_s, ohne({S10}));
  QString ordner = familien(), datei = u"alt.KV5"_s;
  db::Datenbank_oeffnen(db::Modulstand, ordner, datei, 0, beobachtet);
  EXPECT_EQ(formwerte, folge({"10", "50", "80", "weg"}));
  // The single message of the whole upgrade is the only box.
  EXPECT_EQ(dialogs.messageBoxes.size(), 1u);
}

// A program killed in the middle of step 7 leaves no half-done step: the fields are not there,
// and the next open does the step whole.
TEST_F(Upgrade, AKillInTheMiddleOfAStepLeavesItUndone) {
  const QString pfad = aeltere_kopie(u"alt.KV5"_s, ohne({S7}));
  {
    dao::Workspace arbeitsbereich = dao::engine().defaultWorkspace();
    dao::Database datei = arbeitsbereich.openDatabase(pfad);
    // One transaction for the 100000 rows, so they are written in one commit.
    arbeitsbereich.beginTrans();
    // The table's rows are replaced by many words, so step 7 codes long enough for the kill to
    // land inside it.
    datei.execute(u"DELETE FROM Namen"_s);
    for (int i = 1; i <= 100000; ++i)
      datei.execute(u"INSERT INTO Namen (Counter, Namen, Vorkommen) VALUES (?, ?, 'V')"_s,
                    {i, u"Wort%1"_s.arg(i)});
    arbeitsbereich.commitTrans();
    datei.close();
  }
  neu_beginnen();
  // Closed here so the probe process is the only one with the file open.
  db::Datenbanken_schliessen({});
  QProcess probe;
  probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // No moment argument: the probe kills itself when progress value 50 is shown, in the middle of
  // step 7.
  probe.start(QStringLiteral(UPGRADE_KILL_PROBE), {kit.programm, kit.daten, familien(), u"alt.KV5"_s});
  ASSERT_TRUE(probe.waitForFinished(120000));
  // A normal exit means the moment never came; the probe's "not killed" output is then shown.
  EXPECT_EQ(probe.exitStatus(), QProcess::CrashExit) << probe.readAllStandardOutput().toStdString();

  {
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(pfad);
    // Neither of step 7's fields is in the file, so none of its work survived the kill.
    EXPECT_FALSE(datei.tableDef(u"Namen"_s).hasField(u"Soundex"_s));
    EXPECT_FALSE(datei.tableDef(u"Daten"_s).hasField(u"VNSoundex"_s));
    datei.close();
  }
  neu_beginnen();
  oeffnen_aufgezeichnet(u"alt.KV5"_s);
  // The whole step runs again with all its values.
  EXPECT_EQ(gesehen, folge({"9951", "10", "20", "30", "40", "50", "70", "90", "Ende"}));
  EXPECT_EQ(wert(u"SELECT Count(*) FROM Namen WHERE Soundex Is Null"_s).toLongLong(), 0);
  // The last inserted word is coded too, so the repeated step covered every row.
  EXPECT_EQ(wert(u"SELECT Soundex FROM Namen WHERE Counter = 100000"_s),
            dao::Value(Soundexmodul::Soundex(u"Wort100000"_s)));
}

// A step whose fields are partly there adds the others and leaves the values of those there.
TEST_F(Upgrade, AFieldTheFileHasAlreadyKeepsItsValues) {
  hostkit::OlderDatabase aelter;
  // Only Ort.Markierung is missing; Namen.Markierung, which the same silent step adds, is already
  // there.
  aelter.fieldsLeftOut = {u"Ort.Markierung"_s};
  const QString pfad = aeltere_kopie(u"alt.KV5"_s, aelter);
  {
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(pfad);
    // A value the step must not overwrite.
    datei.execute(u"UPDATE Namen SET Markierung = True WHERE Counter = 1"_s);
    datei.close();
  }
  // The step is silent: one open and nothing shown.
  EXPECT_EQ(oeffnen_aufgezeichnet(u"alt.KV5"_s), 1);
  EXPECT_TRUE(gesehen.isEmpty());
  EXPECT_EQ(wert(u"SELECT Markierung FROM Namen WHERE Counter = 1"_s), dao::Value(true));
  // The missing field is added, and every row reads false.
  EXPECT_EQ(abweichend(u"Ort"_s, u"Markierung"_s, false), 0);
}

// In the host the end of an upgrade says so (9952): the main window takes input again by
// then, its timer only after the final reopen.
TEST_F(Upgrade, InTheHostTheEndIsReportedAndTheTimerComesBackLast) {
  // Stands in for the host's main window, whose input and timer the upgrade turns off and back on.
  forms::Form container(u"Container"_s);
  forms::Timer fenstertimer(container, u"Fenstertimer"_s);
  Add_in_50::Hauptform = &container;
  // The first box, message 9951, takes a plain OK.
  dialogs.answerMessageBox(forms::kOK);
  // The second box, message 9952, checks the state at the end: input is back, the timer is still
  // off and the import form is gone.
  dialogs.answerMessageBox([&](const forms::MessageBoxRequest& request) {
    EXPECT_EQ(request.prompt, Sprachemodul::Text_holen(9952));
    EXPECT_EQ(request.icon, forms::MsgIcon::Information);
    EXPECT_TRUE(container.isEnabled());
    EXPECT_FALSE(fenstertimer.Enabled());
    EXPECT_EQ(forms::loadedForm<Importform>(), nullptr);
    return forms::MessageBoxAnswer{forms::kOK, 0};
  });
  aeltere_kopie(u"alt.KV5"_s, ohne({S10}));
  QString ordner = familien(), datei = u"alt.KV5"_s;
  // The host's open, without module state or a display passed in, so the host's own display and
  // the end message are used.
  db::Datenbank_oeffnen(ordner, datei, 0);
  ASSERT_EQ(dialogs.messageBoxes.size(), 2u);
  EXPECT_EQ(dialogs.messageBoxes[0].prompt, Sprachemodul::Text_holen(9951));
  // The timer comes back only after the final reopen, after message 9952.
  EXPECT_TRUE(fenstertimer.Enabled());
  EXPECT_TRUE(container.isEnabled());
  // Cleared so later tests do not reach this test's window after it is gone.
  Add_in_50::Hauptform = nullptr;
}

// Step 15b: the 16-bit ancestor numbers go, the field comes again as Long with 0.
TEST_F(Upgrade, Step15bMakesTheAncestorNumberLong) {
  const QString pfad = aeltere_kopie(u"alt.KV5"_s, ohne({S15b}));
  {
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(pfad);
    // The file starts with the older 16-bit field, as step 15b requires.
    ASSERT_EQ(datei.tableDef(u"Daten"_s).field(u"Kekuel"_s).type, dao::FieldType::Integer);
    // Old numbers that must not survive the change of type.
    datei.execute(u"UPDATE Daten SET Kekuel = 7"_s);
    datei.close();
  }
  oeffnen_aufgezeichnet(u"alt.KV5"_s);
  // Dropped and added again as Long.
  EXPECT_EQ(db::aktuelleDatenbank.tableDef(u"Daten"_s).field(u"Kekuel"_s).type, dao::FieldType::Long);
  // Every row holds 0 afterwards; the 7s are gone.
  EXPECT_EQ(abweichend(u"Daten"_s, u"Kekuel"_s, 0), 0);
  // The module's person recordset is reopened after the change and sees the new field.
  EXPECT_TRUE(db::rsDaten.hasField(u"Kekuel"_s));
}

}  // namespace
