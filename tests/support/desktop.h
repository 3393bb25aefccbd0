// Driving a real program's windows from outside, under a virtual X server, as a user does:
// xdotool for keys, clicks and window searches, the X protocol for what a window manager
// sends and for the pixels on the screen.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

namespace testing_support {

// Runs xdotool; its standard output, trimmed.
QString xdotool(const QStringList& arguments, int* status = nullptr);

// Starts the program under the virtual X server as a user would, with German regional
// settings; HOME and the settings store are those of the test (a TempTree points them into
// its folder). Its output goes with the test's. False when it did not start.
bool programmStarten(QProcess& programm, const QString& pfad);

// Tries the condition until it holds, the time is up or the program is gone.
bool wartenBis(const std::function<bool()>& bedingung, QProcess& programm, int millisekunden);

// The window of that caption once it shows; empty when it does not within the time.
QString fensterMitTitel(const QString& titel, QProcess& programm, int millisekunden);

// Asks the window to close as the close button of a window manager's frame does. True once the
// server has handed the request to the window's program.
bool rahmenSchliessen(const QString& fenster);

// Focuses the window and types the keys (xdotool's names, "alt+w").
void druecken(const QString& fenster, const QString& tasten);

// A click at a point of the window's pixels; with a count of 2 a double-click.
void klicken(const QString& fenster, int x, int y, int anzahl = 1);

// The window's pixels in that rectangle, the whole window when it is empty; a null picture
// when the server gives none.
QImage fensterbild(const QString& fenster, const QRect& bereich = {});

// The pixels of that rectangle of the window that are dark (each channel below 80): text an
// enabled control draws, where a disabled one draws light grey.
int dunklePunkte(const QString& fenster, const QRect& bereich);

// The log and shared-memory files anywhere below the folder.
QStringList seitendateien(const QString& wurzel);

}  // namespace testing_support
