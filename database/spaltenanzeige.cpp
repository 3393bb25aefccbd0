#include "database/spaltenanzeige.h"

#include "platform/values/text_rules.h"

using namespace Qt::StringLiterals;

namespace Spaltenanzeige {
namespace {

using Datenbankmodul_50::Hostdatenbank;

struct Spalte {
  dao::Recordset Hostdatenbank::*tabelle;
  QStringView feld;
};

constexpr Spalte kStatus{&Hostdatenbank::rsStatus, u"Namen"};
constexpr Spalte kNotiz{&Hostdatenbank::rsNotiz, u"Name"};
constexpr Spalte kNamen{&Hostdatenbank::rsNamen, u"Namen"};
constexpr Spalte kOrt{&Hostdatenbank::rsOrt, u"Name"};
constexpr Spalte kStichwort{&Hostdatenbank::rsStichwort, u"Stichwort"};
constexpr Spalte kDokument{&Hostdatenbank::rsDokument, u"listentext"};

// The field of the row with that key; the empty text when no row has it.
dao::Value nachschlagen(Hostdatenbank& stand, const Spalte& spalte, const dao::Value& schluessel) {
  dao::Recordset& tabelle = stand.*spalte.tabelle;
  tabelle.setIndex(u"Counter"_s);
  tabelle.seek(u"="_s, {schluessel});
  if (tabelle.noMatch()) return u""_s;
  return tabelle.value(spalte.feld.toString());
}

QString getrimmt(Hostdatenbank& stand, const Spalte& spalte, const dao::Value& schluessel) {
  return values::trimBlanks(nachschlagen(stand, spalte, schluessel).toString()).toString();
}

}  // namespace

dao::Value Statuszeigen(Hostdatenbank& stand, const dao::Value& Index) { return nachschlagen(stand, kStatus, Index); }
dao::Value Notizzeigen(Hostdatenbank& stand, const dao::Value& Index) { return nachschlagen(stand, kNotiz, Index); }
dao::Value Namenzeigen(Hostdatenbank& stand, const dao::Value& Index) { return nachschlagen(stand, kNamen, Index); }
QString Ortzeigen(Hostdatenbank& stand, const dao::Value& Index) { return getrimmt(stand, kOrt, Index); }
QString Stichwortzeigen(Hostdatenbank& stand, const dao::Value& Index) { return getrimmt(stand, kStichwort, Index); }
QString Dokumentzeigen(Hostdatenbank& stand, const dao::Value& Index) { return getrimmt(stand, kDokument, Index); }

}  // namespace Spaltenanzeige
