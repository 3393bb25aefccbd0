#include "database/spaltenanzeige.h"

#include "platform/values/text_rules.h"

using namespace Qt::StringLiterals;

namespace Spaltenanzeige {
namespace {

using Datenbankmodul_50::Hostdatenbank;

// The field's name as a text, not a view: a view made a text at every look-up would cost an
// allocation per cell shown.
struct Spalte {
  dao::Recordset Hostdatenbank::*tabelle;
  QString feld;
};

const Spalte kStatus{&Hostdatenbank::rsStatus, u"Namen"_s};
const Spalte kNotiz{&Hostdatenbank::rsNotiz, u"Name"_s};
const Spalte kNamen{&Hostdatenbank::rsNamen, u"Namen"_s};
const Spalte kOrt{&Hostdatenbank::rsOrt, u"Name"_s};
const Spalte kStichwort{&Hostdatenbank::rsStichwort, u"Stichwort"_s};
const Spalte kDokument{&Hostdatenbank::rsDokument, u"listentext"_s};

// The field of the row with that key; the empty text when no row has it.
dao::Value nachschlagen(Hostdatenbank& stand, const Spalte& spalte, const dao::Value& schluessel) {
  dao::Recordset& tabelle = stand.*spalte.tabelle;
  tabelle.setIndex(u"Counter"_s);
  tabelle.seek(u"="_s, {schluessel});
  if (tabelle.noMatch()) return u""_s;
  return tabelle.value(spalte.feld);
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
