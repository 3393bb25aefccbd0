/*
 * Holds the wizard's record lists as constant tables. Each record kind has a Spalte array built
 * from small constexpr helpers, and kListen, indexed by grid number, ties each array to its table,
 * field list, sort column and layout key. Liste_von hands out an entry by grid number. It raises
 * the subscript-out-of-range error for numbers outside the table and for the empty entry of grid
 * 2. Grundabfrage turns an entry into its bare SELECT. Spaltentitel turns a caption setting into
 * display text, looking numbered captions up in the user's language.
 */
#include "datenfusion/grid_columns.h"

#include "platform/controls/grid/grid_column.h"
#include "platform/forms/errors.h"
#include "runtime/sprachemodul.h"

using namespace Qt::StringLiterals;

namespace Listen {
namespace {

using controls::kGridCenter;
using controls::kGridLeft;
using controls::kGridPictureStyle;
using controls::kGridRight;

// A hidden column with no caption, width or minimum width set; alignment, style and format keep
// their defaults.
constexpr Spalte verborgen(const char16_t* key) { return {key, nullptr, kNicht, kNicht, true}; }
// A picture column with a fixed width and no caption set; the style marks it as a picture column.
constexpr Spalte bild(const char16_t* key, double breite) {
  return {key, nullptr, breite, kNicht, false, kKeine, kGridPictureStyle};
}
// The general column. Any setting left out stays kNicht or kKeine, so the list does not set it.
constexpr Spalte text(const char16_t* key, const char16_t* caption, double breite = kNicht,
                      double mindestbreite = kNicht, int ausrichtung = kKeine, int stil = kKeine) {
  return {key, caption, breite, mindestbreite, false, ausrichtung, stil};
}
// The column of a linked picture: no caption, a picture, the key as a whole number.
constexpr Spalte verknuepftes_Bild(const char16_t* key, double breite) {
  // The empty caption sets the caption to empty text, unlike nullptr, which leaves it unset. The
  // format shows the key as a whole number.
  return {key, u"", breite, kNicht, false, kKeine, kGridPictureStyle, u"####"};
}
// The status column shared by most page-3 lists, captioned by text 8038 at width 1000.
constexpr Spalte status() { return text(u"Status", u"8038 Status", 1000); }

// The persons of both page-2 grids; the target's grid has `erfasst` where the source's has
// `Druck`, and no `Gjahr` and `Sjahr`, whose settings it therefore skips.
constexpr Spalte kPersonen[] = {
    verborgen(u"Counter"),
    text(u"Druck", nullptr, 600),
    text(u"erfasst", nullptr, 600),
    bild(u"Geschlecht", 330),
    {u"Lebt", u"", 330, kNicht, false, kKeine, kGridPictureStyle},
    text(u"NPFX", u"346", 350, 200),
    text(u"GIVN", u"347", 1200, 700),
    text(u"SPFX", u"348", 350, 200),
    text(u"SURN", u"349", 1500, 1200),
    text(u"NFSX", u"350", 350),
    text(u"TITL", u"351", 1000),
    verknuepftes_Bild(u"Bild", 330),
    text(u"ca1", u"352", 600, kNicht, kGridRight),
    text(u"GSort", u"345", 1000, kNicht, kGridRight, 1),
    verborgen(u"Gdatum"),
    verborgen(u"Gjahr"),
    text(u"GOrt", u"353", 1500, kNicht, kGridLeft, 1),
    text(u"ca2", u"352", 600, kNicht, kGridRight),
    text(u"SSort", u"344", 1000, kNicht, kGridRight, 1),
    verborgen(u"Sdatum"),
    verborgen(u"Sjahr"),
    text(u"SOrt", u"354", 1500, kNicht, kGridLeft, 1),
    text(u"Status", u"8038", 1000),
    text(u"Ort", u"1070", kNicht, kNicht, kGridLeft),
    text(u"Religion", u"533", kNicht, kNicht, kGridCenter),
    text(u"Notiz", u"3626", kNicht, kNicht, kGridLeft),
};

// Hidden vdatum and bdatum sit beside the visible vsort and bsort. The settings follow the order
// of the Ereignis fields in kListen.
constexpr Spalte kEreignisse[] = {
    verborgen(u"Counter"),
    text(u"Druck", nullptr, 200),
    bild(u"Art", 600),
    text(u"ca", u"8391", 600, kNicht, kGridRight),
    text(u"vsort", u"2803", 1000, kNicht, kGridRight, 1),
    verborgen(u"vdatum"),
    text(u"bsort", u"2804", 1000, kNicht, kGridRight),
    verborgen(u"bdatum"),
    text(u"Listentext", u"", kNicht, 1000),
    verknuepftes_Bild(u"Bild", 300),
    text(u"Ort", u"1070 Ort", 1500, kNicht, kGridLeft, 1),
    status(),
};

// Settings are matched to columns by key, so their order may differ from the query's. Here Notiz
// and Ort come before Obername, while the field list puts Obername first.
constexpr Spalte kNamen[] = {
    verborgen(u"Counter"),
    text(u"Druck", nullptr, 200),
    text(u"Namen", u"Namen", kNicht, 2000),
    text(u"Vorkommen", u"Vorkommen", 3000),
    text(u"Notiz", u"53 Notiz", kNicht, kNicht, kGridLeft),
    text(u"Ort", u"1070 Ort", kNicht, kNicht, kGridLeft),
    text(u"Obername", u"Obername", kNicht, kNicht, kGridLeft),
    status(),
};

// The Oberort caption is a fixed text without a leading number, so Spaltentitel shows it as
// written.
constexpr Spalte kOrte[] = {
    verborgen(u"Counter"),
    text(u"Druck", nullptr, 200),
    text(u"Name", u"Name", kNicht, 2000),
    verknuepftes_Bild(u"Bild", 300),
    text(u"OberOrt", u"Oberort", 2500, kNicht, kGridLeft),
    text(u"Notiz", u"53 Notiz", 1000, kNicht, kGridLeft),
    status(),
};

// Dok_art and Vorlage are both picture columns, and Dok_art is also this list's key column in
// kListen.
constexpr Spalte kDokumente[] = {
    verborgen(u"Counter"),
    text(u"Druck", nullptr, 200),
    bild(u"Dok_art", 300),
    bild(u"Vorlage", 300),
    text(u"ca", u"8391", 600, kNicht, kGridRight),
    text(u"vdatum", u"2380", 1000, kNicht, kGridRight, 1),
    text(u"Listentext", u"7216 Dokumenten Titel", kNicht, 2000),
    verknuepftes_Bild(u"Bild", 300),
    text(u"Oberdoc", u"247 übergeordnetes Dokument", kNicht, 2000, kGridLeft),
    text(u"Ort", u"1070 Ort", kNicht, kNicht, kGridLeft),
    text(u"Notiz", u"53 Notiz", kNicht, kNicht, kGridLeft),
    status(),
};

// The query selects Druck, but this list has no setting for it, so that column takes no settings
// from here.
constexpr Spalte kAdressen[] = {
    verborgen(u"Counter"),
    text(u"Listenname", u"678 Bezeichnung", kNicht, 2000),
    text(u"Notiz", u"53 Notiz", kNicht, kNicht, kGridLeft),
    text(u"Ort", u"1070 Ort", kNicht, kNicht, kGridLeft),
    status(),
};

// MCIPfad, the last field of the query, is shown as a picture column. The ca caption here is fixed
// text rather than a numbered one.
constexpr Spalte kBilder[] = {
    verborgen(u"Counter"),
    text(u"Listentext", u"1089 Listenname", kNicht, 2000),
    text(u"ca", u"ca.", 600, kNicht, kGridRight),
    text(u"vdatum", u"8392 Datum", 1000),
    text(u"Ort", u"1070 Ort", kNicht, kNicht, kGridLeft),
    text(u"Notiz", u"Notiz", kNicht, kNicht, kGridLeft),
    status(),
    bild(u"MCIPfad", 330),
};

// Status carries its own left alignment here instead of using status().
constexpr Spalte kNotizen[] = {
    verborgen(u"Counter"),
    text(u"Druck", nullptr, 200),
    text(u"Name", u"744 Listenbezeichnung", kNicht, 2000),
    text(u"Obernotiz", u"264 übergeordnete Notiz", 3000, 2000, kGridLeft),
    text(u"Status", u"8038 Status", 1000, kNicht, kGridLeft),
};

// Keywords have no status column, matching the transfer, which gives kind S no status value.
constexpr Spalte kStichwoerter[] = {
    verborgen(u"Counter"),
    text(u"Druck", nullptr, 200),
    text(u"Stichwort", u"744 Listenbezeichnung", kNicht, 2000),
    text(u"Oberstichwort", u"763 übergeordnetes Stichwort", 3000, 2000, kGridLeft),
};

// The layout group of every list except the keyword list, which uses its own group.
constexpr const char16_t* kDatenfusion = u"Datenfusion";

// Entries follow grid numbers: 0 source persons, 1 target persons, 2 empty, 3 to 10 the page-3
// lists. The two person entries differ only by erfasst against Druck and by Gjahr and Sjahr. The
// keyword entry reuses the layout key Datengrid0_Cols under its own group.
const Liste kListen[] = {
    {u"Daten",
     u"Counter, Druck, Geschlecht, lebt, NPFX, GIVN, SPFX, SURN, NFSX, TITL, Bild, ca1, Gdatum, Gsort, "
     u"Gjahr, Gort, ca2, Sdatum, Sjahr, Ssort, SOrt, status, ORT, Religion, Notiz",
     u"SURN", kDatenfusion, u"Datengrid0_Cols", nullptr, kPersonen},
    {u"Daten",
     u"Counter, erfasst, Geschlecht, lebt, NPFX, GIVN, SPFX, SURN, NFSX, TITL, Bild, ca1, Gdatum, Gsort, "
     u"Gort, ca2, Sdatum, Ssort, SOrt, status, ORT, Religion, Notiz",
     u"SURN", kDatenfusion, u"Datengrid1_Cols", nullptr, kPersonen},
    {},  // grid 2 lists with the base query of the page-3 grid it serves
    {u"Ereignis", u"Counter, Druck, art, ca, vsort, vdatum, bsort, bdatum, listentext, Bild, Ort, status",
     u"Vsort", kDatenfusion, u"Datengrid3_Cols", u"Art", kEreignisse},
    {u"Namen", u"Counter, Druck, Namen, Vorkommen, Obername, Notiz, Ort, Status", u"Namen", kDatenfusion,
     u"Datengrid4_Cols", u"Namen", kNamen},
    {u"Ort", u"Counter, Druck, Name, Bild, Oberort, Notiz, Status", u"Name", kDatenfusion, u"Datengrid5_Cols",
     u"Name", kOrte},
    {u"Dokument", u"Counter, Druck, Dok_art, Vorlage, ca, vdatum, Listentext, Bild, Oberdoc, Ort, Notiz, Status",
     u"Listentext", kDatenfusion, u"Datengrid6_Cols", u"Dok_art", kDokumente},
    {u"Adressen", u"Counter, Druck, listenname, Ort, Notiz, Status", u"Listenname", kDatenfusion,
     u"Datengrid7_Cols", u"Listenname", kAdressen},
    {u"Bilder", u"Counter, Druck, Listentext, ca, vdatum, Ort, Notiz, Status, MCIPfad", u"Listentext",
     kDatenfusion, u"Datengrid8_Cols", u"Listentext", kBilder},
    {u"Notiz", u"Counter, Druck, Name, Obernotiz, Status", u"Name", kDatenfusion, u"Datengrid9_Cols", u"Name",
     kNotizen},
    {u"Stichwort", u"Counter, Druck, Stichwort, Oberstichwort", u"Stichwort", u"Stichwort", u"Datengrid0_Cols",
     u"Stichwort", kStichwoerter},
};

}  // namespace

// Grid 11 or more, a negative number and grid 2, whose tabelle is nullptr, all raise. Grid 10
// returns the keyword list.
const Liste& Liste_von(int grid) {
  if (grid < 0 || grid >= static_cast<int>(std::size(kListen)) || !kListen[grid].tabelle)
    forms::raiseError(forms::kSubscriptOutOfRange);
  return kListen[grid];
}

// For grid 7 this gives "SELECT Counter, Druck, listenname, Ort, Notiz, Status FROM Adressen".
QString Grundabfrage(const Liste& liste) {
  return u"SELECT "_s + QString::fromUtf16(liste.felder) + u" FROM "_s + QString::fromUtf16(liste.tabelle);
}

// Only a caption starting with a digit goes through Sprachemodul::Text_holen. So "1070 Ort" and
// "346" are looked up, while "Name", "ca." and the empty text come back as written.
QString Spaltentitel(const char16_t* caption) {
  const QString titel = QString::fromUtf16(caption);
  return !titel.isEmpty() && titel.front().isDigit() ? Sprachemodul::Text_holen(titel) : titel;
}

}  // namespace Listen
