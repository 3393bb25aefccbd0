// Free keys and the rows that new events, persons and documents start with.
#include "database/datensatz_50.h"
#include "database/datenbankmodul_50.h"
#include "platform/dao/engine.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"
#include "tests/database/host_database.h"
#include "tests/support/qt_printers.h"

#include <QDate>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace modul = Datenbankmodul_50;

namespace {

// One expected field: its name and the text its value must show.
struct Feld {
  const char16_t* name;
  QString erwartet;  // the value's text; never Null
};

class NeueDatensaetze : public database_test::HostDatabase {
 protected:
  // The host database gets two event types. The tests expect the last value as Level: 3 for type
  // 12 and 1 for type 0.
  NeueDatensaetze() : HostDatabase({{0, u"Geburt"_s, u"*"_s, 1}, {12, u"Heirat"_s, u"oo"_s, 3}}) {}

  // Fills Counter with every key from from to to, both included, in one transaction; a from above
  // to inserts nothing.
  void keysTaken(const QString& table, int from, int to) {
    dao::engine().defaultWorkspace().beginTrans();
    for (int key = from; key <= to; ++key)
      db.execute(u"INSERT INTO ["_s + table + u"] (Counter) VALUES (?)"_s, {key});
    dao::engine().defaultWorkspace().commitTrans();
  }

  // The row of that key, found afresh.
  static dao::Recordset row(dao::Recordset& table, qint64 key) {
    // Seeks on the Counter index with the key as a currency value. A missing key is reported with
    // its number, and the test goes on with the recordset wherever the seek left it.
    table.setIndex(u"Counter"_s);
    table.seek(u"="_s, {dao::Value::fromCurrency(double(key))});
    EXPECT_FALSE(table.noMatch()) << key;
    return table;
  }

  // Each field has to be non-null and show exactly the expected text, so an empty string and a
  // single blank are told apart.
  static void expectFields(const dao::Recordset& rs, std::initializer_list<Feld> fields) {
    for (const Feld& f : fields) {
      const dao::Value value = rs.value(QString::fromUtf16(f.name));
      EXPECT_FALSE(value.isNull()) << QString::fromUtf16(f.name).toStdString();
      EXPECT_EQ(value.toString(), f.erwartet) << QString::fromUtf16(f.name).toStdString();
    }
  }

  // Today's date formatted as a dao::Value, the same way erfasst and geaendert are turned into
  // text.
  const QString heute = dao::Value(QDate::currentDate()).toString();
};

// The expected keys: nothing taken gives 1, 1 to 1000 gives 1001, 1 to 100 together with 250 to
// 260 gives 101, and 200 alone gives 201.
TEST_F(NeueDatensaetze, FreeKeyStepsUpByTwoHundredAndBackByTwenty) {
  const struct {
    const char* taken;
    std::vector<std::pair<int, int>> ranges;
    qint64 key;
  } cases[] = {
      {"none", {}, 1},
      {"1 to 1000", {{1, 1000}}, 1001},
      {"1 to 100 and 250 to 260", {{1, 100}, {250, 260}}, 101},
      {"only 200", {{200, 200}}, 201},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.taken);
    // Each case starts from an empty table, so the ranges of earlier cases no longer count as
    // taken.
    db.execute(u"DELETE FROM Ort"_s);
    for (const auto& [from, to] : c.ranges) keysTaken(u"Ort"_s, from, to);
    // The index is cleared first, to show that the search leaves the table indexed on Counter.
    modul::rsOrt.setIndex({});
    EXPECT_EQ(Datensatz_50::freien_Counter_suchen(modul::rsOrt), c.key);
    EXPECT_EQ(modul::rsOrt.index(), u"Counter"_s);
  }
}

TEST_F(NeueDatensaetze, NewEventTakesTheDefaultsAndItsTypesLevel) {
  // Type 12 must bring level 3 from the master table, and NeueMarkieren 0 leaves the new event
  // unmarked.
  setProgrammIni(u"Ereignisart"_s, u"Standart"_s, u"12"_s);
  setProgrammIni(u"Ansicht"_s, u"NeueMarkieren"_s, u"0"_s);
  // Keys 1 to 3 are taken, so the new event gets 4.
  keysTaken(u"Ereignis"_s, 1, 3);
  const qint64 key = Datensatz_50::neues_Ereignis(0);
  EXPECT_EQ(key, 4);
  expectFields(row(modul::rsEreignis, key),
               {{u"Counter", u"4"_s},    {u"Art", u"12"_s},      {u"Level", u"3"_s},
                {u"Status", u"0"_s},     {u"Chronik", u"K"_s},   {u"Text", u" "_s},
                {u"vTag", u"0"_s},       {u"vMonat", u"0"_s},    {u"vJahr", u"0"_s},
                {u"vDatum", u""_s},      {u"bTag", u"0"_s},      {u"bMonat", u"0"_s},
                {u"bJahr", u"0"_s},      {u"bDatum", u""_s},     {u"erfasst", heute},
                {u"geaendert", heute},   {u"Kurztext", u" "_s},  {u"Grund", u" "_s},
                {u"Markierung", u"False"_s}, {u"Ca", u" "_s}});
  // Person 0 is nobody: the event stands alone.
  EXPECT_EQ(modul::rsEreignis_DS.recordCount(), 0);
}

// Expects one link row from person 7 to the new event 1, with the origin "d" in lower case.
TEST_F(NeueDatensaetze, NewEventOfAPersonIsLinkedWithLowerCaseD) {
  const qint64 key = Datensatz_50::neues_Ereignis(7);
  EXPECT_EQ(key, 1);
  dao::Recordset links = db.openRecordset(u"SELECT Quelle, Ziel, Ursprung FROM Ereignis_DS"_s);
  ASSERT_EQ(links.recordCount(), 1);
  EXPECT_EQ(links.value(0).toLongLong(), 7);
  EXPECT_EQ(links.value(1).toLongLong(), 1);
  EXPECT_EQ(links.value(2).toString(), u"d"_s);
  // Without settings: type 0, marked.
  expectFields(row(modul::rsEreignis, key),
               {{u"Art", u"0"_s}, {u"Level", u"1"_s}, {u"Markierung", u"True"_s}});
}

// Standart is read by its leading number. "12 Heirat" gives 12 with level 3. "99" is kept although
// the master table has no type 99, and gets level 1. "abc" gives type 0.
TEST_F(NeueDatensaetze, EventTypeOfTheSettingsReadAsANumber) {
  const struct {
    const char16_t* standart;
    const char* art;
    const char* level;
  } cases[] = {
      {u"12 Heirat", "12", "3"},  // the number at the start counts
      {u"99", "99", "1"},         // a type the master table lacks has level 1
      {u"abc", "0", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.standart).toStdString());
    setProgrammIni(u"Ereignisart"_s, u"Standart"_s, QString::fromUtf16(c.standart));
    // Each case adds a further event and checks the row of the key it returned.
    expectFields(row(modul::rsEreignis, Datensatz_50::neues_Ereignis(0)),
                 {{u"Art", QString::fromLatin1(c.art)}, {u"Level", QString::fromLatin1(c.level)}});
  }
}

// Adds a person from a window that is not the host's, with sex W given. Key 1 is taken, so the
// person gets 2, and the sex is neither asked for nor changed.
TEST_F(NeueDatensaetze, NewPersonTakesTheDefaultsAndANewIdentifier) {
  forms::Form fenster(u"Personenblatt"_s);
  QString geschlecht = u"W"_s;
  keysTaken(u"Daten"_s, 1, 1);
  const qint64 key = Datensatz_50::neuer_Datensatz(fenster, u"Datenblatt"_s, geschlecht);
  EXPECT_EQ(key, 2);
  const dao::Recordset person = row(modul::rsDaten, key);
  expectFields(person,
               {{u"Counter", u"2"_s},        {u"Geschlecht", u"W"_s},     {u"Vater", u"0"_s},
                {u"Mutter", u"0"_s},         {u"Bild", u"0"_s},           {u"Notiz", u"0"_s},
                {u"Memo", u" "_s},           {u"erfasst", heute},         {u"Ort", u"0"_s},
                {u"Ahnennummer", u" "_s},    {u"Plausgeburt", u"0"_s},    {u"NNSoundex", u" "_s},
                {u"VNSoundex", u" "_s},      {u"ca1", u"  "_s},           {u"ca2", u"  "_s},
                {u"Kekuel", u"0"_s},         {u"OnlineDB", u"True"_s},    {u"OnlineabfrageDB", u"False"_s},
                {u"OnlineDate", dao::Value::fromDayNumber(0).toString()}, {u"OnlineMemo", u" "_s},
                {u"Ahnentafel", u"0"_s},     {u"Lebt", u"True"_s},        {u"ABBR", u""_s},
                {u"GIVN", u""_s},            {u"SURN", u""_s},            {u"NICK", u""_s},
                {u"NPFX", u""_s},            {u"NFSX", u""_s},            {u"SPFX", u""_s},
                {u"TITL", u""_s},            {u"RufNamen", u""_s},        {u"Familienname", u""_s},
                {u"NameNOTE", u""_s},        {u"GTag", u"0"_s},           {u"GMonat", u"0"_s},
                {u"GJahr", u"0"_s},          {u"GDatum", u""_s},          {u"GOrt", u"0"_s},
                {u"STag", u"0"_s},           {u"SMonat", u"0"_s},         {u"SJahr", u"0"_s},
                {u"SDatum", u""_s},          {u"SOrt", u"0"_s},           {u"Listentext", u""_s},
                {u"Religion", u""_s},        {u"Status", u"0"_s}});
  // geaendert must hold the same value as erfasst, compared as values rather than as text.
  EXPECT_EQ(person.value(u"geaendert"_s), person.value(u"erfasst"_s));
  const QString guid = person.value(u"GUID"_s).toString();
  // A GUID in braces, with upper-case hex groups of 8, 4, 4, 4 and 12 digits.
  EXPECT_TRUE(QRegularExpression(u"^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$"_s).match(guid).hasMatch())
      << guid.toStdString();
  EXPECT_EQ(geschlecht, u"W"_s);
}

// setProgrammIni runs only for a non-null value, so a later case keeps the key an earlier case
// wrote; the no-key case therefore has to come before any case that writes the key.
TEST_F(NeueDatensaetze, MarkOfANewRecordComesFromTheSettingsAfterItsFirstFalse) {
  forms::Form fenster(u"Blatt"_s);
  const struct {
    const char16_t* neueMarkieren;  // null: no such key
    const char* markierung;
  } cases[] = {{nullptr, "True"}, {u"1", "True"}, {u"0", "False"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.markierung);
    if (c.neueMarkieren) setProgrammIni(u"Ansicht"_s, u"NeueMarkieren"_s, QString::fromUtf16(c.neueMarkieren));
    QString geschlecht;
    const qint64 person = Datensatz_50::neuer_Datensatz(fenster, u"Datenblatt"_s, geschlecht);
    // A person and a document made under the same settings must get the same mark.
    const qint64 dokument = Datensatz_50::neuer_Datensatz(fenster, u"Dokument"_s, geschlecht);
    expectFields(row(modul::rsDaten, person), {{u"Markierung", QString::fromLatin1(c.markierung)}});
    expectFields(row(modul::rsDokument, dokument), {{u"Markierung", QString::fromLatin1(c.markierung)}});
  }
}

TEST_F(NeueDatensaetze, NewDocumentTakesTheDefaultsWithABlankTitle) {
  forms::Form fenster(u"Dokumentblatt"_s);
  QString geschlecht;
  const qint64 key = Datensatz_50::neuer_Datensatz(fenster, u"Dokument"_s, geschlecht);
  EXPECT_EQ(key, 1);
  expectFields(row(modul::rsDokument, key),
               {{u"Counter", u"1"_s},      {u"Dok_Art", u"D"_s},     {u"Art", u"0"_s},
                {u"Level", u"0"_s},        {u"vorlage", u"O"_s},     {u"Anmerkung", u""_s},
                {u"Listentext", u" "_s},   {u"Text", u" "_s},        {u"Notiz", u"0"_s},
                {u"Bild", u"0"_s},         {u"oberdoc", u"0"_s},     {u"erfasst", heute},
                {u"geaendert", heute},     {u"Ort", u"0"_s},         {u"Dokref", u" "_s},
                {u"Markierung", u"True"_s}, {u"ca", u" "_s},         {u"Dateipfad", u" "_s},
                {u"vTag", u"0"_s},         {u"vMonat", u"0"_s},      {u"vJahr", u"0"_s},
                {u"vDatum", u""_s},        {u"Status", u"0"_s}});
  // Made from a window other than the host's, the document shows no dialog.
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

// With Anmerkung refusing zero-length text, the empty default has to go in as a single blank.
TEST_F(NeueDatensaetze, AnEmptyTextGoesInAsABlankWhereTheFieldTakesNoEmptyText) {
  // An older template's field, and the database opened again with it.
  db.tableDef(u"Dokument"_s).setAllowZeroLength(u"Anmerkung"_s, false);
  oeffnen(familien(), u"Test.KV5"_s);
  forms::Form fenster(u"Dokumentblatt"_s);
  QString geschlecht;
  expectFields(row(modul::rsDokument, Datensatz_50::neuer_Datensatz(fenster, u"Dokument"_s, geschlecht)),
               {{u"Anmerkung", u" "_s}});
}

// Kinds are matched exactly: "Ereignis", lower-case "datenblatt" and an empty kind all return 0
// and add no person or document.
TEST_F(NeueDatensaetze, AnotherKindAddsNothing) {
  forms::Form fenster(u"Blatt"_s);
  QString geschlecht = u"M"_s;
  for (const QString& art : {u"Ereignis"_s, u"datenblatt"_s, QString()})
    EXPECT_EQ(Datensatz_50::neuer_Datensatz(fenster, art, geschlecht), 0);
  EXPECT_EQ(modul::rsDaten.recordCount() + modul::rsDokument.recordCount(), 0);
}

// Hauptform points at a form named Container, so this window counts as the host's main window, and
// from there the title is asked for.
TEST_F(NeueDatensaetze, FromTheHostsMainWindowTheTitleAndTheSexAreAsked) {
  forms::Form container(u"Container"_s);
  Add_in_50::Hauptform = &container;
  forms::Form fenster(u"Blatt"_s);
  fenster.setMousePointer(forms::Form::kHourglass);
  QString geschlecht;

  // An answer of only blanks refuses the document. The call returns 0, the hourglass is reset, and
  // the box showed text 7253 under the program name with no default text.
  dialogs.answerInputBox(u"   "_s);
  EXPECT_EQ(Datensatz_50::neuer_Datensatz(fenster, u"Dokument"_s, geschlecht), 0);
  EXPECT_EQ(fenster.MousePointer(), forms::Form::kDefault);
  ASSERT_EQ(dialogs.inputBoxes.size(), 1u);
  EXPECT_EQ(dialogs.inputBoxes[0].prompt, Sprachemodul::Text_holen(7253));
  EXPECT_EQ(dialogs.inputBoxes[0].title, Add_in_50::Programmname);
  EXPECT_EQ(dialogs.inputBoxes[0].defaultText, QString());

  // A real title becomes the document's Listentext.
  dialogs.answerInputBox(u"Taufbuch"_s);
  const qint64 dokument = Datensatz_50::neuer_Datensatz(fenster, u"Dokument"_s, geschlecht);
  EXPECT_EQ(dokument, 1);
  expectFields(row(modul::rsDokument, dokument), {{u"Listentext", u"Taufbuch"_s}});

  // Without a way to ask for the sex, a person without one is refused.
  fenster.setMousePointer(forms::Form::kHourglass);
  EXPECT_EQ(Datensatz_50::neuer_Datensatz(fenster, u"Datenblatt"_s, geschlecht), 0);
  EXPECT_EQ(fenster.MousePointer(), forms::Form::kDefault);
  EXPECT_EQ(modul::rsDaten.recordCount(), 0);

  // The hook must receive the requesting window and be called only once. Its answer is written
  // back into geschlecht, so the next call already has a sex.
  int gefragt = 0;
  Datensatz_50::Geschlecht_waehlen = [&](forms::Form& ueber) {
    EXPECT_EQ(&ueber, &fenster);
    ++gefragt;
    return u"M"_s;
  };
  const qint64 person = Datensatz_50::neuer_Datensatz(fenster, u"Datenblatt"_s, geschlecht);
  EXPECT_EQ(geschlecht, u"M"_s);
  expectFields(row(modul::rsDaten, person), {{u"Geschlecht", u"M"_s}});
  // A sex given is not asked again.
  Datensatz_50::neuer_Datensatz(fenster, u"Datenblatt"_s, geschlecht);
  EXPECT_EQ(gefragt, 1);
  // Cleared because the hook captures this test's locals.
  Datensatz_50::Geschlecht_waehlen = nullptr;
}

}  // namespace
