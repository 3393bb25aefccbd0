#pragma once
// The one window of the exchange wizard: four pages (the target, the persons, the linked
// data, the summary with the transfer's protocol) in a wizard, a button bar per page, the
// record grids, and the window's own state: the target database and its tables, the key map,
// the grids' base queries and the flag that asks for a new scan of the linked data.
//
// The members are spread over source files by concern: the controls and their table
// (auswahl_controls.cpp), loading, closing and help (auswahl_window.cpp), the minimum size and
// the layout of the pages (auswahl_layout.cpp), the page change and the check of host marks
// (auswahl_pages.cpp), the source database (auswahl_quelle.cpp), the grids' icons
// (auswahl_icons.cpp), the grids' filters (auswahl_filters.cpp), the target database and its
// backup copy (auswahl_target.cpp), the merge choice (auswahl_keymap.cpp), the person lists
// and the page-3 lists (auswahl_persons.cpp), the similar records of the target
// (auswahl_similar.cpp), the grids' row change and the partner preselected from the key map
// (auswahl_zeilenwechsel.cpp), the edits of the grids and the menu "Markieren" (auswahl_edits.cpp),
// the rows' display (auswahl_grids.cpp), the look-ups in the target (auswahl_zielanzeige.cpp),
// the scan of the linked data as the window shows it (auswahl_datenermittlung.cpp), the
// summary and the transfer of page 4 (auswahl_uebertragung.cpp), the nine merges
// (auswahl_verschmelzen.cpp).

#include "datenfusion/austausch/austausch.h"
#include "platform/controls/button_bar.h"
#include "platform/controls/captioned_text_box.h"
#include "platform/controls/command.h"
#include "platform/controls/grid/grid.h"
#include "platform/controls/labels.h"
#include "platform/controls/tab_strip.h"
#include "platform/controls/themed_frame.h"
#include "platform/controls/themed_progress_bar.h"
#include "platform/controls/wizard.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/file_list_box.h"
#include "platform/forms/form.h"
#include "platform/forms/image_list.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class Auswahl : public forms::Form {
  Q_OBJECT

 public:
  Auswahl();

  // --- Controls, in the form's control order ---

  forms::ImageList* Images = nullptr;  // the pictures of the page-3 tabs
  controls::Wizard* sevWizard = nullptr;
  forms::ControlArray<controls::WizardPage> sevWizardPage{QStringLiteral("sevWizardPage")};
  controls::ButtonBar* Coolbar = nullptr;
  forms::ControlArray<controls::ButtonBar> Coolbar_Datengrid{QStringLiteral("Coolbar_Datengrid")};
  controls::CaptionedTextBox* Verzeichnis = nullptr;
  forms::FileListBox* Datei = nullptr;
  forms::CommandButton* Neue_DB = nullptr;
  forms::ControlArray<controls::Grid> DBInfogrid{QStringLiteral("DBInfogrid")};
  forms::ControlArray<controls::Grid> Datengrid{QStringLiteral("Datengrid")};
  forms::ControlArray<controls::Command> verschmelzencmd{QStringLiteral("verschmelzencmd")};
  controls::TabStrip* sevTab = nullptr;
  forms::ControlArray<controls::ThemedFrame> Fortschrittframe{QStringLiteral("Fortschrittframe")};
  forms::ControlArray<controls::ThemedProgressBar> Fortschritt{QStringLiteral("Fortschritt")};
  forms::ControlArray<controls::ThemedLabel> Fortschritttext{QStringLiteral("Fortschritttext")};
  forms::ControlArray<controls::Command> Abbruch_CMD{QStringLiteral("Abbruch_CMD")};
  forms::ControlArray<controls::CaptionedTextBox> Status{QStringLiteral("Status")};
  forms::TextBox* Protokoll = nullptr;
  forms::Label* Protokolllbl = nullptr;
  forms::Timer* Refreshtimer = nullptr;
  forms::Label* Label1 = nullptr;
  forms::Label* Label2 = nullptr;
  forms::Label* Label3 = nullptr;
  forms::Label* Label4 = nullptr;

  // --- The window's state ---

  // The target and the key map; the members below are those of its handles that the window
  // reads under names of its own.
  Austausch austausch;
  dao::Database& Zieldatenbank = austausch.Ziel.Datenbank;
  dao::Recordset& Ziel_Daten = austausch.Ziel.rsDaten;
  dao::Recordset& Ziel_Ort = austausch.Ziel.rsOrt;
  dao::Recordset& Ziel_Ereignisarten = austausch.Ziel_Ereignisarten;
  dao::Recordset& Ziel_Adressen = austausch.Ziel.rsAdressen;
  dao::Recordset& Ziel_Version = austausch.Ziel.rsVersion;
  Zuordnungstabelle& Zuordnung = austausch.Zuordnung;
  std::array<QString, 11> Grundabfrage;  // the base query of each Datengrid
  QStringList Filtertext;
  bool Daten_geaendert = false;  // the person choice changed since the last scan
  QString Sicherungsziel;        // the target's full name at its last backup copy
  std::array<QString, 3> Datenbankpfad;  // element 2: the chosen target's full name
  QString Hilfedatei;            // the program's help file

  // --- The work of the pages, filled by the code that does it; until then nothing runs ---

  std::function<void()> Datei_Click;            // the target file chosen in Datei
  std::function<void()> Daten_ermitteln;        // the linked-data scan on entering page 3
  std::function<void()> Einstellungen_zeigen;   // the summary on entering page 4
  std::function<void()> sevWizard_FinishClick;  // the transfer

  // The merges of the transfer, one per kind: the source row, and the target recordset on
  // the row it is merged into, in edit with its merge status set; each is the engine's merge
  // of its kind, which stores the conflict report.
  using Verschmelzroutine = std::function<void(const dao::Recordset& quelle, dao::Recordset& ziel)>;
  Verschmelzroutine verschmelze_Daten, verschmelze_Ereignisse, verschmelze_Namen, verschmelze_Orte,
      verschmelze_Dokumente, verschmelze_Adressen, verschmelze_Bilder, verschmelze_Notizen,
      verschmelze_Stichwoerter;

  // --- Operations ---

  // Opens the host's current database as the source, or the sample database when there is
  // none, once at the start; from then on the database layer's state means the source.
  void Quelle_oeffnen();

  // The target's names of a status, a note and a place by key, as the source's grids show
  // theirs; empty for a key that finds nothing.
  dao::Value Statuszeigen2(const dao::Value& Index);
  dao::Value Notizzeigen2(const dao::Value& Index);
  QString Ortzeigen2(const dao::Value& Index);
  // The target's list line of a person, with the dates for GEbtot -1; "?" for a key that
  // finds no one.
  QString Personenname2(const dao::Value& Person_counter, qint16 GEbtot);
  // The other person of a target event; 0 when there is none.
  qint64 ereignis_ehepartner2(qint64 Personen_counter, qint64 ereignis_counter);
  // The one-line text of a target event; Person_counter, Grund, Ort and ehepartner_counter
  // come back as the text used them. The type, the qualifier and the dates change nothing.
  QString kurztxt2(const QString& typ, qint64& Person_counter, int Ereignis_art, const QString& Datumca,
                   const QString& datumvon, const QString& datumbis, const QString& Kurztext, QString& Grund,
                   QString& Ort, qint64& ehepartner_counter, qint64 ereignis_counter);

  // Lays out the controls of page 1 to 4 from the window's size; another page does nothing.
  void tabrefresh(qint16 seite);
  // The same for a window of that width and height.
  void tabrefresh(qint16 seite, double W, double H);
  // The check of host marks when page 2 or 3 is entered.
  void db_markierung_check(qint16 seite);

  // The page-2 lists after a target was opened: every source person, and every target
  // person until the first source person's row change finds the similar ones.
  void personenliste_refresh();
  // The page-3 lists of the records the scan marked, grids 3 to 10 in turn; the scan's
  // last stage.
  void Seite3_Listen_aufbauen();
  // The general links of the source record of that kind letter and Counter, followed.
  void Quellen_Daten_ermitteln(const dao::Value& datensatznr, const QString& Datensatzart);
  // The pressed or released look of a merge button.
  void verschmelzen_Aussehen(int index, bool verschmolzen);
  // The similar grid's caption bar as high as its merge button.
  void Knopf_einpassen(int index);

  // Event handlers, named as the window's events are.
  void sevWizard_PageChange(int alte_seite, int neue_seite);
  void sevWizard_CancelClick();
  void sevWizard_HelpClick();
  void sevTab_TabClick();
  void Refreshtimer_Timer();
  void Fortschritt_Change(int index, int wert);
  void Verzeichnis_Change();
  void Neue_DB_Click();
  // Bar 3, key "Kopie": the backup copy of the target; every other bar or key does nothing.
  void Coolbar_Datengrid_ButtonClick(int index, const QString& key);
  void verschmelzencmd_Click(int index);
  void Datengrid_RowChange(int index, int zeile);
  // What the row of a record grid shows: icons, names behind keys, the merge colour.
  void Datengrid_RowPaint(int index, int zeile, controls::GridPaintRow& zeilenobjekt);
  // Only the tick column of the source persons and of the linked data takes an edit.
  void Datengrid_BeforeEdit(int index, int zeile, int spalte, bool& abbrechen);
  // A person unticked is merged into nobody; any change asks for a new scan.
  void Datengrid_CellChange(int index, int zeile, int spalte, const QString& text);
  // Next while any source person is ticked.
  void Datengrid_AfterUpdate(int index, int zeile, int spalte);
  // The similar persons' columns follow the source persons' widths and order; the tick
  // column stays where it is.
  void Datengrid_ColumnResize(int index, int spalte, double breite);
  void Datengrid_ColumnMove(int index, int spalte, int position, bool& abbrechen);
  // Bar 1, the menu "Markieren": the entry of that key; every other bar does nothing.
  void Coolbar_Datengrid_MenuClick(int index, const QString& key);

  // The persons that an entry of the menu "Markieren" ticks or unticks.
  enum class Markierumfang { Alle, Gefilterte, Host_markierte };

  // The filter routine of the linked data's grids: rows with `Marker` set only, the current
  // row left as it is.
  void SetFilter2(controls::Grid& grid, const QString& grundabfrage, const dao::Database& datenbank,
                  bool leere_Geburtsschluessel, bool leere_Sterbeschluessel);
  void Datengrid_FilterChange(int index, int spalte);
  void Datengrid_HeaderRightClick(int index, int spalte, int taste);
  void Datengrid_FilterKeyDown(int index, int spalte, int& tastencode);
  void Datengrid_FilterDropDown(int index, int spalte, int& art, controls::GridFilterList& liste,
                                bool& behandelt);
  void Datengrid_FilterToolTip(int index, int spalte, QString& text, bool& zeigen, QString& titel,
                               int& symbol);
  void Datengrid_FilterTextChange(int index, int spalte, const QString& text, const dao::Value& wert);

 protected:
  void Form_Load() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;

 private:
  bool Zielwahl_laeuft = false;  // a target is being opened
  QHash<int, QString> Zeilentexte;  // the numbered texts of the row display, read once

  void Steuerelemente_anlegen();  // every control of the control table, and its items
  void Ereignisse_verbinden();
  void Filterereignisse_verbinden();
  void Zielwahl_verbinden();   // the target's controls
  void Zuordnung_verbinden();  // the merge buttons
  void Bearbeitung_verbinden();  // the grids' edits and the menu "Markieren"
  void Datenermittlung_verbinden();  // the scan on entering page 3
  // The scan with its progress shown, then the page-3 lists; only a repaint when the person
  // choice is unchanged since the last one.
  void Verknuepfte_Daten_ermitteln();
  void Zeilenanzeige_verbinden();  // the row display of the record grids
  void Aehnliche_zeigen(controls::GridPaintRow& zeile);               // Datengrid(2)
  void Datensaetze_zeigen(int index, controls::GridPaintRow& zeile);  // Datengrid(3) to (10)
  // The file click: the chosen file becomes the target, with an empty key map.
  void Ziel_waehlen();
  void Zielauswahl_zeigen();  // the file list shows the target in use again
  // Opens the chosen file as the target; false, with the target closed and the user told,
  // when it is refused or another file came up in its place.
  bool Ziel_oeffnen(const QString& ordner, const QString& datei);
  void Ziel_verworfen(const QString& meldung);  // no target in use, and the user told why
  void Ziel_schliessen();
  void Verfasser_ergaenzen();  // a new, empty target takes the user's data from "reg.dat"
  void Verfasser_zeigen();
  // False, with the user told, when the copy failed.
  bool Sicherungskopie();
  void Uebertragung_verbinden();  // the summary and the transfer of page 4
  void Verschmelzung_verbinden();  // the nine merges
  void Zusammenfassung_zeigen();
  void Uebertragung_starten();
  void Protokoll_schreiben(const QString& text);  // redrawn, events let through
  void verschmelzen(int fach, const dao::Recordset& quelle, dao::Recordset& ziel);
  void Personenauswahl_zuruecksetzen();
  void Grid_Icons_fuellen();
  void Fenster_platzieren();
  void Seite1_anordnen(double W, double H);
  void Seite2_anordnen(double W, double H);
  void Seite3_anordnen(double W, double H);
  void Seite4_anordnen(double W, double H);
  void Beenden();

  // Binds a list to its base query, perhaps with a condition, with its column settings and
  // saved layout, sorted by its sort column.
  void Liste_binden(int index, const QString& abfrage);
  // Binds it again through its filter row: the source persons through the common filter,
  // the page-3 lists through the wizard's own, which keeps the rows whose Marker is set.
  void Liste_filtern(int index);
  void Personen_RowChange(int zeile);
  void Aehnliche_RowChange(int index, int zeile);
  void Datensaetze_RowChange(int index, int zeile);
  // Sets the merge button and the similar grid's Tag back from the key map: the partner of
  // the source grid's row, when the similar grid lists it, is its current row.
  void Partner_vorwaehlen(int knopf, const controls::Grid& quelle, int zeile, int fach);
  // Binds a source grid again, through its filter row.
  void neu_binden(int index);
  // Sets `Druck` of those persons in the source's `Daten`; grid 0 then shows the ticks.
  void Personen_markieren(Markierumfang umfang, bool druck);
  // Every person grid 0 shows, in one transaction, and their tick cells.
  void Gefilterte_markieren(bool druck);
  // Grid 0's tick cells as `Daten` holds them.
  void Ticks_zeigen();
};
