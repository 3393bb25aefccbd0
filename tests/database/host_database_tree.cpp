/*
 * Gives each database test a kit host tree with the program name, paths and language set and the
 * database module emptied. The constructor sets these values, resets the module, reopens the
 * language database and creates the Familien folder; the destructor resets again. reset_database
 * closes the databases and clears the table sets' module handles, the current and side databases,
 * the file and folder names and Proband. It also puts back the repair and compact routines it
 * captured on its first call. Helpers open a database through the module, copy the kit's sample
 * database and answer the sample-database message.
 */
#include "tests/database/host_database_tree.h"

#include "database/datenbankmodul_50.h"
#include "platform/dao/engine.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace database_test {

namespace db = Datenbankmodul_50;

void reset_database() {
  // The routines the program holds, taken before any test replaced them.
  static const auto reparieren = db::Datenbank_reparieren;
  static const auto komprimieren = db::Datenbank_komprimieren;
  // Closing comes before the handles below are emptied.
  db::Datenbanken_schliessen({});
  for (const db::Tabellensatz& satz : db::Tabellensaetze()) satz.modul() = {};
  db::aktuelleDatenbank = {};
  for (const Datenbankschema::SideDatabase& seite : Datenbankschema::sideDatabases())
    db::Datenbank_von(seite.database) = {};
  db::Datenbankdatei.clear();
  db::Datenbankordner.clear();
  db::Datenbank_reparieren = reparieren;
  db::Datenbank_komprimieren = komprimieren;
  db::Proband = 0;
}

HostDatabaseTree::HostDatabaseTree() {
  Add_in_50::Programmname = u"Kinvalo 5.0"_s;
  Add_in_50::Addinpfad = kit.programm;
  Add_in_50::Programmpfad = kit.programm;
  Add_in_50::Datenpfad = kit.daten;
  Add_in_50::aktuelleSprache = u"Deutsch"_s;
  neu_beginnen();
  // Created so that database files and sample copies have a folder to go into.
  QDir().mkpath(familien());
}

void HostDatabaseTree::neu_beginnen() {
  reset_database();
  Sprachemodul::Sprachdatenbank_oeffnen(kit.programm + u"/language.mdb"_s);
}

HostDatabaseTree::~HostDatabaseTree() { reset_database(); }

HostDatabaseTree::Geoeffnet HostDatabaseTree::oeffnen(QString ordner, QString datei, qint16 modus) {
  db::Datenbank_oeffnen(ordner, datei, modus);
  // ordner and datei are local copies passed to the open routine; their values after the call are
  // what is returned.
  return {ordner, datei};
}

QString HostDatabaseTree::beispielkopie(const QString& name) const {
  const QString path = familien() + u'/' + name;
  dao::engine().copyDatabase(kit.programm + u"/Beispiel.KV5"_s, path);
  return path;
}

QString HostDatabaseTree::aeltere_kopie(const QString& name, const hostkit::OlderDatabase& aelter) const {
  const QString path = familien() + u'/' + name;
  hostkit::writeOlderDatabase(kit.programm + u"/Beispiel.KV5"_s, path, aelter);
  return path;
}

void HostDatabaseTree::erwarte_Beispielmeldung(const QString& pfad, const QString& datei) {
  // Path, text 242, file and text 243 are concatenated with no separators.
  const QString text = pfad + Sprachemodul::Text_holen(242) + datei + Sprachemodul::Text_holen(243);
  dialogs.answerMessageBox([text](const forms::MessageBoxRequest& request) {
    EXPECT_EQ(request.prompt, text);
    EXPECT_EQ(request.title, u"Kinvalo 5.0"_s);
    EXPECT_EQ(request.icon, forms::MsgIcon::Information);
    return forms::MessageBoxAnswer{forms::kOK, 0};
  });
}

// A missing or unreadable file gives an empty array, the same as an empty file.
QByteArray bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace database_test
