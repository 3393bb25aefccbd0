#pragma once
// Host databases of older version-5 structures, made from a copy of a current one through the
// engine: the fields and tables that chosen upgrade steps add are left out, and what older
// files carry is put in (the fields those steps take out, the marks of before step 2, the
// version-4 name and date fields), so every step of the upgrade has something to do on rows
// of every table.

#include "database/schema.h"
#include "platform/dao/value.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace hostkit {

// The older marks of titles and call names and the values the kit gives them.
inline constexpr QStringView kOlderTitleMarks[] = {u"<", u">"};     // kztitelliste, kztiteltafel
inline constexpr QStringView kOlderCallNameMarks[] = {u"'", u"'"};  // kzrufnameliste, kzrufnametafel

struct OlderDatabase {
  // Every field and table these steps add is left out; what they take out is there in its
  // older form (for 15b `Daten.Kekuel` as Integer, for 22 `Galerie.INI`).
  std::vector<Datenbankschema::Step> stepsLeftOut;
  QStringList fieldsLeftOut;  // "Table.Field"
  QStringList tablesLeftOut;
  bool olderMarks = false;      // `Version.kztitelliste` and its three neighbours
  // `Daten.vnamen` and `nnamen` (from GIVN and SURN), `Geburtsdatum` and `Sterbedatum` (day
  // 767011, no date), as version-4 files have them.
  bool version4Fields = false;
  std::optional<dao::Value> versionname;  // unset: the current version stays
};

// Every step but the conversion: the oldest layout a version-5 file can have.
std::vector<Datenbankschema::Step> oldestLayout();

// Writes a copy of the database at `source` to `path`, every table given at least one row,
// a gallery with no background picture (" "), then made older as described.
void writeOlderDatabase(const QString& source, const QString& path, const OlderDatabase& older);

}  // namespace hostkit
