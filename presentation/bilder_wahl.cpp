// Choosing the picture of a host record through the host's picture chooser.
#include "presentation/bilder.h"

#include "database/datenbankmodul_50.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/named_control.h"
#include "presentation/bilder_intern.h"
#include "runtime/add_in_50.h"
#include "runtime/msgboxmodul.h"
#include "runtime/sprachemodul.h"

using namespace Qt::StringLiterals;

namespace Bilder {
namespace {

constexpr int kKeineBilder = 5226;
constexpr int kStilKritisch = 16;
constexpr int kStilOKAbbrechenKritisch = 273;
constexpr int kZusatzBildwahl = 10;
const QString kBildwahlform = u"Bildwahlform"_s;

}  // namespace

// With an empty rsBilder only the no-pictures message appears. Otherwise the form named
// Bildwahlform must be a Bildwahl; it gets the control, the calling form and the recordset before
// it is shown modally.
void Bildwahl_zeigen(forms::Form& form, forms::Control& ctl) {
  dao::Recordset& bilder = Datenbankmodul_50::rsBilder;
  if (bilder.recordCount() < 1) {
    Msgboxmodul::Meldung(Sprachemodul::Text_holen(kKeineBilder), kStilKritisch, Add_in_50::Programmname, {}, 0, 0,
                         {}, -2, kZusatzBildwahl);
    return;
  }
  forms::Form& wahl = forms::namedForm(kBildwahlform);
  auto* uebernahme = dynamic_cast<Bildwahl*>(&wahl);
  if (!uebernahme) forms::raiseError(forms::kNoSuchProperty, kBildwahlform + u".ctl"_s);
  uebernahme->uebernehmen(ctl, form, bilder);
  wahl.Show(forms::Form::kModal);
}

void Bild_waehlen(forms::Form& form, const QString& text) {
  auto& anker = forms::namedControl(form, u"Bildanker"_s);
  // Without pictures the anchor's Tag becomes "?" only when the user answers OK.
  if (Datenbankmodul_50::rsBilder.recordCount() < 1) {
    if (Msgboxmodul::Meldung(Sprachemodul::Text_holen(kKeineBilder), kStilOKAbbrechenKritisch,
                             Add_in_50::Programmname) == forms::kOK)
      anker.setTag(u"?"_s);
    return;
  }
  auto& bild = forms::namedControl<forms::Image>(form, u"Bild"_s);
  const qint64 vorher = Nummer(anker.Tag());
  forms::namedForm(kBildwahlform).setTag(text);
  Add_in_50::Hook_Bildwahl(kBildwahlform, 0, Nummer(bild.Tag()), 0);
  // The picture's Tag is read again after the hook. Only when its number differs from the anchor's
  // earlier number is the form marked changed and the picture shown, and either way the picture is
  // hidden while that number is 0.
  if (Nummer(bild.Tag()) != vorher) {
    Add_in_50::Hook_Formularstatus(true);
    Bild_anzeigen(form, Nummer(bild.Tag()));
  }
  bild.setVisible(Nummer(bild.Tag()) != 0);
}

}  // namespace Bilder
