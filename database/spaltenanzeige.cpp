#include "database/spaltenanzeige.h"

#include "database/datenbankmodul_50.h"
#include "platform/values/text_rules.h"

using namespace Qt::StringLiterals;

namespace Spaltenanzeige {
namespace {

struct Spalte {
  dao::Recordset* tabelle;  // a table recordset of the open database
  QStringView feld;
};

constexpr Spalte kStatus{&Datenbankmodul_50::rsStatus, u"Namen"};
constexpr Spalte kNotiz{&Datenbankmodul_50::rsNotiz, u"Name"};
constexpr Spalte kOrt{&Datenbankmodul_50::rsOrt, u"Name"};
constexpr Spalte kStichwort{&Datenbankmodul_50::rsStichwort, u"Stichwort"};
constexpr Spalte kDokument{&Datenbankmodul_50::rsDokument, u"listentext"};

// The field of the row with that key; the empty text when no row has it.
dao::Value nachschlagen(const Spalte& spalte, const dao::Value& schluessel) {
  dao::Recordset& tabelle = *spalte.tabelle;
  tabelle.setIndex(u"Counter"_s);
  tabelle.seek(u"="_s, {schluessel});
  if (tabelle.noMatch()) return u""_s;
  return tabelle.value(spalte.feld.toString());
}

QString getrimmt(const Spalte& spalte, const dao::Value& schluessel) {
  return values::trimBlanks(nachschlagen(spalte, schluessel).toString()).toString();
}

}  // namespace

dao::Value Statuszeigen(const dao::Value& Index) { return nachschlagen(kStatus, Index); }
dao::Value Notizzeigen(const dao::Value& Index) { return nachschlagen(kNotiz, Index); }
QString Ortzeigen(const dao::Value& Index) { return getrimmt(kOrt, Index); }
QString Stichwortzeigen(const dao::Value& Index) { return getrimmt(kStichwort, Index); }
QString Dokumentzeigen(const dao::Value& Index) { return getrimmt(kDokument, Index); }

}  // namespace Spaltenanzeige
