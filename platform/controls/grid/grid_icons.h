#pragma once
// A grid's icon collection (its member `Icons`): pictures addressed by key, compared without
// regard to case, and by number, from 1 in the order added. Cells name their icon by number,
// 0 meaning none.

#include "platform/forms/picture.h"

#include <QPixmap>
#include <QString>
#include <functional>
#include <vector>

namespace controls {

class GridIcons {
 public:
  // Adds the picture under the key and returns its number; error 35602 when the key is
  // there already. An empty key adds a picture reached by number only.
  int Add(const forms::Picture& picture, const QString& key = {});
  int Count() const { return static_cast<int>(icons_.size()); }
  // The picture of a number or key; error 9 for a number, 35601 for a key it does not hold.
  forms::Picture Item(int number) const;
  forms::Picture Item(const QString& key) const;
  // What a cell with that icon number shows; a null pixmap for 0 or a number it does not hold.
  QPixmap pixmap(int number) const;
  // The number of the key; 0 when the collection has no such key.
  int IndexOf(const QString& key) const;
  void Clear();

  // Told after every change, so the grid can repaint.
  std::function<void()> changed;

 private:
  struct Icon {
    QString key;
    forms::Picture picture;
    QPixmap pixmap;  // made once, drawn often
  };
  std::vector<Icon> icons_;
};

}  // namespace controls
