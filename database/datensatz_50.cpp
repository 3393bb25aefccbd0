/*
 * Creates new event, person and document rows with the host's default values, and finds the free
 * keys they get. Each Vorgabe table lists a field and the source of its value. neue_Zeile takes a
 * free key first, starts an add on the recordset, sets the fields in table order through Wert,
 * then stores the row. neues_Ereignis looks up the level of the configured event type and can link
 * the new event to a person. neuer_Datensatz may first ask for a sex or a title when called from
 * the host's main window.
 */
#include "database/datensatz_50.h"

#include "database/datenbankmodul_50.h"
#include "platform/forms/dialogs.h"
#include "platform/values/clock.h"
#include "platform/values/text_rules.h"
#include "runtime/add_in_50.h"
#include "runtime/ini.h"
#include "runtime/sprachemodul.h"

#include <QDate>
#include <span>

using namespace Qt::StringLiterals;

namespace Datensatz_50 {

// When it is unset and no sex is given, a person started from the host's main window is not
// created and 0 is returned.
std::function<QString(forms::Form& fenster)> Geschlecht_waehlen;

namespace {

// Where the value of a field of a new row comes from.
enum class Quelle : std::uint8_t {
  Zahl,           // the number given
  Text,           // the text given
  Leer,           // no text: the empty text, or one blank where the field cannot take it
  Wahr,
  Falsch,
  Schluessel,     // the free key
  Heute,
  wieErfasst,     // the value just stored in `erfasst`
  NeueMarkieren,  // "1" or "0" from the settings
  Geschlecht,
  GUID,
  Titel,
  Ereignisart,    // the standard event type from the settings
  Ebene,          // that type's level
};

// `zahl` and `text` are read only for the sources Zahl and Text; for any other source they stay at
// their defaults.
struct Vorgabe {
  QStringView feld;
  Quelle quelle;
  int zahl = 0;
  QStringView text = {};
};

// These helpers are constexpr, so the default tables below are built at compile time.
constexpr Vorgabe zahl(QStringView feld, int wert) { return {feld, Quelle::Zahl, wert}; }
constexpr Vorgabe text(QStringView feld, QStringView wert) { return {feld, Quelle::Text, 0, wert}; }
constexpr Vorgabe von(QStringView feld, Quelle quelle) { return {feld, quelle}; }

using enum Quelle;

// In the order the host sets them; `markierung` of persons and documents is set twice.
constexpr Vorgabe kEreignis[] = {
    von(u"Counter", Schluessel), von(u"Art", Ereignisart), von(u"Level", Ebene),
    zahl(u"Status", 0),          text(u"Chronik", u"K"),   text(u"Text", u" "),
    zahl(u"vtag", 0),            zahl(u"vmonat", 0),       zahl(u"vjahr", 0),
    von(u"vDatum", Leer),        zahl(u"btag", 0),         zahl(u"bmonat", 0),
    zahl(u"bjahr", 0),           von(u"bDatum", Leer),     von(u"erfasst", Heute),
    von(u"geaendert", Heute),    text(u"Kurztext", u" "),  text(u"Grund", u" "),
    von(u"markierung", NeueMarkieren), text(u"Ca", u" "),
};

constexpr Vorgabe kPerson[] = {
    von(u"Counter", Schluessel), von(u"geschlecht", Geschlecht),
    zahl(u"vater", 0),           zahl(u"mutter", 0),        zahl(u"Bild", 0),
    zahl(u"Notiz", 0),           text(u"Memo", u" "),       von(u"erfasst", Heute),
    von(u"geaendert", wieErfasst), zahl(u"Ort", 0),         von(u"markierung", Falsch),
    text(u"Ahnennummer", u" "),  zahl(u"plausgeburt", 0),   text(u"NNsoundex", u" "),
    text(u"vnsoundex", u" "),    von(u"markierung", NeueMarkieren),
    text(u"ca1", u"  "),         text(u"ca2", u"  "),       zahl(u"kekuel", 0),
    von(u"GUID", GUID),          von(u"onlinedb", Wahr),    von(u"onlineabfragedb", Falsch),
    zahl(u"onlinedate", 0),      text(u"onlineMemo", u" "), zahl(u"Ahnentafel", 0),
    von(u"lebt", Wahr),          von(u"ABBR", Leer),        von(u"GIVN", Leer),
    von(u"SURN", Leer),          von(u"NICK", Leer),        von(u"NPFX", Leer),
    von(u"NFSX", Leer),          von(u"SPFX", Leer),        von(u"Titl", Leer),
    von(u"Rufnamen", Leer),      von(u"familienname", Leer), von(u"NameNOTE", Leer),
    zahl(u"GTag", 0),            zahl(u"GMonat", 0),        zahl(u"GJahr", 0),
    von(u"Gdatum", Leer),        zahl(u"GOrt", 0),          zahl(u"sTag", 0),
    zahl(u"SMonat", 0),          zahl(u"SJahr", 0),         von(u"SDatum", Leer),
    zahl(u"SOrt", 0),            von(u"listentext", Leer),  von(u"Religion", Leer),
    zahl(u"Status", 0),
};

constexpr Vorgabe kDokument[] = {
    von(u"Counter", Schluessel), text(u"Dok_Art", u"D"),   zahl(u"Art", 0),
    zahl(u"Level", 0),           text(u"vorlage", u"O"),   von(u"Anmerkung", Leer),
    von(u"listentext", Titel),   text(u"Text", u" "),      zahl(u"Notiz", 0),
    zahl(u"Bild", 0),            zahl(u"oberdoc", 0),      von(u"erfasst", Heute),
    von(u"geaendert", Heute),    zahl(u"Ort", 0),          text(u"Dokref", u" "),
    von(u"markierung", Falsch),  von(u"markierung", NeueMarkieren),
    text(u"Ca", u" "),           text(u"Dateipfad", u" "), zahl(u"vtag", 0),
    zahl(u"vmonat", 0),          zahl(u"vjahr", 0),        von(u"vDatum", Leer),
    zahl(u"Status", 0),
};

// What a new row takes besides the fixed values.
struct Neuanlage {
  // neue_Zeile fills this in itself; callers leave it at 0.
  qint64 schluessel = 0;
  QString geschlecht;
  QString titel;
  dao::Value ereignisart;
  dao::Value ebene;
};

// Wert runs while the row is being added. So wieErfasst reads the `erfasst` value already set in
// the same row, and in kPerson that entry therefore has to come after `erfasst`.
dao::Value Wert(const Vorgabe& vorgabe, const Neuanlage& neu, const dao::Recordset& zeile) {
  switch (vorgabe.quelle) {
    case Zahl: return vorgabe.zahl;
    case Text: return vorgabe.text.toString();
    // Whether the empty text is allowed is asked of the field itself, so the same entry gives ""
    // in one table and " " in another.
    case Leer: return zeile.field(vorgabe.feld.toString()).allowZeroLength() ? u""_s : u" "_s;
    case Wahr: return true;
    case Falsch: return false;
    // Keys are written as currency values, both here and in the seeks and link rows.
    case Schluessel: return dao::Value::fromCurrency(static_cast<double>(neu.schluessel));
    case Heute: return values::today();
    case wieErfasst: return zeile.value(u"erfasst"_s);
    // The field converts the text as the host's engine does: "1" true, "0" false.
    case NeueMarkieren: return INI::Programmwert(u"Ansicht"_s, u"NeueMarkieren"_s, u"1"_s);
    case Geschlecht: return neu.geschlecht;
    case GUID: return Datenbankmodul_50::neue_GUID();
    case Titel: return neu.titel;
    case Ereignisart: return neu.ereignisart;
    case Ebene: return neu.ebene;
  }
  // Reached only for a value outside the listed sources; the field then gets an empty value.
  return {};
}

// `neu` is a copy, so the key found is stored only in that copy. The key is searched before addNew
// because the search seeks on this same recordset.
qint64 neue_Zeile(dao::Recordset& tabelle, std::span<const Vorgabe> vorgaben, Neuanlage neu) {
  neu.schluessel = freien_Counter_suchen(tabelle);
  tabelle.addNew();
  for (const Vorgabe& vorgabe : vorgaben)
    tabelle.setValue(vorgabe.feld.toString(), Wert(vorgabe, neu, tabelle));
  tabelle.update();
  return neu.schluessel;
}

// Hauptform is checked before its name is read, so no main window simply counts as false.
bool vomHauptfensterDesHosts() {
  return Add_in_50::Hauptform && Add_in_50::Hauptform->Name() == u"Container"_s;
}

}  // namespace

// Worked example with keys 1 to 450 taken: stepping up, 200 and 400 are taken and 600 is free.
// Stepping back, 580 down to 460 are free and 440 is taken. Counting up, 441 to 450 are taken, so
// 451 is returned. With an empty table, 200 is free, the walk back ends at 0, and 1 is returned.
qint64 freien_Counter_suchen(dao::Recordset& tabelle) {
  tabelle.setIndex(u"Counter"_s);
  const auto vergeben = [&tabelle](qint64 k) {
    tabelle.seek(u"="_s, {dao::Value::fromCurrency(static_cast<double>(k))});
    return !tabelle.noMatch();
  };
  qint64 k = 0;
  do {
    k += 200;
  } while (vergeben(k));
  do {
    k -= 20;
  } while (!vergeben(k) && k > 0);
  do {
    ++k;
  } while (vergeben(k));
  return k;
}

qint64 neues_Ereignis(qint64 person) {
  Neuanlage neu;
  // Only the number at the start of the setting's text is used; when the setting is missing, the
  // text "0" is used instead.
  neu.ereignisart = values::numberAtStart(INI::Programmwert(u"Ereignisart"_s, u"Standart"_s, u"0"_s));
  dao::Recordset& arten = Datenbankmodul_50::rsEreignisarten;
  arten.setIndex(u"Index"_s);
  arten.seek(u"="_s, {neu.ereignisart});
  // An event type that is not in rsEreignisarten gets level 1.
  neu.ebene = arten.noMatch() ? dao::Value(1) : arten.value(u"Level"_s);
  const qint64 ereignis = neue_Zeile(Datenbankmodul_50::rsEreignis, kEreignis, neu);

  // The link row has the person as `quelle`, the new event as `ziel`, and origin "d".
  if (person != 0) {
    dao::Recordset& verweise = Datenbankmodul_50::rsEreignis_DS;
    verweise.addNew();
    verweise.setValue(u"quelle"_s, dao::Value::fromCurrency(static_cast<double>(person)));
    verweise.setValue(u"ziel"_s, dao::Value::fromCurrency(static_cast<double>(ereignis)));
    verweise.setValue(u"Ursprung"_s, u"d"_s);
    verweise.update();
  }
  return ereignis;
}

// `geschlecht` is a reference, so the sex picked in the dialog is passed back to the caller.
qint64 neuer_Datensatz(forms::Form& fenster, const QString& art, QString& geschlecht) {
  if (art == u"Datenblatt"_s) {
    if (vomHauptfensterDesHosts() && geschlecht.isEmpty()) {
      if (Geschlecht_waehlen) geschlecht = Geschlecht_waehlen(fenster);
      // Nothing was created here, so the pointer is reset before returning 0.
      if (geschlecht.isEmpty()) {
        fenster.setMousePointer(forms::Form::kDefault);
        return 0;
      }
    }
    Neuanlage neu;
    neu.geschlecht = geschlecht;
    return neue_Zeile(Datenbankmodul_50::rsDaten, kPerson, neu);
  }
  if (art == u"Dokument"_s) {
    Neuanlage neu;
    // Outside the host's main window the title stays one blank. Inside it, an answer that is empty
    // or only blanks cancels the new document.
    neu.titel = u" "_s;
    if (vomHauptfensterDesHosts()) {
      neu.titel = forms::InputBox(Sprachemodul::Text_holen(u"7253"_s), Add_in_50::Programmname);
      if (values::trimBlanks(neu.titel).isEmpty()) {
        fenster.setMousePointer(forms::Form::kDefault);
        return 0;
      }
    }
    return neue_Zeile(Datenbankmodul_50::rsDokument, kDokument, neu);
  }
  // Any other kind creates nothing.
  return 0;
}

}  // namespace Datensatz_50
