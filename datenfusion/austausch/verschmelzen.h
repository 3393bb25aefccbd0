#pragma once
// The merge of a source record into the target record the user chose for it: the target keeps
// every value it has, fills what it lacks from the source, appends the source's memo text to
// its own, and every other difference becomes a line of a conflict report, which is stored in
// the target as a marked keyword attached to the merged record.
//
// The engine works on the exchange (the target's handles and the key map) and on the two
// hidden rich-text boxes of `Allgemein`; the source row is only read, and the target
// recordset stays on the merged row and in edit, for the caller to store.

#include "platform/controls/rich_text_box.h"
#include "platform/dao/recordset.h"

#include <QString>

class Austausch;

namespace Verschmelzen {

// The two boxes the memo texts are joined in: the source's and the target's.
struct Textkaesten {
  controls::RichTextBox& RTFtext;
  controls::RichTextBox& RTFtext2;
};

// Merges the source row into the target row in edit, by the rule of the kind letter (D, E, N,
// O, U, A, B, R or S), and returns the conflict report: text 1229 followed by one line per
// difference (CR LF, the field, " = ", the source's value), text 1229 alone when there is
// none. Error 5 for any other letter.
QString zusammenfuehren(Austausch& austausch, const Textkaesten& kaesten, char16_t buchstabe,
                        const dao::Recordset& quelle, dao::Recordset& ziel);

// Stores a report that holds a line as a new marked keyword of the target, titled after the
// merged record and linked to it with the kind letter; a report equal to text 1229 stores
// nothing. The merged record's recordset is neither moved nor written, so its pending edit
// survives (a merged keyword's conflict keyword is added through a recordset of its own).
void fehlerspeichern(Austausch& austausch, controls::RichTextBox& RTFtext, const QString& bericht,
                     const dao::Recordset& ziel, char16_t buchstabe);

}  // namespace Verschmelzen
