// The source the wizard opens at its start, the person flags it sets back, and the last
// target it chooses again.
#include "database/datenbankmodul_50.h"
#include "database/umwandlung.h"
#include "platform/dao/engine.h"
#include "platform/system/ini.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"
#include "tests/support/error_number.h"
#include "tests/database/host_database_tree.h"
#include "tests/datenfusion/wizard_fixture.h"
#include "tests/support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;

// Runs the wizard start against copies of the kit's sample in the data folder, with the current
// database named in programm.ini.
class Quelle : public wizard_test::Wizard {
 protected:
  // A copy of the kit's sample in the data folder under that name.
  QString familie(const QString& name) {
    // Copies the program folder's Beispiel.KV5 into the data folder under the given name. Returns
    // the path that the tests compare with the opened database's name.
    const QString pfad = kit.daten + u'/' + name;
    dao::engine().copyDatabase(kit.programm + u"/Beispiel.KV5"_s, pfad);
    return pfad;
  }
  void als_aktuelle(const QString& pfad) {
    // Section KV-Files, key 0 names the host's current database. A failed write stops the test.
    ASSERT_TRUE(os::iniWrite(kit.daten + u"/programm.ini"_s, u"KV-Files"_s, u"0"_s, pfad));
  }
  // Counts the current database's persons that meet the condition by stepping through the rows.
  qint64 anzahl(const QString& bedingung) {
    dao::Recordset zeilen = db::aktuelleDatenbank.openRecordset(u"SELECT Counter FROM Daten WHERE "_s + bedingung);
    qint64 n = 0;
    for (; !zeilen.eof(); zeilen.moveNext()) ++n;
    return n;
  }
};

TEST_F(Quelle, OpensTheHostsCurrentDatabaseAndSetsTheAddInFolderBack) {
  const QString pfad = familie(u"Familie Alt.KV5"_s);
  // The host's backslashes still lead to the file, whose name comes back with forward slashes.
  als_aktuelle(QString(pfad).replace(u'/', u'\\'));  // as the host writes it
  starten();
  EXPECT_EQ(db::aktuelleDatenbank.name(), pfad);
  EXPECT_EQ(db::Datenbankdatei, u"Familie Alt.KV5"_s);
  EXPECT_EQ(Add_in_50::Addinpfad, kit.exchange);
}

TEST_F(Quelle, TheCurrentDatabaseIsFoundWhateverTheCaseTheHostWroteItIn) {
  const QString pfad = familie(u"Familie Alt.KV5"_s);
  // Name and extension in other cases. The database opens under its spelling on disk.
  als_aktuelle(kit.daten + u"/FAMILIE ALT.kv5"_s);
  starten();
  EXPECT_EQ(db::aktuelleDatenbank.name(), pfad);
}

TEST_F(Quelle, WithoutTheCurrentDatabaseTheDataFoldersSampleOpens) {
  const QString beispiel = familie(u"Beispiel.KV5"_s);
  // A current database that does not exist.
  als_aktuelle(kit.daten + u"/weg.KV5"_s);
  starten();
  EXPECT_EQ(db::aktuelleDatenbank.name(), beispiel);
}

TEST_F(Quelle, TheHostsSampleIsCopiedIntoTheDataFolderFirst) {
  // With the data folder gone, the start has to create it again for the copy.
  ASSERT_TRUE(QDir(kit.daten).removeRecursively());  // the copy makes the folder again
  const QByteArray vorher = database_test::bytes(kit.programm + u"/Beispiel.KV5"_s);
  const QStringList dateien = QDir(kit.programm).entryList(QDir::Files);
  starten();
  EXPECT_EQ(db::aktuelleDatenbank.name(), kit.daten + u"/Beispiel.KV5"_s);
  // The host program folder is left as it was.
  EXPECT_EQ(database_test::bytes(kit.programm + u"/Beispiel.KV5"_s), vorher);
  EXPECT_EQ(QDir(kit.programm).entryList(QDir::Files), dateien);
}

// The start must throw os::Error whose text names both ends of the copy. FAIL is reached only if
// starten returns normally.
TEST_F(Quelle, ASampleThatCannotBeCopiedEndsTheStartNamingBothFiles) {
  ASSERT_TRUE(QFile::remove(kit.programm + u"/Beispiel.KV5"_s));
  try {
    starten();
    FAIL() << "the start went on without a source";
  } catch (const os::Error& fehler) {
    EXPECT_TRUE(fehler.text().contains(kit.programm + u"/Beispiel.KV5"_s)) << fehler.text().toStdString();
    EXPECT_TRUE(fehler.text().contains(kit.daten + u"/Beispiel.KV5"_s)) << fehler.text().toStdString();
  }
}

// A current database the upgrade refuses gives way to the sample, after its message; a
// refused sample leaves no source and ends the start.
TEST_F(Quelle, ARefusedCurrentDatabaseGivesWayToTheSample) {
  const QString pfad = familie(u"Familie Alt.KV5"_s);
  {
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(pfad);
    // Version name 4.9 makes the upgrade refuse the file.
    datei.execute(u"UPDATE Version SET versionname = '4.9'"_s);
    datei.close();
  }
  als_aktuelle(pfad);
  // The single expected message box is answered OK ahead of the start.
  dialogs.answerMessageBox(forms::kOK);
  starten();
  ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
  QString text = Sprachemodul::Text_holen(Datenbankmodul_50::Umwandlung::kKein_Version4_Layout);
  // The prompt is that text with ### replaced by the refused path. QString::replace changes text
  // in place.
  EXPECT_EQ(dialogs.messageBoxes[0].prompt, text.replace(u"###"_s, pfad));
  EXPECT_EQ(dialogs.messageBoxes[0].icon, forms::MsgIcon::Exclamation);
  EXPECT_EQ(db::aktuelleDatenbank.name(), kit.daten + u"/Beispiel.KV5"_s);
  // Nothing ended the start, and the data folder's sample took over.
  EXPECT_TRUE(beendet.empty());
  EXPECT_EQ(Add_in_50::Addinpfad, kit.exchange);
}

TEST_F(Quelle, ARefusedSampleEndsTheStart) {
  const QString beispiel = familie(u"Beispiel.KV5"_s);
  {
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(beispiel);
    datei.execute(u"UPDATE Version SET versionname = '4.9'"_s);
    datei.close();
  }
  // The refused sample fails the start with the same error number, yet the add-in folder is still
  // set back.
  EXPECT_EQ(testing_support::errorNumberOf([&] { starten(); }), Datenbankmodul_50::Umwandlung::kKein_Version4_Layout);
  EXPECT_EQ(Add_in_50::Addinpfad, kit.exchange);
}

// Every person starts with Druck and Marker set, and persons 1 to 3 with Markierung. Afterwards no
// Druck remains, and Marker stays on exactly those three.
TEST_F(Quelle, TheStartClearsTheChoiceAndMarksTheHostMarkedPersons) {
  const QString pfad = familie(u"Familie.KV5"_s);
  {
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(pfad);
    datei.execute(u"UPDATE Daten SET Druck = True, Marker = True, Markierung = False"_s);
    datei.execute(u"UPDATE Daten SET Markierung = True WHERE Counter <= 3"_s);
    datei.close();
  }
  als_aktuelle(pfad);
  starten();
  EXPECT_EQ(anzahl(u"Druck = True"_s), 0);
  EXPECT_EQ(anzahl(u"Marker <> 0"_s), 3);
  EXPECT_EQ(anzahl(u"Marker <> 0 AND Markierung = True"_s), 3);
}

TEST_F(Quelle, TheLastTargetIsChosenAgainAfterTheChoiceWasCleared) {
  familie(u"Ziel.KV5"_s);
  // The stored last target, by file name only, in the wizard's own ini file.
  ASSERT_TRUE(os::iniWrite(inidatei(), u"Datei"_s, u"File0"_s, u"Ziel.KV5"_s));
  int klicks = 0;
  qint64 gewaehlteBeimKlick = -1;
  // The form is built here so that Datei_Click can be wrapped before loading. The original handler
  // is kept in oeffnen and called after the checks.
  Add_in_50::Main(Add_in_50::Programm::Datenfusion, [&]() -> forms::Form* {
    auto* form = new Auswahl();
    form->Datei_Click = [&, form, oeffnen = form->Datei_Click] {
      ++klicks;
      EXPECT_EQ(form->Datei->FileName(), u"Ziel.KV5"_s);
      // Read before the original handler runs. A count of 0 shows the choice was already cleared
      // when the target is clicked.
      gewaehlteBeimKlick = anzahl(u"Druck = True"_s);
      oeffnen();
    };
    return form;
  });
  // The stored target is clicked exactly once during the start.
  EXPECT_EQ(klicks, 1);
  EXPECT_EQ(gewaehlteBeimKlick, 0);
  Auswahl& form = *forms::loadedForm<Auswahl>();
  EXPECT_EQ(form.Datei->FileName(), u"Ziel.KV5"_s);
  EXPECT_TRUE(form.sevWizard->NextEnabled());
}

TEST_F(Quelle, AStoredTargetThatIsGoneSelectsNothing) {
  ASSERT_TRUE(os::iniWrite(inidatei(), u"Datei"_s, u"File0"_s, u"weg.KV5"_s));
  Auswahl& form = starten();
  // A missing file leaves the list without a selection, so Next stays off.
  EXPECT_EQ(form.Datei->ListIndex(), -1);
  EXPECT_FALSE(form.sevWizard->NextEnabled());
}

}  // namespace
