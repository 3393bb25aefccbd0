// The upgrade as one unit: it works on a copy that takes the file's place only once it is
// complete, so a damaged file is refused unchanged, a step that fails leaves the file byte for
// byte as it was, and a program killed at any moment leaves it as it was or upgraded whole.
#include "database/arbeitskopie.h"
#include "database/datenbankmodul_50.h"
#include "database/umwandlung.h"
#include "hostkit/older_databases.h"
#include "hostkit/version4_databases.h"
#include "platform/dao/engine.h"
#include "platform/dao/error.h"
#include "platform/dao/write_hooks.h"
#include "runtime/sprachemodul.h"
#include "tests/database/host_database_tree.h"
#include "tests/support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;
using database_test::bytes;
using enum Datenbankschema::Step;

// Raw SQLite on a closed file, as another program or a damaged disk changes it.
void roh(const QString& pfad, const std::function<void(sqlite3*)>& arbeit) {
  sqlite3* c = nullptr;
  ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(pfad).constData(), &c, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  arbeit(c);
  sqlite3_close_v2(c);
}
int zahl(sqlite3* c, const char* sql) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(c, sql, -1, &s, nullptr);
  const int wert = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
  sqlite3_finalize(s);
  return wert;
}

// Overwrites one page of the closed file with zeros.
void Seite_nullen(const QString& pfad, const char* seite_sql) {
  int groesse = 0, seite = 0;
  roh(pfad, [&](sqlite3* c) {
    groesse = zahl(c, "PRAGMA page_size");
    seite = zahl(c, seite_sql);
  });
  ASSERT_GT(seite, 1);
  QFile f(pfad);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.seek(qint64(seite - 1) * groesse));
  f.write(QByteArray(groesse, '\0'));
}

// A row of the layer's own field descriptions damaged.
std::function<void(const QString&)> Metadaten_aendern(const char* sql) {
  return [sql](const QString& p) { roh(p, [sql](sqlite3* c) { sqlite3_exec(c, sql, nullptr, nullptr, nullptr); }); };
}

class Vorher_oder_nachher : public database_test::HostDatabaseTree {
 protected:
  Vorher_oder_nachher() { db::Meldung9951_gezeigt = false; }

  static hostkit::OlderDatabase ohne(std::vector<Datenbankschema::Step> schritte) {
    hostkit::OlderDatabase aelter;
    aelter.stepsLeftOut = std::move(schritte);
    return aelter;
  }
  QString pfad() const { return familien() + u"/alt.KV5"_s; }
  // The files of the folder beside the database (SQLite's own log and index aside): none is
  // left by an upgrade.
  QStringList daneben() const {
    QStringList namen = QDir(familien()).entryList(QDir::Files);
    for (const QString& eigene : {u""_s, u"-wal"_s, u"-shm"_s}) namen.removeAll(u"alt.KV5"_s + eigene);
    return namen;
  }

  void oeffnen(const db::Upgradeanzeige& mit) {
    QString ordner = familien(), datei = u"alt.KV5"_s;
    db::Datenbank_oeffnen(db::Modulstand, ordner, datei, 0, mit);
  }
  void oeffnen() { oeffnen(anzeige); }

  // The error an open raises; 0 when it opens.
  int oeffnen_scheitert(const db::Upgradeanzeige& mit, QString* text = nullptr) {
    try {
      oeffnen(mit);
    } catch (const dao::Error& e) {
      if (text) *text = e.description();
      return e.number();
    }
    return 0;
  }

  // Every table of the closed file with its fields and rows, in the file's order.
  static QString Abzug(const QString& datei) {
    QString abzug;
    dao::Database d = dao::engine().defaultWorkspace().openDatabase(datei);
    for (const QString& tabelle : d.tableNames()) {
      abzug += tabelle + u'\n';
      dao::Recordset rs = d.openRecordset(u"SELECT * FROM [%1]"_s.arg(tabelle), {}, dao::RecordsetType::Snapshot);
      for (int i = 0; i < rs.fieldCount(); ++i) abzug += rs.field(i).name() + u'|';
      abzug += u'\n';
      for (; !rs.eof(); rs.moveNext()) {
        for (int i = 0; i < rs.fieldCount(); ++i) abzug += rs.value(i).toString() + u'|';
        abzug += u'\n';
      }
      rs.close();
    }
    d.close();
    return abzug;
  }

  QStringList gesehen;
  const db::Upgradeanzeige anzeige{
      [this] { gesehen << u"9951"_s; },
      [this](int w) { gesehen << QString::number(w); },
      [this] { gesehen << u"Ende"_s; },
  };
};

// Damaged copies of an older version-5 file are refused before anything is written to them;
// the good file upgrades.
TEST_F(Vorher_oder_nachher, ADamagedFileIsRefusedUnchanged) {
  const struct Fall {
    const char* fall;
    std::function<void(const QString&)> beschaedigen;
    int nummer;
  } faelle[] = {
      {"the last page cut",
       [](const QString& p) {
         QFile f(p);
         ASSERT_TRUE(f.resize(f.size() - 512));
       },
       db::Arbeitskopie::kBeschaedigt},
      {"an index page zeroed",
       [](const QString& p) {
         Seite_nullen(p, "SELECT rootpage FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'Daten' LIMIT 1");
       },
       db::Arbeitskopie::kBeschaedigt},
      // Its handle reads the page when the file is opened: the engine refuses the open.
      {"a link table's page zeroed",
       [](const QString& p) { Seite_nullen(p, "SELECT rootpage FROM sqlite_schema WHERE name = 'Quellen_DS'"); },
       dao::err::CannotOpenDatabase},
      {"a field type the layer does not know",
       Metadaten_aendern("UPDATE _dao_fields SET type = 99 WHERE tbl = 'Daten' AND name = 'Kekuel'"),
       dao::err::UnrecognizedFormat},
      {"a negative text size", Metadaten_aendern("UPDATE _dao_fields SET size = -3 WHERE tbl = 'Daten' AND name = 'GIVN'"),
       dao::err::UnrecognizedFormat},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.fall);
    neu_beginnen();
    gesehen.clear();
    aeltere_kopie(u"alt.KV5"_s, ohne({S10}));
    f.beschaedigen(pfad());
    const QByteArray vorher = bytes(pfad());
    QString text;
    EXPECT_EQ(oeffnen_scheitert(anzeige, &text), f.nummer);
    if (f.nummer == db::Arbeitskopie::kBeschaedigt) {
      EXPECT_EQ(text, Sprachemodul::Text_holen(f.nummer).replace(u"###"_s, pfad()));
    } else if (f.nummer == dao::err::UnrecognizedFormat) {
      EXPECT_TRUE(text.contains(pfad() + u" (Daten."_s)) << text.toStdString();
    }
    db::Datenbanken_schliessen({});
    EXPECT_TRUE(gesehen.isEmpty());
    EXPECT_EQ(bytes(pfad()), vorher);
    EXPECT_EQ(daneben(), QStringList());
  }
  neu_beginnen();
  gesehen.clear();
  aeltere_kopie(u"alt.KV5"_s, ohne({S10}));
  oeffnen();
  EXPECT_TRUE(db::aktuelleDatenbank.tableDef(u"Adressen"_s).hasField(u"Marker"_s));
  EXPECT_EQ(db::aktuelleDatenbank.name(), pfad());
  EXPECT_EQ(daneben(), QStringList());
}

// A step that fails, the first, one in the middle or the last, leaves the file byte for byte as
// it was, though the steps before it were done; message 90102 says so, and the next open
// upgrades the file whole.
TEST_F(Vorher_oder_nachher, AFailingStepLeavesTheFileAsItWasBeforeTheUpgrade) {
  const struct Fall {
    const char* fall;
    std::vector<Datenbankschema::Step> ohne;
    int beim_Wert;   // the n-th progress value shown, or
    int bei_Wert;    // the first showing of this value
  } faelle[] = {
      {"the first step", hostkit::oldestLayout(), 1, -1},
      {"a step in the middle", hostkit::oldestLayout(), 40, -1},
      {"a step after many", hostkit::oldestLayout(), 90, -1},
      // After step 10's last value the next write is the silent step 39's field.
      {"the last step", {S10, S39}, -1, 80},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.fall);
    neu_beginnen();
    gesehen.clear();
    aeltere_kopie(u"alt.KV5"_s, ohne(f.ohne));
    const QByteArray vorher = bytes(pfad());
    int werte = 0;
    bool gesetzt = false;
    const db::Upgradeanzeige scheitern{
        anzeige.Meldung,
        [&](int w) {
          ++werte;
          if (!gesetzt && (werte == f.beim_Wert || w == f.bei_Wert)) {
            dao::write_hooks::failWrite(db::aktuelleDatenbank, 1, SQLITE_FULL);
            gesetzt = true;
          }
          anzeige.Fortschritt(w);
        },
        anzeige.Ende,
    };
    QString text;
    EXPECT_EQ(oeffnen_scheitert(scheitern, &text), db::kNicht_aktualisiert);
    EXPECT_TRUE(gesetzt);
    EXPECT_TRUE(text.startsWith(Sprachemodul::Text_holen(90102).replace(u"###"_s, pfad()))) << text.toStdString();
    db::Datenbanken_schliessen({});
    EXPECT_EQ(gesehen.count(u"9951"_s), 1);
    EXPECT_FALSE(db::Meldung9951_gezeigt);
    EXPECT_EQ(bytes(pfad()), vorher);
    EXPECT_EQ(daneben(), QStringList());

    neu_beginnen();
    oeffnen();
    EXPECT_TRUE(db::aktuelleDatenbank.tableDef(u"Version"_s).hasField(u"Verfasser_gesperrt"_s));
    EXPECT_TRUE(db::aktuelleDatenbank.tableDef(u"Adressen"_s).hasField(u"Marker"_s));
  }
}

// An upgrade and a conversion killed at several moments: the file is as it was or upgraded
// whole, passes the integrity check and opens; what the killed program left beside it goes.
TEST_F(Vorher_oder_nachher, AKilledUpgradeLeavesTheFileAsItWasOrUpgraded) {
  const struct Fall {
    const char* fall;
    bool version4;
    const char* moment;
  } faelle[] = {
      {"upgrade, first value", false, "#1"},
      {"upgrade, in the middle", false, "#45"},
      {"upgrade, before the final reopen", false, "Ende"},
      {"conversion, person pass", true, "15"},
      {"conversion, committed before its compaction", true, "Hinweis"},
      {"conversion, before the final reopen", true, "Ende"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.fall);
    neu_beginnen();
    if (f.version4) hostkit::writeVersion4Database(pfad());
    else
      aeltere_kopie(u"alt.KV5"_s, ohne(hostkit::oldestLayout()));
    const QString vorher = Abzug(pfad());
    db::Datenbanken_schliessen({});
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(UPGRADE_KILL_PROBE),
                {kit.programm, kit.daten, familien(), u"alt.KV5"_s, QString::fromLatin1(f.moment)});
    ASSERT_TRUE(probe.waitForFinished(120000));
    EXPECT_EQ(probe.exitStatus(), QProcess::CrashExit) << probe.readAllStandardOutput().toStdString();

    EXPECT_NO_THROW(dao::engine().repairDatabase(pfad()));
    const bool wie_vorher = Abzug(pfad()) == vorher;
    neu_beginnen();
    gesehen.clear();
    oeffnen();
    // Upgraded whole: the open finds nothing to do.
    if (!wie_vorher) { EXPECT_TRUE(gesehen.isEmpty()) << gesehen.join(u' ').toStdString(); }
    EXPECT_TRUE(db::aktuelleDatenbank.tableDef(u"Version"_s).hasField(u"Verfasser_gesperrt"_s));
    db::Datenbanken_schliessen({});
    EXPECT_EQ(daneben(), QStringList());
  }
}

}  // namespace
