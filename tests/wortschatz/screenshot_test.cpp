// The lexicon window as a person sees it, saved into the build folder: at start, after a text
// and a category filter, and with phonetic search on; every text translated and the grid's
// rows drawn.
#include "platform/controls/grid_view.h"
#include "tests/support/screenshot.h"
#include "tests/support/qt_printers.h"
#include "tests/wortschatz/lexikon_fixture.h"

#include <QRegularExpression>
#include <QScrollBar>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Screenshot = lexikon_test::Lexikon;

// The texts a person reads on the window, named for the message.
QList<std::pair<QString, QString>> sichtbareTexte(Auswahl& form) {
  QList<std::pair<QString, QString>> texte{
      {u"Caption"_s, form.Caption()},
      {u"Tabulator(1)"_s, form.Tabulator->tab(1).Caption()},
      {u"Tabulator(2)"_s, form.Tabulator->tab(2).Caption()},
      {u"nachsoundex"_s, form.nachsoundex->Caption()},
      {u"markiertesWort"_s, form.markiertesWort->Caption()},
      {u"Version"_s, form.Coolbar->button(u"Version"_s).Text()},
      {u"Satzzahl"_s, form.Coolbar->button(u"Satzzahl"_s).Text()},
  };
  controls::Grid& grid = form.Datengrid[0];
  for (int spalte = 1; spalte <= grid.Cols(); ++spalte)
    if (grid.Columns(spalte).Visible()) texte.append({u"Spalte %1"_s.arg(spalte), grid.Columns(spalte).Caption()});
  return texte;
}

// Saves the window and checks its texts and the first rows of the grid.
void aufnehmen(Auswahl& form, const QString& name) {
  SCOPED_TRACE(name.toStdString());
  const QImage bild = testing_support::saveScreenshot(form, name);
  ASSERT_FALSE(bild.isNull());
  static const QRegularExpression kUnuebersetzt(u"\\?\\?\\?|\\?\\?\\d+\\?\\?|^\\d+ "_s);
  for (const auto& [wo, text] : sichtbareTexte(form)) {
    EXPECT_FALSE(text.isEmpty()) << wo.toStdString();
    EXPECT_FALSE(kUnuebersetzt.match(text).hasMatch()) << wo.toStdString() << ": " << text.toStdString();
  }
  controls::Grid& grid = form.Datengrid[0];
  const QWidget& zeilen = *grid.view().viewport();
  const QRect bereich = testing_support::areaOf(zeilen, form, bild);
  const int zeilenhoehe = grid.view().rowHeight(0);
  const QColor hintergrund = zeilen.palette().color(QPalette::Base);
  for (int zeile = 0; zeile < std::min(grid.Rows(), 3); ++zeile) {
    const QRect streifen(bereich.left(), bereich.top() + zeile * zeilenhoehe, bereich.width(), zeilenhoehe);
    EXPECT_GT(testing_support::pixelsDifferingFrom(bild, streifen, hintergrund), 20) << "row " << zeile + 1;
  }
}

TEST_F(Screenshot, TheTermGridAtStartFilteredAndSearchedBySound) {
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  controls::Grid& grid = form->Datengrid[0];
  aufnehmen(*form, u"wortschatz_start"_s);
  EXPECT_EQ(grid.view().verticalScrollBar()->value(), 0);

  grid.Columns(u"Namen"_s).setFilter(u"e"_s);
  grid.Columns(u"Vorkommen"_s).setFilter(u"alte Berufe"_s);
  form->Datengrid_FilterChange(0, 2);
  ASSERT_EQ(grid.Rows(), 4);  // Amtmann and Müller have no "e"
  aufnehmen(*form, u"wortschatz_gefiltert"_s);

  grid.Columns(u"Vorkommen"_s).setFilter({});
  grid.Columns(u"Namen"_s).setFilter(u"Maier"_s);
  form->nachsoundex->setValue(1);
  ASSERT_EQ(grid.Rows(), 3);
  aufnehmen(*form, u"wortschatz_soundex"_s);
}

}  // namespace
