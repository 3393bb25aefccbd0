/*
 * Writes the lexicon database and its settings file into the exchange folder. writeDatabase
 * creates Wortschatz.mdb through writeDatabaseFile, defines four tables and fills them: the fixed
 * terms, optionally generated terms numbered after them, sources, term-source citations and
 * term-term references. Each explanation is stored after Crypter::Text_umwandeln with kLexiconKey,
 * each name with its Soundex code, and the same key goes to Wortschatz.ini under
 * Crypter/Schluessel. writeLexiconWhereMissing writes each of the two files only where it is
 * absent.
 */
#include "hostkit/lexicon.h"

#include "database/soundexmodul.h"
#include "hostkit/host_databases.h"
#include "platform/dao/recordset.h"
#include "platform/system/ini.h"
#include "wortschatz/crypter.h"

#include <QFileInfo>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace hostkit {

const QString kLexiconKey = u"Mühle#42"_s;

namespace {

const QString kDatabaseName = u"Wortschatz.mdb"_s;
const QString kSettingsName = u"Wortschatz.ini"_s;

// Long enough to wrap many times in the explanation box.
QString longExplanation() {
  QString text = u"Das Kirchenbuch verzeichnet Taufen, Trauungen und Beerdigungen einer Pfarrei."_s;
  // Twelve sections joined by CR LF, so the text holds many lines besides wrapping.
  for (int i = 1; i <= 12; ++i)
    text += u"\r\nAbschnitt %1: Einträge wurden vom Pfarrer oder Küster geführt, oft mit Paten, "
            u"Zeugen, Eltern und dem Stand der Beteiligten."_s.arg(i);
  return text;
}

}  // namespace

const std::vector<LexiconTerm>& lexiconTerms() {
  // The Vorkommen codes vary on purpose: several letters, a lower-case letter, an empty value and
  // letters not used elsewhere; hauptbegriff is false on some terms.
  static const std::vector<LexiconTerm> terms{
      {1, u"Amtmann"_s, u"UB"_s, u"Verwalter eines Amtes.\r\nHatte Gericht und Steuern unter sich."_s, true},
      {2, u"Meier"_s, u"B"_s, u"Verwalter eines Hofes für den Grundherrn."_s, true},
      {3, u"Mayer"_s, u"b"_s, u"Andere Schreibung von Meier, in alten Listen auch MEIER geschrieben."_s, false},
      {4, u"Hans Maier"_s, u"W"_s, u"Beispiel eines Namens mit gleichem Klang."_s, false},
      {5, u"Elle"_s, u"M"_s, u"Längenmaß, etwa 55 bis 80 cm."_s, true},
      {6, u"Apoplexie"_s, u"K"_s, u"Schlaganfall."_s, true},
      {7, u"Schwindsucht"_s, u"K"_s, u"Tuberkulose der Lunge."_s, true},
      {8, u"Gevatter"_s, u"FV"_s, u"Taufpate; auch der Vater des Täuflings im Verhältnis zum Paten."_s, true},
      {9, u"Michaelis"_s, u"J"_s, u"Der 29. September."_s, true},
      {10, u"Hochwürden"_s, u"T"_s, u"Anrede eines Geistlichen."_s, true},
      {11, u"a. St."_s, u"A"_s, u"alter Stil: Datum nach dem julianischen Kalender."_s, true},
      {12, u"copulatio"_s, u"L"_s, u"Trauung."_s, true},
      {13, u"Base"_s, u"V"_s, u"Cousine; auch Tante."_s, true},
      {14, u"Urkunde"_s, u"U"_s, u"Schriftstück, das etwas bezeugt."_s, true},
      {15, u"Martini's Zins"_s, u"J"_s, u"Abgabe, fällig am 11. November."_s, false},
      {16, u"Allerlei"_s, u"X"_s, u"Eintrag mit einem Buchstaben außerhalb der Liste."_s, false},
      {17, u"Quart"_s, u""_s, u"Altes Hohlmaß."_s, false},
      {18, u"Feldscher"_s, u"BK"_s, u"Wundarzt beim Militär."_s, true},
      {19, u"Kirchenbuch"_s, u"F"_s, longExplanation(), true},
      // Its first character equals the key's, so the stored explanation begins with code 0.
      {20, u"Müller"_s, u"B"_s, u"Mahlt Getreide in der Mühle."_s, true},
  };
  return terms;
}

namespace {

struct Source {
  int counter;
  const char16_t* text;
};
constexpr Source kSources[] = {
    {1, u"Wörterbuch der alten Amtssprache, 1890"},
    {2, u"Handbuch der Maße und Gewichte, 1912"},
    {3, u"Kirchenbuchkunde für Familienforscher, 1935"},
};
// Term, source, in the order stored; source 99 does not exist. The first term's sources are
// stored out of the order of their keys.
constexpr std::pair<int, int> kCitations[] = {{1, 3}, {1, 99}, {1, 1}, {5, 2}, {19, 3}, {14, 99}, {8, 3}};
// Two terms that refer to each other, in either column; a term refers to main terms and to
// other ones.
constexpr std::pair<int, int> kReferences[] = {{1, 14}, {2, 3}, {4, 2}, {8, 13}, {20, 2}, {15, 1}};

void appendTable(dao::Database& db, const QString& name, const QList<dao::FieldDef>& fields,
                 const QList<dao::IndexDef>& indexes) {
  dao::TableDef table = db.createTableDef(name);
  for (const dao::FieldDef& field : fields) table.appendField(field);
  for (const dao::IndexDef& index : indexes) table.appendIndex(index);
  db.appendTableDef(table);
}

void writeTables(dao::Database& db) {
  using dao::FieldType;
  appendTable(db, u"Begriff"_s,
              {{u"Counter"_s, FieldType::Long},
               {u"Namen"_s, FieldType::Text, 255},
               {u"Vorkommen"_s, FieldType::Text, 50, true},
               {u"erlaeuterung"_s, FieldType::Memo, 0, true},
               {u"hauptbegriff"_s, FieldType::Boolean},
               {u"Soundex"_s, FieldType::Text, 255, true}},
              {{u"Counter"_s, {u"Counter"_s}, true, true}, {u"Namen"_s, {u"Namen"_s}}});
  appendTable(db, u"Quellen"_s, {{u"Counter"_s, FieldType::Long}, {u"Text"_s, FieldType::Text, 255}},
              {{u"Counter"_s, {u"Counter"_s}, true, true}});
  // The link tables get no index, so duplicate pairs and keys with no record, such as source 99,
  // can be stored.
  appendTable(db, u"Quellen_DS"_s, {{u"Begriff"_s, FieldType::Long}, {u"quelle"_s, FieldType::Long}}, {});
  appendTable(db, u"Begriff_DS"_s, {{u"Begriff1"_s, FieldType::Long}, {u"begriff2"_s, FieldType::Long}}, {});
}

void addTerm(dao::Recordset& rows, const LexiconTerm& term) {
  rows.addNew();
  rows.setValue(u"Counter"_s, term.counter);
  rows.setValue(u"Namen"_s, term.namen);
  rows.setValue(u"Vorkommen"_s, term.vorkommen);
  // Only the stored form is scrambled; lexiconTerms keeps the plain text the tests compare with.
  rows.setValue(u"erlaeuterung"_s, Crypter::Text_umwandeln(term.erlaeuterung, kLexiconKey));
  rows.setValue(u"hauptbegriff"_s, term.hauptbegriff);
  // Soundex is computed from the plain name.
  rows.setValue(u"Soundex"_s, Soundexmodul::Soundex(term.namen));
  rows.update();
}

// Terms for speed measurements: every 20th holds "ober" inside a word.
LexiconTerm generatedTerm(int counter) {
  static const char16_t* const kStems[] = {u"Acker", u"Brunnen", u"Dienst", u"Erb", u"Flur", u"Gerichts",
                                           u"Hof", u"Kirch", u"Land", u"Mühl"};
  static const char16_t* const kEndings[] = {u"zins", u"recht", u"knecht", u"gut", u"schreiber"};
  // Counter 21 gives stem 1 "Brunnen", ending (21 / 10) % 5 = 2 "knecht", "Brunnenknecht 21",
  // letter 21 % 11 = 10 "W", not a main term. Counter 40 gives "Ackeroberschreiber 40", a main
  // term.
  QString name = QString::fromUtf16(kStems[counter % 10]);
  if (counter % 20 == 0) name += u"ober"_s;
  name += QString::fromUtf16(kEndings[(counter / 10) % 5]) + u' ' + QString::number(counter);
  const QString letters = u"AUBFJKMLTVW"_s;
  return {counter, name, QString(letters[counter % letters.size()]), u"Erzeugter Begriff."_s, counter % 3 == 0};
}

void writeRows(dao::Database& db, int extraTerms) {
  dao::Recordset terms = db.openRecordset(u"Begriff"_s, dao::RecordsetType::Table);
  for (const LexiconTerm& term : lexiconTerms()) addTerm(terms, term);
  // Generated terms take the keys right after the fixed ones, from 21 with the 20 shown.
  const int first = static_cast<int>(lexiconTerms().size()) + 1;
  for (int counter = first; counter < first + extraTerms; ++counter) addTerm(terms, generatedTerm(counter));
  // The term recordset is closed before the SQL inserts into the other tables.
  terms.close();
  for (const Source& source : kSources)
    db.execute(u"INSERT INTO Quellen (Counter, [Text]) VALUES (?, ?)"_s,
               {source.counter, QString::fromUtf16(source.text)});
  for (const auto& [term, source] : kCitations)
    db.execute(u"INSERT INTO Quellen_DS (Begriff, quelle) VALUES (?, ?)"_s, {term, source});
  for (const auto& [one, other] : kReferences)
    db.execute(u"INSERT INTO Begriff_DS (Begriff1, begriff2) VALUES (?, ?)"_s, {one, other});
}

void writeSettings(const HostFolders& folders) {
  const QString file = folders.exchange + u'/' + kSettingsName;
  // A false result from iniWrite becomes a std::runtime_error naming the file.
  if (!os::iniWrite(file, u"Crypter"_s, u"Schluessel"_s, kLexiconKey))
    throw std::runtime_error((u"cannot write "_s + file).toStdString());
}

void writeDatabase(const HostFolders& folders, int extraTerms) {
  writeDatabaseFile(folders.exchange + u'/' + kDatabaseName, [extraTerms](dao::Database& db) {
    writeTables(db);
    writeRows(db, extraTerms);
  });
}

}  // namespace

void writeLexicon(const HostFolders& folders, int extraTerms) {
  // The database comes first; if it fails, the exception stops the settings file from being
  // written.
  writeDatabase(folders, extraTerms);
  writeSettings(folders);
}

bool writeLexiconWhereMissing(const HostFolders& folders) {
  bool written = false;
  // Each file is checked on its own: an existing database is left as it is even when only the
  // settings file is written.
  if (!QFileInfo::exists(folders.exchange + u'/' + kDatabaseName)) {
    writeDatabase(folders, 0);
    written = true;
  }
  if (!QFileInfo::exists(folders.exchange + u'/' + kSettingsName)) {
    writeSettings(folders);
    written = true;
  }
  return written;
}

}  // namespace hostkit
