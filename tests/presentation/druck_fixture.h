#pragma once
// A host main window "Container" with the print control and the page bars, set as Hauptform,
// and a loaded form "Allgemein" with the shared icons and picture box; three print styles:
// 0 plain, 1 bold with its extra row, 2 italic without it.

#include "platform/controls/button_bar.h"
#include "platform/controls/print/print_control.h"
#include "platform/forms/form.h"
#include "platform/forms/image_list.h"
#include "platform/forms/picture_box.h"
#include "tests/presentation/host_fixture.h"

namespace presentation_test {

class Container : public forms::Form {
 public:
  Container();
  controls::ButtonBar Filterleiste;  // Coolbar_Datengrid(0): another bar of the same name
  controls::ButtonBar Seitenleiste;  // Coolbar_Datengrid(1): the preview's page bar
  controls::PrintControl VSPrinter;
};

class AllgemeinFuerDruck : public forms::Form {
 public:
  AllgemeinFuerDruck();
  forms::ImageList Icons16;
  forms::PictureBox Bild_original;
};

// The print set-up on its own, for fixtures of other host trees.
class Druckumgebung {
 public:
  Druckumgebung();
  ~Druckumgebung();

  controls::PrintControl& p() { return container.VSPrinter; }
  // The texts of a column of every row of the table.
  QStringList Spalte(int spalte);
  int Zeilen() { return p().TableCell(controls::kTableRows).toInt(); }

  Container container;
  AllgemeinFuerDruck& allgemein;
};

class DruckFixture : public HostFixture, public Druckumgebung {
 public:
  using Druckumgebung::Zeilen;
  using HostFixture::Zeilen;
};

}  // namespace presentation_test
