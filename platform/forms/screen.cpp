/*
 * Converts between twips and pixels through the primary screen's logical resolution, read again on
 * each call. At 96 dots per inch a pixel is 15 twips, so 100 twips round to 7 pixels (6.67) and 7
 * pixels give 105 twips.
 */
#include "platform/forms/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace forms {
namespace {

QScreen* primary() { return QGuiApplication::primaryScreen(); }

// Without a screen (no application yet) the platform's usual 96 dots per inch apply.
double dpiX() { return primary() ? primary()->logicalDotsPerInchX() : 96.0; }
double dpiY() { return primary() ? primary()->logicalDotsPerInchY() : 96.0; }

}  // namespace

namespace Screen {

double TwipsPerPixelX() { return kTwipsPerInch / dpiX(); }
double TwipsPerPixelY() { return kTwipsPerInch / dpiY(); }
// Without a screen the size is 0 rather than a guess.
double Width() { return primary() ? twipsX(primary()->geometry().width()) : 0.0; }
double Height() { return primary() ? twipsY(primary()->geometry().height()) : 0.0; }

}  // namespace Screen

int pixelsX(double twips) { return static_cast<int>(std::lround(twips / Screen::TwipsPerPixelX())); }
int pixelsY(double twips) { return static_cast<int>(std::lround(twips / Screen::TwipsPerPixelY())); }
double twipsX(int pixels) { return pixels * Screen::TwipsPerPixelX(); }
double twipsY(int pixels) { return pixels * Screen::TwipsPerPixelY(); }

}  // namespace forms
