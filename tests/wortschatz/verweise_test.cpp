// The cross references and sources of a term, read apart from any window, from a lexicon whose
// link tables keep their keys in another numeric type than the terms' `Counter`.
#include "platform/dao/engine.h"
#include "platform/dao/table_def.h"
#include "tests/support/temp_tree.h"
#include "wortschatz/erlaeuterung.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using dao::FieldType;

namespace {

// Gives the type's name for the trace message; any type other than the four the test loops over
// reads as "?".
const char* Name(FieldType typ) {
  switch (typ) {
    case FieldType::Long: return "Long";
    case FieldType::Integer: return "Integer";
    case FieldType::Currency: return "Currency";
    case FieldType::Double: return "Double";
    default: return "?";
  }
}

// Creates a table with the given fields, adds an index named Counter over the Counter field only
// when Counterindex is set, and only then adds the table to the database.
void Tabelle(dao::Database& db, const QString& name, const QList<dao::FieldDef>& felder, bool Counterindex) {
  dao::TableDef tabelle = db.createTableDef(name);
  for (const dao::FieldDef& feld : felder) tabelle.appendField(feld);
  if (Counterindex) tabelle.appendIndex({u"Counter"_s, {u"Counter"_s}, true, true});
  db.appendTableDef(tabelle);
}

// Terms 1 "Amt" (a main term), 2 "Zins", 3 "Hof" (a main term); Amt refers to Zins in
// Begriff1 and is referred to by Hof in begriff2, and cites source 5.
dao::Database Lexikon(const QString& pfad, FieldType schluessel, FieldType verweis) {
  // Every Counter column gets the type schluessel and every column of the two link tables the type
  // verweis, so each pairing of types is built in its own file.
  dao::Database db = dao::engine().defaultWorkspace().createDatabase(pfad);
  Tabelle(db, u"Begriff"_s,
          {{u"Counter"_s, schluessel},
           {u"Namen"_s, FieldType::Text, 255},
           {u"Vorkommen"_s, FieldType::Text, 50, true},
           {u"erlaeuterung"_s, FieldType::Memo, 0, true},
           {u"hauptbegriff"_s, FieldType::Boolean}},
          true);
  Tabelle(db, u"Quellen"_s, {{u"Counter"_s, schluessel}, {u"Text"_s, FieldType::Text, 255}}, true);
  // The link tables get no index, so a term's links can only be found by comparing their stored
  // values with its Counter.
  Tabelle(db, u"Quellen_DS"_s, {{u"Begriff"_s, verweis}, {u"quelle"_s, verweis}}, false);
  Tabelle(db, u"Begriff_DS"_s, {{u"Begriff1"_s, verweis}, {u"begriff2"_s, verweis}}, false);
  for (const auto& [counter, name, haupt] :
       {std::tuple{1, u"Amt"_s, true}, std::tuple{2, u"Zins"_s, false}, std::tuple{3, u"Hof"_s, true}})
    db.execute(u"INSERT INTO Begriff (Counter, Namen, hauptbegriff) VALUES (?, ?, ?)"_s, {counter, name, haupt});
  db.execute(u"INSERT INTO Quellen (Counter, [Text]) VALUES (5, 'Amtsbuch')"_s);
  db.execute(u"INSERT INTO Quellen_DS (Begriff, quelle) VALUES (1, 5)"_s);
  db.execute(u"INSERT INTO Begriff_DS (Begriff1, begriff2) VALUES (1, 2)"_s);
  // Hof (3) points at Amt (1) here, so Amt shows Hof under Siehe, while its own link to Zins in
  // the row before shows under Weitere.
  db.execute(u"INSERT INTO Begriff_DS (Begriff1, begriff2) VALUES (3, 1)"_s);
  return db;
}

TEST(Verweise, KeysCompareAsNumbersWhateverTypeEachSideIsStoredIn) {
  testing_support::TempTree tree;
  // Four types give sixteen pairings, and n numbers each database file so that no two pairings
  // share one.
  const FieldType kTypen[] = {FieldType::Long, FieldType::Integer, FieldType::Currency, FieldType::Double};
  int n = 0;
  for (const FieldType schluessel : kTypen) {
    for (const FieldType verweis : kTypen) {
      SCOPED_TRACE(std::string("Counter ") + Name(schluessel) + ", link keys " + Name(verweis));
      dao::Database db = Lexikon(tree.file(u"lexikon%1.mdb"_s.arg(++n)), schluessel, verweis);
      dao::Recordset begriffe = db.openRecordset(u"Begriff"_s, dao::RecordsetType::Table);
      dao::Recordset quellen = db.openRecordset(u"Quellen"_s, dao::RecordsetType::Table);
      // Positions the table recordset on term 1 through the Counter index, the record
      // Erlaeuterung::lesen reads from.
      begriffe.setIndex(u"Counter"_s);
      begriffe.seek(u"="_s, {1});
      ASSERT_FALSE(begriffe.noMatch());
      const Erlaeuterung::Angaben angaben = Erlaeuterung::lesen(db, begriffe, quellen, QString());
      EXPECT_EQ(angaben.Siehe, u"Hof"_s);
      EXPECT_EQ(angaben.Weitere, u"Zins"_s);
      // The source list begins with a line break before its first and only entry.
      EXPECT_EQ(angaben.Quellen, u"\r\nAmtsbuch"_s);
      begriffe.close();
      quellen.close();
      db.close();
    }
  }
}

}  // namespace
