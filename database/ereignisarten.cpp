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

bool in_Ereignisdb(dao::Recordset& ereignisdb, int art) {
  ereignisdb.setIndex(u"Index"_s);
  ereignisdb.seek(u"="_s, {dao::Value::fromInteger(art)});
  return !ereignisdb.noMatch();
}

bool Stammart_finden(int art) {
  rsEreignisarten_Deutsch.findFirst(u"Index = "_s + QString::number(art));
  return !rsEreignisarten_Deutsch.noMatch();
}

}  // namespace

void Ereignisart_kopieren() { Ereignisart_kopieren(Modulstand); }

void Ereignisart_kopieren(Hostdatenbank& stand) {
  dao::Recordset& ereignisdb = stand.rsEreignisdb;
  ereignisdb.addNew();
  for (QStringView feld : kUebernommen)
    ereignisdb.setValue(feld.toString(), rsEreignisarten_Deutsch.value(feld.toString()));
  ereignisdb.update();
}

void Ereignisart_sicherstellen(qint16 Art) { Ereignisart_sicherstellen(Modulstand, Art); }

void Ereignisart_sicherstellen(Hostdatenbank& stand, qint16 Art) {
  if (in_Ereignisdb(stand.rsEreignisdb, Art)) return;
  if (!Stammart_finden(Art)) return;
  Ereignisart_kopieren(stand);
  // Up the chain of main types to a main type (-1) or a gap; a chain that comes back to a
  // type already seen ends there instead of running on for ever.
  QSet<int> gesehen{Art};
  for (;;) {
    const dao::Value haupt = rsEreignisarten_Deutsch.value(u"mainindex"_s);
    if (haupt.isNull() || haupt.toInt() == -1) return;
    const int hauptart = haupt.toInt();
    if (gesehen.contains(hauptart) || !Stammart_finden(hauptart)) return;
    gesehen.insert(hauptart);
    if (!in_Ereignisdb(stand.rsEreignisdb, hauptart)) Ereignisart_kopieren(stand);
  }
}

}  // namespace Datenbankmodul_50
