#pragma once
// Free keys and new records. Keys are not drawn from a sequence: the search probes the
// "Counter" index near the end of the used range. New events, persons and documents get the
// host's default values, in the order the host sets them.

#include "platform/dao/recordset.h"
#include "platform/forms/form.h"

#include <QString>
#include <QVariant>
#include <functional>

namespace Datensatz_50 {

// A free key of the table: the first free one above the taken key at which a walk back from
// the first free multiple of 200 stops, in steps of 20. Free keys below it are never offered;
// the result is 1 or more. The recordset's current index becomes "Counter".
qint64 freien_Counter_suchen(dao::Recordset& tabelle);

// A new event in rsEreignis, linked to the person unless that is 0; returns its key.
qint64 neues_Ereignis(qint64 person);

// A new row for a host record window: kind "Datenblatt" (a person of the sex given) or
// "Dokument". From the host's main window ("Container") a person without a sex asks for one
// and a document for its title; either refused gives 0, as does any other kind.
qint64 neuer_Datensatz(forms::Form& fenster, const QString& art, QString& geschlecht);

// The host's sex-choice dialog, shown over the calling window; returns the sex or an empty
// text. Only the host program fills it.
extern std::function<QString(forms::Form& fenster)> Geschlecht_waehlen;

// The routines that drive the host's record windows: a table shown as the grid `Datengrid`(0)
// beside a record panel `Satzpanel` on the tab strip `Tabulator`, with the progress bar
// `Updateleiste` in the frame `Updaterahmen` and the status sub-window `Status`; the window's
// own operations come through Fenster::Datensatzfenster. Controls are reached by name on the
// window passed in; one that is missing raises 438, except in the steps that ignore errors.
// Only the host program has such windows; in it the hooks answer.

// Keeps a record update from starting inside another (events arrive while one runs).
extern qint16 Aktualisierung_laeuft;

// Whether the window is one of the fifteen record windows, or one of the bank and history
// windows among them, which make no navigation entries; by the window's exact name.
bool ist_Datensatzfenster(const forms::Form& fenster);
bool ist_Bankfenster(const forms::Form& fenster);

// The list tab, the panel without caption and without a record.
void Satzpanel_leeren(forms::Form& fenster);
// Asks 8078; true when the user confirmed and the host's save hook answered true.
bool Loeschen_bestaetigen();
// Shows the record of the key on the record tab, the filters cleared.
void Datensatz_anspringen(forms::Form& fenster, qint64 schluessel);
// Steps back in the record history: drops its last entry and closes the window, unless the
// window's Tag holds a number other than 0.
void zurueck_navigieren(forms::Form& fenster);
// Frames a record update: the start finds the record of the key in the grid, the first one
// when it is not there (the key then becomes that record's); an empty grid clears the panel.
void Formular_aktualisieren_start(forms::Form& fenster, qint64& schluessel);
void Formular_aktualisieren_ende(forms::Form& fenster);
// The end for every window, the quick data sheet "Datenblattschnellform" included.
void Formular_aktualisieren_ende2(forms::Form& fenster);
// After a deletion: the row at the same place becomes the record shown.
void nach_Loeschen(forms::Form& fenster);
// Asks whether to save a changed record, unless told not to ask or "Autospeicherung" is off;
// true when it is to be saved, else an empty value.
QVariant automatisch_speichern(forms::Form& fenster, qint16 ohne_fragen);

}  // namespace Datensatz_50
