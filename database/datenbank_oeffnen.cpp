#include "database/datenbankmodul_50.h"

#include "database/arbeitskopie.h"
#include "platform/dao/engine.h"
#include "platform/dao/error_text.h"
#include "platform/system/folders.h"
#include "platform/system/settings_store.h"
#include "platform/values/text_rules.h"
#include "runtime/add_in_50.h"
#include "runtime/ini.h"
#include "runtime/msgboxmodul.h"
#include "runtime/sprachemodul.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace Datenbankmodul_50 {
namespace {

const QString kBeispieldatenbank = u"Beispiel.KV5"_s;
const QString kVorlage = u"KV.MDB"_s;

QString Pfad(const QString& ordner, const QString& datei) { return ordner + u'/' + datei; }

bool endet_auf(const QString& datei, QStringView endung) {
  return datei.right(endung.size()).toUpper() == endung;
}

// A file the host names, found in its folder without regard to case; as named when missing,
// so that an error names the file looked for.
QString Hostdatei(const QString& ordner, const QString& name) {
  const QString gefunden = os::findIgnoringCase(Pfad(ordner, name));
  return gefunden.isEmpty() ? Pfad(ordner, name) : gefunden;
}

// The host writes names in any case; the file is taken as it is spelt on disk.
void Schreibweise_uebernehmen(const QString& Ordner, QString& Datei) {
  const QString gefunden = os::findIgnoringCase(Pfad(Ordner, Datei));
  if (!gefunden.isEmpty()) Datei = QFileInfo(gefunden).fileName();
}

// An old ".KV" file is copied once to ".KV5" beside it and left as it is.
void alte_Endung_umstellen(const QString& Ordner, QString& Datei) {
  Schreibweise_uebernehmen(Ordner, Datei);
  if (!endet_auf(Datei, u".KV")) return;
  const QString alt = Pfad(Ordner, Datei);
  // The twin counts in any case of its name, as every host file does.
  if (os::fileExists(alt) && os::findIgnoringCase(alt + u'5').isEmpty()) dao::engine().copyDatabase(alt, alt + u'5');
  Datei += u'5';
  Schreibweise_uebernehmen(Ordner, Datei);
}

// A missing file, or one that is no host database by its name, gives way to the sample
// database of the data folder, copied there first when it is not yet there.
void Beispieldatenbank_nehmen(QString& Ordner, QString& Datei) {
  if (endet_auf(Datei, u".KV5") && os::fileExists(Pfad(Ordner, Datei))) return;
  Msgboxmodul::Meldung(Pfad(Ordner, Datei) + Sprachemodul::Text_holen(242) + Datei +
                           Sprachemodul::Text_holen(243),
                       71, Add_in_50::Programmname, {}, 0, 0, {}, -2, 10);
  Ordner = Add_in_50::Datenpfad;
  const QString vorhanden = os::findIgnoringCase(Pfad(Ordner, kBeispieldatenbank));
  if (!vorhanden.isEmpty()) {
    Datei = QFileInfo(vorhanden).fileName();
    return;
  }
  Datei = kBeispieldatenbank;
  QString quelle = os::findIgnoringCase(Pfad(Add_in_50::Addinpfad, kBeispieldatenbank));
  if (quelle.isEmpty()) quelle = Hostdatei(Add_in_50::Addinpfad, kVorlage);
  dao::engine().copyDatabase(quelle, Pfad(Ordner, Datei));
}

bool ist_eins(const QString& wert) { return values::wholeNumber(wert) == 1; }

// The host program repairs and compacts its database when it starts; the settings are read
// in every mode, but only mode -1 acts on them.
void Wartung_beim_Start(const QString& Ordner, const QString& Datei, qint16 Modus) {
  const QString ini = Add_in_50::Datenpfad + u"/programm.ini"_s;
  if (INI::Wert_lesen(ini, u"KV-Files"_s, u"GEDCOM"_s, {}).isEmpty()) {
    const bool reparieren =
        ist_eins(INI::Wert_lesen(ini, u"Datenbank"_s, u"Reparieren_bei_Progstart"_s, u"1"_s));
    const bool ersterStart =
        !INI::Wert_lesen(ini, u"Ansicht"_s, u"ErsterProgstart"_s, {}).isEmpty();
    if (reparieren && ersterStart && Modus == -1 && Datenbank_reparieren)
      Datenbank_reparieren(Ordner, Datei);
  }
  const bool komprimieren =
      ist_eins(INI::Wert_lesen(ini, u"Datenbank"_s, u"Komprimieren_bei_Progstart"_s, u"1"_s));
  if (komprimieren && Modus == -1 && Datenbank_komprimieren) Datenbank_komprimieren(Ordner, Datei);
}

// Opened by the table's name only: a name that comes from the settings (the user's
// language) must never be run as a query.
dao::Recordset Tabelle_oeffnen(const dao::Database& datenbank, const QString& tabelle, bool dynaset) {
  if (!datenbank.hasTable(tabelle)) dao::raise(dao::err::TableNotFound, {tabelle.trimmed()});
  return datenbank.openRecordset(tabelle, dynaset ? dao::RecordsetType::Dynaset
                                                  : dao::RecordsetType::Table);
}

// An optional table that is missing leaves its handle empty; of two names the second that
// is present takes the slot.
void optional_oeffnen(dao::Recordset& handle, const Tabellensatz& satz, const dao::Database& datenbank) {
  handle = {};
  for (QStringView tabelle : {satz.tabelle, satz.ersatz}) {
    if (tabelle.isEmpty()) continue;
    try {
      dao::Recordset geoeffnet = Tabelle_oeffnen(datenbank, tabelle.toString(), satz.dynaset);
      if (handle.isValid()) handle.close();
      handle = geoeffnet;
    } catch (const dao::Error&) {
      // Not there: the other name, or none.
    }
  }
}

}  // namespace

void Tabellensatz_oeffnen(Hostdatenbank& stand, const Tabellensatz& satz) {
  const dao::Database& datenbank =
      satz.datenbank == Datenbankschema::Database::Host ? stand.Datenbank : Datenbank_von(satz.datenbank);
  if (satz.optional) {
    optional_oeffnen(satz.in(stand), satz, datenbank);
    return;
  }
  const QString tabelle = satz.tabelle.isEmpty() ? Add_in_50::aktuelleSprache : satz.tabelle.toString();
  satz.in(stand) = Tabelle_oeffnen(datenbank, tabelle, satz.dynaset);
}

namespace {

// The side tables only with the side databases: a second host database reads the module's.
void Recordsets_oeffnen(Hostdatenbank& stand, bool mit_Seitentabellen) {
  for (const Tabellensatz& satz : Tabellensaetze())
    if (satz.eigener || mit_Seitentabellen) Tabellensatz_oeffnen(stand, satz);
}

// The identifier of the installation goes into a database that has none. Without one in the
// settings the field stays as it is: it takes no empty text.
void Installationskennung_eintragen(dao::Recordset& version) {
  const QString feld = u"GUID_Anwender"_s;
  version.moveFirst();
  if (!values::trimBlanks(version.value(feld).toString()).isEmpty()) return;
  const QString kennung = os::settingRead(u"Sippenarchiv"_s, u"GUID"_s, u"Schluessel"_s, {});
  if (kennung.isEmpty()) return;
  version.edit();
  version.setValue(feld, kennung);
  version.update();
}

// Every open takes these steps; only the open of the module state records the file there and
// opens the side databases.
void oeffnen(Hostdatenbank& stand, QString& Ordner, QString& Datei, qint16 Modus, const Upgradeanzeige& anzeige) {
  const bool modul = &stand == &Modulstand;
  // Matches only the path as the caller spells it, a doubled separator included.
  Datenbanken_schliessen(Pfad(Ordner, Datei));
  alte_Endung_umstellen(Ordner, Datei);
  if (modul) Datenbankordner = Ordner;
  if (Ordner.endsWith(u'/')) Ordner.chop(1);
  Schreibweise_uebernehmen(Ordner, Datei);
  Beispieldatenbank_nehmen(Ordner, Datei);
  Wartung_beim_Start(Ordner, Datei, Modus);

  if (modul) Datenbankdatei = Datei;
  dao::Workspace arbeitsbereich = dao::engine().defaultWorkspace();
  // The reopens of an upgrade reach the copy it works on.
  stand.Datenbank = arbeitsbereich.openDatabase(Arbeitskopie::Ziel(Pfad(Ordner, Datei)));
  if (modul)
    for (const Datenbankschema::SideDatabase& seite : Datenbankschema::sideDatabases())
      Datenbank_von(seite.database) =
          arbeitsbereich.openDatabase(Hostdatei(Add_in_50::Addinpfad, seite.fileName.toString()));
  Recordsets_oeffnen(stand, modul);

  Datenbankstruktur_aktualisieren(stand, Ordner, Datei, 0, anzeige);
  Installationskennung_eintragen(stand.rsVersion);
}

}  // namespace

dao::Database& Datenbank_von(Datenbankschema::Database datenbank) {
  using enum Datenbankschema::Database;
  switch (datenbank) {
    case Host: break;
    case Ereignisdatenbank: return Datenbankmodul_50::Ereignisdatenbank;
    case Geschichtedatenbank: return Datenbankmodul_50::Geschichtedatenbank;
    case Namenbank: return Datenbankmodul_50::Namenbank;
    case Ortebank: return Datenbankmodul_50::Ortebank;
    case Adressenbank: return Datenbankmodul_50::Adressenbank;
    case Notizenbank: return Datenbankmodul_50::Notizenbank;
  }
  return aktuelleDatenbank;
}

void Datenbank_oeffnen(QString& Ordner, QString& Datei, qint16 Modus) {
  oeffnen(Modulstand, Ordner, Datei, Modus, Importform_anzeige());
}

void Datenbank_oeffnen(Hostdatenbank& stand, QString& Ordner, QString& Datei, qint16 Modus) {
  oeffnen(stand, Ordner, Datei, Modus, Importform_anzeige());
}

void Datenbank_oeffnen(Hostdatenbank& stand, QString& Ordner, QString& Datei, qint16 Modus,
                       const Upgradeanzeige& anzeige) {
  oeffnen(stand, Ordner, Datei, Modus, anzeige);
}

void Datenbank_schliessen(Hostdatenbank& stand) {
  if (stand.Datenbank.isValid()) stand.Datenbank.close();
  stand = {};
}

}  // namespace Datenbankmodul_50
