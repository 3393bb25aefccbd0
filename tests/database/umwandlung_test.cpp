// The conversion of version-4 databases: the names, dates, places and events it computes, the
// whole cycle on the kit's version-4 family up to the final reopen, what the user sees, the
// copy of the file, and what a failure leaves.
#include "database/arbeitskopie.h"
#include "database/datenbankmodul_50.h"
#include "database/ereignis_ehepartner.h"
#include "database/umwandlung.h"
#include "database/umwandlung_werte.h"
#include "hostkit/version4_databases.h"
#include "platform/dao/engine.h"
#include "platform/dao/error.h"
#include "platform/dao/page_limit_for_tests.h"
#include "platform/dao/write_hooks.h"
#include "platform/forms/app.h"
#include "platform/values/number_format.h"
#include "runtime/sprachemodul.h"
#include "tests/database/host_database_tree.h"
#include "database/importform.h"
#include "tests/support/qt_printers.h"
#include "tests/support/screenshot.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;
namespace uw = Datenbankmodul_50::Umwandlung;
using database_test::bytes;

// The name pieces as a table: the links (role letters and word) and what the fields hold.
TEST(Namen_bilden, RolesActInTheirOrder) {
  struct Fall {
    const char* fall;
    std::vector<std::pair<const char16_t*, const char16_t*>> links;
    QString GIVN, RufNamen, SURN, Familienname, NameNOTE, NPFX, SPFX, TITL;
    QString vorkommen;  // letters gained, word by word ("3G")
  };
  const Fall faelle[] = {
      {"given and call names", {{u"V", u"Hans"}, {u"V", u"Peter"}, {u"R", u"Peter"}, {u"N", u"Meier"}},
       u"Hans Peter"_s, u"Peter"_s, u"Meier"_s, {}, {}, {}, {}, {}, {}},
      {"a birth name", {{u"V", u"Anna"}, {u"N", u"Schulz"}, {u"G", u"Meier"}}, u"Anna"_s, {}, u"Meier"_s,
       u"Schulz"_s, u"Schulz"_s, {}, {}, {}, u"3G"_s},
      {"a title before any given name", {{u"T", u"Dr."}, {u"V", u"Karl"}, {u"N", u"Stein"}}, u"Karl"_s, {},
       u"Stein"_s, {}, {}, u"Dr."_s, {}, {}, u"1U"_s},
      {"a surname prefix", {{u"V", u"Karl"}, {u"T", u"von"}, {u"N", u"Stein"}}, u"Karl"_s, {}, u"Stein"_s, {}, {},
       {}, u"von"_s, {}, u"2M"_s},
      {"a title after the surname", {{u"V", u"Karl"}, {u"N", u"Stein"}, {u"T", u"Graf"}}, u"Karl"_s, {}, u"Stein"_s,
       {}, {}, {}, {}, u"Graf"_s, {}},
      {"a family name ending in a comma", {{u"V", u"Eva"}, {u"N", u"Kurz,"}, {u"G", u"Lang"}}, u"Eva"_s, {},
       u"Lang"_s, u"Kurz"_s, u"Kurz,"_s, {}, {}, {}, u"3G"_s},
      {"one link with two letters", {{u"VR", u"Otto"}, {u"N", u"Weber"}}, u"Otto"_s, u"Otto"_s, u"Weber"_s, {}, {},
       {}, {}, {}, {}},
      {"a call name not among the given names", {{u"V", u"Hans"}, {u"R", u"Hansi"}}, u"Hans Hansi"_s, u"Hansi"_s,
       {}, {}, {}, {}, {}, {}, {}},
      {"words trimmed", {{u"V", u"  Hans "}, {u"N", u" Meier"}}, u"Hans"_s, {}, u"Meier"_s, {}, {}, {}, {}, {}, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.fall);
    std::vector<uw::Namenslink> links;
    qint64 wort = 0;
    for (const auto& [rollen, namen] : f.links)
      links.push_back({++wort, QString::fromUtf16(rollen), dao::Value(QString::fromUtf16(namen))});
    const uw::Namensteile n = uw::Namen_bilden(links);
    EXPECT_EQ(n.GIVN.toStdString(), f.GIVN.toStdString());
    EXPECT_EQ(n.RufNamen.toStdString(), f.RufNamen.toStdString());
    EXPECT_EQ(n.SURN.toStdString(), f.SURN.toStdString());
    EXPECT_EQ(n.Familienname.toStdString(), f.Familienname.toStdString());
    EXPECT_EQ(n.NameNOTE.toStdString(), f.NameNOTE.toStdString());
    EXPECT_EQ(n.NPFX.toStdString(), f.NPFX.toStdString());
    EXPECT_EQ(n.SPFX.toStdString(), f.SPFX.toStdString());
    EXPECT_EQ(n.TITL.toStdString(), f.TITL.toStdString());
    QString vorkommen;
    for (const uw::Vorkommen_Zusatz& z : n.vorkommen) vorkommen += QString::number(z.wort) + z.buchstabe;
    EXPECT_EQ(vorkommen.toStdString(), f.vorkommen.toStdString());
  }
}

TEST(Namen_bilden, ALinkWithoutAWordAddsNothing) {
  const uw::Namensteile n = uw::Namen_bilden({{1, u"V"_s, dao::Value()}, {2, u"N"_s, dao::Value(u"Meier"_s)}});
  EXPECT_EQ(n.GIVN, QString());
  EXPECT_EQ(n.SURN, u"Meier"_s);
}

TEST(Listentext_ersatz, JoinsTheOldNamesAndTheTitleByOneBlank) {
  EXPECT_EQ(uw::Listentext_ersatz(dao::Value(u" Hans "_s), dao::Value(u"Meier"_s), u"Graf"_s), u"Hans Meier Graf "_s);
  EXPECT_EQ(uw::Listentext_ersatz(dao::Value(), dao::Value(u"Meier"_s), {}), u"Meier "_s);
  EXPECT_EQ(uw::Listentext_ersatz(dao::Value(QString(300, u'x')), dao::Value(), {}).size(), 255);
}

// The dates as a table (German locale, the default formats).
TEST(Datum_umwandeln, FlagsCutTheDate) {
  const struct Fall {
    const char* fall;
    dao::Value datum, flags;
    int tag, monat, jahr;
    QString sort, text;
  } faelle[] = {
      {"no day", QDate(1850, 3, 12), u"X__"_s, 0, 3, 1850, u"185003"_s, u"Mrz 1850"_s},
      {"no day and month", QDate(1850, 3, 12), u"XX_ und mehr"_s, 0, 0, 1850, u"1850"_s, u"1850"_s},
      {"no date", QDate(1850, 3, 12), u"XXX"_s, 0, 0, 0, {}, {}},
      {"a full date", QDate(1850, 3, 12), u"___"_s, 12, 3, 1850, u"18500312"_s, u"12.03.1850"_s},
      {"a Null flag", QDate(1850, 3, 12), dao::Value(), 12, 3, 1850, u"18500312"_s, u"12.03.1850"_s},
      {"a Null date", dao::Value(), u"___"_s, 0, 0, 0, {}, {}},
      {"the old no-date", dao::Value::fromDayNumber(767011), u"___"_s, 1, 1, 4000, u"40000101"_s, {}},
      {"a year of three digits", QDate(850, 6, 15), u"___"_s, 15, 6, 850, u"08500615"_s, u"15.06.850"_s},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.fall);
    const uw::Datumsteile d = uw::Datum_umwandeln(f.datum, f.flags);
    EXPECT_EQ(d.Tag, f.tag);
    EXPECT_EQ(d.Monat, f.monat);
    EXPECT_EQ(d.Jahr, f.jahr);
    EXPECT_EQ(d.Sort, f.sort);
    EXPECT_EQ(d.Datum, f.text);
  }
}

TEST(Ereignisart_neu, FourTypesAreRenumbered) {
  const std::pair<qint16, qint16> faelle[] = {{50, 44}, {60, 45}, {500, 46}, {501, 47}, {12, 12}, {44, 44}, {1, 1}};
  for (const auto& [alt, neu] : faelle) EXPECT_EQ(uw::Ereignisart_neu(alt), neu) << alt;
}

class Umwandlung : public database_test::HostDatabaseTree {
 protected:
  Umwandlung() { db::Meldung9951_gezeigt = false; }
  ~Umwandlung() override {
    uw::Datei_reparieren_und_verdichten = standard_;
    db::Version4_umwandeln = uw::Version4_umwandeln;
  }

  QString pfad() const { return familien() + u"/Alt.KV5"_s; }
  void schreiben() { hostkit::writeVersion4Database(pfad()); }
  // Changes the version-4 file before it is opened.
  void aendern(const QString& sql, const std::vector<dao::Value>& parameter = {}) {
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(pfad());
    datei.execute(sql, parameter);
    datei.close();
  }
  void oeffnen() {
    QString ordner = familien(), name = u"Alt.KV5"_s;
    db::Datenbank_oeffnen(db::Modulstand, ordner, name, 0, anzeige);
  }
  dao::Value wert(const QString& sql, const std::vector<dao::Value>& parameter = {}) const {
    dao::Recordset rs = db::aktuelleDatenbank.openRecordset(sql, parameter, dao::RecordsetType::Snapshot);
    const dao::Value v = rs.eof() ? dao::Value(u"(no row)"_s) : rs.value(0);
    rs.close();
    return v;
  }
  std::string zeile(const QString& tabelle, qint64 counter, const QStringList& felder) const {
    QStringList teile;
    for (const QString& f : felder) teile << wert(u"SELECT [%1] FROM [%2] WHERE Counter = ?"_s.arg(f, tabelle), {dao::Value::fromCurrency(double(counter))}).toString();
    return teile.join(u'|').toStdString();
  }

  QStringList gesehen;  // "9951", bar values, "Info <text>", "Hinweis <text>", "Ende"
  const db::Upgradeanzeige anzeige{
      [this] { gesehen << u"9951"_s; },
      [this](int w) { gesehen << QString::number(w); },
      [this] { gesehen << u"Ende"_s; },
      [this](const QString& t) { gesehen << u"Info "_s + t; },
      [this](const QString& t) { gesehen << u"Hinweis "_s + t; },
  };
  const std::function<void(const QString&)> standard_ = uw::Datei_reparieren_und_verdichten;
};

TEST_F(Umwandlung, TheKitsVersion4FamilyBecomesTheCurrentStructure) {
  schreiben();
  oeffnen();
  const dao::Database& datei = db::aktuelleDatenbank;
  ASSERT_TRUE(datei.isValid());
  // Every table, field and index as the schema describes them, the old layout gone.
  for (const Datenbankschema::Table& t : Datenbankschema::tables()) {
    if (t.database != Datenbankschema::Database::Host) continue;
    SCOPED_TRACE(t.name.toString().toStdString());
    ASSERT_TRUE(datei.hasTable(t.name.toString()));
    const dao::TableDef def = datei.tableDef(t.name.toString());
    for (const Datenbankschema::Field& f : t.fields) {
      ASSERT_TRUE(def.hasField(f.name.toString())) << f.name.toString().toStdString();
      EXPECT_EQ(def.field(f.name.toString()).type, f.type) << f.name.toString().toStdString();
    }
    std::size_t felder = t.fields.size();  // and the old fields left alone
    for (const Datenbankschema::FormerField& f : Datenbankschema::formerFields())
      if (f.table == t.name && f.removedBy == Datenbankschema::Step::None) ++felder;
    EXPECT_EQ(std::size_t(def.fields().size()), felder);
    for (const Datenbankschema::Index& i : t.indexes) EXPECT_TRUE(def.hasIndex(i.name.toString()));
  }
  EXPECT_FALSE(datei.hasTable(u"Namen_DS"_s));
  EXPECT_FALSE(datei.hasTable(u"Referenz"_s));
  for (const Datenbankschema::FormerIndex& i : Datenbankschema::formerIndexes())
    EXPECT_FALSE(datei.tableDef(i.table.toString()).hasIndex(i.index.name.toString()));
  EXPECT_EQ(wert(u"SELECT versionname FROM Version"_s).toString(),
            u"5.%1.%2"_s.arg(forms::App::Minor()).arg(forms::App::Revision()));
  EXPECT_FALSE(QFile::exists(uw::Kopie(pfad())));

  // The persons.
  const QStringList namen = {u"NPFX"_s, u"GIVN"_s, u"SPFX"_s, u"SURN"_s, u"Familienname"_s, u"TITL"_s,
                             u"RufNamen"_s, u"NameNOTE"_s, u"Listentext"_s};
  EXPECT_EQ(zeile(u"Daten"_s, 1, namen), "|Hans Peter||Meier|||Peter||Hans Peter Meier");
  EXPECT_EQ(zeile(u"Daten"_s, 2, namen), "|Anna||Meier|Schulz|||Schulz|Anna Schulz geb.Meier");
  EXPECT_EQ(zeile(u"Daten"_s, 3, namen), "|Karl|von|Stein|||||Karl von Stein");
  EXPECT_EQ(zeile(u"Daten"_s, 4, namen), "Dr.|Karl||Stein||Graf|||Dr. Karl Stein Graf");
  const QStringList daten = {u"GTag"_s, u"GMonat"_s, u"GJahr"_s, u"GDatum"_s, u"GSort"_s, u"GOrt"_s,
                             u"STag"_s, u"SMonat"_s, u"SJahr"_s, u"SDatum"_s, u"SSort"_s, u"SOrt"_s};
  const QStringList ereignis = {u"Art"_s, u"vTag"_s, u"vMonat"_s, u"vJahr"_s, u"vDatum"_s, u"vSort"_s,
                                u"bTag"_s, u"bMonat"_s, u"bJahr"_s, u"bDatum"_s, u"bSort"_s};
  const QStringList art = {u"Art"_s}, vorkommen = {u"Vorkommen"_s};
  const struct Erwartet {
    const char* fall;
    QString tabelle;
    qint64 counter;
    const QStringList& felder;
    const char* werte;
  } erwartet[] = {
      // Of the two birth events the later's place; the death event linked with "D".
      {"dates and places", u"Daten"_s, 1, daten, "0|3|1850|Mrz 1850|185003|2|4|5|1910|04.05.1910|19100504|3"},
      // The old no-date: the upgrade's clean-up takes the year 4000, and the death sort key.
      {"the old no-date", u"Daten"_s, 2, daten, "0|0|0||40000101|0|0|0|0|||0"},
      {"Null dates", u"Daten"_s, 3, daten, "0|0|0|||0|0|0|0|||0"},
      {"XXX", u"Daten"_s, 4, daten, "0|0|0|||0|0|0|0|||0"},
      // The name words gained their letters once.
      {"a birth name", u"Namen"_s, 3, vorkommen, "NG"},
      {"a surname prefix", u"Namen"_s, 8, vorkommen, "TM"},
      {"a name prefix", u"Namen"_s, 6, vorkommen, "TU"},
      {"a birth event", u"Ereignis"_s, 1, ereignis, "1|1|3|1850|01.03.1850|18500301|0|0|0||"},
      {"type 50", u"Ereignis"_s, 4, ereignis, "44|2|6|1875|02.06.1875|18750602|0|0|1875|1875|1875"},
      {"type 60", u"Ereignis"_s, 5, ereignis, "45|0|0|0||40000101|0|0|0||"},
      {"type 500", u"Ereignis"_s, 6, art, "46"},
      {"type 501", u"Ereignis"_s, 7, art, "47"},
      {"type 12", u"Ereignis"_s, 8, art, "12"},
  };
  for (const Erwartet& e : erwartet) EXPECT_EQ(zeile(e.tabelle, e.counter, e.felder), e.werte) << e.fall;
  EXPECT_EQ(zeile(u"Daten"_s, 1, {u"Notiz"_s}), "1");
  // The list texts: the main person and partner of event 4; event 5 has none.
  const std::string vier = zeile(u"Ereignis"_s, 4, {u"Listentext"_s});
  EXPECT_NE(vier.find("Hans Peter Meier"), std::string::npos) << vier;
  EXPECT_NE(vier.find("Anna Schulz"), std::string::npos) << vier;
  EXPECT_NE(zeile(u"Ereignis"_s, 5, {u"Listentext"_s}).find('?'), std::string::npos);
  EXPECT_NE(zeile(u"Ereignis"_s, 1, {u"Listentext"_s}).find("in Berlin"), std::string::npos);

  // Pictures, documents, notes.
  const QStringList v = {u"vTag"_s, u"vMonat"_s, u"vJahr"_s, u"vDatum"_s, u"vSort"_s};
  EXPECT_EQ(zeile(u"Bilder"_s, 1, v), "0|0|1850|1850|1850");
  EXPECT_EQ(zeile(u"Dokument"_s, 1, v), "0|0|0||");
  EXPECT_EQ(zeile(u"Notiz"_s, 1, {u"Name"_s, u"OberNotiz"_s, u"Dateipfad"_s}), "Notiz eins|0|");
  // The event types used, with their main types.
  for (int art : {1, 5, 12, 44, 45, 46, 47}) {
    const dao::Value master = [&] {
      dao::Recordset rs = db::Ereignisdatenbank.openRecordset(u"SELECT Count(*) FROM Deutsch WHERE [Index] = ?"_s,
                                                              {art}, dao::RecordsetType::Snapshot);
      return rs.value(0);
    }();
    EXPECT_EQ(wert(u"SELECT Count(*) FROM Ereignisdb WHERE [Index] = ?"_s, {art}).toInt(), master.toInt()) << art;
  }

  // What the user saw: one message, the progress with its percentages, 452 once, the end.
  EXPECT_EQ(gesehen.count(u"9951"_s), 1);
  EXPECT_EQ(gesehen.count(u"Ende"_s), 1);
  EXPECT_EQ(gesehen.last(), u"Ende"_s);
  EXPECT_EQ(gesehen.count(u"Hinweis "_s + Sprachemodul::Text_holen(452)), 1);
  EXPECT_EQ(gesehen.filter(u"Hinweis"_s).size(), 1);
  // `Info` shows the computed percentages only, and never steps back.
  for (const char* info : {"Info 15,00 %", "Info 30,00 %", "Info 70,00 %", "Info 90,00 %"})
    EXPECT_TRUE(gesehen.contains(QString::fromLatin1(info))) << info;
  for (const char* info : {"Info 0,00 %", "Info 10,00 %", "Info 85,00 %", "Info 95,00 %"})
    EXPECT_FALSE(gesehen.contains(QString::fromLatin1(info))) << info;
  double vorige = 0;
  for (const QString& info : gesehen.filter(u"Info "_s)) {
    if (!info.endsWith(u'%')) continue;
    const double prozent = QString(info).remove(u"Info "_s).remove(u" %"_s).replace(u',', u'.').toDouble();
    EXPECT_GE(prozent, vorige) << info.toStdString();
    vorige = prozent;
  }
  EXPECT_TRUE(gesehen.contains(u"Info "_s + Sprachemodul::Text_holen(453)));
  EXPECT_LT(gesehen.indexOf(u"100"_s), gesehen.indexOf(u"Hinweis "_s + Sprachemodul::Text_holen(452)));
}

// Of a pass over many rows, `Info` shows each percentage with its hundredths once, in order,
// as the format writes it, and none between; 4000 persons put every other one on a half.
TEST_F(Umwandlung, EveryPercentageOfThePersonPassIsShownOnce) {
  schreiben();
  qint64 personen = 0;
  {
    dao::Workspace arbeitsbereich = dao::engine().defaultWorkspace();
    dao::Database datei = arbeitsbereich.openDatabase(pfad());
    arbeitsbereich.beginTrans();
    dao::Recordset zahl = datei.openRecordset(u"SELECT Count(*) FROM Daten"_s, {}, dao::RecordsetType::Snapshot);
    for (qint64 i = zahl.value(0).toLongLong(); i < 4000; ++i)
      datei.execute(u"INSERT INTO Daten (Counter, Vnamen, Nnamen) VALUES (?, 'Max', 'Muster')"_s, {int(100 + i)});
    zahl.close();
    personen = 4000;
    arbeitsbereich.commitTrans();
    datei.close();
  }
  oeffnen();
  QStringList erwartet;
  for (qint64 i = 1; i <= personen; ++i) {
    const QString text = u"Info "_s + values::formatNumber((10 + 20 * double(i) / double(personen)) / 100, u"#0.00 %");
    if (erwartet.isEmpty() || text != erwartet.last()) erwartet << text;
  }
  const QStringList infos = gesehen.filter(u"Info "_s);
  const qsizetype anfang = infos.indexOf(erwartet.first());
  ASSERT_GE(anfang, 0);
  EXPECT_EQ(infos.mid(anfang, erwartet.size()), erwartet);
  EXPECT_EQ(erwartet.size(), 2000);  // 10,01 % to 30,00 % in hundredths: the fixed 10 moves only the bar
}

// A program killed in the person pass leaves the file as the upgrade found it (the steps
// before the conversion went to the upgrade's copy); the next open converts it completely.
TEST_F(Umwandlung, AKillInThePersonPassLeavesTheFileAsTheConversionFoundIt) {
  schreiben();
  {
    dao::Workspace arbeitsbereich = dao::engine().defaultWorkspace();
    dao::Database datei = arbeitsbereich.openDatabase(pfad());
    arbeitsbereich.beginTrans();
    for (int i = 100; i < 3100; ++i)
      datei.execute(u"INSERT INTO Daten (Counter, Vnamen, Nnamen) VALUES (?, 'Max', 'Muster')"_s, {i});
    arbeitsbereich.commitTrans();
    datei.close();
  }
  neu_beginnen();
  db::Datenbanken_schliessen({});
  // No step before the conversion shows 15; the person pass does.
  QProcess probe;
  probe.start(QStringLiteral(UPGRADE_KILL_PROBE), {kit.programm, kit.daten, familien(), u"Alt.KV5"_s, u"15"_s});
  ASSERT_TRUE(probe.waitForFinished(120000));
  EXPECT_EQ(probe.exitStatus(), QProcess::CrashExit) << probe.readAllStandardOutput().toStdString();
  {
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(pfad());
    EXPECT_TRUE(datei.hasTable(u"Namen_DS"_s));
    EXPECT_TRUE(datei.tableDef(u"Daten"_s).hasField(u"Vnamen"_s));
    EXPECT_FALSE(datei.tableDef(u"Daten"_s).hasField(u"Lebt"_s));
    EXPECT_FALSE(datei.tableDef(u"Daten"_s).hasField(u"GIVN"_s));
    datei.close();
  }
  neu_beginnen();
  oeffnen();
  EXPECT_EQ(wert(u"SELECT GIVN FROM Daten WHERE Counter = 1"_s).toString(), u"Hans Peter"_s);
  EXPECT_EQ(wert(u"SELECT Count(*) FROM Daten WHERE Listentext = 'Max Muster '"_s).toInt(), 3000);
  EXPECT_FALSE(QFile::exists(uw::Kopie(pfad())));
}

// An event sentence longer than its field is cut to it, so its save never fails on a length.
TEST_F(Umwandlung, AnEventSentenceLongerThanTheFieldIsCutToIt) {
  schreiben();
  aendern(u"UPDATE Ereignis SET Kurztext = ? WHERE Counter = 8"_s, {dao::Value(QString(255, u'k'))});
  oeffnen();
  const QString text = wert(u"SELECT Listentext FROM Ereignis WHERE Counter = 8"_s).toString();
  EXPECT_EQ(text.size(), 255);
  EXPECT_TRUE(text.startsWith(u' ') && text.endsWith(u"kkk"_s)) << text.left(10).toStdString();
  EXPECT_FALSE(QFile::exists(uw::Kopie(pfad()))) << "nothing was passed over";
}

// A version-4 file without its version row gets one: it opens at the next start as a current
// file, and no copy is kept.
TEST_F(Umwandlung, AVersion4FileWithoutAVersionRowGetsOne) {
  schreiben();
  aendern(u"DELETE FROM Version"_s);
  oeffnen();
  EXPECT_EQ(wert(u"SELECT versionname FROM Version"_s).toString(),
            u"5.%1.%2"_s.arg(forms::App::Minor()).arg(forms::App::Revision()));
  EXPECT_EQ(wert(u"SELECT GIVN FROM Daten WHERE Counter = 1"_s).toString(), u"Hans Peter"_s);
  EXPECT_FALSE(QFile::exists(uw::Kopie(pfad())));
  neu_beginnen();
  gesehen.clear();
  oeffnen();
  EXPECT_TRUE(gesehen.isEmpty()) << gesehen.join(u' ').toStdString();
  EXPECT_EQ(wert(u"SELECT Count(*) FROM Version"_s).toInt(), 1);
}

// The partner in an event's sentence is the one `ereignis_ehepartner` gives, which is not the
// first other participant in table order; an event without a type gets no sentence.
TEST_F(Umwandlung, EventSentencesAreTheHostsSentences) {
  schreiben();
  aendern(u"INSERT INTO Ereignis (Counter, Art, Datum_von, Datum_von_XX, Datum_bis, Datum_bis_XX, Ort, Kurztext) "
          u"VALUES (50, 50, ?, '___', ?, 'XXX', 0, ' ')"_s,
          {QDate(1880, 5, 1), QDate(4000, 1, 1)});
  for (int person : {2, 4, 1})
    aendern(u"INSERT INTO Ereignis_DS (Quelle, Ziel, Ursprung) VALUES (?, 50, 'd')"_s, {person});
  aendern(u"INSERT INTO Ereignis (Counter, Art, Datum_von, Datum_von_XX, Ort, Kurztext) "
          u"VALUES (51, Null, ?, '___', 0, ' ')"_s,
          {QDate(1880, 5, 1)});
  aendern(u"INSERT INTO Ereignis_DS (Quelle, Ziel, Ursprung) VALUES (1, 51, 'd')"_s);
  {
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(pfad());
    ASSERT_EQ(db::ereignis_ehepartner(datei, 2, 50, false), 1) << "the fixture: not person 4, next in table order";
    datei.close();
  }
  oeffnen();
  const QString satz = wert(u"SELECT Listentext FROM Ereignis WHERE Counter = 50"_s).toString();
  EXPECT_TRUE(satz.contains(u"Anna Schulz"_s)) << satz.toStdString();
  EXPECT_TRUE(satz.contains(u"Hans Peter Meier"_s)) << satz.toStdString();
  EXPECT_FALSE(satz.contains(u"Karl"_s)) << satz.toStdString();
  EXPECT_TRUE(wert(u"SELECT Art FROM Ereignis WHERE Counter = 51"_s).isNull());
  EXPECT_TRUE(wert(u"SELECT Listentext FROM Ereignis WHERE Counter = 51"_s).isNull());
}

// A version-5 file whose version text reads below 5 is no version-4 file.
TEST_F(Umwandlung, AVersion5FileReadingBelow5IsRefusedUnchanged) {
  const QString datei = aeltere_kopie(u"Alt.KV5"_s, {});
  aendern(u"UPDATE Version SET versionname = '4.9'"_s);
  const QByteArray vorher = bytes(datei);
  try {
    oeffnen();
    ADD_FAILURE() << "opened";
  } catch (const dao::Error& e) {
    EXPECT_EQ(e.number(), uw::kKein_Version4_Layout);
    EXPECT_EQ(e.description(), Sprachemodul::Text_holen(uw::kKein_Version4_Layout).replace(u"###"_s, datei));
  }
  EXPECT_TRUE(gesehen.isEmpty());
  db::Datenbanken_schliessen({});
  EXPECT_EQ(bytes(datei), vorher);
}

// A person whose save fails is passed over; the copy keeps the file as it was and is named.
TEST_F(Umwandlung, AStatementPassedOverKeepsTheCopy) {
  schreiben();
  aendern(u"UPDATE Namen_DS SET Namen = ? WHERE Quelle = 3 AND Art = 'V'"_s, {dao::Value(QString(200, u'k'))});
  aendern(u"INSERT INTO Namen_DS (Quelle, Ziel, Art, Namen, Stellung, Ursprung) VALUES (3, 7, 'V', ?, 9, 'D')"_s,
          {dao::Value(QString(200, u'l'))});
  oeffnen();
  ASSERT_TRUE(QFile::exists(uw::Kopie(pfad())));
  {
    // The copy is the file before the conversion: the name links are there.
    dao::Database kopie = dao::engine().defaultWorkspace().openDatabase(uw::Kopie(pfad()));
    dao::Recordset rs = kopie.openRecordset(u"SELECT Count(*) FROM Namen_DS WHERE Quelle = 3"_s, dao::RecordsetType::Snapshot);
    EXPECT_EQ(rs.value(0).toInt(), 4);
    rs.close();
    EXPECT_FALSE(kopie.tableDef(u"Daten"_s).hasField(u"GIVN"_s));
    kopie.close();
  }
  EXPECT_TRUE(gesehen.contains(
      u"Hinweis "_s + Sprachemodul::Text_holen(uw::kNicht_alles_umgewandelt).replace(u"###"_s, pfad()) +
      uw::Kopie(pfad())));
  // The others are converted; this one has its fallback list text.
  EXPECT_EQ(wert(u"SELECT GIVN FROM Daten WHERE Counter = 1"_s).toString(), u"Hans Peter"_s);
  EXPECT_TRUE(wert(u"SELECT GIVN FROM Daten WHERE Counter = 3"_s).isNull());
  EXPECT_EQ(wert(u"SELECT Listentext FROM Daten WHERE Counter = 3"_s).toString(), u"Karl Stein "_s);
}

// A person field that could not be added fails every person's save as a whole: no person
// gets some of its names, each gets its fallback list text, and the copy stays.
TEST_F(Umwandlung, AFieldThatCouldNotBeAddedFailsEverySaveWhole) {
  schreiben();
  db::Version4_umwandeln = [&](db::Hostdatenbank& stand, QString& o, QString& d, qint16 f,
                               const db::Upgradeanzeige& a) {
    // The conversion's first writes add the person fields; the eleventh is `Familienname`.
    dao::write_hooks::failWrite(stand.Datenbank, 11, SQLITE_CONSTRAINT);
    uw::Version4_umwandeln(stand, o, d, f, a);
  };
  oeffnen();
  EXPECT_TRUE(QFile::exists(uw::Kopie(pfad())));
  for (int person = 1; person <= 4; ++person) {
    SCOPED_TRACE(person);
    EXPECT_TRUE(wert(u"SELECT GIVN FROM Daten WHERE Counter = ?"_s, {person}).isNull());
    EXPECT_TRUE(wert(u"SELECT SURN FROM Daten WHERE Counter = ?"_s, {person}).isNull());
  }
  EXPECT_EQ(wert(u"SELECT Listentext FROM Daten WHERE Counter = 2"_s).toString(), u"Anna Schulz "_s);
}

// A full disk in the event pass takes the transaction: the file as the conversion found it.
TEST_F(Umwandlung, AFullDiskEndsItAndLeavesTheFileAsItWas) {
  schreiben();
  {
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(pfad());
    for (int i = 100; i < 2100; ++i)
      datei.execute(u"INSERT INTO Ereignis (Counter, Art, Kurztext, Datum_von) VALUES (?, 12, ?, ?)"_s,
                    {i, QString(200, u'e'), QDate(1900, 1, 1)});
    datei.close();
  }
  db::Version4_umwandeln = [&](db::Hostdatenbank& stand, QString& o, QString& d, qint16 f,
                               const db::Upgradeanzeige& a) {
    // The conversion works on the upgrade's copy of the file.
    dao::testing_hooks::setPageLimit(stand.Datenbank.name(), dao::testing_hooks::pageCount(stand.Datenbank) + 20);
    uw::Version4_umwandeln(stand, o, d, f, a);
  };
  try {
    oeffnen();
    ADD_FAILURE() << "opened";
  } catch (const dao::Error& e) {
    EXPECT_EQ(e.number(), db::kNicht_aktualisiert);
  }
  dao::testing_hooks::setPageLimit(db::Arbeitskopie::Name(pfad()), 0);
  db::Version4_umwandeln = uw::Version4_umwandeln;
  db::Datenbanken_schliessen({});
  EXPECT_FALSE(QFile::exists(uw::Kopie(pfad())));
  {
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(pfad());
    EXPECT_TRUE(datei.hasTable(u"Namen_DS"_s));
    EXPECT_TRUE(datei.tableDef(u"Daten"_s).hasField(u"Vnamen"_s));
    EXPECT_FALSE(datei.tableDef(u"Daten"_s).hasField(u"GIVN"_s));
    datei.close();
  }
  // The next open converts completely.
  neu_beginnen();
  db::Meldung9951_gezeigt = false;
  oeffnen();
  EXPECT_EQ(wert(u"SELECT GIVN FROM Daten WHERE Counter = 1"_s).toString(), u"Hans Peter"_s);
}

// A folder in the copy's place: nothing is converted.
TEST_F(Umwandlung, ACopyThatCannotBeWrittenStopsItFirst) {
  schreiben();
  ASSERT_TRUE(QDir().mkpath(uw::Kopie(pfad()) + u"/voll"_s));
  try {
    oeffnen();
    ADD_FAILURE() << "opened";
  } catch (const dao::Error& e) {
    EXPECT_EQ(e.number(), uw::kKopie_fehlgeschlagen);
    EXPECT_TRUE(e.description().startsWith(
        Sprachemodul::Text_holen(uw::kKopie_fehlgeschlagen).replace(u"###"_s, pfad())));
  }
  db::Datenbanken_schliessen({});
  dao::Database datei = dao::engine().defaultWorkspace().openDatabase(pfad());
  EXPECT_TRUE(datei.hasTable(u"Namen_DS"_s));
  EXPECT_FALSE(datei.tableDef(u"Daten"_s).hasField(u"GIVN"_s));
  datei.close();
}

// A failed compaction leaves the converted file under its name; the copy stays.
TEST_F(Umwandlung, AFailedCompactionKeepsTheConvertedFileAndTheCopy) {
  schreiben();
  uw::Datei_reparieren_und_verdichten = [](const QString& p) { throw dao::Error(3049, p); };
  oeffnen();
  EXPECT_TRUE(QFile::exists(uw::Kopie(pfad())));
  EXPECT_EQ(db::Datenbankdatei, u"Alt.KV5"_s);
  EXPECT_EQ(wert(u"SELECT GIVN FROM Daten WHERE Counter = 1"_s).toString(), u"Hans Peter"_s);
  EXPECT_EQ(gesehen.filter(u"Hinweis"_s).size(), 2);
}

// For a person to look at: the progress form as a program shows it, grabbed in the person
// pass (10 to 30 %); the messages before and after it are left out.
TEST_F(Umwandlung, Screenshot) {
  schreiben();
  const db::Upgradeanzeige& echt = db::Importform_anzeige();
  QImage bild;
  int balken = 0;
  db::Upgradeanzeige anzeige = echt;
  anzeige.Meldung = [] {};
  anzeige.Hinweis = [](const QString&) {};
  anzeige.Info = [&](const QString& text) {
    echt.Info(text);
    if (text != u"20,00 %"_s) return;
    Importform& form = forms::form<Importform>();
    form.Refresh();
    balken = form.Update.Value();
    bild = testing_support::saveScreenshot(form, u"umwandlung_personen"_s);
  };
  QString ordner = familien(), name = u"Alt.KV5"_s;
  db::Datenbank_oeffnen(db::Modulstand, ordner, name, 0, anzeige);
  ASSERT_FALSE(bild.isNull()) << "no grab in the person pass";
  EXPECT_EQ(balken, 20);
  EXPECT_EQ(forms::loadedForm<Importform>(), nullptr) << "the form stays after the conversion";
  EXPECT_EQ(wert(u"SELECT GIVN FROM Daten WHERE Counter = 1"_s).toString(), u"Hans Peter"_s);
}

}  // namespace
