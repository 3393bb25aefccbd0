#pragma once
// The scrambling of the lexicon's explanations: each character's code in the Western Windows
// code page exclusive-or'ed with the key's character at its place, the key repeated along
// the text. The same call scrambles and unscrambles.

#include <QString>

namespace Crypter {

// Whether a text can serve as the key: 8 characters, each one the code page holds.
bool gueltiger_Schluessel(const QString& Schluessel);

// The text scrambled or unscrambled with a valid key; the result has the text's length and
// may hold any of the 256 codes, 0 included. A character the code page lacks counts as "?".
QString Text_umwandeln(const QString& Text, const QString& Schluessel);

// The text with every apostrophe doubled, as inside an SQL text literal.
QString Hochkomma_verdoppeln(const QString& Text);

}  // namespace Crypter
