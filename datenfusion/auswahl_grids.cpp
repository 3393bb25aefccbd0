// The row display of the record grids: icons and tooltips for the person and picture flags,
// the names behind keys, the colour of a merge choice, and what each kind of record shows in
// place of its raw fields. A cell shows a text in place of its value; the value stays.
#include "datenfusion/auswahl.h"

#include "database/spaltenanzeige.h"
#include "datenfusion/austausch/datensatzarten.h"
#include "platform/forms/program.h"
#include "runtime/sprachemodul.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Datenbankmodul_50::Hostdatenbank;
using controls::GridPaintRow;

constexpr int kRot = 255;
constexpr int kWeiss = 16777215;

// The occurrences of a name word, each shown by its numbered text, in this order.
struct Vorkommensart {
  QStringView buchstaben;  // any of them, upper case only
  int text;
};
constexpr Vorkommensart kVorkommen[] = {
    {u"V", 110}, {u"NG", 111}, {u"T", 112}, {u"S", 116}, {u"U", 104},
    {u"M", 105}, {u"O", 106},  {u"D", 8027}, {u"L", 1089},
};

// The icons of a document's template, by the letter of its field `Vorlage`.
struct Vorlagensymbol {
  QStringView vorlage;
  QStringView key;
};
constexpr Vorlagensymbol kVorlagen[] = {
    {u"O", u"Dok_Vor_O"}, {u"K", u"Dok_Vor_K"}, {u"A", u"Dok_Vor_A"}, {u"?", u"Dok_Vor_?"}, {u"H", u"Dok_Vor_H"},
};

// The numbered texts the rows show, each read once per window: a look-up in the language
// table for every row painted would cost more than the rest of the row display together.
using Texte = QHash<int, QString>;

const QString& Text(Texte& texte, int nummer) {
  auto gefunden = texte.find(nummer);
  if (gefunden == texte.end()) gefunden = texte.insert(nummer, Sprachemodul::Text_holen(nummer));
  return *gefunden;
}

QString Vorkommenstext(Texte& texte, const QString& wert) {
  QStringList gezeigt;
  for (const Vorkommensart& art : kVorkommen) {
    const bool enthalten = std::any_of(art.buchstaben.begin(), art.buchstaben.end(),
                                       [&](QChar buchstabe) { return wert.contains(buchstabe); });
    if (enthalten) gezeigt.append(Text(texte, art.text));
  }
  return gezeigt.join(u", "_s);
}

// A key column shows the name behind its key, or the empty text for key 0.
using Nachschlagen = dao::Value (*)(Hostdatenbank& stand, const dao::Value& schluessel);

void Schluessel_zeigen(Hostdatenbank& stand, GridPaintRow& zeile, const QString& key, Nachschlagen nachschlagen) {
  controls::GridPaintCell zelle = zeile.Cell(key);
  if (!zelle.exists()) return;
  zelle.setText(zelle.Value().toDouble() != 0 ? nachschlagen(stand, zelle.Value()).toString() : QString());
}

// The parents of names, places, documents, keywords and notes.
struct Oberschluessel {
  const char16_t* key;
  Nachschlagen nachschlagen;
};
constexpr Oberschluessel kObername{u"Obername", Spaltenanzeige::Namenzeigen};
constexpr Oberschluessel kOberOrt{u"OberOrt", [](Hostdatenbank& s, const dao::Value& k) -> dao::Value {
                                    return Spaltenanzeige::Ortzeigen(s, k);
                                  }};
constexpr Oberschluessel kOberdoc{u"Oberdoc", [](Hostdatenbank& s, const dao::Value& k) -> dao::Value {
                                    return Spaltenanzeige::Dokumentzeigen(s, k);
                                  }};
constexpr Oberschluessel kOberStichwort{u"OberStichwort", [](Hostdatenbank& s, const dao::Value& k) -> dao::Value {
                                          return Spaltenanzeige::Stichwortzeigen(s, k);
                                        }};
constexpr Oberschluessel kOberNotiz{u"OberNotiz", Spaltenanzeige::Notizzeigen};

void Oberschluessel_zeigen(Hostdatenbank& stand, GridPaintRow& zeile, const Oberschluessel& ober) {
  Schluessel_zeigen(stand, zeile, QString::fromUtf16(ober.key), ober.nachschlagen);
}

// The text of a date column shown in its sort column, which keeps sorting by its key.
void Datum_zeigen(GridPaintRow& zeile, const QString& sortierung, const QString& datum) {
  controls::GridPaintCell zelle = zeile.Cell(sortierung);
  if (zelle.exists()) zelle.setText(zeile.Cell(datum).Text());
}

// The icon of the event type under its key, which stays right when the types have gaps.
void Ereignisart_zeigen(const controls::Grid& raster, GridPaintRow& zeile) {
  controls::GridPaintCell art = zeile.Cell(u"Art"_s);
  if (!art.exists()) return;
  const dao::Value wert = art.Value();
  art.setIcon(wert.isNull() ? 0 : raster.Icons().IndexOf(QString::number(wert.toLongLong()) + u".ICO"_s));
}

void Ereignisdaten_zeigen(GridPaintRow& zeile) {
  Datum_zeigen(zeile, u"vSort"_s, u"vDatum"_s);
  Datum_zeigen(zeile, u"bSort"_s, u"bDatum"_s);
  controls::GridPaintCell bis = zeile.Cell(u"bSort"_s);
  if (bis.exists() && zeile.Cell(u"vDatum"_s).Text() == zeile.Cell(u"bDatum"_s).Text()) bis.setText({});
}

void Vorkommen_zeigen(Texte& texte, GridPaintRow& zeile) {
  controls::GridPaintCell zelle = zeile.Cell(u"Vorkommen"_s);
  if (zelle.exists()) zelle.setText(Vorkommenstext(texte, zelle.Value().toString()));
}

void Vorlage_zeigen(const controls::Grid& raster, GridPaintRow& zeile) {
  controls::GridPaintCell zelle = zeile.Cell(u"Vorlage"_s);
  if (!zelle.exists()) return;
  int symbol = 0;
  for (const Vorlagensymbol& v : kVorlagen)
    if (zelle.Value().toString() == v.vorlage) symbol = raster.Icons().IndexOf(v.key.toString());
  zelle.setIcon(symbol);
}

// A document's picture, with the document's own tooltip.
void Dokumentbild_zeigen(Texte& texte, GridPaintRow& zeile) {
  controls::GridPaintCell bild = zeile.Cell(u"Bild"_s);
  if (!bild.exists()) return;
  const bool vorhanden = bild.Value().toDouble() > 0;
  bild.setIcon(vorhanden ? 2 : 0);
  bild.setToolTip(vorhanden ? Text(texte, 561) : QString());  // "Bild zum Dokument vorhanden"
}

// Step one, in every grid: sex, picture and whether the person lives.
void Personensymbole_zeigen(Texte& texte, int index, GridPaintRow& zeile) {
  controls::GridPaintCell geschlecht = zeile.Cell(u"Geschlecht"_s);
  if (geschlecht.exists()) {
    const QString wert = geschlecht.Value().toString();
    geschlecht.setIcon(wert == u"M" ? 2 : wert == u"W" ? 3 : 0);
  }
  controls::GridPaintCell bild = zeile.Cell(u"Bild"_s);
  if (bild.exists()) {
    const bool vorhanden = bild.Value().toDouble() > 0;
    bild.setIcon(vorhanden ? (index <= 1 ? 4 : 2) : 0);
    bild.setToolTip(vorhanden ? Text(texte, 558) : QString());  // "Bild zur Person vorhanden"
  }
  controls::GridPaintCell lebt = zeile.Cell(u"lebt"_s);
  if (lebt.exists()) {
    const bool lebend = lebt.Value().toBool();
    lebt.setIcon(lebend ? 5 : 0);
    lebt.setToolTip(Text(texte, lebend ? 8024 : 969));  // "Person lebt noch", "Person verstorben"
  }
}

// Step two: status, note and places by key in the set the grid lists, and the date texts.
void Schluesselnamen_zeigen(Hostdatenbank& stand, GridPaintRow& zeile) {
  controls::GridPaintCell status = zeile.Cell(u"Status"_s);
  if (status.exists()) status.setText(Spaltenanzeige::Statuszeigen(stand, status.Value()).toString());
  controls::GridPaintCell notiz = zeile.Cell(u"Notiz"_s);
  if (notiz.exists()) notiz.setText(Spaltenanzeige::Notizzeigen(stand, notiz.Value()).toString());
  for (const QString& key : {u"Ort"_s, u"GOrt"_s, u"SOrt"_s}) {
    controls::GridPaintCell ort = zeile.Cell(key);
    if (ort.exists()) ort.setText(Spaltenanzeige::Ortzeigen(stand, ort.Value()));
  }
  Datum_zeigen(zeile, u"GSort"_s, u"GDatum"_s);
  Datum_zeigen(zeile, u"SSort"_s, u"SDatum"_s);
}

qint64 Counter_der_Zeile(GridPaintRow& zeile) {
  return Zuordnungstabelle::Counter_aus(zeile.Cell(u"Counter"_s).Value().toDouble());
}

// The tick of a source record whose merge is chosen is red.
void Verschmelzung_zeigen(const Zuordnungstabelle& zuordnung, int fach, GridPaintRow& zeile) {
  const qint64 counter = Counter_der_Zeile(zeile);
  if (counter <= zuordnung.Grenze() && zuordnung.Eintrag(fach, counter) < 0) zeile.Cell(u"Druck"_s).setBackColor(kRot);
}

// A target record that a source record is merged into (or was created as) is red in the
// columns given.
void Partner_zeigen(const Zuordnungstabelle& zuordnung, int fach, GridPaintRow& zeile, std::initializer_list<int> spalten) {
  const int farbe = zuordnung.hat_Ziel(fach, Counter_der_Zeile(zeile)) ? kRot : kWeiss;
  for (int spalte : spalten) zeile.Cell(spalte).setBackColor(farbe);
}

}  // namespace

void Auswahl::Zeilenanzeige_verbinden() {
  Datengrid.on(&controls::Grid::RowPaint,
               [this](int index, int zeile, GridPaintRow& zeilenobjekt) { Datengrid_RowPaint(index, zeile, zeilenobjekt); });
}

void Auswahl::Datengrid_RowPaint(int index, int /*zeile*/, GridPaintRow& zeilenobjekt) {
  const bool im_Ziel = index == 1 || index == 2;
  Hostdatenbank& stand = im_Ziel ? austausch.Ziel : Datenbankmodul_50::Modulstand;
  Personensymbole_zeigen(Zeilentexte, index, zeilenobjekt);
  Schluesselnamen_zeigen(stand, zeilenobjekt);
  if (index == 0) {
    Verschmelzung_zeigen(Zuordnung, Datensatzarten::Personen().fach, zeilenobjekt);
  } else if (index == 1) {
    zeilenobjekt.Cell(u"erfasst"_s).setText({});
    Partner_zeigen(Zuordnung, Datensatzarten::Personen().fach, zeilenobjekt, {2});
  } else if (index == 2) {
    Partner_zeigen(Zuordnung, Datensatzarten::von_Reiter(sevTab->SelectedTab()).fach, zeilenobjekt, {2, 3});
    Aehnliche_zeigen(zeilenobjekt);
  } else {
    // Each list shows its own record's choice, whichever tab is selected.
    Verschmelzung_zeigen(Zuordnung, Datensatzarten::von_Grid(index).fach, zeilenobjekt);
    Datensaetze_zeigen(index, zeilenobjekt);
  }
}

// The target's similar records show what the source's list of the same kind shows, looked up
// in the target; a step that fails leaves its cells as they are and the others still run.
void Auswahl::Aehnliche_zeigen(GridPaintRow& zeile) {
  const controls::Grid& raster = Datengrid[2];
  Hostdatenbank& ziel = austausch.Ziel;
  forms::ignoreErrors([&] { Ereignisart_zeigen(raster, zeile); });
  forms::ignoreErrors([&] { Ereignisdaten_zeigen(zeile); });
  forms::ignoreErrors([&] { Vorkommen_zeigen(Zeilentexte, zeile); });
  for (const Oberschluessel* ober : {&kObername, &kOberOrt, &kOberdoc})
    forms::ignoreErrors([&] { Oberschluessel_zeigen(ziel, zeile, *ober); });
  forms::ignoreErrors([&] { Dokumentbild_zeigen(Zeilentexte, zeile); });
  for (const Oberschluessel* ober : {&kOberStichwort, &kOberNotiz})
    forms::ignoreErrors([&] { Oberschluessel_zeigen(ziel, zeile, *ober); });
}

void Auswahl::Datensaetze_zeigen(int index, GridPaintRow& zeile) {
  const controls::Grid& raster = Datengrid[index];
  Hostdatenbank& quelle = Datenbankmodul_50::Modulstand;
  switch (index) {
    case 3:
      Ereignisart_zeigen(raster, zeile);
      Ereignisdaten_zeigen(zeile);
      break;
    case 4:
      Vorkommen_zeigen(Zeilentexte, zeile);
      Oberschluessel_zeigen(quelle, zeile, kObername);
      break;
    case 5:
      Oberschluessel_zeigen(quelle, zeile, kOberOrt);
      break;
    case 6:
      Vorlage_zeigen(raster, zeile);
      Oberschluessel_zeigen(quelle, zeile, kOberdoc);
      Dokumentbild_zeigen(Zeilentexte, zeile);
      break;
    case 9:
      Oberschluessel_zeigen(quelle, zeile, kOberNotiz);
      break;
    case 10:
      Oberschluessel_zeigen(quelle, zeile, kOberStichwort);
      break;
    default:
      break;  // addresses and pictures show their fields as they are
  }
}
