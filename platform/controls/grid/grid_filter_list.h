#pragma once
// The drop-down list of a filter cell. The grid hands an empty list to its FilterDropDown
// event; the handler fills it and names its kind: a query list takes the rows of a recordset
// (copied at once, so the recordset may be closed), each row a value and a shown text; a fixed
// list takes entries of a shown text and a value. Choosing an entry puts its shown text into
// the filter cell and passes its value to FilterTextChange.

#include "platform/dao/value.h"

#include <QString>
#include <vector>

namespace dao {
class Recordset;
}

namespace controls {

class GridFilterList {
 public:
  enum Kind : int { kNone = 0, kQuery = 1, kFixed = 2 };

  struct Entry {
    QString text;
    dao::Value value;
  };

  // A fixed entry.
  void AddItem(const QString& text, const dao::Value& value = {});
  // The rows of a query list: every row and field from the recordset's current position on.
  void setRecordset(dao::Recordset& recordset);

  // Columns of a query list, from 1.
  int ValueColumn = 1;
  int ShownColumn = 1;
  double ListWidth = 0;  // twips; 0 is the filter cell's width
  int RowCount = 8;      // rows shown without scrolling
  void setColumnWidth(int column, double twips);  // 0 hides the column
  double columnWidth(int column) const;           // negative: not set

  // The entries of the list for its kind, in order.
  std::vector<Entry> entries(int kind) const;
  int columnCount() const { return columns_; }
  const std::vector<std::vector<dao::Value>>& rows() const { return rows_; }

 private:
  std::vector<Entry> fixed_;
  std::vector<std::vector<dao::Value>> rows_;
  int columns_ = 0;
  std::vector<double> widths_;
};

}  // namespace controls
