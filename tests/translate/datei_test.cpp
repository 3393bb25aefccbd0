// Where the user's "language2.mdb" comes from at the start: the data folder, else a copy of
// the host program folder's, else the program ends.
#include "platform/dao/engine.h"
#include "platform/dao/table_def.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"
#include "tests/database/host_database_tree.h"
#include "tests/support/unprivileged.h"
#include "tests/translate/translate_fixture.h"
#include "translate/sprachverwaltung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Sprachdatei = translate_test::Sprachen;
using database_test::bytes;
using translate_test::Felder;
using translate_test::Namen;

// Tests where the user's language2.mdb comes from at start-up. original() is the file in the host
// program folder, which is the copy's source.
class SprachdateiKopie : public Sprachdatei {
 protected:
  QString original() const { return kit.programm + u"/language2.mdb"_s; }
  // "datenpfad.ini" names another data folder.
  void Datenordner(const QString& ordner) const {
    QFile datei(kit.programm + u"/datenpfad.ini"_s);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The folder is written in double quotes and ended with CR LF. Truncate drops any earlier
    // contents, so only this folder is named.
    datei.write('"' + ordner.toUtf8() + "\"\r\n");
  }
};

TEST_F(SprachdateiKopie, InTheDataFolderItIsOpenedAndNothingIsCopied) {
  // The target table is already in the data folder. The source must stay byte for byte the same,
  // and the opened file holds only Counter and the chosen language.
  Zielsprachen({u"Schwäbisch"_s});
  const QByteArray vorher = bytes(original());
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(Namen(form->Sprachegrid[1]), QStringList{u"Schwäbisch"_s});
  EXPECT_TRUE(Sprachemodul::Sprachtabelle2.isValid());
  EXPECT_EQ(bytes(original()), vorher);
  EXPECT_EQ(Felder(datei()), (QStringList{u"Counter"_s, u"Schwäbisch"_s}));
}

TEST_F(SprachdateiKopie, OnlyInTheProgramFolderItIsCopiedAndTheCopyOpened) {
  // The data folder starts without the file, so starting must copy it from the program folder
  // without showing a single dialog.
  ASSERT_FALSE(QFile::exists(datei()));
  const QByteArray vorher = bytes(original());
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(u'\n').toStdString();
  ASSERT_TRUE(QFile::exists(datei()));
  EXPECT_EQ(Sprachemodul::Sprachdatenbank2.name(), datei());
  EXPECT_EQ(Namen(form->Sprachegrid[1]), QStringList{u"Bairisch"_s});
  EXPECT_EQ(Felder(datei()), (QStringList{u"Counter"_s, u"Bairisch"_s}));
  // A row count above zero shows that the copy carried the host's translations, not just an empty
  // table with the same fields.
  dao::Recordset zeilen = Sprachemodul::Sprachdatenbank2.openRecordset(u"SELECT Count(*) FROM Languages"_s);
  EXPECT_GT(zeilen.value(0).toInt(), 0);  // the translations came along
  zeilen.close();
  // The source is compared only after beenden, so anything written while the program ran would
  // count too.
  beenden();
  EXPECT_EQ(bytes(original()), vorher);
}

TEST_F(SprachdateiKopie, InNeitherFolderMessageSixEndsTheProgram) {
  // With the source removed and nothing in the data folder, message 6 is the only dialog. It is
  // answered with 1, and the program must end with status 1 without making a copy.
  ASSERT_TRUE(QFile::remove(original()));
  dialogs.answerMessageBox(1);
  EXPECT_EQ(starten(), nullptr);
  EXPECT_EQ(beendet, std::vector<int>{1});
  ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
  const forms::MessageBoxRequest& meldung = dialogs.messageBoxes.front();
  EXPECT_EQ(meldung.prompt, Sprachemodul::Text_holen(6));
  EXPECT_EQ(meldung.buttons, forms::MsgButtons::OK);
  EXPECT_EQ(meldung.icon, forms::MsgIcon::None);
  EXPECT_EQ(meldung.title, QCoreApplication::applicationName());  // the title left empty
  EXPECT_FALSE(QFile::exists(datei()));
}

TEST_F(SprachdateiKopie, AMissingDataFolderIsMadeForTheCopy) {
  // This data folder lies two levels down and does not exist yet. Datenordner points datenpfad.ini
  // at it, and starting must create it for the copy.
  const QString ordner = tree.file(u"Neu/Daten"_s);
  Datenordner(ordner);
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(QFile::exists(ordner + u"/language2.mdb"_s));
  EXPECT_EQ(Namen(form->Sprachegrid[1]), QStringList{u"Bairisch"_s});
}

TEST_F(SprachdateiKopie, AFailingCopyIsToldWithBothFilesAndEndsTheProgram) {
  // A file where the data folder should be: neither the folder nor the copy can be made.
  const QString ordner = tree.write(u"Gesperrt"_s, "kein Ordner") + u"/Daten"_s;
  // datenpfad.ini now names a folder below a plain file, so the data folder cannot be created.
  Datenordner(ordner);
  dialogs.answerMessageBox(1);
  EXPECT_EQ(starten(), nullptr);
  EXPECT_EQ(beendet, std::vector<int>{1});
  ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
  const QString meldung = dialogs.messageBoxes.front().prompt;
  // The message must start with the source and target paths. The length check demands more than
  // text 90701 and both paths together, so something more follows them.
  EXPECT_TRUE(meldung.startsWith(u"Die Datei "_s + original() + u" konnte nicht nach "_s + ordner + u"/language2.mdb"_s))
      << meldung.toStdString();
  EXPECT_GT(meldung.size(), Sprachemodul::Text_holen(90701).size() + original().size() + ordner.size());
}

TEST_F(SprachdateiKopie, AParentTheUserCannotWriteFailsTheCopyWithoutAnError) {
  // Every folder here is writable only by its owner, and everyone can read and enter it. Gesperrt
  // also loses owner write, so nobody can read the original but cannot create Gesperrt/Daten.
  QFile::setPermissions(tree.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                         QFile::ExeOther);
  const QString gesperrt = tree.mkdir(u"Gesperrt"_s);
  QFile::setPermissions(gesperrt, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
  for (const QString& ordner : {kit.root, kit.programm})
    QFile::setPermissions(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                      QFile::ExeOther);
  QFile::setPermissions(original(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
  // The paths are set directly because only bereitstellen runs, not the program start. That lets
  // it run in a forked child, which may only run plain code.
  Add_in_50::Programmpfad = kit.programm;
  Add_in_50::Datenpfad = gesperrt + u"/Daten"_s;
  std::string skipped;
  const auto status = testing_support::runUnprivileged(
      [] { return static_cast<int>(Sprachverwaltung::bereitstellen().art); }, original(), &skipped);
  // This is skipped where no unprivileged child can run, for example as root when there is no user
  // nobody.
  if (!status) GTEST_SKIP() << skipped;
  // The copy fails as a result, not with a dialog: no answer is queued, so any dialog would fail
  // the test.
  EXPECT_EQ(*status, static_cast<int>(Sprachverwaltung::Bereitstellung::Fehlgeschlagen));
  EXPECT_FALSE(QDir(gesperrt + u"/Daten"_s).exists());
}

TEST_F(SprachdateiKopie, AnUnreadableOneInTheDataFolderEndsTheProgramWithTheEnginesError) {
  // A file that is no database stands as language2.mdb in the data folder.
  tree.write(u"Host/Daten/language2.mdb"_s, "keine Datenbank");
  dialogs.answerMessageBox(1);
  // The start goes through forms::dispatch. The engine's error is then expected to show one
  // message and end the program with kUncaughtErrorStatus.
  forms::dispatch([&] { starten(); });
  EXPECT_EQ(beendet, std::vector<int>{forms::kUncaughtErrorStatus});
  ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
  EXPECT_FALSE(dialogs.messageBoxes.front().prompt.isEmpty());
  // No selection form stays loaded after that end.
  EXPECT_EQ(forms::loadedForm<Auswahl>(), nullptr);
}

}  // namespace
