// The settings of "programm.ini" that the picture routines read, as a table.
#include "presentation/bilder.h"

#include "runtime/add_in_50.h"
#include "runtime/ini.h"

using namespace Qt::StringLiterals;

namespace Bilder {
namespace {

// The folder, if any, that is put in front of a setting's default.
enum class Basis { keine, Datenpfad, Addinpfad };

// One row of the table: the setting, its section and key in programm.ini, and its default.
struct Eintrag {
  Einstellung einstellung;
  const char16_t* abschnitt;
  const char16_t* schluessel;
  Basis basis;  // the folder that the default lies in
  const char16_t* vorgabe;
};

// Bilderordner reads "Bilder" in "Verzeichnisse" with the default Datenpfad + "/Bilder";
// Bildminhoehe has no folder, so its default is just "2000".
constexpr Eintrag kEinstellungen[] = {
    {Einstellung::Bilderordner, u"Verzeichnisse", u"Bilder", Basis::Datenpfad, u"/Bilder"},
    {Einstellung::Soundordner, u"Verzeichnisse", u"Sound", Basis::Addinpfad, u"/Sound"},
    {Einstellung::Bildminhoehe, u"Ansicht", u"Bildminhoehe", Basis::keine, u"2000"},
    {Einstellung::JPG_Faktor, u"Grafik", u"JPG-Faktor", Basis::keine, u"70"},
};

// Read at each call, so the defaults follow the current paths.
QString Basisordner(Basis basis) {
  switch (basis) {
    case Basis::Datenpfad: return Add_in_50::Datenpfad;
    case Basis::Addinpfad: return Add_in_50::Addinpfad;
    case Basis::keine: break;
  }
  return {};
}

}  // namespace

QString Einstellung_lesen(Einstellung einstellung) {
  // Linear search; a setting missing from the table gives an empty string.
  for (const Eintrag& eintrag : kEinstellungen)
    if (eintrag.einstellung == einstellung)
      return INI::Programmwert(QString::fromUtf16(eintrag.abschnitt), QString::fromUtf16(eintrag.schluessel),
                               Basisordner(eintrag.basis) + QString::fromUtf16(eintrag.vorgabe));
  return {};
}

}  // namespace Bilder
