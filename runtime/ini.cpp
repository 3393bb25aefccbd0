/*
 * Reads, writes and deletes INI values through the platform routines, resolving the file name
 * without regard to case first. A name with no match on disk is used as given. Wert_lesen tries
 * the exact name before searching.
 */
#include "runtime/ini.h"

#include "platform/system/folders.h"
#include "platform/system/ini.h"
#include "runtime/add_in_50.h"

using namespace Qt::StringLiterals;

namespace INI {
namespace {

QString vorhandeneDatei(const QString& datei) {
  const QString gefunden = os::findIgnoringCase(datei);
  // With no match, the given name stands, so a write creates the file under that spelling.
  return gefunden.isEmpty() ? datei : gefunden;
}

}  // namespace

QString Wert_lesen(const QString& datei, const QString& abschnitt, const QString& schluessel,
                   const QString& vorgabe) {
  // The name as given is tried first: looking for it without regard to case costs a listing.
  std::optional<QString> gelesen = os::iniReadIfReadable(datei, abschnitt, schluessel, vorgabe);
  QString wert = gelesen ? *gelesen : os::iniRead(vorhandeneDatei(datei), abschnitt, schluessel, vorgabe);
  // For example, "ab", a NUL, then "cd" gives "ab".
  if (const qsizetype nul = wert.indexOf(QChar(0)); nul >= 0) wert.truncate(nul);
  // The cap is applied after the NUL cut.
  return wert.left(os::kIniValueMaxLength);
}

void Wert_schreiben(const QString& datei, const QString& abschnitt, const QString& schluessel,
                    const QString& wert) {
  os::iniWrite(vorhandeneDatei(datei), abschnitt, schluessel, wert);
}

QString Programmwert(const QString& abschnitt, const QString& schluessel, const QString& vorgabe) {
  return Wert_lesen(Add_in_50::Datenpfad + u"/programm.ini"_s, abschnitt, schluessel, vorgabe);
}

void Abschnitt_loeschen(const QString& datei, const QString& abschnitt) {
  os::iniDeleteSection(vorhandeneDatei(datei), abschnitt);
}

}  // namespace INI
