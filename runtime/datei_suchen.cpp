// Finding a file by its name below a folder, and the search for a file that was moved.
#include "runtime/dateienmodul.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/mouse_pointer.h"
#include "platform/system/folders.h"
#include "platform/system/mounts.h"
#include "platform/system/tree_search.h"
#include "platform/values/text_rules.h"
#include "runtime/add_in_50.h"
#include "runtime/dateienmodul_pfade.h"
#include "runtime/ini.h"
#include "runtime/msgboxmodul.h"
#include "runtime/sprachemodul.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace Dateienmodul {
namespace {

constexpr int kFrageNichtGefunden = 1700;
constexpr int kOKAbbrechenAusrufSchaltflaeche2 = 305;
constexpr int kZusatz = 10;

// The hourglass while it lives, the default pointer afterwards, also after an error.
class Sanduhr {
 public:
  Sanduhr() { forms::Screen::setMousePointer(forms::Form::kHourglass); }
  ~Sanduhr() { forms::Screen::setMousePointer(forms::Form::kDefault); }
  Sanduhr(const Sanduhr&) = delete;
  Sanduhr& operator=(const Sanduhr&) = delete;
};

// Position of the last separator of either kind, or -1: for "a/b\c.jpg" it is 3, so the caller's
// +1 keeps "c.jpg".
qsizetype letzterTrenner(const QString& pfad) {
  return qMax(pfad.lastIndexOf(u'/'), pfad.lastIndexOf(u'\\'));
}

// The roots of every file system with the user's files, in the table's order.
QStringList alleDateisysteme() {
  // A mount table that cannot be read gives no roots, so the search of every file system then
  // finds nothing.
  QStringList wurzeln;
  for (const os::Mount& einhaengung : os::readMountTable(Mounttabelle).value_or(std::vector<os::Mount>{}))
    if (os::holdsUserFiles(einhaengung)) wurzeln << einhaengung.mountPoint;
  return wurzeln;
}

}  // namespace

// The default search; with the flag set it does not cross into other mounted file systems below
// the root.
Baumsuche Suche = [](const QString& wurzel, const QString& dateiname, bool einDateisystem) {
  return os::findInTree(wurzel, dateiname, os::TreeSearch{.stayOnFileSystem = einDateisystem});
};

std::function<void(forms::Form&)> Fenster_normal_machen = [](forms::Form& fenster) {
  fenster.setTopMost(false);
};

QString Datei_suchen(const QString& wurzel, const QString& dateiname) {
  const Sanduhr sanduhr;
  return Suche(os::hostPath(wurzel), dateiname, false);
}

QString fehlende_Datei_suchen(QString& pfad, const QString& bilderordner, bool& still) {
  // Only a trimmed "0" sets `still`; any other value or a missing key leaves it as the caller
  // passed it.
  if (values::trimBlanks(INI::Programmwert(u"Ansicht"_s, u"Fehlende_Bilder_melden"_s, u"1"_s)) == u"0")
    still = true;
  if (values::trimBlanks(pfad).isEmpty()) return {};
  // A path that no file system takes (a zero character in it) keeps only its name.
  if (pfad.contains(QChar(0))) pfad = pfad.mid(letzterTrenner(pfad) + 1);
  const QString getrimmt = values::trimBlanks(pfad).toString();
  const QString weg = os::hostPath(getrimmt);
  // A path ending in "/" is never found here; a found file comes back in the caller's spelling,
  // not the host form.
  if (!weg.endsWith(u'/') && os::fileExists(weg)) return getrimmt;

  const QString dateiname = weg.mid(weg.lastIndexOf(u'/') + 1);
  if (dateiname.isEmpty()) return {};
  const Sanduhr sanduhr;
  const QString daten = mitTrenner(Add_in_50::Datenpfad);
  // The folder part keeps its "/": "/d/x/a.jpg" gives "/d/x/"; a bare name or a missing folder
  // starts the search at Datenpfad instead.
  QString ordner = weg.left(weg.size() - dateiname.size());
  if (ordner.isEmpty() || !os::folderExists(ordner)) ordner = daten;
  QString gefunden = Suche(ordner, dateiname, false);
  if (gefunden.isEmpty()) gefunden = Suche(mitTrenner(os::hostPath(bilderordner)), dateiname, false);
  if (gefunden.isEmpty()) gefunden = Suche(daten, dateiname, false);
  // Quiet skips both the question and the search of every file system.
  if (gefunden.isEmpty() && !still) {
    if (auto* aktiv = qobject_cast<forms::Form*>(QApplication::activeWindow()))
      Fenster_normal_machen(*aktiv);
    // The user answers with the ordinary pointer.
    forms::Screen::setMousePointer(forms::Form::kDefault);
    // The question shows Datenpfad joined with the name, not the path the caller gave.
    const int antwort = Msgboxmodul::Meldung(
        Sprachemodul::Text_holen(kFrageNichtGefunden) + u"\r\n\r\n"_s + daten + dateiname,
        kOKAbbrechenAusrufSchaltflaeche2, Add_in_50::Programmname, {}, 0, 0, {}, -2, kZusatz);
    QCoreApplication::processEvents();
    if (antwort == forms::kOK) {
      forms::Screen::setMousePointer(forms::Form::kHourglass);
      for (const QString& wurzel : alleDateisysteme()) {
        // Each root stays on its own file system, as the others are roots of the list themselves;
        // the first hit in table order wins.
        gefunden = Suche(wurzel, dateiname, true);
        if (!gefunden.isEmpty()) break;
      }
    }
  }
  // Empty when every search missed or the question was not answered with OK.
  return gefunden;
}

}  // namespace Dateienmodul
