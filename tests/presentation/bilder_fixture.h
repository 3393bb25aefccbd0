#pragma once
// A host record window's picture panel and the shared picture boxes of "Allgemein", built as
// the host's windows carry them, over a host database with a table of picture records.

#include "platform/controls/rich_text_box.h"
#include "platform/controls/tab_strip.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/shape.h"
#include "presentation/bilder.h"
#include "tests/presentation/host_fixture.h"

#include <QImage>

namespace presentation_test {

class Bildform : public forms::Form {
 public:
  explicit Bildform(const QString& name = QStringLiteral("Personenform"));
  controls::TabStrip Tabulator;
  forms::Frame Bildframe;
  forms::Label Bildangaben;
  forms::Shape Bildrahmen;
  forms::Image Bild;
  forms::Image multimed;
  forms::Label Bildanker;
};

// The shared controls that the routines reach on the form "Allgemein".
class Allgemeinform : public forms::Form {
 public:
  Allgemeinform();
  controls::RichTextBox RTFtext;
  forms::PictureBox Bild_original;
  forms::PictureBox Bildmesser;
  forms::Image Imagebild;
  forms::CommonDialog Dialog;
};

// The host's main window of the programs: the picture routines tell it by its name.
class Hauptfenster : public forms::Form {
 public:
  Hauptfenster() : forms::Form(QStringLiteral("Auswahl")) {}
};

class BilderFixture : public HostFixture {
 protected:
  BilderFixture();
  ~BilderFixture() override;

  // Opens rsBilder on the rows written so far.
  void Bilder_oeffnen(const std::vector<Zeile>& zeilen);
  quint64 Schreibzaehler() const;
  // A picture of that size in pixels, in the format the name's extension gives.
  static QString Bilddatei(const QString& pfad, int breite, int hoehe);
  static QImage Zeichnung(int breite, int hoehe);

  dao::Database db;
  QString bilderordner;  // the pictures folder of the settings
};

// A position or size as the pixel grid of the screen holds it.
double Raster(double twips);

}  // namespace presentation_test
