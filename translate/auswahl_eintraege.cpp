// The entries of page 2: every text that may be translated beside its translation, read on
// each entry into the page under the progress form; the current entry's texts in the boxes;
// editing in the grid or in the translation box; and the storing of a translation as soon as
// the cell or the box is left.
#include "translate/auswahl.h"

#include "database/importform.h"
#include "platform/forms/app.h"
#include "platform/forms/program.h"
#include "platform/values/text_rules.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"
#include "translate/uebersetzungen.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kEintraege = 2;
constexpr int kQuelltext = 0, kUebersetzung = 1, kHinweis = 2;
constexpr int kEnter = 13;

const QString kNummer = u"Counter"_s;
const QString kQuelle = u"Sprache1"_s;
const QString kZiel = u"Sprache2"_s;

}  // namespace

void Auswahl::Eintraege_vorbereiten() {
  controls::Grid& grid = Sprachegrid[kEintraege];
  grid.ClearRows();
  grid.LockUpdate(true);
  const struct {
    const QString& key;
    const char16_t* caption;
    double breite;
  } kSpalten[] = {{kNummer, u"Nr.", 600}, {kQuelle, u"Quelle", 2200}, {kZiel, u"Ziel", 2200}};
  for (const auto& s : kSpalten)
    if (grid.GetCol(s.key) == 0) grid.AddColumn(s.key, QString::fromUtf16(s.caption), s.breite);
  // The numbers sort as numbers when the user sorts by them.
  grid.Columns(kNummer).setDataType(controls::kGridNumber);
  grid.LockUpdate(false);
}

void Auswahl::Eintraege_sichtbar(bool sichtbar) {
  for (int i : {0, 1}) {
    Sprachelbl[i].setVisible(sichtbar);
    Spracheimg[i].setVisible(sichtbar);
  }
  for (int i : {kQuelltext, kUebersetzung, kHinweis}) sprachetxt[i].setVisible(sichtbar);
  Sprachegrid[kEintraege].setVisible(sichtbar);
}

void Auswahl::sprachegrid2_einlesen() {
  // The read lets events through: no second read starts inside it, nothing closes under it.
  forms::BusyGuard beschaeftigt(*this);
  if (!beschaeftigt) return;

  Importform& fortschritt = forms::form<Importform>();
  fortschritt.setCaption(Sprachemodul::Text_holen(u"1190 Lese die Sprachdaten ein"_s));
  fortschritt.Update.setValue(0);
  fortschritt.setLeft(Left() + (Width() - fortschritt.Width()) / 2);
  fortschritt.setTop(Top() + (Height() - fortschritt.Height()) / 2);

  Eintraege_sichtbar(false);
  fortschritt.Show();

  controls::Grid& grid = Sprachegrid[kEintraege];
  grid.ClearRows();
  grid.LockUpdate(true);
  grid.Columns(kQuelle).setCaption(Add_in_50::aktuelleSprache);
  grid.Columns(kZiel).setCaption(Zielsprache);

  Uebersetzungen::lesen(Add_in_50::aktuelleSprache, Zielsprache,
                        {.anfang = [&](int maximum) { fortschritt.Update.setMax(maximum); },
                         .vor_Eintrag =
                             [&](int nummer) {
                               fortschritt.Update.setValue(nummer);
                               forms::DoEvents();
                             },
                         .eintrag =
                             [&](const Uebersetzungen::Eintrag& e) {
                               grid.AddItem(QString::number(e.nummer) + u'\t' + e.quelltext + u'\t' +
                                            e.uebersetzung);
                             }});
  grid.LockUpdate(false);
  grid.Refresh();

  // A missing icon leaves the picture "leer"; nothing of the display stops the page.
  const QString sprachen[] = {Add_in_50::aktuelleSprache, Zielsprache};
  for (int i : {0, 1}) {
    forms::ignoreErrors([&] { Spracheimg[i].setPicture(Icon16->image(u"leer"_s).Picture()); });
    forms::ignoreErrors([&] {
      Spracheimg[i].setPicture(Icon16->image(values::upperLetterByLetter(sprachen[i]) + u".ICO"_s).Picture());
    });
    forms::ignoreErrors([&] { Sprachelbl[i].setCaption(sprachen[i]); });
  }
  forms::ignoreErrors([&] { Eintraege_sichtbar(true); });
  forms::ignoreErrors([&] { forms::Unload(fortschritt); });
  // Without entries there is no row to make current.
  if (grid.Rows() > 0) forms::ignoreErrors([&] { grid.setRow(1); });
}

void Auswahl::Sprachegrid_RowChange(int index, int zeile) {
  if (index != kEintraege || zeile < 1) return;
  controls::Grid& grid = Sprachegrid[kEintraege];
  const std::optional<Uebersetzungen::Quelle> quelle =
      Uebersetzungen::Quelle_von(grid.Value(zeile, kNummer).toInt(), Add_in_50::aktuelleSprache);
  if (!quelle) return;
  sprachetxt[kQuelltext].setText(quelle->text);
  sprachetxt[kHinweis].setText(quelle->info);
  sprachetxt[kUebersetzung].setText(grid.Text(zeile, kZiel));
}

void Auswahl::Sprachegrid_KeyPress(int index, int& taste) {
  if (index != kEintraege || taste != kEnter) return;
  controls::Grid& grid = Sprachegrid[kEintraege];
  if (grid.Editing() || grid.Row() < 1) return;
  grid.EditCell(grid.Row(), grid.GetCol(kZiel));
  taste = 0;
}

void Auswahl::sprachetxt_Change(int index) {
  if (index != kUebersetzung) return;
  controls::Grid& grid = Sprachegrid[kEintraege];
  // Not stored yet: that happens when the box is left.
  if (grid.Row() > 0) grid.setValue(grid.Row(), kZiel, sprachetxt[kUebersetzung].Text());
}

void Auswahl::sprachetxt_LostFocus(int index) {
  // An unloaded window loses its focus as it goes, after its databases were closed.
  if (index == kUebersetzung && isLoaded()) check_sprachegrid_update();
}

void Auswahl::check_sprachegrid_update() { Eintrag_speichern(Sprachegrid[kEintraege].Row()); }

void Auswahl::Eintrag_speichern(int zeile) {
  controls::Grid& grid = Sprachegrid[kEintraege];
  if (zeile < 1 || zeile > grid.Rows()) return;
  const QString gespeichert =
      Uebersetzungen::speichern(grid.Value(zeile, kNummer).toInt(), Zielsprache, grid.Text(zeile, kZiel));
  // What the field could not take is not shown as if it were stored.
  grid.setValue(zeile, kZiel, gespeichert);
  if (grid.Row() > 0) sprachetxt[kUebersetzung].setText(grid.Text(grid.Row(), kZiel));
}

void Auswahl::Offenes_speichern() {
  controls::Grid& grid = Sprachegrid[kEintraege];
  grid.CommitEdit();
  // Only a box that has the focus holds what its leaving would store.
  if (focusWidget() == sprachetxt[kUebersetzung].widget()) check_sprachegrid_update();
}
