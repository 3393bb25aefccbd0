#pragma once
// The one window of the lexicon: a tab strip with the term grid and the phonetic-search
// switch on its first tab and the explanation of the current term on its second, a status
// bar below, and the window's state: the lexicon's tables, the grid's base query, the help
// file and the key of the explanations.
//
// The members are spread over source files by concern: the controls and their table
// (auswahl_controls.cpp), loading and closing (auswahl_window.cpp), the filter row
// (auswahl_filters.cpp), the grid's other events (auswahl_grid.cpp), the explanation and the
// jump to a term named in it (auswahl_erlaeuterung.cpp).

#include "presentation/filterbedingung.h"
#include "platform/controls/button_bar.h"
#include "platform/controls/choices.h"
#include "platform/controls/command.h"
#include "platform/controls/grid/grid.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/tab_strip.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"

#include <QString>
#include <array>

class Auswahl : public forms::Form {
  Q_OBJECT

 public:
  Auswahl();

  // --- Controls, in the form's control order ---

  controls::TabStrip* Tabulator = nullptr;
  forms::ControlArray<controls::Grid> Datengrid{QStringLiteral("Datengrid")};
  controls::ThemedCheck* nachsoundex = nullptr;
  controls::RichTextBox* Textfeld = nullptr;
  controls::Command* markiertesWort = nullptr;
  controls::ButtonBar* Coolbar = nullptr;
  controls::RichTextBox* Vorlagertf = nullptr;

  // --- The window's state ---

  dao::Recordset Begriffstabelle;
  dao::Recordset Quellentabelle;
  std::array<QString, 1> Grundabfrage{QStringLiteral("SELECT Counter,Namen, Vorkommen FROM Begriff ")};
  QString Hilfedatei;
  // The key the explanations were scrambled with; empty when the deployment's is missing or
  // not valid, and then every explanation is empty.
  QString Schluessel;

  // --- Operations ---

  // The lexicon's filter routine: the explanation emptied, every text searched anywhere in
  // its field, a category name as its letter, phonetic search while nachsoundex is ticked,
  // and the number of rows in the status bar.
  void SetFilter2(controls::Grid& grid, const QString& grundabfrage, const dao::Database& datenbank,
                  bool leere_Geburtsschluessel, bool leere_Sterbeschluessel, bool nur_Markierte);
  // The rules SetFilter2 reads the filter row by, with phonetic search while nachsoundex is
  // ticked; every switch off.
  Filterbedingung::Regeln Filterregeln() const;
  // The category names of the letters (Kategorien::Namen).
  QString vorkommen(const QString& Buchstaben) const;

  // The layout template into Vorlagertf at load: the deployment's file when there is one, else
  // the built-in template Vorlagertf was made with.
  void Vorlage_laden();
  // Textfeld filled from the template with the term of the row: only the term grid, only a
  // row that holds a term of the table; otherwise the box stays as it is. A jump offered for
  // the text before is withdrawn.
  void Erlaeuterung_zeigen(controls::Grid& grid, int zeile);

  // Event handlers, named as the window's events are.
  void Datengrid_FilterChange(int index, int spalte);
  void nachsoundex_Click();
  void Datengrid_HeaderRightClick(int index, int spalte, int taste);
  void Datengrid_FilterKeyDown(int index, int spalte, int& tastencode);
  void Datengrid_FilterToolTip(int index, int spalte, QString& text, bool& zeigen, QString& titel, int& symbol);
  void Datengrid_FilterDropDown(int index, int spalte, int& art, controls::GridFilterList& liste, bool& behandelt);
  void Datengrid_FilterTextChange(int index, int spalte, const QString& text, const dao::Value& wert);
  void Datengrid_RowPaint(int index, int zeile, controls::GridPaintRow& zeilenobjekt);
  void Datengrid_RowChange(int index, int zeile);
  void Datengrid_DblClick(int index);
  void Datengrid_ColumnInfo(int index, int& spalte, int& breite);
  // Person grids refuse to sort by a column of references; the term grid has none.
  void Datengrid_BeforeSort(int index, const QString& sortierung, bool& abbrechen);
  void Datengrid_HeaderToolTip(int index, int spalte, QString& text, bool& zeigen, QString& titel, int& symbol);
  void Datengrid_BeforeEdit(int index, int zeile, int spalte, bool& abbrechen);
  // A selected text that names a term offers the jump to it, except while the box is filled.
  void Textfeld_SelChange();
  // Moves the term grid to the term offered, with every filter off.
  void markiertesWort_Click();

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  bool Start_abgebrochen = false;  // the lexicon is missing: nothing to keep at the end

  void Steuerelemente_anlegen();
  void Ereignisse_verbinden();
  void Lexikon_oeffnen(const QString& datei);
  void Schluessel_lesen();
  void Begriffe_binden();
  void Satzzahl_zeigen();
};
