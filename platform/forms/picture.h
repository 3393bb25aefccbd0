#pragma once
// A picture as forms and controls hold it, loaded from a BMP, GIF, JPEG, PNG or ICO file.
// The empty picture stands for "no picture".

#include <QImage>
#include <QString>

namespace forms {

class Picture {
 public:
  Picture() = default;
  explicit Picture(QImage image) : image_(std::move(image)) {}

  bool isEmpty() const { return image_.isNull(); }
  const QImage& image() const { return image_; }
  int pixelWidth() const { return image_.width(); }
  int pixelHeight() const { return image_.height(); }
  double Width() const;   // twips
  double Height() const;  // twips

 private:
  QImage image_;
};

// An empty path gives the empty picture; a missing file raises error 53, a file that is no
// picture error 481.
Picture LoadPicture(const QString& path = {});

// Writes the picture as a bitmap (BMP) file; error 481 for the empty picture, 76 when the
// file cannot be written.
void SavePicture(const Picture& picture, const QString& path);

}  // namespace forms
