// The block-wise scan of a file for the texts around a word.
#include "runtime/dateienmodul.h"

#include "platform/system/codepage.h"
#include "platform/system/folders.h"
#include "runtime/msgboxmodul.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace Dateienmodul {
namespace {

constexpr qint64 kBlockgroesse = 1024;

// The first position from `von` onwards (`rueckwaerts`: backwards) holding one of the
// characters; -1 when there is none.
qsizetype naechstes(const QString& text, qsizetype von, const QString& zeichen, bool rueckwaerts) {
  for (qsizetype i = von; i >= 0 && i < text.size(); i += rueckwaerts ? -1 : 1)
    if (zeichen.contains(text[i])) return i;
  return -1;
}

}  // namespace

bool Datei_durchsuchen(const QString& pfad, const QString& wort, QStringList& gefunden,
                       const QString& anfangszeichen, const QString& endezeichen) {
  gefunden = QStringList{QString()};
  QFile datei(os::hostPath(pfad));
  if (anfangszeichen.isEmpty() || endezeichen.isEmpty() || wort.isEmpty() ||
      !os::fileExists(datei.fileName()) || !datei.open(QIODevice::ReadOnly)) {
    Msgboxmodul::Meldung(u"Paramter stimmen nicht!"_s, 0, QString());
    return false;
  }
  QString uebertrag;
  for (QByteArray block = datei.read(kBlockgroesse); !block.isEmpty();
       block = datei.read(kBlockgroesse)) {
    const QString zeichen = os::decode(block, os::TextEncoding::Cp1252);
    const QString suchtext = uebertrag + zeichen;
    if (!suchtext.contains(wort)) {
      uebertrag = zeichen;
      continue;
    }
    qsizetype weiter = 0;
    qsizetype letztesEnde = -1;
    for (qsizetype fund = suchtext.indexOf(wort); fund >= 0; fund = suchtext.indexOf(wort, weiter)) {
      const qsizetype anfang = naechstes(suchtext, fund, anfangszeichen, true) + 1;
      const qsizetype ende = naechstes(suchtext, fund, endezeichen, false);
      if (ende < 0) break;
      gefunden.last() = suchtext.mid(anfang, ende - anfang);
      gefunden.append(QString());
      letztesEnde = ende;
      // A word that starts with an end delimiter would be found at the same place forever.
      weiter = qMax(ende, fund + 1);
    }
    uebertrag = letztesEnde < 0 ? suchtext : suchtext.mid(letztesEnde);
  }
  return gefunden.size() > 1;
}

}  // namespace Dateienmodul
