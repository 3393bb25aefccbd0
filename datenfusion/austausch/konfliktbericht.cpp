// The conflict report of a merge, stored in the target as a marked keyword attached to the
// merged record, where the user finds it among the marked keywords and at the record.
#include "datenfusion/austausch/verschmelzen.h"

#include "database/datensatz_50.h"
#include "database/personenname.h"
#include "database/spaltenanzeige.h"
#include "datenfusion/austausch/abfragezeilen.h"
#include "datenfusion/austausch/austausch.h"
#include "datenfusion/austausch/ereignis_kurztext.h"
#include "datenfusion/austausch/freie_schluessel.h"
#include "datenfusion/austausch/verschmelzregeln.h"
#include "platform/richtext/text.h"
#include "platform/values/clock.h"
#include "platform/values/text_rules.h"
#include "runtime/sprachemodul.h"

using namespace Qt::StringLiterals;

namespace Verschmelzen {
namespace {

using Abfragezeilen::Schluesselwert;

// The width of the keyword's title field.
constexpr int kTitellaenge = 255;

QString Text_von(const dao::Recordset& satz, const QString& feld) { return satz.value(feld).toString(); }

// The one-line text of the merged target event, with its place and persons in the target.
QString Ereignistitel(Austausch& austausch, const dao::Recordset& ereignis) {
  qint64 person = 0, partner = 0;
  QString grund = Text_von(ereignis, u"Grund"_s);
  QString ort = Spaltenanzeige::Ortzeigen(austausch.Ziel, ereignis.value(u"Ort"_s));
  return Ereignis_kurztext(austausch.Ziel, person, ereignis.value(u"Art"_s).toInt(), Text_von(ereignis, u"Kurztext"_s),
                           grund, ort, partner, ereignis.value(u"Counter"_s).toLongLong())
      .left(50);
}

// Text 1230 naming the merged record from the row in hand: a person by its list line with
// dates, an event by its one-line text, every other kind by its name field.
QString Titel(Austausch& austausch, const dao::Recordset& ziel, char16_t buchstabe) {
  QString name;
  if (buchstabe == u'D')
    name = AllgemeineModule::Personenzeile(ziel, -1);
  else if (buchstabe == u'E')
    name = Ereignistitel(austausch, ziel);
  else
    name = values::trimBlanks(Text_von(ziel, QString::fromUtf16(Verschmelzregeln::Regel_von(buchstabe)->Namensfeld)))
               .toString();
  QString titel = Sprachemodul::Text_holen(1230).replace(u"###"_s, name).left(kTitellaenge);
  // The field takes no empty text; the host stores a blank for none.
  return titel.isEmpty() ? u" "_s : titel;
}

}  // namespace

void fehlerspeichern(Austausch& austausch, const QString& bericht, const dao::Recordset& ziel, char16_t buchstabe) {
  if (bericht == Sprachemodul::Text_holen(1229)) return;
  const QString titel = Titel(austausch, ziel, buchstabe);
  // Stored as the keyword's rich text, as a box writes the report it was given.
  const QString text = richtext::writeContent(richtext::readContent(bericht));

  // Setting the index or seeking discards a pending edit: a merged keyword keeps its own one.
  const bool eigene = buchstabe == u'S';
  dao::Recordset stichwoerter = eigene ? austausch.Ziel.Datenbank.openRecordset(u"Stichwort"_s, dao::RecordsetType::Table)
                                       : austausch.Ziel.rsStichwort;
  // Inside a transfer the run's search gives the same key without walking up from 0 again.
  const qint64 counter = austausch.Schluessel_des_Laufs ? austausch.Schluessel_des_Laufs->naechster(stichwoerter)
                                                        : Datensatz_50::freien_Counter_suchen(stichwoerter);
  const QDateTime jetzt = values::now();
  stichwoerter.addNew();
  stichwoerter.setValue(u"Counter"_s, Schluesselwert(counter));
  stichwoerter.setValue(u"Stichwort"_s, titel);
  stichwoerter.setValue(u"Text"_s, text);
  stichwoerter.setValue(u"erfasst"_s, jetzt);
  stichwoerter.setValue(u"geaendert"_s, jetzt);
  stichwoerter.setValue(u"OberStichwort"_s, Schluesselwert(0));
  stichwoerter.setValue(u"Markierung"_s, true);
  stichwoerter.setValue(u"Marker"_s, 0);
  stichwoerter.setValue(u"Druck"_s, false);
  stichwoerter.update();
  if (eigene) stichwoerter.close();

  dao::Recordset& verweise = austausch.Ziel.rsStichwort_DS;
  verweise.addNew();
  verweise.setValue(u"Quelle"_s, ziel.value(u"Counter"_s));
  verweise.setValue(u"Ziel"_s, Schluesselwert(counter));
  verweise.setValue(u"Ursprung"_s, QString(QChar(buchstabe)));
  verweise.update();
}

}  // namespace Verschmelzen
