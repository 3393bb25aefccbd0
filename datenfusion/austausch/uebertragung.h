#pragma once
// The transfer: the chosen source records (`Druck` set) carried into the target of an
// exchange. Status entries first, then the new target records with free keys, then every
// chosen record copied or merged table by table, its links rewritten through the key map, and
// last the general links whose two ends were carried over.
//
// The source is read through the database layer's module state and never written; only the
// exchange's target handles are written. The whole run is one transaction of the default
// workspace: an error leaves every database and the key map as they were before the run and
// reaches the caller.

#include "platform/dao/recordset.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <span>

class Austausch;

namespace Uebertragung {

// What a run tells its caller as it goes.
struct Rueckmeldung {
  std::function<void(int textnummer)> Zeile;  // a protocol line, by its text number
  std::function<void()> abschliessen;         // a phase ends here
  std::function<void(int wert)> Fortschritt;  // the progress value
  std::function<void(const QString& text)> Text;  // a protocol line made by the run; may be empty
};

// A merge: the source row and the target recordset on its row in edit, its merge status set.
using Verschmelzung = std::function<void(int fach, const dao::Recordset& quelle, dao::Recordset& ziel)>;

// The names of the two status entries; an empty name writes none.
struct Statustexte {
  QString neu;
  QString verschmolzen;
};

// Status names are cut to the width of their field before they are looked up or stored.
inline constexpr int kStatuslaenge = 50;

// Each record merged into a target record is merged by its kind's routine, which stores its
// conflict report (datenfusion/austausch/verschmelzen.h). Returns how many merges were passed
// over because the target record chosen for them is gone (each one a protocol line naming the
// source record, and their number a line at the end).
int uebertragen(Austausch& austausch, const Statustexte& status, const Rueckmeldung& rueckmeldung);
// The same with another merge in place of the kinds' routines, for a caller that watches the
// merges; an empty one leaves the merged records as their status makes them.
int uebertragen(Austausch& austausch, const Statustexte& status, const Verschmelzung& verschmelzen,
                const Rueckmeldung& rueckmeldung);

// The line that counts the merges passed over, for the protocol and the closing message.
QString Uebersprungen(int anzahl);

// The protocol: a line is appended after CR LF; a phase that ends on a line ending in "..."
// gets text 10 appended to it, any other text stays as it is.
QString Protokollzeile(const QString& protokoll, const QString& zeile);
QString abgeschlossen(const QString& protokoll);

// The target key of a source link value of the kind in that slot: 0 for 0, Null, a value that
// is negative, not whole or beyond the map's bound, and for a record not carried over.
qint64 Zielschluessel(const Austausch& austausch, int fach, const dao::Value& wert);

// A link field of a carried-over record and the kind it refers to. A field rewritten only when
// set keeps its copied value when the source holds 0 or nothing.
struct Verweisfeld {
  char16_t tabelle;
  const char16_t* feld;
  char16_t art;
  bool nur_wenn_gesetzt;
};
// The link fields that the copy of a created record rewrites, and the parents, which the
// parents pass also fills where a merged person has none.
std::span<const Verweisfeld> Verweisfelder();
std::span<const Verweisfeld> Elternfelder();
// The link field among these of the table of that kind letter, by its name in any case; null
// for a field that is none.
const Verweisfeld* Verweisfeld_von(char16_t tabelle, QStringView feld, std::span<const Verweisfeld> felder);

}  // namespace Uebertragung
