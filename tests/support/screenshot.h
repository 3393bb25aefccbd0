#pragma once
// Screenshots of windows for a person to look at, and the checks a test can make on them
// without reading text out of a picture.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

class QWidget;

namespace testing_support {

// The folder "screenshots" beside the test executable, made when missing.
QString screenshotFolder();

// Shows the window when it is hidden, waits until it is on the screen, grabs it (from the
// screen under a window system, else by rendering it) and writes it to
// screenshotFolder()/name.png. Returns the picture; a null picture when nothing could be
// grabbed or written.
QImage saveScreenshot(QWidget& window, const QString& name);

// The part of the picture that shows the widget, a child of the grabbed window at any depth.
QRect areaOf(const QWidget& widget, const QWidget& window, const QImage& picture);

// How many pixels inside the rectangle differ from the colour.
int pixelsDifferingFrom(const QImage& picture, const QRect& rect, const QColor& colour);

}  // namespace testing_support
