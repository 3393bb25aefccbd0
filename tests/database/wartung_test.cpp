// Repair and compaction of a host database file: only in the host program, reported with
// the check box, and never at the price of the file.
#include "database/datenbankmodul_50.h"
#include "platform/dao/engine.h"
#include "platform/dao/error_text.h"
#include "platform/forms/form.h"
#include "platform/forms/mouse_pointer.h"
#include "platform/system/ini.h"
#include "runtime/add_in_50.h"
#include "runtime/meldungskomponente.h"
#include "runtime/sprachemodul.h"
#include "tests/database/host_database_tree.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/unprivileged.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace db = Datenbankmodul_50;

namespace {

// Line ending the expected message texts are joined with.
const QString kZeilenende = u"\r\n"_s;

// Fixture that runs each test as the program "Kinvalo" and puts the earlier application name back
// afterwards, since the application name decides whether repair and compaction act at all.
class Wartung : public database_test::HostDatabaseTree {
 protected:
  Wartung() : programm_vorher_(QCoreApplication::applicationName()) { als(u"Kinvalo"_s); }
  ~Wartung() override { QCoreApplication::setApplicationName(programm_vorher_); }

  static void als(const QString& programm) { QCoreApplication::setApplicationName(programm); }

  // A copy of the sample with many places, every second of them deleted again: room that a
  // compaction gives back.
  QString mit_Luecken(const QString& name) const {
    const QString pfad = beispielkopie(name);
    dao::Workspace ws = dao::engine().defaultWorkspace();
    dao::Database datei = ws.openDatabase(pfad);
    // One transaction for the 3000 inserts. Deleting every even counter above 100000 then frees
    // 1500 rows of 200 characters each, enough for a compaction to bring the file below three
    // quarters of its size.
    ws.beginTrans();
    for (int i = 1; i <= 3000; ++i)
      datei.execute(u"INSERT INTO Ort (Counter, Name) VALUES (?, ?)"_s, {100000 + i, QString(200, u'x')});
    ws.commitTrans();
    datei.execute(u"DELETE FROM Ort WHERE Counter > 100000 AND Counter MOD 2 = 0"_s);
    datei.close();
    return pfad;
  }

  // A copy of the sample whose pages are overwritten in the middle.
  QString beschaedigt(const QString& name) const {
    const QString pfad = mit_Luecken(name);
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadWrite));
    // Four 4096-byte blocks of one fixed byte are written at the file's middle, which lies among
    // the rows added by mit_Luecken.
    f.seek(f.size() / 2);
    f.write(QByteArray(4096 * 4, '\x5a'));
    return pfad;
  }

  // Rows as "Counter|Name" in counter order, so a file's content can be compared before and after
  // maintenance.
  static QStringList Orte(const QString& pfad) {
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(pfad);
    QStringList zeilen;
    dao::Recordset rs = datei.openRecordset(u"SELECT Counter, Name FROM Ort ORDER BY Counter"_s);
    for (; !rs.eof(); rs.moveNext()) zeilen << rs.value(0).toString() + u'|' + rs.value(1).toString();
    rs.close();
    datei.close();
    return zeilen;
  }

  QString ini() const { return kit.daten + u"/programm.ini"_s; }
  // Reads a check box's stored state from section Msgboxen of programm.ini; absent keys read as
  // empty.
  QString schalter(const char16_t* schluessel) const {
    return os::iniRead(ini(), u"Msgboxen"_s, QString::fromUtf16(schluessel), {});
  }

  // Expects the message with the check box, the screen's pointer on the default meanwhile;
  // answers with the check box's state.
  void erwarte_Meldung(const QString& text, int checkbox = 1) {
    // The check box must be shown with text 485 and ticked, and the pointer must already be back
    // on the default while the message shows. The answer is OK with the given check box state, and
    // 0 unticks it for later messages.
    dialogs.answerMessageBox([text, checkbox](const forms::MessageBoxRequest& r) {
      EXPECT_EQ(r.prompt, text);
      EXPECT_EQ(r.title, u"Kinvalo 5.0"_s);
      EXPECT_TRUE(r.checkBoxShown);
      EXPECT_EQ(r.checkBoxCaption, Sprachemodul::Text_holen(485));
      EXPECT_EQ(r.checkBoxState, 1);
      EXPECT_EQ(forms::Screen::MousePointer(), forms::Form::kDefault);
      return forms::MessageBoxAnswer{forms::kOK, checkbox};
    });
  }
  static QString Kompressionsfehler(const QString& fehler) {
    // Text 1256 with its ##ERR## placeholder replaced by the engine's error description.
    QString text = Sprachemodul::Text_holen(1256);
    return text.replace(u"##ERR##"_s, fehler);
  }
  static QString Pruefungsfehler(const QString& fehler) { return Sprachemodul::Text_holen(1258) + kZeilenende + fehler; }

  static void schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
  }
  static QString Ordner(const QString& pfad) { return QFileInfo(pfad).absolutePath(); }
  static QString Name(const QString& pfad) { return QFileInfo(pfad).fileName(); }
  static void reparieren(const QString& pfad) { db::Datenbank_reparieren(Ordner(pfad), Name(pfad)); }
  static void komprimieren(const QString& pfad) { db::Datenbank_komprimieren(Ordner(pfad), Name(pfad)); }

  // Returns the description of a dao::Error thrown by tun, or an empty string when nothing is
  // thrown. Other exceptions pass through.
  static QString Fehlertext(const std::function<void()>& tun) {
    try {
      tun();
    } catch (const dao::Error& e) {
      return e.description();
    }
    return {};
  }

  // The second program: started with its arguments, at the line it says when ready.
  static void starten(QProcess& probe, const QStringList& argumente) {
    // The helper's error output is forwarded. The test goes on only once the helper has printed
    // "bereit" within 20 seconds, so the helper holds or has written the file by then.
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(DATEI_PROBE), argumente);
    ASSERT_TRUE(probe.waitForStarted());
    ASSERT_TRUE(probe.waitForReadyRead(20000));
    ASSERT_EQ(probe.readLine().trimmed(), "bereit");
  }
  static void toeten(QProcess& probe) {
    // Waiting for the end makes sure the helper's handles on the file are gone before the test
    // looks at it.
    probe.kill();
    probe.waitForFinished();
  }

 private:
  QString programm_vorher_;
};

TEST_F(Wartung, OnlyTheHostProgramRepairsAndCompacts) {
  const struct {
    const char16_t* programm;
    bool handelt;
  } faelle[] = {{u"Datenfusion", false}, {u"Wortschatz", false}, {u"Translate", false}, {u"kinvalo", false},
                {u"kv50", true},         {u"Kinvalo", true},     {u"Linnaro", true}};
  os::iniWrite(ini(), u"Ansicht"_s, u"ErsterProgstart"_s, u"1"_s);
  for (const auto& fall : faelle) {
    const QString programm = QString::fromUtf16(fall.programm);
    SCOPED_TRACE(programm.toStdString());
    als(programm);
    const QString kaputt = beschaedigt(programm + u"_kaputt.KV5"_s);
    // Only programs that act report the damaged file, with a message that begins with text 1258.
    if (fall.handelt)
      dialogs.answerMessageBox([](const forms::MessageBoxRequest& r) {
        EXPECT_TRUE(r.prompt.startsWith(Sprachemodul::Text_holen(1258)));
        return forms::MessageBoxAnswer{forms::kOK, 1};
      });
    const QByteArray kaputt_vorher = database_test::bytes(kaputt);
    reparieren(kaputt);
    // For every program, a repair leaves the damaged file's bytes as they were.
    EXPECT_EQ(database_test::bytes(kaputt), kaputt_vorher);

    const QString luecken = mit_Luecken(programm + u".KV5"_s);
    const QByteArray vorher = database_test::bytes(luecken);
    komprimieren(luecken);
    if (fall.handelt) EXPECT_LT(QFileInfo(luecken).size(), vorher.size() * 3 / 4);
    else EXPECT_EQ(database_test::bytes(luecken), vorher);

    // The open at the host's start repairs and compacts through the same routines.
    const QString start = mit_Luecken(programm + u"_Start.KV5"_s);
    const qint64 groesse = QFileInfo(start).size();
    oeffnen(familien(), Name(start), -1);
    db::Datenbanken_schliessen({});
    // Programs that do not act never shrink the file at start.
    if (fall.handelt) EXPECT_LT(QFileInfo(start).size(), groesse * 3 / 4);
    else EXPECT_GE(QFileInfo(start).size(), groesse);
    neu_beginnen();
  }
  // The three acting programs each show one message, from repairing the damaged file. Neither
  // compaction nor the open at start adds any.
  EXPECT_EQ(dialogs.messageBoxes.size(), 3u);
}

TEST_F(Wartung, ARepairOfAFileInUseOffersToStaySilent) {
  const QString pfad = beispielkopie(u"Offen.KV5"_s);
  // The file is held open by this process, so the repair fails with text 1257.
  dao::Database offen = dao::engine().defaultWorkspace().openDatabase(pfad);
  forms::Screen::setMousePointer(forms::Form::kHourglass);
  erwarte_Meldung(Sprachemodul::Text_holen(1257), 0);
  reparieren(pfad);
  // The hourglass set before the repair is restored after the message.
  EXPECT_EQ(forms::Screen::MousePointer(), forms::Form::kHourglass);
  EXPECT_EQ(schalter(Meldungskomponente::kReparieren), u"0"_s);
  // Unticked: the next failure, of another kind, shows nothing.
  reparieren(beschaedigt(u"Kaputt.KV5"_s));
  // Still the one message from the open file.
  EXPECT_EQ(dialogs.messageBoxes.size(), 1u);
  EXPECT_EQ(forms::Screen::MousePointer(), forms::Form::kHourglass);
  // Resets the global pointer for later tests.
  forms::Screen::setMousePointer(forms::Form::kDefault);
}

TEST_F(Wartung, ADamagedFileIsReportedWithItsPathAndAHealthyOneShowsNothing) {
  reparieren(beispielkopie(u"Gesund.KV5"_s));
  EXPECT_TRUE(dialogs.messageBoxes.empty());

  const QString kaputt = beschaedigt(u"Kaputt.KV5"_s);
  // The engine's own repair gives the error description the message must carry.
  const QString fehler = Fehlertext([&] { dao::engine().repairDatabase(kaputt); });
  ASSERT_FALSE(fehler.isEmpty());
  erwarte_Meldung(Pruefungsfehler(fehler));
  reparieren(kaputt);
  // A wording that names the file gets the path on a line of its own.
  Sprachemodul::Sprachdatenbank.execute(u"UPDATE Languages SET Deutsch = 'Fehler in ###' WHERE Counter = 1258"_s);
  // Trace: "Fehler in ###" becomes "Fehler in ", a line end, the path, two line ends, then the
  // error description.
  erwarte_Meldung(u"Fehler in "_s + kZeilenende + kaputt + kZeilenende + kZeilenende + fehler);
  reparieren(kaputt);
  // The check box was answered ticked, so the stored switch stays "1".
  EXPECT_EQ(schalter(Meldungskomponente::kReparieren), u"1"_s);
}

TEST_F(Wartung, ACompactedFileIsSmallerWithTheSameRows) {
  const QString pfad = mit_Luecken(u"Luecken.KV5"_s);
  // A file named like the database plus "_" must not be touched by the compaction.
  const QString daneben = pfad + u'_';
  schreiben(daneben, "nicht anfassen");
  const QByteArray daneben_vorher = database_test::bytes(daneben);
  const QStringList orte = Orte(pfad);
  const qint64 vorher = QFileInfo(pfad).size();
  komprimieren(pfad);
  EXPECT_TRUE(dialogs.messageBoxes.empty());
  EXPECT_LT(QFileInfo(pfad).size(), vorher * 3 / 4);
  EXPECT_EQ(Orte(pfad), orte);
  EXPECT_NO_THROW(dao::engine().repairDatabase(pfad));
  EXPECT_EQ(database_test::bytes(daneben), daneben_vorher);
  // No file with "compact" in its name is left in the families folder.
  EXPECT_EQ(QDir(familien()).entryList({u"*compact*"_s}), QStringList());
}

TEST_F(Wartung, AFolderThatTakesNoNewFileLeavesTheFileAsItWas) {
  // The tree and its folders lose write access for others. Then the file, an empty pfad_ beside it
  // and finally the families folder, which loses its owner's write access too, are set up so that
  // no new file can be made there.
  QFile::setPermissions(tree.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                         QFile::ExeOther);
  for (const QString& ordner : {kit.root, kit.programm, kit.daten, familien()})
    QFile::setPermissions(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                      QFile::ExeOther);
  const QString pfad = mit_Luecken(u"Gesperrt.KV5"_s);
  schreiben(pfad + u'_', {});
  QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
  const QByteArray vorher = database_test::bytes(pfad);
  QFile::setPermissions(familien(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
  const QString erwartet = Kompressionsfehler(dao::errorDescription(dao::err::CannotOpenFile, {pfad}));
  std::string skipped;
  // Runs the compaction in another process without privileges and returns its status, or none with
  // a reason to skip. The lambda returns 0 for exactly the expected message, 12 for another
  // message and 10 for none.
  const auto status = testing_support::runUnprivileged(
      [&] {
        testing_support::ScriptedDialogs hier;
        int gezeigt = 0;
        hier.answerMessageBox([&](const forms::MessageBoxRequest& r) {
          gezeigt = r.prompt == erwartet ? 1 : 2;
          return forms::MessageBoxAnswer{forms::kOK, 1};
        });
        komprimieren(pfad);
        return gezeigt == 1 ? 0 : 10 + gezeigt;
      },
      pfad, &skipped);
  // The owner's write access comes back before any assertion, so the fixture can still clean up.
  QFile::setPermissions(familien(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (!status) GTEST_SKIP() << skipped;
  EXPECT_EQ(*status, 0) << erwartet.toStdString();
  EXPECT_EQ(database_test::bytes(pfad), vorher);
  // The empty pfad_ stays empty, so the compaction wrote nothing beside the file.
  EXPECT_EQ(QFileInfo(pfad + u'_').size(), 0);
  EXPECT_NO_THROW(dao::engine().repairDatabase(pfad));
}

TEST_F(Wartung, AFileAnotherProgramHoldsOpenIsNotCompacted) {
  const QString pfad = mit_Luecken(u"Gehalten.KV5"_s);
  QProcess probe;
  starten(probe, {u"halten"_s, pfad});
  const QByteArray vorher = database_test::bytes(pfad);
  // While the helper holds the file, the compaction fails with FileInUse in text 1256 and leaves
  // the file's bytes as they were.
  erwarte_Meldung(Kompressionsfehler(dao::errorDescription(dao::err::FileInUse, {pfad})));
  komprimieren(pfad);
  EXPECT_EQ(database_test::bytes(pfad), vorher);
  toeten(probe);
  // The message was answered ticked, so this switch stays "1".
  EXPECT_EQ(schalter(Meldungskomponente::kKomprimieren), u"1"_s);
}

TEST_F(Wartung, WhatOnlyTheLogOfAKilledProgramHoldsIsKept) {
  const QString pfad = mit_Luecken(u"Log.KV5"_s);
  QProcess probe;
  // The helper is killed after its insert, so the row is found only in the -wal file.
  starten(probe, {u"schreiben"_s, pfad, u"INSERT INTO Ort (Counter, Name) VALUES (900001, 'nur im Log')"_s});
  toeten(probe);
  ASSERT_GT(QFileInfo(pfad + u"-wal"_s).size(), 0);
  komprimieren(pfad);
  EXPECT_TRUE(dialogs.messageBoxes.empty());
  for (const char* log : {"-wal", "-shm", "-journal"})
    EXPECT_FALSE(QFileInfo::exists(pfad + QLatin1StringView(log))) << log;
  // The compaction keeps the row, shows nothing and leaves no -wal, -shm or -journal file behind.
  EXPECT_TRUE(Orte(pfad).contains(u"900001|nur im Log"_s));
}

TEST_F(Wartung, AKilledCompactionLeavesTheFileByteForByte) {
  const QString muster = tree.file(u"Gross.KV5"_s);
  QProcess anlegen;
  // The helper creates a large sample with the argument 200000, within two minutes.
  anlegen.start(QStringLiteral(DATEI_PROBE), {u"anlegen"_s, muster, u"200000"_s});
  ASSERT_TRUE(anlegen.waitForFinished(120000));
  ASSERT_EQ(anlegen.exitCode(), 0);
  const QByteArray original = QCryptographicHash::hash(database_test::bytes(muster), QCryptographicHash::Sha256);
  const QString pfad = familien() + u"/Gross.KV5"_s;

  // How long a whole compaction takes, then killed at points spread over that time.
  const auto laufen = [&](qint64 toeten_nach_ms) {
    QFile::remove(pfad);
    EXPECT_TRUE(QFile::copy(muster, pfad));
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer uhr;
    probe.start(QStringLiteral(DATEI_PROBE), {u"komprimieren"_s, pfad});
    EXPECT_TRUE(probe.waitForStarted());
    EXPECT_TRUE(probe.waitForReadyRead(20000));
    uhr.start();
    if (toeten_nach_ms > 0) {
      while (uhr.elapsed() < toeten_nach_ms && probe.state() == QProcess::Running) probe.waitForFinished(1);
      probe.kill();
    }
    probe.waitForFinished(120000);
    const bool fertig = probe.readAll().contains("fertig");
    return std::pair{uhr.elapsed(), fertig};
  };
  // An argument of 0 means no kill, and this full run measures the duration.
  const auto [dauer, fertig] = laufen(0);
  ASSERT_TRUE(fertig);
  const qint64 gesamt = dauer;
  int unberuehrt = 0;
  for (const double anteil : {0.1, 0.3, 0.5, 0.7}) {
    SCOPED_TRACE(anteil);
    // Trace: if the full run took 800 ms, the kills come at 80, 240, 400 and 560 ms. max with 1
    // keeps a very short run from turning into a run without a kill.
    const bool ganz = laufen(std::max<qint64>(1, static_cast<qint64>(static_cast<double>(gesamt) * anteil))).second;
    const QByteArray jetzt = QCryptographicHash::hash(database_test::bytes(pfad), QCryptographicHash::Sha256);
    if (jetzt == original) ++unberuehrt;
    else EXPECT_TRUE(ganz) << "the file changed, yet the compaction had not finished";
    EXPECT_NO_THROW(dao::engine().repairDatabase(pfad));
  }
  // At least one kill must have left the file byte for byte as the original.
  EXPECT_GT(unberuehrt, 0);
}

}  // namespace
