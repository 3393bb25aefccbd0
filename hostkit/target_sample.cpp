/*
 * Builds the second host database and the user-data file in the data folder. writeTargetDatabase
 * fills one new file: places and persons from the constant tables, the author fields, then the
 * similar records. writeUserDataFile writes a single line of quoted items ending in CR LF.
 */
#include "hostkit/target_sample.h"

#include "hostkit/host_databases.h"
#include "hostkit/similar_records.h"

#include <QFile>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace hostkit {
namespace {

// Each place names its parent by key, with 0 for a top place. Ulm (3) lies under Württemberg (2),
// which lies under Deutschland (1). Milwaukee (7) lies under Wisconsin (6), which lies under place
// 5.
constexpr PlaceRow kPlaces[] = {
    {1, u"Deutschland", 0, u"D32453 "}, {2, u"Württemberg", 1, u"W635162 "},
    {3, u"Ulm", 2, u"U45 "},             {4, u"Stuttgart", 2, u"S3263 "},
    {5, u"Vereinigte Staaten", 0, u"V6523 S35 "}, {6, u"Wisconsin", 5, u"W2525 "},
    {7, u"Milwaukee", 6, u"M42 "},
};

// Johann Friedrich and Wilhelm Karl as in the sample; Luise with the spelling of her American
// papers and only her birth year; Robert, the cousin, is not in the sample at all.
constexpr PersonRow kPersons[] = {
    {1, u"M", u"Johann Friedrich", u"Brenner", u"", u"Johann", u"", 0, 0,
     {12, 3, 1820, u"12.03.1820"}, 3, u"", {5, 11, 1889, u"05.11.1889"}, 3, u"",
     false, u"ev.", 0, 0, u"Johann Friedrich Brenner", u"J5 F6362 ", u"B656 "},
    {2, u"W", u"Louise", u"Hummel", u"Brenner", u"Louise", u"", 0, 0,
     {0, 0, 1850, u"1850"}, 4, u"", {}, 0, u"",
     false, u"ev.", 0, 0, u"Louise Brenner geb.Hummel", u"L2 ", u"H54 "},
    {3, u"M", u"Wilhelm Karl", u"Brenner", u"", u"William", u"", 0, 2,
     {14, 9, 1873, u"14.09.1873"}, 4, u"", {0, 0, 1931, u"1931"}, 7, u"",
     false, u"ev.", 0, 0, u"Wilhelm Karl Brenner", u"W45 K64 ", u"B656 "},
    {4, u"M", u"Robert", u"Brenner", u"", u"Robert", u"Bob", 0, 0,
     {3, 6, 1952, u"03.06.1952"}, 7, u"", {}, 0, u"",
     false, u"rk.", 0, 0, u"Robert Brenner [Bob]", u"R163 ", u"B656 "},
};

// The cousin keeps the file: his author data are in it already.
void writeAuthor(const dao::Database& db) {
  // The UPDATE has no WHERE clause, so it sets these fields on every Version row. If the table
  // holds no row, the statement changes nothing.
  db.execute(u"UPDATE Version SET Verfasser_Name = ?, Verfasser_Adresse = ?, Verfasser_eMail = ?"_s,
             {u"Robert Brenner"_s, u"1200 N Water St  Milwaukee, WI 53202"_s, u"robert@brenner.example"_s});
}

}  // namespace

void writeTargetDatabase(const QString& path) {
  // The host tables come first, because every later step writes into them. Places come before
  // persons, whose birth and death places refer to place keys.
  writeDatabaseFile(path, [](dao::Database& db) {
    writeHostTables(db);
    writePlaceRows(db, kPlaces);
    writePersonRows(db, kPersons);
    writeAuthor(db);
    writeSimilarRecords(db);
  });
}

void writeUserDataFile(const QString& path) {
  QFile file(path);
  const QByteArray items =
      "\"Anna\",\"Brenner\",\"Lindenstraße 4, Hinterhaus\",\"89073\",\"Ulm\",\"Deutschland\","
      "\"anna.brenner@example.org\",\"0731 123456\",\"0731 123457\"\r\n";
  // A failed open and a short write raise the same error. Truncate drops any earlier content of
  // the file.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(items) != items.size())
    throw std::runtime_error((u"cannot write "_s + path).toStdString());
}

void writeTargetSample(const HostFolders& folders) {
  // The user-data file always goes beside the database, under the fixed name reg.dat.
  writeTargetDatabase(folders.daten + u'/' + kTargetSampleName.toString());
  writeUserDataFile(folders.daten + u"/reg.dat"_s);
}

}  // namespace hostkit
