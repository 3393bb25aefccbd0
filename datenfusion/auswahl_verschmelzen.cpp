// The nine merges the transfer calls, each with the hidden rich-text boxes of `Allgemein`, and
// the storing of their conflict report.
#include "datenfusion/allgemein.h"
#include "datenfusion/auswahl.h"
#include "datenfusion/austausch/verschmelzen.h"

#include "platform/forms/errors.h"

namespace {

const struct {
  Auswahl::Verschmelzroutine Auswahl::*routine;
  char16_t buchstabe;
} kRoutinen[] = {
    {&Auswahl::verschmelze_Daten, u'D'},     {&Auswahl::verschmelze_Ereignisse, u'E'},
    {&Auswahl::verschmelze_Namen, u'N'},     {&Auswahl::verschmelze_Orte, u'O'},
    {&Auswahl::verschmelze_Dokumente, u'U'}, {&Auswahl::verschmelze_Adressen, u'A'},
    {&Auswahl::verschmelze_Bilder, u'B'},    {&Auswahl::verschmelze_Notizen, u'R'},
    {&Auswahl::verschmelze_Stichwoerter, u'S'},
};

Verschmelzen::Textkaesten Kaesten() {
  Allgemein& allgemein = forms::form<Allgemein>();
  return {allgemein.RTFtext, allgemein.RTFtext2};
}

}  // namespace

void Auswahl::Verschmelzung_verbinden() {
  for (const auto& r : kRoutinen)
    this->*r.routine = [this, buchstabe = r.buchstabe](const dao::Recordset& quelle, dao::Recordset& ziel) {
      Fehlertext = Verschmelzen::zusammenfuehren(austausch, Kaesten(), buchstabe, quelle, ziel);
      fehlerspeichern(Fehlertext, quelle, ziel, QString(QChar(buchstabe)));
    };
}

void Auswahl::fehlerspeichern(const QString& Fehlertext, const dao::Recordset& /*quelle*/, const dao::Recordset& ziel,
                              const QString& Art) {
  if (Art.size() != 1) forms::raiseError(forms::kInvalidProcedureCall, Art);
  Verschmelzen::fehlerspeichern(austausch, Kaesten().RTFtext, Fehlertext, ziel, Art.front().unicode());
}
