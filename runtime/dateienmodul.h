#pragma once
// File, folder and system services of the add-ins. Paths are joined and split at "/"; a "\"
// in a path that comes from data is read as "/".

#include <QString>
#include <QVariant>
#include <functional>

namespace forms {
class Form;
}

namespace Dateienmodul {

// The user's documents folder; empty when it cannot be determined.
QString Eigene_Dateien();

// The pictures of an icon file; 0 for any other file (programs here hold no icons) and for a
// missing one.
qint16 Icons_zaehlen(const QString& pfad);

// Whether the desktop has 96 dots per inch across.
bool Bildschirm_96dpi();

// Raises 53 for a missing file.
double Dateigroesse(const QString& pfad);

// There is no system folder nor a folder of the operating system here: both give the empty
// text, as a failing look-up does.
QString Systemverzeichnis();
QString Windowsverzeichnis();

// File names have no short form: an existing path comes back unchanged, a missing one
// gives the empty text.
QString Kurzer_Pfadname(const QString& pfad);

// Every ".", "\", "/", "?" and "*" becomes a blank; blanks at both ends go.
void Dateiname_bereinigen(QString& text);

// The mount point, with "/", of the first optical file system in the mount table; without
// one, that of the file system holding Addinpfad; empty when the table cannot be read.
QString CD_Laufwerk();

// "LastModified" and "Created" give a date, "size" the size; any other keyword (exact case),
// an empty path or a missing file give an empty value. A file system that records no birth
// time gives the last status change for "Created".
QVariant Dateieigenschaft(const QString& schluesselwort, const QString& pfad);

// The file's full path below the root, names compared without regard to case: the file
// nearest the root wins, a folder's files before its sub-folders, each in name order. Empty
// when there is none. The screen's pointer is the hourglass meanwhile.
QString Datei_suchen(const QString& wurzel, const QString& dateiname);

// Hands the file to the desktop's open service; a file that no program opens is left alone.
void Datei_oeffnen(const QString& pfad);

// Runs the component file's "DllRegisterServer" (or "DllUnregisterServer" when `registrieren`
// is false) in a worker and waits for it at most 10 seconds, without letting events through.
// True when it ran to its end in time; its own result is not looked at. A worker still
// running keeps the file loaded.
bool DLL_registrieren(const QString& pfad, bool registrieren);

// The folder part of the path with a trailing "/"; a path with a dot anywhere loses its last
// part. An empty path gives Addinpfad.
QString Verzeichnis_von(const QString& pfad);

// There is no management service reporting the systems it asks for: false, and the outputs
// stay as they are.
bool Betriebssystem(QString& bezeichnung, const QVariant& unbenutzt, QString& servicepack);

// The texts around each occurrence of the word, from after the nearest start delimiter to
// before the nearest end delimiter, read in blocks of 1024 bytes (each byte one character of
// the Western code page). The list ends with one empty element. Missing arguments or a
// missing file show a message and give false.
bool Datei_durchsuchen(const QString& pfad, const QString& wort, QStringList& gefunden,
                       const QString& anfangszeichen, const QString& endezeichen);

struct Dateiversion_Info {
  QString Dateiname;
  QString Dateityp;
  QString Version;
  QString Pfad;
};

// Files here carry no version record: the type is always "Unbekannt", the version 0.0.0.0.
Dateiversion_Info Dateiversion(const QString& pfad);

// Looks for a file that is no longer where its path says: below the path's folder, the
// pictures folder, Datenpfad, and (after asking, unless quiet) every file system of the
// user's files. The path found, or empty. programm.ini [Ansicht] Fehlende_Bilder_melden=0
// sets `still` for the caller too.
QString fehlende_Datei_suchen(QString& pfad, const QString& bilderordner, bool& still);

// Seams of the search for a moved file, which tests replace.
// The search below one root; true for `einDateisystem` keeps it on the root's file system.
using Baumsuche = std::function<QString(const QString& wurzel, const QString& dateiname,
                                        bool einDateisystem)>;
extern Baumsuche Suche;
// The mount table that the optical drive and the search of every file system read.
extern QString Mounttabelle;
// How the active window is made a normal one before the question; the forms layer's
// top-most state until the window routine joins this module.
extern std::function<void(forms::Form& fenster)> Fenster_normal_machen;

}  // namespace Dateienmodul
