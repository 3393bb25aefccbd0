// The host kit's large source: the same file from every build, every record reached by the
// linked-data scan of all persons, and its "every row chosen" form just what the scan leaves.
#include "database/datenbankmodul_50.h"
#include "datenfusion/austausch/datenermittlung.h"
#include "hostkit/large_source.h"
#include "platform/dao/engine.h"
#include "tests/datenfusion/austausch_fixture.h"
#include "tests/support/qt_printers.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;
using austausch_test::Austauschfixture;

constexpr int kPersonen = 300;
const QString kVerknuepfte[] = {u"Ereignis"_s, u"Namen"_s,  u"Ort"_s,   u"Dokument"_s,
                                u"Adressen"_s, u"Bilder"_s, u"Notiz"_s, u"Stichwort"_s};

// Both forms of the source, written once for the whole program and copied for each test.
struct Vorlagen {
  QTemporaryDir ordner;
  QString gescannt_zu_werden = ordner.filePath(u"Gross.KV5"_s);
  QString alles_gewaehlt = ordner.filePath(u"Gross gewaehlt.KV5"_s);
  Vorlagen() {
    hostkit::writeLargeSource(gescannt_zu_werden, {kPersonen, false});
    hostkit::writeLargeSource(alles_gewaehlt, {kPersonen, true});
  }
};

const Vorlagen& vorlagen() {
  static const Vorlagen v;
  return v;
}

// Every row of the table, every field, in the order the rows were written.
QStringList Zeilen(const dao::Database& datei, const QString& tabelle) {
  QStringList zeilen;
  dao::Recordset rs = datei.openRecordset(tabelle, dao::RecordsetType::Table);
  for (; !rs.eof(); rs.moveNext()) {
    QStringList felder;
    for (int f = 0; f < rs.fieldCount(); ++f) felder << rs.value(f).debugText();
    zeilen << felder.join(u'|');
  }
  rs.close();
  return zeilen;
}

dao::Database oeffnen_lesend(const QString& pfad) { return dao::engine().defaultWorkspace().openDatabase(pfad, false, true); }

class Grosse_Quelle : public Austauschfixture {
 protected:
  // A copy of a form of the source in the data folder, opened as the wizard's source.
  void als_Quelle(const QString& vorlage, const QString& name) {
    dao::engine().copyDatabase(vorlage, daten(name));
    oeffnen(kit.daten, name);
    ASSERT_EQ(db::aktuelleDatenbank.name(), daten(name));
  }
};

TEST_F(Grosse_Quelle, TwoBuildsWriteTheSameRows) {
  const QString zweite = daten(u"Noch einmal.KV5"_s);
  hostkit::writeLargeSource(zweite, {kPersonen, false});
  dao::Database a = oeffnen_lesend(vorlagen().gescannt_zu_werden), b = oeffnen_lesend(zweite);
  ASSERT_EQ(a.tableNames(), b.tableNames());
  for (const QString& tabelle : a.tableNames()) {
    SCOPED_TRACE(tabelle.toStdString());
    EXPECT_EQ(Zeilen(a, tabelle), Zeilen(b, tabelle));
  }
  a.close();
  b.close();
}

TEST_F(Grosse_Quelle, TheScanOfAllPersonsMarksEveryRowAsTheChosenFormHasIt) {
  als_Quelle(vorlagen().gescannt_zu_werden, u"Gross.KV5"_s);
  const dao::Database& quelle = db::aktuelleDatenbank;
  dao::Recordset personen = quelle.openRecordset(u"SELECT Count(*) FROM Daten WHERE Druck = True"_s);
  EXPECT_EQ(personen.value(0).toInt(), kPersonen);
  personen.close();
  for (const QString& tabelle : kVerknuepfte) {
    dao::Recordset zeilen = quelle.openRecordset(u"SELECT Count(*) FROM "_s + tabelle);
    EXPECT_GT(zeilen.value(0).toInt(), 0) << tabelle.toStdString();
    zeilen.close();
  }

  Datenermittlung::Daten_ermitteln(true, {});
  for (const QString& tabelle : kVerknuepfte) {
    dao::Recordset offen = quelle.openRecordset(u"SELECT Counter FROM "_s + tabelle + u" WHERE Druck = False OR Marker = False"_s);
    EXPECT_TRUE(offen.eof()) << tabelle.toStdString() << " keeps row " << offen.value(0).toLongLong() << " unmarked";
    offen.close();
  }

  // Opened as the host opens a database, so that the open's own completions are in both.
  dao::engine().copyDatabase(vorlagen().alles_gewaehlt, daten(u"Gewaehlt.KV5"_s));
  db::Hostdatenbank gewaehlt;
  QString ordner = kit.daten, datei = u"Gewaehlt.KV5"_s;
  db::Datenbank_oeffnen(gewaehlt, ordner, datei, 0);
  for (const QString& tabelle : gewaehlt.Datenbank.tableNames()) {
    SCOPED_TRACE(tabelle.toStdString());
    EXPECT_EQ(Zeilen(quelle, tabelle), Zeilen(gewaehlt.Datenbank, tabelle));
  }
  db::Datenbank_schliessen(gewaehlt);
}

}  // namespace
