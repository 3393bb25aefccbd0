/*
 * Holds the upgrade's step table and its clean-up table as static arrays handed out as spans, with
 * the helpers the step table calls for values known only when a step runs. A step entry is read by
 * position: step, condition, the table and field the condition tests, initial values, progress
 * values, reopen flag, silent flag and own routine. The entries follow the running order of the
 * steps.
 */
#include "database/strukturschritte.h"

#include "platform/system/settings_store.h"
#include "platform/values/clock.h"
#include "platform/values/text_rules.h"
#include "runtime/add_in_50.h"
#include "runtime/ini.h"

using namespace Qt::StringLiterals;

namespace Datenbankmodul_50::Struktur {
namespace {

using enum Datenbankschema::Step;
using enum Bedingung;

// These match what the host stores for no text: one blank in a Text field without the empty text,
// six blanks in a date qualifier, and the empty text where the field takes it. kNull is the
// integer 0 for marks and links.
const dao::Value kBlank = u" "_s;
const dao::Value kSechsBlanks = u"      "_s;
const dao::Value kLeer = u""_s;
const dao::Value kNull = dao::Value::fromInteger(0);

// The tree chart's text range from the host's settings; the field holds ten characters.
dao::Value Textumfang() {
  // Reads Textumfang from the Stammbaumform_Tafel section of programm.ini in the data path,
  // defaulting to "6EHDO", and cuts it to ten characters so it fits the field.
  return INI::Wert_lesen(Add_in_50::Datenpfad + u"/programm.ini"_s, u"Stammbaumform_Tafel"_s, u"Textumfang"_s,
                         u"6EHDO"_s)
      .left(10);
}

// The installation's identifier; without one the field stays without a value, as it takes
// no empty text.
dao::Value Anwenderkennung() {
  // An empty identifier gives Null rather than the empty text, which the field would refuse.
  const QString kennung = os::settingRead(u"Sippenarchiv"_s, u"GUID"_s, u"Schluessel"_s, {});
  return kennung.isEmpty() ? dao::Value() : dao::Value(kennung);
}

// Used through `berechnet`, so the date is taken when step 19 runs, not when the table is built.
dao::Value Heute() { return values::today(); }

// Shared progress lists: each number is a progress value the step reports in turn, so k20_50_80
// shows 20, then 50, then 80.
const std::vector<int> k10_50_80 = {10, 50, 80};
const std::vector<int> k20_50_80 = {20, 50, 80};
const std::vector<int> k20_50_90 = {20, 50, 90};
const std::vector<int> k10_bis_90 = {10, 20, 30, 40, 50, 60, 70, 80, 90};

// The tested field need not be the only one set: S9 tests only Daten.Marker but clears four
// tables, and S20 tests the table Navigation but sets Version.Navigation. S15b resets Kekuel to 0
// when it is Integer. S22 sets "A4.gif" only on rows whose Hintergrundbild is one blank. S1 to S9
// and S13 reopen the database. S27, S38, S39 and Marks run silently.
const Schritt kSchritte[] = {
    {S1, Feld_fehlt, u"Daten", u"Plausgeburt", {{u"Daten", u"Plausgeburt", dao::Value::fromInteger(-1)}}, k20_50_80, true},
    {S2, Feld_fehlt, u"Version", u"KzGeburtsnamevor", {}, k10_50_80, true, false, Kennzeichen_uebernehmen},
    {S3, Feld_fehlt, u"Baum", u"Textumfang", {{u"Baum", u"Textumfang", {}, Textumfang}}, k10_50_80, true},
    {S4, Feld_fehlt, u"Baum", u"Bildrichtung", {{u"Baum", u"Bildrichtung", kNull}}, k10_50_80, true},
    {S5, Feld_fehlt, u"Dokument", u"Dateipfad", {{u"Dokument", u"Dateipfad", kBlank}}, k20_50_80, true},
    {S6, Feld_fehlt, u"Daten", u"Kekuel", {{u"Daten", u"Kekuel", kNull}}, k20_50_80, true},
    {S7, Feld_fehlt, u"Namen", u"Soundex", {}, {10, 20, 30, 40, 50, 70, 90}, true, false, Soundex_setzen},
    {S8, Feld_fehlt, u"Ereignis", u"Grund", {{u"Ereignis", u"Grund", kBlank}}, k10_50_80, true},
    {S9, Feld_fehlt, u"Daten", u"Marker",
     {{u"Daten", u"Marker", kNull}, {u"Ereignis", u"Marker", kNull}, {u"Bilder", u"Marker", kNull},
      {u"Dokument", u"Marker", kNull}},
     k10_bis_90, true},
    {S10, Feld_fehlt, u"Adressen", u"Marker", {{u"Adressen", u"Marker", kNull}}, k10_50_80},
    {S11, Feld_fehlt, u"Notiz", u"Marker", {{u"Notiz", u"Marker", kNull}}, k10_50_80},
    {S12, Feld_fehlt, u"Ort", u"Marker", {{u"Ort", u"Marker", kNull}}, k20_50_80},
    {S13, Version4_Feld_fehlt, u"Daten", u"Titel", {{u"Daten", u"Titel", kBlank}}, {10, 50, 90}, true},
    {S14, Feld_fehlt, u"Daten", u"ca1",
     {{u"Ereignis", u"Ca", kSechsBlanks}, {u"Daten", u"ca1", kSechsBlanks}, {u"Daten", u"ca2", kSechsBlanks},
      {u"Bilder", u"ca", kSechsBlanks}, {u"Dokument", u"ca", kSechsBlanks}},
     k10_bis_90},
    {S15, Feld_fehlt, u"Baum", u"Flowchart", {{u"Baum", u"Flowchart", u"IMPORT_FEHLT"_s}}, k10_50_80},
    {S15b, Feld_ist_Integer, u"Daten", u"Kekuel", {{u"Daten", u"Kekuel", kNull}}, k20_50_90},
    {S16, Feld_fehlt, u"Familie", u"Marker", {{u"Familie", u"Marker", kNull}}, k20_50_90},
    {S17, Feld_fehlt, u"Version", u"GUID_Anwender", {{u"Version", u"GUID_Anwender", {}, Anwenderkennung}},
     {20, 40, 70, 80}},
    {S18, Feld_fehlt, u"Daten", u"GUID",
     {{u"Daten", u"OnlineDB", true}, {u"Daten", u"OnlineabfrageDB", false},
      {u"Daten", u"OnlineDate", dao::Value::fromDayNumber(0)}, {u"Daten", u"OnlineMemo", kBlank}},
     {10, 20, 30, 40, 50, 60, 70, 80}, false, false, GUIDs_vergeben},
    {S19, Feld_fehlt, u"Stichwort", u"erfasst",
     {{u"Stichwort", u"erfasst", {}, Heute}, {u"Stichwort", u"geaendert", {}, Heute},
      {u"Stichwort", u"Marker", kNull}},
     {10, 30, 50, 60, 70, 80}},
    {S20, Tabelle_fehlt, u"Navigation", {}, {{u"Version", u"Navigation", kNull}}, {10, 20, 50, 80}},
    {S21, Version4_Feld_fehlt, u"Version", u"Vornamen_Laenge",
     {{u"Version", u"Vornamen_Laenge", dao::Value::fromInteger(20)},
      {u"Version", u"Nachnamen_Laenge", dao::Value::fromInteger(30)}},
     {10, 20, 30, 40, 50}},
    {S22, Feld_vorhanden, u"Galerie", u"INI",
     {{u"Galerie_DS", u"Flowchart", u"X"_s}, {u"Galerie", u"Hintergrundbild", u"A4.gif"_s, nullptr, u"Hintergrundbild = ' '"}},
     {10, 20, 30, 50, 60, 80}},
    {S23, Version4_Feld_fehlt, u"Daten", u"Geburtsname", {{u"Daten", u"Geburtsname", kBlank}}, {10, 30, 50, 80},
     false, false, Listennamen_merken},
    {S24, Feld_fehlt, u"Daten", u"Ahnentafel",
     {{u"Daten", u"Ahnentafel", kNull}, {u"Familie", u"Ahnentafel", kNull}}, {10, 30, 40, 50, 60, 70, 80}, false,
     false, Navigation_leeren},
    {S25, Feld_fehlt, u"Daten", u"Lebt", {{u"Daten", u"Lebt", false}}, {10, 30, 50, 70}, false, false,
     Lebende_markieren},
    // The conversion reports its own progress.
    {S26, Version4, {}, {}, {}, {}},
    {S27, Feld_fehlt, u"Ereignis", u"Druck", {}, {}, false, true},
    {S28, Feld_fehlt, u"Daten", u"Religion", {}, {}},
    {S29, Feld_fehlt, u"Quellen_DS", u"Info", {{u"Quellen_DS", u"Info", kLeer}}, {}},
    {S30, Feld_fehlt, u"Notiz", u"Dateipfad", {{u"Notiz", u"Dateipfad", kLeer}}, {}},
    {S31, Feld_fehlt, u"Daten_DS", u"Info", {{u"Daten_DS", u"Info", kLeer}}, {}},
    {S32, Feld_fehlt, u"Version", u"Verfasser_Name", {}, {}},
    {S33, Feld_fehlt, u"Daten", u"Druck", {}, {}},
    {S34, Feld_fehlt, u"Ereignis", u"Druck", {}, {}},
    {S35, Feld_fehlt, u"Namen", u"Marker", {}, {}},
    {S36, Feld_fehlt, u"Daten", u"Familienname", {}, {}},
    {S37, Feld_fehlt, u"Ereignisdb", u"OrtPos", {{u"Ereignisdb", u"OrtPos", dao::Value::fromByte(0)}}, {}},
    {S38, Feld_fehlt, u"Daten", u"Patronym", {}, {}, false, true},
    {S39, Feld_fehlt, u"Version", u"Verfasser_gesperrt", {}, {}, false, true},
    {Marks, Eines_fehlt, {}, {}, {{u"Namen", u"Markierung", false}, {u"Ort", u"Markierung", false}}, {}, false, true},
};

// Order matters: the Daten entry that turns SJahr 4000 into 0 runs before the one matching SJahr =
// 0, so those rows also get SSort cleared. The Level entry runs only in the conversion, and the
// vJahr entry alone lets the user interface run after it.
constexpr Bereinigung kBereinigungen[] = {
    {u"Ereignis", u"bTag = 0", u"bTag Is Null", true, true},
    {u"Ereignis", u"[Text] = ' '", u"[Text] Is Null", true, true},
    {u"Ereignis", u"bMonat = 0", u"bMonat Is Null", true, true},
    {u"Ereignis", u"bJahr = 0", u"bJahr Is Null", true, true},
    {u"Ereignis", u"bDatum = ''", u"bDatum Is Null", true, true},
    {u"Ereignis", u"vTag = 0, vMonat = 0, vJahr = 0", u"vJahr = 4000", true, true, true},
    {u"Ereignis", u"[Level] = 1", u"[Level] Is Null", false, true},
    {u"Ereignis", u"Kurztext = ' '", u"Kurztext Is Null", true, true},
    {u"Daten", u"GTag = 0, GMonat = 0, GJahr = 0", u"GJahr = 4000", true, true},
    {u"Daten", u"STag = 0, SMonat = 0, SJahr = 0", u"SJahr = 4000", true, true},
    {u"Daten", u"Religion = ''", u"Religion Is Null", true, true},
    {u"Daten", u"Familienname = ''", u"Familienname Is Null", true, true},
    {u"Daten", u"OnlineDate = 0", u"OnlineDate Is Null", true, false},
    {u"Daten", u"SSort = ''", u"SJahr = 0", true, false},
    {u"Notiz", u"[Name] = ' '", u"[Name] Is Null", true, false},
    {u"Notiz", u"erfasst = 0", u"erfasst Is Null", true, false},
    {u"Notiz", u"geaendert = 0", u"geaendert Is Null", true, false},
    {u"Daten", u"Patronym = ''", u"Patronym Is Null", true, false},
    {u"Adressen", u"Ort = 0", u"Ort Is Null", true, true},
    {u"Quellen_DS", u"Art_Ziel = 0", u"Art_Ziel Is Null", true, false},
};

}  // namespace

std::span<const Schritt> Schritte() { return kSchritte; }

std::span<const Bereinigung> Bereinigungen() { return kBereinigungen; }

// Takes the first row of Version; an empty table gives 0 instead of reading a missing row.
double Versionsnummer(const Hostdatenbank& stand) {
  dao::Recordset version = stand.rsVersion;
  version.moveFirst();
  if (version.eof()) return 0;
  return values::versionNumber(version.value(u"versionname"_s).toString());
}

}  // namespace Datenbankmodul_50::Struktur
