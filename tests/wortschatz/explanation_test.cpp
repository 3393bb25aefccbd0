// The explanation of the current term: the template, its fill at each row change, and the
// jump to a term selected in it.
#include "database/datenbankmodul_50.h"
#include "platform/richtext/view.h"
#include "platform/richtext/reader.h"
#include "runtime/sprachemodul.h"
#include "tests/support/qt_printers.h"
#include "tests/wortschatz/lexikon_fixture.h"

#include <QFile>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// With blue as the only component, the value is 255 × 65536 = 16711680.
constexpr int kBlau = 255 * 65536;  // red + 256 green + 65536 blue

// The term's row made current; the box's text.
QString zeigen(Auswahl& form, const QString& begriff) {
  // Rows are one-based. A term missing from the list gives indexOf −1 and so row 0, which fails
  // the check and leaves the row as it was.
  const int zeile = static_cast<int>(lexikon_test::Begriffe(form).indexOf(begriff)) + 1;
  EXPECT_GT(zeile, 0) << begriff.toStdString();
  if (zeile > 0) form.Datengrid[0].setRow(zeile);
  // The text is read after setRow, so the fill triggered by the row change has already run.
  return form.Textfeld->Text();
}

class Erlaeuterung : public lexikon_test::Lexikon {
 protected:
  // A form that fails to start leaves form null, and each test asserts on it first.
  void SetUp() override { form = starten(); }

  QString zeigen(const QString& begriff) { return ::zeigen(*form, begriff); }

  Auswahl* form = nullptr;
};

// The built-in layout's text: the term, the line, then the explanation with the other parts
// run on, and the two empty paragraphs.
QString Text(const QString& begriff, const QString& rest) {
  // Paragraphs are separated by CRLF, and the final two CRLF pairs are the template's two empty
  // paragraphs.
  return begriff + u"\r\n"_s + Sprachemodul::Text_holen(1494) + u"\r\n"_s + rest + u"\r\n\r\n"_s;
}
QString Linie() { return Sprachemodul::Text_holen(1494); }

// In each rest, the parts follow one another with no separator. "Siehe:" directly follows the
// explanation, and each later part starts with the line text.
TEST_F(Erlaeuterung, TheTextOfEachKindOfTerm) {
  ASSERT_NE(form, nullptr);
  const struct {
    const char* fall;
    QString begriff;
    QString rest;
  } kFaelle[] = {
      {"nothing but its explanation", u"Quart"_s, u"Altes Hohlmaß."_s},
      {"sources in their stored order, a missing one skipped; main and other terms; two categories", u"Amtmann"_s,
       u"Verwalter eines Amtes.\r\nHatte Gericht und Steuern unter sich.Siehe:Urkunde"_s + Linie() +
           u"Auch:Martini's Zins"_s + Linie() +
           u"Quellen\r\nKirchenbuchkunde für Familienforscher, 1935\r\nWörterbuch der alten Amtssprache, 1890"_s +
           Linie() + u"Vorkommen: Behörden und &Urkundensprache, alte Berufe"_s},
      {"a main term in Begriff1; only a missing source", u"Urkunde"_s,
       u"Schriftstück, das etwas bezeugt.Siehe:Amtmann"_s + Linie() + u"Vorkommen: Behörden und &Urkundensprache"_s},
      {"a main term in begriff2", u"Gevatter"_s,
       u"Taufpate; auch der Vater des Täuflings im Verhältnis zum Paten.Siehe:Base"_s + Linie() +
           u"Quellen\r\nKirchenbuchkunde für Familienforscher, 1935"_s + Linie() +
           u"Vorkommen: genealogische Fachbegriffe, Verwandtschaft"_s},
      {"other terms in either column, in the order of the rows", u"Meier"_s,
       u"Verwalter eines Hofes für den Grundherrn.Siehe:Müller"_s + Linie() + u"Auch:Mayer, Hans Maier"_s + Linie() +
           u"Vorkommen: alte Berufe"_s},
      {"a stored explanation beginning with code 0", u"Müller"_s,
       u"Mahlt Getreide in der Mühle.Siehe:Meier"_s + Linie() + u"Vorkommen: alte Berufe"_s},
      {"a category letter outside the table", u"Allerlei"_s,
       u"Eintrag mit einem Buchstaben außerhalb der Liste."_s + Linie() + u"Vorkommen: Diverse"_s},
  };
  for (const auto& fall : kFaelle) {
    SCOPED_TRACE(fall.fall);
    EXPECT_EQ(zeigen(fall.begriff), Text(fall.begriff, fall.rest));
    // The box must be enabled again after every fill, since the fill disables it while it works.
    EXPECT_TRUE(form->Textfeld->Enabled());
  }
  // An explanation of many lines, unscrambled whole.
  const QString kirchenbuch = zeigen(u"Kirchenbuch"_s);
  // A long explanation must appear unscrambled in full, followed by the line and the sources
  // title.
  EXPECT_TRUE(kirchenbuch.contains(u"\r\nAbschnitt 12: Einträge wurden vom Pfarrer oder Küster geführt, oft mit Paten, "
                                   u"Zeugen, Eltern und dem Stand der Beteiligten."_s + Linie() + u"Quellen\r\n"_s));
}

TEST_F(Erlaeuterung, ANullExplanationATermNoLongerInTheTableAndAFilterThatFindsNothing) {
  ASSERT_NE(form, nullptr);
  // A stored explanation that is Null is an empty one.
  Datenbankmodul_50::aktuelleDatenbank.execute(u"UPDATE Begriff SET erlaeuterung = Null WHERE Namen = 'Base'"_s);
  // With a Null explanation, the rest starts directly with "Siehe:".
  EXPECT_EQ(zeigen(u"Base"_s), Text(u"Base"_s, u"Siehe:Gevatter"_s + Linie() + u"Vorkommen: Verwandtschaft"_s));

  const QString elle = zeigen(u"Elle"_s);
  // The grid still lists Quart after the delete. Making its row current finds no stored term, so
  // the box keeps the previous text, Elle's.
  Datenbankmodul_50::aktuelleDatenbank.execute(u"DELETE FROM Begriff WHERE Namen = 'Quart'"_s);
  EXPECT_EQ(zeigen(u"Quart"_s), elle);

  controls::Grid& grid = form->Datengrid[0];
  // A filter that matches nothing leaves no rows; the box is emptied but stays enabled.
  grid.Columns(u"Namen"_s).setFilter(u"kein solcher Begriff"_s);
  form->Datengrid_FilterChange(0, 2);
  ASSERT_EQ(grid.Rows(), 0);
  EXPECT_EQ(form->Textfeld->Text(), QString());
  EXPECT_TRUE(form->Textfeld->Enabled());
}

// Each filled value keeps the character format of the placeholder it replaced. Find selects the
// first occurrence from position 0, and the Sel properties then describe that selection.
TEST_F(Erlaeuterung, EachValueTakesItsPlaceholdersFormat) {
  ASSERT_NE(form, nullptr);
  zeigen(u"Amtmann"_s);
  controls::RichTextBox& box = *form->Textfeld;
  const struct {
    QString text;
    QString schrift;
    double punkte;
    bool fett, kursiv;
    int farbe;
  } kWerte[] = {
      {u"Amtmann"_s, u"Times New Roman"_s, 16, true, false, kBlau},
      {Linie(), u"Courier New"_s, 8, false, false, 0},
      {u"Hatte Gericht"_s, u"Arial"_s, 12, true, false, 0},
      {u"Siehe:"_s, u"Times New Roman"_s, 10, false, false, 0},
      {u"Urkunde"_s, u"Times New Roman"_s, 12, true, false, kBlau},
      {u"Auch:"_s, u"Times New Roman"_s, 10, true, false, 0},
      {u"Martini's Zins"_s, u"Times New Roman"_s, 10, false, true, 0},
      {u"Quellen"_s, u"Times New Roman"_s, 10, true, false, 0},
      {u"Wörterbuch der alten Amtssprache"_s, u"Times New Roman"_s, 10, false, false, 0},
      {u"Vorkommen: "_s, u"Times New Roman"_s, 10, true, true, 0},
      {u"alte Berufe"_s, u"Times New Roman"_s, 10, false, true, 0},
  };
  for (const auto& wert : kWerte) {
    SCOPED_TRACE(wert.text.toStdString());
    // A value that is not found fails here rather than checking the format of a stale selection.
    ASSERT_GE(box.Find(wert.text, 0), 0);
    EXPECT_EQ(box.SelFontName(), dao::Value(wert.schrift));
    EXPECT_EQ(box.SelFontSize(), dao::Value(wert.punkte));
    EXPECT_EQ(box.SelBold(), dao::Value(wert.fett));
    EXPECT_EQ(box.SelItalic(), dao::Value(wert.kursiv));
    EXPECT_EQ(box.SelColor(), dao::Value(wert.farbe));
  }
  box.setSelStart(0);
  box.setSelLength(static_cast<int>(box.Text().size()));
  EXPECT_EQ(box.SelAlignment(), dao::Value(2));  // every paragraph centred
}

TEST_F(Erlaeuterung, TheBuiltInTemplate) {
  ASSERT_NE(form, nullptr);
  const QString rtf = form->Vorlagertf->TextRTF();
  EXPECT_TRUE(rtf.startsWith(u"{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl"_s)) << rtf.toStdString();
  const richtext::Document vorlage = richtext::readContent(rtf);
  // A Lauf reduces a run to its text, font name, point size, bold, italic and whether its colour
  // is pure blue. The defaulted == lets whole paragraph lists be compared at once.
  struct Lauf {
    QString text;
    QString schrift;
    int punkte;
    bool fett, kursiv, blau;
    bool operator==(const Lauf&) const = default;
  };
  const QString tnr = u"Times New Roman"_s, courier = u"Courier New"_s;
  // The template has five paragraphs: the title, the line, one paragraph holding every other
  // placeholder, and two empty ones. The empty ones are the pair that Text appends.
  const QList<QList<Lauf>> erwartet{
      {{u"<<Begriff>>"_s, tnr, 16, true, false, true}},
      {{QString(43, QChar(0xAF)), courier, 8, false, false, false}},
      {{u"<<Erlaeuterung>>"_s, u"Arial"_s, 12, true, false, false},
       {u"<<siehetitel>>"_s, tnr, 10, false, false, false},
       {u"<<siehe>>"_s, tnr, 12, true, false, true},
       {u"<<weiterelinie>>"_s, courier, 8, false, false, false},
       {u"<<weiteretitel>>"_s, tnr, 10, true, false, false},
       {u"<<weitere>>"_s, tnr, 10, false, true, false},
       {u"<<quellenlinie>>"_s, courier, 8, false, false, false},
       {u"<<quellentitel>>"_s, tnr, 10, true, false, false},
       {u"<<quellen>>"_s, tnr, 10, false, false, false},
       {u"<<vorkommenlinie>>"_s, courier, 8, false, false, false},
       {u"<<vorkommentitel>>"_s, tnr, 10, true, true, false},
       {u"<<vorkommen>>"_s, tnr, 10, false, true, false}},
      {},
      {},
  };
  QList<QList<Lauf>> gelesen;
  for (const richtext::Paragraph& absatz : vorlage.paragraphs) {
    EXPECT_EQ(absatz.format.alignment, richtext::Alignment::Centre);
    QList<Lauf>& laeufe = gelesen.emplaceBack();
    for (const richtext::Inline& teil : absatz.inlines) {
      // std::get throws if an inline is anything other than a run, so the template may hold only
      // text runs.
      const auto& lauf = std::get<richtext::Run>(teil);
      const richtext::Color& farbe = vorlage.colors.value(lauf.format.color);
      // RTF sizes are in half-points, so 32 becomes 16 points.
      laeufe.append({lauf.text, vorlage.font(lauf.format.font)->name, lauf.format.halfPoints / 2, lauf.format.bold,
                     lauf.format.italic, farbe == richtext::Color{0, 0, 255, {}}});
    }
  }
  EXPECT_TRUE(gelesen == erwartet);
  // Roman, fixed-pitch and swiss fonts.
  ASSERT_EQ(vorlage.fonts.size(), 3);
  EXPECT_EQ(vorlage.fonts[0].family, "roman");
  EXPECT_EQ(vorlage.fonts[1].family, "modern");
  EXPECT_EQ(vorlage.fonts[1].words, (richtext::ControlWords{{"fprq", 1}}));
  EXPECT_EQ(vorlage.fonts[2].family, "swiss");
}

// Selections made in the view of the box, as the user makes them, on the "Info" tab.
class Sprung : public Erlaeuterung {
 protected:
  // The double-clicks go to the view's viewport, which is on that tab.
  void SetUp() override {
    Erlaeuterung::SetUp();
    ASSERT_NE(form, nullptr);
    form->Tabulator->setSelectedTab(2);
  }
  richtext::View& view() { return *dynamic_cast<richtext::View*>(form->Textfeld->content()); }
  // A double-click on the first occurrence of the word in the view.
  void doppelklick(const QString& wort) {
    // The click position is taken from the first occurrence in the plain text. The cursor goes one
    // character in, and the click lands 2 pixels right of that cursor rectangle's centre, inside
    // the word.
    const int bei = static_cast<int>(view().toPlainText().indexOf(wort));
    ASSERT_GE(bei, 0) << wort.toStdString();
    QTextCursor cursor(view().document());
    cursor.setPosition(bei + 1);
    QTest::mouseDClick(view().viewport(), Qt::LeftButton, {}, view().cursorRect(cursor).center() + QPoint(2, 0));
  }
  void taste(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&view(), key, modifiers); }
  // An offer means the jump control is visible and its Tag holds exactly the selected term.
  bool angeboten(const QString& begriff) {
    return form->markiertesWort->Visible() && form->markiertesWort->Tag() == begriff;
  }
  void springen() { form->markiertesWort->Click(); }
  QString aktuellerBegriff() { return form->Datengrid[0].Text(form->Datengrid[0].Row(), u"Namen"_s); }
};

TEST_F(Sprung, AWholeTermSelectedOffersTheJumpAnythingElseHidesIt) {
  zeigen(u"Meier"_s);
  doppelklick(u"Müller"_s);  // the line follows it at once
  EXPECT_TRUE(angeboten(u"Müller"_s)) << form->Textfeld->SelText().toStdString();
  doppelklick(u"Mayer"_s);
  EXPECT_EQ(form->Textfeld->SelText(), u"Mayer"_s);
  EXPECT_TRUE(angeboten(u"Mayer"_s));
  // Shrinking the selection to "Maye" hides the offer: only a selection that equals a whole term
  // is offered.
  taste(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(form->Textfeld->SelText(), u"Maye"_s);
  EXPECT_FALSE(form->markiertesWort->Visible());

  // The box takes no typing: the lexicon is read only.
  const QString vorher = form->Textfeld->Text();
  // Typed characters and Delete must leave the text unchanged.
  taste(Qt::Key_X);
  taste(Qt::Key_Delete);
  EXPECT_EQ(form->Textfeld->Text(), vorher);

  doppelklick(u"Hofes"_s);  // a word that is no term
  EXPECT_EQ(form->Textfeld->SelText(), u"Hofes"_s);
  EXPECT_FALSE(form->markiertesWort->Visible());
  doppelklick(u"Mayer"_s);
  form->Textfeld->setSelStart(0);
  form->Textfeld->setSelLength(static_cast<int>(form->Textfeld->Text().size()));  // lines and all
  EXPECT_FALSE(form->markiertesWort->Visible());
  // A selection longer than 255 characters is never offered.
  zeigen(u"Kirchenbuch"_s);  // longer than any term can be
  form->Textfeld->setSelStart(0);
  form->Textfeld->setSelLength(static_cast<int>(form->Textfeld->Text().size()));
  EXPECT_GT(form->Textfeld->SelLength(), 255);
  EXPECT_FALSE(form->markiertesWort->Visible());
}

TEST_F(Sprung, TheFillOffersNoJumpAndWithdrawsAnOfferOfTheTextBefore) {
  int gesperrt = 0;
  // The wrapper counts the selection changes that arrive while the box is disabled. It then
  // forwards to the form's own handler, so behaviour is unchanged.
  form->Textfeld->SelChange = [&] {
    if (!form->Textfeld->Enabled()) ++gesperrt;
    form->Textfeld_SelChange();
  };
  zeigen(u"Meier"_s);
  doppelklick(u"Mayer"_s);
  ASSERT_TRUE(angeboten(u"Mayer"_s));
  gesperrt = 0;
  zeigen(u"Elle"_s);
  // The fill selects each placeholder while the box is disabled, which gives more than 10 such
  // changes.
  EXPECT_GT(gesperrt, 10);  // the fill's selections came while the box was disabled
  // Nothing of the new text is selected: the term of the text before is no longer offered.
  EXPECT_TRUE(form->Textfeld->SelText().isEmpty());
  EXPECT_FALSE(form->markiertesWort->Visible());
  // Only visibility is withdrawn; the Tag keeps the earlier term.
  EXPECT_EQ(form->markiertesWort->Tag(), u"Mayer"_s);
  EXPECT_TRUE(form->Textfeld->Enabled());

  // Amtmann's text names two terms, yet the fill's own selections still make no offer.
  zeigen(u"Amtmann"_s);  // names Urkunde and Martini's Zins
  EXPECT_FALSE(form->markiertesWort->Visible());
  EXPECT_EQ(form->markiertesWort->Tag(), u"Mayer"_s);
}

TEST_F(Sprung, TheJumpFindsTheTermAsTheEngineComparesItAnApostropheIncluded) {
  zeigen(u"Mayer"_s);
  // The jump finds the row even though the selected text differs in case from the stored "Meier".
  doppelklick(u"MEIER"_s);
  EXPECT_TRUE(angeboten(u"MEIER"_s));
  springen();
  EXPECT_EQ(aktuellerBegriff(), u"Meier"_s);
  EXPECT_FALSE(form->markiertesWort->Visible());

  zeigen(u"Amtmann"_s);
  doppelklick(u"Martini's"_s);
  EXPECT_EQ(form->Textfeld->SelText(), u"Martini's"_s);
  // Five Shift+Right presses extend "Martini's" by " Zins" to the two-word term, and its
  // apostrophe reaches the lookup intact.
  for (int i = 0; i < 5; ++i) taste(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_TRUE(angeboten(u"Martini's Zins"_s)) << form->Textfeld->SelText().toStdString();
  springen();
  EXPECT_EQ(aktuellerBegriff(), u"Martini's Zins"_s);
  EXPECT_TRUE(form->Textfeld->Text().startsWith(u"Martini's Zins\r\n"_s));
}

TEST_F(Sprung, ATermOutsideTheFilterIsFoundWithEveryFilterOff) {
  controls::Grid& grid = form->Datengrid[0];
  // The two filters leave only Meier. Jumping to Mayer, which lies outside them, switches both
  // filters off, keeping their text but disabled. All 20 rows return and the count button agrees.
  grid.Columns(u"Namen"_s).setFilter(u"ei"_s);
  grid.Columns(u"Vorkommen"_s).setFilter(u"alte Berufe"_s);
  form->Datengrid_FilterChange(0, 2);
  ASSERT_EQ(lexikon_test::Begriffe(*form), QStringList{u"Meier"_s});
  doppelklick(u"Mayer"_s);  // a lower-case category letter: not among them
  ASSERT_TRUE(angeboten(u"Mayer"_s));
  springen();
  for (const QString& spalte : {u"Namen"_s, u"Vorkommen"_s}) EXPECT_TRUE(grid.Columns(spalte).FilterShowDisabled());
  EXPECT_EQ(grid.Rows(), 20);
  EXPECT_EQ(form->Coolbar->button(u"Satzzahl"_s).Text(), u"Datensätze: 20"_s);
  EXPECT_EQ(aktuellerBegriff(), u"Mayer"_s);
  EXPECT_TRUE(form->Textfeld->Text().startsWith(u"Mayer\r\n"_s + Linie() + u"\r\nAndere Schreibung"_s));
  EXPECT_FALSE(form->markiertesWort->Visible());
}

// A template of the deployment's own beside the lexicon.
class Vorlagendatei : public lexikon_test::Lexikon {
 protected:
  // The file is written before starting, so the load uses it in place of the built-in template.
  Auswahl* mitVorlage(const QByteArray& rtf) {
    QFile datei(kit.exchange + u"/Vorlage Lexikon.rtf"_s);
    EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(rtf);
    datei.close();
    return starten();
  }
};

TEST_F(Vorlagendatei, ItsLayoutServesEveryFillAndAPlaceholderItLacksOrHoldsTwiceIsFilledNoneOrOnce) {
  // Begriff appears twice, while quellen is the only other placeholder. Only the first Begriff is
  // filled and the second stays as written, and placeholders the file lacks add nothing. Quart has
  // no sources, so its parentheses are empty, and Elle's source starts with CRLF.
  Auswahl* form = mitVorlage(
      "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs20 "
      "<<Begriff>> = <<Erlaeuterung>> (<<quellen>>) <<Begriff>>\\par}");
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(u'\n').toStdString();
  EXPECT_EQ(zeigen(*form, u"Quart"_s), u"Quart = Altes Hohlmaß. () <<Begriff>>"_s);
  EXPECT_EQ(zeigen(*form, u"Elle"_s), u"Elle = Längenmaß, etwa 55 bis 80 cm. (\r\nHandbuch der Maße und Gewichte, 1912) <<Begriff>>"_s);
}

}  // namespace
