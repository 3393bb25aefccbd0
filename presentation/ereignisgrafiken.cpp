#include "presentation/ereignisgrafiken.h"

#include "database/datenbankmodul_50.h"
#include "platform/dao/error_text.h"
#include "platform/forms/picture.h"
#include "platform/system/folders.h"
#include "presentation/lesbares_bild.h"
#include "runtime/add_in_50.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace Add_in_50 {
namespace {

struct Durchgang {
  QStringView suffix;
  QStringView ersatz;  // below the host program folder
};

constexpr Durchgang kDurchgaenge[] = {
    {u"", u"/prog/unbekannt.ico"},
    {u"-SW", u"/prog/unbekannt-sw.ico"},
};

// The master event types of the user's language in ascending number. The language comes
// from the settings, so it only ever names a table; it never becomes part of a statement.
dao::Recordset Ereignisarten_oeffnen() {
  const dao::Database& datei = Datenbankmodul_50::Ereignisdatenbank;
  if (!datei.hasTable(aktuelleSprache)) dao::raise(dao::err::TableNotFound, {aktuelleSprache});
  dao::Recordset arten = datei.openRecordset(aktuelleSprache, dao::RecordsetType::Table);
  arten.setIndex(u"Index"_s);
  arten.moveFirst();  // the row current before the index was set may stand anywhere in it
  return arten;
}

QString Typschluessel(const dao::Recordset& arten, QStringView suffix) {
  QString schluessel = QString::number(arten.value(u"Index"_s).toInt());
  schluessel.append(suffix).append(u".ICO");
  return schluessel;
}

// The sign right-aligned in 10 characters (a longer one keeps its last 10), then the name.
QString Bildtext(const QString& zeichen, const QString& name) {
  const QString feld = zeichen.size() > 10 ? zeichen.right(10) : zeichen.rightJustified(10, u' ');
  return feld + name;
}

}  // namespace

void Ereignisgrafiken_laden(forms::ImageList& Icons16) {
  dao::Recordset& typen = Datenbankmodul_50::rsEreignisdb;
  typen.setIndex(u"Index"_s);
  for (const Durchgang& durchgang : kDurchgaenge) {
    const forms::Picture ersatz =
        lesbaresBild(Programmpfad + durchgang.ersatz.toString()).value_or(forms::Picture());
    dao::Recordset arten = Ereignisarten_oeffnen();
    for (; !arten.eof(); arten.moveNext()) {
      typen.seek(u"="_s, {arten.value(u"Index"_s)});
      const QString name = (typen.noMatch() ? arten : typen).value(u"Art"_s).toString();
      const QString schluessel = Typschluessel(arten, durchgang.suffix);
      std::optional<forms::Picture> bild = lesbaresBild(Datenpfad + u"/Ereignisgrafiken/"_s + schluessel);
      if (!bild) bild = lesbaresBild(Programmpfad + u"/bmp/Ereignisse/"_s + schluessel);
      Icons16.Add(schluessel, bild.value_or(ersatz))
          .setTag(Bildtext(arten.value(u"txtzeichen"_s).toString(), name));
    }
    arten.close();
  }
}

void Grid_Icons_setzen(forms::ImageList& Icons16, controls::Grid& grid) {
  controls::GridIcons& icons = grid.Icons();
  icons.Add(Icons16.image(u"Filter"_s).Picture(), u"Filter"_s);
  icons.Add(Icons16.image(u"Bild2"_s).Picture(), u"Bild"_s);
  dao::Recordset arten = Ereignisarten_oeffnen();
  for (; !arten.eof(); arten.moveNext()) {
    const QString schluessel = Typschluessel(arten, u"");
    icons.Add(Icons16.image(schluessel).Picture(), schluessel);
  }
  arten.close();
}

}  // namespace Add_in_50
