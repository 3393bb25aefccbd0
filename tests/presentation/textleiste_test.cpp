// The rich-text bar: button states from the selection, the commands by key, and formatted
// texts made ready for printing.
#include "platform/system/error.h"
#include "presentation/textleiste.h"
#include "runtime/druckermodul.h"
#include "tests/presentation/bilder_fixture.h"

#include <QApplication>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace presentation_test {
namespace {

// The keys of the check buttons that Textform puts on its bar. gedrueckte() reports pressed
// buttons in this order, and every expected string in the tests follows it, so reordering the list
// changes those strings.
const QStringList kTasten{u"Bold"_s, u"Italic"_s, u"Underline"_s, u"Durchstrichen"_s, u"Linksbuendig"_s,
                          u"Rechtsbuendig"_s, u"Zentriert"_s, u"Bullet"_s};

// A form whose Text box is the one the commands act on and whose bar carries one check button per
// key in kTasten. Anderes is a second box that only serves to take the focus away from Text.
class Textform : public forms::Form {
 public:
  Textform() : forms::Form(u"Notizform"_s), Text(*this, u"Text"_s), Leiste(*this, u"Leiste"_s), Anderes(*this, u"Anderes"_s) {
    Move(0, 0, 6000, 4000);
    Text.Move(0, 600, 5000, 2000);
    // Anderes lies below Text and outside it, so giving it the focus really takes the focus off
    // Text.
    Anderes.Move(0, 3000, 1500, 300);
    // Each key is also its button's caption, and kCheck makes the button hold a Value that
    // gedrueckt() can read.
    for (const QString& taste : kTasten) Leiste.addButton(taste, taste, controls::BarButton::kCheck);
  }
  controls::RichTextBox Text;
  controls::ButtonBar Leiste;
  controls::RichTextBox Anderes;
};

class Textleiste : public BilderFixture {
 protected:
  // The shared Allgemeinform is kept by reference because RTF_fuer_Druck leaves its result in that
  // form's RTFtext box, and the print tests read it back there. In the text set here, "eins" is
  // characters 0 to 4 and "eins zwei" is 0 to 9; the second paragraph follows the line break.
  Textleiste() : allgemein(forms::form<Allgemeinform>()) {
    form.Text.setText(u"eins zwei\r\ndrei"_s);
  }

  // Start is set before length, so the length counts from the new start.
  void markieren(int start, int laenge) {
    form.Text.setSelStart(start);
    form.Text.setSelLength(laenge);
  }
  bool gedrueckt(const QString& taste) const { return form.Leiste.button(taste).Value(); }
  QString gedrueckte() const {
    QStringList an;
    for (const QString& taste : kTasten)
      if (gedrueckt(taste)) an << taste;
    return an.join(u' ');
  }
  // Puts every button into one known state before an update, so a case can tell buttons the update
  // set or cleared from buttons it left alone.
  void alle(bool an) {
    for (const QString& taste : kTasten) form.Leiste.button(taste).setValue(an);
  }
  // The tests pass -1 to switch on and 0 to switch off; the alignment keys are called with the
  // default.
  void befehl(const QString& taste, int zustand = -1) { Add_in_50::Textleiste_Befehl(form.Text, {}, taste, zustand); }

  Allgemeinform& allgemein;
  Textform form;
};

TEST_F(Textleiste, ButtonStatesFollowTheSelection) {
  // formatieren is applied to "eins" only; start and laenge then give the selection that the bar
  // reads, vorher the state all buttons start in, and gedrueckt the expected pressed keys.
  struct Fall {
    const char* fall;
    std::function<void(controls::RichTextBox&)> formatieren;
    int start, laenge;
    bool vorher;
    const char16_t* gedrueckt;
  };
  const Fall faelle[] = {
      {"fett", [](auto& b) { b.setSelBold(true); }, 0, 4, false, u"Bold Linksbuendig"},
      {"kursiv", [](auto& b) { b.setSelItalic(true); }, 0, 4, false, u"Italic Linksbuendig"},
      {"unterstrichen", [](auto& b) { b.setSelUnderline(true); }, 0, 4, false, u"Underline Linksbuendig"},
      {"durchgestrichen", [](auto& b) { b.setSelStrikeThru(true); }, 0, 4, false, u"Durchstrichen Linksbuendig"},
      // Mixed: every switch keeps its state, the alignment (all left) is checked.
      {"gemischt, vorher aus", [](auto& b) { b.setSelBold(true); }, 0, 9, false, u"Linksbuendig"},
      // Only bold is mixed; the other switches read false, the other alignments stay.
      {"gemischt, vorher an", [](auto& b) { b.setSelBold(true); }, 0, 9, true, u"Bold Linksbuendig Rechtsbuendig Zentriert"},
      // The other alignment buttons stay as they were.
      {"rechts", [](auto& b) { b.setSelAlignment(1); }, 0, 4, false, u"Rechtsbuendig"},
      {"zentriert, vorher an", [](auto& b) { b.setSelAlignment(2); }, 0, 4, true, u"Linksbuendig Rechtsbuendig Zentriert"},
      {"Aufzählung", [](auto& b) { b.setSelBullet(true); }, 0, 4, false, u"Linksbuendig Bullet"},
  };
  for (const Fall& fall : faelle) {
    // The text is reset for each case so formatting from an earlier case does not carry over.
    form.Text.setText(u"eins zwei\r\ndrei"_s);
    markieren(0, 4);
    fall.formatieren(form.Text);
    // With 0 and 9 the selection covers "eins zwei", of which only "eins" was formatted, so the
    // attribute becomes mixed.
    markieren(fall.start, fall.laenge);
    alle(fall.vorher);
    // Trace for "gemischt, vorher an": all eight buttons start pressed. Bold is mixed and keeps
    // its state. Italic, Underline, Durchstrichen and Bullet are false throughout and are cleared.
    // The left alignment sets Linksbuendig, and nothing clears Rechtsbuendig or Zentriert.
    Add_in_50::Textleiste_aktualisieren(form.Text, form.Leiste);
    EXPECT_EQ(gedrueckte(), QString::fromUtf16(fall.gedrueckt)) << fall.fall;
  }
}

TEST_F(Textleiste, AMixedAlignmentChecksNoAlignmentButton) {
  // Only "eins" is centred. The selection then runs into the second paragraph, which stays
  // left-aligned, so the alignment is mixed and no alignment button gets pressed.
  markieren(0, 4);
  form.Text.setSelAlignment(2);
  markieren(0, 14);
  alle(false);
  Add_in_50::Textleiste_aktualisieren(form.Text, form.Leiste);
  EXPECT_EQ(gedrueckte(), QString());
  // A bar without some of the buttons: the others are still set.
  controls::ButtonBar knapp(form, u"Knapp"_s);
  knapp.addButton(u"Bold"_s, {}, controls::BarButton::kCheck);
  markieren(0, 4);
  form.Text.setSelBold(true);
  Add_in_50::Textleiste_aktualisieren(form.Text, knapp);
  EXPECT_TRUE(knapp.button(u"Bold"_s).Value());
}

TEST_F(Textleiste, SwitchesTakeTheStateAndTheBulletItsIndent) {
  // The selection "eins" stays the same for every command in this test.
  markieren(0, 4);
  struct Fall {
    const char* taste;
    // A pointer to a member getter, so one loop can read back the attribute of each switch.
    dao::Value (controls::RichTextBox::*lesen)() const;
  };
  const Fall faelle[] = {{"Bold", &controls::RichTextBox::SelBold},
                         {"Italic", &controls::RichTextBox::SelItalic},
                         {"Underline", &controls::RichTextBox::SelUnderline},
                         {"Durchstrichen", &controls::RichTextBox::SelStrikeThru},
                         {"Bullet", &controls::RichTextBox::SelBullet}};
  for (const Fall& fall : faelle) {
    befehl(QString::fromLatin1(fall.taste), -1);
    EXPECT_TRUE((form.Text.*fall.lesen)().toBool()) << fall.taste;
    befehl(QString::fromLatin1(fall.taste), 0);
    EXPECT_FALSE((form.Text.*fall.lesen)().toBool()) << fall.taste;
  }
  // Switching Bullet on sets an indent of 300, and switching it off resets the indent to 0.
  befehl(u"Bullet"_s, -1);
  EXPECT_EQ(form.Text.BulletIndent().toInt(), 300);
  befehl(u"Bullet"_s, 0);
  EXPECT_EQ(form.Text.BulletIndent().toInt(), 0);
  // Text starts left-aligned, so each step changes the alignment (0 to 2, 2 to 1, 1 to 0). A
  // command that did nothing would therefore fail every step.
  for (const auto& [taste, ausrichtung] : {std::pair{u"Zentriert"_s, 2}, {u"Rechtsbuendig"_s, 1}, {u"Linksbuendig"_s, 0}}) {
    befehl(taste);
    EXPECT_EQ(form.Text.SelAlignment().toInt(), ausrichtung);
  }
}

TEST_F(Textleiste, FontNeedsAPrinterAndCopiesTheDialogsChoice) {
  markieren(0, 4);
  // Without a printer, only the message box with the prompt below appears and no font dialog is
  // opened.
  Druckermodul::Drucker_fuer_Tests = false;
  dialogs.answerMessageBox(forms::kOK);
  befehl(u"Font"_s);
  ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
  EXPECT_EQ(dialogs.messageBoxes[0].prompt,
            u"Es ist kein Drucker eingerichtet. Schriftarten können erst gewählt werden, wenn ein Drucker eingerichtet ist."_s);
  EXPECT_TRUE(dialogs.fontDialogs.empty());

  Druckermodul::Drucker_fuer_Tests = true;
  QFont schrift(u"DejaVu Serif"_s);
  schrift.setPointSizeF(14);
  schrift.setBold(true);
  schrift.setStrikeOut(true);
  // The font and colour that the next font dialog returns.
  dialogs.answerFontDialog({schrift, QColor(10, 20, 30)});
  befehl(u"Font"_s);
  ASSERT_EQ(dialogs.fontDialogs.size(), 1u);
  EXPECT_EQ(dialogs.fontDialogs[0].flags, 164099);
  // The dialog is opened with Arial at 10 points as its initial font.
  EXPECT_EQ(dialogs.fontDialogs[0].initial.font.family(), u"Arial"_s);
  EXPECT_EQ(dialogs.fontDialogs[0].initial.font.pointSizeF(), 10);
  EXPECT_EQ(form.Text.SelFontName().toString(), u"DejaVu Serif"_s);
  EXPECT_EQ(form.Text.SelFontSize().toDouble(), 14);
  EXPECT_TRUE(form.Text.SelBold().toBool());
  // The chosen font is not italic, so italic is switched off on the selection.
  EXPECT_FALSE(form.Text.SelItalic().toBool());
  EXPECT_TRUE(form.Text.SelStrikeThru().toBool());
  // The colour is stored as red + 256 × green + 65536 × blue; for (10, 20, 30) that is 10 + 5120 +
  // 1966080 = 1971210.
  EXPECT_EQ(form.Text.SelColor().toInt(), 10 + 256 * 20 + 65536 * 30);

  // Cancelled, or a mixed attribute: nothing changes.
  const QString vorher = form.Text.TextRTF();
  dialogs.cancelFontDialog();
  befehl(u"Font"_s);
  EXPECT_EQ(form.Text.TextRTF(), vorher);
  // "eins" now has the new font and " zwei" does not, so the attributes under this selection are
  // mixed.
  markieren(0, 9);
  befehl(u"Font"_s);
  // After three calls with a printer, only two dialog requests are recorded, so one of the last
  // two calls ended without asking for a font.
  EXPECT_EQ(dialogs.fontDialogs.size(), 2u);
  EXPECT_EQ(form.Text.TextRTF(), vorher);
}

TEST_F(Textleiste, OpenAndSaveGoThroughTheFileDialogAndKeepTheTag) {
  const QString datei = tree.file(u"notiz.rtf"_s);
  // The tag carries blanks around it, and the save dialog is offered the trimmed name "alt.rtf".
  form.Text.setTag(u" alt.rtf "_s);
  dialogs.answerFileDialog(datei);
  befehl(u"speichern"_s);
  ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
  EXPECT_EQ(dialogs.fileDialogs[0].kind, forms::FileDialogRequest::Kind::Save);
  EXPECT_EQ(dialogs.fileDialogs[0].title, u"Textdatei speichern ..."_s);
  EXPECT_EQ(dialogs.fileDialogs[0].filter, u"Alle Texte|*.RTF;*.TXT|RTF (*.rtf)|*.rtf|TXT (*.txt)|*.txt"_s);
  EXPECT_EQ(dialogs.fileDialogs[0].flags, 6156);
  EXPECT_EQ(dialogs.fileDialogs[0].fileName, u"alt.rtf"_s);
  // After a save, the tag holds the chosen path, and the file exists on disk.
  EXPECT_EQ(form.Text.Tag(), datei);
  ASSERT_TRUE(QFile::exists(datei));

  // The box gets other text, so reopening the file shows that the save wrote the original text.
  form.Text.setText(u"anders"_s);
  dialogs.answerFileDialog(datei);
  befehl(u"oeffnen"_s);
  EXPECT_EQ(dialogs.fileDialogs[1].kind, forms::FileDialogRequest::Kind::Open);
  EXPECT_EQ(dialogs.fileDialogs[1].title, u"Textdatei laden ..."_s);
  EXPECT_EQ(dialogs.fileDialogs[1].filter, u"Alle Texte|*.txt;*.RTF|RTF (*.rtf)|*.rtf|TXT (*.txt)|*.txt"_s);
  // The open dialog starts from the tag, which is now the saved path.
  EXPECT_EQ(dialogs.fileDialogs[1].fileName, datei);
  EXPECT_EQ(form.Text.Text(), u"eins zwei\r\ndrei"_s);

  // A cancelled dialog, on open or save alike, leaves both the text and the tag as they were.
  for (const QString& taste : {u"oeffnen"_s, u"speichern"_s}) {
    form.Text.setText(u"bleibt"_s);
    form.Text.setTag(u"x.rtf"_s);
    dialogs.cancelFileDialog();
    befehl(taste);
    EXPECT_EQ(form.Text.Text(), u"bleibt"_s);
    EXPECT_EQ(form.Text.Tag(), u"x.rtf"_s);
  }
}

TEST_F(Textleiste, EveryCommandEndsWithTheFocusOnTheBox) {
  // The window must be shown and active, because QApplication::focusWidget reports focus only for
  // an active window.
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // Even an unknown key must return the focus to the box.
  for (const QString& taste : {u"Unbekannt"_s, u"Bold"_s}) {
    form.Anderes.SetFocus();
    befehl(taste);
    QWidget* fokus = QApplication::focusWidget();
    // The focus may land on a child of the box's widget, so a descendant is accepted too.
    EXPECT_TRUE(fokus == form.Text.widget() || form.Text.widget()->isAncestorOf(fokus)) << taste.toStdString();
  }
}

struct Druckfall {
  const char* fall;
  QString rtf;
  double faktor;
  // Pieces the printed RTF must contain and pieces it must not contain.
  std::vector<QString> enthaelt, enthaelt_nicht;
};

// RTF_fuer_Druck takes the text by reference and rewrites it into a working text. It returns RTF
// for the print table, with font sizes scaled by the factor.
TEST_F(Textleiste, RtfFuerDruckPreparesTheTextForThePrintTable) {
  const QString kopf = u"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"_s;
  const QString farben = u"{\\colortbl ;\\red255\\green0\\blue0;}"_s;
  const Druckfall faelle[] = {
      {"Faktor 1", kopf + u"\\pard\\fs21 eins\\par\\fs0 zwei\\par}"_s, 1, {u"\\fs21\\"_s, u"\\fs0\\"_s}, {}},
      {"Faktor 0,5", kopf + u"\\pard\\fs21 eins\\par}"_s, 0.5, {u"\\fs10\\"_s, u"\\fswiss"_s}, {u"\\fs21"_s}},
      {"unmögliche Größe", kopf + u"\\pard\\fs99999999999999999999 eins\\par}"_s, 0.5, {}, {}},
      {"mit Farbtabelle", kopf + farben + u"\\pard\\cf1\\fs20 rot\\par}"_s, 1, {u"\\red255\\green0\\blue0"_s}, {}},
      {"ohne Arial", u"{\\rtf1\\ansi{\\fonttbl{\\f0\\froman\\fcharset0 Times;}}\\pard\\b\\fs30 fett\\par}"_s, 1,
       {u"Arial"_s, u"\\fs20"_s}, {u"\\b "_s, u"\\fs30"_s}},
  };
  for (const Druckfall& fall : faelle) {
    QString text = fall.rtf;
    const QString ergebnis = Add_in_50::RTF_fuer_Druck(text, fall.faktor);
    for (const QString& teil : fall.enthaelt) EXPECT_TRUE(ergebnis.contains(teil)) << fall.fall << ": " << teil.toStdString() << "\n" << ergebnis.toStdString();
    for (const QString& teil : fall.enthaelt_nicht) EXPECT_FALSE(ergebnis.contains(teil)) << fall.fall << ": " << teil.toStdString() << "\n" << ergebnis.toStdString();
    // The caller's text is the working text: every paragraph is a line break there, the
    // paragraph reset the unknown word "\lined".
    EXPECT_FALSE(text.contains(u"\\par"_s)) << fall.fall;
    EXPECT_TRUE(text.contains(u"\\lined"_s)) << fall.fall;
    // The working text does not end with a line end, while the plain text of the shared RTFtext
    // box, which holds the result, does.
    EXPECT_FALSE(text.endsWith(u"\r\n"_s)) << fall.fall;
    EXPECT_TRUE(allgemein.RTFtext.Text().endsWith(u"\r\n"_s)) << fall.fall;
  }
}

TEST_F(Textleiste, RtfFuerDruckColoursAndEmptyTexts) {
  const QString kopf = u"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"_s;
  QString ohne_farben = kopf + u"\\pard\\fs20 schwarz\\par}"_s;
  // Without a colour table, "schwarz" (seven characters) reads back colour 0.
  Add_in_50::RTF_fuer_Druck(ohne_farben, 1);
  allgemein.RTFtext.setSelStart(0);
  allgemein.RTFtext.setSelLength(7);
  EXPECT_EQ(allgemein.RTFtext.SelColor().toInt(), 0);
  QString rot = kopf + u"{\\colortbl ;\\red255\\green0\\blue0;}\\pard\\cf1\\fs20 rot\\par}"_s;
  Add_in_50::RTF_fuer_Druck(rot, 1);
  allgemein.RTFtext.setSelStart(0);
  allgemein.RTFtext.setSelLength(3);
  // 255 is pure red in the red + 256 × green + 65536 × blue form.
  EXPECT_EQ(allgemein.RTFtext.SelColor().toInt(), 255);

  // A paragraph of blanks only returns an empty string and leaves the caller's text unchanged,
  // unlike the other cases, which rewrite it.
  QString leer = kopf + u"\\pard\\fs20     \\par}"_s;
  const QString vorher = leer;
  EXPECT_EQ(Add_in_50::RTF_fuer_Druck(leer, 1), QString());
  EXPECT_EQ(leer, vorher);
  // Paragraph ends are followed by a line end, not a blank: no "\line " to double.
  QString absaetze = kopf + u"\\fs20 eins\\par zwei\\par}"_s;
  Add_in_50::RTF_fuer_Druck(absaetze, 1);
  EXPECT_FALSE(absaetze.contains(u"\\line "_s)) << absaetze.toStdString();
  // Manual line breaks stay as they were: the empty line stands at the end, not inside.
  QString umbruch = kopf + u"\\fs20 eins\\line zwei\\line drei\\par}"_s;
  Add_in_50::RTF_fuer_Druck(umbruch, 1);
  EXPECT_FALSE(umbruch.contains(u"\\line \\line "_s)) << umbruch.toStdString();
  // Each of the three lines ends with a line end; the last one comes from the added empty line.
  EXPECT_EQ(allgemein.RTFtext.Text(), u"eins\r\nzwei\r\ndrei\r\n"_s);
}

// Every printed text ends with exactly one empty line after its last line, whether it has
// manual line breaks, paragraphs or neither, and whether it ends in a table row.
TEST_F(Textleiste, RtfFuerDruckEndsEveryTextWithOneEmptyLine) {
  const QString kopf = u"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"_s;
  const struct {
    const char* fall;
    QString rtf;
    QString zeilen;  // the plain text of the printed text
  } faelle[] = {
      {"ein Absatz", kopf + u"\\fs20 eins}"_s, u"eins\r\n"_s},
      {"Absätze", kopf + u"\\fs20 eins\\par zwei\\par}"_s, u"eins\r\nzwei\r\n"_s},
      {"Zeilenumbrüche", kopf + u"\\fs20 eins\\line zwei\\line drei}"_s, u"eins\r\nzwei\r\ndrei\r\n"_s},
      {"Umbruch am Ende", kopf + u"\\fs20 eins\\line\\par}"_s, u"eins\r\n\r\n"_s},
      {"Tabellenzeile", kopf + u"\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row}"_s, u"a\tb\t\r\n"_s},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.fall);
    QString text = fall.rtf;
    const QString ergebnis = Add_in_50::RTF_fuer_Druck(text, 1);
    // Stops the case before an empty result could be loaded into the box.
    ASSERT_FALSE(ergebnis.isEmpty());
    // The result is loaded into the shared box so its plain text can be compared.
    allgemein.RTFtext.setTextRTF(ergebnis);
    EXPECT_EQ(allgemein.RTFtext.Text(), fall.zeilen) << ergebnis.toStdString();
  }
}

TEST_F(Textleiste, RtfSchriftArialSetsTheWholeText) {
  allgemein.RTFtext.setTextRTF(u"{\\rtf1\\ansi{\\fonttbl{\\f0\\froman Times;}}\\f0 eins\\par zwei}"_s);
  // Takes no arguments and works on the RTFtext box of the shared Allgemeinform.
  Add_in_50::RTF_Schrift_Arial();
  allgemein.RTFtext.setSelStart(0);
  // The selection spans both paragraphs, so the text after the paragraph break must be Arial as
  // well.
  allgemein.RTFtext.setSelLength(int(allgemein.RTFtext.Text().size()));
  EXPECT_EQ(allgemein.RTFtext.SelFontName().toString(), u"Arial"_s);
}

}  // namespace
}  // namespace presentation_test
