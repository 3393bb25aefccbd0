#pragma once
// The conversion of a version-4 database into the current layout, the upgrade's step 26: the
// names from the name links into fields, the dates into parts, the notes renamed, the state
// and event-type tables made, four event types renumbered, the version written, then the file
// repaired and compacted. Plain code over a set of handles and the upgrade's display.
//
// The work of the conversion runs in one workspace transaction: a killed program or a failure
// that takes the transaction with it (a full disk, an I/O error) leaves the file as the
// conversion found it. Inside it a statement that fails is passed over and undoes only itself.
// Before it starts, a complete copy of the file goes beside it under its name and "_V4"; the
// copy is deleted at the end unless a statement was passed over or the compaction failed.

#include "database/datenbankmodul_50.h"

#include <QString>

#include <functional>

namespace Datenbankmodul_50::Umwandlung {

// Refusals and the notice of the conversion, each with its own text.
inline constexpr int kKein_Version4_Layout = 90120;   // below 5 without the version-4 layout
inline constexpr int kNicht_alles_umgewandelt = 90121;  // notice: the copy keeps what was passed over
inline constexpr int kKopie_fehlgeschlagen = 90122;   // the copy could not be written

// The copy of the file as it was, beside it.
QString Kopie(const QString& pfad);

// Whether the open database has what the conversion reads: `Namen_DS` and `Daten.Vnamen`.
bool Version4_Layout(const Hostdatenbank& stand);

// The conversion on the open database Ordner/Datei. Closes the database at its end; the
// upgrade's reopen follows. Flag 0 repairs and compacts the closed file.
void Version4_umwandeln(Hostdatenbank& stand, QString& Ordner, QString& Datei, qint16 Flag,
                        const Upgradeanzeige& anzeige);

// The repair and compaction of the closed, converted file; tests put failing ones in place.
extern std::function<void(const QString& pfad)> Datei_reparieren_und_verdichten;

}  // namespace Datenbankmodul_50::Umwandlung
