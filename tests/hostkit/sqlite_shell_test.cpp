// A kit database looked into with SQLite's own shell, as the README says: with the extension
// built beside the programs the shell orders and finds texts as the programs do; without it,
// it refuses every text column.
#include "hostkit/host_databases.h"
#include "hostkit/sample_family.h"
#include "platform/dao/engine.h"
#include "tests/support/temp_tree.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Ausgabe {
  int status = -1;
  QString text;    // standard output
  QString fehler;  // standard error
};

Ausgabe shell(const QString& datei, const QString& sql, bool mitErweiterung = true) {
  const QString sqlite3 = QStandardPaths::findExecutable(u"sqlite3"_s);
  EXPECT_FALSE(sqlite3.isEmpty()) << "scripts/setup installs sqlite3";
  QStringList argumente{u"-batch"_s, u"-readonly"_s};
  if (mitErweiterung) argumente << u"-cmd"_s << u".load "_s + QStringLiteral(DAO_NOCASE_EXTENSION);
  argumente << datei << sql;
  QProcess prozess;
  prozess.start(sqlite3, argumente);
  prozess.waitForFinished(60000);
  return {prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1,
          QString::fromUtf8(prozess.readAllStandardOutput()), QString::fromUtf8(prozess.readAllStandardError())};
}

class SqliteShell : public ::testing::Test {
 protected:
  SqliteShell() : datei(tree.file(u"Beispiel.KV5"_s)) {
    hostkit::writeSampleDatabase(datei);
    dao::Database db = dao::engine().defaultWorkspace().openDatabase(datei);
    {
      // Names that only a case- and umlaut-aware order puts side by side.
      hostkit::TableWriter namen = hostkit::hostTable(db, u"Namen");
      int counter = 9000;
      for (const QString& name : {u"MÜLLER"_s, u"müller"_s, u"Mueller"_s, u"Muller"_s, u"zander"_s, u"Äbersold"_s})
        namen.add({{u"Counter"_s, ++counter}, {u"Namen"_s, name}});
    }
    db.close();
  }

  // The names in the order of the database layer.
  QStringList namenDerSchicht(const QString& sql) {
    dao::Database db = dao::engine().defaultWorkspace().openDatabase(datei, false, true);
    dao::Recordset zeilen = db.openRecordset(sql);
    QStringList werte;
    for (; !zeilen.eof(); zeilen.moveNext()) werte << zeilen.value(0).toString();
    zeilen.close();
    db.close();
    return werte;
  }

  testing_support::TempTree tree;
  const QString datei;
};

TEST_F(SqliteShell, OrdersATextColumnAsTheDatabaseLayerDoes) {
  const Ausgabe ausgabe = shell(datei, u"SELECT Namen FROM Namen ORDER BY Namen, Counter;"_s);
  ASSERT_EQ(ausgabe.status, 0) << ausgabe.fehler.toStdString();
  const QStringList erwartet = namenDerSchicht(u"SELECT Namen FROM Namen ORDER BY Namen, Counter"_s);
  ASSERT_GT(erwartet.size(), 6);
  EXPECT_EQ(ausgabe.text.split(u'\n', Qt::SkipEmptyParts), erwartet);
  // Case does not count, umlauts included; accents still order.
  const QStringList zeilen = ausgabe.text.split(u'\n', Qt::SkipEmptyParts);
  EXPECT_EQ(zeilen.indexOf(u"müller"_s), zeilen.indexOf(u"MÜLLER"_s) + 1);
  EXPECT_LT(zeilen.indexOf(u"Muller"_s), zeilen.indexOf(u"MÜLLER"_s));
  EXPECT_LT(zeilen.indexOf(u"Äbersold"_s), zeilen.indexOf(u"Muller"_s));
}

TEST_F(SqliteShell, FindsTextsThroughTheIndexOfATextColumn) {
  const QString suche = u"SELECT Counter FROM Namen WHERE Namen = 'Müller' ORDER BY Counter;"_s;
  const Ausgabe plan = shell(datei, u"EXPLAIN QUERY PLAN "_s + suche);
  ASSERT_EQ(plan.status, 0) << plan.fehler.toStdString();
  EXPECT_TRUE(plan.text.contains(u"INDEX"_s)) << plan.text.toStdString();
  const Ausgabe ausgabe = shell(datei, suche);
  ASSERT_EQ(ausgabe.status, 0) << ausgabe.fehler.toStdString();
  EXPECT_EQ(ausgabe.text.split(u'\n', Qt::SkipEmptyParts), (QStringList{u"9001"_s, u"9002"_s}));
}

TEST_F(SqliteShell, WithoutTheExtensionTheShellKnowsNoOrderOfTexts) {
  const Ausgabe ausgabe = shell(datei, u"SELECT Namen FROM Namen ORDER BY Namen;"_s, false);
  EXPECT_NE(ausgabe.status, 0);
  EXPECT_TRUE(ausgabe.fehler.contains(u"no such collation sequence: dao_nocase"_s)) << ausgabe.fehler.toStdString();
}

}  // namespace
