#include "runtime/sprachemodul.h"

#include "platform/dao/engine.h"
#include "platform/system/folders.h"
#include "platform/values/text_rules.h"
#include "runtime/add_in_50.h"
#include "runtime/eigene_texte.h"

#include <QCoreApplication>
#include <limits>

using namespace Qt::StringLiterals;

namespace Sprachemodul {

dao::Database Sprachdatenbank;
dao::Recordset Sprachtabelle;
dao::Database Sprachdatenbank2;
dao::Recordset Sprachtabelle2;
QString aktuelleSprache2;

namespace {

const QString kTabelle = u"Languages"_s;
const QString kIndex = u"Counter"_s;
const QString kErsatzsprache = u"Deutsch"_s;
const QString kUnbekannt = u"???"_s;
const QString kLeer = u"XXX"_s;

QString vorhandeneDatei(const QString& pfad) {
  const QString gefunden = os::findIgnoringCase(pfad);
  return gefunden.isEmpty() ? pfad : gefunden;
}

// The tables close before the engine goes away at the end of the program.
void Sprachtabellen_schliessen() {
  for (dao::Recordset* tabelle : {&Sprachtabelle2, &Sprachtabelle})
    if (tabelle->isValid()) tabelle->close();
  for (dao::Database* datenbank : {&Sprachdatenbank2, &Sprachdatenbank})
    if (datenbank->isValid()) datenbank->close();
}

// The language field of the current row as text; Null reads as the empty text.
QString Feldtext(const dao::Recordset& tabelle, const QString& feld) {
  return tabelle.value(feld).toString();
}

// Steps 3 to 5 of the look-up; a database error leaves the result as it stands. False when
// no entry of the host's table was read (none under the number, or no table to seek in).
bool Eintrag_lesen(const dao::Value& schluessel, QString& ergebnis) {
  try {
    Sprachtabelle.seek(u"="_s, {schluessel});
    if (Sprachtabelle.noMatch()) return false;
    if (!Sprachtabelle.hasField(Add_in_50::aktuelleSprache)) return true;
    ergebnis = Feldtext(Sprachtabelle, Add_in_50::aktuelleSprache);
    if (ergebnis.isEmpty()) ergebnis = Feldtext(Sprachtabelle, kErsatzsprache);
  } catch (const std::exception&) {
    return false;
  }
  if (!Sprachdatenbank2.isValid() || aktuelleSprache2.isEmpty()) return true;
  try {
    if (Sprachtabelle2.index() != kIndex) Sprachtabelle2.setIndex(kIndex);
    Sprachtabelle2.seek(u"="_s, {schluessel});
    if (Sprachtabelle2.noMatch()) return true;
    const QString eigener = Feldtext(Sprachtabelle2, aktuelleSprache2);
    if (!eigener.isEmpty()) ergebnis = eigener;
  } catch (const std::exception&) {
  }
  return true;
}

}  // namespace

void Sprachdatenbank_oeffnen(const QString& pfad) {
  static const bool schliessenAmEnde = [] {
    qAddPostRoutine(Sprachtabellen_schliessen);
    return true;
  }();
  Q_UNUSED(schliessenAmEnde);

  dao::Workspace arbeitsbereich = dao::engine().defaultWorkspace();
  Sprachdatenbank = arbeitsbereich.openDatabase(vorhandeneDatei(pfad));
  Sprachtabelle = Sprachdatenbank.openRecordset(kTabelle, dao::RecordsetType::Table);
  Sprachtabelle.setIndex(kIndex);

  const QString eigene = os::findIgnoringCase(Add_in_50::Datenpfad + u"/language2.mdb"_s);
  if (eigene.isEmpty()) return;
  Sprachdatenbank2 = arbeitsbereich.openDatabase(eigene);
  Sprachtabelle2 = Sprachdatenbank2.openRecordset(kTabelle, dao::RecordsetType::Table);
}

QString Text_holen(const QString& text) {
  QStringView ziffern = values::leadingDigits(text);
  while (ziffern.startsWith(u'0')) ziffern = ziffern.sliced(1);
  if (ziffern.isEmpty()) return {};

  QString ergebnis = kUnbekannt;
  bool passt = false;
  const qint64 nummer = ziffern.size() <= 10 ? ziffern.toLongLong(&passt) : 0;
  passt = passt && nummer <= std::numeric_limits<int>::max();
  // A number beyond a whole number's range goes to the engine as text, which converts it to
  // the key's type or finds nothing.
  const bool gelesen = Eintrag_lesen(passt ? dao::Value(int(nummer)) : dao::Value(ziffern.toString()), ergebnis);
  // A host's table laid out by anything but our kit lacks our own texts; an entry it does
  // carry (the kit's, or one a user translated) wins.
  if (!gelesen && passt)
    ergebnis = Eigener_Text_holen(int(nummer), Add_in_50::aktuelleSprache).value_or(ergebnis);

  Platzhalter_ersetzen(ergebnis);
  const QStringView getrimmt = values::trimBlanks(ergebnis);
  if (getrimmt.isEmpty()) return u"??"_s + ziffern.toString() + u"??"_s;
  if (getrimmt == kLeer) return {};
  return ergebnis;
}

void Platzhalter_ersetzen(QString& text) {
  if (!text.contains(u'#')) return;
  text.replace(u"#PROGNAME#"_s, Add_in_50::Programmname);
  text.replace(u"#APPNAME#"_s, Add_in_50::Programmname);
  text.replace(u"#APPPATH#"_s, Add_in_50::Addinpfad);
  text.replace(u"#MAINPATH#"_s, Add_in_50::Programmpfad);
}

QString Text_holen(int nummer) { return Text_holen(QString::number(nummer)); }

QString Verzeichnis_ermitteln(const QString& pfad) {
  const qsizetype trenner = pfad.lastIndexOf(u'/');
  return trenner < 0 ? QString() : pfad.left(trenner);
}

}  // namespace Sprachemodul
