/*
 * Builds an event's one-line text. With an event counter, it first resolves the person and partner
 * from the event's links, then reads the type's texts and joins everything with the names. The
 * type lookup moves the shared rsEreignisarten_Deutsch recordset's position.
 */
#include "datenfusion/austausch/ereignis_kurztext.h"

#include "database/ereignis_ehepartner.h"
#include "database/personenname.h"
#include "datenfusion/austausch/abfragezeilen.h"
#include "platform/system/raise_error.h"
#include "platform/values/text_rules.h"

using namespace Qt::StringLiterals;

namespace {

QString getrimmt(const QString& text) { return values::trimBlanks(text).toString(); }

// The first person linked to the event with exactly "d"; the person given when there is none.
qint64 erste_Person(dao::Database& datenbank, qint64 person, qint64 ereignis) {
  // The links come in no stated order, so the first "d" row the engine returns wins.
  dao::Recordset links = datenbank.openRecordset(u"SELECT Quelle, Ursprung FROM Ereignis_DS WHERE Ziel = ?"_s,
                                                 {Abfragezeilen::Schluesselwert(ereignis)});
  for (; !links.eof(); links.moveNext())
    if (links.value(u"Ursprung"_s).toString() == u"d"_s) return links.value(u"Quelle"_s).toLongLong();
  return person;
}

struct Typtexte {
  QString vor, nach, grund;
};

Typtexte Typtexte_von(int art) {
  Typtexte texte;
  dao::Recordset& arten = Datenbankmodul_50::rsEreignisarten_Deutsch;
  arten.findFirst(u"Index = "_s + QString::number(art));
  if (arten.noMatch()) return texte;
  // A type row with a part that cannot be read still gives the others.
  os::ignoreErrors([&] { texte.vor = getrimmt(arten.value(u"Text_vor"_s).toString()) + u' '; });
  os::ignoreErrors([&] { texte.nach = u' ' + getrimmt(arten.value(u"Text_nach"_s).toString()); });
  os::ignoreErrors([&] { texte.grund = getrimmt(arten.value(u"Ereignisgrund"_s).toString()); });
  return texte;
}

}  // namespace

QString Ereignis_kurztext(Datenbankmodul_50::Hostdatenbank& stand, qint64& Person_counter, int Ereignis_art,
                          const QString& Kurztext, QString& Grund, QString& Ort, qint64& ehepartner_counter,
                          qint64 ereignis_counter) {
  // With counter 0, the caller's person and partner pass through unchanged and are used as given.
  if (ereignis_counter != 0) {
    Person_counter = erste_Person(stand.Datenbank, Person_counter, ereignis_counter);
    ehepartner_counter = Datenbankmodul_50::ereignis_ehepartner(stand.Datenbank, Person_counter, ereignis_counter, false);
  }
  // No person gives "?" in the person's place.
  const QString person = Person_counter == 0
                             ? u"?"_s
                             : AllgemeineModule::Personenname(stand, Abfragezeilen::Schluesselwert(Person_counter), 0);
  const Typtexte typ = Typtexte_von(Ereignis_art);
  Ort = getrimmt(Ort);
  if (!Ort.isEmpty()) Ort = u" in "_s + Ort;
  Grund = getrimmt(Grund);
  // Reason "Unfall" with type reason "wegen" gives " wegen Unfall". An unknown type leaves two
  // blanks before the reason.
  if (!Grund.isEmpty()) Grund = u' ' + typ.grund + u' ' + Grund;
  QString text = typ.vor + person + Ort + typ.nach;
  if (ehepartner_counter != 0)
    text += u' ' + AllgemeineModule::Personenname(stand, Abfragezeilen::Schluesselwert(ehepartner_counter), 0);
  // The short text always follows a blank, even when it is empty.
  return text + Grund + u' ' + Kurztext;
}
