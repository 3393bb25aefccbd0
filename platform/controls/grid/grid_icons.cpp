// The grid's icon collection by key and by number.
#include "platform/controls/grid/grid_icons.h"

#include "platform/forms/errors.h"

namespace controls {

int GridIcons::Add(const forms::Picture& picture, const QString& key) {
  // The duplicate check ignores case and is skipped for an empty key, since IndexOf gives 0 for
  // it.
  if (!key.isEmpty() && IndexOf(key) != 0) forms::raiseError(forms::kKeyNotUnique, key);
  // The pixmap is made from the picture once here, not at every paint.
  icons_.push_back({key, picture, QPixmap::fromImage(picture.image())});
  if (changed) changed();
  // The new picture's number is the new count; after two earlier pictures it is 3.
  return Count();
}

forms::Picture GridIcons::Item(int number) const {
  if (number < 1 || number > Count()) forms::raiseError(forms::kSubscriptOutOfRange);
  return icons_[number - 1].picture;
}

forms::Picture GridIcons::Item(const QString& key) const {
  const int number = IndexOf(key);
  if (number == 0) forms::raiseError(forms::kElementNotFound, key);
  return icons_[number - 1].picture;
}

QPixmap GridIcons::pixmap(int number) const {
  // A number out of range, 0 included, gives a null pixmap, not an error as in Item.
  return number >= 1 && number <= Count() ? icons_[number - 1].pixmap : QPixmap();
}

int GridIcons::IndexOf(const QString& key) const {
  if (key.isEmpty()) return 0;
  for (size_t i = 0; i < icons_.size(); ++i)
    if (icons_[i].key.compare(key, Qt::CaseInsensitive) == 0) return static_cast<int>(i) + 1;
  return 0;
}

void GridIcons::Clear() {
  icons_.clear();
  if (changed) changed();
}

}  // namespace controls
