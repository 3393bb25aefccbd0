/*
 * Turns a text into the host's phonetic code word by word: Soundex cuts the text at blanks,
 * Wortcode codes each piece through Ziffern, and the codes are joined by blanks.
 */
#include "database/soundexmodul.h"

#include "platform/values/text_rules.h"

using namespace Qt::StringLiterals;

namespace Soundexmodul {
namespace {

// Vowels, uncoded consonants and the blank give the empty view, so they leave nothing in the code.
QStringView Ziffern(QChar zeichen) {
  switch (zeichen.unicode()) {
    case u'B': case u'F': case u'P': case u'V': return u"1";
    case u'C': case u'G': case u'J': case u'K': case u'Q': case u'S': case u'X': case u'Z': return u"2";
    case u'D': case u'T': return u"3";
    case u'L': return u"4";
    case u'M': case u'N': return u"5";
    case u'R': return u"6";
    case u'ß': return u"22";
    default: return {};
  }
}

// Runs collapse only after every digit is in, so "SCHMIDT" goes S2533 to S253 and "STRAUß" goes
// S3622 to S362.
QString Wortcode(QStringView wort) {
  const QString gross = values::upperLetterByLetter(wort);
  QString ungefaltet = gross.left(1);
  for (qsizetype i = 1; i < gross.size(); ++i) ungefaltet += Ziffern(gross[i]);
  QString code = ungefaltet.left(1);
  for (qsizetype i = 1; i < ungefaltet.size(); ++i)
    if (ungefaltet[i] != ungefaltet[i - 1]) code += ungefaltet[i];
  return code;
}

}  // namespace

// For "Anna Maria", "Anna " codes A55 to A5 and "Maria" codes M6, giving "A5 M6 "; an empty text
// gives one blank.
QString Soundex(const QString& Text) {
  QString ergebnis;
  qsizetype anfang = 0;
  while (anfang < Text.size()) {
    qsizetype ende = Text.indexOf(u' ', anfang);
    ende = ende < 0 ? Text.size() : ende + 1;  // the word keeps the blank that ends it
    ergebnis += Wortcode(QStringView(Text).sliced(anfang, ende - anfang)) + u' ';
    anfang = ende;
  }
  return values::trimBlanks(ergebnis).toString() + u' ';
}

QString Soundex2(const QString& Text) { return Soundex(Text); }

}  // namespace Soundexmodul
