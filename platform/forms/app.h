#pragma once
// The running program as the form code sees it: its own folder and version, letting pending
// events through, and a blocking pause.

#include <QString>
#include <QtGlobal>
#include <functional>

namespace forms {

namespace App {

QString Path();   // the program's own folder (os::programFolder)
QString Title();  // the application's name
// The name the program runs under, as its start gives the application ("Datenfusion"); tests
// set the application's name to stand for another program.
QString EXEName();
int Major();
int Minor();
int Revision();
// The version the program reports; read from the application's version ("5.0.12") unless set.
void setVersion(int major, int minor, int revision);

}  // namespace App

// Lets the event loop deliver what is pending (paints, clicks, timers), then returns.
void DoEvents();
// How often DoEvents was called in this process, so that a test can tell where a long
// operation let events through.
quint64 DoEventsCalls();

// Blocks the program for that many milliseconds; nothing is painted meanwhile.
void Sleep(int milliseconds);
// Tests put a pause of their own in place of the blocking one: a pause that lets a person
// read a window has no one to wait for there. An empty pause brings back the blocking one.
using Pause = std::function<void(int milliseconds)>;
Pause setPause(Pause pause);

}  // namespace forms
