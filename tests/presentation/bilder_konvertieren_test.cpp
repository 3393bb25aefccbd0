// Converting a picture box's image through the picture converter (found, registered on first
// use, missing, failing) and scaling the shared picture down.
#include "hostkit/installation.h"
#include "platform/system/components.h"
#include "presentation/bilder.h"
#include "runtime/add_in_50.h"
#include "runtime/ini.h"
#include "tests/presentation/bilder_fixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

using namespace Qt::StringLiterals;

namespace presentation_test {
namespace {

class Konvertieren : public BilderFixture {
 protected:
  // ziel ends in a slash, and expected paths are built by appending bare names to it.
  Konvertieren() : box(form, u"Bildbox"_s), ziel(tree.file(u"Ziel/"_s)) {
    QDir().mkpath(ziel);
    // Few colours, so that a GIF holds them exactly.
    QImage bild(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) bild.setPixel(x, y, qRgb(x / 8 * 30, y / 8 * 40, 90));
    box.setPicture(forms::Picture(bild));
  }

  // Removes any earlier copy first, because QFile::copy does not overwrite an existing file.
  void Konverter_in(const QString& ordner, const QString& datei) {
    QFile::remove(ordner + u"/janGraphics.dll"_s);
    ASSERT_TRUE(QFile::copy(datei, ordner + u"/janGraphics.dll"_s));
  }

  // The JPEG that Qt's writer makes of the box's picture after it went through a bitmap.
  QByteArray Jpeg(int qualitaet) {
    QBuffer bmp;
    bmp.open(QIODevice::ReadWrite);
    EXPECT_TRUE(box.Picture().image().save(&bmp, "BMP"));
    const QImage gelesen = QImage::fromData(bmp.data(), "BMP");
    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&jpeg, "jpeg");
    schreiber.setQuality(qualitaet);
    EXPECT_TRUE(schreiber.write(gelesen));
    return jpeg.data();
  }

  // Returns an empty array when the file cannot be opened, so a missing target simply compares
  // unequal.
  static QByteArray Inhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
  }

  Bildform form;
  forms::PictureBox box;
  QString ziel;
};

TEST_F(Konvertieren, ConvertsByTheExtensionOfThePath) {
  Konverter_in(kit.exchange, QStringLiteral(PICTURE_CONVERTER_FILE));
  struct Fall {
    QString pfad, zwischendatei, ziel;
    QByteArray format;
  };
  const Fall faelle[] = {
      {u"/anderswo/Bild.bmp"_s, ziel + u"Bild.bmp"_s, ziel + u"Bild.JPG"_s, "jpeg"},
      {u"/anderswo/Zeichnung.gif"_s, ziel + u"Zeichnung.bmp"_s, ziel + u"Zeichnung.GIF"_s, "gif"},
      {u"C:\\\\Bilder\\\\Foto.png"_s, ziel + u"Foto.bmp"_s, ziel + u"Foto.PNG"_s, "png"},
  };
  // For each source, pfad comes back as a bitmap in ziel named after the source's base name, and
  // that bitmap is deleted afterwards. The target beside it has the upper-case extension, the
  // format that extension names, and the 64 x 48 size. The source folder plays no part, even a
  // Windows path with doubled backslashes.
  for (const Fall& fall : faelle) {
    QString pfad = fall.pfad;
    Bilder::Bild_konvertieren(box, pfad, ziel);
    EXPECT_EQ(pfad, fall.zwischendatei);
    EXPECT_FALSE(QFile::exists(fall.zwischendatei)) << fall.zwischendatei.toStdString();
    QImageReader zurueck(fall.ziel);
    EXPECT_EQ(zurueck.format(), fall.format) << fall.ziel.toStdString();
    EXPECT_EQ(zurueck.size(), QSize(64, 48)) << fall.ziel.toStdString();
  }
  // The JPEG at the quality of the settings, the GIF at 100 with every pixel kept.
  EXPECT_EQ(Inhalt(ziel + u"Bild.JPG"_s), Jpeg(70));
  // A JPEG at quality 100 differs, so the quality really is applied. The 70 holds while the test
  // has written no JPG-Faktor of its own.
  EXPECT_NE(Inhalt(ziel + u"Bild.JPG"_s), Jpeg(100));
  EXPECT_EQ(QImage(ziel + u"Zeichnung.GIF"_s).convertToFormat(QImage::Format_RGB32), box.Picture().image());
  // After JPG-Faktor 35 is written, the next JPEG matches quality 35. A bare file name is enough:
  // the target still lands in ziel.
  INI::Wert_schreiben(kit.daten + u"/programm.ini"_s, u"Grafik"_s, u"JPG-Faktor"_s, u"35"_s);
  QString pfad = u"Bild.bmp"_s;
  Bilder::Bild_konvertieren(box, pfad, ziel);
  EXPECT_EQ(Inhalt(ziel + u"Bild.JPG"_s), Jpeg(35));
}

// No converter is installed for this loop, and ziel stays empty. An empty path and an .ico in
// either case come back unchanged.
TEST_F(Konvertieren, AnEmptyPathAndAnIconChangeNothingButInTheLanguageEditor) {
  for (const QString& vorher : {QString(), u"/anderswo/Symbol.ico"_s, u"/anderswo/Symbol.ICO"_s}) {
    QString pfad = vorher;
    Bilder::Bild_konvertieren(box, pfad, ziel);
    EXPECT_EQ(pfad, vorher);
  }
  EXPECT_TRUE(QDir(ziel).isEmpty());
  // The language editor converts an icon like any other picture.
  Konverter_in(kit.exchange, QStringLiteral(PICTURE_CONVERTER_FILE));
  // With the language editor as the running program, the icon yields a Symbol.bmp path and a
  // Symbol.ICO in icon format.
  Add_in_50::laufendesProgramm = Add_in_50::Programm::Translate;
  QString pfad = u"/anderswo/Symbol.ico"_s;
  Bilder::Bild_konvertieren(box, pfad, ziel);
  EXPECT_EQ(pfad, ziel + u"Symbol.bmp"_s);
  EXPECT_EQ(QImageReader(ziel + u"Symbol.ICO"_s).format(), "ico");
}

// The converter file here cannot create its class. Both conversions leave the caller a readable
// bitmap, and janGraphics.dll.registriert beside it holds "1". One message is shown for the two
// calls, and Bildzustand.Konverter_fehlt stays set.
TEST_F(Konvertieren, AConverterThatCannotBeMadeIsRegisteredAndReportedOncePerRun) {
  Konverter_in(kit.exchange, QStringLiteral(KOMPONENTE_OHNE_KLASSE));
  dialogs.answerMessageBox(forms::kOK);
  for (const QString& name : {u"Bild.bmp"_s, u"Foto.png"_s}) {
    QString pfad = name;
    Bilder::Bild_konvertieren(box, pfad, ziel);
    // The caller keeps the bitmap.
    EXPECT_EQ(QImageReader(pfad).format(), "bmp");
  }
  EXPECT_EQ(Inhalt(kit.exchange + u"/janGraphics.dll.registriert"_s), "1");
  ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
  EXPECT_EQ(dialogs.messageBoxes[0].prompt, u"Der Bildkonverter konnte nicht gestartet werden. Die Bilder werden nicht umgewandelt."_s);
  EXPECT_EQ(dialogs.messageBoxes[0].icon, forms::MsgIcon::Critical);
  EXPECT_TRUE(Bilder::Bildzustand.Konverter_fehlt);
}

// No writer exists for the extension xyz. The converter's error text follows "Fehler:" in a
// message without an icon, and the intermediate bitmap stays in ziel.
TEST_F(Konvertieren, AConverterErrorIsShownAndTheBitmapKept) {
  Konverter_in(kit.exchange, QStringLiteral(PICTURE_CONVERTER_FILE));
  dialogs.answerMessageBox(forms::kOK);
  QString pfad = u"/anderswo/Bild.xyz"_s;
  Bilder::Bild_konvertieren(box, pfad, ziel);
  ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
  EXPECT_EQ(dialogs.messageBoxes[0].prompt,
            u"Fehler:In dieses Format kann nicht geschrieben werden: "_s + ziel + u"Bild.XYZ"_s);
  EXPECT_EQ(dialogs.messageBoxes[0].icon, forms::MsgIcon::None);
  EXPECT_TRUE(QFile::exists(ziel + u"Bild.bmp"_s));
}

// copyPictureConverter puts the converter in place without registering it, as the empty registry
// lookup shows.
TEST_F(Konvertieren, OnAFreshKitTheFirstConversionRegistersTheConverter) {
  hostkit::copyPictureConverter(kit, QStringLiteral(PICTURE_CONVERTER_FILE));
  EXPECT_EQ(os::registeredComponentFile(u"janGraphics.Compendium"_s), QString());
  QString pfad = u"Bild.bmp"_s;
  Bilder::Bild_konvertieren(box, pfad, ziel);
  EXPECT_EQ(os::registeredComponentFile(u"janGraphics.Compendium"_s), kit.exchange + u"/janGraphics.dll"_s);
  EXPECT_TRUE(QFile::exists(ziel + u"Bild.JPG"_s));
  // The next conversion makes the registered converter at once: a registration would point
  // the registry back at the add-ins' folder.
  const QString kopie = tree.file(u"Kopie/janGraphics.dll"_s);
  QDir().mkpath(tree.file(u"Kopie"_s));
  ASSERT_TRUE(QFile::copy(QStringLiteral(PICTURE_CONVERTER_FILE), kopie));
  // Registers a copy in another folder, so the test can see which file the next conversion uses.
  ASSERT_TRUE(os::registerComponentClass(u"janGraphics.Compendium"_s, kopie));
  pfad = u"Foto.png"_s;
  Bilder::Bild_konvertieren(box, pfad, ziel);
  EXPECT_TRUE(QFile::exists(ziel + u"Foto.PNG"_s));
  EXPECT_EQ(os::registeredComponentFile(u"janGraphics.Compendium"_s), kopie);
}

// 300 x 200 px in Bild_original is 4500 x 3000 twips at 15 twips per pixel.
class Skalieren : public BilderFixture {
 protected:
  Skalieren() : allgemein(forms::form<Allgemeinform>()) {
    allgemein.Bild_original.setPicture(forms::Picture(Zeichnung(300, 200)));
  }
  Allgemeinform& allgemein;
};

TEST_F(Skalieren, ScalesTheSharedPictureDownToWidthAndRaisedHeightBound) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(PICTURE_CONVERTER_FILE), kit.programm + u"/janGraphics.dll"_s));
  double hoehe = 1500;
  // The height bound 1500 comes back raised to 2000. The factor 1500 / 4500 = 1/3 gives 100 x
  // 66.7, kept as 66 pixels. Bildmesser and Imagebild follow at 1500 twips wide.
  Add_in_50::Bild_skalieren(1500, hoehe);
  EXPECT_EQ(hoehe, 2000);
  // 4500 x 3000 twips by the smaller of 1500 / 4500 and 2000 / 3000.
  EXPECT_EQ(allgemein.Bild_original.Picture().pixelWidth(), 100);
  EXPECT_EQ(allgemein.Bild_original.Picture().pixelHeight(), 66);
  EXPECT_EQ(allgemein.Bild_original.Width(), 1500);
  EXPECT_EQ(allgemein.Bildmesser.Picture().pixelWidth(), 100);
  EXPECT_EQ(allgemein.Imagebild.Width(), 1500);
  EXPECT_TRUE(allgemein.Bild_original.AutoRedraw());
  // Neither tmp.bmp nor tmp2.bmp is left in the data folder.
  EXPECT_FALSE(QFile::exists(kit.daten + u"/tmp.bmp"_s));
  EXPECT_FALSE(QFile::exists(kit.daten + u"/tmp2.bmp"_s));
  // A higher bound stays; a picture already small enough keeps its size.
  hoehe = 2500;
  // 100 px is 1500 twips, inside the width of 3000, so the picture stays as it is. The bound of
  // 2500 is above 2000 and is not changed.
  Add_in_50::Bild_skalieren(3000, hoehe);
  EXPECT_EQ(hoehe, 2500);
  EXPECT_EQ(allgemein.Bild_original.Picture().pixelWidth(), 100);
}

// The converter goes into the program folder, as for the scaling above. Two calls produce one
// message and leave the picture unscaled, and the flag stays set. The fixture clears
// Skalierkonverter_fehlt before each test.
TEST_F(Skalieren, AMissingConverterIsReportedOnce) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(KOMPONENTE_OHNE_KLASSE), kit.programm + u"/janGraphics.dll"_s));
  dialogs.answerMessageBox(forms::kOK);
  for (int mal = 0; mal < 2; ++mal) {
    double hoehe = 1500;
    Add_in_50::Bild_skalieren(1500, hoehe);
  }
  ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
  EXPECT_EQ(dialogs.messageBoxes[0].prompt, u"Der Bildkonverter konnte nicht gestartet werden. Die Bilder werden nicht verkleinert."_s);
  EXPECT_EQ(allgemein.Bild_original.Picture().pixelWidth(), 300);
  EXPECT_TRUE(Add_in_50::Skalierkonverter_fehlt);
}

// Record 2 does not exist, so Bild_laden empties Bild_original.
TEST_F(Skalieren, BildLadenLoadsTheRecordsPictureOrEmptiesTheBox) {
  Bilddatei(bilderordner + u"/da.png"_s, 40, 30);
  Bilder_oeffnen({{{u"Counter"_s, 1}, {u"bildpfad"_s, bilderordner}, {u"bildfile"_s, u"da.png"_s}}});
  Add_in_50::Bild_laden(1);
  EXPECT_EQ(allgemein.Bild_original.Picture().pixelWidth(), 40);
  Add_in_50::Bild_laden(2);
  EXPECT_TRUE(allgemein.Bild_original.Picture().isEmpty());
}

}  // namespace
}  // namespace presentation_test
