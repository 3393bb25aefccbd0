// The language grids of page 1: the host's languages as sources, the user's as targets, their
// icons, the preselection and the ticks, of which the target grid keeps exactly one.
#include "translate/auswahl.h"

#include "platform/values/text_rules.h"
#include "presentation/lesbares_bild.h"
#include "runtime/add_in_50.h"
#include "runtime/ini.h"
#include "translate/sprachverwaltung.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

const QString kAuswahl = u"Select"_s;
const QString kBild = u"ICON"_s;
const QString kSprache = u"Sprache"_s;
const QString kIconendung = u".ICO"_s;

constexpr int kQuellen = 0;
constexpr int kZiele = 1;

bool angekreuzt(controls::Grid& grid) {
  for (int zeile = 1; zeile <= grid.Rows(); ++zeile)
    if (grid.Value(zeile, kAuswahl).toBool()) return true;
  return false;
}

}  // namespace

void Auswahl::Sprachicons_laden() {
  const QDir ordner(Add_in_50::Programmpfad + u"/bmp/Sprachen"_s);
  // In the order of their names: the host's file system lists them so, whatever their case.
  const QStringList dateien =
      ordner.entryList({u"*"_s + kIconendung}, QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QString& datei : dateien) {
    // A damaged icon is no reason to stop: the language shows none.
    const std::optional<forms::Picture> bild = Add_in_50::lesbaresBild(ordner.filePath(datei));
    if (!bild) continue;
    const QString schluessel = values::upperLetterByLetter(datei);
    if (Icon16->contains(schluessel)) continue;
    Icon16->Add(schluessel, *bild).setTag(schluessel);
  }
}

void Auswahl::Sprachgrid_vorbereiten(controls::Grid& grid) {
  grid.ClearRows();
  grid.LockUpdate(true);
  grid.Icons().Clear();
  for (int n = 1; n <= Icon16->Count(); ++n) grid.Icons().Add(Icon16->image(n).Picture(), Icon16->image(n).Key());
  if (grid.Cols() == 0) {
    grid.AddColumn(kAuswahl, {}, 600).setDataType(controls::kGridBoolean);
    grid.AddColumn(kBild, {}, 600).setStyle(controls::kGridPictureStyle);
    grid.AddColumn(kSprache, {}, 2245);
  }
  grid.LockUpdate(false);
}

void Auswahl::Sprachen_eintragen(controls::Grid& grid, const QStringList& sprachen) {
  for (const QString& sprache : sprachen) {
    grid.AddItem(u"\t\t"_s + sprache);
    const int zeile = grid.Rows();
    grid.setValue(zeile, kAuswahl, false);
    int bild = 0;
    const QString gesucht = values::upperLetterByLetter(sprache) + kIconendung;
    for (int n = 1; n <= Icon16->Count() && bild == 0; ++n)
      if (Icon16->image(n).Tag() == gesucht) bild = n;
    grid.setValue(zeile, kBild, bild);
  }
  grid.DoSort(u"[Sprache] ASC"_s);
}

void Auswahl::Quellsprachen_einlesen() {
  controls::Grid& grid = Sprachegrid[kQuellen];
  Sprachgrid_vorbereiten(grid);
  grid.LockUpdate(true);
  Sprachen_eintragen(grid, Sprachverwaltung::Quellsprachen());
  grid.LockUpdate(false);
  if (grid.Rows() == 1) {
    grid.setValue(1, kAuswahl, true);
    return;
  }
  for (int zeile = 1; zeile <= grid.Rows(); ++zeile) {
    if (grid.Text(zeile, kSprache) != Add_in_50::aktuelleSprache) continue;
    grid.setValue(zeile, kAuswahl, true);
    return;
  }
}

void Auswahl::sprachegrid1_einlesen() {
  controls::Grid& grid = Sprachegrid[kZiele];
  // No target is chosen while the rows are read again: the title must not write a name into
  // a row that now holds another language.
  grid.setTag({});
  Titel->setTag({});
  Titel->setText({});
  grid.ClearRows();
  grid.LockUpdate(true);
  const QStringList sprachen = Sprachverwaltung::Zielsprachen();
  Sprachen_eintragen(grid, sprachen);
  grid.LockUpdate(false);
  grid.Refresh();

  Zielsprache = INI::Wert_lesen(Add_in_50::Datenpfad + u"/programm.ini"_s, u"Ansicht"_s, u"Sprache2"_s,
                                sprachen.isEmpty() ? QString() : sprachen.last());
  if (grid.Rows() == 1) {
    Ziel_waehlen(1, true);
    return;
  }
  for (int zeile = 1; zeile <= grid.Rows(); ++zeile) {
    if (grid.Text(zeile, kSprache) != Zielsprache) continue;
    Ziel_waehlen(zeile, true);
    return;
  }
}

void Auswahl::Ziel_waehlen(int zeile, bool ankreuzen) {
  controls::Grid& grid = Sprachegrid[kZiele];
  for (int andere = 1; andere <= grid.Rows(); ++andere)
    if (andere != zeile) grid.setValue(andere, kAuswahl, false);
  if (ankreuzen) grid.setValue(zeile, kAuswahl, true);
  const QString name = grid.Text(zeile, kSprache);
  // The row first: the title's change event writes the title into the row the grid names.
  grid.setTag(QString::number(zeile));
  Titel->setTag(name);
  Titel->setText(name);
  Zielsprache = name;
}

void Auswahl::nextcheck() {
  sevWizard->setNextEnabled(false);
  if (angekreuzt(Sprachegrid[kQuellen]) && angekreuzt(Sprachegrid[kZiele])) sevWizard->setNextEnabled(true);
}

void Auswahl::Sprachegrid_BeforeEdit(int index, int zeile, int spalte, bool& abbrechen) {
  controls::Grid& grid = Sprachegrid[index];
  if (index != kQuellen && index != kZiele) {
    // Only the translation: an edited number would store it under another text's number.
    abbrechen = spalte != grid.GetCol(u"Sprache2"_s);
    return;
  }
  if (spalte != grid.GetCol(kAuswahl)) {
    abbrechen = true;
    return;
  }
  if (index == kZiele) Ziel_waehlen(zeile, false);
}

void Auswahl::Sprachegrid_CellChange(int index, int zeile, int /*spalte*/, const QString& /*text*/) {
  if (index == kQuellen || index == kZiele) {
    nextcheck();
    return;
  }
  // The row edited, which need not be current any more once the cell is left.
  Eintrag_speichern(zeile);
}
