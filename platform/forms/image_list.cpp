/*
 * ImageList owns ListImage objects through a QList of pointers. Positions are counted from 1
 * outside and from 0 inside the list. Add scales each new picture to ImageWidth by ImageHeight
 * when both are positive. A ListImage gets its Index by asking its parent ImageList for its
 * position.
 */
#include "platform/forms/image_list.h"

#include "platform/forms/errors.h"

using namespace Qt::StringLiterals;

namespace forms {
namespace {

const QString kListImages = u"ListImages"_s;

}  // namespace

// The parent is taken to be the ImageList that created this item. The position is found by a
// linear search.
int ListImage::Index() const { return static_cast<const ImageList*>(parent())->position(*this); }

ImageList::ImageList(Parent parent, const QString& name, int index)
    : Control(parent, name, index) {}

ListImage& ImageList::Add(const QString& key, const forms::Picture& picture, int position) {
  if (!key.isEmpty() && find(key)) raiseError(kKeyNotUnique, key);
  // Positions 0 to Count()+1 are accepted. With 3 images, both 0 and 4 append at internal index 3,
  // while 5 raises the error.
  if (position < 0 || position > Count() + 1) raiseError(kIndexOutOfBounds, Name());
  QImage image = picture.image();
  // Scaling ignores aspect ratio. Only the picture being added is scaled; pictures already in the
  // list keep their size when ImageWidth or ImageHeight change later.
  if (imageWidth_ > 0 && imageHeight_ > 0 && !image.isNull() &&
      image.size() != QSize(imageWidth_, imageHeight_))
    image = image.scaled(imageWidth_, imageHeight_, Qt::IgnoreAspectRatio,
                         Qt::SmoothTransformation);
  auto* added = new ListImage(*this, key, forms::Picture(image));
  images_.insert(position == 0 ? Count() : position - 1, added);
  return *added;
}

ListImage* ImageList::find(const QString& key) const {
  for (ListImage* image : images_)
    if (!key.isEmpty() && image->Key().compare(key, Qt::CaseInsensitive) == 0) return image;
  return nullptr;
}

ListImage& ImageList::image(int position) const {
  if (position < 1 || position > Count()) raiseError(kIndexOutOfBounds, Name());
  return *images_.at(position - 1);
}

ListImage& ImageList::image(const QString& key) const {
  ListImage* found = find(key);
  if (!found) raiseError(kElementNotFound, key);
  return *found;
}

bool ImageList::contains(const QString& key) const { return find(key) != nullptr; }

void ImageList::Remove(int position) {
  ListImage& removed = image(position);
  images_.removeAt(position - 1);
  // The ListImage is deleted, so references from Add or image() to it no longer refer to a live
  // object.
  delete &removed;
}

// image(key) raises for an unknown key before any position is used.
void ImageList::Remove(const QString& key) { Remove(position(image(key))); }

void ImageList::Clear() {
  qDeleteAll(images_);
  images_.clear();
}

int ImageList::position(const ListImage& image) const {
  // indexOf gives -1 for an image not in the list, so the result is 0 for that case.
  return static_cast<int>(images_.indexOf(const_cast<ListImage*>(&image))) + 1;
}

QStringList ImageList::collectionNames() const { return {kListImages}; }

QList<Item*> ImageList::collection(const QString& name) const {
  if (name != kListImages) return Control::collection(name);
  return {images_.begin(), images_.end()};
}

}  // namespace forms
