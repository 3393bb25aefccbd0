// The row change of the record grids: the dispatch by grid, the row change of the two similar
// grids, the partner preselected from the key map, and the look of the merge buttons.
#include "datenfusion/allgemein.h"
#include "datenfusion/austausch/aehnlichkeit.h"
#include "datenfusion/auswahl.h"

#include "runtime/sprachemodul.h"

using namespace Qt::StringLiterals;

void Auswahl::verschmelzen_Aussehen(int index, bool verschmolzen) {
  controls::Command& knopf = verschmelzencmd[index];
  const forms::ImageList& icons16 = forms::form<Allgemein>().Icons16;
  knopf.setPicture(icons16.image(verschmolzen ? u"verschmolzen"_s : u"verschmelzen"_s).Picture());
  knopf.setCaption(Sprachemodul::Text_holen(verschmolzen ? u"1210 wird verscholzen"_s : u"1208 verschmelzen ?"_s));
  Knopf_einpassen(index);
}

void Auswahl::Knopf_einpassen(int index) {
  // The button stands on the similar grid's caption bar; its caption may take two lines.
  Datengrid[index == 0 ? 1 : 2].setCaptionHeight(verschmelzencmd[index].Height());
}

void Auswahl::Datengrid_RowChange(int index, int zeile) {
  // Before a target is chosen there is nothing to resemble and nothing to merge into.
  if (index != 1 && index != 2 && !Zieldatenbank.isValid()) {
    verschmelzencmd[index == 0 ? 0 : 1].setEnabled(false);
    return;
  }
  switch (index) {
    case 0: Personen_RowChange(zeile); break;
    case 1:
    case 2: Aehnliche_RowChange(index, zeile); break;
    default: Datensaetze_RowChange(index, zeile); break;
  }
}

void Auswahl::Aehnliche_RowChange(int index, int zeile) {
  const int k = index == 1 ? 0 : 1;
  controls::Command& knopf = verschmelzencmd[k];
  verschmelzen_Aussehen(k, false);
  knopf.setEnabled(true);
  knopf.setValue(false);
  // No row is no partner, whatever the Tag says.
  if (zeile > 0 && zeile == static_cast<int>(Aehnlichkeit::Zahl(Datengrid[index].Tag()))) {
    knopf.setValue(true);
    verschmelzen_Aussehen(k, true);
  }
  if (index == 2) knopf.setEnabled(Datengrid[2].Row() > 0);
}

void Auswahl::Partner_vorwaehlen(int knopfindex, const controls::Grid& quelle, int zeile, int fach) {
  controls::Command& knopf = verschmelzencmd[knopfindex];
  controls::Grid& aehnliche = Datengrid[knopfindex == 0 ? 1 : 2];
  // Released in look too: a button left looking pressed would promise a merge of a record
  // that has no partner.
  knopf.setValue(false);
  verschmelzen_Aussehen(knopfindex, false);
  aehnliche.setTag({});

  const qint64 counter = zeile < 1 ? 0 : quelle.Value(zeile, u"Counter"_s).toLongLong();
  const qint64 eintrag = Zuordnung.Eintrag(fach, counter);
  if (eintrag < 0) {
    for (int i = 1; i <= aehnliche.Rows(); ++i) {
      if (aehnliche.Value(i, u"Counter"_s).toLongLong() != -eintrag) continue;
      // The partner's own row change releases the button; it is pressed again after it.
      aehnliche.setRow(i);
      knopf.setValue(true);
      verschmelzen_Aussehen(knopfindex, true);
      aehnliche.setTag(QString::number(i));
      break;
    }
  }
  knopf.setEnabled(aehnliche.Row() > 0 && quelle.Row() > 0);
}
