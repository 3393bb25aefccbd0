#pragma once
// The exchange of one wizard window, apart from the window: the target database opened into
// handles of its own, and the key map. The source is the database layer's module state for
// the whole run; nothing here ever opens, closes or reassigns it.
//
// The engine's files, in the order a run uses them: this exchange, which opens the target
// (austausch.cpp), and its key map (zuordnung.h); the kinds of record (datensatzarten.h) with
// the conditions that find similar target records (aehnlichkeit.h); the rows of a query read
// whole, and keys as the tables store them (abfragezeilen.h); the scan of the linked data on
// entering page 3 (datenermittlung.h); then, on "Starten", the free keys of the new records
// (freie_schluessel.h), the transfer (uebertragung.h), and the merge of each record merged into
// a target record with its rules (verschmelzen.h, verschmelzregeln.h) and its conflict report
// (konfliktbericht.cpp), which names an event by its short text (ereignis_kurztext.h).

#include "database/datenbankmodul_50.h"
#include "datenfusion/austausch/zuordnung.h"

#include <QString>

class Freie_Schluessel;

inline constexpr int kDatei_fehlt = 90530;

class Austausch {
 public:
  Datenbankmodul_50::Hostdatenbank Ziel;
  dao::Recordset Ziel_Ereignisarten;  // the event types of the side database, as the source has them
  Zuordnungstabelle Zuordnung;
  // The free-key search of the transfer running now, for the records its merges add; none
  // outside a run.
  Freie_Schluessel* Schluessel_des_Laufs = nullptr;

  // Opens the host database Ordner/Datei as the target, with every step of the host's open
  // (the ".KV" copy, the structure check, the clean-up); the target open before is closed
  // first. The key map stays as it is. Ordner and Datei come back as the folder and file that
  // were opened. A file that is not there is refused with kDatei_fehlt (never the host's sample
  // in its place), one of an older structure with the open's own error; any error leaves no
  // target open.
  void Ziel_oeffnen(QString& Ordner, QString& Datei);
  // Writes a complete copy of the open target beside it, under its full name followed by
  // "_Backup", replacing an older copy only once the new one is complete, then closes the
  // target's handles and opens them again; the key map stays. Returns the copy's name. A copy
  // that fails leaves the target open as it was and the older copy in place.
  QString Sicherungskopie_anlegen();
  // Closes the target and empties every handle of it.
  void Ziel_schliessen();
  bool Ziel_offen() const { return Ziel.Datenbank.isValid(); }
};
