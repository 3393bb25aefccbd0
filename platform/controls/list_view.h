#pragma once
// The list view of the common controls ("ListView") in its report form: column headers, each
// with a text and a `Tag`, over rows of texts; a tooltip for the whole list. Numbered from 1.

#include "platform/controls/tagged_item.h"
#include "platform/forms/control.h"

#include <QList>
#include <QStringList>

class QTreeWidget;

namespace controls {

class ColumnHeader : public TaggedItem {
  Q_OBJECT
  Q_PROPERTY(QString Text READ Text WRITE setText)

 public:
  ColumnHeader(forms::Element& owner, QTreeWidget& list, int column);

  QString Text() const;
  void setText(const QString& text);

 private:
  QTreeWidget& list_;
  int column_;
};

class ListView : public forms::Control {
  Q_OBJECT
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)

 public:
  ListView(forms::Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("ListView"); }
  QStringList collectionNames() const override { return {QStringLiteral("ColumnHeaders")}; }
  QList<forms::Item*> collection(const QString& name) const override;

  QString ToolTipText() const;
  void setToolTipText(const QString& text);

  ColumnHeader& addColumnHeader(const QString& text);
  ColumnHeader& columnHeader(int number) const;  // error 9 outside the headers
  void addRow(const QStringList& texts);
  int rowCount() const;

 private:
  QTreeWidget* list_;
  QList<ColumnHeader*> headers_;
};

}  // namespace controls
