#include "database/schema.h"

using namespace Qt::StringLiterals;

namespace Datenbankschema {
namespace {

using enum Step;
using enum dao::FieldType;
using dao::FieldType;

constexpr Origin Tmpl{.inTemplate = true};

constexpr Origin by(Step a, Step b = None, Step c = None, Step d = None) {
  return Origin{.inTemplate = false, .steps = {a, b, c, d}};
}

constexpr Field f(QStringView name, FieldType type, Origin origin) {
  return Field{.name = name, .type = type, .origin = origin};
}
constexpr Field text(QStringView name, int size, Origin origin) {
  return Field{.name = name, .type = Text, .size = size, .origin = origin};
}
// A text field that takes the empty text.
constexpr Field textZ(QStringView name, int size, Origin origin) {
  return Field{.name = name, .type = Text, .size = size, .allowZeroLength = true, .origin = origin};
}
constexpr Field memo(QStringView name, Origin origin) {
  return Field{.name = name, .type = Memo, .origin = origin};
}
constexpr Field memoZ(QStringView name, Origin origin) {
  return Field{.name = name, .type = Memo, .allowZeroLength = true, .origin = origin};
}
constexpr Field was(Field field, QStringView formerName) {
  field.formerName = formerName;
  return field;
}
constexpr Field createdAs(Field field, QStringView spelling) {
  field.createdAs = spelling;
  return field;
}

// Every main table is reached by seeking its key on this index.
constexpr Index counterIndex[] = {{u"Counter", {u"Counter"}, true, true}};

// Where the template leaves a size open ("text" or "number"), the size chosen here fits what
// the field holds and is said in its comment.

constexpr Field daten[] = {
    f(u"Counter", Currency, Tmpl),
    // "M" or "W"; takes the empty text because a person may be created without a sex.
    textZ(u"Geschlecht", 1, Tmpl),
    f(u"Vater", Currency, Tmpl),
    f(u"Mutter", Currency, Tmpl),
    f(u"Bild", Currency, Tmpl),
    was(f(u"Notiz", Currency, Tmpl), u"Referenz"),
    f(u"Ort", Currency, Tmpl),
    memo(u"Memo", Tmpl),
    f(u"erfasst", Date, Tmpl),
    f(u"geaendert", Date, Tmpl),
    f(u"Markierung", Boolean, Tmpl),
    text(u"Ahnennummer", 50, Tmpl),  // an ancestor number written out
    f(u"Plausgeburt", Integer, by(S1)),  // -1 = not yet estimated
    f(u"Kekuel", Long, by(S6, S15b)),    // step 6 added it as Integer
    text(u"NNSoundex", 255, by(S7)),
    text(u"VNSoundex", 255, by(S7)),
    f(u"Marker", Integer, by(S9)),
    text(u"ca1", 6, by(S14)),
    text(u"ca2", 6, by(S14)),
    text(u"GUID", 38, by(S18)),
    f(u"OnlineDB", Boolean, by(S18)),
    f(u"OnlineabfrageDB", Boolean, by(S18)),
    f(u"OnlineDate", Date, by(S18)),
    memo(u"OnlineMemo", by(S18)),
    f(u"Ahnentafel", Currency, by(S24)),
    f(u"Lebt", Boolean, by(S25)),
    // The name pieces, in the order the conversion adds them; SURN is the birth surname.
    textZ(u"ABBR", 255, by(Conversion)),
    textZ(u"GIVN", 255, by(Conversion)),
    textZ(u"SURN", 255, by(Conversion)),
    textZ(u"NICK", 255, by(Conversion)),
    textZ(u"NPFX", 255, by(Conversion)),
    textZ(u"NFSX", 255, by(Conversion)),
    textZ(u"SPFX", 255, by(Conversion)),
    textZ(u"TITL", 255, by(Conversion)),
    textZ(u"RufNamen", 255, by(Conversion)),
    textZ(u"Patronym", 255, by(Conversion, S38)),
    textZ(u"Familienname", 255, by(Conversion, S36)),  // empty when it equals SURN
    memoZ(u"NameNOTE", by(Conversion)),
    f(u"GTag", Byte, by(Conversion)),
    f(u"GMonat", Byte, by(Conversion)),
    f(u"GJahr", Integer, by(Conversion)),
    textZ(u"GDatum", 20, by(Conversion)),
    textZ(u"GSort", 8, by(Conversion)),
    f(u"GOrt", Currency, by(Conversion)),
    f(u"STag", Byte, by(Conversion)),
    f(u"SMonat", Byte, by(Conversion)),
    f(u"SJahr", Integer, by(Conversion)),
    textZ(u"SDatum", 20, by(Conversion)),
    textZ(u"SSort", 8, by(Conversion)),
    f(u"SOrt", Currency, by(Conversion)),
    textZ(u"Listentext", 255, by(Conversion)),
    f(u"Status", Currency, by(Conversion)),
    f(u"Onlinemarkierung", Boolean, by(Conversion)),
    textZ(u"Religion", 255, by(Conversion, S28)),
    f(u"Druck", Boolean, by(Conversion, S33)),
};

constexpr Field ereignis[] = {
    f(u"Counter", Currency, Tmpl),
    f(u"Art", Integer, Tmpl),  // the `Index` of a row of Ereignisdb
    f(u"Level", Integer, Tmpl),  // a number in the template; copied from the type's Integer level
    text(u"Chronik", 1, Tmpl),  // one letter, "K" for new events
    memo(u"Text", Tmpl),
    text(u"Kurztext", 255, Tmpl),
    text(u"Listentext", 255, Tmpl),  // the event sentence shown in lists
    f(u"Bild", Currency, Tmpl),
    f(u"Ort", Currency, Tmpl),
    was(f(u"Notiz", Currency, Tmpl), u"Referenz"),
    f(u"erfasst", Date, Tmpl),
    f(u"geaendert", Date, Tmpl),
    f(u"Markierung", Boolean, Tmpl),
    text(u"Grund", 255, by(S8)),
    f(u"Marker", Integer, by(S9)),
    createdAs(text(u"Ca", 6, by(S14)), u"ca"),
    f(u"vTag", Byte, by(Conversion)),
    f(u"vMonat", Byte, by(Conversion)),
    f(u"vJahr", Integer, by(Conversion)),
    textZ(u"vDatum", 20, by(Conversion)),
    textZ(u"vSort", 8, by(Conversion)),
    f(u"bTag", Byte, by(Conversion)),
    f(u"bMonat", Byte, by(Conversion)),
    f(u"bJahr", Integer, by(Conversion)),
    textZ(u"bDatum", 20, by(Conversion)),
    textZ(u"bSort", 8, by(Conversion)),
    f(u"Status", Currency, by(Conversion)),
    f(u"Druck", Boolean, by(Conversion, S27, S33, S34)),
};

constexpr Field bilder[] = {
    f(u"Counter", Currency, Tmpl),
    text(u"Listentext", 255, Tmpl),
    text(u"bildfile", 255, Tmpl),  // file names and folders up to the length of a path
    text(u"bildpfad", 255, Tmpl),
    text(u"MCIfile", 255, Tmpl),
    text(u"MCIpfad", 255, Tmpl),
    f(u"Ort", Currency, Tmpl),
    was(f(u"Notiz", Currency, Tmpl), u"Referenz"),
    f(u"Markierung", Boolean, Tmpl),
    f(u"Marker", Integer, by(S9)),
    text(u"ca", 6, by(S14)),
    f(u"vTag", Byte, by(Conversion)),
    f(u"vMonat", Byte, by(Conversion)),
    f(u"vJahr", Integer, by(Conversion)),
    textZ(u"vDatum", 20, by(Conversion)),
    textZ(u"vSort", 8, by(Conversion)),
    f(u"Status", Currency, by(Conversion)),
    f(u"Druck", Boolean, by(Conversion, S33)),
};

constexpr Field dokument[] = {
    f(u"Counter", Currency, Tmpl),
    text(u"Dok_Art", 1, Tmpl),  // one letter, "D" for new documents
    f(u"Art", Integer, Tmpl),    // numbers in the template: a type and a level
    f(u"Level", Integer, Tmpl),
    text(u"vorlage", 1, Tmpl),  // one letter: "O", "K", "A", "?" or "H"
    // New documents store the empty text here, so the field takes it.
    textZ(u"Anmerkung", 255, Tmpl),
    text(u"Listentext", 255, Tmpl),  // the title
    memo(u"Text", Tmpl),
    text(u"Dokref", 255, Tmpl),
    f(u"oberdoc", Currency, Tmpl),
    f(u"Bild", Currency, Tmpl),
    f(u"Ort", Currency, Tmpl),
    was(f(u"Notiz", Currency, Tmpl), u"Referenz"),
    f(u"erfasst", Date, Tmpl),
    f(u"geaendert", Date, Tmpl),
    f(u"Markierung", Boolean, Tmpl),
    memo(u"Dateipfad", by(S5)),
    f(u"Marker", Integer, by(S9)),
    text(u"ca", 6, by(S14)),
    f(u"vTag", Byte, by(Conversion)),
    f(u"vMonat", Byte, by(Conversion)),
    f(u"vJahr", Integer, by(Conversion)),
    textZ(u"vDatum", 20, by(Conversion)),
    textZ(u"vSort", 8, by(Conversion)),
    f(u"Status", Currency, by(Conversion)),
    f(u"Druck", Boolean, by(Conversion, S33)),
};

constexpr Field familie[] = {
    f(u"Counter", Currency, Tmpl),
    text(u"Name", 255, Tmpl),
    was(f(u"Notiz", Currency, Tmpl), u"Referenz"),
    f(u"Marker", Integer, by(S16)),
    f(u"Ahnentafel", Currency, by(S24)),
    f(u"Status", Currency, by(Conversion)),
    f(u"Druck", Boolean, by(Conversion, S33)),
};

constexpr Field namen[] = {
    f(u"Counter", Currency, Tmpl),
    text(u"Namen", 255, Tmpl),      // the word
    text(u"Vorkommen", 50, Tmpl),   // role letters, each at most once
    f(u"Obername", Currency, Tmpl),
    f(u"Ort", Currency, Tmpl),
    was(f(u"Notiz", Currency, Tmpl), u"Referenz"),
    // The wizard's mark checks and its scan query the user's mark in every table it lists;
    // older files lack it here.
    f(u"Markierung", Boolean, by(Marks)),
    text(u"Soundex", 255, by(S7)),
    f(u"Status", Currency, by(Conversion)),
    f(u"Druck", Boolean, by(Conversion, S33)),
    f(u"Marker", Boolean, by(Conversion, S35)),
};

constexpr Index namenIndexes[] = {
    {u"Counter", {u"Counter"}, true, true},
    {u"Namen", {u"Namen"}},
};

constexpr Field ort[] = {
    f(u"Counter", Currency, Tmpl),
    text(u"Name", 255, Tmpl),
    f(u"OberOrt", Currency, Tmpl),
    f(u"Bild", Currency, Tmpl),
    was(f(u"Notiz", Currency, Tmpl), u"Referenz"),
    f(u"Markierung", Boolean, by(Marks)),  // as in Namen
    text(u"Soundex", 255, by(S7)),
    f(u"Marker", Integer, by(S12)),
    f(u"Status", Currency, by(Conversion)),
    f(u"Druck", Boolean, by(Conversion, S33)),
};

constexpr Field adressen[] = {
    f(u"Counter", Currency, Tmpl),
    text(u"Listenname", 255, Tmpl),
    f(u"Markierung", Boolean, Tmpl),
    // The address proper. Its town is `Stadt`: `Ort` is the link to a place.
    text(u"Name", 255, Tmpl),
    text(u"Vorname", 255, Tmpl),
    text(u"Strasse", 255, Tmpl),
    text(u"PLZ", 20, Tmpl),
    text(u"Stadt", 255, Tmpl),
    text(u"Gebiet", 255, Tmpl),
    text(u"Land", 255, Tmpl),
    text(u"Telefon", 50, Tmpl),
    text(u"eMail", 255, Tmpl),
    memo(u"Memo", Tmpl),
    f(u"Marker", Integer, by(S10)),
    f(u"Status", Currency, by(Conversion)),
    f(u"Notiz", Currency, by(Conversion)),
    f(u"Ort", Currency, by(Conversion)),
    f(u"Druck", Boolean, by(Conversion, S33)),
};

constexpr Field notiz[] = {
    f(u"Counter", Currency, Tmpl),
    text(u"Name", 255, Tmpl),  // the note's title
    was(f(u"OberNotiz", Currency, Tmpl), u"OberReferenz"),
    f(u"erfasst", Date, Tmpl),
    f(u"geaendert", Date, Tmpl),
    f(u"Markierung", Boolean, Tmpl),
    f(u"Marker", Integer, by(S11)),
    f(u"Status", Currency, by(Conversion)),
    memoZ(u"Dateipfad", by(Conversion, S30)),  // the path of an attached file
    f(u"Druck", Boolean, by(Conversion, S33)),
};

constexpr Field stichwort[] = {
    f(u"Counter", Currency, Tmpl),
    text(u"Stichwort", 255, Tmpl),
    f(u"OberStichwort", Currency, Tmpl),
    memo(u"Text", Tmpl),
    f(u"Markierung", Boolean, Tmpl),
    f(u"erfasst", Date, by(S19)),
    f(u"geaendert", Date, by(S19)),
    f(u"Marker", Integer, by(S19)),
    f(u"Druck", Boolean, by(Conversion, S33)),
};

// Link tables: `Quelle` is the linking record, `Ziel` the linked one.

constexpr Field ereignisDs[] = {
    f(u"Quelle", Currency, Tmpl),
    f(u"Ziel", Currency, Tmpl),
    text(u"Ursprung", 1, Tmpl),  // the kind letter of Quelle; persons "d", sometimes "D"
};
constexpr Index ereignisDsIndexes[] = {{u"Suchen", {u"Quelle", u"Ursprung", u"Ziel"}}};

constexpr Field datenDs[] = {
    f(u"Quelle", Currency, Tmpl),
    f(u"Ziel", Currency, Tmpl),
    text(u"Art", 10, Tmpl),  // the kind of the link between two persons; "E" joins partners
    memoZ(u"Info", by(Conversion, S31)),
};
constexpr Index datenDsIndexes[] = {{u"Suche", {u"Art", u"Quelle", u"Ziel"}}};

constexpr Field quellenDs[] = {
    f(u"Quelle", Currency, Tmpl),
    text(u"Art_Quelle", 1, Tmpl),
    f(u"Ziel", Currency, Tmpl),
    text(u"Art_Ziel", 1, Tmpl),
    memoZ(u"Info", by(Conversion, S29)),
};
constexpr Index quellenDsIndexes[] = {
    {u"Suchen", {u"Quelle", u"Art_Quelle", u"Ziel", u"Art_Ziel"}}};

constexpr Field adressenDs[] = {
    f(u"Quelle", Currency, Tmpl),
    f(u"Ziel", Currency, Tmpl),
    text(u"Ursprung", 1, Tmpl),
};

constexpr Field stichwortDs[] = {
    f(u"Quelle", Currency, Tmpl),
    f(u"Ziel", Currency, Tmpl),
    text(u"Ursprung", 1, Tmpl),
};

constexpr Field baumDs[] = {
    f(u"Quelle", Currency, Tmpl),  // the tree chart
    f(u"Ziel", Currency, Tmpl),    // a person shown in it
};

constexpr Field galerieDs[] = {
    f(u"Quelle", Currency, Tmpl),  // the gallery
    f(u"Ziel", Currency, Tmpl),    // a picture in it
    memo(u"Flowchart", by(S22)),
};

// Settings and auxiliary tables.

// Exactly one row.
constexpr Field version[] = {
    text(u"versionname", 50, Tmpl),  // "5.minor.revision"; below 5 marks a version-4 file
    text(u"KzTitelvor", 1, by(S2)),
    text(u"KzTitelnach", 1, by(S2)),
    text(u"KzRufnamevor", 1, by(S2)),
    text(u"KzRufnamenach", 1, by(S2)),
    text(u"KzGeburtsnamevor", 1, by(S2)),
    text(u"KzGeburtsnamenach", 1, by(S2)),
    text(u"GUID_Anwender", 38, by(S17)),
    f(u"Navigation", Integer, by(S20)),
    textZ(u"Verfasser_Name", 255, by(Conversion, S32)),
    textZ(u"Verfasser_Adresse", 255, by(Conversion, S32)),
    textZ(u"Verfasser_Telefon", 255, by(Conversion, S32)),
    textZ(u"Verfasser_Fax", 255, by(Conversion, S32)),
    textZ(u"Verfasser_eMail", 255, by(Conversion, S32)),
    textZ(u"Verfasser_HTTP", 255, by(Conversion, S32)),
    memoZ(u"Verfasser_Anmerkung", by(Conversion, S32)),
    memoZ(u"GEDCOM_Anmerkung", by(Conversion, S32)),
    f(u"Verfasser_gesperrt", Boolean, by(S32, S39)),
};

// The host's record-form history.
constexpr Field navigation[] = {
    f(u"Counter", Integer, by(S20)),
    text(u"Titel", 255, by(S20)),
    text(u"Fenster", 50, by(S20)),
    f(u"Tabulator", Byte, by(S20)),
    f(u"Satz", Currency, by(S20)),
    f(u"Untersatz", Currency, by(S20)),
};
constexpr Index navigationIndexes[] = {{u"Counter", {u"Counter"}}};

// Named record states. Tables added since version 5 take the empty text.
constexpr Field status[] = {
    f(u"Counter", Currency, by(Conversion)),
    textZ(u"Namen", 50, by(Conversion)),
    memoZ(u"Memo", by(Conversion)),
    f(u"erfasst", Date, by(Conversion)),
    f(u"geaendert", Date, by(Conversion)),
};

// The event types the file uses, copied from the master table. It takes empty texts, so a
// master row with an empty sentence part copies as it is.
constexpr Field ereignisdb[] = {
    f(u"Index", Integer, by(Conversion)),
    textZ(u"Art", 255, by(Conversion)),
    textZ(u"Text_vor", 255, by(Conversion)),
    textZ(u"Text_nach", 255, by(Conversion)),
    f(u"Level", Integer, by(Conversion)),
    textZ(u"GedTAG", 50, by(Conversion)),
    f(u"Sortindex", Integer, by(Conversion)),
    textZ(u"Personenarten", 200, by(Conversion)),
    f(u"maxhauptpersonen", Integer, by(Conversion)),
    textZ(u"Ereignisgrund", 255, by(Conversion)),
    textZ(u"txtzeichen", 10, by(Conversion)),
    f(u"mainindex", Integer, by(Conversion)),  // -1 for a main type
    f(u"OrtPos", Byte, by(Conversion, S37)),
};
constexpr Index eventTypeIndexes[] = {{u"Index", {u"Index"}}};

// The host's tree charts and galleries.
constexpr Field baum[] = {
    f(u"Counter", Currency, Tmpl),
    text(u"Name", 255, Tmpl),
    text(u"Textumfang", 10, by(S3)),
    f(u"Bildrichtung", Integer, by(S4)),
    memo(u"Flowchart", by(S15)),
};

constexpr Field galerie[] = {
    f(u"Counter", Currency, Tmpl),
    text(u"Name", 255, Tmpl),
    text(u"Hintergrundbild", 255, Tmpl),  // the file name of the background picture
};

// Side databases: reference data shipped with the host, so their texts take the empty text.

constexpr Field masterEventTypes[] = {
    f(u"Index", Integer, Tmpl),
    textZ(u"Art", 255, Tmpl),
    textZ(u"Text_vor", 255, Tmpl),
    textZ(u"Text_nach", 255, Tmpl),
    f(u"Level", Integer, Tmpl),
    textZ(u"GedTag", 50, Tmpl),
    textZ(u"personenarten", 200, Tmpl),
    f(u"maxhauptpersonen", Integer, Tmpl),
    textZ(u"Ereignisgrund", 255, Tmpl),
    textZ(u"txtzeichen", 10, Tmpl),
    f(u"mainindex", Integer, Tmpl),
    f(u"ortpos", Byte, Tmpl),
};

constexpr Field historicalEvents[] = {
    f(u"Counter", Currency, Tmpl),
    f(u"Jahr", Integer, Tmpl),
    textZ(u"Titel", 255, Tmpl),
    memoZ(u"Text", Tmpl),
};

constexpr Field nameBank[] = {
    f(u"Counter", Currency, Tmpl),
    textZ(u"Namen", 255, Tmpl),
    textZ(u"Vorkommen", 50, Tmpl),
    textZ(u"Soundex", 255, Tmpl),
};
constexpr Index nameBankIndexes[] = {
    {u"Counter", {u"Counter"}, true, true},
    {u"Namen", {u"Namen"}},
};

constexpr Field placeBank[] = {
    f(u"Counter", Currency, Tmpl),
    textZ(u"Name", 255, Tmpl),
    textZ(u"Gebiet", 255, Tmpl),
    textZ(u"Land", 255, Tmpl),
    textZ(u"Soundex", 255, Tmpl),
};

constexpr Field addressBank[] = {
    f(u"Counter", Currency, Tmpl),
    textZ(u"Name", 255, Tmpl),
    textZ(u"Strasse", 255, Tmpl),
    textZ(u"PLZ", 20, Tmpl),
    textZ(u"Stadt", 255, Tmpl),
    textZ(u"Gebiet", 255, Tmpl),
    textZ(u"Land", 255, Tmpl),
};

constexpr Field noteBank[] = {
    f(u"Counter", Currency, Tmpl),
    textZ(u"Name", 255, Tmpl),
    memoZ(u"Text", Tmpl),
};

using enum Database;

constexpr Table allTables[] = {
    // Main tables, one per record kind.
    {u"Daten", Host, daten, counterIndex, Tmpl},
    {u"Ereignis", Host, ereignis, counterIndex, Tmpl},
    {u"Bilder", Host, bilder, counterIndex, Tmpl},
    {u"Dokument", Host, dokument, counterIndex, Tmpl},
    {u"Familie", Host, familie, counterIndex, Tmpl},
    {u"Namen", Host, namen, namenIndexes, Tmpl},
    {u"Ort", Host, ort, counterIndex, Tmpl},
    {u"Adressen", Host, adressen, counterIndex, Tmpl},
    {u"Notiz", Host, notiz, counterIndex, Tmpl, u"Referenz"},
    {u"Stichwort", Host, stichwort, counterIndex, Tmpl},
    // Link tables.
    {u"Ereignis_DS", Host, ereignisDs, ereignisDsIndexes, Tmpl},
    {u"Daten_DS", Host, datenDs, datenDsIndexes, Tmpl},
    {u"Quellen_DS", Host, quellenDs, quellenDsIndexes, Tmpl},
    {u"Adressen_DS", Host, adressenDs, {}, Tmpl},
    {u"Stichwort_DS", Host, stichwortDs, {}, Tmpl},
    {u"Baum_DS", Host, baumDs, {}, Tmpl},
    {u"Galerie_DS", Host, galerieDs, {}, Tmpl},
    // Settings and auxiliary tables.
    {u"Version", Host, version, {}, Tmpl},
    {u"Navigation", Host, navigation, navigationIndexes, by(S20)},
    {u"Status", Host, status, counterIndex, by(Conversion)},
    {u"Ereignisdb", Host, ereignisdb, eventTypeIndexes, by(Conversion), {}, u"EreignisDB"},
    {u"Baum", Host, baum, counterIndex, Tmpl},
    {u"Galerie", Host, galerie, counterIndex, Tmpl},
    // Side databases.
    {u"Deutsch", Ereignisdatenbank, masterEventTypes, eventTypeIndexes, Tmpl},
    {u"Deutsch", Geschichtedatenbank, historicalEvents, counterIndex, Tmpl},
    {u"Namen", Namenbank, nameBank, nameBankIndexes, Tmpl},
    {u"Ort", Ortebank, placeBank, counterIndex, Tmpl},
    {u"Adressen", Adressenbank, addressBank, counterIndex, Tmpl},
    {u"Notizen", Notizenbank, noteBank, counterIndex, Tmpl},
};

constexpr SideDatabase allSideDatabases[] = {
    {Ereignisdatenbank, u"Ereignis.mdb"},
    {Geschichtedatenbank, u"Geschichte.mdb"},
    {Namenbank, u"namen.mdb"},
    {Ortebank, u"Orte.mdb"},
    {Adressenbank, u"Adressen.mdb"},
    {Notizenbank, u"Notizen.mdb"},
};

constexpr Kind allKinds[] = {
    {u'D', u"Daten"},    {u'E', u"Ereignis"}, {u'N', u"Namen"},
    {u'O', u"Ort"},      {u'U', u"Dokument"}, {u'A', u"Adressen"},
    {u'B', u"Bilder"},   {u'R', u"Notiz"},    {u'S', u"Stichwort"},
    {u'F', u"Familie"},
};

constexpr Link allLinks[] = {
    {u"Daten", u"Vater", u"Daten"},
    {u"Daten", u"Mutter", u"Daten"},
    {u"Daten", u"Bild", u"Bilder"},
    {u"Daten", u"Notiz", u"Notiz"},
    {u"Daten", u"Ort", u"Ort"},
    {u"Daten", u"GOrt", u"Ort"},
    {u"Daten", u"SOrt", u"Ort"},
    {u"Daten", u"Status", u"Status"},
    {u"Ereignis", u"Bild", u"Bilder"},
    {u"Ereignis", u"Ort", u"Ort"},
    {u"Ereignis", u"Notiz", u"Notiz"},
    {u"Ereignis", u"Status", u"Status"},
    {u"Bilder", u"Ort", u"Ort"},
    {u"Bilder", u"Notiz", u"Notiz"},
    {u"Bilder", u"Status", u"Status"},
    {u"Dokument", u"oberdoc", u"Dokument"},
    {u"Dokument", u"Bild", u"Bilder"},
    {u"Dokument", u"Ort", u"Ort"},
    {u"Dokument", u"Notiz", u"Notiz"},
    {u"Dokument", u"Status", u"Status"},
    {u"Familie", u"Notiz", u"Notiz"},
    {u"Familie", u"Status", u"Status"},
    {u"Namen", u"Obername", u"Namen"},
    {u"Namen", u"Ort", u"Ort"},
    {u"Namen", u"Notiz", u"Notiz"},
    {u"Namen", u"Status", u"Status"},
    {u"Ort", u"OberOrt", u"Ort"},
    {u"Ort", u"Bild", u"Bilder"},
    {u"Ort", u"Notiz", u"Notiz"},
    {u"Ort", u"Status", u"Status"},
    {u"Adressen", u"Status", u"Status"},
    {u"Adressen", u"Notiz", u"Notiz"},
    {u"Adressen", u"Ort", u"Ort"},
    {u"Notiz", u"OberNotiz", u"Notiz"},
    {u"Notiz", u"Status", u"Status"},
    {u"Stichwort", u"OberStichwort", u"Stichwort"},
    {u"Ereignis_DS", u"Quelle", {}, u"Ursprung"},
    {u"Ereignis_DS", u"Ziel", u"Ereignis"},
    {u"Daten_DS", u"Quelle", u"Daten"},
    {u"Daten_DS", u"Ziel", u"Daten"},
    {u"Quellen_DS", u"Quelle", {}, u"Art_Quelle"},
    {u"Quellen_DS", u"Ziel", {}, u"Art_Ziel"},
    {u"Adressen_DS", u"Quelle", {}, u"Ursprung"},
    {u"Adressen_DS", u"Ziel", u"Adressen"},
    {u"Stichwort_DS", u"Quelle", {}, u"Ursprung"},
    {u"Stichwort_DS", u"Ziel", u"Stichwort"},
    {u"Baum_DS", u"Quelle", u"Baum"},
    {u"Baum_DS", u"Ziel", u"Daten"},
    {u"Galerie_DS", u"Quelle", u"Galerie"},
    {u"Galerie_DS", u"Ziel", u"Bilder"},
};

constexpr DatePart allDateParts[] = {
    {u"Tag", Byte, 0, false},        // 1 to 31; 0 = not given
    {u"Monat", Byte, 0, false},      // 1 to 12; 0 = not given
    {u"Jahr", Integer, 0, false},    // 0 = not given
    {u"Datum", Text, 20, true},      // the date as shown
    {u"Sort", Text, 8, true},        // yyyymmdd cut to the known parts; empty without a date
};

constexpr DatePrefix allDatePrefixes[] = {
    {u"Daten", u"G", u"ca1"},       // birth
    {u"Daten", u"S", u"ca2"},       // death
    {u"Ereignis", u"v", u"Ca"},     // the date, or the from-date
    {u"Ereignis", u"b", {}},        // the to-date
    {u"Bilder", u"v", u"ca"},
    {u"Dokument", u"v", u"ca"},
};

// Sizes of version-4 texts that no code relies on are chosen to fit what they held.
constexpr FormerField allFormerFields[] = {
    {u"Daten", text(u"Vnamen", 255, Tmpl), Conversion},
    {u"Daten", text(u"Nnamen", 255, Tmpl), Conversion},
    {u"Daten", text(u"Listname", 255, Tmpl), Conversion},
    {u"Daten", text(u"Geburtsname", 255, by(S23)), Conversion},
    {u"Daten", f(u"Geburtsdatum", Date, Tmpl), Conversion},  // day 767011 means none
    {u"Daten", text(u"Geburt_XX", 10, Tmpl), Conversion},    // "X" flags of missing parts
    {u"Daten", text(u"Titel", 255, by(S13)), Conversion},
    {u"Daten", f(u"Sterbedatum", Date, Tmpl), Conversion},
    {u"Daten", text(u"Sterbe_XX", 10, Tmpl), Conversion},
    {u"Daten", memo(u"Namenrtf", Tmpl), Conversion},
    {u"Daten", memo(u"Tafeltext", Tmpl), Conversion},
    {u"Daten", f(u"Kekuel", Integer, by(S6)), S15b},  // 15b adds it again as Long
    {u"Ereignis", f(u"Datum_von", Date, Tmpl), Conversion},
    {u"Ereignis", text(u"Datum_von_XX", 10, Tmpl), Conversion},
    {u"Ereignis", f(u"Datum_bis", Date, Tmpl), Conversion},
    {u"Ereignis", text(u"Datum_bis_XX", 10, Tmpl), Conversion},
    {u"Bilder", f(u"Datum", Date, Tmpl), Conversion},
    {u"Bilder", text(u"Datum_XX", 10, Tmpl), Conversion},
    {u"Dokument", f(u"Datum", Date, Tmpl), Conversion},
    {u"Dokument", text(u"Datum_XX", 10, Tmpl), Conversion},
    {u"Version", f(u"Vornamen_Laenge", Integer, by(S21)), Conversion},
    {u"Version", f(u"Nachnamen_Laenge", Integer, by(S21)), Conversion},
    // The older title and call-name marks, which step 2 copies when it adds their successors.
    {u"Version", text(u"kztitelliste", 5, Tmpl), None},
    {u"Version", text(u"kztiteltafel", 5, Tmpl), None},
    {u"Version", text(u"kzrufnameliste", 5, Tmpl), None},
    {u"Version", text(u"kzrufnametafel", 5, Tmpl), None},
    {u"Galerie", memo(u"INI", Tmpl), S22},
};

constexpr FormerIndex allFormerIndexes[] = {
    {u"Daten", {u"Personsuche", {u"Nnamen", u"Vnamen"}}, Conversion},
    {u"Ereignis", {u"Ereignissuchen", {u"Datum_von"}}, Conversion},
    {u"Dokument", {u"Suchen", {u"Datum"}}, Conversion},
};

// One row per name word of a person.
constexpr Field namenDs[] = {
    f(u"Quelle", Currency, Tmpl),    // the person
    f(u"Ziel", Currency, Tmpl),      // the word in Namen
    text(u"Art", 10, Tmpl),          // one or more role letters
    text(u"Namen", 255, Tmpl),       // the word itself
    f(u"Stellung", Integer, Tmpl),   // its position in the name
    text(u"Ursprung", 1, Tmpl),
};
constexpr Index namenDsIndexes[] = {
    {u"Daten_pruefen", {u"Quelle", u"Ziel"}},
    {u"Namen", {u"Namen"}},
    {u"Quelle", {u"Quelle"}},
    {u"Ziel", {u"Ziel"}},
};

constexpr Table allFormerTables[] = {
    {u"Namen_DS", Host, namenDs, namenDsIndexes, Tmpl},
};

bool sameName(QStringView a, QStringView b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

std::span<const SideDatabase> sideDatabases() { return allSideDatabases; }

std::span<const Table> tables() { return allTables; }

const Table* table(Database database, QStringView name) {
  for (const Table& t : allTables)
    if (t.database == database && sameName(t.name, name)) return &t;
  return nullptr;
}

const Table* table(QStringView name) { return table(Host, name); }

const Field* field(const Table& table, QStringView name) {
  for (const Field& f : table.fields)
    if (sameName(f.name, name)) return &f;
  return nullptr;
}

const Field* field(QStringView tableName, QStringView fieldName) {
  const Table* t = table(tableName);
  return t ? field(*t, fieldName) : nullptr;
}

const Index* index(const Table& table, QStringView name) {
  for (const Index& i : table.indexes)
    if (sameName(i.name, name)) return &i;
  return nullptr;
}

std::span<const Kind> kinds() { return allKinds; }

const Table* tableOfKind(QChar letter) {
  for (const Kind& k : allKinds)
    if (k.letter == letter.unicode()) return table(k.table);
  return nullptr;
}

QChar kindOfTable(QStringView tableName) {
  for (const Kind& k : allKinds)
    if (sameName(k.table, tableName)) return QChar(k.letter);
  return QChar();
}

std::span<const Link> links() { return allLinks; }

const Link* link(QStringView tableName, QStringView fieldName) {
  for (const Link& l : allLinks)
    if (sameName(l.table, tableName) && sameName(l.field, fieldName)) return &l;
  return nullptr;
}

std::span<const DatePart> dateParts() { return allDateParts; }

std::span<const DatePrefix> datePrefixes() { return allDatePrefixes; }

QString datePartField(QStringView prefix, const DatePart& part) {
  QString name = prefix.toString();
  name.append(part.name);
  return name;
}

QString emptyText(const Table& table, const Field& field) {
  if (field.type != Text && field.type != Memo) return QString();
  if (field.allowZeroLength) return u""_s;
  for (const DatePrefix& p : allDatePrefixes)
    if (sameName(p.table, table.name) && !p.qualifier.isEmpty() &&
        sameName(p.qualifier, field.name))
      return u"      "_s;
  return u" "_s;
}

std::span<const FormerField> formerFields() { return allFormerFields; }

std::span<const FormerIndex> formerIndexes() { return allFormerIndexes; }

std::span<const Table> formerTables() { return allFormerTables; }

}  // namespace Datenbankschema
