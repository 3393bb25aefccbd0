#pragma once
// Sizes and positions of forms and controls are twips, 1440 to the inch. A pixel is as many
// twips as the screen's logical resolution makes it: 15 at 96 dots per inch.

namespace forms {

inline constexpr double kTwipsPerInch = 1440.0;

namespace Screen {

double TwipsPerPixelX();
double TwipsPerPixelY();
double Width();   // of the primary screen, in twips
double Height();

}  // namespace Screen

// Twips to whole pixels (nearest) and back.
int pixelsX(double twips);
int pixelsY(double twips);
double twipsX(int pixels);
double twipsY(int pixels);

}  // namespace forms
