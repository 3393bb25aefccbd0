#pragma once
// The host's program and data folders in a temporary folder, with the language table open,
// and host databases built by the host kit from the schema: the tables the filter tests need, with
// rows of their own. Dialogs are scripted; one a test did not expect fails it. A form with
// a grid.

#include "hostkit/host_databases.h"
#include "platform/controls/grid/grid.h"
#include "platform/dao/database.h"
#include "platform/forms/form.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_tree.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace presentation_test {

using Zeile = hostkit::FieldValues;

class HostFixture : public ::testing::Test {
 protected:
  HostFixture();
  ~HostFixture() override;

  // A new database (name in the tree) with these tables of the host file, or of the
  // address bank when asked.
  dao::Database Datenbank(const QString& name, std::initializer_list<const char16_t*> tabellen,
                          bool adressenbank = false);
  // Fields the rows leave out keep the host's empty values.
  static void Zeilen(const dao::Database& db, const QString& tabelle, const std::vector<Zeile>& zeilen,
                     bool adressenbank = false);
  // The first field of each row of the query, as text.
  static QStringList Werte(const dao::Database& db, const QString& sql);

  testing_support::TempTree tree;
  hostkit::HostFolders kit;
  testing_support::ScriptedDialogs dialogs;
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
