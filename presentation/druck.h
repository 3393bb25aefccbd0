#pragma once
// The shared print routines of host windows: entries, separator rows and new pages added to
// the print table of the host main window's print control `VSPrinter`, the preview's page
// bar, the repair of an exported HTML page and small text routines. The add-ins never reach
// them: their main window has no print control and the print styles stay empty.

#include "platform/forms/picture_box.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace Add_in_50 {

// The settings of a print style, in the order an entry writes them into a cell, and the
// switch of its extra row.
enum Druckstilfeld {
  Stil_Schriftart, Stil_Fett, Stil_Groesse, Stil_Kursiv, Stil_Unterstrichen, Stil_Durchgestrichen,
  Stil_Ausrichtung, Stil_Farbe, Stil_Zusatzzeile
};
inline constexpr int kDruckstilfelder = 9;

// The print styles: one array of texts per setting, indexed by the style number; the host's
// print window fills them. A flag is true as Wahrheitswert reads it, a number its numeric value.
extern std::array<QStringList, kDruckstilfelder> Druckstile;
extern QString Ausdruckpfad;  // base folder of print exports; the pictures lie in its "Ausdrucke"
extern QString HTML_Praefix;  // the first part of an exported record page's file name
extern QString Trennzeichen;  // the separator Leerzeichen_entfernen closes the gaps behind

// Routines of the picture and rich-text modules that the entries call, replaceable so that
// tests can record the calls. Without RTF_fuer_Druck a rich text goes into the table as it is;
// without Bild_konvertieren the picture stays the bitmap saved under the ".JPG" name.
struct Druckaufrufe {
  std::function<QString(QString& text, double groessenfaktor)> RTF_fuer_Druck;
  std::function<void(forms::PictureBox& bild, QString& pfad, const QString& zielordner)> Bild_konvertieren;
};
// The modules' own routines, which Druckhilfen holds unless a test put others in their place.
Druckaufrufe Druckaufrufe_der_Module();
extern Druckaufrufe Druckhilfen;

// Appends one entry: a heading row (then Header is emptied), the text row, an extra row when
// the extra style's switch is 1; an icon in column 1 by the export format. Styles index
// Druckstile (error 9 outside them).
void Druck_Eintrag(qint64 Counter, const QString& Iconkey, QString& Header, qint16 Headerstil,
                   const QString& Text, qint16 Textstil, const QString& Zusatztext, qint16 Zusatzstil);
// A separator row (a thin rule) and a spacer row over the columns first to last.
void Druck_Trennzeile(qint16 Erste_Spalte, qint16 Letzte_Spalte);
// While nothing is exported: a new page with its number centred in the header, no footer.
void Druck_neue_Seite();
// The page bar of the preview: the first `Coolbar_Datengrid` of Hauptform whose first button
// is "Page_first".
void Vorschauleiste_aktualisieren();
// Turns "&lt;" and "&gt;" of the matching exported files back into "<" and ">"; the file-name
// part of the path may hold "*" and "?".
void HTML_Tags_reparieren(const QString& Pfad);

// True for "#TRUE#", "TRUE" and "WAHR" in any letter case.
bool Wahrheitswert(const QString& Text);
// The date text without its "__." and "__-" parts (the caller's text too).
QString Unterstrichdatum_entfernen(QString& Datum);
// The text without blanks and tabs behind Trennzeichen, trimmed (the caller's text too).
QString Leerzeichen_entfernen(QString& Text);

}  // namespace Add_in_50
