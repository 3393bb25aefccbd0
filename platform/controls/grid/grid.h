#pragma once
// The data grid ("sevGrid"): rows copied from a recordset or added as text, keyed columns, a
// filter row, an icon collection, and a row display event that runs for the rows on the
// screen. Rows and columns are numbered from 1; row 0 means no current row.
//
// Events raised by code run at once, nested in the statement that raised them: setting
// `Row` raises RowChange before the assignment returns. Events raised by the user run under
// forms::dispatch.

#include "platform/controls/grid/grid_column.h"
#include "platform/controls/grid/grid_filter_list.h"
#include "platform/controls/grid/grid_icons.h"
#include "platform/controls/grid/grid_paint_row.h"
#include "platform/controls/grid/grid_rows.h"
#include "platform/controls/grid/row_collation.h"
#include "platform/dao/database.h"
#include "platform/dao/field_type.h"
#include "platform/forms/control.h"
#include "platform/forms/event.h"

#include <QFont>
#include <QHash>
#include <memory>
#include <optional>
#include <vector>

class QLabel;

namespace dao {
class Recordset;
}

namespace controls {

class GridHeader;
class GridModel;
class GridView;
class GridWriteBack;

// A field of the bound recordset, kept after the recordset is closed.
struct GridField {
  QString Name;
  QString SourceTable;  // empty for a computed field
  QString SourceField;  // the field's name in its table
  dao::FieldType Type = dao::FieldType::Text;
};

// The grid's data-type code of a field type.
int gridDataTypeOf(dao::FieldType type);

class Grid : public forms::Control {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(bool BalloonTip READ BalloonTip WRITE setBalloonTip)
  Q_PROPERTY(int ToolTipIcon READ ToolTipIcon WRITE setToolTipIcon)
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
  Q_PROPERTY(QString ToolTipTitle READ ToolTipTitle WRITE setToolTipTitle)
  Q_PROPERTY(int FontCharset READ FontCharset WRITE setFontCharset)

 public:
  Grid(forms::Parent parent, const QString& name, int index = -1);
  ~Grid() override;
  QString typeName() const override { return QStringLiteral("sevGrid"); }

  // --- Rows and columns from a recordset or from text ---

  // Copies every row of the recordset and its field descriptions; one column per field, keyed
  // by the field name. When the fields are those of the columns already there (same names in
  // the same order), the columns keep their settings, filter texts and the sort order in
  // force. The grid keeps the rows after the recordset is closed, and writes an edited cell
  // whose field comes from a table back to that table's row, by its "Counter". A bind keeps
  // the current row number where the new rows reach it; one that leaves no rows raises
  // RowChange(0) when a row was current.
  void setRecordset(dao::Recordset& recordset);
  const std::vector<GridField>& Fields() const { return fields_; }
  // The database the rows were read from, which edited cells are written back to; an empty
  // handle when no recordset was bound since the columns were cleared. A database closed
  // since then reads as not valid, also when its file was opened again.
  const dao::Database& BoundDatabase() const { return database_; }

  // A row from text: cells separated by tabs, in column order.
  void AddItem(const QString& text);
  void ClearRows();
  void ClearColumns();  // rows, columns, fields and sort order
  // A column of its own, at the end; error 35602 when the key is taken.
  GridColumn AddColumn(const QString& key, const QString& caption = {}, double width = -1);

  int Rows() const { return rows_.rowCount(); }
  int Cols() const { return static_cast<int>(columns_.size()); }
  // Error 9 for a number outside 1 to Cols, 35601 for an unknown key.
  GridColumn Columns(int number);
  GridColumn Columns(const QString& key);
  // The number of the column with that key (without regard to case); 0 when there is none.
  int GetCol(const QString& key) const;

  // Cells; error 9 outside the rows and columns, 35601 for an unknown key.
  dao::Value Value(int row, int column) const;
  dao::Value Value(int row, const QString& key) const;
  QString Text(int row, int column) const;  // the value as text; the row display's texts aside
  QString Text(int row, const QString& key) const;
  // Sets a cell by code: no event, nothing written to the database.
  void setValue(int row, int column, const dao::Value& value);
  void setValue(int row, const QString& key, const dao::Value& value);
  bool CellFlag(int row, int column) const;
  void setCellFlag(int row, int column, bool on);
  void setCellFlag(int row, const QString& key, bool on);

  // --- Current row ---

  int Row() const { return row_; }
  // Raises RowChange with the new row, also when it is the row already current; error 380
  // for a row outside 0 to Rows, without RowChange.
  void setRow(int row);
  // Makes the first row that meets the criteria current ("Namen = 'Amt'", conditions joined
  // by AND; a text compared as the database compares it). False when no row meets them.
  bool FindFirst(const QString& criteria);

  // --- Sorting ---

  // Sorts by a sort order ("[Key] ASC, [Other] DESC"), by one key (ascending), or, with an
  // empty text, again by the order in force. The current row's record stays current.
  void DoSort(const QString& order);
  QString SortOrder() const;
  // On by default: a click on a column's caption sorts by it (BeforeSort may refuse).
  bool AutoSort() const { return autoSort_; }
  void setAutoSort(bool on) { autoSort_ = on; }

  // --- Drawing ---

  void LockUpdate(bool on);
  // Repaints now; the row display runs again for the rows on the screen.
  void Refresh();
  int HScrollPos() const;
  void setHScrollPos(int position);

  QString Caption() const { return caption_; }
  void setCaption(const QString& caption);
  // The least height of the caption bar in twips, so that a control placed on it (such as a
  // button) covers no row; 0 lets the bar take the height of its text.
  void setCaptionHeight(double twips);
  bool ColumnHeaders() const { return columnHeaders_; }
  void setColumnHeaders(bool on);
  bool FilterBar() const { return filterBar_; }
  void setFilterBar(bool on);

  QFont Font() const;
  void setFont(const QFont& font);
  int FontCharset() const { return fontCharset_; }
  void setFontCharset(int charset) { fontCharset_ = charset; }

  bool BalloonTip() const { return balloonTip_; }
  void setBalloonTip(bool on) { balloonTip_ = on; }
  int ToolTipIcon() const { return toolTipIcon_; }
  void setToolTipIcon(int icon) { toolTipIcon_ = icon; }
  QString ToolTipText() const { return toolTipText_; }
  void setToolTipText(const QString& text) { toolTipText_ = text; }
  QString ToolTipTitle() const { return toolTipTitle_; }
  void setToolTipTitle(const QString& title) { toolTipTitle_ = title; }

  GridIcons& Icons() { return icons_; }
  const GridIcons& Icons() const { return icons_; }

  // Restores widths, order and visibility saved under the key in the INI file; a missing or
  // damaged entry leaves the layout as it is.
  void LoadLayout(const QString& file, const QString& key, const QString& group,
                  const QString& application);

  // --- Editing ---

  // Off by default: no cell can be edited. When on, BeforeEdit still decides per cell.
  bool AllowEdit() const { return allowEdit_; }
  void setAllowEdit(bool on) { allowEdit_ = on; }
  // True while a cell or a filter cell is being edited.
  bool Editing() const;
  // Starts editing the cell as the user would (BeforeEdit decides); false when refused.
  bool EditCell(int row, int column);
  // Ends the edit of a cell as leaving the cell does: the editor's text is taken (CellChange
  // when it differs). Nothing while no cell is being edited.
  void CommitEdit();

  // --- Events ---

  forms::Event<int> RowChange;                                  // new row
  forms::Event<int, GridPaintRow&> RowPaint;                    // row, row object
  forms::Event<int, int, const QString&> CellChange;            // row, column, new text
  forms::Event<int, int> AfterUpdate;                           // row, column
  forms::Event<int, int, bool&> BeforeEdit;                     // row, column, cancel
  forms::Event<const QString&, bool&> BeforeSort;               // sort order, cancel
  forms::Event<int, double> ColumnResize;                       // column, new width
  forms::Event<int, int, bool&> ColumnMove;                     // column, new position, cancel
  forms::Event<int, QString&, bool&, QString&, int&> HeaderToolTip;  // column, text, show, title, icon
  forms::Event<int, int> HeaderRightClick;                      // column, button (2 right)
  forms::Event<> DblClick;
  forms::Event<int&, int&> ColumnInfo;                          // column, width in pixels
  forms::Event<int> FilterChange;                               // column
  forms::Event<int, const QString&, const dao::Value&> FilterTextChange;  // column, text, list value
  forms::Event<int, int&, GridFilterList&, bool&> FilterDropDown;  // column, kind, list, handled
  forms::Event<int, QString&, bool&, QString&, int&> FilterToolTip;  // column, text, show, title, icon
  forms::Event<int, int&> FilterKeyDown;                        // column, key code (0 swallows it)
  forms::Event<int&> KeyPress;                                  // character code (0 swallows it)

  // For the views and tests: what a cell shows.
  struct CellLook {
    QString text;
    int icon = 0;
    QString toolTip;
    std::optional<int> backColor;
    bool flag = false;
    bool check = false;  // a tick column
    bool checked = false;
  };
  CellLook look(int row, int column) const;
  GridView& view() const { return *view_; }
  GridHeader& header() const { return *header_; }

 private:
  friend class GridColumn;
  friend class GridModel;
  friend class GridDelegate;
  friend class GridView;
  friend class GridHeader;
  friend class GridPaintCell;
  friend class GridPaintRow;

  int columnNumber(const QString& key) const;  // error 35601 when unknown
  void checkCell(int row, int column) const;
  QString formatValue(int column, const dao::Value& value) const;
  void resetView();              // the view after rows and columns were replaced
  void applyColumn(int column);  // one column's width and visibility to the view
  void applyColumnLayout();      // every column's width, visibility and position
  // The current row after the rows were replaced: the same number where there are rows (a
  // bind), none otherwise; a bind that leaves no rows raises RowChange(0).
  void afterRowsReplaced(int previousRow, bool bound);
  void autoFit(int column);
  void setCurrentRowQuietly(int row);

  // Row display: runs RowPaint for the rows that are about to be shown.
  void prepareRows(int first, int last);
  const std::vector<GridCellLook>* paintedLooks(int row) const;

  // From the views.
  void userSelectedRow(int row);
  void userSorted(int column);
  void userResizedColumn(int column, double twips);
  bool userMovedColumn(int column, int position);
  bool beforeEdit(int row, int column);
  void commitEdit(int row, int column, const dao::Value& value);
  void commitText(int row, int column, const QString& text);  // converted to the column's type
  void userChangedFilter(int column, const QString& text, const dao::Value& listValue);
  // The grid's own drop-down list of a filter cell: a blank entry, then every text of the
  // column once, in the database's text order.
  std::vector<GridFilterList::Entry> ownFilterEntries(int column) const;

  std::vector<GridSortTerm> sortTerms() const;
  // Puts the rows into the order in force and marks the sorted columns; the current row's
  // record stays current when asked.
  void reorderRows(bool keepCurrentRecord);
  void applySort(std::vector<GridSortOrderTerm> order);

  std::vector<GridColumnSettings> columns_;
  std::vector<int> columnOrder_;  // column indices (from 0) in display order
  std::vector<GridField> fields_;
  GridRows rows_;
  dao::Database database_;
  std::unique_ptr<GridWriteBack> writeBack_;
  std::vector<GridSortOrderTerm> sortOrder_;
  bool rowsInSortOrder_ = false;  // the rows stand in sortOrder_ since they last changed
  GridIcons icons_;
  int row_ = 0;

  // Looks set by the row display, per stored row, until the next Refresh.
  QHash<int, std::vector<GridCellLook>> painted_;
  bool painting_ = false;
  bool applyingLayout_ = false;  // the view's own signals of a layout set by code are no user's
  bool settingRow_ = false;

  QString caption_;
  bool columnHeaders_ = true;
  bool filterBar_ = false;
  bool allowEdit_ = false;
  bool autoSort_ = true;
  bool locked_ = false;
  int fontCharset_ = 1;
  bool balloonTip_ = false;
  int toolTipIcon_ = 0;
  QString toolTipText_;
  QString toolTipTitle_;

  QLabel* captionLabel_;
  GridView* view_;
  GridHeader* header_;
  GridModel* model_;
};

}  // namespace controls
