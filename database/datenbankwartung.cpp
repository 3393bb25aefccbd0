// Repair and compaction of a host database file. Only the host program itself does them; in
// every other program the open's calls change and show nothing.
#include "database/datenbankmodul_50.h"

#include "platform/dao/engine.h"
#include "platform/dao/error.h"
#include "platform/forms/app.h"
#include "platform/forms/form.h"
#include "platform/forms/mouse_pointer.h"
#include "runtime/meldungskomponente.h"
#include "runtime/sprachemodul.h"

#include <QScopeGuard>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace Datenbankmodul_50 {
namespace {

// The host's executable names, compared exactly.
const QStringList kHostprogramme{u"kv50"_s, u"Kinvalo"_s, u"Linnaro"_s};

const QString kZeilenende = u"\r\n"_s;

// Shown with the screen's pointer on the default, which comes back afterwards.
void Fehler_melden(const char16_t* schluessel, const QString& meldung) {
  const int zeiger = forms::Screen::MousePointer();
  forms::Screen::setMousePointer(forms::Form::kDefault);
  const auto zurueck = qScopeGuard([zeiger] { forms::Screen::setMousePointer(zeiger); });
  Meldungskomponente::Meldung_mit_Checkbox(QString::fromUtf16(schluessel), meldung);
}

void reparieren(const QString& Ordner, const QString& Datei) {
  if (!ist_Hostprogramm()) return;
  const QString pfad = Ordner + u'/' + Datei;
  try {
    dao::engine().repairDatabase(pfad);
  } catch (const os::Error& fehler) {
    QString meldung = Sprachemodul::Text_holen(1257);
    if (fehler.number() != dao::err::FileInUse) {
      meldung = Sprachemodul::Text_holen(1258) + kZeilenende + fehler.text();
      meldung.replace(u"###"_s, kZeilenende + pfad + kZeilenende);
    }
    Fehler_melden(Meldungskomponente::kReparieren, meldung);
  }
}

void komprimieren(const QString& Ordner, const QString& Datei) {
  if (!ist_Hostprogramm()) return;
  try {
    dao::engine().compactInPlace(Ordner + u'/' + Datei);
  } catch (const os::Error& fehler) {
    QString meldung = Sprachemodul::Text_holen(1256);
    Fehler_melden(Meldungskomponente::kKomprimieren, meldung.replace(u"##ERR##"_s, fehler.text()));
  }
}

}  // namespace

std::function<void(const QString&, const QString&)> Datenbank_reparieren = reparieren;
std::function<void(const QString&, const QString&)> Datenbank_komprimieren = komprimieren;

bool ist_Hostprogramm() { return kHostprogramme.contains(forms::App::EXEName()); }

}  // namespace Datenbankmodul_50
