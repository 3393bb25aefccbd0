/*
 * Keeps the language fields of the two language tables through the shared handles of Sprachemodul:
 * Sprachtabelle for the host's table and Sprachtabelle2 for the user's. The listing functions read
 * field names in field order and drop the fields that hold no language. anlegen and umbenennen
 * first check the name against both tables, then against the database's naming rules, and only
 * then change the table definition, reopening Sprachtabelle2 afterwards. bereitstellen opens
 * Sprachdatenbank2 and Sprachtabelle2 only when it has just copied the file; in every other case
 * it leaves the handles as they were.
 */
#include "translate/sprachverwaltung.h"

#include "platform/dao/engine.h"
#include "platform/dao/error.h"
#include "platform/dao/schema.h"
#include "platform/dao/table_def.h"
#include "platform/system/error.h"
#include "platform/system/folders.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"

#include <QDir>
#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace Sprachverwaltung {
namespace {

const QString kTabelle = u"Languages"_s;
const QString kCounter = u"Counter"_s;
const QString kDatei = u"language2.mdb"_s;
// The size in characters of each field anlegen appends; Uebersetzungen::speichern cuts a
// translation to a field's size.
constexpr int kTextlaenge = 255;

const QStringView kVerwaltungsfelder[] = {u"Counter", u"Info", u"Routinen", u"Nocheck", u"Nichtuebersetzen"};

// Reads the fields by index from 0, so the names come in the table's field order.
QStringList Felder(const dao::Recordset& tabelle) {
  QStringList felder;
  for (int i = 0; i < tabelle.fieldCount(); ++i) felder << tabelle.field(i).name();
  return felder;
}

// Only dao::Error means "not valid"; any other exception from checkName passes on to the caller.
bool gueltig(const QString& name) {
  try {
    dao::checkName(name);
    return true;
  } catch (const dao::Error&) {
    return false;
  }
}

// The table is closed around a change of its definition: an open recordset keeps the
// fields it was opened with, and the layer refuses renaming a field it reads.
template <class Aenderung>
void Definition_aendern(Aenderung&& aenderung) {
  using namespace Sprachemodul;
  Sprachtabelle2.close();
  dao::TableDef tabelle = Sprachdatenbank2.tableDef(kTabelle);
  aenderung(tabelle);
  Sprachtabelle2 = Sprachdatenbank2.openRecordset(kTabelle, dao::RecordsetType::Table);
}

}  // namespace

// Compares without regard to case, so "counter" or "INFO" also count as administrative fields.
bool ist_Verwaltungsfeld(const QString& feld) {
  return std::any_of(std::begin(kVerwaltungsfelder), std::end(kVerwaltungsfelder),
                     [&](QStringView name) { return feld.compare(name, Qt::CaseInsensitive) == 0; });
}

QStringList Quellsprachen() {
  QStringList sprachen = Felder(Sprachemodul::Sprachtabelle);
  sprachen.removeIf(ist_Verwaltungsfeld);
  return sprachen;
}

QStringList Zielsprachen() {
  // Only `Counter` is dropped here: a field of the user's table named like another administrative
  // field still counts as a language.
  QStringList sprachen = Felder(Sprachemodul::Sprachtabelle2);
  sprachen.removeIf([](const QString& feld) { return feld.compare(kCounter, Qt::CaseInsensitive) == 0; });
  return sprachen;
}

// Fields of the host table are never excused by `ausser`, so a user language can never take a host
// language's name. When `alt` is "Latein" and the new name is "latein", the field "Latein" is
// skipped and the name counts as free.
bool vergeben(const QString& name, const QString& ausser) {
  QStringList felder = Felder(Sprachemodul::Sprachtabelle);
  for (const QString& feld : Felder(Sprachemodul::Sprachtabelle2))
    if (ausser.isEmpty() || !dao::sameName(feld, ausser)) felder << feld;
  return std::any_of(felder.cbegin(), felder.cend(), [&](const QString& feld) { return dao::sameName(feld, name); });
}

Ergebnis anlegen(const QString& name) {
  // A name that is both taken and invalid is reported as Vergeben, because that check runs first.
  if (vergeben(name)) return Ergebnis::Vergeben;
  if (!gueltig(name)) return Ergebnis::Ungueltig;
  Definition_aendern([&](dao::TableDef& tabelle) {
    tabelle.appendField({name, dao::FieldType::Text, kTextlaenge, true});
  });
  return Ergebnis::Erledigt;
}

Ergebnis umbenennen(const QString& alt, const QString& neu) {
  // The comparison is exact, so a change of letter case only goes on to the rename.
  if (neu == alt) return Ergebnis::Unveraendert;
  if (vergeben(neu, alt)) return Ergebnis::Vergeben;
  if (!gueltig(neu)) return Ergebnis::Ungueltig;
  Definition_aendern([&](dao::TableDef& tabelle) { tabelle.renameField(alt, neu); });
  return Ergebnis::Erledigt;
}

Bereitstellung bereitstellen() {
  Bereitstellung b{Bereitstellung::Vorhanden, {}, Add_in_50::Datenpfad + u'/' + kDatei, {}};
  // findIgnoringCase returns the spelling found on disk, or an empty string when there is no such
  // file.
  const QString vorhanden = os::findIgnoringCase(b.ziel);
  if (!vorhanden.isEmpty()) {
    b.ziel = vorhanden;
    return b;
  }
  b.quelle = os::findIgnoringCase(Add_in_50::Programmpfad + u'/' + kDatei);
  if (b.quelle.isEmpty()) {
    // The expected path stays in `quelle`, so the caller can name the file that is missing.
    b.quelle = Add_in_50::Programmpfad + u'/' + kDatei;
    b.art = Bereitstellung::Fehlt;
    return b;
  }
  try {
    // The copy wants its folder; a data folder that is not there yet is made.
    QDir().mkpath(Add_in_50::Datenpfad);
    dao::engine().copyDatabase(b.quelle, b.ziel);
  } catch (const os::Error& e) {
    b.art = Bereitstellung::Fehlgeschlagen;
    b.fehler = e.text();
    return b;
  }
  using namespace Sprachemodul;
  // The handles are opened on the new copy only after the copy has succeeded.
  Sprachdatenbank2 = dao::engine().defaultWorkspace().openDatabase(b.ziel);
  Sprachtabelle2 = Sprachdatenbank2.openRecordset(kTabelle, dao::RecordsetType::Table);
  b.art = Bereitstellung::Kopiert;
  return b;
}

}  // namespace Sprachverwaltung
