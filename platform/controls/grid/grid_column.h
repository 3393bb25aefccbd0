#pragma once
// A column of a grid, reached by number (from 1) or by key through Grid::Columns. The
// handle is cheap to copy and forwards every member to the grid that holds the column; it
// stays valid while the column exists. The key is the column's name for good: it stays with
// the column when columns are moved or a layout is restored, and `Position` is separate.

#include <QString>

namespace controls {

class Grid;

// Data-type codes a grid reports for its columns, as the host's grid numbers them. Code 5
// exists in the host's tables but no field type maps to it.
enum GridDataType : int { kGridText = 0, kGridNumber = 1, kGridBoolean = 2, kGridDate = 3,
                          kGridMemo = 4 };

enum GridAlignment : int { kGridLeft = 0, kGridRight = 1, kGridCenter = 2 };

// Display style of a column whose cells show their icon in place of a text.
inline constexpr int kGridPictureStyle = 512;

// Sort direction reported in SortDesc: not sorted, ascending, descending.
enum GridSortDirection : int { kGridUnsorted = 0, kGridAscending = 1, kGridDescending = 2 };

// Everything a column keeps besides its display position.
struct GridColumnSettings {
  QString key;
  QString caption;
  double width = 1200;  // twips
  double minWidth = 0;
  bool visible = true;
  int alignment = kGridLeft;
  int style = 0;
  QString format;
  int dataType = kGridText;
  QString filter;
  bool filterShowDisabled = false;
  bool filterActive = false;
  int sortDesc = kGridUnsorted;
  int image = 0;  // header picture: icon number, 0 none
  int imageAlign = 0;  // 0 before the caption, 1 after it
  QString tag;
};

class GridColumn {
 public:
  GridColumn(Grid& grid, int number) : grid_(&grid), number_(number) {}

  int Index() const { return number_; }
  QString Key() const;

  double Width() const;
  void setWidth(double twips);  // never below MinWidth
  double MinWidth() const;
  void setMinWidth(double twips);
  QString Caption() const;
  void setCaption(const QString& caption);
  bool Visible() const;
  void setVisible(bool visible);
  int Alignment() const;
  void setAlignment(int alignment);
  int Style() const;
  void setStyle(int style);
  QString Format() const;
  void setFormat(const QString& format);
  // Display position from 1; setting it moves the column there.
  int Position() const;
  void setPosition(int position);
  int DataType() const;
  void setDataType(int code);

  QString Filter() const;
  void setFilter(const QString& text);
  bool FilterShowDisabled() const;
  void setFilterShowDisabled(bool on);
  bool FilterActive() const;
  void setFilterActive(bool on);

  int SortDesc() const;  // a GridSortDirection

  int Image() const;
  void setImage(int icon);
  int ImageAlign() const;
  void setImageAlign(int align);
  QString Tag() const;
  void setTag(const QString& tag);

  // Widens or narrows the column to its caption and cell texts; when the grid then has room
  // to spare, the column takes it, so that the columns fill the grid.
  void AutoFit();

 private:
  const GridColumnSettings& settings() const;
  GridColumnSettings& settings();

  Grid* grid_;
  int number_;
};

}  // namespace controls
