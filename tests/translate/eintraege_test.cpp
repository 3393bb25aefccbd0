// Page 2: the entries read beside their translations under the progress form, the boxes of
// the current entry, editing, the storing of each translation, and closing.
#include "database/importform.h"
#include "platform/controls/grid/grid_view.h"
#include "platform/dao/engine.h"
#include "platform/dao/write_hooks.h"
#include "platform/forms/screen.h"
#include "platform/system/ini.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"
#include "tests/database/host_database_tree.h"
#include "tests/platform/controls/grid_test_support.h"
#include "tests/support/qt_printers.h"
#include "tests/support/screenshot.h"
#include "tests/translate/translate_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using controls::Wizard;
using hostkit::CatalogueEntry;
using hostkit::UserTranslation;
using database_test::bytes;

// This is how a Null field of the user's table appears in a row returned by Zeile.
const QString kNull = u"(Null)"_s;
// These are the two target languages. Platt comes first and is the one anlegen chooses.
const QStringList kZiele{u"Platt"_s, u"Schwäbisch"_s};

// The window system adds its frame once a window shows: places are compared within it.
constexpr double kRahmen = 120;

// A few entries of the host's table; 5 and the buttons' texts are not offered, 7's text
// and hint are made Null.
const std::vector<CatalogueEntry> kEintraege{
    {1190, u"Lese die Sprachdaten ein"_s, u"Reading"_s, false, {}},
    {12, u"Zwölf\tmit Tab"_s, u"Twelve"_s, false, u"Ein Hinweis"_s},
    {3, u"Drei"_s, u"Three"_s, false, {}},
    {5, u"Fünf"_s, u"Five"_s, true, {}},
    {7, u"Sieben"_s, u"Seven"_s, false, u"weg"_s},
    {8, u"Acht"_s, u"Eight"_s, false, {}},
    {9, u"Neun"_s, u"Nine"_s, false, {}},
    // The wizard's buttons, with their access keys.
    {515, u"<&Zurück"_s, u"<&Back"_s, true, {}},
    {516, u"&Weiter>"_s, u"&Next>"_s, true, {}},
    {518, u"&Beenden"_s, u"&Quit"_s, true, {}},
};

// Fixture for page 2. Each test lays out the tables with anlegen and then goes to the page with
// auf_Seite_2.
class Eintraege : public translate_test::Sprachen {
 protected:
  // The host's table above, the user's with these languages and rows, Platt chosen.
  void anlegen(const QStringList& sprachen, const std::vector<UserTranslation>& zeilen,
               const std::vector<CatalogueEntry>& eintraege = kEintraege) {
    // The host table is written first. Entry 7 then gets a Null text and hint directly in SQL, so
    // its row shows an empty source and an empty hint.
    Quelltabelle(eintraege);
    dao::Database quelle = dao::engine().defaultWorkspace().openDatabase(kit.programm + u"/language.mdb"_s);
    quelle.execute(u"UPDATE Languages SET Deutsch = Null, Info = Null WHERE Counter = 7"_s);
    quelle.close();
    Zieltabelle(sprachen, zeilen);
    // Platt becomes the chosen target, and it gives the Sprache2 column and the second label their
    // caption.
    Ansicht_neu(u"Platt"_s);
  }

  // Started and on page 2, the window active so that the focus moves as the user moves it.
  Auswahl& auf_Seite_2() {
    Auswahl* form = starten();
    EXPECT_NE(form, nullptr);
    // weiter moves from page 1 to page 2, and that reads the entries under the progress form
    // before it returns.
    translate_test::weiter(*form);
    EXPECT_EQ(form->sevWizard->CurrentPage(), 2);
    // The progress form took the activation while it showed.
    form->activateWindow();
    // The test waits for the activation, so the focus changes and key clicks of later steps reach
    // this form.
    EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    return *form;
  }

  QString inidatei() const { return kit.ini + u"/Translate.ini"_s; }
};

// Each row of the entries grid as "number|source|translation".
QStringList Zeilen(controls::Grid& grid) {
  QStringList zeilen;
  // Rows count from 1 up to Rows(), so an empty grid gives an empty list.
  for (int zeile = 1; zeile <= grid.Rows(); ++zeile)
    zeilen << grid.Text(zeile, u"Counter"_s) + u'|' + grid.Text(zeile, u"Sprache1"_s) + u'|' +
                  grid.Text(zeile, u"Sprache2"_s);
  return zeilen;
}

// QImage compares content, so two pictures are equal when their pixels and format are.
bool gleiches_Bild(const forms::Picture& a, const forms::Picture& b) { return a.image() == b.image(); }

// The translation box takes the focus and the text typed, replacing what it held; an empty
// text empties it.
void tippen(Auswahl& form, const QString& text) {
  // In sprachetxt, index 1 is the translation box, index 0 shows the source and index 2 the hint,
  // as ReadBesideTheirTranslations checks.
  forms::TextBox& kasten = form.sprachetxt[1];
  kasten.SetFocus();
  // Ctrl+A and then Delete empty the box first. An empty text therefore leaves the box empty
  // instead of unchanged.
  QTest::keyClick(kasten.widget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(kasten.widget(), Qt::Key_Delete);
  QTest::keyClicks(kasten.widget(), text);
}

// The focus moves from the box to the grid, as a click into it moves it.
void verlassen(Auswahl& form) {
  // Setting the focus on the view keeps the current row, while a click could change it.
  // processEvents lets the box's focus-out run, which stores the translation.
  form.Sprachegrid[2].view().setFocus();
  QCoreApplication::processEvents();
}

// The cell's editor gets the text typed, replacing what it held; the edit stays open.
void in_Zelle_tippen(Auswahl& form, int zeile, const QString& text) {
  controls::Grid& grid = form.Sprachegrid[2];
  // EditCell fails for a column that cannot be edited. When it succeeds, the cell's editor has the
  // focus.
  ASSERT_TRUE(grid.EditCell(zeile, grid.GetCol(u"Sprache2"_s)));
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr);
  // Ctrl+A selects the editor's text, so the typed text replaces it without a Delete.
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, text);
}

// Lets events through until the condition holds, for at most two seconds.
bool warten_bis(const std::function<bool()>& bedingung) {
  QElapsedTimer uhr;
  uhr.start();
  while (!bedingung() && uhr.elapsed() < 2000) QTest::qWait(20);
  return bedingung();
}

// Runs the work at every event pass while the entries are read, from the first on.
class Beim_Lesen {
 public:
  explicit Beim_Lesen(std::function<void()> arbeit) : arbeit_(std::move(arbeit)) {
    // The work runs only while an Importform is loaded, which is while the entries are read.
    // Passes before or after reading do nothing.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (forms::loadedForm<Importform>()) arbeit_();
    });
    // A zero interval fires at every pass of the event loop. The timer stops with this object, so
    // the work ends with the scope.
    timer_.start(0);
  }

 private:
  std::function<void()> arbeit_;
  QTimer timer_;
};

TEST_F(Eintraege, ReadBesideTheirTranslations) {
  const struct {
    const char* name;
    QStringList sprachen;
    std::vector<UserTranslation> zeilen;
    QStringList erwartet;
    std::optional<QStringList> zeile8;  // another language's text, or none
  } faelle[] = {
      {"two_targets",
       kZiele,
       {{3, {u"Drei auf Platt"_s}},
        {12, {u"Twölf\tTab"_s}},
        {7, {u""_s}},
        {8, {QString(), u"Acht auf Schwäbisch"_s}},
        {9, {QString(), QString()}}},
       {u"3|Drei|Drei auf Platt"_s, u"7||"_s, u"8|Acht|"_s, u"9|Neun|"_s, u"12|Zwölf mit Tab|Twölf Tab"_s,
        u"1190|Lese die Sprachdaten ein|"_s},
       QStringList{kNull, u"Acht auf Schwäbisch"_s}},
      {"one_target",
       {u"Platt"_s},
       {{3, {u"Drei auf Platt"_s}}, {8, {QString()}}},
       {u"3|Drei|Drei auf Platt"_s, u"7||"_s, u"8|Acht|"_s, u"9|Neun|"_s, u"12|Zwölf mit Tab|"_s,
        u"1190|Lese die Sprachdaten ein|"_s},
       std::nullopt},
  };
  // Each case builds its tables afresh and ends with beenden, so the next case starts a new run.
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    anlegen(fall.sprachen, fall.zeilen);
    Auswahl& form = auf_Seite_2();
    controls::Grid& grid = form.Sprachegrid[2];
    // The rows come sorted by number: 3, 7, 8, 9, 12, 1190. Entry 5 and entries 515 to 518 are
    // marked not to translate and are left out, and tabs show as blanks in the grid.
    EXPECT_EQ(Zeilen(grid), fall.erwartet);
    // With two targets, row 8 keeps its Schwäbisch text with a Null for Platt. With one target its
    // only field was Null, so no row is left.
    EXPECT_EQ(Zeile(8), fall.zeile8);
    EXPECT_EQ(Zeile(9), std::nullopt);  // no language of the user had a text
    EXPECT_EQ(Zeile(7), std::nullopt);  // an empty text is none
    // Row 3 keeps its Platt text with one kNull for each further target: one kNull for two
    // targets, none for one.
    EXPECT_EQ(Zeile(3), (QStringList{u"Drei auf Platt"_s} + QStringList(fall.sprachen.size() - 1, kNull)));

    EXPECT_EQ(grid.Columns(u"Sprache1"_s).Caption(), u"Deutsch"_s);
    EXPECT_EQ(grid.Columns(u"Sprache2"_s).Caption(), u"Platt"_s);
    EXPECT_EQ(form.Sprachelbl[0].Caption(), u"Deutsch"_s);
    EXPECT_EQ(form.Sprachelbl[1].Caption(), u"Platt"_s);
    // Deutsch shows DEUTSCH.ICO, and Platt shows the image named leer.
    EXPECT_TRUE(gleiches_Bild(form.Spracheimg[0].Picture(), form.Icon16->image(u"DEUTSCH.ICO"_s).Picture()));
    EXPECT_TRUE(gleiches_Bild(form.Spracheimg[1].Picture(), form.Icon16->image(u"leer"_s).Picture()));
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &grid, &form.sprachetxt[0], &form.sprachetxt[1], &form.sprachetxt[2], &form.Sprachelbl[0],
             &form.Sprachelbl[1], &form.Spracheimg[0], &form.Spracheimg[1]})
      EXPECT_TRUE(c->Visible()) << c->Name().toStdString() << c->Index();
    // The progress form is gone once reading has ended.
    EXPECT_EQ(forms::loadedForm<Importform>(), nullptr);

    // Row 1, number 3, is current after reading, so the three boxes show its source, hint and
    // translation.
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(form.sprachetxt[0].Text(), u"Drei"_s);
    EXPECT_EQ(form.sprachetxt[2].Text(), u""_s);
    EXPECT_EQ(form.sprachetxt[1].Text(), u"Drei auf Platt"_s);
    grid.setRow(5);  // the box shows the source as it is stored, with its tab
    EXPECT_EQ(form.sprachetxt[0].Text(), u"Zwölf\tmit Tab"_s);
    EXPECT_EQ(form.sprachetxt[2].Text(), u"Ein Hinweis"_s);
    // The hint box is set in italics.
    EXPECT_TRUE(form.sprachetxt[2].widget()->font().italic());
    grid.setRow(2);  // Null text and hint
    EXPECT_EQ(form.sprachetxt[0].Text(), u""_s);
    EXPECT_EQ(form.sprachetxt[2].Text(), u""_s);
    EXPECT_EQ(form.sprachetxt[1].Text(), u""_s);
    // No dialog showed during the whole case.
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(u'\n').toStdString();
    beenden();
  }
}

TEST_F(Eintraege, TheIconOfTheTargetWhereItHasOne) {
  anlegen({u"Bairisch"_s}, {});
  Auswahl& form = auf_Seite_2();
  EXPECT_TRUE(gleiches_Bild(form.Spracheimg[1].Picture(), form.Icon16->image(u"BAIRISCH.ICO"_s).Picture()));
  // The second check rules out two null pictures comparing equal.
  EXPECT_FALSE(form.Spracheimg[1].Picture().image().isNull());
}

TEST_F(Eintraege, NothingToTranslateLeavesTheGridEmptyWithoutCurrentRow) {
  std::vector<CatalogueEntry> keine = kEintraege;
  // Every entry is marked not to translate, so nothing is read and no row is made.
  for (CatalogueEntry& e : keine) e.nichtUebersetzen = true;
  anlegen(kZiele, {}, keine);
  Auswahl& form = auf_Seite_2();
  EXPECT_EQ(form.Sprachegrid[2].Rows(), 0);
  // Row 0 means no row is current, so the boxes have nothing to show.
  EXPECT_EQ(form.Sprachegrid[2].Row(), 0);
  EXPECT_EQ(forms::loadedForm<Importform>(), nullptr);
  EXPECT_TRUE(form.Sprachegrid[2].Visible());
  EXPECT_EQ(form.Sprachelbl[1].Caption(), u"Platt"_s);
  EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(u'\n').toStdString();
}

TEST_F(Eintraege, EachEntryIntoPageTwoReadsBothTablesAfresh) {
  anlegen(kZiele, {{3, {u"Drei auf Platt"_s}}});
  Auswahl& form = auf_Seite_2();
  // All three changes are made behind the form: 3's source, entry 9 excluded, and 3's Platt
  // translation.
  Sprachemodul::Sprachdatenbank.execute(u"UPDATE Languages SET Deutsch = 'Drei neu' WHERE Counter = 3"_s);
  Sprachemodul::Sprachdatenbank.execute(u"UPDATE Languages SET Nichtuebersetzen = True WHERE Counter = 9"_s);
  Sprachemodul::Sprachdatenbank2.execute(u"UPDATE Languages SET Platt = 'Dreie' WHERE Counter = 3"_s);
  // Going back leaves the grid as it was. Only the next entry into page 2 reads both tables again.
  QTest::mouseClick(form.sevWizard->buttonWidget(Wizard::Button::Back), Qt::LeftButton);
  EXPECT_EQ(Zeilen(form.Sprachegrid[2]).first(), u"3|Drei|Drei auf Platt"_s);  // unchanged until then
  QTest::mouseClick(form.sevWizard->buttonWidget(Wizard::Button::Next), Qt::LeftButton);
  // Entry 9 is gone because it is now marked not to translate, and row 3 shows both new texts.
  EXPECT_EQ(Zeilen(form.Sprachegrid[2]), (QStringList{u"3|Drei neu|Dreie"_s, u"7||"_s, u"8|Acht|"_s,
                                                      u"12|Zwölf mit Tab|"_s, u"1190|Lese die Sprachdaten ein|"_s}));
  // The box follows the new reading of row 3.
  EXPECT_EQ(form.sprachetxt[1].Text(), u"Dreie"_s);
}

TEST_F(Eintraege, ARowWhoseEntryIsGoneLeavesTheBoxesAsTheyAre) {
  anlegen(kZiele, {{3, {u"Drei auf Platt"_s}}, {8, {u"Achte"_s}}});
  Auswahl& form = auf_Seite_2();
  // Entry 8 is deleted from the host table after reading, so selecting its row (row 3) finds no
  // entry and the boxes keep row 1's texts.
  Sprachemodul::Sprachdatenbank.execute(u"DELETE FROM Languages WHERE Counter = 8"_s);
  form.Sprachegrid[2].setRow(3);
  EXPECT_EQ(form.sprachetxt[0].Text(), u"Drei"_s);
  EXPECT_EQ(form.sprachetxt[1].Text(), u"Drei auf Platt"_s);
}

TEST_F(Eintraege, TheProgressFormWhileReading) {
  anlegen(kZiele, {});
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  grid_testing::showAndPaint(*form);
  // The progress form must be centred over the selection form at both of these places.
  const double plaetze[][2] = {{600, 450}, {2400, 1800}};
  for (const auto& platz : plaetze) {
    form->setLeft(platz[0]);
    form->setTop(platz[1]);
    QStringList werte, verborgen;
    Beim_Lesen lesen([&] {
      Importform& f = *forms::loadedForm<Importform>();
      // A value is recorded only when it differs from the last, so werte holds each step of the
      // bar once.
      if (werte.isEmpty() || werte.last() != QString::number(f.Update.Value()))
        werte << QString::number(f.Update.Value());
      // The rest is checked only at the first value, while the progress form has just appeared.
      if (werte.size() > 1) return;
      EXPECT_EQ(f.Caption(), u"Lese die Sprachdaten ein"_s);
      EXPECT_EQ(f.Update.Max(), 1190);
      EXPECT_TRUE(f.isVisible());
      EXPECT_TRUE(f.TopMost());
      // Centred means left = form left + (form width − its width) / 2. For example, 600 + (8000 −
      // 4000) / 2 = 2600, within kRahmen for the frame.
      EXPECT_NEAR(f.Left(), form->Left() + (form->Width() - f.Width()) / 2, kRahmen);
      EXPECT_NEAR(f.Top(), form->Top() + (form->Height() - f.Height()) / 2, kRahmen);
      for (forms::Control* c : std::initializer_list<forms::Control*>{
               &form->Sprachegrid[2], &form->sprachetxt[0], &form->sprachetxt[1], &form->sprachetxt[2],
               &form->Sprachelbl[0], &form->Sprachelbl[1], &form->Spracheimg[0], &form->Spracheimg[1]})
        if (c->Visible()) verborgen << c->Name() + QString::number(c->Index());
    });
    // On the second place the form is still on page 2, so it goes back to page 1 to read again.
    if (form->sevWizard->CurrentPage() == 2)
      QTest::mouseClick(form->sevWizard->buttonWidget(Wizard::Button::Back), Qt::LeftButton);
    translate_test::weiter(*form);
    // The bar steps through the numbers of the rows read, in order, and ends at 1190, which is
    // also its Max.
    EXPECT_EQ(werte, (QStringList{u"3"_s, u"7"_s, u"8"_s, u"9"_s, u"12"_s, u"1190"_s}));
    EXPECT_TRUE(verborgen.isEmpty()) << verborgen.join(u", "_s).toStdString();
    EXPECT_EQ(forms::loadedForm<Importform>(), nullptr);
  }
}

TEST_F(Eintraege, WhileReadingBackAndTheCloseBoxAreRefusedAndBeendenEnds) {
  anlegen(kZiele, {});
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  bool einmal = false;
  int seite = 0;
  Beim_Lesen lesen([&] {
    // std::exchange returns the old value, so the work runs only at the first pass of the reading.
    if (std::exchange(einmal, true)) return;
    // Back and the close box are tried during reading. The form must stay loaded on page 2 with no
    // end recorded, and Finish then ends at once with status 0.
    QTest::mouseClick(form->sevWizard->buttonWidget(Wizard::Button::Back), Qt::LeftButton);
    seite = form->sevWizard->CurrentPage();
    form->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(forms::loadedForm<Auswahl>(), form);
    EXPECT_TRUE(beendet.empty());
    QTest::mouseClick(form->sevWizard->buttonWidget(Wizard::Button::Finish), Qt::LeftButton);
    EXPECT_EQ(beendet, std::vector<int>{0});
  });
  translate_test::weiter(*form);
  EXPECT_TRUE(einmal);
  EXPECT_EQ(seite, 2);
  // The end the test recorded let the read go on to its end.
  EXPECT_EQ(form->sevWizard->CurrentPage(), 2);
  // All six rows were read despite the end, and the form is no longer busy.
  EXPECT_EQ(form->Sprachegrid[2].Rows(), 6);
  EXPECT_FALSE(form->Busy());
}

TEST_F(Eintraege, ATranslationIsStoredWhenItsCellOrTheBoxIsLeft) {
  enum class Weg { Kasten, Kasten_unberuehrt, Kasten_anhaengen, Zelle };
  // These 300 characters are more than the field takes. The first 255 are stored and shown, as the
  // last case expects.
  const QString lang(300, u'a');
  const struct {
    const char* name;
    std::vector<UserTranslation> vorher;
    Weg weg;
    QString text;
    std::optional<QStringList> nachher;  // the row of number 3
    QString gezeigt;
  } faelle[] = {
      {"no_row_box_left_untouched", {}, Weg::Kasten_unberuehrt, {}, std::nullopt, u""_s},
      {"no_row_and_nothing_typed", {}, Weg::Kasten, u""_s, std::nullopt, u""_s},
      {"no_row_and_a_text", {}, Weg::Kasten, u"Dreie"_s, QStringList{u"Dreie"_s, kNull}, u"Dreie"_s},
      {"a_row_and_a_text", {{3, {u"Alt"_s, u"Oid"_s}}}, Weg::Kasten, u"Neu"_s, QStringList{u"Neu"_s, u"Oid"_s},
       u"Neu"_s},
      {"emptied_and_no_text_left", {{3, {u"Alt"_s}}}, Weg::Kasten, u""_s, std::nullopt, u""_s},
      {"emptied_and_another_language_keeps_it", {{3, {u"Alt"_s, u"Oid"_s}}}, Weg::Kasten, u""_s,
       QStringList{kNull, u"Oid"_s}, u""_s},
      {"a_shown_tab_is_stored_as_a_blank", {{3, {u"A\tB"_s}}}, Weg::Kasten_anhaengen, u"x"_s,
       QStringList{u"A Bx"_s, kNull}, u"A Bx"_s},
      {"an_edit_in_the_grid", {{3, {u"Alt"_s}}}, Weg::Zelle, u"Zelle"_s, QStringList{u"Zelle"_s, kNull}, u"Zelle"_s},
      {"more_than_the_field_takes", {}, Weg::Zelle, lang, QStringList{lang.left(255), kNull}, lang.left(255)},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    anlegen(kZiele, fall.vorher);
    Auswahl& form = auf_Seite_2();
    controls::Grid& grid = form.Sprachegrid[2];
    // Row 1 is number 3, whose translation every case changes.
    ASSERT_EQ(grid.Row(), 1);
    // The row as read. It must be unchanged until the box or the cell is left.
    const std::optional<QStringList> gelesen = Zeile(3);
    switch (fall.weg) {
      case Weg::Kasten: tippen(form, fall.text); break;
      case Weg::Kasten_unberuehrt: form.sprachetxt[1].SetFocus(); break;
      case Weg::Kasten_anhaengen:
        form.sprachetxt[1].SetFocus();
        QTest::keyClick(form.sprachetxt[1].widget(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(form.sprachetxt[1].widget(), fall.text);
        break;
      case Weg::Zelle: in_Zelle_tippen(form, 1, fall.text); break;
    }
    EXPECT_EQ(Zeile(3), gelesen) << "stored before it was left";
    // A click into row 2 leaves the edited cell and commits it, while the other ways only move the
    // focus.
    if (fall.weg == Weg::Zelle)
      grid_testing::clickCell(grid, 2, 1);  // the cell is left for another row
    else
      verlassen(form);
    // In a_shown_tab the box shows "A\tB" as "A B", x is appended, and "A Bx" is stored with a
    // blank for the tab. An emptied text removes the row unless another language keeps a text.
    EXPECT_EQ(Zeile(3), fall.nachher);
    EXPECT_EQ(grid.Text(1, u"Sprache2"_s), fall.gezeigt);
    // Selecting row 1 again loads the box from the grid as it was left.
    grid.setRow(1);
    EXPECT_EQ(form.sprachetxt[1].Text(), fall.gezeigt);
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(u'\n').toStdString();
    beenden();
  }
}

TEST_F(Eintraege, RowChangesAndTypingInTheBoxWriteNothing) {
  anlegen(kZiele, {{3, {u"Drei auf Platt"_s}}, {12, {u"Zwölfe"_s}}});
  Auswahl& form = auf_Seite_2();
  controls::Grid& grid = form.Sprachegrid[2];
  // This is the write count of the user's database before. It must not grow until the box is left.
  const quint64 vorher = dao::write_hooks::writeCount(Sprachemodul::Sprachdatenbank2);
  // Rows 2, 5, 1 and 3 are selected in turn. A click into row 5, column 2 then makes number 12
  // current.
  for (int zeile : {2, 5, 1, 3}) grid.setRow(zeile);
  grid_testing::clickCell(grid, 5, 2);
  EXPECT_EQ(form.sprachetxt[1].Text(), u"Zwölfe"_s);
  tippen(form, u"Zwoelf neu"_s);
  EXPECT_EQ(grid.Text(5, u"Sprache2"_s), u"Zwoelf neu"_s);  // the cell follows the box at once
  EXPECT_EQ(dao::write_hooks::writeCount(Sprachemodul::Sprachdatenbank2), vorher);
  verlassen(form);
  // Leaving the box writes 12's translation, with Null for Schwäbisch.
  EXPECT_EQ(Zeile(12), (QStringList{u"Zwoelf neu"_s, kNull}));
}

TEST_F(Eintraege, EnterEditsTheTranslationAndOnlyItCanBeEdited) {
  anlegen(kZiele, {{3, {u"Drei auf Platt"_s}}});
  Auswahl& form = auf_Seite_2();
  controls::Grid& grid = form.Sprachegrid[2];
  grid_testing::clickCell(grid, 2, 1);
  ASSERT_EQ(grid.Row(), 2);
  ASSERT_FALSE(grid.Editing());
  // Return on the grid opens the translation cell's editor for the current row 2, which is number
  // 7.
  QTest::keyClick(&grid.view(), Qt::Key_Return);
  ASSERT_TRUE(grid.Editing());
  QTest::keyClicks(QApplication::focusWidget(), u"Sieben"_s);
  // CommitEdit stores the text at once: 7 gets a row with Sieben and Null for Schwäbisch.
  grid.CommitEdit();
  EXPECT_FALSE(grid.Editing());
  EXPECT_EQ(Zeilen(grid).at(1), u"7||Sieben"_s);
  EXPECT_EQ(Zeile(7), (QStringList{u"Sieben"_s, kNull}));
  for (const QString& spalte : {u"Counter"_s, u"Sprache1"_s}) {
    SCOPED_TRACE(spalte.toStdString());
    // The Counter and source columns refuse both EditCell and a double click.
    EXPECT_FALSE(grid.EditCell(1, grid.GetCol(spalte)));
    grid_testing::doubleClickCell(grid, 1, grid.GetCol(spalte));
    EXPECT_FALSE(grid.Editing());
  }
  // Row 3 is unchanged, so nothing was written through the refused columns.
  EXPECT_EQ(Zeile(3), (QStringList{u"Drei auf Platt"_s, kNull}));
}

TEST_F(Eintraege, BeendenKeepsATypedTranslationAndEndsAtOnce) {
  const struct {
    const char* name;
    int seite;
    bool zugriffstaste;
  } faelle[] = {
      {"page_2_by_click", 2, false},
      {"page_2_by_alt_b", 2, true},
      {"page_1_by_click", 1, false},
      {"page_1_by_alt_b", 1, true},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    anlegen(kZiele, {});
    QFile::remove(inidatei());
    // Before the end, Translate.ini holds only a left value. Its bytes must be the same
    // afterwards, so Beenden writes no place.
    ASSERT_TRUE(os::iniWrite(inidatei(), u"Fenster"_s, u"Links"_s, u"1500"_s));
    const QByteArray ini = bytes(inidatei());
    Auswahl& form = auf_Seite_2();
    tippen(form, u"Getippt"_s);
    // Alt+Z is the access key of "<&Zurück", and it takes the page-1 cases back to page 1.
    if (fall.seite == 1) QTest::keyClick(&form, Qt::Key_Z, Qt::AltModifier);
    ASSERT_TRUE(warten_bis([&] { return form.sevWizard->CurrentPage() == fall.seite; }));
    // Alt+B is the access key of "&Beenden".
    if (fall.zugriffstaste)
      QTest::keyClick(&form, Qt::Key_B, Qt::AltModifier);
    else
      QTest::mouseClick(form.sevWizard->buttonWidget(Wizard::Button::Finish), Qt::LeftButton);
    // The end may come after an event pass, so the test waits for it.
    EXPECT_TRUE(warten_bis([&] { return !beendet.empty(); }));
    EXPECT_EQ(beendet, std::vector<int>{0});
    // The typed translation is stored even though the box was never left.
    EXPECT_EQ(Zeile(3), (QStringList{u"Getippt"_s, kNull}));
    EXPECT_EQ(bytes(inidatei()), ini);
    EXPECT_TRUE(Sprachemodul::Sprachdatenbank2.isValid());  // nothing closed
    beenden();
    // beendet collects the statuses across cases, so it is cleared before the next case.
    beendet.clear();
  }
}

TEST_F(Eintraege, TheCloseBoxStoresWritesThePlaceAndClosesEveryDatabase) {
  anlegen(kZiele, {});
  Auswahl& form = auf_Seite_2();
  form.setLeft(1515);
  form.setTop(930);
  tippen(form, u"Getippt"_s);
  std::optional<qsizetype> offen;  // the databases open when a timer due meanwhile fires
  bool geladen = true;
  // A zero timer fires at the first event pass. It must not fire during close, which shows that
  // closing lets no events through.
  QTimer::singleShot(0, [&] {
    offen = dao::engine().defaultWorkspace().databases().size();
    geladen = forms::loadedForm<Auswahl>() != nullptr;
  });
  // The place is read before close so it can be compared with what is written, rounded, for
  // example 1515.4 to "1515".
  const double links = form.Left(), oben = form.Top();
  form.close();
  EXPECT_FALSE(offen.has_value()) << "an event came through while the databases closed";
  EXPECT_TRUE(dao::engine().defaultWorkspace().databases().isEmpty());
  EXPECT_EQ(forms::loadedForm<Auswahl>(), nullptr);
  // After close, the timer finds no database open and no form loaded.
  QCoreApplication::processEvents();
  EXPECT_EQ(offen, 0);
  EXPECT_FALSE(geladen);
  // An end with status 0 is allowed here but not required.
  EXPECT_TRUE(beendet.empty() || beendet == std::vector<int>{0});
  EXPECT_EQ(os::iniRead(inidatei(), u"Fenster"_s, u"Links"_s, {}), QString::number(std::lround(links)));
  EXPECT_EQ(os::iniRead(inidatei(), u"Fenster"_s, u"Top"_s, {}), QString::number(std::lround(oben)));
  // The typed translation was stored when the close box closed the form.
  EXPECT_EQ(Zeile(3), (QStringList{u"Getippt"_s, kNull}));
}

// For a person to look at: the progress form over page 2 while the entries are read.
TEST_F(Eintraege, Screenshot) {
  Auswahl* form = starten();  // on the kit's own tables, every text in place
  ASSERT_NE(form, nullptr);
  QImage bild;
  bool aufgenommen = false;
  Beim_Lesen lesen([&] {
    Importform& f = *forms::loadedForm<Importform>();
    // The image is taken once, at the first pass where the bar is at half or more. With Max 1190,
    // that is a value of 595 or more.
    if (aufgenommen || f.Update.Value() < f.Update.Max() / 2) return;
    aufgenommen = true;
    // Refresh and processEvents paint both forms before the grab.
    f.Refresh();
    form->Refresh();
    QCoreApplication::processEvents();
    // Only on xcb is there a real screen to grab both windows from. Elsewhere only the progress
    // form's own widget is grabbed.
    if (QGuiApplication::platformName() == u"xcb"_s) {
      // From the screen: the form above the window, as a person sees both.
      const QRect rahmen = form->frameGeometry();
      bild = form->screen()->grabWindow(0, rahmen.x(), rahmen.y(), rahmen.width(), rahmen.height()).toImage();
    } else {
      bild = f.grab().toImage();
    }
  });
  translate_test::weiter(*form);
  ASSERT_FALSE(bild.isNull());
  // The image is saved in the screenshot folder for a person to look at.
  EXPECT_TRUE(bild.save(testing_support::screenshotFolder() + u"/translate_importform.png"_s));
}

}  // namespace
