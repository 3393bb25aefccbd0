/*
 * Sets up the world the print tests run in. A Container form holds two button bars that share one
 * name and differ by index, with the print control below them, and a loaded Allgemein form holds
 * the design icons and a picture box. Druckumgebung points Add_in_50::Hauptform at its container,
 * empties the print helper entries, installs three styles and opens a document. Its destructor
 * unloads whichever Allgemein form is loaded at that moment. It then puts every Add_in_50 global
 * it touched back to empty, except Druckhilfen, which goes back to the program's module routines.
 */
#include "tests/presentation/druck_fixture.h"

#include "presentation/druck.h"
#include "presentation/icons16.h"
#include "runtime/add_in_50.h"

using namespace Qt::StringLiterals;

namespace presentation_test {

// Filterleiste takes index 0 and Seitenleiste index 1, so a lookup of Coolbar_Datengrid reaches
// the page bar only at index 1.
Container::Container()
    : forms::Form(u"Container"_s),
      Filterleiste(*this, u"Coolbar_Datengrid"_s, 0),
      Seitenleiste(*this, u"Coolbar_Datengrid"_s, 1),
      VSPrinter(*this, u"VSPrinter"_s) {
  Move(0, 0, 12000, 9000);
  Filterleiste.addButton(u"Filter"_s, u"Filter"_s);
  for (const char16_t* key : {u"Page_first", u"Page_back", u"Page_next", u"Page_last", u"Page_Zoom", u"Page_Seiten"})
    Seitenleiste.addButton(QString::fromUtf16(key), QString::fromUtf16(key));
  Filterleiste.Move(0, 0, 11800, 450);
  Seitenleiste.Move(0, 450, 11800, 450);
  VSPrinter.Move(0, 900, 11800, 7600);
  // Three table columns. An entry with an icon puts its picture in column 1 and its text from
  // column 2 on.
  VSPrinter.setTableCell(controls::kTableCols, 3);
  VSPrinter.setTableCell(controls::kColWidth, 400, 0, 1);
}

AllgemeinFuerDruck::AllgemeinFuerDruck()
    : forms::Form(u"Allgemein"_s), Icons16(*this, u"Icons16"_s), Bild_original(*this, u"Bild_original"_s) {
  // Druck_Eintrag looks icons up by key in this list and passes the found picture through
  // Bild_original.
  icons16::addDesignPictures(Icons16);
  Bild_original.setAutoSize(true);
}

Druckumgebung::Druckumgebung() : allgemein(forms::form<AllgemeinFuerDruck>()) {
  Add_in_50::Hauptform = &container;
  // The entries on their own: a test that wants the picture or rich-text routine puts one in.
  Add_in_50::Druckhilfen = {};
  // Font, bold, size, italic, underline, strike-through, alignment, colour, extra row.
  Add_in_50::Druckstile = {QStringList{u"Arial"_s, u"Arial"_s, u"Arial"_s},
                           {u"FALSE"_s, u"#TRUE#"_s, u"false"_s},
                           {u"10"_s, u"12"_s, u"9"_s},
                           {u"FALSE"_s, u"FALSE"_s, u"Wahr"_s},
                           {u"FALSE"_s, u"FALSE"_s, u"FALSE"_s},
                           {u"FALSE"_s, u"FALSE"_s, u"FALSE"_s},
                           {u"left"_s, u"left"_s, u"left"_s},
                           {u"0"_s, u"128"_s, u"0"_s},
                           {u"0"_s, u"1"_s, u"0"_s}};
  // Started last, once Hauptform and the styles are set, so each test begins with an open, empty
  // table.
  container.VSPrinter.StartDoc();
}

Druckumgebung::~Druckumgebung() {
  // A test may have unloaded the form and loaded a new one.
  if (auto* geladen = forms::loadedForm<AllgemeinFuerDruck>()) forms::Unload(*geladen);
  Add_in_50::Hauptform = nullptr;
  Add_in_50::Druckstile = {};
  // Later code that does not use this fixture finds the program's picture and rich-text routines,
  // not the empty entries set above.
  Add_in_50::Druckhilfen = Add_in_50::Druckaufrufe_der_Module();
  Add_in_50::Ausdruckpfad.clear();
  Add_in_50::HTML_Praefix.clear();
  Add_in_50::Trennzeichen.clear();
}

QStringList Druckumgebung::Spalte(int spalte) {
  QStringList texte;
  // Table rows are numbered from 1 to Zeilen(), and TableCell takes the row before the column.
  for (int zeile = 1; zeile <= Zeilen(); ++zeile) texte.append(p().TableCell(controls::kCellText, zeile, spalte).toString());
  return texte;
}

}  // namespace presentation_test
