#include "datenfusion/austausch/freie_schluessel.h"

#include "datenfusion/austausch/abfragezeilen.h"

#include <cmath>
#include <unordered_set>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kGrobschritt = 200;
constexpr qint64 kRueckschritt = 20;

using Abfragezeilen::Schluesselwert;

}  // namespace

qint64 Schluesselsuche::suchen(const std::function<bool(qint64)>& vergeben) {
  // Every multiple of 200 below the last stop was taken and still is.
  qint64 k = grob_ > 0 ? grob_ : kGrobschritt;
  while (vergeben(k)) k += kGrobschritt;
  // The walk back from the same stop ends at the same taken key or at a higher one, which a
  // key added since took; below the old end nothing needs a look.
  // A fresh walk stops at the multiple of 200 below at the latest, or at 0.
  const qint64 untergrenze = k == grob_ ? zurueck_ : k - kGrobschritt - kRueckschritt;
  qint64 zurueck = k - kRueckschritt;
  while (zurueck > untergrenze && zurueck > 0 && !vergeben(zurueck)) zurueck -= kRueckschritt;
  // The keys between the same walk-back end and the last key found were taken and still are.
  qint64 fein = zurueck == zurueck_ && k == grob_ && gefunden_ > zurueck ? gefunden_ : zurueck + 1;
  while (vergeben(fein)) ++fein;
  grob_ = k;
  zurueck_ = zurueck;
  gefunden_ = fein;
  return fein;
}

qint64 Schluesselsuche::naechster(dao::Recordset& tabelle) {
  Abfragezeilen::Index_setzen(tabelle, u"Counter"_s);
  return suchen([&tabelle](qint64 k) {
    tabelle.seek(u"="_s, {Schluesselwert(k)});
    return !tabelle.noMatch();
  });
}

std::vector<qint64> Schluesselsuche::naechste(dao::Recordset& tabelle, size_t anzahl) {
  std::vector<qint64> schluessel;
  if (anzahl == 0) return schluessel;
  schluessel.push_back(naechster(tabelle));
  // Every later search looks only above the end of this one's walk back; the keys taken
  // there are read once and the searches go on in memory.
  std::unordered_set<qint64> vergeben{schluessel.front()};
  tabelle.seek(u">"_s, {Schluesselwert(std::max<qint64>(zurueck_, 0))});
  for (bool da = !tabelle.noMatch(); da; tabelle.moveNext(), da = !tabelle.eof()) {
    const double k = tabelle.value(u"Counter"_s).toDouble();
    if (k == std::floor(k)) vergeben.insert(static_cast<qint64>(k));
  }
  while (schluessel.size() < anzahl) {
    schluessel.push_back(suchen([&vergeben](qint64 k) { return vergeben.count(k) > 0; }));
    vergeben.insert(schluessel.back());
  }
  return schluessel;
}
