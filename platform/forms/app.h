#pragma once
// The running program as the form code sees it: its own folder and version, letting pending
// events through, and a blocking pause.

#include <QString>

namespace forms {

namespace App {

QString Path();   // the program's own folder (os::programFolder)
QString Title();  // the application's name
int Major();
int Minor();
int Revision();
// The version the program reports; read from the application's version ("5.0.12") unless set.
void setVersion(int major, int minor, int revision);

}  // namespace App

// Lets the event loop deliver what is pending (paints, clicks, timers), then returns.
void DoEvents();

// Blocks the program for that many milliseconds; nothing is painted meanwhile.
void Sleep(int milliseconds);

}  // namespace forms
