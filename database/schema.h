#pragma once
// The structure of a host database, held once as data: every table of a host file and of
// the side databases beside it, every field with its type, size and whether it takes the
// empty text, where each field comes from (the template, a step of the structure upgrade,
// the conversion of version-4 files), the indexes, the links between records, the record
// kinds, the date parts and the record flags, and what older files carry that the current
// structure has dropped. The upgrade, the conversion and the host kit read it from here
// instead of spelling tables out again.

#include "platform/dao/field_type.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <span>

namespace Datenbankschema {

// The steps of the structure upgrade in the order they run: 1 to 39, with 15b after 15, and
// last our own silent step that adds the user's mark to name words and places.
enum class Step : std::uint8_t {
  None,
  S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12, S13, S14, S15, S15b,
  S16, S17, S18, S19, S20, S21, S22, S23, S24, S25, S26, S27, S28, S29, S30,
  S31, S32, S33, S34, S35, S36, S37, S38, S39, Marks,
};

// Step 26 converts a version-4 file to the current layout.
inline constexpr Step Conversion = Step::S26;

// Where a field or a table comes from. Template fields are in every host file, the oldest
// included. A step adds what it names when it is missing, so of several steps naming one
// field the first that finds it missing adds it.
struct Origin {
  bool inTemplate = false;
  std::array<Step, 4> steps{};  // in running order; Step::None after the last

  constexpr bool addedBy(Step step) const {
    for (Step s : steps)
      if (s != Step::None && s == step) return true;
    return false;
  }
};

struct Field {
  QStringView name;
  dao::FieldType type = dao::FieldType::Text;
  int size = 0;                  // characters of a Text field; 0 for every other type
  bool allowZeroLength = false;  // takes the empty text (Text and Memo only)
  Origin origin;
  QStringView formerName = {};   // its name in version-4 files; the conversion renames it
  QStringView createdAs = {};    // the spelling it is created under, where that differs
};

struct Index {
  QStringView name;                   // as the engine names it within its table
  std::array<QStringView, 4> keys{};  // the key fields in order; empty after the last
  bool unique = false;
  bool primary = false;

  constexpr std::span<const QStringView> fields() const {
    std::size_t n = 0;
    while (n < keys.size() && !keys[n].isEmpty()) ++n;
    return std::span<const QStringView>(keys.data(), n);
  }
};

// The files a host database is used with: the host file and the side databases of the host
// program folder, the side databases in the order they are opened.
enum class Database {
  Host,
  Ereignisdatenbank,
  Geschichtedatenbank,
  Namenbank,
  Ortebank,
  Adressenbank,
  Notizenbank,
};

struct SideDatabase {
  Database database;
  QStringView fileName;
};

// The six side databases in the order they are opened.
std::span<const SideDatabase> sideDatabases();

struct Table {
  QStringView name;
  Database database = Database::Host;
  std::span<const Field> fields;  // in the table's field order
  std::span<const Index> indexes;
  Origin origin;                  // the template, or the step that creates the table
  QStringView formerName = {};    // its name in version-4 files
  QStringView createdAs = {};     // the spelling it is created under, where that differs
};

// Every table: the host file's first, then the side databases' in their order. In the event
// type file every user-interface language has a table of the layout of "Deutsch", under the
// language's name; "Deutsch" is the master that a host file's own event types come from.
std::span<const Table> tables();

// Look-ups by name ignore case, as the engine compares names; nullptr when there is none.
const Table* table(QStringView name);  // a table of the host file
const Table* table(Database database, QStringView name);
const Field* field(const Table& table, QStringView name);
const Field* field(QStringView table, QStringView field);  // in a table of the host file
const Index* index(const Table& table, QStringView name);

// Record kinds: one letter per main table, used by the link tables and the wizard's key map.
// "F" (families) occurs only as the kind of a linking record.
struct Kind {
  char16_t letter;
  QStringView table;
};
std::span<const Kind> kinds();
// The letter is compared exactly: a person linked with "d" is told apart by the caller.
const Table* tableOfKind(QChar letter);
// The kind letter of a main table (name without regard to case); a null QChar for any other.
QChar kindOfTable(QStringView table);

// A field holding the `Counter` of another record (0 = none). Where the kind of the record
// pointed to varies from row to row, `kindField` names the field holding its kind letter.
struct Link {
  QStringView table;
  QStringView field;
  QStringView target;        // the table pointed to; empty where `kindField` tells it
  QStringView kindField = {};
};
std::span<const Link> links();
const Link* link(QStringView table, QStringView field);

// A date is kept in parts; each part's field is named by a prefix followed by the part.
struct DatePart {
  QStringView name;
  dao::FieldType type;
  int size;
  bool allowZeroLength;
};
std::span<const DatePart> dateParts();

struct DatePrefix {
  QStringView table;
  QStringView prefix;
  QStringView qualifier;  // the Text(6) shown in front of the date; empty where there is none
};
std::span<const DatePrefix> datePrefixes();
QString datePartField(QStringView prefix, const DatePart& part);

// The record flags of the main tables: the user's own mark, "chosen", and a working mark
// (Integer in most tables, Boolean in `Namen`; code stores -1 and 0 in both).
inline constexpr std::array<QStringView, 3> flags = {u"Markierung", u"Druck", u"Marker"};

// What the host stores for "no text" in a Text or Memo field: the empty text where the field
// takes it; else six blanks in a date qualifier and one blank anywhere else. A null QString
// for fields of other types.
QString emptyText(const Table& table, const Field& field);

// What older files carry and the current structure no longer has. `table` is the name in
// those files; the origin says whether the field came with them or a step of the upgrade
// adds it to them; `removedBy` is the step that takes it out (Step::None: left alone).
struct FormerField {
  QStringView table;
  Field field;
  Step removedBy;
};
struct FormerIndex {
  QStringView table;
  Index index;
  Step removedBy;
};
std::span<const FormerField> formerFields();
std::span<const FormerIndex> formerIndexes();
// Tables of version-4 files that the conversion removes as a whole.
std::span<const Table> formerTables();

}  // namespace Datenbankschema
