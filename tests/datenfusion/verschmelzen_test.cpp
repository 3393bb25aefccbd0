// The merge without the wizard: pairs of rows built in the test, a source row merged into a
// target row in edit, the conflict report it gives and the keyword that stores it.
#include "datenfusion/austausch/verschmelzen.h"

#include "database/datenbankmodul_50.h"
#include "database/schema.h"
#include "datenfusion/austausch/datensatzarten.h"
#include "datenfusion/austausch/uebertragung.h"
#include "hostkit/host_databases.h"
#include "hostkit/target_sample.h"
#include "platform/dao/engine.h"
#include "platform/dao/write_hooks.h"
#include "platform/richtext/text.h"
#include "platform/system/error.h"
#include "platform/values/clock.h"
#include "runtime/sprachemodul.h"
#include "tests/datenfusion/austausch_fixture.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;
using austausch_test::Austauschfixture;
using Zeile = hostkit::FieldValues;
using dao::FieldType;

// The tables that leeren empties in both the source and the target, so each test starts from empty
// tables and only the rows it adds itself.
const QString kTabellen[] = {u"Daten"_s,  u"Ereignis"_s, u"Namen"_s,     u"Ort"_s,          u"Dokument"_s,
                             u"Adressen"_s, u"Bilder"_s, u"Notiz"_s,     u"Stichwort"_s,    u"Stichwort_DS"_s,
                             u"Ereignis_DS"_s, u"Daten_DS"_s};

// Stands for Null wherever a row or an expectation needs it.
const dao::Value kNull;

// Reads the value as rich text and returns its plain text. It is applied to rich and plain memos
// alike, so expectations compare content and ignore formatting.
QString Klartext(const dao::Value& memo) { return richtext::plainText(richtext::readContent(memo.toString())); }

// The lines of a report after text 1229, by field.
std::map<QString, QString> Zeilen(const QString& bericht) {
  // Parses a report into field → value. Each line after the heading is split at its first " = ",
  // so "SURN = Mueller" gives SURN → Mueller.
  std::map<QString, QString> zeilen;
  QStringList teile = bericht.split(u"\r\n"_s);
  // The heading must come first. A report with no conflicts is the heading alone and yields an
  // empty map.
  EXPECT_EQ(teile.takeFirst(), Sprachemodul::Text_holen(1229));
  for (const QString& teil : teile) {
    const qsizetype gleich = teil.indexOf(u" = "_s);
    // indexOf gives -1 when " = " is missing and 0 when a line starts with it, and both fail here.
    EXPECT_GT(gleich, 0) << teil.toStdString();
    // A field named on two lines fails the test rather than letting the later value overwrite the
    // earlier one silently.
    EXPECT_FALSE(zeilen.contains(teil.left(gleich))) << "reported twice: " << teil.toStdString();
    // mid(gleich + 3) skips the three characters of " = ".
    zeilen[teil.left(gleich)] = teil.mid(gleich + 3);
  }
  return zeilen;
}

// Opens the target sample and empties every table on both sides, so each test builds exactly the
// rows it compares.
class Verschmelzung : public Austauschfixture {
 protected:
  Verschmelzung() {
    // Has to come before leeren, because leeren reaches the target through Z(), the database this
    // call opens.
    Ziel_oeffnen(hostkit::kTargetSampleName.toString());
    leeren();
  }

  void leeren() {
    for (const QString& tabelle : kTabellen) {
      db::aktuelleDatenbank.execute(u"DELETE FROM "_s + tabelle);
      Z().execute(u"DELETE FROM "_s + tabelle);
    }
    // Leaves the key map empty, so no link resolves to a carried-over record unless a test sets
    // entries itself.
    austausch.Zuordnung.leeren();
  }

  dao::Database& Z() { return austausch.Ziel.Datenbank; }
  // Dereferences the lookup without a check, so the letter must be one of the known kinds.
  static const Datensatzarten::Art& Art(char16_t buchstabe) {
    return *Datensatzarten::von_Buchstabe(QStringView(&buchstabe, 1));
  }
  static QString Tabelle(char16_t buchstabe) { return QString::fromUtf16(Art(buchstabe).tabelle); }
  // q writes a row into the source, the current database; z writes one into the target.
  void q(const QString& tabelle, const Zeile& zeile) { hostkit::hostTable(db::aktuelleDatenbank, tabelle).add(zeile); }
  void z(const QString& tabelle, const Zeile& zeile) { hostkit::hostTable(Z(), tabelle).add(zeile); }

  // Merges source row Counter quelle into target row Counter ziel, as the transfer does: the
  // target's table recordset on the row and in edit, stored afterwards. With `speichern` the
  // report goes to fehlerspeichern before the row is stored.
  QString verschmelzen(char16_t buchstabe, qint64 quelle, qint64 ziel, bool speichern = false) {
    // The source row is opened by its Counter as a dynaset and stays open until after the target
    // row is stored.
    dao::Recordset zeile = db::aktuelleDatenbank.openRecordset(
        u"SELECT * FROM ["_s + Tabelle(buchstabe) + u"] WHERE Counter = "_s + QString::number(quelle),
        dao::RecordsetType::Dynaset);
    // The kind's table recordset in the target is positioned with a seek on the Counter index. The
    // key goes in as a currency value.
    dao::Recordset& tabelle = Art(buchstabe).in(austausch.Ziel);
    tabelle.setIndex(u"Counter"_s);
    tabelle.seek(u"="_s, {dao::Value::fromCurrency(static_cast<double>(ziel))});
    EXPECT_FALSE(tabelle.noMatch());
    // zusammenfuehren writes into this edit buffer; nothing reaches the target until update below.
    tabelle.edit();
    const QString bericht = Verschmelzen::zusammenfuehren(austausch, buchstabe, zeile, tabelle);
    // The report is stored while the target row is still in edit. The next check shows that
    // storing it must not end that edit, otherwise the merged values would be lost.
    if (speichern) Verschmelzen::fehlerspeichern(austausch, bericht, tabelle, buchstabe);
    EXPECT_EQ(tabelle.editMode(), dao::EditMode::Editing);
    tabelle.update();
    // Closed only after update, so the source row stays readable for the whole merge.
    zeile.close();
    return bericht;
  }
  // A pair of rows of one table, both Counter 1, merged.
  QString Paar(char16_t buchstabe, const Zeile& quelle, const Zeile& ziel, bool speichern = false) {
    // Only this kind's table is emptied on both sides, so repeated pairs in one test never see
    // each other's rows.
    db::aktuelleDatenbank.execute(u"DELETE FROM ["_s + Tabelle(buchstabe) + u']');
    Z().execute(u"DELETE FROM ["_s + Tabelle(buchstabe) + u']');
    Zeile mit_Schluessel_q = quelle, mit_Schluessel_z = ziel;
    // Both rows get Counter 1 at the front, and verschmelzen then pairs source 1 with target 1.
    mit_Schluessel_q.insert(mit_Schluessel_q.begin(), {u"Counter"_s, 1});
    mit_Schluessel_z.insert(mit_Schluessel_z.begin(), {u"Counter"_s, 1});
    q(Tabelle(buchstabe), mit_Schluessel_q);
    z(Tabelle(buchstabe), mit_Schluessel_z);
    return verschmelzen(buchstabe, 1, 1, speichern);
  }
  // Reads one field of a target row after the merge. A missing row gives Null rather than failing.
  dao::Value Wert(char16_t buchstabe, const QString& feld, qint64 counter = 1) {
    dao::Recordset rs = Z().openRecordset(u"SELECT ["_s + feld + u"] FROM ["_s + Tabelle(buchstabe) +
                                          u"] WHERE Counter = "_s + QString::number(counter));
    const dao::Value wert = rs.eof() ? dao::Value() : rs.value(0);
    rs.close();
    return wert;
  }
};

// A report holding exactly these lines.
QString Bericht(std::initializer_list<QString> zeilen) {
  // The expected report: text 1229, then each line after a CR LF. An empty list gives the heading
  // alone, which is what a merge without conflicts returns.
  QString bericht = Sprachemodul::Text_holen(1229);
  for (const QString& zeile : zeilen) bericht += u"\r\n"_s + zeile;
  return bericht;
}

// Five fields times 3 targets times 4 sources gives 60 merges. A source 0 counts as no value, but
// a target 0 is a value. Target 0 with source 7 reports "GJahr = 7" and keeps 0; target Null with
// source 7 takes 7.
TEST_F(Verschmelzung, NumberFieldsOfEveryKindThatMergesThem) {
  const dao::Value ziele[] = {kNull, 0, 5};
  const dao::Value quellen[] = {kNull, 0, 5, 7};
  // One byte or integer field of each kind that merges numbers.
  const struct {
    char16_t art;
    const char16_t* feld;
  } felder[] = {{u'D', u"GJahr"}, {u'D', u"STag"}, {u'E', u"vJahr"}, {u'U', u"Level"}, {u'B', u"vMonat"}};
  for (const auto& f : felder) {
    const QString feld = QString::fromUtf16(f.feld);
    for (const dao::Value& ziel : ziele)
      for (const dao::Value& quelle : quellen) {
        SCOPED_TRACE((QString(QChar(f.art)) + u' ' + feld + u" target "_s + ziel.debugText() + u" source "_s +
                     quelle.debugText()).toStdString());
        const QString bericht = Paar(f.art, {{feld, quelle}}, {{feld, ziel}});
        // Null and 0 alike mean the source has nothing to give.
        const bool quelle_hat = !quelle.isNull() && quelle.toInt() != 0;
        // A conflict needs a source value and a target that is not Null and differs, so an equal 5
        // against 5 reports nothing.
        const bool Konflikt = quelle_hat && !ziel.isNull() && ziel.toInt() != quelle.toInt();
        EXPECT_EQ(bericht, Konflikt ? Bericht({feld + u" = "_s + quelle.toString()}) : Bericht({}));
        // The target takes the source's value only when the target is Null; otherwise it keeps its
        // own.
        const dao::Value erwartet = quelle_hat && ziel.isNull() ? quelle : ziel;
        EXPECT_EQ(Wert(f.art, feld).isNull(), erwartet.isNull());
        if (!erwartet.isNull()) {
          EXPECT_EQ(Wert(f.art, feld).toInt(), erwartet.toInt());
        }
      }
  }
}

// In these four kinds a Marker of 7 merged into Null gives no line and the target stays Null.
TEST_F(Verschmelzung, NumberFieldsOfKindsThatLeaveThemAreUntouched) {
  for (const char16_t art : {u'A', u'R', u'S', u'O'}) {
    SCOPED_TRACE((QString(QChar(art))).toStdString());
    EXPECT_EQ(Paar(art, {{u"Marker"_s, 7}}, {{u"Marker"_s, kNull}}), Bericht({}));
    EXPECT_TRUE(Wert(art, u"Marker"_s).isNull());
  }
}

// Text is compared exactly. "müller" and "Mueller" both conflict with "Müller". A blank source
// counts as no value, but a blank target is a value that blocks the fill.
TEST_F(Verschmelzung, TextFieldsComparedExactly) {
  const dao::Value ziele[] = {kNull, u""_s, u" "_s, u"Müller"_s};
  const dao::Value quellen[] = {kNull, u" "_s, u"Müller"_s, u"müller"_s, u"Mueller"_s};
  // A text field of each kind; those that take no empty text skip that target.
  const struct {
    char16_t art;
    const char16_t* feld;
    bool leer_moeglich;
  } felder[] = {{u'D', u"SURN", true},      {u'E', u"Kurztext", false}, {u'N', u"Namen", false},
                {u'O', u"Name", false},     {u'U', u"Anmerkung", true}, {u'A', u"Stadt", false},
                {u'B', u"bildfile", false}, {u'R', u"Name", false},     {u'S', u"Stichwort", false}};
  for (const auto& f : felder) {
    const QString feld = QString::fromUtf16(f.feld);
    for (const dao::Value& ziel : ziele) {
      // Skips the empty-text target for fields that cannot store it.
      if (ziel == dao::Value(u""_s) && !f.leer_moeglich) continue;
      for (const dao::Value& quelle : quellen) {
        SCOPED_TRACE((QString(QChar(f.art)) + u' ' + feld + u" target "_s + ziel.debugText() + u" source "_s +
                     quelle.debugText()).toStdString());
        const QString bericht = Paar(f.art, {{feld, quelle}}, {{feld, ziel}});
        // Trimming makes a source of one blank count as no value.
        const bool quelle_hat = !quelle.isNull() && !quelle.toString().trimmed().isEmpty();
        const bool Konflikt = quelle_hat && !ziel.isNull() && ziel.toString() != quelle.toString();
        EXPECT_EQ(bericht, Konflikt ? Bericht({feld + u" = "_s + quelle.toString()}) : Bericht({}));
        const dao::Value erwartet = quelle_hat && ziel.isNull() ? quelle : ziel;
        // The whole value is compared, so Null and empty text stay distinct.
        EXPECT_EQ(Wert(f.art, feld), erwartet);
      }
    }
  }
}

// Each case runs with speichern, so fehlerspeichern also runs for every report. In the death-text
// case the rows name SDatum first, yet the report lists SURN first. A Boolean false from the
// source counts as a value and is reported.
TEST_F(Verschmelzung, TheEdgeCasesOfPersons) {
  const struct {
    const char* fall;
    Zeile quelle, ziel;
    QString bericht;
    QString feld;
    dao::Value danach;
  } faelle[] = {
      {"another spelling is reported", {{u"SURN"_s, u"Mueller"_s}}, {{u"SURN"_s, u"Müller"_s}},
       Bericht({u"SURN = Mueller"_s}), u"SURN"_s, u"Müller"_s},
      {"an empty given name is a value", {{u"GIVN"_s, u"Hans"_s}}, {{u"GIVN"_s, u""_s}}, Bericht({u"GIVN = Hans"_s}),
       u"GIVN"_s, u""_s},
      {"a blank given name is a value", {{u"GIVN"_s, u"Hans"_s}}, {{u"GIVN"_s, u" "_s}}, Bericht({u"GIVN = Hans"_s}),
       u"GIVN"_s, u" "_s},
      {"no given name takes the source's", {{u"GIVN"_s, u"Hans"_s}}, {{u"GIVN"_s, kNull}}, Bericht({}), u"GIVN"_s,
       u"Hans"_s},
      {"year 0 is a value", {{u"GJahr"_s, 1850}}, {{u"GJahr"_s, 0}}, Bericht({u"GJahr = 1850"_s}), u"GJahr"_s, 0},
      {"a source year 0 changes nothing", {{u"GJahr"_s, 0}}, {{u"GJahr"_s, 1849}}, Bericht({}), u"GJahr"_s, 1849},
      {"a differing death text in field order", {{u"SDatum"_s, u"1900"_s}, {u"SURN"_s, u"B"_s}},
       {{u"SDatum"_s, u"1901"_s}, {u"SURN"_s, u"A"_s}}, Bericht({u"SURN = B"_s, u"SDatum = 1900"_s}), u"SDatum"_s,
       u"1901"_s},
      {"Lebt stays, but a differing one is reported", {{u"Lebt"_s, false}}, {{u"Lebt"_s, true}},
       Bericht({u"Lebt = False"_s}), u"Lebt"_s, true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    EXPECT_EQ(Paar(u'D', f.quelle, f.ziel, true), f.bericht);
    // Compared as text because the expected values mix types.
    EXPECT_EQ(Wert(u'D', f.feld).toString(), f.danach.toString());
  }
}

// Equal rows, including equal blank memos, give only the heading.
TEST_F(Verschmelzung, EqualRowsGiveNoReportAndNoKeyword) {
  const Zeile zeile = {{u"SURN"_s, u"Müller"_s}, {u"GJahr"_s, 1850}, {u"Memo"_s, u" "_s}};
  for (const char16_t art : {u'D', u'S'}) {
    // For kind S the row is a keyword row, because Stichwort has none of the person's fields.
    const Zeile z = art == u'D' ? zeile : Zeile{{u"Stichwort"_s, u"Gleich"_s}};
    EXPECT_EQ(Paar(art, z, z, true), Sprachemodul::Text_holen(1229));
  }
  // No link rows means fehlerspeichern stored nothing for the two heading-only reports.
  EXPECT_EQ(Z().openRecordset(u"SELECT COUNT(*) FROM Stichwort_DS"_s).value(0).toInt(), 0);
  // The one keyword is the S pair's own target row, which no later Paar deletes.
  EXPECT_EQ(Z().openRecordset(u"SELECT COUNT(*) FROM Stichwort"_s).value(0).toInt(), 1);  // the merged one
}

// The target memo ends in bold and the source memo is italic, so the format of the joined text
// shows whose formatting it took.
constexpr const char* kFettesZiel = R"({\rtf1\ansi{\fonttbl{\f0\fswiss Arial;}}\f0\fs20 Alt {\b fett}\par})";
constexpr const char* kKursiveQuelle = R"({\rtf1\ansi{\fonttbl{\f0\fswiss Arial;}}\f0\fs20\i Neu\par})";

TEST_F(Verschmelzung, MemosAreJoinedInTheTargetsFormatting) {
  Paar(u'E', {{u"Text"_s, QString::fromLatin1(kKursiveQuelle)}}, {{u"Text"_s, QString::fromLatin1(kFettesZiel)}});
  const richtext::Document dokument = richtext::readContent(Wert(u'E', u"Text"_s).toString());
  EXPECT_EQ(richtext::plainText(dokument), u"Alt fettNeu"_s);
  // The appended text takes the bold of the target's end, not the source's italic.
  const auto& lauf = std::get<richtext::Run>(dokument.paragraphs.front().inlines.back());
  EXPECT_TRUE(lauf.text.endsWith(u"Neu"_s));
  EXPECT_TRUE(lauf.format.bold);
  EXPECT_FALSE(lauf.format.italic);

  // A blank target memo takes the source's as it is, formatting and all.
  for (const dao::Value& leer : {dao::Value(u" "_s), kNull}) {
    Paar(u'E', {{u"Text"_s, QString::fromLatin1(kKursiveQuelle)}}, {{u"Text"_s, leer}});
    EXPECT_EQ(Wert(u'E', u"Text"_s).toString(), QString::fromLatin1(kKursiveQuelle));
  }
  // A source memo without a value leaves the target's as stored; a blank one is appended as
  // any other text is.
  const struct {
    const char* fall;
    dao::Value quelle;
    QString danach;
  } kQuellen[] = {
      {"no value", kNull, u"Alt fett"_s},
      {"one blank", u" "_s, u"Alt fett "_s},
      {"blanks", u"   "_s, u"Alt fett   "_s},
  };
  for (const auto& fall : kQuellen) {
    SCOPED_TRACE(fall.fall);
    Paar(u'E', {{u"Text"_s, fall.quelle}}, {{u"Text"_s, QString::fromLatin1(kFettesZiel)}});
    EXPECT_EQ(Klartext(Wert(u'E', u"Text"_s)), fall.danach);
  }
}

// The target memo holds a table row and a picture group. Appending the source text must keep both
// in the stored RTF.
TEST_F(Verschmelzung, APicturedTableInTheTargetsMemoStays) {
  const QString mit_Bild_und_Tabelle = QString::fromLatin1(
      R"({\rtf1\ansi{\fonttbl{\f0\fswiss Arial;}}\f0\fs20 Vorher\par)"
      R"(\trowd\cellx1000\cellx2000 A\cell B\cell\row)"
      R"({\pict\pngblip\picw1\pich1 89504e470d0a1a0a}Nachher\par})");
  Paar(u'S', {{u"Text"_s, u"Quelle"_s}}, {{u"Text"_s, mit_Bild_und_Tabelle}});
  const QString danach = Wert(u'S', u"Text"_s).toString();
  EXPECT_TRUE(danach.contains(u"\\pict"_s));
  EXPECT_TRUE(danach.contains(u"89504e470d0a1a0a"_s));
  EXPECT_TRUE(danach.contains(u"\\cell"_s) && danach.contains(u"\\row"_s));
  // The plain text ends in "NachherQuelle", so the source text went after the last paragraph of
  // the target.
  EXPECT_TRUE(Klartext(danach).endsWith(u"NachherQuelle"_s)) << Klartext(danach).toStdString();
}

// Memo is joined, giving "AltNeu". OnlineMemo keeps the target's text and is reported. NameNOTE
// differs only by surrounding blanks, so it stays " Notiz " and produces no line.
TEST_F(Verschmelzung, APersonsMemoIsAppendedOnceAndItsOtherMemosOnlyReported) {
  const QString bericht = Paar(u'D', {{u"Memo"_s, u"Neu"_s}, {u"OnlineMemo"_s, u"Online neu"_s}, {u"NameNOTE"_s, u"Notiz"_s}},
                               {{u"Memo"_s, u"Alt"_s}, {u"OnlineMemo"_s, u"Online alt"_s}, {u"NameNOTE"_s, u" Notiz "_s}});
  EXPECT_EQ(Klartext(Wert(u'D', u"Memo"_s)), u"AltNeu"_s);
  EXPECT_EQ(Wert(u'D', u"OnlineMemo"_s).toString(), u"Online alt"_s);
  EXPECT_EQ(Wert(u'D', u"NameNOTE"_s).toString(), u" Notiz "_s);
  // The same plain text, blanks aside, is no difference.
  EXPECT_EQ(bericht, Bericht({u"OnlineMemo = Online neu"_s}));
}

// A note's path is handled like a text field with one difference: a blank target " " takes the
// source path instead of blocking it.
TEST_F(Verschmelzung, PathsOfNotesAndDocuments) {
  // A note's path is merged as a text: a target without one takes the source's.
  const struct {
    dao::Value quelle, ziel, danach;
    QString bericht;
  } faelle[] = {
      {u"C:/neu.doc"_s, u" "_s, u"C:/neu.doc"_s, Bericht({})},
      {u"C:/neu.doc"_s, kNull, u"C:/neu.doc"_s, Bericht({})},
      {u"C:/neu.doc"_s, u"C:/alt.doc"_s, u"C:/alt.doc"_s, Bericht({u"Dateipfad = C:/neu.doc"_s})},
      {u" "_s, u"C:/alt.doc"_s, u"C:/alt.doc"_s, Bericht({})},
      {u"C:/alt.doc"_s, u"C:/alt.doc"_s, u"C:/alt.doc"_s, Bericht({})},
  };
  // A blank source path counts as no value, and equal paths report nothing.
  for (const auto& f : faelle) {
    SCOPED_TRACE((f.quelle.debugText() + u" into "_s + f.ziel.debugText()).toStdString());
    EXPECT_EQ(Paar(u'R', {{u"Dateipfad"_s, f.quelle}}, {{u"Dateipfad"_s, f.ziel}}), f.bericht);
    EXPECT_EQ(Wert(u'R', u"Dateipfad"_s), f.danach);
  }
  // A document's path stays; a differing one is reported.
  EXPECT_EQ(Paar(u'U', {{u"Dateipfad"_s, u"C:/neu.doc"_s}}, {{u"Dateipfad"_s, u"C:/alt.doc"_s}}),
            Bericht({u"Dateipfad = C:/neu.doc"_s}));
  // The document keeps its own path even though the two differ.
  EXPECT_EQ(Wert(u'U', u"Dateipfad"_s).toString(), u"C:/alt.doc"_s);
}

// Letters the target lacks are appended and letters already present are dropped. "VN" + "NGT"
// gives "VNGT" and "V" + "NN" gives "VN". The comparison is case-sensitive, so "vn" + "VN" gives
// "vnVN". A target with blanks and a Null source is trimmed to "VN". No case reports anything.
TEST_F(Verschmelzung, OccurrenceLettersAreJoined) {
  const struct {
    dao::Value ziel, quelle;
    QString danach;
  } faelle[] = {
      {u"VN"_s, u"NGT"_s, u"VNGT"_s}, {u"V"_s, u"NN"_s, u"VN"_s},  {u" "_s, u" "_s, u" "_s},
      {u" VN "_s, kNull, u"VN"_s},    {kNull, u"G"_s, u"G"_s},     {u"vn"_s, u"VN"_s, u"vnVN"_s},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE((f.ziel.debugText() + u" + "_s + f.quelle.debugText()).toStdString());
    EXPECT_EQ(Paar(u'N', {{u"Vorkommen"_s, f.quelle}}, {{u"Vorkommen"_s, f.ziel}}), Bericht({}));
    EXPECT_EQ(Wert(u'N', u"Vorkommen"_s).toString(), f.danach);
  }
}

// Deletes the event types from 900 up on both sides, then gives 901 a different name in each, so
// the report shows which side's name it uses.
TEST_F(Verschmelzung, ADifferingTypeIsNamedInTheSourcesWords) {
  for (const dao::Database& d : {db::aktuelleDatenbank, Z()}) d.execute(u"DELETE FROM Ereignisdb WHERE [Index] >= 900"_s);
  db::aktuelleDatenbank.execute(u"INSERT INTO Ereignisdb ([Index], Art) VALUES (901, 'Auswanderung')"_s);
  Z().execute(u"INSERT INTO Ereignisdb ([Index], Art) VALUES (901, 'Emigration')"_s);
  // 901 against 902 is reported by the source's name for 901, and the target keeps 902.
  EXPECT_EQ(Paar(u'E', {{u"Art"_s, 901}}, {{u"Art"_s, 902}}), Bericht({u"Art = Auswanderung"_s}));
  EXPECT_EQ(Wert(u'E', u"Art"_s).toInt(), 902);
  // Kind U resolves its type in the same way.
  EXPECT_EQ(Paar(u'U', {{u"Art"_s, 901}}, {{u"Art"_s, 3}}), Bericht({u"Art = Auswanderung"_s}));
  // A type the source's event types lack shows its number.
  EXPECT_EQ(Paar(u'E', {{u"Art"_s, 903}}, {{u"Art"_s, 902}}), Bericht({u"Art = 903"_s}));
}

// Every field of every kind: a pair differing in all of them, then one side without values.
// Afterwards each field of the target holds the source's value, or its own with a line, or
// its own because the source has none, or is one of the fields a merge does not report.
TEST_F(Verschmelzung, NoDifferenceIsLostWithoutATrace) {
  // The fields a merge leaves without a line, by kind (the key map is empty here, so no link
  // leads to a carried-over record).
  const std::map<char16_t, std::set<QString>> nicht_gemeldet = {
      {u'D', {u"Counter"_s, u"Status"_s, u"Vater"_s, u"Mutter"_s, u"Bild"_s, u"Notiz"_s, u"Ort"_s, u"GOrt"_s, u"SOrt"_s, u"erfasst"_s,
              u"geaendert"_s, u"Markierung"_s, u"Plausgeburt"_s, u"Kekuel"_s, u"NNSoundex"_s, u"VNSoundex"_s, u"Marker"_s, u"GUID"_s,
              u"OnlineDB"_s, u"OnlineabfrageDB"_s, u"OnlineDate"_s, u"Ahnentafel"_s, u"Onlinemarkierung"_s, u"Druck"_s}},
      {u'E', {u"Counter"_s, u"Status"_s, u"Level"_s, u"Chronik"_s, u"Bild"_s, u"Ort"_s, u"Notiz"_s, u"erfasst"_s, u"geaendert"_s,
              u"Markierung"_s, u"Marker"_s, u"vSort"_s, u"bSort"_s, u"Druck"_s}},
      {u'N', {u"Counter"_s, u"Status"_s, u"Vorkommen"_s, u"Obername"_s, u"Ort"_s, u"Notiz"_s, u"Markierung"_s, u"Soundex"_s, u"Druck"_s,
              u"Marker"_s}},
      {u'O', {u"Counter"_s, u"Status"_s, u"OberOrt"_s, u"Bild"_s, u"Notiz"_s, u"Markierung"_s, u"Soundex"_s, u"Marker"_s, u"Druck"_s}},
      {u'U', {u"Counter"_s, u"Status"_s, u"oberdoc"_s, u"Bild"_s, u"Ort"_s, u"Notiz"_s, u"erfasst"_s, u"geaendert"_s, u"Markierung"_s,
              u"Marker"_s, u"vSort"_s, u"Druck"_s}},
      {u'A', {u"Counter"_s, u"Status"_s, u"Markierung"_s, u"Marker"_s, u"Notiz"_s, u"Ort"_s, u"Druck"_s}},
      {u'B', {u"Counter"_s, u"Status"_s, u"Ort"_s, u"Notiz"_s, u"Markierung"_s, u"Marker"_s, u"Druck"_s}},
      {u'R', {u"Counter"_s, u"Status"_s, u"OberNotiz"_s, u"erfasst"_s, u"geaendert"_s, u"Markierung"_s, u"Marker"_s, u"Druck"_s}},
      {u'S', {u"Counter"_s, u"OberStichwort"_s, u"Markierung"_s, u"erfasst"_s, u"geaendert"_s, u"Marker"_s, u"Druck"_s}},
  };
  // The memo fields whose texts are joined.
  const std::set<std::pair<char16_t, QString>> angehaengt = {
      {u'D', u"Memo"_s}, {u'E', u"Text"_s}, {u'U', u"Text"_s}, {u'A', u"Memo"_s}, {u'S', u"Text"_s}};

  // Looks up each kind's schema by table name and dereferences it, so every kind needs a table in
  // the schema.
  for (const Datensatzarten::Art& art : Datensatzarten::alle()) {
    const Datenbankschema::Table& tabelle = *Datenbankschema::table(Tabelle(art.buchstabe));
    SCOPED_TRACE((Tabelle(art.buchstabe)).toStdString());
    // A value of the field's type, different for each side.
    const auto Wert_fuer = [](const Datenbankschema::Field& f, bool quelle) -> dao::Value {
      const QString name = f.name.toString();
      switch (f.type) {
        case FieldType::Boolean: return quelle;
        case FieldType::Byte: return quelle ? 7 : 5;
        case FieldType::Integer: return quelle ? 1850 : 1851;
        case FieldType::Long: return quelle ? 70000 : 50000;
        case FieldType::Currency: return quelle ? 7 : 5;
        case FieldType::Date: return QDate(quelle ? 2001 : 2002, 1, 1);
        case FieldType::Text: {
          const QString text = (quelle ? u"Q"_s : u"Z"_s) + name;
          // Texts are cut to the field's size so the insert fits. A size of 0 leaves them uncut.
          return f.size > 0 ? text.left(f.size) : text;
        }
        case FieldType::Memo: return (quelle ? u"Quelltext "_s : u"Zieltext "_s) + name;
        default: return kNull;
      }
    };
    // Counter is left out here because pruefen puts it first in each row.
    Zeile quelle, ziel, leer;
    for (const Datenbankschema::Field& f : tabelle.fields) {
      if (f.name == u"Counter") continue;
      quelle.emplace_back(f.name.toString(), Wert_fuer(f, true));
      ziel.emplace_back(f.name.toString(), Wert_fuer(f, false));
      leer.emplace_back(f.name.toString(), kNull);
    }
    // The row as stored: a yes/no field holds no Null.
    const auto gespeichert = [&](const dao::Database& d) {
      dao::Recordset rs = d.openRecordset(u"SELECT * FROM ["_s + Tabelle(art.buchstabe) + u"] WHERE Counter = 1"_s);
      Zeile zeile;
      for (const Datenbankschema::Field& f : tabelle.fields)
        if (f.name != u"Counter") zeile.emplace_back(f.name.toString(), rs.value(f.name.toString()));
      rs.close();
      return zeile;
    };
    // Compares every field of one stored pair against the report, in schema order.
    const auto pruefen = [&](const Zeile& quellzeile, const Zeile& zielzeile, const char* fall) {
      SCOPED_TRACE(fall);
      for (const dao::Database& d : {db::aktuelleDatenbank, Z()}) d.execute(u"DELETE FROM ["_s + Tabelle(art.buchstabe) + u']');
      Zeile mit_q = quellzeile, mit_z = zielzeile;
      mit_q.insert(mit_q.begin(), {u"Counter"_s, 1});
      mit_z.insert(mit_z.begin(), {u"Counter"_s, 1});
      q(Tabelle(art.buchstabe), mit_q);
      z(Tabelle(art.buchstabe), mit_z);
      // Both rows come back in schema order, so index i names the same field on each side.
      const Zeile q_zeile = gespeichert(db::aktuelleDatenbank), z_zeile = gespeichert(Z());
      // Keyed without regard to case: the report names a field as the target's table spells it.
      std::map<QString, QString> zeilen;
      // Lowercases the report's field names so the lookup below matches the schema spelling.
      for (const auto& [feld, wert] : Zeilen(verschmelzen(art.buchstabe, 1, 1))) zeilen[feld.toLower()] = wert;
      for (size_t i = 0; i < q_zeile.size(); ++i) {
        const QString& feld = q_zeile[i].first;
        SCOPED_TRACE((feld).toStdString());
        const dao::Value& q = q_zeile[i].second;
        const dao::Value& z = z_zeile[i].second;
        const dao::Value danach = Wert(art.buchstabe, feld);
        const bool gemeldet = zeilen.contains(feld.toLower());
        // The order of the branches matters. Unreported fields come first, then joined memos with
        // a target value, then equal or absent sources, then fills from the source. Anything left
        // must be reported with the target unchanged.
        if (nicht_gemeldet.at(art.buchstabe).contains(feld)) {
          EXPECT_FALSE(gemeldet);
          // Vorkommen is skipped because its letters are joined and so change on merge.
          if (feld != u"Vorkommen"_s) {
            EXPECT_EQ(danach.toString(), z.toString());
          }
        } else if (angehaengt.contains({art.buchstabe, feld}) && !z.isNull()) {
          // The target text followed by the source text, trimmed, with no line.
          EXPECT_EQ(Klartext(danach), Klartext(z) + Klartext(q).trimmed());
          EXPECT_FALSE(gemeldet);
        } else if (q.isNull() || q.toString() == z.toString()) {
          EXPECT_FALSE(gemeldet);
          EXPECT_EQ(danach.toString(), z.toString());
        } else if (z.isNull() && danach.toString() == q.toString()) {
          EXPECT_FALSE(gemeldet);  // taken from the source
        } else {
          ASSERT_TRUE(gemeldet) << "a difference lost: target " << z.debugText().toStdString() << ", source "
                                << q.debugText().toStdString();
          EXPECT_EQ(danach.toString(), z.toString());
          // Art is skipped because its line names the event type instead of the stored number.
          if (feld != u"Art"_s) {
            EXPECT_EQ(zeilen.at(feld.toLower()), q.toString());
          }
        }
      }
      // Every line must name a field of the table.
      for (const auto& [feld, wert] : zeilen)
        EXPECT_TRUE(std::any_of(q_zeile.begin(), q_zeile.end(), [&](const auto& p) { return p.first.toLower() == feld; }))
            << "a line for no field: " << feld.toStdString();
    };
    // Then an all-Null target, to test the fills, and an all-Null source, to test that nothing is
    // reported or taken.
    pruefen(quelle, ziel, "every field differs");
    pruefen(quelle, leer, "the target has no values");
    pruefen(leer, ziel, "the source has no values");
  }
}

// Adds places on both sides and key-map entries. A positive target key marks a record created in
// the target and a negative one a merge. Place 8 and person 40 have no entry.
class Verschmelzung_mit_Verweisen : public Verschmelzung {
 protected:
  Verschmelzung_mit_Verweisen() {
    q(u"Ort"_s, {{u"Counter"_s, 3}, {u"Name"_s, u"Ulm"_s}});
    q(u"Ort"_s, {{u"Counter"_s, 6}, {u"Name"_s, u"Söflingen"_s}});
    q(u"Ort"_s, {{u"Counter"_s, 8}, {u"Name"_s, u"Blaubeuren"_s}});
    z(u"Ort"_s, {{u"Counter"_s, 4}, {u"Name"_s, u"Milwaukee"_s}});
    z(u"Ort"_s, {{u"Counter"_s, 12}, {u"Name"_s, u" "_s}});  // created for Ulm, not yet copied
    z(u"Ort"_s, {{u"Counter"_s, 20}, {u"Name"_s, u"Soeflingen"_s}});
    z(u"Ort"_s, {{u"Counter"_s, 22}, {u"Name"_s, u"Ulm"_s}});  // the target's own Ulm
    q(u"Daten"_s, {{u"Counter"_s, 2}, {u"Listentext"_s, u"Johann Brenner"_s}});
    austausch.Zuordnung.setzen(5, 3, 12);   // Ulm is created as 12
    austausch.Zuordnung.setzen(5, 6, -20);  // Söflingen is merged into 20
    austausch.Zuordnung.setzen(1, 2, 30);   // the father is created as 30
  }
};

// The line names the source's linked record, then the target's in brackets.
QString Verweiszeile(const QString& feld, const QString& quelle, const QString& ziel) {
  // Uses text 90422 with ### replaced by the target's description of its record.
  return feld + u" = "_s + quelle + u" ("_s + Sprachemodul::Text_holen(90422).replace(u"###"_s, ziel) + u')';
}
// The description used when the target has no record behind the link.
QString keiner() { return Sprachemodul::Text_holen(90423); }
// The description used when the target's record is a different one with the same name.
QString namens(const QString& name) { return Sprachemodul::Text_holen(90424) + u' ' + name; }

TEST_F(Verschmelzung_mit_Verweisen, ALinkIsComparedThroughTheKeyMapAndItsLineNamesBothRecords) {
  // Tracing the second case: source place 3 maps to 12, while the target links to 22, a different
  // Ulm. So the line names Ulm, then "namens Ulm". Vater 2 maps to 30, and the target's 4 has no
  // person row, so it gets "keiner".
  const struct {
    const char* fall;
    Zeile quelle, ziel;
    QString bericht;
  } faelle[] = {
      {"a created place against another", {{u"GOrt"_s, 3}}, {{u"GOrt"_s, 4}},
       Bericht({Verweiszeile(u"GOrt"_s, u"Ulm"_s, u"Milwaukee"_s)})},
      {"a created second place of the same name", {{u"GOrt"_s, 3}}, {{u"GOrt"_s, 22}},
       Bericht({Verweiszeile(u"GOrt"_s, u"Ulm"_s, namens(u"Ulm"_s))})},
      {"a merged place by the target's name", {{u"SOrt"_s, 6}}, {{u"SOrt"_s, 4}},
       Bericht({Verweiszeile(u"SOrt"_s, u"Soeflingen"_s, u"Milwaukee"_s)})},
      {"an empty link is not filled for a merged record", {{u"Ort"_s, 3}}, {{u"Ort"_s, 0}},
       Bericht({Verweiszeile(u"Ort"_s, u"Ulm"_s, keiner())})},
      {"the merged place", {{u"Ort"_s, 6}}, {{u"Ort"_s, 20}}, Bericht({})},
      {"the created place the target already leads to", {{u"Ort"_s, 3}}, {{u"Ort"_s, 12}}, Bericht({})},
      {"no place in the source", {{u"Ort"_s, 0}}, {{u"Ort"_s, 4}}, Bericht({})},
      {"no place on either side", {{u"Ort"_s, kNull}}, {{u"Ort"_s, 0}}, Bericht({})},
      {"a record not carried over", {{u"Ort"_s, 8}}, {{u"Ort"_s, 4}}, Bericht({})},
      {"an empty parent is filled by the parents pass", {{u"Vater"_s, 2}}, {{u"Vater"_s, 0}}, Bericht({})},
      {"a parent against a key the target holds no record of", {{u"Vater"_s, 2}}, {{u"Vater"_s, 4}},
       Bericht({Verweiszeile(u"Vater"_s, u"Johann Brenner"_s, keiner())})},
  };
  // Target Daten is emptied and source row 40 rebuilt for each case. The place and person rows
  // from the fixture stay.
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    Z().execute(u"DELETE FROM Daten"_s);
    db::aktuelleDatenbank.execute(u"DELETE FROM Daten WHERE Counter = 40"_s);
    Zeile quelle = f.quelle, ziel = f.ziel;
    quelle.insert(quelle.begin(), {u"Counter"_s, 40});
    ziel.insert(ziel.begin(), {u"Counter"_s, 1});
    q(u"Daten"_s, quelle);
    z(u"Daten"_s, ziel);
    EXPECT_EQ(verschmelzen(u'D', 40, 1), f.bericht);
    // The link itself stays as the target had it.
    EXPECT_EQ(Wert(u'D', f.ziel.front().first).toInt(), f.ziel.front().second.toInt());
  }
}

// The source's parent place 3 is created as 12, while the target links to 4, so OberOrt is
// reported. The Null name in the target is still filled with the source's.
TEST_F(Verschmelzung_mit_Verweisen, AMergedPlacesParentPlaceIsReportedWithoutLosingItsEdit) {
  q(u"Ort"_s, {{u"Counter"_s, 9}, {u"Name"_s, u"Neu-Ulm"_s}, {u"OberOrt"_s, 3}});
  z(u"Ort"_s, {{u"Counter"_s, 2}, {u"Name"_s, kNull}, {u"OberOrt"_s, 4}});
  EXPECT_EQ(verschmelzen(u'O', 9, 2), Bericht({Verweiszeile(u"OberOrt"_s, u"Ulm"_s, u"Milwaukee"_s)}));
  EXPECT_EQ(Wert(u'O', u"Name"_s, 2).toString(), u"Neu-Ulm"_s);  // the fill was stored
}

class Konfliktstichwort : public Verschmelzung {
 protected:
  // The tests compare the keywords' erfasst and geaendert with values::now() under this clock.
  const values::SetClock uhr{QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))};

  // One line per keyword with its link row, in Counter order. A keyword without a link row is left
  // out by the inner join.
  std::string Stichwoerter() {
    dao::Recordset rs = Z().openRecordset(
        u"SELECT s.Counter, Stichwort, OberStichwort, Markierung, Marker, Druck, erfasst, geaendert, d.Quelle, "
        u"d.Ursprung FROM Stichwort AS s INNER JOIN Stichwort_DS AS d ON d.Ziel = s.Counter ORDER BY s.Counter"_s);
    QStringList zeilen;
    for (; !rs.eof(); rs.moveNext()) {
      QStringList werte;
      for (int f = 0; f < rs.fieldCount(); ++f) werte << rs.value(f).toString();
      zeilen << werte.join(u'|');
    }
    return zeilen.join(u"; "_s).toStdString();
  }
  // Text 1230 with ### replaced by the record's name.
  QString Titel(const QString& name) { return Sprachemodul::Text_holen(1230).replace(u"###"_s, name); }
};

// A person's title is the trimmed Listentext, " *", ca1, GDatum, " +" and SDatum, as the first
// case shows. Without dates it is the Listentext alone. Other kinds use the target's trimmed name
// or list text.
TEST_F(Konfliktstichwort, OneKeywordPerKindTitledAfterTheMergedRecord) {
  const QString zeit = dao::Value(values::now()).toString();
  const QString lang(60, u'x');
  const struct {
    char16_t art;
    Zeile quelle, ziel;
    QString titel;
  } faelle[] = {
      {u'D',
       {{u"SURN"_s, u"Mueller"_s}},
       {{u"SURN"_s, u"Müller"_s}, {u"Listentext"_s, u" Hans Müller "_s}, {u"ca1"_s, u"ca"_s}, {u"GDatum"_s, u"1850"_s},
        {u"SDatum"_s, u"3.4.1900"_s}},
       Titel(u"Hans Müller *ca 1850 +3.4.1900"_s)},
      {u'D', {{u"SURN"_s, u"Mueller"_s}}, {{u"SURN"_s, u"Müller"_s}, {u"Listentext"_s, u"Hans"_s}}, Titel(u"Hans"_s)},
      {u'N', {{u"Namen"_s, u"Brener"_s}}, {{u"Namen"_s, u"Brenner"_s}}, Titel(u"Brenner"_s)},
      {u'O', {{u"Name"_s, u"Ulm "_s}}, {{u"Name"_s, u" Ulm"_s}}, Titel(u"Ulm"_s)},
      {u'U', {{u"Listentext"_s, u"B"_s}}, {{u"Listentext"_s, u"Kirchenbuch"_s}}, Titel(u"Kirchenbuch"_s)},
      {u'A', {{u"Listenname"_s, u"B"_s}}, {{u"Listenname"_s, u"Brenner, Milwaukee"_s}}, Titel(u"Brenner, Milwaukee"_s)},
      {u'B', {{u"Listentext"_s, u"B"_s}}, {{u"Listentext"_s, u"Familienbild"_s}}, Titel(u"Familienbild"_s)},
      {u'R', {{u"Name"_s, u"B"_s}}, {{u"Name"_s, u"Auswanderung"_s}}, Titel(u"Auswanderung"_s)},
      {u'E', {{u"Kurztext"_s, u"B"_s}}, {{u"Kurztext"_s, lang}}, {}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE((QString(QChar(f.art))).toStdString());
    // Emptied for each case so the keyword is the only one and takes Counter 1.
    leeren();
    Paar(f.art, f.quelle, f.ziel, true);
    if (f.art == u'E') {
      // The event's one-line text, cut to 50 characters.
      dao::Recordset rs = Z().openRecordset(u"SELECT Stichwort FROM Stichwort"_s);
      const QString titel = rs.value(0).toString();
      ASSERT_TRUE(titel.startsWith(Titel(u""_s)));
      // The title is the prefix followed by exactly 50 of the 60 characters.
      EXPECT_EQ(titel.size() - Titel(u""_s).size(), 50);
      EXPECT_TRUE(titel.endsWith(lang.left(10)));
      continue;
    }
    // The fields are: Counter 1, the title, OberStichwort 0, Markierung True, Marker 0, Druck
    // False, both timestamps, link Quelle 1 (the target record) and Ursprung the kind letter.
    EXPECT_EQ(Stichwoerter(), QStringList({u"1"_s, f.titel, u"0|True|0|False"_s, zeit, zeit, u"1"_s, QString(QChar(f.art))})
                                  .join(u'|')
                                  .toStdString());
  }
}

TEST_F(Konfliktstichwort, TheReportReadsBackThroughTheRichTextLayer) {
  Paar(u'D', {{u"SURN"_s, u"Mueller"_s}, {u"GJahr"_s, 1850}}, {{u"SURN"_s, u"Müller"_s}, {u"GJahr"_s, 0}}, true);
  dao::Recordset rs = Z().openRecordset(u"SELECT Text FROM Stichwort"_s);
  // The report is stored as RTF; its plain text is the report itself.
  EXPECT_TRUE(rs.value(0).toString().startsWith(u"{\\rtf"_s));
  EXPECT_EQ(Klartext(rs.value(0)), Bericht({u"SURN = Mueller"_s, u"GJahr = 1850"_s}));
}

// Here the record being merged is itself a keyword. The new conflict keyword is written while
// keyword 7 is in edit.
TEST_F(Konfliktstichwort, AKeywordMergedIntoAKeywordKeepsItsPendingChanges) {
  z(u"Stichwort"_s, {{u"Counter"_s, 7}, {u"Stichwort"_s, u"Auswanderer"_s}, {u"Text"_s, u"Alt"_s}});
  q(u"Stichwort"_s, {{u"Counter"_s, 3}, {u"Stichwort"_s, u"Auswanderer nach Amerika"_s}, {u"Text"_s, u"Neu"_s}});
  EXPECT_EQ(verschmelzen(u'S', 3, 7, true), Bericht({u"Stichwort = Auswanderer nach Amerika"_s}));
  EXPECT_EQ(Klartext(Wert(u'S', u"Text"_s, 7)), u"AltNeu"_s);  // stored by the caller afterwards
  // The title of the conflict keyword uses the target's name, and its link points to 7.
  EXPECT_EQ(Wert(u'S', u"Stichwort"_s, 7).toString(), u"Auswanderer"_s);
  const QString zeit = dao::Value(values::now()).toString();
  EXPECT_EQ(Stichwoerter(), (u"1|"_s + Titel(u"Auswanderer"_s) + u"|0|True|0|False|"_s + zeit + u'|' + zeit + u"|7|S"_s).toStdString());
}

// Each merge stores its own keyword. Links read as Quelle, Ursprung, Ziel: target place 5, kind O,
// keywords 1 and 2.
TEST_F(Konfliktstichwort, TwoMergesIntoOneRecordGiveTwoKeywords) {
  z(u"Ort"_s, {{u"Counter"_s, 5}, {u"Name"_s, u"Ulm"_s}});
  q(u"Ort"_s, {{u"Counter"_s, 1}, {u"Name"_s, u"Ulm a. d. Donau"_s}});
  q(u"Ort"_s, {{u"Counter"_s, 2}, {u"Name"_s, u"ulm"_s}});
  verschmelzen(u'O', 1, 5, true);
  verschmelzen(u'O', 2, 5, true);
  dao::Recordset rs = Z().openRecordset(u"SELECT Quelle, Ursprung, Ziel FROM Stichwort_DS ORDER BY Ziel"_s);
  QStringList verweise;
  for (; !rs.eof(); rs.moveNext()) verweise << rs.value(0).toString() + rs.value(1).toString() + rs.value(2).toString();
  EXPECT_EQ(verweise, QStringList({u"5O1"_s, u"5O2"_s}));
}

// Inside a transfer the keywords take their keys from the run's remembering search. A key
// removed in the middle of the run (which the transfer's lock rules out) tells the searches
// apart: the host's search would take it again, the run's goes on above its last stop.
TEST_F(Konfliktstichwort, TheKeywordsOfARunTakeTheRunsKeys) {
  // Clears Druck on every source person and place, so the two persons added below are the only
  // ones with Druck True.
  for (const QString& tabelle : {u"Daten"_s, u"Ort"_s})
    db::aktuelleDatenbank.execute(u"UPDATE "_s + tabelle + u" SET Druck = False"_s);
  // Keywords 1 to 5 are already taken, so the run's keywords must start above them.
  for (int k = 1; k <= 5; ++k) z(u"Stichwort"_s, {{u"Counter"_s, k}, {u"Stichwort"_s, u"Alt"_s}});
  for (int p = 1; p <= 2; ++p) {
    q(u"Daten"_s, {{u"Counter"_s, p}, {u"Druck"_s, true}, {u"SURN"_s, u"Mueller"_s}});
    z(u"Daten"_s, {{u"Counter"_s, 10 + p}, {u"SURN"_s, u"Müller"_s}});
    // Source person p is merged into target 10 + p.
    austausch.Zuordnung.setzen(1, p, -(10 + p));
  }
  bool im_Lauf = false;
  // The callback records whether the run's key search is set, and deletes keyword 3 before merging
  // the second person. The links 11>6 and 12>7 show the second keyword went above 6 and did not
  // reuse 3.
  Uebertragung::uebertragen(
      austausch, {},
      [&](int, const dao::Recordset& quelle, dao::Recordset& ziel) {
        im_Lauf = austausch.Schluessel_des_Laufs != nullptr;
        if (quelle.value(u"Counter"_s).toInt() == 2) Z().execute(u"DELETE FROM Stichwort WHERE Counter = 3"_s);
        Verschmelzen::verschmelze_Daten(austausch, quelle, ziel);
      },
      {[](int) {}, [] {}, [](int) {}, {}});
  EXPECT_TRUE(im_Lauf);
  // The run's search is cleared once the transfer ends.
  EXPECT_EQ(austausch.Schluessel_des_Laufs, nullptr);
  dao::Recordset rs = Z().openRecordset(u"SELECT Quelle, Ziel FROM Stichwort_DS ORDER BY Ziel"_s);
  QStringList verweise;
  for (; !rs.eof(); rs.moveNext()) verweise << rs.value(0).toString() + u'>' + rs.value(1).toString();
  EXPECT_EQ(verweise, QStringList({u"11>6"_s, u"12>7"_s}));
}

// The transfer with the real merges: a failing write after some merges leaves no merged value
// and no keyword behind.
TEST_F(Konfliktstichwort, AFailedTransferLeavesNeitherMergedValuesNorKeywords) {
  for (const QString& tabelle : {u"Daten"_s, u"Ort"_s})
    db::aktuelleDatenbank.execute(u"UPDATE "_s + tabelle + u" SET Druck = False"_s);
  // Person 1 fills the Null given name of 11. Both surnames differ, so each merge leaves one
  // keyword.
  q(u"Daten"_s, {{u"Counter"_s, 1}, {u"Druck"_s, true}, {u"SURN"_s, u"Mueller"_s}, {u"GIVN"_s, u"Hans"_s}});
  q(u"Daten"_s, {{u"Counter"_s, 2}, {u"Druck"_s, true}, {u"SURN"_s, u"Maier"_s}});
  z(u"Daten"_s, {{u"Counter"_s, 11}, {u"SURN"_s, u"Müller"_s}, {u"GIVN"_s, kNull}});
  z(u"Daten"_s, {{u"Counter"_s, 12}, {u"SURN"_s, u"Meier"_s}});
  austausch.Zuordnung.setzen(1, 1, -11);
  austausch.Zuordnung.setzen(1, 2, -12);
  const auto laufen = [this] {
    Uebertragung::uebertragen(austausch, {}, {[](int) {}, [] {}, [](int) {}, {}});
  };
  // A snapshot of the run's effects: the filled given name, the keyword count and the link count.
  const auto Stand = [this] {
    return Wert(u'D', u"GIVN"_s, 11).toString() + u'|' +
           Z().openRecordset(u"SELECT COUNT(*) FROM Stichwort"_s).value(0).toString() + u'|' +
           Z().openRecordset(u"SELECT COUNT(*) FROM Stichwort_DS"_s).value(0).toString();
  };
  const QString vorher = Stand();
  // The difference after a good run counts its writes on the target. A second run from the same
  // state makes the same writes.
  const quint64 zaehler = dao::write_hooks::writeCount(Z());
  laufen();
  EXPECT_EQ(Stand(), u"Hans|2|2"_s);
  const int schreibvorgaenge = static_cast<int>(dao::write_hooks::writeCount(Z()) - zaehler);

  // Fail the last write: both merges and their keywords are written by then.
  Z().execute(u"DELETE FROM Stichwort"_s);
  Z().execute(u"DELETE FROM Stichwort_DS"_s);
  Z().execute(u"UPDATE Daten SET GIVN = Null WHERE Counter = 11"_s);
  ASSERT_EQ(Stand(), vorher);
  dao::write_hooks::failWrite(Z(), schreibvorgaenge, 13 /* SQLITE_FULL */);
  // The failing write ends the run with os::Error, and the unchanged snapshot afterwards shows the
  // merges and keywords were all undone.
  EXPECT_THROW(laufen(), os::Error);
  EXPECT_EQ(Stand(), vorher);
}

}  // namespace
