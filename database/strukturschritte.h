#pragma once
// The steps of the structure upgrade as one table, in the order they run: what makes a step
// apply, the values its new fields start with, the progress it shows, whether it ends with a
// reopen of the whole database and whether it runs without a message. What a step adds or
// takes out is read from the schema description (the origins of its fields and tables).

#include "database/datenbankmodul_50.h"
#include "platform/dao/value.h"

#include <QStringView>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace Datenbankmodul_50::Struktur {

enum class Bedingung : std::uint8_t {
  Feld_fehlt,           // the field is missing
  Version4_Feld_fehlt,  // the version is below 5 and the field is missing
  Feld_ist_Integer,     // the field has the type Integer
  Feld_vorhanden,       // the field is there
  Tabelle_fehlt,        // the table is missing
  Version4,             // the version is below 5
  Eines_fehlt,          // any field the step adds is missing
};

// One statement on the whole table (or the rows of `wo`): the field takes the value.
struct Anfangswert {
  QStringView tabelle;
  QStringView feld;
  dao::Value wert;
  dao::Value (*berechnet)() = nullptr;  // read when the step runs, in place of `wert`
  QStringView wo = {};
};

// What a step's own routine works on: the handles, and the next of its progress values.
struct Schrittlauf {
  Hostdatenbank& stand;
  std::function<void()> weiter;
};

struct Schritt {
  Datenbankschema::Step step;
  Bedingung bedingung;
  QStringView tabelle;
  QStringView feld;
  std::vector<Anfangswert> werte;
  std::vector<int> fortschritt;
  bool wiederoeffnen = false;  // the whole database, through the open
  bool still = false;          // no message 9951
  void (*eigene)(Schrittlauf&) = nullptr;  // after the initial values
};

std::span<const Schritt> Schritte();

// Old or missing values put right, as one table in the order they run: at the end of every
// upgrade run but one that converted, and at the end of the conversion's own work.
struct Bereinigung {
  const char16_t* tabelle;
  const char16_t* setzen;
  const char16_t* wo;
  bool im_Upgrade;
  bool in_Umwandlung;
  bool danach_durchlassen = false;  // the conversion lets the user interface run after it
};
std::span<const Bereinigung> Bereinigungen();

// The steps' own routines, where a value is computed per row or comes from elsewhere.
void Kennzeichen_uebernehmen(Schrittlauf& lauf);  // 2: the marks, the older ones copied
void Soundex_setzen(Schrittlauf& lauf);           // 7: phonetic codes row by row
void GUIDs_vergeben(Schrittlauf& lauf);           // 18: a new identifier per person
void Listennamen_merken(Schrittlauf& lauf);       // 23: the setting of the name lists
void Navigation_leeren(Schrittlauf& lauf);        // 24
void Lebende_markieren(Schrittlauf& lauf);        // 25

// The version of the database as its `Version` row names it: the number at the start of
// `versionname` read up to the second point; 0 for a Null or no leading number.
double Versionsnummer(const Hostdatenbank& stand);

}  // namespace Datenbankmodul_50::Struktur
