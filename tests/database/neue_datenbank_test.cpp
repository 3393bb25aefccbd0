// The host main window's new database, its caption and the list of recent files.
#include "database/datenbankmodul_50.h"
#include "platform/dao/engine.h"
#include "platform/dao/error_text.h"
#include "platform/system/ini.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"
#include "tests/database/host_database_tree.h"
#include "tests/database/hostfenster.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace db = Datenbankmodul_50;

namespace {

using database_test::Testcontainer;

// Notes every hook the routines call.
class Hookprotokoll {
 public:
  // Tests the main window's routines: the creation of a new host database, the caption and the
  // list of recent files in programm.ini. Hookprotokoll swaps in the add-in hooks and logs each
  // call, so the tests can see which hooks ran and in what order. The fixture deletes the user
  // data, opens Offen.KV5 and sets Proband to 17 as a marker. File dialogs and message boxes are
  // answered from queued replies that the routine uses up in order. erwarte_Frage and
  // erwarte_Hinweis check each box's prompt, buttons, title or icon as it is answered. letzte()
  // and Personen() read the results back from the ini file and from the file itself.
  Hookprotokoll() {
    Add_in_50::Hooks.Ansicht_aktualisieren = [this] { aufrufe << u"Ansicht_aktualisieren"_s; };
    Add_in_50::Hooks.Datenbank_geoeffnet = [this] { aufrufe << u"Datenbank_geoeffnet"_s; };
  }
  // All hooks are reset when the log dies, so lambdas that capture this never outlive it into
  // later tests.
  ~Hookprotokoll() { Add_in_50::Hooks = {}; }
  QStringList aufrufe;
};

class Hauptfensterdateien : public database_test::HostDatabaseTree {
 protected:
  Hauptfensterdateien() : container(forms::form<Testcontainer>()) {
    // Without reg.dat there is no user data, so the author fields stay empty unless a test writes
    // the file.
    QFile::remove(kit.daten + u"/reg.dat"_s);
    oeffnen(familien(), QFileInfo(beispielkopie(u"Offen.KV5"_s)).fileName());
    // The 17 lets the tests see whether the routine reset the current person: it stays on cancel
    // and becomes 0 for a new file.
    db::Proband = 17;
  }

  QString ini() const { return kit.daten + u"/programm.ini"_s; }
  // A missing key reads as "(fehlt)", which tells an absent entry apart from an empty one.
  QString letzte(int i) const { return os::iniRead(ini(), u"KV-Files"_s, QString::number(i), u"(fehlt)"_s); }
  QString datei(const QString& name) const { return familien() + u'/' + name; }
  // The file is opened apart from the module's handles and closed again, so counting leaves
  // nothing open.
  static qint64 Personen(const QString& pfad) {
    dao::Database d = dao::engine().defaultWorkspace().openDatabase(pfad);
    const qint64 n = d.openRecordset(u"Daten"_s).recordCount();
    d.close();
    return n;
  }
  void erwarte_Frage(int nummer, int antwort) {
    // The question must offer OK and Cancel with the second button as default. The scripted answer
    // decides whether the routine goes on.
    dialogs.answerMessageBox([nummer, antwort](const forms::MessageBoxRequest& r) {
      EXPECT_EQ(r.prompt, Sprachemodul::Text_holen(nummer));
      EXPECT_EQ(forms::buttonCodes(r.buttons), (QList<int>{forms::kOK, forms::kCancel}));
      EXPECT_EQ(r.defaultButton, 2);
      return forms::MessageBoxAnswer{antwort, 0};
    });
  }
  void erwarte_Hinweis(const QString& text, forms::MsgIcon symbol) {
    dialogs.answerMessageBox([text, symbol](const forms::MessageBoxRequest& r) {
      EXPECT_EQ(r.prompt, text);
      EXPECT_EQ(r.title, u"Kinvalo 5.0"_s);
      EXPECT_EQ(r.icon, symbol);
      return forms::MessageBoxAnswer{forms::kOK, 0};
    });
  }

  Testcontainer& container;
  Hookprotokoll hooks;
};

TEST_F(Hauptfensterdateien, ACancelledDialogChangesAndShowsNothing) {
  // With the dialog cancelled the routine stops at once. The dialog's own settings are still
  // checked: title text 228, the data folder, flags and the KV5 filter.
  dialogs.cancelFileDialog();
  db::neue_Datenbank_anlegen();
  ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
  const forms::FileDialogRequest& r = dialogs.fileDialogs.front();
  EXPECT_EQ(r.kind, forms::FileDialogRequest::Kind::Open);
  EXPECT_EQ(r.title, Sprachemodul::Text_holen(228));
  EXPECT_EQ(r.initialFolder, kit.daten);
  EXPECT_EQ(r.flags, 14348);
  EXPECT_EQ(r.filter, u"Datenbank (*.KV5)|*.KV5"_s);
  EXPECT_TRUE(dialogs.messageBoxes.empty());
  EXPECT_EQ(db::Datenbankdatei, u"Offen.KV5"_s);
  EXPECT_TRUE(hooks.aufrufe.isEmpty());
  EXPECT_EQ(container.Menue_geladen, 0);
  EXPECT_EQ(letzte(0), u"(fehlt)"_s);
  EXPECT_EQ(db::Proband, 17);
}

TEST_F(Hauptfensterdateien, ANewFileIsOpenedListedNamedAndAnnounced) {
  const QString neu = datei(u"Neu.KV5"_s);
  dialogs.answerFileDialog(neu);
  erwarte_Hinweis(Sprachemodul::Text_holen(224), forms::MsgIcon::Information);
  db::neue_Datenbank_anlegen();
  EXPECT_EQ(db::aktuelleDatenbank.name(), neu);
  EXPECT_EQ(db::Datenbankdatei, u"Neu.KV5"_s);
  EXPECT_EQ(Personen(neu), 0);
  // The caption is the product name, "__", text 1002, the file name in capitals and "__".
  EXPECT_EQ(container.Caption(), u"Kinvalo 5.0__"_s + Sprachemodul::Text_holen(1002) + u"NEU.KV5__"_s);
  EXPECT_EQ(letzte(0), neu);
  EXPECT_EQ(container.Menue_geladen, 1);
  // The caption's two hooks, then the open's own.
  EXPECT_EQ(hooks.aufrufe,
            (QStringList{u"Ansicht_aktualisieren"_s, u"Datenbank_geoeffnet"_s, u"Datenbank_geoeffnet"_s}));
  EXPECT_EQ(db::Proband, 0);
  // Without the user data the author fields are empty.
  db::rsVersion.moveFirst();
  for (const char16_t* feld : {u"Verfasser_Name", u"Verfasser_Telefon", u"Verfasser_Fax", u"Verfasser_eMail"})
    EXPECT_EQ(db::rsVersion.value(QString::fromUtf16(feld)).toString(), QString()) << QString::fromUtf16(feld).toStdString();
  // With no user data the address still holds its two line breaks, which join three empty lines.
  EXPECT_EQ(db::rsVersion.value(u"Verfasser_Adresse"_s).toString(), u"\r\n\r\n"_s);
}

// The answers are used up in three rounds. The first pick is cancelled at question 226 and the
// dialog returns. The second passes 226 but is cancelled at 227. The third, spelled in lower case,
// passes both. That makes 3 file dialogs and 5 boxes.
TEST_F(Hauptfensterdateien, AnExistingFileIsReplacedOnlyAfterTwoConfirmations) {
  const QString alt = beispielkopie(u"Alt.KV5"_s);
  ASSERT_GT(Personen(alt), 0);
  dialogs.answerFileDialog(alt);
  erwarte_Frage(226, forms::kCancel);
  dialogs.answerFileDialog(alt);
  erwarte_Frage(226, forms::kOK);
  erwarte_Frage(227, forms::kCancel);
  // Another spelling of the name means that file; no second one appears.
  dialogs.answerFileDialog(datei(u"alt.kv5"_s));
  erwarte_Frage(226, forms::kOK);
  erwarte_Frage(227, forms::kOK);
  db::neue_Datenbank_anlegen();
  EXPECT_EQ(dialogs.fileDialogs.size(), 3u);
  EXPECT_EQ(dialogs.messageBoxes.size(), 5u);  // no 224 for a replaced file
  EXPECT_EQ(db::Datenbankdatei, u"Alt.KV5"_s);
  // No lower-case file was made: the name given in another case was taken as the existing Alt.KV5,
  // which was emptied.
  EXPECT_FALSE(QFileInfo::exists(datei(u"alt.kv5"_s)));
  db::Datenbanken_schliessen({});
  EXPECT_EQ(Personen(alt), 0);
  // No "*.copy-*" files are left in the folder after the replacement.
  EXPECT_EQ(QDir(familien()).entryList({u"*.copy-*"_s}), QStringList());
}

TEST_F(Hauptfensterdateien, TheOpenDatabaseIsNeverReplaced) {
  // The open file picked in another case draws a notice with its disk spelling, and then the
  // dialog is shown again.
  dialogs.answerFileDialog(datei(u"offen.kv5"_s));
  erwarte_Hinweis(u"Die Datei "_s + datei(u"Offen.KV5"_s) + u" ist die geöffnete Datenbank und kann nicht ersetzt werden."_s,
                  forms::MsgIcon::Exclamation);
  dialogs.cancelFileDialog();
  db::neue_Datenbank_anlegen();
  EXPECT_EQ(dialogs.fileDialogs.size(), 2u);
  EXPECT_GT(db::rsDaten.recordCount(), 0);
}

TEST_F(Hauptfensterdateien, ATemplateThatCannotBeCopiedIsReportedAndTheFileStays) {
  const QString alt = beispielkopie(u"Alt.KV5"_s);
  const QByteArray vorher = database_test::bytes(alt);
  // Without the template KV.MDB the copy for the new file fails.
  ASSERT_TRUE(QFile::remove(kit.programm + u"/KV.MDB"_s));
  dialogs.answerFileDialog(alt);
  erwarte_Frage(226, forms::kOK);
  erwarte_Frage(227, forms::kOK);
  const QString fehler = dao::errorDescription(dao::err::FileNotFound, {kit.programm + u"/KV.MDB"_s});
  erwarte_Hinweis(u"Die neue Datenbank "_s + alt + u" konnte nicht angelegt werden: "_s + fehler, forms::MsgIcon::Exclamation);
  db::neue_Datenbank_anlegen();
  // The chosen file keeps its bytes, and the open database, its name and the hooks are left as
  // before.
  EXPECT_EQ(database_test::bytes(alt), vorher);
  EXPECT_EQ(db::Datenbankdatei, u"Offen.KV5"_s);
  EXPECT_TRUE(hooks.aufrufe.isEmpty());
}

TEST_F(Hauptfensterdateien, TheAuthorComesFromTheUserData) {
  // The expected fields below show how the line is read: quoted fields for given name, surname,
  // street, postal code, city, country, phone, fax and e-mail. Each is trimmed, and the name, the
  // street and the postal code with the city are joined.
  tree.write(u"Host/Daten/reg.dat"_s,
             "\"Anna\",\"Meier\",\"Hauptstr. 1\",\"12345\",\"Musterstadt\",\" Deutschland \",\" 0123 45 \","
             "\"0123 46\",\"anna@example.org \"\r\n");
  dialogs.answerFileDialog(datei(u"Autor.KV5"_s));
  dialogs.answerMessageBox(forms::kOK);
  db::neue_Datenbank_anlegen();
  db::rsVersion.moveFirst();
  EXPECT_EQ(db::rsVersion.value(u"Verfasser_Name"_s).toString(), u"Anna Meier"_s);
  EXPECT_EQ(db::rsVersion.value(u"Verfasser_Adresse"_s).toString(), u"Hauptstr. 1\r\n12345 Musterstadt\r\nDeutschland"_s);
  EXPECT_EQ(db::rsVersion.value(u"Verfasser_Telefon"_s).toString(), u"0123 45"_s);
  EXPECT_EQ(db::rsVersion.value(u"Verfasser_Fax"_s).toString(), u"0123 46"_s);
  EXPECT_EQ(db::rsVersion.value(u"Verfasser_eMail"_s).toString(), u"anna@example.org"_s);
}

TEST_F(Hauptfensterdateien, TheCaptionNamesTheFileInCapitals) {
  db::Datenbankdatei = u"Straße.kv5"_s;
  // The caption routine deletes ergebnis.dat from the data folder.
  tree.write(u"Host/Daten/ergebnis.dat"_s, "alt");
  db::Titel_setzen();
  EXPECT_EQ(container.Caption(), u"Kinvalo 5.0__"_s + Sprachemodul::Text_holen(1002) + u"STRAßE.KV5__"_s);
  // ß stays one letter when the name is put in capitals.
  EXPECT_EQ(hooks.aufrufe, (QStringList{u"Ansicht_aktualisieren"_s, u"Datenbank_geoeffnet"_s}));
  EXPECT_FALSE(QFileInfo::exists(kit.daten + u"/ergebnis.dat"_s));
  // Without the main window the hooks still run.
  forms::Unload(container);
  db::Titel_setzen();
  // With the window unloaded the caption is skipped, but both hooks run again, so the count goes
  // from 2 to 4.
  EXPECT_EQ(hooks.aufrufe.size(), 4);
}

TEST_F(Hauptfensterdateien, TheRecentFilesMoveUpAndTheOldestFallsOff) {
  const QString a = datei(u"A.KV5"_s), b = datei(u"B.KV5"_s), c = datei(u"C.KV5"_s), d = datei(u"D.KV5"_s),
                e = datei(u"E.KV5"_s);
  // A file of the same name B.KV5 in another folder, for the case where only the name matches.
  const QString anderswo = tree.mkdir(u"Anderswo"_s) + u"/B.KV5"_s;
  for (const QString& pfad : {a, b, c, d, e, anderswo}) tree.write(QDir(tree.path()).relativeFilePath(pfad), "x");
  // Rewrites the list from nothing, with the entries under keys 0 to n-1.
  const auto liste = [&](const QStringList& eintraege) {
    QFile::remove(ini());
    for (int i = 0; i < eintraege.size(); ++i) os::iniWrite(ini(), u"KV-Files"_s, QString::number(i), eintraege[i]);
  };
  // The opened file goes to key 0 and the rest move down by one. Without it in the list, the last
  // of four drops off. An entry of the same name elsewhere, or a blank one, is dropped instead of
  // the last. With an empty list, key 1 gets kit.daten joined directly to "xxx.xxx", and keys 2
  // and 3 stay unwritten.
  const struct {
    const char* fall;
    QStringList vorher;
    QString geoeffnet;
    QStringList nachher;
  } faelle[] = {
      {"one in the list", {a, b, c, d}, b, {b, a, c, d}},
      {"a new one", {a, b, c, d}, e, {e, a, b, c}},
      {"the first one's name elsewhere", {anderswo, c, d, a}, b, {b, c, d, a}},
      {"a blank entry", {a, u" "_s, c, d}, e, {e, a, c, d}},
      {"nothing yet", {}, a, {a, kit.daten + u"xxx.xxx"_s, u"(fehlt)"_s, u"(fehlt)"_s}},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.fall);
    liste(fall.vorher);
    // Folder and file name together give the path to be listed, and the folder is also stored
    // under Verzeichnisse/KV.
    db::Datenbankordner = familien();
    db::Datenbankdatei = QFileInfo(fall.geoeffnet).fileName();
    db::zuletzt_geoeffnete_merken();
    EXPECT_EQ((QStringList{letzte(0), letzte(1), letzte(2), letzte(3)}), fall.nachher);
    EXPECT_EQ(os::iniRead(ini(), u"Verzeichnisse"_s, u"KV"_s, {}), familien());
  }
}

}  // namespace
