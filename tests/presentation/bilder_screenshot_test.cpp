// A host-like record window as the user sees it, grabbed from a real window system: a
// landscape and a portrait picture fitted into their frames, the sound symbol, and a
// rich-text box whose bar shows a bold, centred selection. Runs under a virtual X server (ctest's
// test_presentation_screenshot) and is skipped elsewhere.
#include "platform/controls/button_bar.h"
#include "platform/controls/rich_text_box.h"
#include "presentation/textleiste.h"
#include "tests/presentation/bilder_fixture.h"
#include "tests/support/screenshot.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace presentation_test {
namespace {

// Both lists are read at the same index, so they need the same length and matching order.
const QStringList kTasten{u"Bold"_s, u"Italic"_s, u"Underline"_s, u"Durchstrichen"_s,
                          u"Linksbuendig"_s, u"Zentriert"_s, u"Rechtsbuendig"_s, u"Bullet"_s};
const QStringList kBeschriftungen{u"F"_s, u"K"_s, u"U"_s, u"D"_s, u"Links"_s, u"Mitte"_s, u"Rechts"_s, u"Punkt"_s};

class Datensatzform : public Bildform {
 public:
  // The tab strip and Bildframe are hidden. The sound symbol sits 300 twips inside the lower right
  // corner of Bildrahmen, which ends at 150 + 4600 = 4750 and 600 + 3000 = 3600.
  Datensatzform() : Bildrahmen2(*this, u"Bildrahmen2"_s), Bild2(*this, u"Bild2"_s), Leiste(*this, u"Leiste"_s),
                    Notiz(*this, u"Notiz"_s) {
    setCaption(u"Person: Brenner, Wilhelm Karl"_s);
    Move(0, 0, 9300, 7200);
    Tabulator.setVisible(false);
    Bildframe.setVisible(false);
    Leiste.Move(0, 0, 9000, 450);
    for (int i = 0; i < kTasten.size(); ++i) Leiste.addButton(kTasten[i], kBeschriftungen[i], controls::BarButton::kCheck);
    Bildrahmen.Move(150, 600, 4600, 3000);
    Bildrahmen2.Move(4950, 600, 3900, 3000);
    Notiz.Move(150, 3900, 8700, 2700);
    QImage symbol(20, 20, QImage::Format_ARGB32);
    symbol.fill(Qt::transparent);
    QPainter p(&symbol);
    p.setBrush(QColor(40, 40, 140));
    p.drawPolygon(QPolygon({QPoint(2, 7), QPoint(8, 7), QPoint(14, 2), QPoint(14, 18), QPoint(8, 13), QPoint(2, 13)}));
    p.end();
    multimed.setPicture(forms::Picture(symbol));
    multimed.Move(4750 - 300, 3600 - 300, 300, 300);
  }
  forms::Shape Bildrahmen2;
  forms::Image Bild2;
  controls::ButtonBar Leiste;
  controls::RichTextBox Notiz;
};

class BilderScreenshot : public BilderFixture {};

TEST_F(BilderScreenshot, RecordFormWithTwoPicturesSoundSymbolAndTextBar) {
  // Only the xcb platform gives a real window system; any other platform skips.
  if (QGuiApplication::platformName() != u"xcb"_s)
    GTEST_SKIP() << "needs a window system; runs as test_presentation_screenshot";
  Bilddatei(bilderordner + u"/Landschaft.png"_s, 480, 270);
  Bilddatei(bilderordner + u"/Bildnis.jpg"_s, 200, 300);
  QDir().mkpath(tree.file(u"Klaenge"_s));
  // An empty file is enough for the record's sound file to exist, so the symbol is shown.
  QFile(tree.file(u"Klaenge/ton.wav"_s)).open(QIODevice::WriteOnly);
  Bilder_oeffnen({{{u"Counter"_s, 1}, {u"bildpfad"_s, bilderordner}, {u"bildfile"_s, u"Landschaft.png"_s},
                   {u"listentext"_s, u"Hof der Familie"_s}, {u"MCIpfad"_s, tree.file(u"Klaenge"_s)},
                   {u"MCIfile"_s, u"ton.wav"_s}}});
  forms::form<Allgemeinform>();

  Datensatzform form;
  // 480 x 270 px is 7200 x 4050 twips. Fitted into 4500 twips (the frame less 100), the factor is
  // 0.625, so the picture is 4500 wide.
  Bilder::Bild_anzeigen(form, 1);
  QString bildnis = bilderordner + u"/Bildnis.jpg"_s;
  // Bild2 is fitted straight into its frame: 200 x 300 px is 3000 x 4500 twips, which at a factor
  // of 2/3 becomes 2000 x 3000.
  Bilder::Bild_einpassen(form.Bild2, 4950, 600, 3900, 3000, bildnis, true);
  form.Notiz.setText(u"Eine fette, zentrierte Zeile\r\nund ein Absatz darunter, wie ihn der Benutzer schreibt."_s);
  form.Notiz.setSelStart(0);
  // The 28 characters are "Eine fette, zentrierte Zeile", the first line without its line break.
  form.Notiz.setSelLength(28);
  Add_in_50::Textleiste_Befehl(form.Notiz, {}, u"Bold"_s, -1);
  Add_in_50::Textleiste_Befehl(form.Notiz, {}, u"Zentriert"_s, -1);
  Add_in_50::Textleiste_aktualisieren(form.Notiz, form.Leiste);

  const QImage picture = testing_support::saveScreenshot(form, u"bilder_datensatzform"_s);
  ASSERT_FALSE(picture.isNull());
  EXPECT_TRUE(form.Leiste.button(u"Bold"_s).Value());
  EXPECT_TRUE(form.Leiste.button(u"Zentriert"_s).Value());
  EXPECT_FALSE(form.Leiste.button(u"Italic"_s).Value());
  EXPECT_TRUE(form.multimed.Visible());
  // Landscape touches its frame's width (less 100), portrait its frame's height.
  EXPECT_NEAR(form.Bild.Width(), 4500, 15);
  // A tolerance of 15 twips is one pixel.
  EXPECT_NEAR(form.Bild2.Height(), 3000, 15);
  // The background is sampled near the lower left corner. Each image must differ from it in more
  // than a twentieth of its area, so it cannot have been drawn empty.
  const QColor hintergrund = picture.pixelColor(2, picture.height() - 2);
  for (const forms::Image* bild : {&form.Bild, &form.Bild2, &form.multimed}) {
    const QRect flaeche = testing_support::areaOf(*bild->widget(), form, picture);
    EXPECT_GT(testing_support::pixelsDifferingFrom(picture, flaeche, hintergrund), flaeche.width() * flaeche.height() / 20)
        << bild->Name().toStdString();
  }
}

}  // namespace
}  // namespace presentation_test
