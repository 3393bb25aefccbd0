/*
 * Scrambles text by exclusive-or of code-page 1252 codes: Code turns a character into its byte,
 * and Zeichen turns the resulting byte back into a character through a table decoded once.
 * Text_umwandeln reads the key's first eight characters, so it needs a key that
 * gueltiger_Schluessel accepts.
 */
#include "wortschatz/crypter.h"

#include "platform/dao/literal.h"
#include "platform/system/codepage.h"

#include <array>

namespace Crypter {
namespace {

constexpr qsizetype kSchluessellaenge = 8;

// The character of each code as the code page reads it.
const std::array<QChar, 256>& Zeichen() {
  // Built on the first call and then kept; each entry is the single character that decoding that
  // one byte gives.
  static const std::array<QChar, 256> tabelle = [] {
    std::array<QChar, 256> t{};
    for (int code = 0; code < 256; ++code) {
      const char byte = static_cast<char>(code);
      t[code] = os::decode(QByteArrayView(&byte, 1), os::TextEncoding::Cp1252).at(0);
    }
    return t;
  }();
  return tabelle;
}

unsigned char Code(QChar zeichen) {
  const std::optional<char> byte = os::cp1252Byte(zeichen.unicode());
  return static_cast<unsigned char>(byte.value_or('?'));
}

}  // namespace

bool gueltiger_Schluessel(const QString& Schluessel) {
  if (Schluessel.size() != kSchluessellaenge) return false;
  for (QChar zeichen : Schluessel)
    if (!os::cp1252Byte(zeichen.unicode())) return false;
  return true;
}

QString Text_umwandeln(const QString& Text, const QString& Schluessel) {
  QString ergebnis(Text.size(), QChar());
  for (qsizetype j = 0; j < Text.size(); ++j)
    ergebnis[j] = Zeichen()[Code(Text[j]) ^ Code(Schluessel[j % kSchluessellaenge])];
  return ergebnis;
}

QString Hochkomma_verdoppeln(const QString& Text) {
  const QString literal = dao::quoteText(Text);
  // Drops the literal's first and last character, its enclosing quotes, and keeps the doubled
  // apostrophes between them.
  return literal.mid(1, literal.size() - 2);
}

}  // namespace Crypter
