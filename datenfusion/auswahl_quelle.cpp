// The source: the host's current database, opened once at the start into the database
// layer's state, its person flags set back at the start, and the check of the host's own marks.
#include "datenfusion/auswahl.h"

#include "database/datenbankmodul_50.h"
#include "platform/dao/engine.h"
#include "platform/dao/error.h"
#include "platform/forms/app.h"
#include "platform/system/folders.h"
#include "runtime/add_in_50.h"
#include "runtime/ini.h"
#include "runtime/msgboxmodul.h"
#include "runtime/sprachemodul.h"

#include <QDir>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

const QString kBeispiel = u"Beispiel.KV5"_s;

// The tables besides the persons whose marked records page 3 may list.
const char16_t* const kWeitereTabellen[] = {u"Ereignis", u"Namen",  u"Ort",   u"Dokument",
                                            u"Adressen", u"Bilder", u"Notiz", u"Stichwort"};

bool hat_markierte(const dao::Database& datenbank, const QString& tabelle) {
  dao::Recordset markierte =
      datenbank.openRecordset(u"SELECT Counter FROM "_s + tabelle + u" WHERE Markierung = True"_s);
  const bool gefunden = !markierte.eof();
  markierte.close();
  return gefunden;
}

// The host's sample as the data folder's own copy: the program folder is the host's and is
// never written.
QString Beispiel_im_Datenordner() {
  const QString ziel = Add_in_50::Datenpfad + u'/' + kBeispiel;
  const QString quelle = Add_in_50::Programmpfad + u'/' + kBeispiel;
  try {
    QDir().mkpath(Add_in_50::Datenpfad);
    const QString vorhanden = os::findIgnoringCase(quelle);
    dao::engine().copyDatabase(vorhanden.isEmpty() ? quelle : vorhanden, ziel);
  } catch (const dao::Error& fehler) {
    QString text = Sprachemodul::Text_holen(
        u"90501 Die Beispieldatenbank ### konnte nicht nach ### kopiert werden: "_s);
    text.replace(text.indexOf(u"###"_s), 3, quelle);
    text.replace(text.indexOf(u"###"_s), 3, ziel);
    throw dao::Error(fehler.number(), text + fehler.description());
  }
  return ziel;
}

// The source is opened with the side databases of the host program folder.
void Quelldatei_oeffnen(const QString& pfad) {
  const qsizetype trenner = pfad.lastIndexOf(u'/');
  QString ordner = pfad.left(trenner), datei = pfad.mid(trenner + 1);
  Add_in_50::Addinpfad = Add_in_50::Programmpfad;
  auto zurueck = qScopeGuard([] { Add_in_50::Addinpfad = forms::App::Path(); });
  Datenbankmodul_50::Datenbank_oeffnen(ordner, datei, 0);
}

}  // namespace

void Auswahl::Quelle_oeffnen() {
  const QString beispiel = Add_in_50::Datenpfad + u'/' + kBeispiel;
  // The host writes names in any case; the file is found as it is spelt on disk.
  QString pfad = os::findIgnoringCase(os::hostPath(
      INI::Wert_lesen(Add_in_50::Datenpfad + u"/programm.ini"_s, u"KV-Files"_s, u"0"_s, beispiel)));
  if (!os::fileExists(pfad)) pfad = os::findIgnoringCase(beispiel);
  if (pfad.isEmpty()) pfad = Beispiel_im_Datenordner();
  try {
    Quelldatei_oeffnen(pfad);
  } catch (const dao::Error& fehler) {
    // A database the upgrade refuses gives way to the sample, as a stored file that is gone
    // does; a refused sample leaves no source, and the program ends.
    if (!Datenbankmodul_50::Upgrade_abgelehnt(fehler.number()) || os::sameFile(pfad, beispiel)) throw;
    Msgboxmodul::Meldung(fehler.description(), 48, Add_in_50::Programmname);
    const QString vorhanden = os::findIgnoringCase(beispiel);
    Quelldatei_oeffnen(vorhanden.isEmpty() ? Beispiel_im_Datenordner() : vorhanden);
  }
}

void Auswahl::Personenauswahl_zuruecksetzen() {
  const dao::Database& quelle = Datenbankmodul_50::aktuelleDatenbank;
  quelle.execute(u"UPDATE Daten SET Druck = False"_s);
  quelle.execute(u"UPDATE Daten SET Marker = False"_s);
  quelle.execute(u"UPDATE Daten SET Marker = True WHERE Markierung = True"_s);
}

void Auswahl::db_markierung_check(qint16 seite) {
  const dao::Database& quelle = Datenbankmodul_50::aktuelleDatenbank;
  if (!hat_markierte(quelle, u"Daten"_s))
    Coolbar_Datengrid[1].button(u"Markieren"_s).menuButton(u"Markierung"_s).setEnabled(false);
  for (const char16_t* tabelle : kWeitereTabellen)
    if (hat_markierte(quelle, QString::fromUtf16(tabelle))) return;
  // Page 3 keeps Next: without marked records page 4 must stay reachable.
  if (seite == 3) Coolbar_Datengrid[1].button(u"Markierung"_s).setEnabled(false);
  if (seite == 2) sevWizard->setNextEnabled(false);
}
