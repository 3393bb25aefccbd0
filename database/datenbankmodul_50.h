#pragma once
// The open host database and everything opened with it: the file, the host's six side
// databases and one recordset per table, all held here for the whole program. Only the open
// (and the structure upgrade inside it) assigns them; closing leaves the handles referring to
// closed objects until the next open replaces them.

#include "database/schema.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

#include <QDate>
#include <QString>

#include <functional>
#include <span>

namespace Datenbankmodul_50 {

// A host database and one table recordset per table of its own. The module state holds one
// (the database the program works on); the wizard opens its target into another. The
// optional ones (rsNotiz, rsNavigation, rsStatus, rsEreignisdb) are empty handles when their
// table is missing, so a use of them raises an error instead of reaching a table of a
// database opened before.
struct Hostdatenbank {
  dao::Database Datenbank;
  dao::Recordset rsBaum, rsBaum_DS, rsBilder, rsDaten, rsDaten_DS, rsDokument, rsEreignis,
      rsEreignis_DS, rsFamilie, rsGalerie, rsGalerie_DS, rsNamen, rsQuellen_DS,
      rsNotiz,  // "Notiz", or "Referenz" in a version-4 file
      rsOrt, rsStichwort, rsStichwort_DS, rsAdressen, rsAdressen_DS, rsVersion,
      rsNavigation,  // a dynaset
      rsStatus, rsEreignisdb;
};

// The open host database of the module state and its handles under their own names.
extern Hostdatenbank Modulstand;
extern dao::Database& aktuelleDatenbank;
extern QString Datenbankdatei;   // the file name, without its folder
extern QString Datenbankordner;  // the folder of the last open, as it was passed

// The side databases, from the folder of the add-in (the host program folder while the
// wizard opens a database). Every host database opened reads them.
extern dao::Database Ereignisdatenbank;    // "Ereignis.mdb": event types, a table per language
extern dao::Database Geschichtedatenbank;  // "Geschichte.mdb"
extern dao::Database Namenbank;            // "namen.mdb"
extern dao::Database Ortebank;             // "Orte.mdb"
extern dao::Database Adressenbank;         // "Adressen.mdb"
extern dao::Database Notizenbank;          // "Notizen.mdb"

// The recordsets, in the order they are opened. All are table recordsets except rsNavigation
// and rsEreignisarten_Deutsch. Those of the host database's own tables are the handles of
// `Modulstand`.
extern dao::Recordset& rsBaum;
extern dao::Recordset& rsBaum_DS;
extern dao::Recordset& rsBilder;
extern dao::Recordset& rsDaten;
extern dao::Recordset& rsDaten_DS;
extern dao::Recordset& rsDokument;
extern dao::Recordset& rsEreignis;
extern dao::Recordset& rsEreignis_DS;
extern dao::Recordset& rsFamilie;
extern dao::Recordset& rsGalerie;
extern dao::Recordset& rsGalerie_DS;
extern dao::Recordset& rsNamen;
extern dao::Recordset& rsQuellen_DS;
extern dao::Recordset& rsNotiz;
extern dao::Recordset& rsOrt;
extern dao::Recordset& rsStichwort;
extern dao::Recordset& rsStichwort_DS;
extern dao::Recordset rsEreignisarten;  // the event types in the user's language
extern dao::Recordset& rsAdressen;
extern dao::Recordset& rsAdressen_DS;
extern dao::Recordset& rsVersion;
extern dao::Recordset& rsNavigation;
extern dao::Recordset& rsStatus;
extern dao::Recordset& rsEreignisdb;
extern dao::Recordset rsGeschichte;
extern dao::Recordset rsNamenbank;
extern dao::Recordset rsOrtebank;
extern dao::Recordset rsAdressenbank;
extern dao::Recordset rsNotizenbank;
extern dao::Recordset rsEreignisarten_Deutsch;  // the master event types, searched by condition

// One line of the recordset table: which handle, opened on which table of which file.
struct Tabellensatz {
  dao::Recordset Hostdatenbank::*eigener;  // a table of the host database itself
  dao::Recordset* seite;                   // else a table of a side database
  Datenbankschema::Database datenbank;
  QStringView tabelle;        // an empty name: the table named by the user's language
  QStringView ersatz = {};    // tried after `tabelle`; when present it takes the slot
  bool optional = false;      // a missing table leaves the handle empty
  bool dynaset = false;

  // The handle of this line in a host database's set; a side table's is the module's own.
  dao::Recordset& in(Hostdatenbank& stand) const { return eigener ? stand.*eigener : *seite; }
  dao::Recordset& modul() const { return in(Modulstand); }
};
// The thirty recordsets in their order.
std::span<const Tabellensatz> Tabellensaetze();
// The line whose handle reads the host table (the notes under either name); names compared
// without regard to case; nullptr for a table no handle reads.
const Tabellensatz* Tabellensatz_von(QStringView tabelle);
// Opens the line's handle in the set (a side table's is the module's own); an optional one is
// left empty when its table is missing.
void Tabellensatz_oeffnen(Hostdatenbank& stand, const Tabellensatz& satz);
// The handle of the host database or of a side database.
dao::Database& Datenbank_von(Datenbankschema::Database datenbank);

// Opens the host database Ordner/Datei with its side databases and recordsets and brings it
// to the current structure. Mode -1 is the host program's own start (maintenance of the file
// first); every other caller passes 0. The file is found without regard to case, as the host
// writes its names in any case. An old ".KV" name is copied to ".KV5"; a missing file
// or one without the ".KV5" extension is reported and the sample database opened instead.
// Ordner and Datei come back as the folder and file that were opened. Every failure of the
// engine reaches the caller.
void Datenbank_oeffnen(QString& Ordner, QString& Datei, qint16 Modus);

// The same open into another set of handles, leaving the module state as it is: the host
// database and its own tables are opened into `stand`; the side databases are those the
// module state has open already (opened once per program run) and are not opened again; the
// event-type completion reads the master table there.
void Datenbank_oeffnen(Hostdatenbank& stand, QString& Ordner, QString& Datei, qint16 Modus);
// Closes the host database of the set and empties every handle.
void Datenbank_schliessen(Hostdatenbank& stand);

// Closes every open database whose path contains the filter (exactly, case-sensitive), all of
// them for an empty filter, the language tables included.
void Datenbanken_schliessen(const QString& Filter);

// A new identifier in registry form: braces around 32 upper-case hexadecimal digits in groups
// of 8, 4, 4, 4 and 12.
QString neue_GUID();

// The date of the parts as the platform builds it (carry-over, two-digit years, error 5 outside
// the years 100 to 9999); a day or month of 0 counts as 1, a year of 0 as 4000.
QDate Datum_aus_Teilen(quint8 Tag, quint8 Monat, qint16 Jahr);

// What the user sees of a structure upgrade: message 9951 before its first change, the
// progress values of its steps, and the end of the progress display. Every run of one upgrade,
// the nested ones inside its reopens included, reports to the same display.
struct Upgradeanzeige {
  std::function<void()> Meldung;
  std::function<void(int Wert)> Fortschritt;
  std::function<void()> Ende;
  // The conversion's line of progress beside the bar, and a message the user confirms (the
  // window no longer on top); either may be left empty.
  std::function<void(const QString& Text)> Info = {};
  std::function<void(const QString& Text)> Hinweis = {};
};
// The message box and `Importform`, as a program shows them.
const Upgradeanzeige& Importform_anzeige();

// True from message 9951 to the final reopen of an upgrade, nested runs included.
extern bool Meldung9951_gezeigt;

// Refusals of the upgrade, each a dao::Error with its own text naming the file.
inline constexpr int kNicht_aktualisiert = 90102;    // a step failed; the file is as it was before it
inline constexpr int kKeine_Hostdatenbank = 90103;   // lacks a table that no step adds
// Whether the error is a refusal of the upgrade or the conversion (their own numbers).
inline bool Upgrade_abgelehnt(int Fehlernummer) { return Fehlernummer >= 90101 && Fehlernummer <= 90149; }

// Brings the open database to the current structure, step by step, each step whole or not at
// all; then puts right old and missing values and completes its event types. Runs inside
// every open; the flag 0 lets a conversion end with repair and compaction. Steps that reopen
// the database do so through the open, which runs the upgrade again on the same display.
void Datenbankstruktur_aktualisieren(QString& Ordner, QString& Datei, qint16 Flag);
// The same for a host database opened into another set of handles.
void Datenbankstruktur_aktualisieren(Hostdatenbank& stand, QString& Ordner, QString& Datei, qint16 Flag,
                                     const Upgradeanzeige& anzeige = Importform_anzeige());
// The open of a set of handles whose upgrade reports to that display.
void Datenbank_oeffnen(Hostdatenbank& stand, QString& Ordner, QString& Datei, qint16 Modus,
                       const Upgradeanzeige& anzeige);

// The conversion of a version-4 database, the upgrade's step 26, on the upgrade's display
// (database/umwandlung.h); tests put other routines in its place.
extern std::function<void(Hostdatenbank& stand, QString& Ordner, QString& Datei, qint16 Flag,
                          const Upgradeanzeige& anzeige)>
    Version4_umwandeln;

// A field or a whole table as the schema describes it, under the spelling it is created with.
dao::FieldDef Felddefinition(const Datenbankschema::Field& feld);
void Tabelle_anlegen(dao::Database& datenbank, const Datenbankschema::Table& tabelle, const QString& name = {});

// Makes sure the event type and the chain of its main types are rows of the database's own
// table of event types, copied from the master table where they are missing.
void Ereignisart_sicherstellen(qint16 Art);
void Ereignisart_sicherstellen(Hostdatenbank& stand, qint16 Art);
// Appends the master table's current row to the database's own event types.
void Ereignisart_kopieren();
void Ereignisart_kopieren(Hostdatenbank& stand);

// Repair and compaction of the file Ordner/Datei, which the open runs at the host program's
// start (mode -1). They act only in the host program itself (executable "kv50", "Kinvalo" or
// "Linnaro"); anywhere else they change and show nothing. A failure is never passed on: it is
// shown with the check box "485 Meldung weiterhin anzeigen" until the user clears it. The
// repair is the engine's integrity check (a damaged file is reported, no row is dropped). The
// compaction replaces the file only by a complete, checked compacted copy: the file never
// leaves its name. Tests may put other routines in their place.
extern std::function<void(const QString& Ordner, const QString& Datei)> Datenbank_reparieren;
extern std::function<void(const QString& Ordner, const QString& Datei)> Datenbank_komprimieren;
// Whether the running program is the host program, for which repair and compaction act.
bool ist_Hostprogramm();

// The key of the reference person of relationship texts; 0 for none.
extern qint64 Proband;

// The host main window's "new database": the user chooses a file in the main window's file
// dialog `Dialog`, the empty template becomes that file (an existing one is replaced only
// after two confirmations, and only by a complete copy), and it is opened, listed among the
// recent files, named in the caption and given the author data of "reg.dat". The open
// database is never replaced. Cancelling, and any error but a template that cannot be
// copied, end it without a message.
inline constexpr int kGeoeffnete_Datenbank = 90200;   // the file chosen is the open database
inline constexpr int kNicht_angelegt = 90201;         // the template could not be copied
void neue_Datenbank_anlegen();

// The host main window's caption naming the open database; errors are ignored.
void Titel_setzen();

// Puts the database opened last (Datenbankordner/Datenbankdatei) at the head of the four
// recent files in "programm.ini" and remembers its folder.
void zuletzt_geoeffnete_merken();

}  // namespace Datenbankmodul_50
