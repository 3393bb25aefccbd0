/*
 * Grabs windows into PNG files under screenshotFolder() and measures parts of the grabbed picture.
 * saveScreenshot produces the picture, areaOf maps a widget's rectangle into it, and
 * pixelsDifferingFrom counts the pixels there that differ from a background colour.
 */
#include "tests/support/screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace testing_support {

QString screenshotFolder() {
  QString folder = QCoreApplication::applicationDirPath() + u"/screenshots"_s;
  QDir().mkpath(folder);
  return folder;
}

QImage saveScreenshot(QWidget& window, const QString& name) {
  if (!window.isVisible()) window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return {};
  // Lets pending paint events run after exposure, so that the grab shows drawn contents.
  QCoreApplication::processEvents();
  QPixmap pixels;
  if (QGuiApplication::platformName() == u"offscreen"_s)
    pixels = window.grab();
  else
    pixels = window.screen()->grabWindow(window.winId());
  QImage picture = pixels.toImage();
  if (picture.isNull() || !picture.save(screenshotFolder() + u'/' + name + u".png"_s))
    return {};
  return picture;
}

QRect areaOf(const QWidget& widget, const QWidget& window, const QImage& picture) {
  // The picture may hold more pixels than the window's width in logical units, so a 400-wide
  // window in an 800-wide picture gives a scale of 2; max(…, 1) avoids dividing by zero.
  qreal scale = picture.width() / qreal(std::max(window.width(), 1));
  QRect rect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
  return QRect((rect.topLeft() * scale), rect.size() * scale).intersected(picture.rect());
}

int pixelsDifferingFrom(const QImage& picture, const QRect& rect, const QColor& colour) {
  int count = 0;
  QRgb background = colour.rgb();
  QRect inside = rect.intersected(picture.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if ((picture.pixel(x, y) & 0xffffff) != (background & 0xffffff)) ++count;
  return count;
}

}  // namespace testing_support
