#pragma once
// ImageList: pictures under a key (unique without regard to case; a picture may have none)
// with a `Tag` each, reached by key or by position from 1. Its collection "ListImages"
// holds them in order. An unknown key raises error 35601, a key given twice 35602.

#include "platform/forms/control.h"
#include "platform/forms/picture.h"

namespace forms {

class ListImage : public Item {
  Q_OBJECT
  Q_PROPERTY(QString Key READ Key)
  Q_PROPERTY(QString Tag READ Tag WRITE setTag)
  Q_PROPERTY(int Index READ Index)

 public:
  ListImage(Element& owner, const QString& key, const forms::Picture& picture)
      : Item(owner), key_(key), picture_(picture) {}

  QString Key() const { return key_; }
  QString Tag() const { return tag_; }
  void setTag(const QString& tag) { tag_ = tag; }
  int Index() const;  // position from 1
  const forms::Picture& Picture() const { return picture_; }

 private:
  QString key_;
  QString tag_;
  forms::Picture picture_;
};

class ImageList : public Control {
  Q_OBJECT
  Q_PROPERTY(int ImageWidth READ ImageWidth WRITE setImageWidth)
  Q_PROPERTY(int ImageHeight READ ImageHeight WRITE setImageHeight)

 public:
  ImageList(Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("ImageList"); }

  int ImageWidth() const { return imageWidth_; }  // pixels; 0 keeps each picture's size
  void setImageWidth(int pixels) { imageWidth_ = pixels; }
  int ImageHeight() const { return imageHeight_; }
  void setImageHeight(int pixels) { imageHeight_ = pixels; }

  // Adds at a position from 1 (0: at the end). Error 35602 for a key given before.
  ListImage& Add(const QString& key, const forms::Picture& picture, int position = 0);
  ListImage& image(int position) const;  // error 35600 outside the list
  ListImage& image(const QString& key) const;
  bool contains(const QString& key) const;
  void Remove(int position);
  void Remove(const QString& key);
  void Clear();
  int Count() const { return static_cast<int>(images_.size()); }
  int position(const ListImage& image) const;

  QStringList collectionNames() const override;
  QList<Item*> collection(const QString& name) const override;

 private:
  ListImage* find(const QString& key) const;

  QList<ListImage*> images_;
  int imageWidth_ = 0;
  int imageHeight_ = 0;
};

}  // namespace forms
