#pragma once
// The free keys of one transfer. Each search gives exactly the key that
// `Datensatz_50::freien_Counter_suchen` gives on the table as it stands, but goes on from
// where the last search of the table stopped instead of walking up from 0 each time; without
// that, a transfer of many records costs the square of their number.
//
// That holds only while the table's keys are never removed: inside the transfer's
// transaction nothing removes any and other programs cannot write. A rollback removes keys,
// so the searches live for one run and are dropped with it.

#include "platform/dao/recordset.h"

#include <QString>
#include <functional>
#include <map>
#include <vector>

class Schluesselsuche {
 public:
  // A free key of the table, as the host's search finds it; the current index becomes "Counter".
  qint64 naechster(dao::Recordset& tabelle);
  // The keys of so many searches, each key taken before the next search, as the creation
  // of records takes them; the caller adds them all before the table sees another write.
  // The table is read once, from where the searches stop, instead of once per key.
  std::vector<qint64> naechste(dao::Recordset& tabelle, size_t anzahl);

 private:
  qint64 suchen(const std::function<bool(qint64)>& vergeben);

  // Where the last search stopped: the free multiple of 200 that ended the coarse walk up, the
  // taken key (or 0) that ended the walk back, and the key found. 0: no search yet.
  qint64 grob_ = 0;
  qint64 zurueck_ = 0;
  qint64 gefunden_ = 0;
};

// One search per target table, by the table's name.
class Freie_Schluessel {
 public:
  qint64 naechster(dao::Recordset& tabelle) { return suchen_[tabelle.name()].naechster(tabelle); }
  std::vector<qint64> naechste(dao::Recordset& tabelle, size_t anzahl) {
    return suchen_[tabelle.name()].naechste(tabelle, anzahl);
  }

 private:
  std::map<QString, Schluesselsuche> suchen_;
};
