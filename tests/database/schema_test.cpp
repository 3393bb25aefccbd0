/*
 * These tests check the static description of the host file and its side databases that
 * Datenbankschema holds. They cover tables, fields, indexes, kind letters, links, date-part
 * fields, empty values and the fields older layouts carried. They check the lookups by name, which
 * ignore case, keep each file apart and return pointers into the module's own lists, so tests
 * compare addresses. They also check the step origins the upgrade reads. The second half writes
 * out each field a step adds and checks both directions: every listed field matches, and no
 * unlisted host field names a step.
 */
#include "database/schema.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <ostream>

using namespace Datenbankschema;
using dao::FieldType;
using namespace Qt::StringLiterals;

namespace Datenbankschema {
// Steps read as their numbers in failure messages.
void PrintTo(Step step, std::ostream* os) {
  // Each step ordered after S15b prints one less than its enumerator value, so the extra
  // enumerator S15b takes no number of its own.
  if (step == Step::S15b) {
    *os << "step 15b";
  } else {
    *os << "step " << (step < Step::S15b ? int(step) : int(step) - 1);
  }
}
}  // namespace Datenbankschema

namespace {

std::string str(QStringView s) { return s.toString().toStdString(); }

std::string where(const Table& t, const Field& f) { return str(t.name) + "." + str(f.name); }

// Text and Memo are the only types on which allowZeroLength may be set.
bool isText(const Field& f) { return f.type == FieldType::Text || f.type == FieldType::Memo; }

// Every table description the module holds, current and former.
std::vector<const Table*> everyTable() {
  // Current tables come first and former ones after, so every check over both sees each
  // description once.
  std::vector<const Table*> all;
  for (const Table& t : tables()) all.push_back(&t);
  for (const Table& t : formerTables()) all.push_back(&t);
  return all;
}

// Indexes steps[0] unconditionally, so every origin must carry at least one entry. Step::None in
// the first slot means that no step adds the field.
Step firstStep(const Origin& o) { return o.steps[0]; }

TEST(Schema, FieldsIndexesAndNamesAreWellFormedInEveryTable) {
  for (const Table* t : everyTable()) {
    SCOPED_TRACE(str(t->name));
    EXPECT_FALSE(t->fields.empty());
    QSet<QString> fieldNames;
    for (const Field& f : t->fields) {
      SCOPED_TRACE(str(f.name));
      // Names are compared in lower case because the lookups ignore case, so "Ca" and "ca" would
      // clash.
      EXPECT_FALSE(fieldNames.contains(f.name.toString().toLower())) << "duplicate field";
      fieldNames.insert(f.name.toString().toLower());
      // Only Text carries a size, from 1 to 255; every other type, Memo included, must leave size
      // at 0.
      if (f.type == FieldType::Text) {
        EXPECT_GE(f.size, 1);
        EXPECT_LE(f.size, 255);
      } else {
        EXPECT_EQ(f.size, 0);
      }
      if (f.allowZeroLength) { EXPECT_TRUE(isText(f)); }
      if (!f.createdAs.isEmpty()) {
        // createdAs may differ from name only in case, as with "EreignisDB" for the table found as
        // "Ereignisdb".
        EXPECT_EQ(f.createdAs.compare(f.name, Qt::CaseInsensitive), 0);
      }
    }
    QSet<QString> indexNames;
    for (const Index& i : t->indexes) {
      SCOPED_TRACE(str(i.name));
      EXPECT_FALSE(indexNames.contains(i.name.toString().toLower())) << "duplicate index";
      indexNames.insert(i.name.toString().toLower());
      ASSERT_FALSE(i.fields().empty());
      for (QStringView key : i.fields())
        EXPECT_NE(field(*t, key), nullptr) << "index key " << str(key) << " is no field";
      // A primary index must also be unique.
      if (i.primary) { EXPECT_TRUE(i.unique); }
    }
  }
}

TEST(Schema, TableNamesAreUniqueWithinEachFile) {
  QSet<QString> seen;
  for (const Table& t : tables()) {
    // The key joins the database number with the lower-case name, so the same name may appear once
    // in each file, like the two "Deutsch" tables.
    QString key = QString::number(int(t.database)) + u'/' + t.name.toString().toLower();
    EXPECT_FALSE(seen.contains(key)) << str(t.name);
    seen.insert(key);
    // Looking a table up in upper case must return this very entry, not a copy or another match.
    EXPECT_EQ(table(t.database, t.name.toString().toUpper()), &t);
  }
}

// A field comes from somewhere, steps are listed in running order, and nothing is added to a
// table before the table itself exists.
TEST(Schema, OriginsAreOrderedAndNoFieldPrecedesItsTable) {
  for (const Table* t : everyTable()) {
    for (const Field& f : t->fields) {
      SCOPED_TRACE(where(*t, f));
      EXPECT_TRUE(f.origin.inTemplate || firstStep(f.origin) != Step::None);
      // Each later slot that names a step must come after the one before it, as in {C, S27, S33,
      // S34}.
      for (std::size_t i = 1; i < f.origin.steps.size(); ++i) {
        if (f.origin.steps[i] != Step::None) { EXPECT_LT(f.origin.steps[i - 1], f.origin.steps[i]); }
      }
      // A table that a step creates cannot have template fields, and none of its fields can come
      // from an earlier step than the table itself.
      if (!t->origin.inTemplate) {
        EXPECT_FALSE(f.origin.inTemplate);
        EXPECT_GE(firstStep(f.origin), firstStep(t->origin));
      }
      // Only what version-4 files already have can be renamed by the conversion.
      if (!f.formerName.isEmpty()) { EXPECT_TRUE(f.origin.inTemplate); }
    }
  }
}

TEST(Schema, EveryMainTableHasItsCounterKeyAndTheRecordFlags) {
  // The count is fixed at ten, so adding a kind means changing this test as well.
  ASSERT_EQ(kinds().size(), 10u);
  for (const Kind& k : kinds()) {
    SCOPED_TRACE(str(k.table));
    const Table* t = tableOfKind(QChar(k.letter));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->database, Database::Host);
    EXPECT_EQ(kindOfTable(t->name), QChar(k.letter));

    // The record key must be a Currency field named Counter, with a unique single-field index of
    // the same name.
    const Field* counter = field(*t, u"Counter");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->type, FieldType::Currency);
    const Index* key = index(*t, u"Counter");
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(key->unique);
    ASSERT_EQ(key->fields().size(), 1u);
    EXPECT_EQ(key->fields()[0], u"Counter");

    const Field* druck = field(*t, u"Druck");
    ASSERT_NE(druck, nullptr);
    EXPECT_EQ(druck->type, FieldType::Boolean);
    const Field* marker = field(*t, u"Marker");
    ASSERT_NE(marker, nullptr);
    // Namen's Marker is Boolean while the others are Integer, so both types are allowed here.
    EXPECT_TRUE(marker->type == FieldType::Integer || marker->type == FieldType::Boolean);
    // The wizard's scan and mark checks query the user's mark in every kind it transfers.
    const Field* markierung = field(*t, u"Markierung");
    // Only kind 'F' may go without Markierung; wherever it exists it must be Boolean.
    if (k.letter != u'F') { ASSERT_NE(markierung, nullptr); }
    if (markierung) { EXPECT_EQ(markierung->type, FieldType::Boolean); }
  }
}

TEST(Schema, KindLettersAreDistinctAndComparedExactly) {
  QSet<QChar> letters;
  for (const Kind& k : kinds()) {
    EXPECT_FALSE(letters.contains(QChar(k.letter)));
    letters.insert(QChar(k.letter));
  }
  EXPECT_EQ(tableOfKind(u'D')->name, u"Daten");
  // Letters are compared case-sensitively, so 'd' does not find Daten even though 'D' does.
  EXPECT_EQ(tableOfKind(u'd'), nullptr);  // a person linked with "d" is the caller's business
  EXPECT_EQ(tableOfKind(u'X'), nullptr);
  // Table names are matched case-insensitively; a table that holds no kind gives a null QChar.
  EXPECT_EQ(kindOfTable(u"notiz"), QChar(u'R'));
  EXPECT_TRUE(kindOfTable(u"Version").isNull());
}

TEST(Schema, EveryLinkFieldPointsAtAnExistingTable) {
  for (const Link& l : links()) {
    SCOPED_TRACE(str(l.table) + "." + str(l.field));
    const Field* f = field(l.table, l.field);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->type, FieldType::Currency);
    // The link lookup must ignore case in both parts and return the same entry.
    EXPECT_EQ(link(l.table.toString().toLower(), l.field.toString().toUpper()), &l);
    // Without a kind field the target table is fixed and must have a Counter. With one, the target
    // is left empty and a Text field names each row's kind.
    if (l.kindField.isEmpty()) {
      const Table* target = table(l.target);
      ASSERT_NE(target, nullptr);
      EXPECT_NE(field(*target, u"Counter"), nullptr);
    } else {
      EXPECT_TRUE(l.target.isEmpty());
      const Field* kind = field(l.table, l.kindField);
      ASSERT_NE(kind, nullptr);
      EXPECT_EQ(kind->type, FieldType::Text);
    }
  }
}

// A Currency field other than a key is a link unless it holds a number of its own; a link
// forgotten in the link table would go unrewritten when records are copied.
TEST(Schema, EveryCurrencyFieldOfTheHostFileIsAKeyALinkOrANumber) {
  // These are the Currency fields that hold a number of their own rather than a key.
  const QStringList numbers = {u"Ahnentafel"_s, u"Satz"_s, u"Untersatz"_s};
  for (const Table& t : tables()) {
    if (t.database != Database::Host) continue;
    for (const Field& f : t.fields) {
      if (f.type != FieldType::Currency || f.name == u"Counter") continue;
      EXPECT_TRUE(link(t.name, f.name) || numbers.contains(f.name.toString())) << where(t, f);
    }
  }
}

TEST(Schema, DatePartFieldsHaveThePartsTypes) {
  for (const DatePrefix& p : datePrefixes()) {
    SCOPED_TRACE(str(p.table) + " " + str(p.prefix));
    const Table* t = table(p.table);
    ASSERT_NE(t, nullptr);
    for (const DatePart& part : dateParts()) {
      // datePartField builds each field name from the prefix and the part. The field must then
      // have exactly the part's type, size and allowZeroLength.
      QString name = datePartField(p.prefix, part);
      const Field* f = field(*t, name);
      ASSERT_NE(f, nullptr) << name.toStdString();
      EXPECT_EQ(f->type, part.type) << name.toStdString();
      EXPECT_EQ(f->size, part.size) << name.toStdString();
      EXPECT_EQ(f->allowZeroLength, part.allowZeroLength) << name.toStdString();
    }
    if (p.qualifier.isEmpty()) continue;
    // The qualifier is a six-character Text field without zero length, which is why its empty
    // value is six blanks.
    const Field* q = field(*t, p.qualifier);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->type, FieldType::Text);
    EXPECT_EQ(q->size, 6);
    EXPECT_FALSE(q->allowZeroLength);
  }
}

TEST(Schema, EmptyTextIsWhatTheHostStores) {
  struct Case {
    const char16_t* table;
    const char16_t* field;
    QString empty;
  } cases[] = {
      {u"Daten", u"GIVN", u""_s},        // takes the empty text
      {u"Daten", u"ca1", u"      "_s},   // qualifiers hold six blanks
      {u"Ereignis", u"ca", u"      "_s}, // the event qualifier, looked up as created
      {u"Daten", u"Memo", u" "_s},
      {u"Ereignis", u"Kurztext", u" "_s},
      {u"Daten_DS", u"Info", u""_s},
  };
  for (const Case& c : cases) {
    const Table* t = table(c.table);
    ASSERT_NE(t, nullptr);
    const Field* f = field(*t, c.field);
    ASSERT_NE(f, nullptr);
    QString empty = emptyText(*t, *f);
    // A null result means the field has no empty value at all, as for Counter below. The empty
    // text "" must therefore not come back null.
    EXPECT_FALSE(empty.isNull()) << str(c.field);
    EXPECT_EQ(empty, c.empty) << str(c.field);
  }
  EXPECT_TRUE(emptyText(*table(u"Daten"), *field(u"Daten", u"Counter")).isNull());
}

// The empty value written into a field must fit it.
TEST(Schema, EveryTextFieldCanHoldItsEmptyValue) {
  // For example, six blanks must fit a size-6 qualifier; a longer empty value would overflow the
  // field.
  for (const Table& t : tables())
    for (const Field& f : t.fields)
      if (f.type == FieldType::Text) { EXPECT_LE(emptyText(t, f).size(), f.size) << where(t, f); }
}

TEST(Schema, LookUpsIgnoreCaseAndKeepFilesApart) {
  EXPECT_EQ(table(u"daten"), table(u"Daten"));
  EXPECT_EQ(table(u"EREIGNISDB")->createdAs, u"EreignisDB");
  // Former table names are not found by table().
  EXPECT_EQ(table(u"Referenz"), nullptr);  // only current names
  EXPECT_EQ(field(u"Ereignis", u"ca")->name, u"Ca");
  EXPECT_EQ(field(u"Daten", u"NoSuchField"), nullptr);
  // The index lookup ignores case too: "namen" finds the index keyed on Namen.
  EXPECT_EQ(index(*table(u"Namen"), u"namen")->fields()[0], u"Namen");

  // The same name in two side databases gives two distinct descriptions, and the plain lookup
  // searches only the host file.
  const Table* master = table(Database::Ereignisdatenbank, u"Deutsch");
  const Table* history = table(Database::Geschichtedatenbank, u"Deutsch");
  ASSERT_NE(master, nullptr);
  ASSERT_NE(history, nullptr);
  EXPECT_NE(master, history);
  EXPECT_NE(field(*master, u"mainindex"), nullptr);
  EXPECT_EQ(table(u"Deutsch"), nullptr);  // not a table of the host file
}

TEST(Schema, EverySideDatabaseHasAFileAndATable) {
  // Six side databases, each with an .mdb file and at least one table of its own.
  ASSERT_EQ(sideDatabases().size(), 6u);
  for (const SideDatabase& s : sideDatabases()) {
    EXPECT_TRUE(s.fileName.endsWith(u".mdb"));
    EXPECT_NE(s.database, Database::Host);
    EXPECT_TRUE(std::any_of(tables().begin(), tables().end(),
                            [&](const Table& t) { return t.database == s.database; }))
        << str(s.fileName);
  }
}

// The event types a host file copies from the master table must find every field there.
TEST(Schema, EveryCopiedEventTypeFieldExistsInTheMaster) {
  const Table* own = table(u"Ereignisdb");
  const Table* master = table(Database::Ereignisdatenbank, u"Deutsch");
  for (const Field& f : own->fields) {
    // Sortindex is the one field not copied, so the master need not have it.
    if (f.name == u"Sortindex") continue;  // not copied
    const Field* m = field(*master, f.name);
    ASSERT_NE(m, nullptr) << str(f.name);
    EXPECT_EQ(m->type, f.type) << str(f.name);
    // A master text no longer than the host's keeps the copied values within the host field.
    if (f.type == FieldType::Text) { EXPECT_LE(m->size, f.size) << str(f.name); }
  }
}

// Former fields are what version-4 files carry: they exist before the conversion runs, are
// taken out after they came, and only come back under a new type when the same step re-adds
// them.
TEST(Schema, FormerFieldsBelongToTheOlderLayout) {
  for (const FormerField& ff : formerFields()) {
    SCOPED_TRACE(str(ff.table) + "." + str(ff.field.name));
    const Table* t = table(ff.table);
    ASSERT_NE(t, nullptr);
    // Conversion serves as the boundary: a former field must come from the template or from a step
    // before it.
    EXPECT_TRUE(ff.field.origin.inTemplate || firstStep(ff.field.origin) < Conversion);
    if (ff.removedBy != Step::None) { EXPECT_GT(ff.removedBy, firstStep(ff.field.origin)); }
    // A current field with the same name must have been re-added by the very step that removed the
    // old one, and under another type. Kekuel, for example, is Integer from S6 and Long again from
    // S15b.
    if (const Field* current = field(*t, ff.field.name)) {
      EXPECT_TRUE(current->origin.addedBy(ff.removedBy));
      EXPECT_NE(current->type, ff.field.type);
    }
  }
  for (const FormerIndex& fi : formerIndexes()) {
    SCOPED_TRACE(str(fi.table) + " " + str(fi.index.name));
    // Each key of a former index must be a former field of that table removed by the same step as
    // the index.
    for (QStringView key : fi.index.fields()) {
      auto removedWithIt = [&](const FormerField& ff) {
        return ff.table == fi.table && ff.field.name == key && ff.removedBy == fi.removedBy;
      };
      bool found = std::any_of(formerFields().begin(), formerFields().end(), removedWithIt);
      EXPECT_TRUE(found) << "index key " << str(key) << " is no former field removed with it";
    }
  }
}

// What the upgrade adds, written out here once more from the description of the host file, so
// that a wrong type, size or origin in the schema (which the upgrade and the kit both read)
// fails here rather than in every file the upgrade touches.
struct Expected {
  const char16_t* table;
  const char16_t* field;
  FieldType type;
  int size;
  // Short for allowZeroLength.
  bool azl;
  // Steps holds only the named entries, in order; Step::None slots of the schema are dropped
  // before comparing.
  std::vector<Step> steps;  // Conversion where the conversion adds it too
};

std::vector<Expected> stepFields() {
  using enum FieldType;
  using enum Step;
  // C keeps the long lists short; a leading C marks a field that the conversion adds as well.
  const Step C = Conversion;
  return {
      {u"Daten", u"Plausgeburt", Integer, 0, false, {S1}},
      {u"Daten", u"Kekuel", Long, 0, false, {S6, S15b}},
      {u"Daten", u"NNSoundex", Text, 255, false, {S7}},
      {u"Daten", u"VNSoundex", Text, 255, false, {S7}},
      {u"Daten", u"Marker", Integer, 0, false, {S9}},
      {u"Daten", u"ca1", Text, 6, false, {S14}},
      {u"Daten", u"ca2", Text, 6, false, {S14}},
      {u"Daten", u"GUID", Text, 38, false, {S18}},
      {u"Daten", u"OnlineDB", Boolean, 0, false, {S18}},
      {u"Daten", u"OnlineabfrageDB", Boolean, 0, false, {S18}},
      {u"Daten", u"OnlineDate", Date, 0, false, {S18}},
      {u"Daten", u"OnlineMemo", Memo, 0, false, {S18}},
      {u"Daten", u"Ahnentafel", Currency, 0, false, {S24}},
      {u"Daten", u"Lebt", Boolean, 0, false, {S25}},
      {u"Daten", u"Patronym", Text, 255, true, {C, S38}},
      {u"Daten", u"Familienname", Text, 255, true, {C, S36}},
      {u"Daten", u"Religion", Text, 255, true, {C, S28}},
      {u"Daten", u"Druck", Boolean, 0, false, {C, S33}},
      {u"Ereignis", u"Grund", Text, 255, false, {S8}},
      {u"Ereignis", u"Marker", Integer, 0, false, {S9}},
      {u"Ereignis", u"Ca", Text, 6, false, {S14}},
      {u"Ereignis", u"Druck", Boolean, 0, false, {C, S27, S33, S34}},
      {u"Bilder", u"Marker", Integer, 0, false, {S9}},
      {u"Bilder", u"ca", Text, 6, false, {S14}},
      {u"Bilder", u"Druck", Boolean, 0, false, {C, S33}},
      {u"Dokument", u"Dateipfad", Memo, 0, false, {S5}},
      {u"Dokument", u"Marker", Integer, 0, false, {S9}},
      {u"Dokument", u"ca", Text, 6, false, {S14}},
      {u"Dokument", u"Druck", Boolean, 0, false, {C, S33}},
      {u"Familie", u"Marker", Integer, 0, false, {S16}},
      {u"Familie", u"Ahnentafel", Currency, 0, false, {S24}},
      {u"Familie", u"Druck", Boolean, 0, false, {C, S33}},
      {u"Namen", u"Soundex", Text, 255, false, {S7}},
      {u"Namen", u"Druck", Boolean, 0, false, {C, S33}},
      {u"Namen", u"Marker", Boolean, 0, false, {C, S35}},
      {u"Namen", u"Markierung", Boolean, 0, false, {Marks}},
      {u"Ort", u"Soundex", Text, 255, false, {S7}},
      {u"Ort", u"Marker", Integer, 0, false, {S12}},
      {u"Ort", u"Druck", Boolean, 0, false, {C, S33}},
      {u"Ort", u"Markierung", Boolean, 0, false, {Marks}},
      {u"Adressen", u"Marker", Integer, 0, false, {S10}},
      {u"Adressen", u"Druck", Boolean, 0, false, {C, S33}},
      {u"Notiz", u"Marker", Integer, 0, false, {S11}},
      {u"Notiz", u"Dateipfad", Memo, 0, true, {C, S30}},
      {u"Notiz", u"Druck", Boolean, 0, false, {C, S33}},
      {u"Stichwort", u"erfasst", Date, 0, false, {S19}},
      {u"Stichwort", u"geaendert", Date, 0, false, {S19}},
      {u"Stichwort", u"Marker", Integer, 0, false, {S19}},
      {u"Stichwort", u"Druck", Boolean, 0, false, {C, S33}},
      {u"Daten_DS", u"Info", Memo, 0, true, {C, S31}},
      {u"Quellen_DS", u"Info", Memo, 0, true, {C, S29}},
      {u"Galerie_DS", u"Flowchart", Memo, 0, false, {S22}},
      {u"Version", u"KzTitelvor", Text, 1, false, {S2}},
      {u"Version", u"KzTitelnach", Text, 1, false, {S2}},
      {u"Version", u"KzRufnamevor", Text, 1, false, {S2}},
      {u"Version", u"KzRufnamenach", Text, 1, false, {S2}},
      {u"Version", u"KzGeburtsnamevor", Text, 1, false, {S2}},
      {u"Version", u"KzGeburtsnamenach", Text, 1, false, {S2}},
      {u"Version", u"GUID_Anwender", Text, 38, false, {S17}},
      {u"Version", u"Navigation", Integer, 0, false, {S20}},
      {u"Version", u"Verfasser_Name", Text, 255, true, {C, S32}},
      {u"Version", u"Verfasser_Adresse", Text, 255, true, {C, S32}},
      {u"Version", u"Verfasser_Telefon", Text, 255, true, {C, S32}},
      {u"Version", u"Verfasser_Fax", Text, 255, true, {C, S32}},
      {u"Version", u"Verfasser_eMail", Text, 255, true, {C, S32}},
      {u"Version", u"Verfasser_HTTP", Text, 255, true, {C, S32}},
      {u"Version", u"Verfasser_Anmerkung", Memo, 0, true, {C, S32}},
      {u"Version", u"GEDCOM_Anmerkung", Memo, 0, true, {C, S32}},
      {u"Version", u"Verfasser_gesperrt", Boolean, 0, false, {S32, S39}},
      {u"Navigation", u"Counter", Integer, 0, false, {S20}},
      {u"Navigation", u"Titel", Text, 255, false, {S20}},
      {u"Navigation", u"Fenster", Text, 50, false, {S20}},
      {u"Navigation", u"Tabulator", Byte, 0, false, {S20}},
      {u"Navigation", u"Satz", Currency, 0, false, {S20}},
      {u"Navigation", u"Untersatz", Currency, 0, false, {S20}},
      {u"Ereignisdb", u"OrtPos", Byte, 0, false, {C, S37}},
      {u"Baum", u"Textumfang", Text, 10, false, {S3}},
      {u"Baum", u"Bildrichtung", Integer, 0, false, {S4}},
      {u"Baum", u"Flowchart", Memo, 0, false, {S15}},
  };
}

bool namesAStep(const Origin& o) {
  // Conversion and None alone do not count, so a field only the conversion adds needs no row in
  // stepFields.
  return std::any_of(o.steps.begin(), o.steps.end(), [](Step s) { return s != Step::None && s != Conversion; });
}

// The field must not be a template field. Its non-None steps must equal the list exactly, order
// included.
void expectOrigin(const Origin& origin, const std::vector<Step>& steps) {
  EXPECT_FALSE(origin.inTemplate);
  std::vector<Step> named;
  for (Step s : origin.steps)
    if (s != Step::None) named.push_back(s);
  EXPECT_EQ(named, steps);
}

TEST(Schema, WhatTheUpgradeAddsIsAsTheHostFileDescribesIt) {
  const std::vector<Expected> expected = stepFields();
  for (const Expected& e : expected) {
    SCOPED_TRACE(str(e.table) + "." + str(e.field));
    const Field* f = field(e.table, e.field);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->name, QStringView(e.field));
    EXPECT_EQ(f->type, e.type);
    EXPECT_EQ(f->size, e.size);
    EXPECT_EQ(f->allowZeroLength, e.azl);
    expectOrigin(f->origin, e.steps);
  }
  // Nothing beyond it names a step.
  for (const Table& t : tables()) {
    if (t.database != Database::Host) continue;
    for (const Field& f : t.fields) {
      if (!namesAStep(f.origin)) continue;
      const bool listed = std::any_of(expected.begin(), expected.end(), [&](const Expected& e) {
        return QStringView(e.table) == t.name && QStringView(e.field) == f.name;
      });
      EXPECT_TRUE(listed) << where(t, f);
    }
  }
  // The Navigation table itself is created by S20, the same step as its fields.
  EXPECT_EQ(table(u"Navigation")->origin.steps[0], Step::S20);

  // What older files hold that steps take out or re-add, and the version-4 fields of steps
  // 13, 21 and 23.
  const struct {
    const char16_t* table;
    const char16_t* field;
    FieldType type;
    int size;
    bool inTemplate;
    Step addedBy;
    Step removedBy;
  } former[] = {
      {u"Daten", u"Kekuel", FieldType::Integer, 0, false, Step::S6, Step::S15b},
      {u"Galerie", u"INI", FieldType::Memo, 0, true, Step::None, Step::S22},
      {u"Daten", u"Titel", FieldType::Text, 255, false, Step::S13, Conversion},
      {u"Daten", u"Geburtsname", FieldType::Text, 255, false, Step::S23, Conversion},
      {u"Version", u"Vornamen_Laenge", FieldType::Integer, 0, false, Step::S21, Conversion},
      {u"Version", u"Nachnamen_Laenge", FieldType::Integer, 0, false, Step::S21, Conversion},
  };
  // Each row must have a matching entry in formerFields with the given type, size, template flag
  // and removing step.
  for (const auto& e : former) {
    SCOPED_TRACE(str(e.table) + "." + str(e.field));
    const auto it = std::find_if(formerFields().begin(), formerFields().end(), [&](const FormerField& f) {
      return f.table == QStringView(e.table) && f.field.name == QStringView(e.field);
    });
    ASSERT_NE(it, formerFields().end());
    EXPECT_EQ(it->field.type, e.type);
    EXPECT_EQ(it->field.size, e.size);
    EXPECT_EQ(it->field.origin.inTemplate, e.inTemplate);
    // Template fields have no adding step to compare, as with Galerie.INI.
    if (!e.inTemplate) { EXPECT_EQ(it->field.origin.steps[0], e.addedBy); }
    EXPECT_EQ(it->removedBy, e.removedBy);
  }
}

}  // namespace
