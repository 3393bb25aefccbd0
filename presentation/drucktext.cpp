// A formatted text made ready for a cell of the print table.
#include "platform/forms/named_control.h"
#include "platform/values/text_rules.h"
#include "presentation/textleiste.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Add_in_50 {
namespace {

// Every font size ("\fs" and its number, in half points) times the factor. A control word
// that merely begins with the letters ("\fswiss") and a size of 0 stay as they are.
void Schriftgroessen_anpassen(QString& text, double faktor) {
  qsizetype suche = 0;
  while (true) {
    const qsizetype p = text.indexOf(u"\\fs"_s, suche, Qt::CaseInsensitive);
    if (p < 0) return;
    qsizetype ende = text.size();
    for (const qsizetype kandidat : {text.indexOf(u'\\', p + 2), text.indexOf(u' ', p + 1)})
      if (kandidat >= 0) ende = std::min(ende, kandidat);
    const QStringView zahl = values::leadingDigits(QStringView(text).mid(p + 3, ende - p - 3));
    const double groesse = values::numberAtStart(QStringView(text).mid(p + 3, 3));
    if (groesse > 0 && !zahl.isEmpty()) {
      // Beyond any size a reader takes, the number stays within what a whole number holds.
      const double neue_groesse = std::clamp(std::floor(zahl.toDouble() * faktor), -1e15, 1e15);
      const QString neu = QString::number(qint64(neue_groesse));
      // Only the digits: whatever follows them before the end (a closing brace) stays.
      const qsizetype laenge = zahl.size();
      text.replace(p + 3, laenge, neu);
      ende += neu.size() - laenge;
    }
    suche = ende;
  }
}

}  // namespace

QString RTF_fuer_Druck(QString& text, double faktor) {
  auto& rtf = forms::namedControl<controls::RichTextBox>(forms::namedForm(u"Allgemein"_s), u"RTFtext"_s);
  rtf.setTextRTF(text);
  if (values::trimBlanks(rtf.Text()).isEmpty()) return {};
  if (!text.contains(u"\\colortbl"_s)) {
    rtf.setSelStart(0);
    rtf.setSelLength(int(rtf.Text().size()));
    rtf.setSelColor(0);
  }
  if (!text.contains(u"\\fcharset0 Arial"_s)) {
    rtf.setText(rtf.Text() + u' ');
    rtf.setSelStart(int(rtf.Text().size()) - 1);
    rtf.setSelLength(1);
    rtf.setSelFontName(u"Arial"_s);
    rtf.setSelFontSize(10);
  }
  text = rtf.TextRTF();
  Schriftgroessen_anpassen(text, faktor);
  // "\pard" becomes "\lined", a word the reader passes over.
  text.replace(u"\\par"_s, u"\\line"_s);
  while (text.endsWith(u"\r\n"_s)) text.chop(2);
  // Every printed text ends with one empty line: a line break after its last line. Its last
  // paragraph end, now a line break, gives it one; a text that ends otherwise (in a table
  // row) gets an empty paragraph before the document's closing brace.
  rtf.setTextRTF(text);
  if (!rtf.Text().endsWith(u"\r\n"_s)) {
    if (const qsizetype ende = text.lastIndexOf(u'}'); ende >= 0) text.insert(ende, u"\\par "_s);
    rtf.setTextRTF(text);
  }
  QCoreApplication::processEvents();
  return rtf.TextRTF();
}

}  // namespace Add_in_50
