/*
 * Fills the print table of the host main window's print control row by row and keeps the preview's
 * page bar current. Each appended row takes the number after the table's row count (kTableRows),
 * so heading, text, extra, separator and spacer rows follow one another in call order. Entry rows
 * take their cell formats from the style texts in Druckstile through kStilschreibungen, and rich
 * text and export pictures pass through the replaceable Druckhilfen hooks. Controls are looked up
 * by name on every call, and a missing form or control raises kNoSuchProperty.
 */
#include "presentation/druck.h"

#include "presentation/bilder.h"
#include "presentation/textleiste.h"

#include "platform/controls/button_bar.h"
#include "platform/controls/print/print_control.h"
#include "platform/controls/print/print_export.h"
#include "platform/forms/errors.h"
#include "platform/forms/form.h"
#include "platform/forms/image_list.h"
#include "platform/forms/program.h"
#include "platform/values/number_format.h"
#include "platform/values/text_rules.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace controls;

namespace Add_in_50 {

// Indexed first by Druckstilfeld, then by style number; Stilwert raises a subscript error for a
// style outside a setting's list.
std::array<QStringList, kDruckstilfelder> Druckstile;
QString Ausdruckpfad;
QString HTML_Praefix;
QString Trennzeichen;
Druckaufrufe Druckaufrufe_der_Module() { return {RTF_fuer_Druck, Bilder::Bild_konvertieren}; }
Druckaufrufe Druckhilfen = Druckaufrufe_der_Module();

namespace {

enum class Wertart { Text, Flag, Zahl };

// How each setting of a print style goes into a cell, in the style's order.
struct Stilschreibung {
  Druckstilfeld feld;
  PrintTableSetting einstellung;
  Wertart art;
};
// Stil_Zusatzzeile has no entry because it is no cell format: Druck_Eintrag reads it only as the
// switch of the extra row.
constexpr Stilschreibung kStilschreibungen[] = {
    {Stil_Schriftart, kFontName, Wertart::Text},      {Stil_Fett, kFontBold, Wertart::Flag},
    {Stil_Groesse, kFontSize, Wertart::Zahl},         {Stil_Kursiv, kFontItalic, Wertart::Flag},
    {Stil_Unterstrichen, kFontUnderline, Wertart::Flag}, {Stil_Durchgestrichen, kFontStrike, Wertart::Flag},
    {Stil_Ausrichtung, kCellAlign, Wertart::Text},    {Stil_Farbe, kCellColor, Wertart::Zahl},
};

constexpr int kZeileZusammenhalten = 1;  // the row setting R: an entry's row stays whole
// Row height of the spacer row written below each separator rule.
constexpr int kTrennzeilenhoehe = 30;
// The block setting spans at most this many columns, and fewer when the table has fewer.
constexpr int kBlockspalten = 3;

// Raises kNoSuchProperty with the form's name when the form is null, and with the control's name
// when it is missing or of another type.
template <class T>
T& benannt(forms::Form* form, const QString& formname, const QString& name) {
  if (!form) forms::raiseError(forms::kNoSuchProperty, formname);
  auto* control = dynamic_cast<T*>(form->control(name));
  if (!control) forms::raiseError(forms::kNoSuchProperty, name);
  return *control;
}

PrintControl& VSPrinter() { return benannt<PrintControl>(Hauptform, u"Hauptform"_s, u"VSPrinter"_s); }

template <class T>
T& aufAllgemein(const QString& name) {
  return benannt<T>(forms::loadedForm(u"Allgemein"_s), u"Allgemein"_s, name);
}

QString Stilwert(Druckstilfeld feld, qint16 stil) {
  const QStringList& werte = Druckstile[feld];
  if (stil < 0 || stil >= werte.size()) forms::raiseError(forms::kSubscriptOutOfRange);
  return werte[stil];
}

// A flag goes through Wahrheitswert, so "Wahr" gives true and "1" gives false; a number is the
// numeric value at the start of the text.
QVariant Zellwert(const Stilschreibung& s, qint16 stil) {
  const QString wert = Stilwert(s.feld, stil);
  switch (s.art) {
    case Wertart::Flag: return Wahrheitswert(wert);
    case Wertart::Zahl: return values::numberAtStart(wert);
    case Wertart::Text: break;
  }
  return wert;
}

// The style's cell-format values and the row setting R on the row's columns from the first.
void Stil_schreiben(PrintControl& p, int zeile, int ersteSpalte, int letzteSpalte, qint16 stil) {
  for (const Stilschreibung& s : kStilschreibungen)
    p.setTableCell(s.einstellung, Zellwert(s, stil), zeile, ersteSpalte, zeile, letzteSpalte);
  p.setTableCell(kKeepOnPage, kZeileZusammenhalten, zeile);
}

// The new row's number equals the new count: with 4 rows the table gets 5 and 5 is returned.
int Zeile_anfuegen(PrintControl& p) {
  const int zeile = p.TableCell(kTableRows).toInt() + 1;
  p.setTableCell(kTableRows, zeile);
  return zeile;
}

// A row of one text from the start column over the rest of the columns, in the style.
int Textzeile(PrintControl& p, int startspalte, qint16 stil, const QString& text) {
  // The span covers the start column to the last one: with 3 columns and start column 2 it is 2,
  // so column 1 stays free for the icon.
  const int zeile = Zeile_anfuegen(p);
  const int spalten = p.TableCell(kTableCols).toInt();
  Stil_schreiben(p, zeile, startspalte, spalten, stil);
  p.setTableCell(kCellText, text, zeile, startspalte);
  p.setTableCell(kColSpan, spalten - startspalte + 1, zeile, startspalte);
  return zeile;
}

// The picture's markup in an HTML export, linked to the record's page when it was exported.
QString Bildverweis(qint64 Counter, const QString& Iconkey, const QString& bilddatei, const QString& ordner) {
  // The icons "Mann" and "Frau" link to pages with the letter "D", other keys to pages with the
  // key itself: with prefix P, Counter 17 and "Frau" the page is "P-D17.html". The link is written
  // only when that page already lies in the export folder.
  const QString buchstabe = Iconkey == u"Mann"_s || Iconkey == u"Frau"_s ? u"D"_s : Iconkey;
  const QString seite = HTML_Praefix + u'-' + buchstabe + QString::number(Counter) + u".html"_s;
  const QString bild = u"<img src=\"./"_s + bilddatei + u"\" Border=0 Alt=\""_s;
  if (QFileInfo(QDir(ordner).filePath(seite)).isFile())
    return u"<a href=./"_s + seite + u'>' + bild + Sprachemodul::Text_holen(36) + u"\">"_s;
  return bild + u"\">"_s;
}

void HTML_Bildzelle(PrintControl& p, int zeile, qint64 Counter, const QString& Iconkey, forms::PictureBox& bild) {
  // The icon is saved next to the export file under the icon key with ".JPG"; the hook may change
  // the path, since it takes it by reference.
  const QString ordner = QFileInfo(p.ExportFile()).absolutePath();
  const QString bilddatei = Iconkey + u".JPG"_s;
  QString pfad = QDir(ordner).filePath(bilddatei);
  // The icon as the box shows it, on the page's background: its transparent parts have no
  // colour of their own, and the JPEG made of it would show them black.
  bild.setBackColor(controls::kHtmlPageBackground);
  bild.setPicture(bild.Image());
  forms::SavePicture(bild.Picture(), pfad);
  if (Druckhilfen.Bild_konvertieren) Druckhilfen.Bild_konvertieren(bild, pfad, ordner);
  p.setTableCell(kFontSize, 1, zeile, 1);
  forms::ignoreErrors([&] {
    // The cell's picture and row height come from the copy in "Ausdrucke" below Ausdruckpfad, not
    // from the file just saved in the export folder.
    const forms::Picture abzug = forms::LoadPicture(Ausdruckpfad + u"/Ausdrucke/"_s + bilddatei);
    p.setTableCell(kCellPicture, abzug.image(), zeile, 1);
    p.setTableCell(kRowHeight, static_cast<int>(abzug.Height()), zeile);
  });
  p.setTableCell(kCellText, Bildverweis(Counter, Iconkey, bilddatei, ordner), zeile, 1);
  p.setTableCell(kImageTag, true, zeile, 1);
}

}  // namespace

void Druck_Eintrag(qint64 Counter, const QString& Iconkey, QString& Header, qint16 Headerstil,
                   const QString& Text, qint16 Textstil, const QString& Zusatztext, qint16 Zusatzstil) {
  PrintControl& p = VSPrinter();
  auto& Bild_original = aufAllgemein<forms::PictureBox>(u"Bild_original"_s);
  int startspalte = 1;
  // With an icon the texts start in column 2, leaving column 1 for the icon; without one the
  // picture box is cleared, so the height check below uses an empty picture.
  if (!Iconkey.isEmpty()) {
    auto& Icons16 = aufAllgemein<forms::ImageList>(u"Icons16"_s);
    forms::ignoreErrors([&] { Bild_original.setPicture(Icons16.image(Iconkey).Picture()); });
    startspalte = 2;
  } else {
    Bild_original.setPicture({});
  }
  // The first row this entry appends; together with the row count at the end it bounds the entry's
  // block.
  const int ersteZeile = p.TableCell(kTableRows).toInt() + 1;

  if (!Header.isEmpty()) {
    const int zeile = Textzeile(p, startspalte, Headerstil, Header);
    p.setTableCell(kHeadingRow, true, zeile, startspalte);
    // Emptied so that the caller prints the same heading only before the first entry that carries
    // it.
    Header.clear();
  }

  QString druckText = Text;
  // Converted only when the hook is set and the text starts with "{" and holds "\rtf1\"; other
  // texts go in as they are.
  if (Druckhilfen.RTF_fuer_Druck && druckText.startsWith(u'{') && druckText.contains(uR"(\rtf1\)"_s))
    druckText = Druckhilfen.RTF_fuer_Druck(druckText, 1);
  const int textzeile = Textzeile(p, startspalte, Textstil, druckText);

  if (!Iconkey.isEmpty()) {
    // No export puts the picture into the cell; a text export writes the icon key with a period,
    // styled like the text; any other format gets the HTML picture cell.
    switch (p.ExportFormat()) {
      case PrintControl::kNoExport:
        p.setTableCell(kCellPicture, Bild_original.Picture().image(), textzeile, 1);
        break;
      case PrintControl::kTextExport:
        Stil_schreiben(p, textzeile, 1, 1, Textstil);
        p.setTableCell(kCellText, Iconkey + u'.', textzeile, 1);
        break;
      default:
        HTML_Bildzelle(p, textzeile, Counter, Iconkey, Bild_original);
    }
  }
  const int bildhoehe = static_cast<int>(Bild_original.Picture().Height());
  // The row height is only raised to the picture's height, never lowered.
  if (p.TableCell(kRowHeight, textzeile).toInt() < bildhoehe) p.setTableCell(kRowHeight, bildhoehe, textzeile);

  // The extra row needs a text and the extra style's switch to read exactly 1.
  if (!Zusatztext.isEmpty() && values::numberAtStart(Stilwert(Stil_Zusatzzeile, Zusatzstil)) == 1)
    Textzeile(p, startspalte, Zusatzstil, Zusatztext);

  const int letzteZeile = p.TableCell(kTableRows).toInt();
  // For example, an entry in rows 5 to 7 of a 4-column table marks rows 5 to 7, columns 1 to 3, as
  // one block.
  p.setTableCell(kBlock, true, ersteZeile, 1, letzteZeile, std::min(kBlockspalten, p.TableCell(kTableCols).toInt()));
}

void Druck_Trennzeile(qint16 Erste_Spalte, qint16 Letzte_Spalte) {
  PrintControl& p = VSPrinter();
  const int spanne = Letzte_Spalte - Erste_Spalte + 1;
  const int trennzeile = Zeile_anfuegen(p);
  // The row before the separator is kept with it, and the separator with the spacer; the spacer
  // clears the setting, so a page may break after it.
  p.setTableCell(kKeepWithNext, true, trennzeile - 1);
  p.setTableCell(kFontName, u"Arial"_s, trennzeile, Erste_Spalte);
  p.setTableCell(kFontSize, 1, trennzeile, Erste_Spalte);
  // A one-point "." gives the rule row a content of its own.
  p.setTableCell(kCellText, u"."_s, trennzeile, Erste_Spalte);
  p.setTableCell(kRule, true, trennzeile, Erste_Spalte);
  p.setTableCell(kColSpan, spanne, trennzeile, Erste_Spalte);
  p.setTableCell(kKeepWithNext, true, trennzeile);

  const int abstand = Zeile_anfuegen(p);
  p.setTableCell(kFontName, u"Arial"_s, abstand, Erste_Spalte);
  p.setTableCell(kFontSize, 1, abstand, Erste_Spalte);
  p.setTableCell(kRowHeight, kTrennzeilenhoehe, abstand);
  p.setTableCell(kSpacer, 1, abstand, Erste_Spalte);
  p.setTableCell(kKeepWithNext, false, abstand);
  p.setTableCell(kColSpan, spanne, abstand, Erste_Spalte);
}

void Druck_neue_Seite() {
  PrintControl& p = VSPrinter();
  // Only the printed document gets page breaks; any export returns at once.
  if (p.ExportFormat() != PrintControl::kNoExport) return;
  p.setFooter({});
  p.setAction(PrintControl::kNewPage);
  // The text after "|" is the header's centre part, giving "- n -".
  p.setHeader(u"|- "_s + QString::fromUtf16(PrintControl::kPageNumberField) + u'-');
}

void Vorschauleiste_aktualisieren() {
  const PrintControl& p = VSPrinter();
  ButtonBar* leiste = nullptr;
  // Other bars of the same name are skipped unless their first button has the key "Page_first";
  // with none found the error is raised.
  for (forms::Control* control : Hauptform->controls()) {
    auto* bar = dynamic_cast<ButtonBar*>(control);
    if (bar && bar->Name() == u"Coolbar_Datengrid"_s && bar->ButtonCount() > 0 &&
        bar->button(1).Key() == u"Page_first"_s) {
      leiste = bar;
      break;
    }
  }
  if (!leiste) forms::raiseError(forms::kObjectVariableNotSet, u"Coolbar_Datengrid"_s);
  // A single page is both first and last, which disables all four paging buttons.
  const bool ersteSeite = p.PreviewPage() == 1;
  const bool letzteSeite = p.PreviewPage() == p.PageCount();
  // Each button is set in its own ignoreErrors call, so a missing key does not keep the others
  // from being set.
  forms::ignoreErrors([&] { leiste->button(u"Page_first"_s).setEnabled(!ersteSeite); });
  forms::ignoreErrors([&] { leiste->button(u"Page_back"_s).setEnabled(!ersteSeite); });
  forms::ignoreErrors([&] { leiste->button(u"Page_last"_s).setEnabled(!letzteSeite); });
  forms::ignoreErrors([&] { leiste->button(u"Page_next"_s).setEnabled(!letzteSeite); });
  forms::ignoreErrors([&] { leiste->button(u"Page_Zoom"_s).setText(values::formatNumber(p.Zoom() / 100, u"##0.0 %")); });
  forms::ignoreErrors([&] {
    leiste->button(u"Page_Seiten"_s).setText(QString::number(p.PreviewPage()) + u'/' + QString::number(p.PageCount()));
  });
}

bool Wahrheitswert(const QString& Text) {
  // Compared in upper case, so "wahr" and "True" count; "1" and "yes" do not.
  const QString gross = Text.toUpper();
  return gross == u"#TRUE#"_s || gross == u"TRUE"_s || gross == u"WAHR"_s;
}

QString Unterstrichdatum_entfernen(QString& Datum) {
  // Repeats until neither part is left, for example "__.__.1850" becomes "__.1850" and then
  // "1850"; the caller's text changes as well.
  for (;;) {
    qsizetype stelle = Datum.indexOf(u"__."_s);
    if (stelle < 0) stelle = Datum.indexOf(u"__-"_s);
    if (stelle < 0) return Datum;
    Datum.remove(stelle, 3);
  }
}

QString Leerzeichen_entfernen(QString& Text) {
  // Blanks are handled before tabs, so with ";" as separator "a;\t b" becomes "a; b": the blank
  // only comes behind the separator once the tab is gone.
  for (const QChar luecke : {QChar(u' '), QChar(u'\t')}) {
    const QString mit = Trennzeichen + luecke;
    while (Text.contains(mit)) Text.replace(mit, Trennzeichen);
  }
  Text = values::trimBlanks(Text).toString();
  return Text;
}

}  // namespace Add_in_50
