#include "runtime/helpfiles.h"

#include "platform/system/folders.h"

#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace Helpfiles {
namespace {

QPointer<QTextBrowser>& fenster() {
  static QPointer<QTextBrowser> browser;
  return browser;
}

// A window of its own rather than a form: it neither keeps the program alive nor counts
// among the forms that the program closes.
QTextBrowser& offenesFenster() {
  if (!fenster()) {
    auto* browser = new QTextBrowser;
    browser->setAttribute(Qt::WA_DeleteOnClose);
    browser->setOpenExternalLinks(true);
    browser->resize(760, 560);
    QObject::connect(browser, &QTextBrowser::sourceChanged, browser,
                     [browser] { browser->setWindowTitle(browser->documentTitle()); });
    fenster() = browser;
  }
  return *fenster();
}

}  // namespace

void Hilfe_anzeigen(const QString& hilfedatei, const QString& thema) {
  const QString ordner = os::findIgnoringCase(os::hostPath(hilfedatei));
  if (ordner.isEmpty() || !QFileInfo(ordner).isDir() || thema.isEmpty()) return;
  const QString seite = os::findIgnoringCase(ordner + u'/' + os::hostPath(thema));
  if (seite.isEmpty() || !QFileInfo(seite).isFile()) return;
  QTextBrowser& browser = offenesFenster();
  browser.setSource(QUrl::fromLocalFile(seite));
  browser.show();
  browser.raise();
  browser.activateWindow();
}

QTextBrowser* Hilfefenster() { return fenster(); }

}  // namespace Helpfiles
