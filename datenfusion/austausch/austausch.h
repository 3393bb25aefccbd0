#pragma once
// The exchange of one wizard window, apart from the window: the target database opened into
// handles of its own, and the key map. The source is the database layer's module state for
// the whole run; nothing here ever opens, closes or reassigns it.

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
