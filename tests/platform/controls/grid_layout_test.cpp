// Column layouts restored from an INI file.
#include "grid_test_support.h"
#include "platform/system/ini.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"

using namespace Qt::StringLiterals;
using grid_testing::GridForm;

namespace {

// The layout lives under kKey, which holds the entry count, with the entries themselves under
// kKey.1, kKey.2 and so on.
const QString kSection = u"Kinvalo/Datenfusion"_s;
const QString kKey = u"Datengrid0_Cols"_s;

// Fixture: four columns, each of width 1000, over an INI file in a temporary tree. GIVN may not be
// narrower than 700.
class GridLayoutTest : public ::testing::Test {
 protected:
  GridLayoutTest() : file(tree.file(u"columns.ini"_s)) {
    for (const QString& key : {u"Counter"_s, u"Druck"_s, u"GIVN"_s, u"SURN"_s})
      grid.AddColumn(key, {}, 1000);
    grid.Columns(u"GIVN"_s).setMinWidth(700);
  }

  // Writes the count, then each entry in the form "key,width,visible".
  void save(const QStringList& entries) {
    os::iniWrite(file, kSection, kKey, QString::number(entries.size()));
    for (int i = 0; i < entries.size(); ++i)
      os::iniWrite(file, kSection, kKey + u'.' + QString::number(i + 1), entries[i]);
  }

  // Key, position, width and visibility of every column, in column order.
  QStringList layout() {
    QStringList columns;
    for (int c = 1; c <= grid.Cols(); ++c) {
      controls::GridColumn column = grid.Columns(c);
      columns << u"%1 %2 %3 %4"_s.arg(column.Key()).arg(column.Position()).arg(column.Width())
                     .arg(column.Visible() ? u"shown"_s : u"hidden"_s);
    }
    return columns;
  }

  testing_support::TempTree tree;
  QString file;
  GridForm form;
  controls::Grid& grid = form.Datengrid;
};

// Keys match regardless of case, so "surn" moves SURN to position 1. Gjahr is unknown and skipped,
// Druck is not named and follows at 4, GIVN's 300 is raised to its minimum of 700, and Counter's 0
// hides it.
TEST_F(GridLayoutTest, ASavedLayoutReordersResizesAndHidesColumns) {
  save({u"surn,2400,1"_s, u"GIVN,300,1"_s, u"Counter,1000,0"_s, u"Gjahr,500,1"_s});
  grid.LoadLayout(file, kKey, u"Datenfusion"_s, u"Kinvalo"_s);
  // Unknown keys are passed over, unnamed columns follow; a width below the least one is raised.
  EXPECT_EQ(layout(), (QStringList{u"Counter 3 1000 hidden"_s, u"Druck 4 1000 shown"_s,
                                   u"GIVN 2 700 shown"_s, u"SURN 1 2400 shown"_s}));
  // The header counts sections from 0 and measures in pixels: section 3 (SURN) stands first, a
  // width of 2400 gives 160 pixels here, and section 0 (Counter) is hidden.
  EXPECT_EQ(grid.header().visualIndex(3), 0);
  EXPECT_EQ(grid.header().sectionSize(3), 160);
  EXPECT_TRUE(grid.header().isSectionHidden(0));
}

TEST_F(GridLayoutTest, AMissingOrDamagedEntryLeavesTheLayoutAsItIs) {
  const QStringList before = layout();
  grid.LoadLayout(file, kKey, u"Datenfusion"_s, u"Kinvalo"_s);  // no file
  EXPECT_EQ(layout(), before);
  // Each list is damaged in its own way: a missing visible flag, a non-numeric width, a
  // non-numeric flag, an empty key, the same key twice regardless of case, or a negative width.
  // None of them changes anything.
  const QStringList damaged[] = {
      {u"SURN,2400"_s},
      {u"SURN,breit,1"_s},
      {u"SURN,2400,ja"_s},
      {u",2400,1"_s},
      {u"SURN,2400,1"_s, u"surn,100,1"_s},
      {u"SURN,-5,1"_s},
  };
  for (const QStringList& entries : damaged) {
    save(entries);
    grid.LoadLayout(file, kKey, u"Datenfusion"_s, u"Kinvalo"_s);
    EXPECT_EQ(layout(), before) << entries.join(u';').toStdString();
  }
  save({u"SURN,2400,1"_s});
  // A non-numeric count, a count larger than the number of entries and a group that names another
  // section are each refused as well.
  os::iniWrite(file, kSection, kKey, u"zwei"_s);
  grid.LoadLayout(file, kKey, u"Datenfusion"_s, u"Kinvalo"_s);
  os::iniWrite(file, kSection, kKey, u"2"_s);  // the second entry is missing
  grid.LoadLayout(file, kKey, u"Datenfusion"_s, u"Kinvalo"_s);
  grid.LoadLayout(file, kKey, u"Stichwort"_s, u"Kinvalo"_s);  // another group
  EXPECT_EQ(layout(), before);
}

}  // namespace
