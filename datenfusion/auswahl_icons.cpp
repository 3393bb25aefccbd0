// The icons of the record grids, taken from the shared image list by key. A grid's cells name
// their icon by its number in the grid, so each grid's icons go in the order of its table.
#include "datenfusion/auswahl.h"

#include "datenfusion/allgemein.h"
#include "presentation/ereignisgrafiken.h"

#include <span>

using namespace Qt::StringLiterals;

namespace {

struct Rastersymbol {
  const char16_t* key;             // under which the grid keeps it
  const char16_t* bild = nullptr;  // the picture's key in the image list, where it differs
};

const Rastersymbol kPersonen[] = {
    {u"Filter"}, {u"Mann", u"Mannsymbol"}, {u"Frau", u"Frausymbol"}, {u"Bild2"}, {u"lebt"}};
const Rastersymbol kNurFilter[] = {{u"Filter"}};
const Rastersymbol kOrte[] = {{u"Filter"}, {u"Bild2"}};
// The placeholders "Filter3" and on keep the document kinds and templates at the numbers
// that the documents' row display uses.
const Rastersymbol kDokumente[] = {
    {u"Filter"},    {u"Bild", u"Bild2"},      {u"Filter3", u"Filter"},  {u"Filter4", u"Filter"},
    {u"Filter5", u"Filter"}, {u"Dok_Art_D"}, {u"Dok_Art_H"},          {u"Dok_Art_T"},
    {u"Dok_Art_A"}, {u"Dok_Art_F"},           {u"Filter11", u"Filter"}, {u"Filter12", u"Filter"},
    {u"Filter13", u"Filter"}, {u"Dok_Vor_O"}, {u"Dok_Vor_K"},          {u"Dok_Vor_A"},
    {u"Dok_Vor_?"}, {u"Dok_Vor_H"}};

struct Rastersymbole {
  std::span<const Rastersymbol> symbole;
  bool ereignisarten = false;  // the filter, the picture and one icon per event type instead
};

// Datengrid(0) to (10).
const Rastersymbole kRastersymbole[] = {
    {kPersonen}, {kPersonen}, {{}, true}, {{}, true}, {kNurFilter}, {kOrte},
    {kDokumente}, {kNurFilter}, {kNurFilter}, {kNurFilter}, {kNurFilter}};

}  // namespace

void Auswahl::Grid_Icons_fuellen() {
  forms::ImageList& icons16 = forms::form<Allgemein>().Icons16;
  for (int n = 0; n < static_cast<int>(std::size(kRastersymbole)); ++n) {
    controls::Grid& raster = Datengrid[n];
    raster.LockUpdate(true);
    if (kRastersymbole[n].ereignisarten) Add_in_50::Grid_Icons_setzen(icons16, raster);
    for (const Rastersymbol& s : kRastersymbole[n].symbole)
      raster.Icons().Add(icons16.image(QString::fromUtf16(s.bild ? s.bild : s.key)).Picture(), QString::fromUtf16(s.key));
    raster.LockUpdate(false);
  }
}
