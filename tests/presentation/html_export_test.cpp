// An HTML export of entries with icons: pictures beside the page, the repair of the markup,
// the page read back by libxml2's HTML parser as a browser reads it, and a screenshot of it in
// the headless browser for a person to look at.
#include "platform/controls/print/print_export.h"
#include "presentation/bilder.h"
#include "presentation/druck.h"
#include "runtime/add_in_50.h"
#include "tests/presentation/druck_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/screenshot.h"

#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <libxml/HTMLparser.h>
#include <libxml/xpath.h>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;
using namespace controls;
using Add_in_50::Druck_Eintrag;

namespace presentation_test {
namespace {

// The values of an XPath expression on the parsed page: attribute values or element texts.
QStringList xpathValues(htmlDocPtr page, const char* expression) {
  // Collects one string per node the expression selects, in document order. An attribute node
  // gives its value and an element gives the text of all its descendants joined together, so a td
  // holding markup gives that markup's text.
  QStringList values;
  // The context is declared before the result, so the result is destroyed first and freed while
  // its context still exists.
  std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(xmlXPathNewContext(page), xmlXPathFreeContext);
  std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
      xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expression), context.get()), xmlXPathFreeObject);
  // A failed evaluation gives a null result, and an expression that yields a number or string
  // instead of nodes has no node set; both give an empty list.
  if (!result || !result->nodesetval) return values;
  for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
    // xmlNodeGetContent hands back a copy the caller owns, so it is freed once it has been turned
    // into a QString.
    xmlChar* text = xmlNodeGetContent(result->nodesetval->nodeTab[i]);
    values.append(QString::fromUtf8(reinterpret_cast<const char*>(text)));
    xmlFree(text);
  }
  return values;
}

// The page as the headless browser shows it, saved into the screenshot folder under the name.
QImage imBrowser(const QString& seite, const QString& name) {
  // findExecutable searches PATH. When the browser is missing, the test is marked failed but goes
  // on, and callers get a null image.
  const QString browser = QStandardPaths::findExecutable(u"chromium-headless-shell"_s);
  EXPECT_FALSE(browser.isEmpty()) << "scripts/setup installs chromium-headless-shell";
  if (browser.isEmpty()) return {};
  const QString bild = testing_support::screenshotFolder() + u'/' + name + u".png"_s;
  // The old screenshot is removed first, so a browser run that writes nothing gives a null image
  // instead of the previous run's picture.
  QFile::remove(bild);
  // execute blocks until the browser exits and its exit code is ignored; success is judged only by
  // the file. Scale factor 1 makes one page pixel one image pixel, and the sRGB profile keeps the
  // colours comparable with the page background constant.
  QProcess::execute(browser, {u"--no-sandbox"_s, u"--disable-gpu"_s, u"--hide-scrollbars"_s,
                              u"--force-device-scale-factor=1"_s, u"--force-color-profile=srgb"_s,
                              u"--window-size=800,400"_s, u"--screenshot="_s + bild,
                              QUrl::fromLocalFile(seite).toString()});
  return QImage(bild);
}

// Where the picture stands in the screenshot: the place at which they differ least.
QPoint stelleIn(const QImage& bildschirm, const QImage& bild) {
  // Both images become 32-bit RGB, so every scan line reads as an array of QRgb and alpha plays no
  // part.
  const QImage a = bildschirm.convertToFormat(QImage::Format_RGB32);
  const QImage b = bild.convertToFormat(QImage::Format_RGB32);
  QPoint beste;
  // Starting at the largest qint64 means the first placement always becomes the best one so far.
  qint64 kleinste = std::numeric_limits<qint64>::max();
  // Every placement where the picture fits wholly is tried; a 16×16 icon in an 800×400 screenshot
  // gives 785 × 385 placements. If the picture is larger than the screenshot, no placement is
  // tried and (0,0) comes back.
  for (int y = 0; y + b.height() <= a.height(); ++y)
    for (int x = 0; x + b.width() <= a.width(); ++x) {
      qint64 abstand = 0;
      // A placement stops being summed as soon as it already differs as much as the best one,
      // which keeps the search fast.
      for (int j = 0; j < b.height() && abstand < kleinste; ++j) {
        const QRgb* zeile = reinterpret_cast<const QRgb*>(a.constScanLine(y + j)) + x;
        const QRgb* muster = reinterpret_cast<const QRgb*>(b.constScanLine(j));
        // The sum of absolute channel differences. Each pixel adds at most 765, so a 16×16 picture
        // stays below 196000, far from overflowing.
        for (int i = 0; i < b.width(); ++i)
          abstand += std::abs(qRed(zeile[i]) - qRed(muster[i])) + std::abs(qGreen(zeile[i]) - qGreen(muster[i])) +
                     std::abs(qBlue(zeile[i]) - qBlue(muster[i]));
      }
      // Only a strictly smaller sum wins, so among equal placements the topmost, then leftmost,
      // one is kept.
      if (abstand < kleinste) kleinste = abstand, beste = QPoint(x, y);
    }
  return beste;
}

// Colours alike but for what a JPEG changes.
bool fastGleich(const QColor& a, const QColor& b) {
  // Each channel may differ by up to 24. White (255,255,255) against (240,250,232) passes; against
  // (200,255,255) it fails.
  return std::abs(a.red() - b.red()) <= 24 && std::abs(a.green() - b.green()) <= 24 && std::abs(a.blue() - b.blue()) <= 24;
}

// Starts an HTML export into liste.html in Export/Ausdrucke before each test. It replaces the
// picture converter with a lambda that records each file name it receives and writes a JPEG in
// place.
class HtmlExport : public DruckFixture {
 protected:
  // ordner is initialised in the list and so exists before the constructor body gives it to the
  // converter check and the export file.
  HtmlExport() : ordner(tree.mkdir(u"Export/Ausdrucke"_s)) {
    // The export path is the Export folder, while pages and pictures go into its Ausdrucke
    // subfolder, which the converter must receive as its target.
    Add_in_50::Ausdruckpfad = tree.file(u"Export"_s);
    Add_in_50::HTML_Praefix = u"Person"_s;
    // The lambda checks that the picture comes from the general form's original picture box and
    // that the target is the export folder.
    Add_in_50::Druckhilfen.Bild_konvertieren = [this](forms::PictureBox& bild, QString& pfad, const QString& ziel) {
      konvertiert.append(QFileInfo(pfad).fileName());
      EXPECT_EQ(&bild, &allgemein.Bild_original);
      EXPECT_EQ(ziel, ordner);
      // What the picture converter makes of it: the bitmap beside it, then a JPEG in its place.
      const QString zwischen = QFileInfo(pfad).path() + u'/' + QFileInfo(pfad).completeBaseName() + u".bmp"_s;
      // An ASSERT inside the lambda only returns from the lambda, not from the test. The JPEG is
      // written under the original path, whatever name the caller gave.
      ASSERT_TRUE(bild.Picture().image().save(zwischen, "BMP"));
      ASSERT_TRUE(bild.Picture().image().save(pfad, "JPG"));
      QFile::remove(zwischen);
      // The path is a reference, so the caller sees the bitmap's name, which has already been
      // removed, after the call.
      pfad = zwischen;
    };
    // The export format and file must be set before StartDoc opens the document.
    p().setExportFormat(PrintControl::kHtmlExport);
    p().setExportFile(ordner + u"/liste.html"_s);
    p().StartDoc();
  }

  const QString ordner;
  // Holds file names in the order the converter was called.
  QStringList konvertiert;
};

TEST_F(HtmlExport, PicturesLinksAndTextsSurviveTheRepairAsABrowserReadsThem) {
  // A page for record 7 exists, so only the first entry gets a link (see the href checks below).
  tree.write(u"Export/Ausdrucke/Person-D7.html"_s, "<html><body>Hans</body></html>");
  // A leftover .htmlx file, which must be gone after the repair.
  tree.write(u"Export/Ausdrucke/alt.htmlx"_s, "left over");
  // The header holds & and < so that the check on the cells can show they come back as text. It is
  // passed by non-const reference.
  QString header = u"Personen & <Orte>"_s;
  Druck_Eintrag(7, u"Mann"_s, header, 1, u"Hans Meier"_s, 0, {}, 0);
  // Markup in the entry's text must stay text: the page may have no script element, and the td
  // must read back exactly this string.
  Druck_Eintrag(9, u"Bild2"_s, header, 1, u"a < b & <script>x</script>"_s, 0, {}, 0);
  Add_in_50::Druck_Trennzeile(1, 3);
  p().EndDoc();
  // The converter runs once per picture, in entry order, with the file name ending in .JPG.
  EXPECT_EQ(konvertiert, (QStringList{u"Mann.JPG"_s, u"Bild2.JPG"_s}));
  QImageReader jpeg(ordner + u"/Mann.JPG"_s);
  EXPECT_EQ(jpeg.format(), "jpeg");
  EXPECT_FALSE(jpeg.read().isNull());
  EXPECT_GT(p().TableCell(kRowHeight, 2).toInt(), 0);  // as high as the picture from the export folder
  EXPECT_EQ(p().TableCell(kFontSize, 2, 1).toDouble(), 1);

  // The upper-case pattern still repairs liste.html: the CRLF check below shows the file was
  // rewritten.
  Add_in_50::HTML_Tags_reparieren(ordner + u"/*.HTML"_s);
  EXPECT_TRUE(QDir(ordner).entryList({u"*.htmlx"_s}, QDir::Files).isEmpty());
  const QByteArray bytes = tree.read(u"Export/Ausdrucke/liste.html"_s);
  // In the raw bytes the href stands unquoted and the src quoted; the parser below reads both.
  EXPECT_TRUE(bytes.contains("<a href=./Person-D7.html><img src=\"./Mann.JPG\" Border=0 Alt=\"Bild\">"));
  EXPECT_TRUE(bytes.contains("\r\n"));

  // libxml2's HTML parser reads the page leniently, as a browser does. NOERROR and NOWARNING
  // silence its reports, and NONET keeps it off the network.
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> page(
      htmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), "liste.html", nullptr,
                     HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET),
      xmlFreeDoc);
  ASSERT_TRUE(page);
  EXPECT_EQ(xpathValues(page.get(), "//a/@href"), QStringList{u"./Person-D7.html"_s});
  EXPECT_EQ(xpathValues(page.get(), "//img/@src"), (QStringList{u"./Mann.JPG"_s, u"./Bild2.JPG"_s}));
  // Only the linked picture carries "Bild" as its alt text; the unlinked one has an empty alt.
  EXPECT_EQ(xpathValues(page.get(), "//img/@alt"), (QStringList{u"Bild"_s, u""_s}));
  EXPECT_EQ(xpathValues(page.get(), "//a//img/@src"), QStringList{u"./Mann.JPG"_s});
  // The script tag in the entry text was written escaped, so no script element appears.
  EXPECT_TRUE(xpathValues(page.get(), "//script").isEmpty());
  const QStringList cells = xpathValues(page.get(), "//td");
  EXPECT_TRUE(cells.contains(u"a < b & <script>x</script>"_s)) << cells.join(u" | ").toStdString();
  EXPECT_TRUE(cells.contains(u"Personen & <Orte>"_s)) << cells.join(u" | ").toStdString();
  // The separator line printed by Druck_Trennzeile gives the page's only hr.
  EXPECT_EQ(xpathValues(page.get(), "//hr").size(), 1);

  // For a person: the page with its pictures in the headless browser.
  EXPECT_FALSE(imBrowser(ordner + u"/liste.html"_s, u"html_export"_s).isNull());
}

// With the picture converter itself: the icon, whose corners are transparent, is written as
// the box shows it on the page's background, and so stands on the page without a square.
TEST_F(HtmlExport, TheIconStandsOnThePagesBackgroundThroughTheRealConverter) {
  // The add-in path points at the exchange folder, where the converter library is copied under the
  // name it is loaded by.
  Add_in_50::Addinpfad = kit.exchange;
  // QFile::copy does not overwrite, so a copy from an earlier run is removed first.
  QFile::remove(kit.exchange + u"/janGraphics.dll"_s);
  ASSERT_TRUE(QFile::copy(QStringLiteral(PICTURE_CONVERTER_FILE), kit.exchange + u"/janGraphics.dll"_s));
  // Resets the picture state so that nothing from an earlier conversion carries over.
  Bilder::Bildzustand = {};
  Add_in_50::Druckhilfen.Bild_konvertieren = Bilder::Bild_konvertieren;
  const QImage symbol = allgemein.Icons16.image(u"Mann"_s).Picture().image();
  // The test has a point only if the icon's top-left pixel is fully transparent.
  ASSERT_EQ(qAlpha(symbol.pixel(0, 0)), 0) << "the icon's corner is transparent";

  QString header;
  Druck_Eintrag(7, u"Mann"_s, header, 0, u"Hans Meier"_s, 0, {}, 0);
  p().EndDoc();
  Add_in_50::HTML_Tags_reparieren(ordner + u"/*.html"_s);
  QImageReader leser(ordner + u"/Mann.JPG"_s);
  EXPECT_EQ(leser.format(), "jpeg");
  const QImage jpeg = leser.read();
  // The converter keeps the icon's pixel size, so the found placement can be compared corner by
  // corner.
  ASSERT_EQ(jpeg.size(), symbol.size());
  // The transparent corner is painted in the page background, within the JPEG tolerance.
  EXPECT_TRUE(fastGleich(jpeg.pixelColor(0, 0), controls::kHtmlPageBackground)) << jpeg.pixelColor(0, 0).name().toStdString();

  const QImage seite = imBrowser(ordner + u"/liste.html"_s, u"html_export_icon"_s);
  ASSERT_FALSE(seite.isNull());
  // The screenshot's top-left pixel is bare page. It is compared exactly because the browser
  // renders the colour without JPEG loss.
  const QColor hintergrund = seite.pixelColor(0, 0);
  EXPECT_EQ(hintergrund, controls::kHtmlPageBackground);
  const QPoint ecke = stelleIn(seite, jpeg);
  SCOPED_TRACE("icon at " + std::to_string(ecke.x()) + "," + std::to_string(ecke.y()));
  // Found where the figure is: its blue shows there.
  EXPECT_FALSE(fastGleich(seite.pixelColor(ecke + QPoint(8, 11)), hintergrund));
  // The four corner pixels of the 16×16 icon, at offsets 0 and 15, match the background, so no
  // square shows around the figure.
  for (const QPoint punkt : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)})
    EXPECT_TRUE(fastGleich(seite.pixelColor(ecke + punkt), hintergrund)) << seite.pixelColor(ecke + punkt).name().toStdString();
}

TEST_F(HtmlExport, ALinkOnlyWhereTheRecordsPageExists) {
  tree.write(u"Export/Ausdrucke/Person-Frau3.html"_s, "");  // a woman's page is named with "D"
  // This page matches entry 4 with picture Bild2, so that entry alone gets a link.
  tree.write(u"Export/Ausdrucke/Person-Bild24.html"_s, "");
  QString header;
  Druck_Eintrag(3, u"Frau"_s, header, 0, u"Anna"_s, 0, {}, 0);
  Druck_Eintrag(4, u"Bild2"_s, header, 0, u"Bild"_s, 0, {}, 0);
  // An unlinked picture has an empty alt text.
  EXPECT_EQ(p().TableCell(kCellText, 1, 1).toString(), uR"(<img src="./Frau.JPG" Border=0 Alt="">)"_s);
  EXPECT_EQ(p().TableCell(kCellText, 2, 1).toString(),
            uR"(<a href=./Person-Bild24.html><img src="./Bild2.JPG" Border=0 Alt="Bild">)"_s);
  // The linked cell is also marked as holding an image tag.
  EXPECT_TRUE(p().TableCell(kImageTag, 2, 1).toBool());
}

TEST_F(HtmlExport, WithoutTheConverterThePictureStaysTheSavedBitmap) {
  // With no converter set, the saved picture is left as it is.
  Add_in_50::Druckhilfen.Bild_konvertieren = nullptr;
  QString header;
  Druck_Eintrag(3, u"Mann"_s, header, 0, u"Hans"_s, 0, {}, 0);
  // QImageReader judges the format by the content, so the file named .JPG is still found to hold a
  // bitmap.
  EXPECT_EQ(QImageReader(ordner + u"/Mann.JPG"_s).format(), "bmp");
}

// Runs on the base fixture, since no export is needed; the repair works on any files the pattern
// matches.
TEST_F(DruckFixture, RepairKeepsEveryOtherByteAndEndsLinesInCrLf) {
  const QString ordner = tree.mkdir(u"Seiten"_s);
  // The content holds a Latin-1 byte that is not valid UTF-8, entities in lower and upper case,
  // both line endings, and no final newline.
  const QByteArray roh = "<p>caf\xe9 &amp; &#60;b&#62;</p>\nzweite\r\n&LT;gross&GT;\nletzte";
  tree.write(u"Seiten/eins.html"_s, roh);
  tree.write(u"Seiten/zwei.html"_s, "&lt;b&gt;fett&lt;/b&gt;\n");
  tree.write(u"Seiten/anders.txt"_s, "&lt;\n");
  Add_in_50::HTML_Tags_reparieren(ordner + u"/*.html"_s);
  // Every bare LF becomes CRLF, an existing CRLF is not doubled, and a final CRLF is added. &amp;,
  // numeric entities and the upper-case &LT; stay as they are.
  EXPECT_EQ(tree.read(u"Seiten/eins.html"_s), "<p>caf\xe9 &amp; &#60;b&#62;</p>\r\nzweite\r\n&LT;gross&GT;\r\nletzte\r\n");
  // Lower-case &lt; and &gt; become real angle brackets.
  EXPECT_EQ(tree.read(u"Seiten/zwei.html"_s), "<b>fett</b>\r\n");
  // The .txt file does not match *.html and keeps its bytes.
  EXPECT_EQ(tree.read(u"Seiten/anders.txt"_s), "&lt;\n");
  EXPECT_TRUE(QDir(ordner).entryList({u"*.htmlx"_s}, QDir::Files).isEmpty());
  // The ? wildcard matches no file here.
  Add_in_50::HTML_Tags_reparieren(ordner + u"/keine?.html"_s);  // nothing matches: nothing happens
  // A folder that does not exist is simply passed over, and the test ends normally.
  Add_in_50::HTML_Tags_reparieren(tree.file(u"fehlt/*.html"_s));
}

}  // namespace
}  // namespace presentation_test
