// The merge choice: a merge button pressed merges the current source record into the similar
// target record beside it; released, the record is created new again when it stays chosen.
#include "datenfusion/auswahl.h"

#include "datenfusion/austausch/datensatzarten.h"

using namespace Qt::StringLiterals;

namespace {

qint64 Counter_der_Zeile(const controls::Grid& grid) {
  return Zuordnungstabelle::Counter_aus(grid.Value(grid.Row(), u"Counter"_s).toDouble());
}

}  // namespace

void Auswahl::Zuordnung_verbinden() {
  verschmelzencmd.on(&controls::Command::Click, [this](int index) { verschmelzencmd_Click(index); });
}

void Auswahl::verschmelzencmd_Click(int index) {
  // Page 2 pairs the source persons with the similar target persons; page 3 the records of
  // the selected tab with the similar target records of their kind.
  const int reiter = sevTab->SelectedTab();
  if (index != 0 && (reiter < 1 || reiter > static_cast<int>(Datensatzarten::Seite3().size()))) return;
  const Datensatzarten::Art& art = index == 0 ? Datensatzarten::Personen() : Datensatzarten::von_Reiter(reiter);
  const int fach = art.fach;
  controls::Grid& quelle = Datengrid[art.grid];
  controls::Grid& aehnliche = Datengrid[index == 0 ? 1 : 2];
  dao::Recordset& tabelle = art.Quelle();
  controls::Command& knopf = verschmelzencmd[index];

  if (knopf.Value()) {
    // Without a pair there is nothing to merge: the button stays released.
    if (quelle.Row() < 1 || aehnliche.Row() < 1) {
      knopf.setValue(false);
      return;
    }
    const qint64 quellcounter = Counter_der_Zeile(quelle);
    Zuordnung.setzen(fach, quellcounter, -Counter_der_Zeile(aehnliche));
    tabelle.setIndex(u"Counter"_s);
    tabelle.seek(u"="_s, {dao::Value(static_cast<double>(quellcounter))});
    // A source record deleted meanwhile is not there to be ticked.
    if (!tabelle.noMatch()) {
      tabelle.edit();
      tabelle.setValue(u"Druck"_s, true);
      tabelle.update();
      // The grid keeps its own copy of the rows: the tick shows at once, not at the next binding.
      if (quelle.GetCol(u"Druck"_s) != 0) quelle.setValue(quelle.Row(), u"Druck"_s, true);
    }
    quelle.Refresh();
    aehnliche.Refresh();
    aehnliche.setTag(QString::number(aehnliche.Row()));
    verschmelzen_Aussehen(index, true);
    return;
  }

  verschmelzen_Aussehen(index, false);
  if (quelle.Row() >= 1) {
    const qint64 quellcounter = Counter_der_Zeile(quelle);
    if (quellcounter <= Zuordnung.Grenze()) Zuordnung.setzen(fach, quellcounter, 0);
  }
  aehnliche.setTag({});
  if (index == 1) Datengrid[2].Refresh();
}
