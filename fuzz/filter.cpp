// The filter grammar: any text typed into the filter cell of any kind of column, under any
// of the rules' switches. It is refused with the filter's own error (3464), or it becomes
// one group in parentheses that names no field but its own, and the host table takes it.
#include "database/schema.h"
#include "fuzz/fuzz_folder.h"
#include "hostkit/host_databases.h"
#include "hostkit/installation.h"
#include "hostkit/language_tables.h"
#include "platform/controls/grid/grid_column.h"
#include "platform/dao/engine.h"
#include "platform/dao/error.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_tokenizer.h"
#include "presentation/filterbedingung.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

using namespace Qt::StringLiterals;

namespace {

struct Kind {
  const char16_t* key;
  int dataType;
  const char16_t* field;
};

// One column of each kind the grammar tells apart, all of the host table "Daten".
constexpr Kind kKinds[] = {
    {u"SURN", controls::kGridText, u"SURN"},
    {u"NameNOTE", controls::kGridMemo, u"NameNOTE"},
    {u"Listentext", 5, u"Listentext"},
    {u"GJahr", controls::kGridNumber, u"GJahr"},
    {u"Ahnentafel", controls::kGridNumber, u"Ahnentafel"},
    {u"erfasst", controls::kGridDate, u"erfasst"},
    {u"Druck", controls::kGridBoolean, u"Druck"},
    {u"lebt", controls::kGridBoolean, u"Lebt"},
    {u"Geschlecht", controls::kGridText, u"Geschlecht"},
    {u"GSORT", controls::kGridText, u"GSort"},
    {u"SSORT", controls::kGridText, u"SSort"},
    {u"GOrt", controls::kGridNumber, u"GOrt"},
    {u"Status", controls::kGridNumber, u"Status"},
};

const dao::Database& hostTable() {
  static const dao::Database db = [] {
    const hostkit::HostFolders kit = hostkit::hostFolders(fuzzing::fileInFolder(u"Host"_s));
    hostkit::writeProgramFolders(kit);
    hostkit::writeLanguageTable(kit.programm + u"/language.mdb"_s);
    Add_in_50::aktuelleSprache = u"Deutsch"_s;
    Sprachemodul::Sprachdatenbank_oeffnen(kit.programm + u"/language.mdb"_s);
    dao::Database d = dao::engine().defaultWorkspace().createDatabase(fuzzing::fileInFolder(u"filter.KV5"_s));
    hostkit::createSchemaTable(d, *Datenbankschema::table(u"Daten"));
    hostkit::TableWriter rows(d, *Datenbankschema::table(u"Daten"));
    rows.add({{u"Counter"_s, 1}, {u"SURN"_s, u"Müller"_s}, {u"GJahr"_s, 1850}, {u"GSort"_s, u"18500101"_s}});
    rows.add({{u"Counter"_s, 2}, {u"SURN"_s, u"O'Brien"_s}, {u"Druck"_s, true}});
    return d;
  }();
  return db;
}

bool isKeyword(const dao::Token& t) {
  for (const char16_t* k : {u"AND", u"OR", u"NOT", u"LIKE", u"BETWEEN", u"IS", u"NULL", u"True", u"False"})
    if (t.isKeyword(k)) return true;
  return false;
}

// One group: the whole condition is inside its first parenthesis, and every name in it is
// the column's field, its table, or a keyword of the grammar.
bool oneGroupOfItsField(const QString& condition, const Filterbedingung::Spalte& column) {
  std::vector<dao::Token> tokens;
  try {
    tokens = dao::tokenize(condition, dao::err::SyntaxErrorInExpression);
  } catch (const dao::Error&) {
    return false;
  }
  if (tokens.size() < 3 || !tokens.front().isSymbol(u"(")) return false;
  int depth = 0;
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    const dao::Token& t = tokens[i];
    if (t.isSymbol(u"(")) ++depth;
    if (t.isSymbol(u")") && --depth == 0 && i + 2 != tokens.size()) return false;
    if (t.kind == dao::Token::Kind::BracketName && t.text != column.Feld && t.text != column.Quelltabelle) return false;
    if (t.kind == dao::Token::Kind::Name && !isKeyword(t)) return false;
  }
  return depth == 0;
}

[[noreturn]] void fail(const QString& why) {
  fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  hostTable();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const Kind& kind = kKinds[input.ConsumeIntegralInRange<size_t>(0, std::size(kKinds) - 1)];
  Filterbedingung::Regeln rules;
  rules.Woerter_uebersetzen = input.ConsumeBool();
  rules.leere_Geburtsschluessel = input.ConsumeBool();
  rules.leere_Sterbeschluessel = input.ConsumeBool();
  rules.laufendes_Jahr = 2024;
  const QString text = QString::fromStdString(input.ConsumeRemainingBytesAsString());
  const Filterbedingung::Spalte column{QString::fromUtf16(kind.key), text, false, kind.dataType,
                                       text, QString::fromUtf16(kind.field), u"Daten"_s};
  if (!Filterbedingung::aktiv(column, rules)) return 0;
  QString condition;
  try {
    condition = Filterbedingung::Bedingung(column, rules);
  } catch (const dao::Error& e) {
    if (e.number() != dao::err::TypeMismatch) std::abort();
    return 0;
  }
  // A NUL typed into a text filter stays inside its literal, and the engine refuses the whole
  // statement for it (SQLite would end the statement there).
  if (condition.contains(QChar(0))) {
    try {
      hostTable().openRecordset(u"SELECT Count(*) FROM Daten WHERE "_s + condition);
    } catch (const dao::Error&) {
      return 0;
    }
    std::abort();
  }
  if (!oneGroupOfItsField(condition, column)) fail(condition);
  try {
    dao::Recordset rs = hostTable().openRecordset(u"SELECT Count(*) FROM Daten WHERE "_s + condition);
    if (rs.value(0).toString().toInt() > 2) fail(condition);
  } catch (const dao::Error& e) {
    fail(condition + u"\n"_s + e.description());
  }
  return 0;
}
