/*
 * Turns the style code and check-box arguments into a platform message-box request and shows it
 * through the dialog seam. The check box's resulting state is kept on the instance.
 * Meldung_mit_Checkbox reads that state after zeigen and stores it under "Msgboxen", so a cleared
 * box stops the message next time.
 */
#include "runtime/meldungskomponente.h"

#include "platform/forms/dialogs.h"
#include "platform/values/text_rules.h"
#include "runtime/add_in_50.h"
#include "runtime/ini.h"
#include "runtime/sprachemodul.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace Meldungskomponente {
namespace {

constexpr int kInformation = 71;  // information icon, OK
const QString kAbschnitt = u"Msgboxen"_s;

}  // namespace

int Meldungsbox::zeigen(const QString& meldung, int stil, const QString& titel,
                        const QString& /*hilfedatei*/, int /*hilfekontext*/, qint16 checkbox_zeigen,
                        const QString& checkbox_text, int checkbox_status, int /*zusatz*/,
                        const forms::Picture& /*bild*/) {
  // An empty title falls back to the application's name.
  const QString angezeigt = titel.isEmpty() ? QCoreApplication::applicationName() : titel;
  forms::MessageBoxRequest anfrage = forms::MessageBoxRequest::fromStyle(meldung, stil, angezeigt);
  anfrage.checkBoxShown = checkbox_zeigen != 0;
  anfrage.checkBoxCaption = checkbox_text;
  anfrage.checkBoxState = checkbox_status;
  const forms::MessageBoxAnswer antwort = forms::dialogs().messageBox(anfrage);
  // A shown box stores 1 only when the answer's state is 1, and 0 otherwise; a hidden one keeps
  // the caller's value.
  checkboxStatus_ = anfrage.checkBoxShown ? (antwort.checkBoxState == 1 ? 1 : 0) : checkbox_status;
  return antwort.button;
}

void Meldung_mit_Checkbox(const QString& schluessel, const QString& meldung) {
  const QString datei = Add_in_50::Datenpfad + u"/programm.ini"_s;
  // A missing key defaults to "1", so the message shows the first time; a stored 0, or a value
  // that is no number, skips it.
  if (values::wholeNumber(INI::Wert_lesen(datei, kAbschnitt, schluessel, u"1"_s)) != 1) return;
  Meldungsbox box;
  // -1 is non-zero, so the check box shows, and it starts ticked (1).
  box.zeigen(meldung, kInformation, Add_in_50::Programmname, {}, 0, -1,
             Sprachemodul::Text_holen(u"485 Meldung weiterhin anzeigen"_s), 1, 0, {});
  // Stores "1" or "0", which the check above reads next time.
  INI::Wert_schreiben(datei, kAbschnitt, schluessel, QString::number(box.Checkboxstatus()));
}

}  // namespace Meldungskomponente
