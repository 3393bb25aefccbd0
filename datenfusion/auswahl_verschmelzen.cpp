// The nine merges the transfer calls, each the engine's routine of its kind; a test puts a
// routine of its own in place of one to watch the merges of the window's run.
#include "datenfusion/auswahl.h"
#include "datenfusion/austausch/verschmelzen.h"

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

}  // namespace

void Auswahl::Verschmelzung_verbinden() {
  for (const auto& r : kRoutinen)
    this->*r.routine = [this, routine = Verschmelzen::Verschmelzroutine_von(r.buchstabe)](const dao::Recordset& quelle,
                                                                                          dao::Recordset& ziel) {
      routine(austausch, quelle, ziel);
    };
}
