// The filter routine on a real grid bound to persons of a host database: the rows, the
// header pictures, the sort order and scroll position kept, the first row made current, and
// the error message that leaves the old rows.
#include "platform/controls/grid/grid.h"
#include "platform/controls/grid/grid_view.h"
#include "platform/dao/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "presentation/allgemeinemodule_filter.h"
#include "tests/presentation/host_fixture.h"
#include "tests/support/qt_printers.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using presentation_test::GridForm;

// The column order here fixes the grid's five columns: Counter, SURN, GSort, Lebt, erfasst. The
// lists of column pictures are read in this order.
const QString kGrundabfrage = u"SELECT Counter, SURN, GSort, Lebt, erfasst FROM Daten"_s;

class SetFilter : public presentation_test::HostFixture {
 protected:
  // db is declared before form and grid, so the database exists before the constructor body binds
  // the grid to it.
  SetFilter() : db(Datenbank(u"Filter.KV5"_s, {u"Daten"})) {
    // Odd counters get the marker -1 and even ones 0, so persons 1, 3 and 5 are the marked rows.
    const auto person = [](int counter, const QString& name, const QString& gsort, bool lebt) {
      return presentation_test::Zeile{{u"Counter"_s, dao::Value::fromCurrency(counter)},
                                      {u"SURN"_s, name},
                                      {u"GSort"_s, gsort},
                                      {u"Lebt"_s, lebt},
                                      {u"Marker"_s, dao::Value::fromInteger(counter % 2 ? -1 : 0)}};
    };
    Zeilen(db, u"Daten"_s,
           {person(1, u"Müller"_s, u"1850"_s, true), person(2, u"MÜLLER"_s, u"185005"_s, false),
            person(3, u"O'Brien"_s, u"18500512"_s, true), person(4, u"Özdemir"_s, u""_s, false),
            person(5, u"Berg"_s, u"0800"_s, true)});

    // The grid takes its rows from the recordset, which is closed at once; the tests later expect
    // no open recordsets on db.
    dao::Recordset zeilen = db.openRecordset(kGrundabfrage);
    grid.setRecordset(zeilen);
    zeilen.close();
    grid.setFilterBar(true);
    // Five columns of 3000 are wider than the 8700 grid, which lets it scroll sideways.
    for (int i = 1; i <= grid.Cols(); ++i) grid.Columns(i).setWidth(3000);
    grid.DoSort(u"[SURN] DESC"_s);
    form.show();
    // The window must be exposed before the horizontal scroll position can be set and kept.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    grid.setHScrollPos(40);
    // The handler is attached after setup, so only row changes made by filtering are recorded.
    grid.RowChange = [this](int row) { zeilenwechsel << row; };
  }

  QStringList namen() const {
    QStringList namen;
    for (int row = 1; row <= grid.Rows(); ++row) namen << grid.Text(row, u"SURN"_s);
    return namen;
  }

  QList<int> bilder() {
    QList<int> bilder;
    for (int i = 1; i <= grid.Cols(); ++i) bilder << grid.Columns(i).Image();
    return bilder;
  }

  // Filters with all three flags false. Other tests show that the first flag lets empty birth keys
  // pass and the third keeps marked rows only.
  void filtern() { AllgemeineModule::SetFilter(grid, kGrundabfrage, db, false, false, false); }

  dao::Database db;
  GridForm form;
  controls::Grid& grid = form.Datengrid;
  QList<int> zeilenwechsel;
};

TEST_F(SetFilter, BindsTheFilteredRowsKeepingSortOrderAndScrollPosition) {
  ASSERT_GT(grid.HScrollPos(), 0);
  const int scroll = grid.HScrollPos();
  // Lebt gets a picture but no filter, so filtering must clear it.
  grid.Columns(u"Lebt"_s).setImage(1);  // a filter that is gone loses its picture
  // The name filter ignores case here: MÜLLER passes. The birth-key filter 1850 keeps 1850, 185005
  // and 18500512, but drops the empty key and 0800, leaving persons 1 to 3.
  grid.Columns(u"SURN"_s).setFilter(u"*e*"_s);
  grid.Columns(u"GSort"_s).setFilter(u"1850"_s);
  filtern();

  QStringList gefunden = namen();
  ASSERT_EQ(gefunden.size(), 3);
  // Descending by name puts O'Brien first; the order of the two Müllers is not checked, so the
  // list is sorted before comparing.
  EXPECT_EQ(gefunden.first(), u"O'Brien"_s);  // still sorted by name, descending
  gefunden.sort();
  EXPECT_EQ(gefunden, (QStringList{u"MÜLLER"_s, u"Müller"_s, u"O'Brien"_s}));
  EXPECT_EQ(grid.SortOrder(), u"[SURN] DESC"_s);
  EXPECT_EQ(grid.HScrollPos(), scroll);
  // Only SURN and GSort carry a filter, so only they show picture 1.
  EXPECT_EQ(bilder(), (QList<int>{0, 1, 1, 0, 0}));
  EXPECT_EQ(grid.Columns(u"SURN"_s).ImageAlign(), 1);
  EXPECT_EQ(grid.Row(), 1);
  // The first row becomes current, and RowChange fires once with 1.
  EXPECT_EQ(zeilenwechsel, QList<int>{1});
  EXPECT_TRUE(grid.view().updatesEnabled());
  EXPECT_TRUE(db.recordsets().isEmpty());
}

TEST_F(SetFilter, SwitchedOffFiltersAndMarkedRowsOnly) {
  grid.Columns(u"SURN"_s).setFilter(u"Mü*"_s);
  // A switched-off filter is ignored and shows no picture; the third flag then keeps persons 1, 3
  // and 5, in descending name order.
  grid.Columns(u"SURN"_s).setFilterShowDisabled(true);
  AllgemeineModule::SetFilter(grid, kGrundabfrage, db, false, false, true);
  EXPECT_EQ(grid.Rows(), 3);  // persons 1, 3 and 5
  EXPECT_EQ(namen(), (QStringList{u"O'Brien"_s, u"Müller"_s, u"Berg"_s}));
  EXPECT_EQ(bilder(), (QList<int>{0, 0, 0, 0, 0}));

  grid.Columns(u"SURN"_s).setFilterShowDisabled(false);
  // Switched on again, Mü* together with marked rows leaves only person 1.
  AllgemeineModule::SetFilter(grid, kGrundabfrage, db, false, false, true);
  EXPECT_EQ(namen(), QStringList{u"Müller"_s});
}

TEST_F(SetFilter, EmptyBirthKeysPassWhenAllowed) {
  grid.Columns(u"GSort"_s).setFilter(u"1850"_s);
  // With the first flag set, Özdemir's empty birth key passes beside the three 1850 keys.
  AllgemeineModule::SetFilter(grid, kGrundabfrage, db, true, false, false);
  EXPECT_EQ(grid.Rows(), 4);
  EXPECT_TRUE(namen().contains(u"Özdemir"_s));
}

TEST_F(SetFilter, AnEmptyResultMakesNoRowCurrent) {
  // Row 2 is made current and the record of it cleared, so any row change below comes from the
  // filter.
  grid.setRow(2);
  zeilenwechsel.clear();
  grid.Columns(u"SURN"_s).setFilter(u"Zz*"_s);
  filtern();
  EXPECT_EQ(grid.Rows(), 0);
  // With no rows, the filter does not make row 1 current.
  EXPECT_FALSE(zeilenwechsel.contains(1));
}

TEST_F(SetFilter, AnErrorShowsTheMessageAndKeepsTheRows) {
  const QStringList vorher = namen();
  const struct {
    const char16_t* schluessel;
    const char16_t* filter;
    QString meldung;  // the lines after the first, up to the database's name
  } faelle[] = {
      {u"Counter", u"1 OR 1=1", u"3464 - Der Filterwert „1 OR 1=1“ ist keine Zahl."_s},
      {u"erfasst", u"1850..2999", u"3464 - Der Filterwert „1850..2999“ ist weder ein Datum"_s},
      {u"SURN", u"NOT Müller", u""_s},  // the engine's own refusal
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(QString::fromUtf16(fall.filter).toStdString());
    // Every filter is cleared, so each case sets exactly one.
    for (int i = 1; i <= grid.Cols(); ++i) grid.Columns(i).setFilter({});
    grid.Columns(QString::fromUtf16(fall.schluessel)).setFilter(QString::fromUtf16(fall.filter));
    // The OK answer is queued before filtering, because an unexpected dialog fails the test.
    dialogs.answerMessageBox(forms::kOK);
    dialogs.messageBoxes.clear();
    zeilenwechsel.clear();
    filtern();

    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    const forms::MessageBoxRequest& box = dialogs.messageBoxes.front();
    EXPECT_EQ(box.buttons, forms::MsgButtons::OK);
    const QStringList zeilen = box.prompt.split(u'\n');
    // The message has five lines: heading, the error, a blank line, the database's name and the
    // base query.
    ASSERT_EQ(zeilen.size(), 5);
    EXPECT_EQ(zeilen[0], u"Fehler beim Setzen des Filters!"_s);
    EXPECT_TRUE(zeilen[1].startsWith(fall.meldung)) << zeilen[1].toStdString();
    EXPECT_EQ(zeilen[2], QString());
    EXPECT_EQ(zeilen[3], db.name());
    EXPECT_EQ(zeilen[4], kGrundabfrage);

    // After the error, the old rows stay, no row change happens, the failing column keeps its
    // picture, updates are back on, and no recordset is left open.
    EXPECT_EQ(namen(), vorher);
    EXPECT_TRUE(zeilenwechsel.isEmpty());
    EXPECT_EQ(grid.Columns(QString::fromUtf16(fall.schluessel)).Image(), 1);
    EXPECT_TRUE(grid.view().updatesEnabled());
    EXPECT_TRUE(db.recordsets().isEmpty());
  }
}

}  // namespace
