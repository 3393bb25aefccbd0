#pragma once
// The host's phonetic code of a text, stored with names, persons and places.

#include <QString>

namespace Soundexmodul {

// Per word (split at every blank, so two blanks make an empty word of their own): the word's
// first character upper-cased letter by letter ("ß" stays), then a digit per consonant group
// (B F P V 1, C G J K Q S X Z 2, D T 3, L 4, M N 5, R 6, "ß" 22), a character equal to the one
// before it in the uncollapsed code dropped; the codes each followed by one blank, the whole
// trimmed and ended by one blank. No padding, no length limit.
QString Soundex(const QString& Text);
// The same code under the second name the host uses.
QString Soundex2(const QString& Text);

}  // namespace Soundexmodul
