// The merge choice: a merge button pressed merges the current source record into the similar
// target record beside it; released, the record is created new again when it stays chosen.
#include "datenfusion/auswahl.h"

#include "database/datenbankmodul_50.h"

#include <iterator>

using namespace Qt::StringLiterals;
namespace db = Datenbankmodul_50;

namespace {

// The source tables of the page-3 tabs 1 to 8, in tab order.
dao::Recordset* const kReitertabellen[] = {&db::rsEreignis, &db::rsNamen, &db::rsOrt,   &db::rsDokument,
                                           &db::rsAdressen, &db::rsBilder, &db::rsNotiz, &db::rsStichwort};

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
  if (index != 0 && (reiter < 1 || reiter > static_cast<int>(std::size(kReitertabellen)))) return;
  const int fach = index == 0 ? 1 : reiter + 2;
  controls::Grid& quelle = Datengrid[index == 0 ? 0 : reiter + 2];
  controls::Grid& aehnliche = Datengrid[index == 0 ? 1 : 2];
  dao::Recordset& tabelle = index == 0 ? db::rsDaten : *kReitertabellen[reiter - 1];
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
