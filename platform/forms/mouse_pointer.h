#pragma once
// The screen's mouse pointer: one shape over every window of the program, as long operations
// set it and put it back. The shapes are those of a form's MousePointer (0 default, 11 the
// hourglass).

namespace forms::Screen {

int MousePointer();
void setMousePointer(int shape);

}  // namespace forms::Screen
