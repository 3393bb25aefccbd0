// The file and system routines that stand for services this system has in another form.
#include "runtime/dateienmodul.h"

#include "platform/forms/screen.h"
#include "platform/system/raise_error.h"
#include "platform/system/folders.h"
#include "platform/system/mounts.h"
#include "platform/values/text_rules.h"
#include "runtime/add_in_50.h"
#include "runtime/dateienmodul_pfade.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace Dateienmodul {

// By default the system's mount table; tests may point it at another file.
QString Mounttabelle = QString::fromUtf16(os::kSystemMountTable);

qint16 Icons_zaehlen(const QString& pfad) {
  // An icon file starts with a zero word, the type 1 and the number of its pictures, and
  // holds a directory entry of 16 bytes for each.
  QFile datei(os::hostPath(pfad));
  if (!datei.open(QIODevice::ReadOnly)) return 0;
  const QByteArray kopf = datei.read(6);
  if (kopf.size() < 6) return 0;
  // The little-endian 16-bit word at that byte offset of the six-byte header.
  const auto wort = [&](int stelle) { return qFromLittleEndian<quint16>(kopf.constData() + stelle); };
  const quint16 anzahl = wort(4);
  // The file must hold every directory entry: 3 pictures need at least 6 + 3 × 16 = 54 bytes, else
  // it counts as no icon file.
  if (wort(0) != 0 || wort(2) != 1 || datei.size() < 6 + 16 * qint64(anzahl)) return 0;
  return static_cast<qint16>(anzahl);
}

// An exact comparison: at 96 dpi a pixel is 1440 / 96 = 15 twips.
bool Bildschirm_96dpi() { return forms::Screen::TwipsPerPixelX() == forms::kTwipsPerInch / 96.0; }

double Dateigroesse(const QString& pfad) {
  const QFileInfo info(os::hostPath(pfad));
  // A folder counts as missing too, since only a regular file passes.
  if (!info.isFile()) os::raiseError(os::kFileNotFound, pfad);
  return static_cast<double>(info.size());
}

QString Systemverzeichnis() { return {}; }
QString Windowsverzeichnis() { return {}; }

QString Kurzer_Pfadname(const QString& pfad) {
  // Existence is checked in the host form, but the path comes back as the caller wrote it.
  return QFileInfo::exists(os::hostPath(pfad)) ? pfad : QString();
}

void Dateiname_bereinigen(QString& text) {
  for (QChar& zeichen : text)
    if (QStringView(u".\\/?*").contains(zeichen)) zeichen = u' ';
  text = values::trimBlanks(text).toString();
}

QString CD_Laufwerk() {
  const auto einhaengungen = os::readMountTable(Mounttabelle);
  if (!einhaengungen) return {};
  for (const os::Mount& einhaengung : *einhaengungen)
    if (einhaengung.type == u"iso9660"_s || einhaengung.type == u"udf"_s)
      return mitTrenner(einhaengung.mountPoint);
  // Without an optical disc, the file system holding the add-in's own folder.
  const os::Mount* eigene = os::mountHolding(*einhaengungen, Add_in_50::Addinpfad);
  return eigene ? mitTrenner(eigene->mountPoint) : QString();
}

QVariant Dateieigenschaft(const QString& schluesselwort, const QString& pfad) {
  if (pfad.isEmpty()) return {};
  const QFileInfo info(os::hostPath(pfad));
  if (!info.isFile()) return {};
  if (schluesselwort == u"LastModified"_s) return info.lastModified();
  if (schluesselwort == u"Created"_s)
    return info.birthTime().isValid() ? info.birthTime() : info.metadataChangeTime();
  if (schluesselwort == u"size"_s) return static_cast<double>(info.size());
  return {};
}

void Datei_oeffnen(const QString& pfad) {
  // The path travels as one URL, never through a shell; a failure is not reported.
  QDesktopServices::openUrl(QUrl::fromLocalFile(os::hostPath(pfad)));
}

QString Verzeichnis_von(const QString& pfad) {
  QString ordner = os::hostPath(values::trimBlanks(pfad).toString());
  // Each pair collapses once: "a///b" gives "a//b".
  ordner.replace(u"//"_s, u"/"_s);
  if (ordner.isEmpty()) ordner = Add_in_50::Addinpfad;
  // A dot anywhere, also in a folder name, cuts after the last "/": "/x.y/z" gives "/x.y/", while
  // "/a/b" stays and gains a "/".
  if (ordner.contains(u'.')) ordner.truncate(ordner.lastIndexOf(u'/') + 1);
  return mitTrenner(ordner);
}

bool Betriebssystem(QString& /*bezeichnung*/, const QVariant& /*unbenutzt*/,
                    QString& /*servicepack*/) {
  return false;
}

Dateiversion_Info Dateiversion(const QString& pfad) {
  const QString weg = os::hostPath(pfad);
  // Dateiname is taken from the host form, while Pfad is the path as given.
  return {weg.mid(weg.lastIndexOf(u'/') + 1), u"Unbekannt"_s, u"0.0.0.0"_s, pfad};
}

}  // namespace Dateienmodul
