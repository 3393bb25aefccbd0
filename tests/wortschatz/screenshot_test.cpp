// The lexicon window as a person sees it, saved into the build folder: at start, after a text
// and a category filter, and with phonetic search on; every text translated and the grid's
// rows drawn; and the explanation of a term, with and without a term selected in it.
#include "platform/controls/grid/grid_view.h"
#include "platform/richtext/view.h"
#include "tests/support/screenshot.h"
#include "tests/support/qt_printers.h"
#include "tests/wortschatz/lexikon_fixture.h"

#include <QRegularExpression>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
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

// The rectangles of the view's paragraphs that hold text, in the picture.
QList<QRect> Absatzflaechen(richtext::View& view, const QRect& sichtbar) {
  QList<QRect> flaechen;
  const QPoint verschoben(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value());
  for (QTextBlock absatz = view.document()->begin(); absatz.isValid(); absatz = absatz.next()) {
    if (absatz.text().isEmpty()) continue;
    const QRect flaeche = view.document()->documentLayout()->blockBoundingRect(absatz).toAlignedRect();
    flaechen.append(flaeche.translated(sichtbar.topLeft() - verschoben).intersected(sichtbar));
  }
  return flaechen;
}

// How many pixels of the rectangle are nearly the colour; the left- and rightmost column of ink.
int Pixel_der_Farbe(const QImage& bild, const QRect& flaeche, const QColor& farbe) {
  int anzahl = 0;
  for (int y = flaeche.top(); y <= flaeche.bottom(); ++y)
    for (int x = flaeche.left(); x <= flaeche.right(); ++x) {
      const QColor pixel = bild.pixelColor(x, y);
      if (std::abs(pixel.red() - farbe.red()) < 40 && std::abs(pixel.green() - farbe.green()) < 40 &&
          std::abs(pixel.blue() - farbe.blue()) < 40)
        ++anzahl;
    }
  return anzahl;
}

std::pair<int, int> Tintenspalten(const QImage& bild, const QRect& flaeche, const QColor& hintergrund) {
  int links = flaeche.right(), rechts = flaeche.left();
  for (int y = flaeche.top(); y <= flaeche.bottom(); ++y)
    for (int x = flaeche.left(); x <= flaeche.right(); ++x)
      if ((bild.pixel(x, y) & 0xffffff) != (hintergrund.rgb() & 0xffffff)) {
        links = std::min(links, x);
        rechts = std::max(rechts, x);
      }
  return {links, rechts};
}

TEST_F(Screenshot, TheExplanationOfATermWithSourcesCategoriesAndBothKindsOfReferences) {
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  controls::Grid& grid = form->Datengrid[0];
  ASSERT_TRUE(grid.FindFirst(u"Namen = 'Amtmann'"_s));
  form->Datengrid_DblClick(0);
  ASSERT_EQ(form->Tabulator->SelectedTab(), 2);
  auto& view = *dynamic_cast<richtext::View*>(form->Textfeld->content());

  for (const bool markiert : {false, true}) {
    const QString name = markiert ? u"wortschatz_info_markiert"_s : u"wortschatz_info"_s;
    SCOPED_TRACE(name.toStdString());
    if (markiert) {
      ASSERT_GE(form->Textfeld->Find(u"Urkunde"_s, 0), 0);  // as the user selects it
      ASSERT_TRUE(form->markiertesWort->Visible());
    }
    const QImage bild = testing_support::saveScreenshot(*form, name);
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(form->markiertesWort->Caption(), u"markiertes Wort anzeigen"_s);
    const QRect sichtbar = testing_support::areaOf(*view.viewport(), *form, bild);
    const QColor hintergrund = view.viewport()->palette().color(QPalette::Base);
    const QList<QRect> absaetze = Absatzflaechen(view, sichtbar);
    // The two empty paragraphs at the end hold nothing to see.
    ASSERT_EQ(absaetze.size(), form->Textfeld->Text().split(u"\r\n"_s, Qt::SkipEmptyParts).size());
    for (const QRect& absatz : absaetze) EXPECT_GT(testing_support::pixelsDifferingFrom(bild, absatz, hintergrund), 20);
    EXPECT_GT(Pixel_der_Farbe(bild, absaetze[0], QColor(0, 0, 255)), 20);
    // The term is centred in the box.
    const auto [links, rechts] = Tintenspalten(bild, absaetze[0], hintergrund);
    EXPECT_NEAR((links + rechts) / 2.0, sichtbar.center().x(), 8);
  }
}

}  // namespace
