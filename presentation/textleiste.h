#pragma once
// The button bar of a host window's rich-text box (bold, italic, underline, strike-through,
// alignment, bullets, font, loading and saving), and formatted texts made ready for the
// print table. The font and file dialogs and the text used for converting are the shared
// controls "Dialog" and "RTFtext" of the loaded form "Allgemein".

#include "platform/controls/button_bar.h"
#include "platform/controls/rich_text_box.h"

#include <QString>
#include <QVariant>

namespace Add_in_50 {

// The bar's check buttons show the formatting at the box's selection.
void Textleiste_aktualisieren(const controls::RichTextBox& box, controls::ButtonBar& leiste);

// Runs the command of the bar's button with that key; the state (-1 or 0) is the switch's
// new value. The box gets the focus last.
void Textleiste_Befehl(controls::RichTextBox& box, const QVariant& unbenutzt, const QString& schluessel,
                       int zustand);

// The formatted text ready for printing, its font sizes times the factor, its paragraphs as
// line breaks and an empty line at its end; empty when it shows no characters. The caller's
// text receives the working text.
QString RTF_fuer_Druck(QString& text, double faktor);

// The whole text of "RTFtext" in Arial.
void RTF_Schrift_Arial();

}  // namespace Add_in_50
