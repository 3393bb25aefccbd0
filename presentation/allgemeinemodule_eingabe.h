#pragma once
// Input aids for the text boxes of record windows: keys a text may not hold, and type-ahead
// completion from a table of the host database.

#include "platform/dao/recordset.h"

#include <QString>

namespace forms {
class TextBox;
}

namespace AllgemeineModule {

// Swallows the apostrophe, "{" and "}" (the code becomes 0); returns the code.
int Sonderzeichen_sperren(int& tastencode);

// The remembered search of the completion, one for every text box: the criterion, where
// the user's typing ended, the source and its rows.
extern QString Suchkriterium;
extern int Sucheinfuegepunkt;
extern QString Suchquelle;
extern dao::Recordset Suchergebnis;

// Completes the box from the source (a table of the host database) while the host's
// setting "Refortcomplete" is on: a key starts a search for the first record matching the
// criterion start followed by the box's text (e.g. "Name LIKE '"), the arrow keys step
// through the matches. A match shows its `Name` for the sources "Ort" and "Notiz", with the
// completed part selected, and leaves its `Counter` in the box's Tag; no match leaves 0.
void Eingabe_vervollstaendigen(forms::TextBox& feld, const QString& quelle, const QString& kriterium_anfang,
                               int tastencode);

}  // namespace AllgemeineModule
