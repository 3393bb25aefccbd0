#pragma once
// What the explanation of a term shows, read from the lexicon apart from any window: the
// term, its unscrambled explanation, its sources, its categories and the terms it refers to,
// and the value of each placeholder of the layout template, in the order they are filled.

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

#include <QString>
#include <utility>
#include <vector>

namespace Erlaeuterung {

struct Angaben {
  QString Begriff;
  QString Erlaeuterung;
  QString Quellen;    // a line break before each source
  QString Vorkommen;  // the category names
  QString Siehe;      // main terms referred to, joined by ", "
  QString Weitere;    // the other terms referred to
};

// The term that `begriffe` (the table of terms) stands on. Sources are looked up in `quellen`,
// the terms referred to in `begriffe`, which is left standing elsewhere; an explanation is
// unscrambled with the key, and empty without one.
Angaben lesen(const dao::Database& lexikon, dao::Recordset& begriffe, dao::Recordset& quellen,
              const QString& schluessel);

// Each placeholder with its value, in the order they are filled; the line and title of an
// empty part are empty.
std::vector<std::pair<QString, QString>> Platzhalterwerte(const Angaben& angaben);

}  // namespace Erlaeuterung
