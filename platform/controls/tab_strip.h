#pragma once
// The tab strip ("sevTabStrip"): tabs with a caption, a picture from the strip's image list
// and a titled tooltip, in one
// row or, with MultiRow, in as many rows as they need, each tab at least MinTabWidth pixels
// wide. A tab carries controls of its own: only the selected tab's controls show, placed
// relative to the strip's top left corner (the tabs cover the top TabRowHeight pixels).
// A user's click on another tab selects it and raises TabClick; selecting a tab from code
// raises nothing. Tabs are numbered from 1.

#include "platform/controls/tab_rows.h"
#include "platform/forms/control.h"
#include "platform/forms/event.h"
#include "platform/forms/image_list.h"

#include <QList>
#include <QPointer>
#include <vector>

namespace controls {

class TabStrip;
class TabStripRow;

class TabStripTab : public forms::Item {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
  Q_PROPERTY(QString ToolTipTitle READ ToolTipTitle WRITE setToolTipTitle)
  Q_PROPERTY(int Image READ Image WRITE setImage)

 public:
  explicit TabStripTab(TabStrip& strip);

  QString Caption() const { return caption_; }
  void setCaption(const QString& caption);
  QString ToolTipText() const { return toolTipText_; }
  void setToolTipText(const QString& text) { toolTipText_ = text; }
  QString ToolTipTitle() const { return toolTipTitle_; }
  void setToolTipTitle(const QString& title) { toolTipTitle_ = title; }
  // Position of the tab's picture in the strip's image list, from 1; 0 = none.
  int Image() const { return image_; }
  void setImage(int position);

 private:
  TabStrip& strip_;
  QString caption_;
  QString toolTipText_;
  QString toolTipTitle_;
  int image_ = 0;
};

class TabStrip : public forms::Control {
  Q_OBJECT
  Q_PROPERTY(int SelectedTab READ SelectedTab WRITE setSelectedTab)
  Q_PROPERTY(bool MultiRow READ MultiRow WRITE setMultiRow)
  Q_PROPERTY(int MinTabWidth READ MinTabWidth WRITE setMinTabWidth)
  Q_PROPERTY(int TabRowHeight READ TabRowHeight)

 public:
  TabStrip(forms::Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("sevTabStrip"); }
  QWidget* childArea() const override;
  QStringList collectionNames() const override { return {QStringLiteral("Tabs")}; }
  QList<forms::Item*> collection(const QString& name) const override;

  TabStripTab& addTab(const QString& caption);
  TabStripTab& tab(int number) const;  // error 9 outside the tabs
  forms::ImageList* ImageList() const { return images_; }
  void setImageList(forms::ImageList* images);
  // The tab's picture; the empty picture when the image list does not reach its Image.
  forms::Picture tabPicture(int number) const;
  int tabCount() const { return static_cast<int>(tabs_.size()); }

  // Moves the control, made inside this strip, onto that tab; it keeps its place and its
  // own Visible, and shows only while the tab is selected.
  void carry(int tabNumber, forms::Control& control);

  // 1 to the number of tabs, 0 while there is none; another number is error 5.
  int SelectedTab() const { return selected_; }
  void setSelectedTab(int number);
  bool MultiRow() const { return multiRow_; }
  void setMultiRow(bool on);
  int MinTabWidth() const { return minTabWidth_; }  // pixels
  void setMinTabWidth(int pixels);
  // Pixels from the strip's top to the first line of its page, over all rows of tabs.
  int TabRowHeight() const;
  int rows() const { return rowCount(places_); }
  // Where a tab lies, in the strip's own pixels.
  QRect tabRect(int number) const;

  forms::Event<> TabClick;

 private:
  friend class TabStripTab;
  friend class TabStripRow;
  void relayout();
  void select(int number);
  void clicked(QPoint at);  // the user's click on the tab row
  int tabAt(QPoint at) const;  // 0 when none
  int rowHeight() const;

  QWidget* window_;
  TabStripRow* row_;
  QWidget* shared_;           // the controls that no tab carries
  QList<QWidget*> panes_;     // one per tab
  QList<TabStripTab*> tabs_;
  QPointer<forms::ImageList> images_;
  std::vector<TabPlace> places_;
  int selected_ = 0;
  bool multiRow_ = false;
  int minTabWidth_ = 0;
};

}  // namespace controls
