#pragma once
// One value of an INI settings file at a time. A file that the host names is found in its
// folder without regard to case, so "Programm.ini" serves for "programm.ini".

#include <QString>

namespace INI {

// At most 255 characters, cut at the first NUL; the default when the file, section or key
// is missing.
QString Wert_lesen(const QString& datei, const QString& abschnitt, const QString& schluessel,
                   const QString& vorgabe);

// Creates a missing file (not its folder) and adds a missing section or key. A write that
// cannot be made is lost without notice, as the callers expect.
void Wert_schreiben(const QString& datei, const QString& abschnitt, const QString& schluessel,
                    const QString& wert);

// A value of the host's "programm.ini" in the data folder, read anew each time.
QString Programmwert(const QString& abschnitt, const QString& schluessel, const QString& vorgabe);

// Removes the section with all its keys.
void Abschnitt_loeschen(const QString& datei, const QString& abschnitt);

}  // namespace INI
