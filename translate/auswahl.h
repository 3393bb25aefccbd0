#pragma once
// The one window of the language editor: a two-page wizard. Page 1 lists the host's languages
// (sources) and the user's own ones (targets), creates a target language and renames the chosen
// one; page 2 lists the entries with their translation in the chosen target.
//
// The members are spread over source files by concern: the controls and their table
// (auswahl_controls.cpp), loading, placing, closing and the help (auswahl_window.cpp), the
// language grids (auswahl_sprachen.cpp), new and renamed languages (auswahl_verwaltung.cpp)
// and the entries of page 2 (auswahl_eintraege.cpp). The reading and writing of the language
// tables is plain code in sprachverwaltung.h and uebersetzungen.h.

#include "platform/controls/button_bar.h"
#include "platform/controls/grid/grid.h"
#include "platform/controls/wizard.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/image_list.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

#include <QString>

class Auswahl : public forms::Form {
  Q_OBJECT

 public:
  Auswahl();
  ~Auswahl() override;

  // --- Controls, in the form's control order ---

  controls::Wizard* sevWizard = nullptr;
  forms::ControlArray<controls::WizardPage> sevWizardPage{QStringLiteral("sevWizardPage")};
  // 0 the source languages, 1 the target languages (page 1), 2 the entries (page 2).
  forms::ControlArray<controls::Grid> Sprachegrid{QStringLiteral("Sprachegrid")};
  forms::CommandButton* NeueSprachecmd = nullptr;
  forms::Label* Label1 = nullptr;
  forms::TextBox* Titel = nullptr;
  // 0 the source text, 1 the translation, 2 the translator's hint of the current entry.
  forms::ControlArray<forms::TextBox> sprachetxt{QStringLiteral("sprachetxt")};
  // 0 the source language, 1 the target language.
  forms::ControlArray<forms::Label> Sprachelbl{QStringLiteral("Sprachelbl")};
  forms::ControlArray<forms::Image> Spracheimg{QStringLiteral("Spracheimg")};
  controls::ButtonBar* Coolbar = nullptr;
  forms::ImageList* Icon16 = nullptr;

  // --- The window's state ---

  // The chosen target language: its field in "language2.mdb", which page 2 reads and writes.
  QString Zielsprache;
  QString Hilfedatei;
  // Set when the start ended for want of the user's language table: closing stores nothing.
  bool Start_abgebrochen = false;

  // --- Operations ---

  // Fills the target grid from "language2.mdb" and preselects a target.
  void sprachegrid1_einlesen();
  // Next only while a source and a target are ticked.
  void nextcheck();
  // Reads the entries and their translations into the entries grid, on each entry into page 2.
  void sprachegrid2_einlesen();
  // Stores the translation of the entries grid's current row.
  void check_sprachegrid_update();

  // Event handlers, named as the window's events are.
  void Sprachegrid_BeforeEdit(int index, int zeile, int spalte, bool& abbrechen);
  void Sprachegrid_CellChange(int index, int zeile, int spalte, const QString& text);
  void Sprachegrid_RowChange(int index, int zeile);
  void Sprachegrid_KeyPress(int index, int& taste);
  void sprachetxt_Change(int index);
  void sprachetxt_LostFocus(int index);
  void NeueSprachecmd_Click();
  void Titel_Change();
  void Titel_LostFocus();
  void sevWizard_PageChange(int alte, int neue);
  void sevWizard_HelpClick();
  void sevWizard_FinishClick();

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  void Steuerelemente_anlegen();
  void Ereignisse_verbinden();
  void Fenster_platzieren();
  // The language icons of "bmp/Sprachen" into Icon16, after its "leer".
  void Sprachicons_laden();
  // Clears a language grid and gives it the pictures of Icon16 and its three columns.
  void Sprachgrid_vorbereiten(controls::Grid& grid);
  // A row per language, unticked, with its icon; then sorted by name.
  void Sprachen_eintragen(controls::Grid& grid, const QStringList& sprachen);
  void Quellsprachen_einlesen();
  void Eintraege_vorbereiten();
  // The row of the target grid becomes the chosen target (ticked when asked); the others are
  // unticked.
  void Ziel_waehlen(int zeile, bool ankreuzen);
  // The chosen target shows its current name again everywhere.
  void Zielname_zuruecksetzen();
  // Stores the translation of a row of the entries grid; the box shows the current row's.
  void Eintrag_speichern(int zeile);
  // Stores what the translation box or a cell being edited holds, as leaving them would.
  void Offenes_speichern();
  // The labels, pictures, boxes and the grid of page 2.
  void Eintraege_sichtbar(bool sichtbar);
};
