#pragma once
// The window of picture boxes and images: paints a picture at its natural size in the top
// left corner, or stretched over the whole window.

#include <QImage>
#include <QWidget>

namespace forms {

class PictureView : public QWidget {
  Q_OBJECT

 public:
  explicit PictureView(QWidget* parent) : QWidget(parent) {}

  void setImage(const QImage& image);
  void setStretched(bool stretched);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  bool stretched_ = false;
};

}  // namespace forms
