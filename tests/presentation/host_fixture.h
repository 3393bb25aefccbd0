#pragma once
// A host installation in a temporary folder with its language table open, and host
// databases built in code from the schema: the tables the filter tests need, with rows of
// their own. Dialogs are scripted; one a test did not expect fails it. A form with a grid.

#include "platform/controls/grid.h"
#include "platform/dao/database.h"
#include "platform/forms/form.h"
#include "tests/runtime/host_tree.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>
#include <vector>

namespace presentation_test {

// One row to add: field names and values.
using Zeile = std::vector<std::pair<QString, dao::Value>>;

class HostFixture : public runtime_test::HostTree {
 protected:
  HostFixture();

  // A new host database (name in the tree) with these tables of the host file, or of the
  // address bank when asked; fields the rows leave out keep the host's empty values.
  dao::Database Datenbank(const QString& name, std::initializer_list<const char16_t*> tabellen,
                          bool adressenbank = false);
  static void Zeilen(const dao::Database& db, const QString& tabelle, const std::vector<Zeile>& zeilen);
  // The first field of each row of the query, as text.
  static QStringList Werte(const dao::Database& db, const QString& sql);
};

// A form holding one record grid, as the programs' main forms hold theirs.
class GridForm : public forms::Form {
 public:
  GridForm() : forms::Form(QStringLiteral("Auswahl")), Datengrid(*this, QStringLiteral("Datengrid"), 0) {
    Move(0, 0, 9000, 5000);
    Datengrid.Move(0, 0, 8700, 4400);
  }
  controls::Grid Datengrid;
};

}  // namespace presentation_test
