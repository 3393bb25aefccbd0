// The repair of an exported HTML page: the print control writes the picture markup of a cell
// with "&lt;" and "&gt;", and this turns them back into the tags. Every other byte stays as
// it is, so the page keeps its encoding; the lines end in CR LF afterwards.
#include "presentation/druck.h"

#include "platform/forms/errors.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace Add_in_50 {
namespace {

QByteArray Zeilen_repariert(const QByteArray& inhalt) {
  QList<QByteArray> zeilen = inhalt.split('\n');
  if (!zeilen.isEmpty() && zeilen.back().isEmpty()) zeilen.removeLast();
  QByteArray neu;
  neu.reserve(inhalt.size() + zeilen.size());
  for (QByteArray& zeile : zeilen) {
    if (zeile.endsWith('\r')) zeile.chop(1);
    neu += zeile.replace("&lt;", "<").replace("&gt;", ">");
    neu += "\r\n";
  }
  return neu;
}

void Datei_reparieren(const QString& datei) {
  const QString kopie = datei + u'x';
  QFile::remove(kopie);
  if (!QFile::copy(datei, kopie)) forms::raiseError(forms::kPathFileAccessError, kopie);
  QFile lesen(kopie);
  if (!lesen.open(QIODevice::ReadOnly)) forms::raiseError(forms::kPathFileAccessError, kopie);
  const QByteArray neu = Zeilen_repariert(lesen.readAll());
  QSaveFile schreiben(datei);
  if (!schreiben.open(QIODevice::WriteOnly) || schreiben.write(neu) != neu.size() || !schreiben.commit())
    forms::raiseError(forms::kPathNotFound, datei);
}

}  // namespace

void HTML_Tags_reparieren(const QString& Pfad) {
  const qsizetype trenner = Pfad.lastIndexOf(u'/');
  const QDir ordner(trenner < 0 ? u"."_s : Pfad.left(trenner + 1));
  const QStringList treffer = ordner.entryList({Pfad.mid(trenner + 1)}, QDir::Files, QDir::Name);
  if (treffer.isEmpty()) return;
  for (const QString& name : treffer) Datei_reparieren(ordner.filePath(name));
  for (const QString& name : ordner.entryList({u"*.htmlx"_s}, QDir::Files)) QFile::remove(ordner.filePath(name));
}

}  // namespace Add_in_50
