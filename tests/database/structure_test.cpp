// What every open does to a database of the current structure: the clean-up of old values,
// the completion of the event types, and the frame around it.
#include "database/datenbankmodul_50.h"
#include "platform/dao/engine.h"
#include "platform/forms/form.h"
#include "platform/forms/timer.h"
#include "runtime/add_in_50.h"
#include "tests/database/host_database_tree.h"
#include "tests/support/error_number.h"
#include "tests/support/qt_printers.h"

#include <QGuiApplication>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;
using testing_support::errorNumberOf;

// Each test copies the sample file, changes it through its own handle, and then opens it the way
// the program does. The checks read back through the module's current database and its global
// recordsets.
class Struktur : public database_test::HostDatabaseTree {
 protected:
  // A copy of the sample, changed by the statements before the open.
  void oeffnen_nach(const QStringList& aenderungen) {
    // The copy is named a.KV5 in the families folder, and the open below uses that same name.
    const QString pfad = beispielkopie(u"a.KV5"_s);
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(pfad);
    for (const QString& sql : aenderungen) datei.execute(sql);
    // The raw handle is closed before the program's open, so that open and its clean-up work on
    // the stored changes.
    datei.close();
    oeffnen(familien(), u"a.KV5"_s);
  }
  dao::Value wert(const QString& sql) const {
    dao::Recordset rs = db::aktuelleDatenbank.openRecordset(sql, dao::RecordsetType::Snapshot);
    // A missing row becomes the text "(no row)", which matches no expected value and so fails
    // visibly.
    const dao::Value v = rs.eof() ? dao::Value(u"(no row)"_s) : rs.value(0);
    rs.close();
    return v;
  }
  QList<int> eigene_Arten() const {
    QList<int> arten;
    // The indexes are ordered, so the expected lists can be compared element by element.
    dao::Recordset rs = db::aktuelleDatenbank.openRecordset(u"SELECT [Index] FROM Ereignisdb ORDER BY [Index]"_s);
    for (; !rs.eof(); rs.moveNext()) arten << rs.value(0).toInt();
    rs.close();
    return arten;
  }
};

TEST_F(Struktur, CleanUpPutsRightMissingAndOldValues) {
  // Each statement plants one fault: Nulls in fields the clean-up fills, year 4000 in date parts,
  // and a stray sort text.
  oeffnen_nach({
      u"UPDATE Ereignis SET bTag = Null, bMonat = Null, bJahr = Null, bDatum = Null, [Text] = Null, "
      u"Kurztext = Null WHERE Counter = 5"_s,
      u"UPDATE Ereignis SET vJahr = 4000 WHERE Counter = 6"_s,
      u"UPDATE Daten SET GJahr = 4000 WHERE Counter = 3"_s,
      u"UPDATE Daten SET SJahr = 4000 WHERE Counter = 4"_s,
      u"UPDATE Daten SET Religion = Null, Familienname = Null, OnlineDate = Null, Patronym = Null "
      u"WHERE Counter = 5"_s,
      u"UPDATE Daten SET SSort = '1999' WHERE Counter = 7"_s,
      u"UPDATE Notiz SET [Name] = Null, erfasst = Null, geaendert = Null WHERE Counter = 1"_s,
      u"UPDATE Adressen SET Ort = Null WHERE Counter = 1"_s,
      u"UPDATE Quellen_DS SET Art_Ziel = Null WHERE Quelle = 5"_s,
  });
  const struct {
    QString abfrage;
    // The expected values are typed (byte, integer, day number, currency units), so the check
    // covers what the clean-up writes as well as its text.
    dao::Value erwartet;
  } faelle[] = {
      {u"SELECT bTag FROM Ereignis WHERE Counter = 5"_s, dao::Value::fromByte(0)},
      {u"SELECT bMonat FROM Ereignis WHERE Counter = 5"_s, dao::Value::fromByte(0)},
      {u"SELECT bJahr FROM Ereignis WHERE Counter = 5"_s, dao::Value::fromInteger(0)},
      {u"SELECT bDatum FROM Ereignis WHERE Counter = 5"_s, u""_s},
      {u"SELECT [Text] FROM Ereignis WHERE Counter = 5"_s, u" "_s},
      {u"SELECT Kurztext FROM Ereignis WHERE Counter = 5"_s, u" "_s},
      {u"SELECT vTag & '.' & vMonat & '.' & vJahr FROM Ereignis WHERE Counter = 6"_s, u"0.0.0"_s},
      {u"SELECT GTag & '.' & GMonat & '.' & GJahr FROM Daten WHERE Counter = 3"_s, u"0.0.0"_s},
      {u"SELECT STag & '.' & SMonat & '.' & SJahr FROM Daten WHERE Counter = 4"_s, u"0.0.0"_s},
      {u"SELECT Religion FROM Daten WHERE Counter = 5"_s, u""_s},
      {u"SELECT Familienname FROM Daten WHERE Counter = 5"_s, u""_s},
      {u"SELECT OnlineDate FROM Daten WHERE Counter = 5"_s, dao::Value::fromDayNumber(0)},
      {u"SELECT Patronym FROM Daten WHERE Counter = 5"_s, u""_s},
      {u"SELECT SSort FROM Daten WHERE Counter = 7"_s, u""_s},
      {u"SELECT [Name] FROM Notiz WHERE Counter = 1"_s, u" "_s},
      {u"SELECT erfasst FROM Notiz WHERE Counter = 1"_s, dao::Value::fromDayNumber(0)},
      {u"SELECT geaendert FROM Notiz WHERE Counter = 1"_s, dao::Value::fromDayNumber(0)},
      {u"SELECT Ort FROM Adressen WHERE Counter = 1"_s, dao::Value::fromCurrencyUnits(0)},
      {u"SELECT Art_Ziel FROM Quellen_DS WHERE Quelle = 5"_s, u"0"_s},
      // Untouched rows keep their values.
      {u"SELECT GSort FROM Daten WHERE Counter = 8"_s, u"185005"_s},
      {u"SELECT vJahr FROM Ereignis WHERE Counter = 5"_s, dao::Value::fromInteger(1846)},
  };
  for (const auto& f : faelle) EXPECT_EQ(wert(f.abfrage), f.erwartet) << f.abfrage.toStdString();
}

TEST_F(Struktur, CurrentDatabaseOpensWithoutChangeToItsEventTypes) {
  oeffnen_nach({});
  // The sample holds the types 0 to 9, and a current file gets none added.
  EXPECT_EQ(eigene_Arten(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(Struktur, MainTypesMissingFromTheDatabaseComeFromTheMasterTable) {
  // Nottaufe (2) stands below Taufe (1) below Geburt (0); Auswanderung (9) below Wohnort (8).
  // Type 50 names a main type that the master table lacks.
  oeffnen_nach({u"DELETE FROM Ereignisdb WHERE [Index] IN (0, 1, 8)"_s,
                u"INSERT INTO Ereignisdb ([Index], Art, mainindex) VALUES (50, 'Eigene Art', 77)"_s});
  EXPECT_EQ(eigene_Arten(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 50}));

  // Seek on the Index key finds the re-added type 1, which is then compared field by field with
  // its master row.
  db::rsEreignisdb.setIndex(u"Index"_s);
  db::rsEreignisdb.seek(u"="_s, {1});
  ASSERT_FALSE(db::rsEreignisdb.noMatch());
  db::rsEreignisarten_Deutsch.findFirst(u"Index = 1"_s);
  for (const QString& feld : {u"Index"_s, u"Art"_s, u"Text_vor"_s, u"Text_nach"_s, u"Level"_s, u"GedTag"_s,
                              u"personenarten"_s, u"maxhauptpersonen"_s, u"Ereignisgrund"_s,
                              u"txtzeichen"_s, u"mainindex"_s, u"ortpos"_s})
    EXPECT_EQ(db::rsEreignisdb.value(feld).toString(), db::rsEreignisarten_Deutsch.value(feld).toString())
        << feld.toStdString();
  // Sortindex is not copied, so it stays Null in the restored row.
  EXPECT_TRUE(db::rsEreignisdb.value(u"Sortindex"_s).isNull());
}

TEST_F(Struktur, EnsuringATypeFollowsItsChainAndStopsOnACycle) {
  oeffnen_nach({});
  // Type 10 hangs below Wohnort, which is already present, so only type 10 itself is added.
  db::Ereignisart_sicherstellen(10);  // Volkszählung, below Wohnort
  db::Ereignisart_sicherstellen(99);  // unknown to the master table: nothing, no error
  EXPECT_EQ(eigene_Arten(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

  // A master table whose chain comes back on itself: Geburt below Nottaufe.
  neu_beginnen();
  {
    dao::Database master = dao::engine().defaultWorkspace().openDatabase(kit.programm + u"/Ereignis.mdb"_s);
    // Geburt (0) is made to stand below Nottaufe (2), closing the chain 2 → 1 → 0 → 2.
    master.execute(u"UPDATE Deutsch SET mainindex = 2 WHERE [Index] = 0"_s);
    master.close();
  }
  oeffnen_nach({u"DELETE FROM Ereignisdb WHERE [Index] IN (0, 1, 2)"_s});
  // With 0, 1 and 2 gone, the open adds none of them back.
  EXPECT_EQ(eigene_Arten(), (QList<int>{3, 4, 5, 6, 7, 8, 9}));
  // Ensuring type 2 adds 2, 1 and 0 once each and then returns instead of following the cycle
  // again.
  db::Ereignisart_sicherstellen(2);
  EXPECT_EQ(eigene_Arten(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(Struktur, HostMainWindowIsStillWhileItsDatabaseIsBroughtUpToDate) {
  forms::Form container(u"Container"_s);
  forms::Timer fenstertimer(container, u"Fenstertimer"_s);
  // The open reads the main window through this global, which is reset at the end because the form
  // lives on the stack.
  Add_in_50::Hauptform = &container;
  struct Zustand {
    bool gesehen = false, fenster = true, timer = true, sanduhr = false;
  } waehrend;
  // Fires at the first moment the open lets events through, inside the event-type completion.
  QTimer::singleShot(0, [&] {
    waehrend = {true, container.isEnabled(), fenstertimer.Enabled(),
                QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor};
  });
  // The zero-delay shot can only run once the open processes events, so it records the state in
  // the middle of the open.
  oeffnen_nach({});
  ASSERT_TRUE(waehrend.gesehen);
  // During the open the window and its timer must be disabled and a wait cursor shown. Afterwards
  // each is back as before, with no override cursor left.
  EXPECT_FALSE(waehrend.fenster);
  EXPECT_FALSE(waehrend.timer);
  EXPECT_TRUE(waehrend.sanduhr);
  EXPECT_TRUE(container.isEnabled());
  EXPECT_TRUE(fenstertimer.Enabled());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // A refused database leaves them as they were too, a disabled timer included.
  fenstertimer.setEnabled(false);
  const QString alt = beispielkopie(u"alt.KV5"_s);
  {
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(alt);
    // Without the Status table the file is refused as a host database.
    datei.deleteTableDef(u"Status"_s);
    datei.close();
  }
  EXPECT_EQ(errorNumberOf([&] { oeffnen(familien(), u"alt.KV5"_s); }), db::kKeine_Hostdatenbank);
  EXPECT_TRUE(container.isEnabled());
  // The timer was disabled before the open, so the refused open must restore that state rather
  // than re-enable it.
  EXPECT_FALSE(fenstertimer.Enabled());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  Add_in_50::Hauptform = nullptr;
}

}  // namespace
