#pragma once
// Free keys and new records. Keys are not drawn from a sequence: the search probes the
// "Counter" index near the end of the used range. New events, persons and documents get the
// host's default values, in the order the host sets them.

#include "platform/dao/recordset.h"
#include "platform/forms/form.h"

#include <QString>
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

}  // namespace Datensatz_50
