#pragma once
// Help: a help file is a folder of HTML pages under the help file's name (such as
// "Datenfusion.chm"); a topic is a page in it, shown in the program's help window.

#include <QString>

class QTextBrowser;

namespace Helpfiles {

// Shows the topic's page in the help window; a missing folder or page shows nothing.
void Hilfe_anzeigen(const QString& hilfedatei, const QString& thema);

// The help window, once a page was shown; null before.
QTextBrowser* Hilfefenster();

}  // namespace Helpfiles
