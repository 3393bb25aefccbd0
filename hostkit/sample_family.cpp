/*
 * Builds a sample family database with twelve persons over three generations, together with their
 * places, events, participants, name words, documents, an address, pictures, notes, keywords and
 * partner links, all from fixed tables. writeSampleDatabase passes writeDatabaseFile a callback
 * that writes the host tables first and then fills them in a fixed order. Each writer opens its
 * tables with hostTable and adds rows as lists of field values, leaving out any field it does not
 * name. Counters are given explicitly, and rows refer to one another by them, so changing a
 * counter means changing every place that refers to it.
 */
#include "hostkit/sample_family.h"

#include "hostkit/event_types.h"
#include "hostkit/host_databases.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace hostkit {
namespace {

// Places, each below its parent place.
constexpr PlaceRow kPlaces[] = {
    {1, u"Deutschland", 0, u"D32453 "},   {2, u"Württemberg", 1, u"W635162 "},
    {3, u"Ulm", 2, u"U45 "},               {4, u"Blaubeuren", 2, u"B4165 "},
    {5, u"Esslingen", 2, u"E24525 "},      {6, u"Stuttgart", 2, u"S3263 "},
    {7, u"Vereinigte Staaten", 0, u"V6523 S35 "}, {8, u"Wisconsin", 7, u"W2525 "},
    {9, u"Milwaukee", 8, u"M42 "},
};

// The place numbers after each date are kPlaces counters, e.g. 3 for Ulm. The two numbers after
// the call name refer to other persons: 5 to 7 give 1 and 2, 8 gives 3 and 4, and 9 to 11 give 5
// and 8, the couples of events 1 to 3. Each person's last two codes are built from the kNameWords
// codes: the given names' codes run together ("J5 F6362 " for Johann Friedrich), then the code of
// the surname in the fourth field, so Maria Katharina gets K46 from Keller.
constexpr PersonRow kPersons[] = {
    {1, u"M", u"Johann Friedrich", u"Brenner", u"", u"Johann", u"", 0, 0,
     {12, 3, 1820, u"12.03.1820"}, 3, u"", {5, 11, 1889, u"05.11.1889"}, 3, u"",
     true, u"ev.", 1, 0, u"Johann Friedrich Brenner", u"J5 F6362 ", u"B656 "},
    {2, u"W", u"Maria Katharina", u"Keller", u"Brenner", u"Maria", u"", 0, 0,
     {0, 0, 1824, u"1824"}, 4, u"um", {17, 1, 1890, u"17.01.1890"}, 3, u"",
     true, u"ev.", 0, 0, u"Maria Katharina Brenner geb.Keller", u"M6 K365 ", u"K46 "},
    {3, u"M", u"Georg Adam", u"Hummel", u"", u"Georg", u"", 0, 0,
     {2, 8, 1818, u"02.08.1818"}, 5, u"", {0, 0, 1875, u"1875"}, 5, u"ca.",
     false, u"ev.", 0, 0, u"Georg Adam Hummel", u"G62 A35 ", u"H54 "},
    {4, u"W", u"Anna Barbara", u"Schmid", u"Hummel", u"Barbara", u"", 0, 0,
     {30, 11, 1822, u"30.11.1822"}, 5, u"", {9, 4, 1880, u"09.04.1880"}, 5, u"",
     false, u"ev.", 0, 0, u"Anna Barbara Hummel geb.Schmid", u"A5 B616 ", u"S253 "},
    {5, u"M", u"Karl Johann", u"Brenner", u"", u"Karl", u"", 1, 2,
     {2, 2, 1846, u"02.02.1846"}, 3, u"", {21, 7, 1910, u"21.07.1910"}, 6, u"",
     true, u"ev.", 0, 0, u"Karl Johann Brenner", u"K64 J5 ", u"B656 "},
    {6, u"W", u"Christiane", u"Brenner", u"", u"", u"", 1, 2,
     {10, 10, 1849, u"10.10.1849"}, 3, u"", {14, 10, 1849, u"14.10.1849"}, 3, u"",
     false, u"ev.", 0, 0, u"Christiane Brenner", u"C6235 ", u"B656 "},
    {7, u"M", u"Friedrich Wilhelm", u"Brenner", u"", u"Friedrich", u"", 1, 2,
     {23, 4, 1852, u"23.04.1852"}, 3, u"", {}, 0, u"",
     false, u"ev.", 0, 0, u"Friedrich Wilhelm Brenner", u"F6362 W45 ", u"B656 "},
    // Born in May 1850, the day unknown.
    {8, u"W", u"Luise", u"Hummel", u"Brenner", u"Luise", u"", 3, 4,
     {0, 5, 1850, u"Mai 1850"}, 5, u"", {3, 3, 1921, u"03.03.1921"}, 6, u"",
     false, u"ev.", 0, 0, u"Luise Brenner geb.Hummel", u"L2 ", u"H54 "},
    {9, u"M", u"Wilhelm Karl", u"Brenner", u"", u"Wilhelm", u"", 5, 8,
     {14, 9, 1873, u"14.09.1873"}, 6, u"", {0, 0, 1931, u"1931"}, 9, u"",
     false, u"ev.", 0, 2, u"Wilhelm Karl Brenner", u"W45 K64 ", u"B656 "},
    {10, u"W", u"Emma", u"Brenner", u"Kraus", u"Emma", u"", 5, 8,
     {1, 6, 1875, u"01.06.1875"}, 6, u"", {12, 12, 1958, u"12.12.1958"}, 6, u"",
     false, u"ev.", 0, 0, u"Emma Kraus geb.Brenner", u"E5 ", u"B656 "},
    {11, u"M", u"Paul", u"Brenner", u"", u"Paul", u"Paule", 5, 8,
     {8, 2, 1878, u"08.02.1878"}, 6, u"", {0, 0, 1916, u"1916"}, 0, u"",
     false, u"ev.", 0, 0, u"Paul Brenner [Paule]", u"P4 ", u"B656 "},
    {12, u"M", u"Otto", u"Kraus", u"", u"Otto", u"", 0, 0,
     {19, 7, 1870, u"19.07.1870"}, 3, u"", {0, 0, 1945, u"1945"}, 6, u"",
     false, u"rk.", 0, 0, u"Otto Kraus", u"O3 ", u"K62 "},
};

// Each field goes to the Ereignis column of the same name in writeEvents. ort is a kPlaces
// counter, notiz is a Notiz counter (event 12 points to note 2), and von and bis are written
// through addDate.
struct Event {
  int counter;
  int art;
  PartialDate von;
  PartialDate bis;
  int ort;
  QStringView grund;
  QStringView kurztext;
  QStringView text;
  int notiz;
  QStringView listentext;  // the event sentence of its type
};

// Events 1, 2 and 4 share art 3 and event 3 uses art 4. Only event 14 has an end date, and only
// event 12 has a note.
constexpr Event kEvents[] = {
    {1, 3, {14, 5, 1845, u"14.05.1845"}, {}, 3, u"", u"", u"", 0,
     u"Heirat von Johann Friedrich Brenner mit Maria Katharina Brenner geb.Keller in Ulm"},
    {2, 3, {0, 0, 1843, u"1843"}, {}, 5, u"", u"", u"", 0,
     u"Heirat von Georg Adam Hummel mit Anna Barbara Hummel geb.Schmid in Esslingen"},
    {3, 4, {11, 6, 1872, u"11.06.1872"}, {}, 6, u"", u"", u"", 0,
     u"Kirchliche Trauung von Karl Johann Brenner mit Luise Brenner geb.Hummel in Stuttgart"},
    {4, 3, {0, 0, 1898, u"1898"}, {}, 6, u"", u"", u"", 0,
     u"Heirat von Otto Kraus mit Emma Kraus geb.Brenner in Stuttgart"},
    {5, 0, {2, 2, 1846, u"02.02.1846"}, {}, 3, u"", u"", u"", 0,
     u"Geburt von Karl Johann Brenner in Ulm"},
    {6, 1, {8, 2, 1846, u"08.02.1846"}, {}, 3, u"", u"", u"Pate: Johann Georg Keller", 0,
     u"Taufe von Karl Johann Brenner in Ulm"},
    {7, 2, {10, 10, 1849, u"10.10.1849"}, {}, 3, u"", u"", u"", 0,
     u"Nottaufe von Christiane Brenner in Ulm"},
    {8, 5, {14, 10, 1849, u"14.10.1849"}, {}, 3, u"Fieber", u"", u"", 0,
     u"Tod von Christiane Brenner in Ulm Ursache: Fieber"},
    {9, 5, {5, 11, 1889, u"05.11.1889"}, {}, 3, u"", u"", u"", 0,
     u"Tod von Johann Friedrich Brenner in Ulm"},
    {10, 6, {9, 11, 1889, u"09.11.1889"}, {}, 3, u"", u"", u"", 0,
     u"Beerdigung von Johann Friedrich Brenner in Ulm"},
    {11, 7, {0, 0, 1870, u"1870"}, {}, 6, u"", u"Schreinermeister", u"", 0,
     u"Beruf von Karl Johann Brenner in Stuttgart Schreinermeister"},
    {12, 9, {0, 4, 1895, u"Apr 1895"}, {}, 9, u"Arbeit", u"", u"", 2,
     u"Auswanderung von Wilhelm Karl Brenner in Milwaukee Grund: Arbeit"},
    {13, 0, {14, 9, 1873, u"14.09.1873"}, {}, 6, u"", u"", u"", 0,
     u"Geburt von Wilhelm Karl Brenner in Stuttgart"},
    {14, 8, {0, 0, 1895, u"1895"}, {0, 0, 1931, u"1931"}, 9, u"", u"",
     u"Lebte mit seiner Familie nahe dem Hafen.", 0,
     u"Wohnort von Wilhelm Karl Brenner in Milwaukee"},
    {15, 5, {3, 3, 1921, u"03.03.1921"}, {}, 6, u"", u"", u"", 0,
     u"Tod von Luise Brenner geb.Hummel in Stuttgart"},
};

// Who takes part in which event. The host marks persons with "d"; an older entry has "D".
struct Participant {
  int person;
  int event;
  QStringView ursprung;
};
// Each of the 15 events has at least one participant. Events 1 to 4 have two, and these are the
// same pairs writeFamilies links as partners.
constexpr Participant kParticipants[] = {
    {1, 1, u"d"}, {2, 1, u"d"}, {3, 2, u"d"},  {4, 2, u"d"},  {5, 3, u"d"},
    {8, 3, u"d"}, {12, 4, u"d"}, {10, 4, u"d"}, {5, 5, u"d"},  {5, 6, u"d"},
    {6, 7, u"d"}, {6, 8, u"d"},  {1, 9, u"d"},  {1, 10, u"d"}, {5, 11, u"D"},
    {9, 12, u"d"}, {9, 13, u"d"}, {9, 14, u"d"}, {8, 15, u"d"},
};

// The name words of the persons, with the roles they occur in.
struct NameWord {
  int counter;
  QStringView word;
  QStringView vorkommen;
  int obername;
  QStringView soundex;
};
// V marks given names and S marks Paule, the bracketed name in person 11's list text. Brenner and
// Hummel, which appear both as current surnames and after "geb.", carry NG; Keller and Schmid,
// which appear only after "geb.", carry G; Kraus, which appears only as a current surname, carries
// N.
constexpr NameWord kNameWords[] = {
    {1, u"Johann", u"V", 0, u"J5 "},     {2, u"Friedrich", u"V", 0, u"F6362 "},
    {3, u"Brenner", u"NG", 0, u"B656 "}, {4, u"Maria", u"V", 0, u"M6 "},
    {5, u"Katharina", u"V", 0, u"K365 "}, {6, u"Keller", u"G", 0, u"K46 "},
    {7, u"Georg", u"V", 0, u"G62 "},      {8, u"Adam", u"V", 0, u"A35 "},
    {9, u"Hummel", u"NG", 0, u"H54 "},    {10, u"Anna", u"V", 0, u"A5 "},
    {11, u"Barbara", u"V", 0, u"B616 "},  {12, u"Schmid", u"G", 0, u"S253 "},
    {13, u"Karl", u"V", 0, u"K64 "},      {14, u"Christiane", u"V", 0, u"C6235 "},
    {15, u"Wilhelm", u"V", 0, u"W45 "},   {16, u"Luise", u"V", 0, u"L2 "},
    {17, u"Emma", u"V", 0, u"E5 "},       {18, u"Paul", u"V", 0, u"P4 "},
    {19, u"Kraus", u"N", 0, u"K62 "},     {20, u"Otto", u"V", 0, u"O3 "},
    {21, u"Paule", u"S", 0, u"P4 "},
    // An older spelling, pointing to the main form of the word.
    {22, u"Catharina", u"V", 5, u"C365 "},
};

// Level is read through eventType(e.art), so every art in kEvents has to be a type that eventType
// finds.
void writeEvents(const dao::Database& db) {
  TableWriter rows = hostTable(db, u"Ereignis");
  for (const Event& e : kEvents) {
    FieldValues row{
        {u"Counter"_s, e.counter},
        {u"Art"_s, dao::Value::fromInteger(e.art)},
        {u"Level"_s, dao::Value::fromInteger(eventType(e.art)->level)},
        {u"Chronik"_s, u"K"_s},
        {u"Ort"_s, e.ort},
        {u"Notiz"_s, e.notiz},
        {u"Listentext"_s, e.listentext.toString()},
    };
    // Texts the event has none of keep the host's blank.
    if (!e.text.isEmpty()) row.push_back({u"Text"_s, e.text.toString()});
    if (!e.kurztext.isEmpty()) row.push_back({u"Kurztext"_s, e.kurztext.toString()});
    if (!e.grund.isEmpty()) row.push_back({u"Grund"_s, e.grund.toString()});
    // The prefixes v and b form field names like the vJahr, vDatum and vSort written for Dokument
    // below; only event 14 has a non-empty bis.
    addDate(row, u"v", e.von);
    addDate(row, u"b", e.bis);
    rows.add(row);
  }
  // Each link names the person as Quelle and the event as Ziel.
  TableWriter links = hostTable(db, u"Ereignis_DS");
  for (const Participant& p : kParticipants)
    links.add({{u"Quelle"_s, p.person}, {u"Ziel"_s, p.event}, {u"Ursprung"_s, p.ursprung.toString()}});
}

// The types the events use and the main types above them, as copied from the master table
// (without a sort position).
void writeEventTypes(const dao::Database& db) {
  // Collects every type the events use and, through mainIndex, each type above it. The walk stops
  // when eventType finds nothing or the type is already collected: once event 1 has added type 3
  // and the types above it, event 2 of the same type stops at once.
  QSet<int> used;
  for (const Event& e : kEvents)
    for (const EventType* t = eventType(e.art); t && !used.contains(t->index); t = eventType(t->mainIndex))
      used.insert(t->index);
  TableWriter rows = hostTable(db, u"Ereignisdb");
  // Walking the master table instead of the set writes the rows in master order and skips any
  // collected index that the master table does not list.
  for (const EventType& t : eventTypes()) {
    if (!used.contains(t.index)) continue;
    rows.add({{u"Index"_s, dao::Value::fromInteger(t.index)},
              {u"Art"_s, t.deutsch.art.toString()},
              {u"Text_vor"_s, t.deutsch.textVor.toString()},
              {u"Text_nach"_s, t.deutsch.textNach.toString()},
              {u"Level"_s, dao::Value::fromInteger(t.level)},
              {u"GedTAG"_s, t.gedTag.toString()},
              {u"Sortindex"_s, dao::Value()},
              {u"Personenarten"_s, t.deutsch.personenarten.toString()},
              {u"maxhauptpersonen"_s, dao::Value::fromInteger(t.maxHauptpersonen)},
              {u"Ereignisgrund"_s, t.deutsch.ereignisgrund.toString()},
              {u"txtzeichen"_s, t.sign.toString()},
              {u"mainindex"_s, dao::Value::fromInteger(t.mainIndex)},
              {u"OrtPos"_s, dao::Value::fromByte(t.ortPos)}});
  }
}

// Every word but 22 has Obername 0.
void writeNameWords(const dao::Database& db) {
  TableWriter rows = hostTable(db, u"Namen");
  for (const NameWord& n : kNameWords)
    rows.add({{u"Counter"_s, n.counter}, {u"Namen"_s, n.word.toString()},
              {u"Vorkommen"_s, n.vorkommen.toString()}, {u"Obername"_s, n.obername},
              {u"Soundex"_s, n.soundex.toString()}});
}

// Document 3 hangs below document 2 through oberdoc. Document 1 gives its year both as the integer
// vJahr and as the texts vDatum and vSort, the same pattern Bilder uses.
void writeSources(const dao::Database& db) {
  TableWriter documents = hostTable(db, u"Dokument");
  documents.add({{u"Counter"_s, 1}, {u"Dok_Art"_s, u"D"_s}, {u"vorlage"_s, u"O"_s},
                 {u"Listentext"_s, u"Kirchenbuch Ulm, Taufen und Trauungen 1840-1860"_s},
                 {u"Text"_s, u"Evangelisches Kirchenbuch der Münstergemeinde."_s},
                 {u"Dokref"_s, u"KB Ulm 12"_s}, {u"Ort"_s, 3}, {u"vJahr"_s, dao::Value::fromInteger(1840)},
                 {u"vDatum"_s, u"1840"_s}, {u"vSort"_s, u"1840"_s}});
  documents.add({{u"Counter"_s, 2}, {u"Dok_Art"_s, u"D"_s}, {u"vorlage"_s, u"O"_s},
                 {u"Listentext"_s, u"Stadtarchiv Stuttgart"_s}, {u"Ort"_s, 6}});
  documents.add({{u"Counter"_s, 3}, {u"Dok_Art"_s, u"D"_s}, {u"vorlage"_s, u"K"_s},
                 {u"Listentext"_s, u"Familienregister Stuttgart, Band 7"_s}, {u"oberdoc"_s, 2},
                 {u"Anmerkung"_s, u"Abschrift"_s}, {u"Ort"_s, 6}});
  TableWriter citations = hostTable(db, u"Quellen_DS");
  // The two rows marked "E" name counters 6 and 1, the baptism of 1846 and the wedding of 1845 in
  // Ulm, both within the church book's years; the row marked "D" links counter 5 to document 3.
  citations.add({{u"Quelle"_s, 6}, {u"Art_Quelle"_s, u"E"_s}, {u"Ziel"_s, 1}, {u"Art_Ziel"_s, u"U"_s},
                 {u"Info"_s, u"S. 112, Nr. 31"_s}});
  citations.add({{u"Quelle"_s, 1}, {u"Art_Quelle"_s, u"E"_s}, {u"Ziel"_s, 1}, {u"Art_Ziel"_s, u"U"_s},
                 {u"Info"_s, u"S. 45"_s}});
  citations.add({{u"Quelle"_s, 5}, {u"Art_Quelle"_s, u"D"_s}, {u"Ziel"_s, 3}, {u"Art_Ziel"_s, u"U"_s}});
}

// Place 9 is Milwaukee; the link below ties the address to person 9, the emigrant.
void writeAddresses(const dao::Database& db) {
  TableWriter addresses = hostTable(db, u"Adressen");
  addresses.add({{u"Counter"_s, 1}, {u"Listenname"_s, u"Brenner, Robert, Milwaukee"_s},
                 {u"Name"_s, u"Brenner"_s}, {u"Vorname"_s, u"Robert"_s},
                 {u"Strasse"_s, u"1200 N Water St"_s}, {u"PLZ"_s, u"53202"_s},
                 {u"Stadt"_s, u"Milwaukee"_s}, {u"Gebiet"_s, u"Wisconsin"_s}, {u"Land"_s, u"USA"_s},
                 {u"Memo"_s, u"Urenkel von Wilhelm Karl Brenner."_s}, {u"Ort"_s, 9}});
  TableWriter links = hostTable(db, u"Adressen_DS");
  links.add({{u"Quelle"_s, 9}, {u"Ziel"_s, 1}, {u"Ursprung"_s, u"D"_s}});
}

void writePictures(const dao::Database& db) {
  hostTable(db, u"Bilder").add({{u"Counter"_s, 1}, {u"Listentext"_s, u"Familie Brenner um 1880"_s},
                                {u"bildfile"_s, u"Familie_Brenner_1880.jpg"_s},
                                {u"bildpfad"_s, u"Bilder"_s}, {u"Ort"_s, 6}, {u"ca"_s, u"um"_s},
                                {u"vJahr"_s, dao::Value::fromInteger(1880)},
                                {u"vDatum"_s, u"1880"_s}, {u"vSort"_s, u"1880"_s}});
  // Gallery 1 holds picture 1 through the Galerie_DS row.
  hostTable(db, u"Galerie").add({{u"Counter"_s, 1}, {u"Name"_s, u"Familienbilder"_s},
                                 {u"Hintergrundbild"_s, u"A4.gif"_s}});
  hostTable(db, u"Galerie_DS").add({{u"Quelle"_s, 1}, {u"Ziel"_s, 1}});
  hostTable(db, u"Baum").add({{u"Counter"_s, 1}, {u"Name"_s, u"Nachkommen Johann Friedrich Brenner"_s},
                              {u"Textumfang"_s, u"6EHDO"_s}});
  TableWriter members = hostTable(db, u"Baum_DS");
  // Tree 1 gets persons 1 and 2, their son 5 with his partner 8, and the children 9 to 11 of 5 and
  // 8; 5's siblings 6 and 7 are left out.
  for (int person : {1, 2, 5, 8, 9, 10, 11}) members.add({{u"Quelle"_s, 1}, {u"Ziel"_s, person}});
}

void writeNotesAndKeywords(const dao::Database& db) {
  TableWriter notes = hostTable(db, u"Notiz");
  notes.add({{u"Counter"_s, 1}, {u"Name"_s, u"Auswanderung nach Amerika"_s}});
  // Note 2 is the one event 12 points to, and it hangs below note 1.
  notes.add({{u"Counter"_s, 2}, {u"Name"_s, u"Überfahrt 1895 ab Bremerhaven"_s}, {u"OberNotiz"_s, 1}});
  TableWriter keywords = hostTable(db, u"Stichwort");
  keywords.add({{u"Counter"_s, 1}, {u"Stichwort"_s, u"Berufe"_s}});
  keywords.add({{u"Counter"_s, 2}, {u"Stichwort"_s, u"Handwerker"_s}, {u"OberStichwort"_s, 1}});
  keywords.add({{u"Counter"_s, 3}, {u"Stichwort"_s, u"Auswanderer"_s},
                {u"Text"_s, u"Personen, die das Land verlassen haben."_s}});
  // Person 5, the master joiner of event 11, gets keyword 2, and person 9 gets keyword 3, both
  // with "D"; the row with "E" names counter 12, the emigration event.
  TableWriter links = hostTable(db, u"Stichwort_DS");
  links.add({{u"Quelle"_s, 5}, {u"Ziel"_s, 2}, {u"Ursprung"_s, u"D"_s}});
  links.add({{u"Quelle"_s, 9}, {u"Ziel"_s, 3}, {u"Ursprung"_s, u"D"_s}});
  links.add({{u"Quelle"_s, 12}, {u"Ziel"_s, 3}, {u"Ursprung"_s, u"E"_s}});
}

void writeFamilies(const dao::Database& db) {
  // Partners are linked in one direction or the other; the wizard finds both.
  TableWriter partners = hostTable(db, u"Daten_DS");
  // These are the couples of events 1 to 4; in the last pair the husband, 12, is the source.
  for (auto [a, b] : {std::pair{1, 2}, {3, 4}, {5, 8}, {12, 10}})
    partners.add({{u"Quelle"_s, a}, {u"Ziel"_s, b}, {u"Art"_s, u"E"_s}});
  TableWriter families = hostTable(db, u"Familie");
  families.add({{u"Counter"_s, 1}, {u"Name"_s, u"Brenner"_s}});
  families.add({{u"Counter"_s, 2}, {u"Name"_s, u"Hummel"_s}});
  // Both dates of the status row are set to kKitDay.
  hostTable(db, u"Status").add({{u"Counter"_s, 1}, {u"Namen"_s, u"geprüft"_s},
                                {u"Memo"_s, u"Mit den Kirchenbüchern verglichen."_s},
                                {u"erfasst"_s, kKitDay}, {u"geaendert"_s, kKitDay}});
}

}  // namespace

// writeHostTables runs first inside the callback, and every writer below adds its rows to the
// database the callback receives.
void writeSampleDatabase(const QString& path) {
  writeDatabaseFile(path, [](dao::Database& db) {
    writeHostTables(db);
    writePlaceRows(db, kPlaces);
    writePersonRows(db, kPersons);
    writeEvents(db);
    writeEventTypes(db);
    writeNameWords(db);
    writeSources(db);
    writeAddresses(db);
    writePictures(db);
    writeNotesAndKeywords(db);
    writeFamilies(db);
  });
}

}  // namespace hostkit
