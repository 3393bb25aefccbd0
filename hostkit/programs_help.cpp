/*
 * Writes the help of the exchange wizard and of the language editor, and the wizard's header
 * picture, into the host's folders. Each help page is a static entry of file name, title and HTML
 * body; pageHtml wraps it into a complete UTF-8 document. writeProgramHelp creates each folder
 * named like a help file and writes every page of the matching table into it, then draws the
 * picture from two cylinders and an arrow and saves it as a GIF. A folder that cannot be created
 * or a page that cannot be written throws std::runtime_error, so the run stops at the first
 * failure and keeps what was already written.
 */
#include "hostkit/programs_help.h"

#include "platform/forms/gif_file.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace hostkit {
namespace {

// Every check below ends here, so callers never carry on after a failed folder or write.
[[noreturn]] void fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

// The three pointers refer to static UTF-16 literals that the pages do not own; file is both the
// name inside the help folder and the target the other pages' links use.
struct HelpPage {
  const char16_t* file;
  const char16_t* title;
  const char16_t* body;
};

// The wizard's help, one page per step; the first is the topic the help button opens.
const HelpPage kWizardHelp[] = {
    {u"Willkommen.htm", u"Datenaustausch zwischen Datenbanken",
     u"<p>Der Assistent kopiert ausgewählte Personen und alle mit ihnen verknüpften Daten "
     u"(Ereignisse, Namen, Orte, Dokumente, Adressen, Bilder, Notizen und Stichwörter) aus Ihrer "
     u"aktuellen Datenbank in eine zweite Datenbank, die Zieldatenbank. Ähnliche Datensätze, die "
     u"die Zieldatenbank schon enthält, können Sie mit den übertragenen verschmelzen.</p>"
     u"<p>Der Assistent führt Sie in vier Schritten:</p><ol>"
     u"<li><a href=\"Zieldatenbank.htm\">Zieldatenbank wählen</a></li>"
     u"<li><a href=\"Personen.htm\">Personen wählen</a></li>"
     u"<li><a href=\"WeitereDaten.htm\">Weitere Daten prüfen</a></li>"
     u"<li><a href=\"Uebertragen.htm\">Übertragen</a></li></ol>"
     u"<p>Mit <b>Beenden</b> schließen Sie den Assistenten; das zuletzt gewählte Verzeichnis und die "
     u"Zieldatenbank werden für den nächsten Start gemerkt.</p>"},
    {u"Zieldatenbank.htm", u"Schritt 1: Zieldatenbank wählen",
     u"<p>Wählen Sie das Verzeichnis und darin die Datenbank, in die die Daten kopiert werden sollen. "
     u"Rechts sehen Sie die Angaben zum Verfasser der gewählten Datenbank. Mit <b>Neue Datenbank "
     u"anlegen</b> erstellen Sie eine leere Zieldatenbank.</p>"
     u"<p>Die aktuelle Datenbank selbst kann nicht Zieldatenbank sein.</p>"
     u"<p><a href=\"Willkommen.htm\">Zurück zur Übersicht</a></p>"},
    {u"Personen.htm", u"Schritt 2: Personen wählen",
     u"<p>Oben stehen die Personen Ihrer Datenbank. Setzen Sie bei jeder Person, die übertragen werden "
     u"soll, den Haken; das Menü <b>Markieren</b> wählt viele Personen auf einmal.</p>"
     u"<p>Unten stehen die ähnlichen Personen der Zieldatenbank. Mit <b>verschmelzen</b> wird die "
     u"gewählte Person mit der ähnlichen Person zusammengeführt, statt neu angelegt zu werden.</p>"
     u"<p><a href=\"Willkommen.htm\">Zurück zur Übersicht</a></p>"},
    {u"WeitereDaten.htm", u"Schritt 3: Weitere Daten prüfen",
     u"<p>Der Assistent sucht alle Daten, die mit den gewählten Personen verknüpft sind, und zeigt sie "
     u"nach Art getrennt auf den Reitern. Entfernen Sie den Haken bei Daten, die nicht übertragen "
     u"werden sollen, und verschmelzen Sie Datensätze mit ähnlichen der Zieldatenbank.</p>"
     u"<p><a href=\"Willkommen.htm\">Zurück zur Übersicht</a></p>"},
    {u"Uebertragen.htm", u"Schritt 4: Übertragen",
     u"<p>Die Übersicht zeigt, wie viele Datensätze je Art neu angelegt und wie viele verschmolzen "
     u"werden. Die übertragenen Datensätze erhalten den angegebenen Status.</p>"
     u"<p>Legen Sie vor dem Übertragen mit <b>Sicherheitskopie der Zieldatenbank erstellen</b> eine "
     u"Kopie an. <b>Starten</b> überträgt die Daten; das Protokoll zeigt jeden Schritt.</p>"
     u"<p><a href=\"Willkommen.htm\">Zurück zur Übersicht</a></p>"},
};

// The language editor's help: one page, the topic its help button opens.
const HelpPage kTranslateHelp[] = {
    {u"Willkommen.htm", u"Sprache bearbeiten",
     u"<p>Mit dem Übersetzungstool übersetzen Sie die Texte der Oberfläche in eine eigene Sprache.</p>"
     u"<p>Auf der ersten Seite stehen zwei Listen nebeneinander: links die Sprachen des Programms, "
     u"rechts Ihre eigenen. Haken Sie links die Sprache an, aus der Sie übersetzen, und rechts die, in "
     u"die Sie übersetzen. <b>Neue Sprache anlegen</b> legt eine weitere eigene Sprache an; im Feld "
     u"<b>Titel</b> ändern Sie den Namen der gewählten.</p>"
     u"<p>Mit <b>Weiter</b> sehen Sie links alle Einträge, je Zeile die Nummer, den Text und Ihre "
     u"Übersetzung nebeneinander. Rechts davon stehen für den gewählten Eintrag untereinander der Text, "
     u"ein Hinweis für Übersetzer und Ihre Übersetzung. Übersetzen Sie in der Tabelle oder im Feld "
     u"rechts unten; jede Übersetzung wird gespeichert, sobald Sie das Feld verlassen, und ein "
     u"geleertes Feld entfernt sie wieder.</p>"},
};

// The title is used twice, as the head's title and as the h1 heading; the body is inserted
// unchanged, and the lang and charset attributes match the German texts and the UTF-8 bytes toUtf8
// produces.
QByteArray pageHtml(const HelpPage& page) {
  const QString title = QString::fromUtf16(page.title);
  return (u"<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\"><title>"_s + title +
          u"</title></head>\n<body><h1>"_s + title + u"</h1>\n"_s + QString::fromUtf16(page.body) +
          u"\n</body></html>\n"_s)
      .toUtf8();
}

// Truncate makes a rerun fully replace a longer older page; a short write fails just like a failed
// open.
void writeFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
    fail(u"cannot write "_s + path);
}

// mkpath also creates missing parent folders and returns true for a folder that already exists, so
// writing the help a second time does not fail here.
void makeFolder(const QString& path) {
  if (!QDir().mkpath(path)) fail(u"cannot create the folder "_s + path);
}

// A database drawn as a cylinder, in flat colours (a GIF keeps them exactly).
void cylinder(QPainter& p, const QRect& r, const QColor& colour) {
  // The lid is a quarter of the height: a 40-pixel cylinder gets a 10-pixel lid, and the body
  // rectangle is inset by 5 at the top and bottom, so both lid ellipses centre on its edges.
  const int lid = r.height() / 4;
  p.setBrush(colour);
  p.drawRect(r.adjusted(0, lid / 2, 0, -lid / 2));
  p.drawEllipse(QRect(r.left(), r.bottom() - lid, r.width(), lid));
  // The fill paints over the body's outline and the part of the bottom ellipse that lies inside
  // the body, so only the lower arc of that ellipse stays visible; the two lines then redraw the
  // sides.
  p.fillRect(r.adjusted(1, lid / 2, 0, -lid / 2), colour);
  p.drawLine(r.topLeft() + QPoint(0, lid / 2), r.bottomLeft() - QPoint(0, lid / 2));
  p.drawLine(r.topRight() + QPoint(0, lid / 2), r.bottomRight() - QPoint(0, lid / 2));
  // The lighter top lid is drawn last, so it covers the body's upper edge.
  p.setBrush(colour.lighter(130));
  p.drawEllipse(QRect(r.left(), r.top(), r.width(), lid));
}

}  // namespace

// The pen is set once, so every shape shares the dark outline. The cylinders, 22 wide at x 2 and x
// 40, leave the gap from 24 to 40 for the arrow.
QImage archivistPicture() {
  QImage picture(64, 64, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setPen(QColor(40, 50, 70));
  cylinder(p, QRect(2, 14, 22, 40), QColor(70, 120, 190));
  cylinder(p, QRect(40, 14, 22, 40), QColor(200, 140, 50));
  // The records on their way: a row of sheets and an arrow.
  QPainterPath arrow;
  // The shaft runs from x 26 to 32 between y 30 and 38, and the head widens to y 25–43 and ends at
  // the tip (39, 34); closeSubpath joins the last point back to the start.
  arrow.moveTo(26, 30);
  arrow.lineTo(32, 30);
  arrow.lineTo(32, 25);
  arrow.lineTo(39, 34);
  arrow.lineTo(32, 43);
  arrow.lineTo(32, 38);
  arrow.lineTo(26, 38);
  arrow.closeSubpath();
  p.setBrush(QColor(60, 150, 80));
  p.drawPath(arrow);
  p.setBrush(Qt::white);
  // Three 6×8 sheets at x 22, 29 and 36, with y alternating 4, 6, 4 so they look staggered; they
  // lie above the cylinders, which start at y 14.
  for (int i = 0; i < 3; ++i) p.drawRect(QRect(22 + 7 * i, 4 + (i % 2) * 2, 6, 8));
  // Painting is ended before the image is returned, so the copy holds the finished picture.
  p.end();
  return picture;
}

// The ".chm" names are folders of pages here. The wizard help goes to the exchange folder, and the
// editor help and the picture go to the program folder, in that order.
void writeProgramHelp(const HostFolders& folders) {
  const QString help = folders.exchange + u"/Datenfusion.chm"_s;
  makeFolder(help);
  for (const HelpPage& page : kWizardHelp) writeFile(help + u'/' + QString::fromUtf16(page.file), pageHtml(page));
  const QString translateHelp = folders.programm + u"/tools/translate.chm"_s;
  makeFolder(translateHelp);
  for (const HelpPage& page : kTranslateHelp)
    writeFile(translateHelp + u'/' + QString::fromUtf16(page.file), pageHtml(page));
  const QString pictures = folders.programm + u"/bmp/prog"_s;
  makeFolder(pictures);
  forms::SaveGif(archivistPicture(), pictures + u"/archivar.gif"_s);
}

}  // namespace hostkit
