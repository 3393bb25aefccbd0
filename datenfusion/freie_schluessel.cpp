#include "datenfusion/freie_schluessel.h"

#include "datenfusion/abfragezeilen.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kGrobschritt = 200;
constexpr qint64 kRueckschritt = 20;

}  // namespace

qint64 Schluesselsuche::naechster(dao::Recordset& tabelle) {
  Abfragezeilen::Index_setzen(tabelle, u"Counter"_s);
  const auto vergeben = [&tabelle](qint64 k) {
    tabelle.seek(u"="_s, {dao::Value::fromCurrencyUnits(k * dao::Value::kCurrencyScale)});
    return !tabelle.noMatch();
  };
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
