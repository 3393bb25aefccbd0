#include "database/datenbankmodul_50.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace Datenbankmodul_50 {
namespace {

// The fields a copied type takes from the master row; the sort position stays empty.
constexpr QStringView kUebernommen[] = {
    u"Index",         u"Art",        u"Text_vor", u"Text_nach", u"Level",   u"GedTag",
    u"personenarten", u"maxhauptpersonen", u"Ereignisgrund", u"txtzeichen", u"mainindex", u"ortpos",
};

bool in_Ereignisdb(int art) {
  rsEreignisdb.setIndex(u"Index"_s);
  rsEreignisdb.seek(u"="_s, {dao::Value::fromInteger(art)});
  return !rsEreignisdb.noMatch();
}

bool Stammart_finden(int art) {
  rsEreignisarten_Deutsch.findFirst(u"Index = "_s + QString::number(art));
  return !rsEreignisarten_Deutsch.noMatch();
}

}  // namespace

void Ereignisart_kopieren() {
  rsEreignisdb.addNew();
  for (QStringView feld : kUebernommen)
    rsEreignisdb.setValue(feld.toString(), rsEreignisarten_Deutsch.value(feld.toString()));
  rsEreignisdb.update();
}

void Ereignisart_sicherstellen(qint16 Art) {
  if (in_Ereignisdb(Art)) return;
  if (!Stammart_finden(Art)) return;
  Ereignisart_kopieren();
  // Up the chain of main types to a main type (-1) or a gap; a chain that comes back to a
  // type already seen ends there instead of running on for ever.
  QSet<int> gesehen{Art};
  for (;;) {
    const dao::Value haupt = rsEreignisarten_Deutsch.value(u"mainindex"_s);
    if (haupt.isNull() || haupt.toInt() == -1) return;
    const int hauptart = haupt.toInt();
    if (gesehen.contains(hauptart) || !Stammart_finden(hauptart)) return;
    gesehen.insert(hauptart);
    if (!in_Ereignisdb(hauptart)) Ereignisart_kopieren();
  }
}

}  // namespace Datenbankmodul_50
