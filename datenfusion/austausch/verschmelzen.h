#pragma once
// The merge of a source record into the target record the user chose for it: the target keeps
// every value it has, fills what it lacks from the source, appends the source's memo text to
// its own, and every other difference becomes a line of a conflict report, which is stored in
// the target as a marked keyword attached to the merged record.
//
// The engine works on the exchange (the target's handles and the key map) and on the memo
// texts as rich-text documents; the source row is only read, and the target recordset stays
// on the merged row and in edit, for the caller to store.

#include "platform/dao/recordset.h"

#include <QString>

class Austausch;

namespace Verschmelzen {

// Merges the source row into the target row in edit, by the rule of the kind letter (D, E, N,
// O, U, A, B, R or S), and returns the conflict report: text 1229 followed by one line per
// difference (CR LF, the field, " = ", the source's value), text 1229 alone when there is
// none. Error 5 for any other letter.
QString zusammenfuehren(Austausch& austausch, char16_t buchstabe, const dao::Recordset& quelle, dao::Recordset& ziel);

// Stores a report that holds a line as a new marked keyword of the target, titled after the
// merged record and linked to it with the kind letter; a report equal to text 1229 stores
// nothing. The merged record's recordset is neither moved nor written, so its pending edit
// survives (a merged keyword's conflict keyword is added through a recordset of its own).
void fehlerspeichern(Austausch& austausch, const QString& bericht, const dao::Recordset& ziel, char16_t buchstabe);

// The merge of one record of a kind with its conflict report stored, as the transfer runs it
// for each record merged into a target record.
void verschmelze_Daten(Austausch& austausch, const dao::Recordset& quelle, dao::Recordset& ziel);
void verschmelze_Ereignisse(Austausch& austausch, const dao::Recordset& quelle, dao::Recordset& ziel);
void verschmelze_Namen(Austausch& austausch, const dao::Recordset& quelle, dao::Recordset& ziel);
void verschmelze_Orte(Austausch& austausch, const dao::Recordset& quelle, dao::Recordset& ziel);
void verschmelze_Dokumente(Austausch& austausch, const dao::Recordset& quelle, dao::Recordset& ziel);
void verschmelze_Adressen(Austausch& austausch, const dao::Recordset& quelle, dao::Recordset& ziel);
void verschmelze_Bilder(Austausch& austausch, const dao::Recordset& quelle, dao::Recordset& ziel);
void verschmelze_Notizen(Austausch& austausch, const dao::Recordset& quelle, dao::Recordset& ziel);
void verschmelze_Stichwoerter(Austausch& austausch, const dao::Recordset& quelle, dao::Recordset& ziel);

using Verschmelzroutine = void (*)(Austausch& austausch, const dao::Recordset& quelle, dao::Recordset& ziel);
// The routine of the kind letter; error 5 for any other.
Verschmelzroutine Verschmelzroutine_von(char16_t buchstabe);

}  // namespace Verschmelzen
