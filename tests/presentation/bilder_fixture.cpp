/*
 * Builds the panel form and the Allgemein form with fixed twip geometry and prepares each picture
 * test. The add-in, program and data paths are taken from the kit. The pictures folder is created
 * and written as Bilder under Verzeichnisse in programm.ini. The remembered layout and the
 * scaling-converter flag are cleared, and a database with a Bilder table becomes the current one.
 * Tests then call Bilder_oeffnen to write rows and open rsBilder indexed by Counter; the
 * destructor clears it. Pictures are drawn in memory or saved by extension, and Raster snaps twips
 * to the screen's pixel grid.
 */
#include "tests/presentation/bilder_fixture.h"

#include "database/datenbankmodul_50.h"
#include "platform/dao/write_hooks.h"
#include "platform/forms/gif_file.h"
#include "platform/forms/screen.h"
#include "runtime/add_in_50.h"
#include "runtime/ini.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace presentation_test {

Bildform::Bildform(const QString& name)
    : forms::Form(name),
      Tabulator(*this, u"Tabulator"_s),
      Bildframe(*this, u"Bildframe"_s),
      Bildangaben(Bildframe, u"Bildangaben"_s),
      Bildrahmen(*this, u"Bildrahmen"_s),
      Bild(*this, u"Bild"_s),
      multimed(*this, u"multimed"_s),
      Bildanker(*this, u"Bildanker"_s) {
  Move(0, 0, 9000, 7500);
  Tabulator.Move(0, 0, 8700, 6000);
  Tabulator.addTab(u"Daten"_s);
  Tabulator.addTab(u"Bild"_s);
  Bildframe.Move(0, 6000, 6000, 600);
  Bildangaben.Move(0, 150, 1500, 300);
  // This 3000 x 1500 frame at (150, 300) is the box the tests' fitting cases are computed for.
  Bildrahmen.Move(150, 300, 3000, 1500);
  multimed.Move(0, 0, 300, 300);
}

Allgemeinform::Allgemeinform()
    : forms::Form(u"Allgemein"_s),
      RTFtext(*this, u"RTFtext"_s),
      Bild_original(*this, u"Bild_original"_s),
      Bildmesser(*this, u"Bildmesser"_s),
      Imagebild(*this, u"Imagebild"_s),
      Dialog(*this, u"Dialog"_s) {
  Bild_original.setAutoSize(true);
  Bild_original.setAutoRedraw(true);
}

BilderFixture::BilderFixture() : bilderordner(tree.file(u"Bilderablage"_s)) {
  Add_in_50::Addinpfad = kit.exchange;
  Add_in_50::Programmpfad = kit.programm;
  Add_in_50::Programmname = u"Testprogramm"_s;
  QDir().mkpath(bilderordner);
  INI::Wert_schreiben(kit.daten + u"/programm.ini"_s, u"Verzeichnisse"_s, u"Bilder"_s, bilderordner);
  // Cleared per test, so a layout remembered by an earlier test cannot suppress a refit.
  Bilder::Bildzustand = {};
  Add_in_50::Skalierkonverter_fehlt = false;
  db = Datenbank(u"Bilder.KV5"_s, {u"Bilder"});
  Datenbankmodul_50::aktuelleDatenbank = db;
}

// Clears the global rsBilder so the next test starts without a recordset.
BilderFixture::~BilderFixture() { Datenbankmodul_50::rsBilder = {}; }

void BilderFixture::Bilder_oeffnen(const std::vector<Zeile>& zeilen) {
  Zeilen(db, u"Bilder"_s, zeilen);
  Datenbankmodul_50::rsBilder = db.openRecordset(u"Bilder"_s, dao::RecordsetType::Table);
  Datenbankmodul_50::rsBilder.setIndex(u"Counter"_s);
}

quint64 BilderFixture::Schreibzaehler() const { return dao::write_hooks::writeCount(db); }

QImage BilderFixture::Zeichnung(int breite, int hoehe) {
  QImage bild(breite, hoehe, QImage::Format_RGB32);
  for (int y = 0; y < hoehe; ++y)
    for (int x = 0; x < breite; ++x) bild.setPixel(x, y, qRgb((x * 37) % 256, (y * 11) % 256, x < breite / 2 ? 40 : 200));
  return bild;
}

QString BilderFixture::Bilddatei(const QString& pfad, int breite, int hoehe) {
  QDir().mkpath(QFileInfo(pfad).absolutePath());
  // Qt's own image plugins only read GIF, so GIFs are written through forms::SaveGif.
  if (pfad.endsWith(u".gif"_s, Qt::CaseInsensitive)) forms::SaveGif(Zeichnung(breite, hoehe), pfad);
  else EXPECT_TRUE(Zeichnung(breite, hoehe).save(pfad)) << pfad.toStdString();
  return pfad;
}

double Raster(double twips) { return forms::twipsX(forms::pixelsX(twips)); }

}  // namespace presentation_test
