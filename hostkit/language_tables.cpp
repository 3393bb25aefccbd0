/*
 * Writes the host's language tables as fresh database files through the dao engine. writeWhole
 * creates each file under a ".part" name beside the target and renames it into place only after
 * fill has run; appendTable defines the single "Languages" table with its Counter index;
 * inOneTransaction makes the row inserts commit together or roll back together. Engine errors come
 * out as std::runtime_error carrying the path. The parameterless overloads feed the shipped
 * catalogue, or the user's language and its translations, into the same path.
 */
#include "hostkit/language_tables.h"

#include "platform/dao/engine.h"
#include "platform/dao/error.h"

#include <QFile>
#include <algorithm>
#include <filesystem>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace hostkit {
namespace {

const QString kTable = u"Languages"_s;
const QString kCounter = u"Counter"_s;

// Memo columns are given size 0; the trailing true is passed the same way as for the 255-character
// Routinen text field.
dao::FieldDef memo(const QString& name) { return {name, dao::FieldType::Memo, 0, true}; }

void appendTable(dao::Database& db, const QList<dao::FieldDef>& fields) {
  dao::TableDef table = db.createTableDef(kTable);
  for (const dao::FieldDef& field : fields) table.appendField(field);
  // Each table written here gets the index named "Counter" over Counter alone, so a row is found
  // by its text number.
  table.appendIndex({kCounter, {kCounter}, true, true});
  db.appendTableDef(table);
}

// Writing a kit is a tool's job: an engine error becomes a plain failure with its text.
template <class Work>
void asKitStep(const QString& path, Work&& work) {
  // Only dao::Error is rewrapped; any other exception, such as a std::runtime_error from inside
  // work, passes through unchanged.
  try {
    work();
  } catch (const dao::Error& e) {
    throw std::runtime_error((path + u": "_s + e.description()).toStdString());
  }
}

// Builds the file under a temporary name beside it and puts it in place only once it is
// complete, so a failure leaves what stood there before and never a half-written table.
template <class Fill>
void writeWhole(const QString& path, Fill&& fill) {
  const QString part = path + u".part"_s;
  // A part file left by an earlier failed run is removed, so createDatabase never starts on a
  // leftover file.
  QFile::remove(part);
  try {
    asKitStep(path, [&] {
      dao::Database db = dao::engine().defaultWorkspace().createDatabase(part);
      try {
        fill(db);
      } catch (...) {
        // The database is closed before rethrowing, so the part file is no longer open when the
        // outer handler removes it.
        db.close();
        throw;
      }
      db.close();
    });
    std::error_code failed;
    // The error_code overload reports failure in failed instead of throwing, so the message below
    // can name the target path; encodeName gives the local file-system encoding.
    std::filesystem::rename(QFile::encodeName(part).toStdString(), QFile::encodeName(path).toStdString(), failed);
    if (failed) throw std::runtime_error(("cannot replace " + path + u": "_s).toStdString() + failed.message());
  } catch (...) {
    // Reached on a failure in fill, in the engine or in the rename, so the part file is removed in
    // every one of these cases.
    QFile::remove(part);
    throw;
  }
}

// Every row of a table in one transaction: thousands of entries are one write to the disk,
// not one each.
template <class Rows>
void inOneTransaction(Rows&& rows) {
  dao::Workspace workspace = dao::engine().defaultWorkspace();
  workspace.beginTrans();
  try {
    rows();
    workspace.commitTrans();
  } catch (...) {
    workspace.rollback();
    throw;
  }
}

}  // namespace

void writeLanguageTable(const QString& path, const std::vector<CatalogueEntry>& entries) {
  writeWhole(path, [&](dao::Database& db) {
    appendTable(db, {{kCounter, dao::FieldType::Long},
                     memo(u"Deutsch"_s),
                     memo(u"English"_s),
                     memo(u"Info"_s),
                     {u"Routinen"_s, dao::FieldType::Text, 255, true},
                     {u"Nocheck"_s, dao::FieldType::Boolean},
                     {u"Nichtuebersetzen"_s, dao::FieldType::Boolean}});
    inOneTransaction([&] {
      dao::Recordset rows = db.openRecordset(kTable, dao::RecordsetType::Table);
      for (const CatalogueEntry& entry : entries) {
        rows.addNew();
        rows.setValue(kCounter, entry.counter);
        rows.setValue(u"Deutsch"_s, entry.deutsch);
        rows.setValue(u"English"_s, entry.english);
        rows.setValue(u"Info"_s, entry.info);
        // Nocheck is written false on every row, and Routinen is never set, so it stays Null.
        rows.setValue(u"Nocheck"_s, false);
        rows.setValue(u"Nichtuebersetzen"_s, entry.nichtUebersetzen);
        rows.update();
      }
    });
  });
}

void writeLanguageTable(const QString& path) { writeLanguageTable(path, shippedCatalogue()); }

void writeUserLanguageTable(const QString& path, const QStringList& languages,
                            const std::vector<UserTranslation>& rows) {
  writeWhole(path, [&](dao::Database& db) {
    QList<dao::FieldDef> fields{{kCounter, dao::FieldType::Long}};
    // Each language becomes its own 255-character text column, named after the language.
    for (const QString& language : languages) fields.append({language, dao::FieldType::Text, 255, true});
    appendTable(db, fields);
    inOneTransaction([&] {
      dao::Recordset table = db.openRecordset(kTable, dao::RecordsetType::Table);
      for (const UserTranslation& row : rows) {
        table.addNew();
        table.setValue(kCounter, row.counter);
        // Only the first min(texts, languages) texts are written; extra texts are dropped and
        // missing ones leave their columns Null, as do null texts, which are skipped. Example:
        // languages {"Bairisch"} and texts {"Sproch"} set the one column.
        for (int i = 0; i < std::min<int>(row.texts.size(), languages.size()); ++i)
          if (!row.texts[i].isNull()) table.setValue(languages[i], row.texts[i]);
        table.update();
      }
      // The recordset is closed inside the transaction, before commitTrans.
      table.close();
    });
  });
}

const std::vector<UserTranslation>& userTranslations() {
  static const std::vector<UserTranslation> rows{
      {516, {u"&Weida>"_s}},
      {1180, {u"Sproch aussuachn"_s}},
      {1182, {u"Sproch beorbadn"_s}},
      {1184, {u"Sproch"_s}},
      {1186, {u"Neie Sproch olegn"_s}},
  };
  return rows;
}

void writeUserLanguageTable(const QString& path) {
  // One language column, kUserLanguage, holding the five rows of userTranslations.
  writeUserLanguageTable(path, {QString::fromUtf16(kUserLanguage)}, userTranslations());
}

}  // namespace hostkit
