// The wizard window as the program starts and ends it: the splash, the first start, where
// the window goes, what closing keeps, and the help.
#include "datenfusion/allgemein.h"
#include "platform/forms/screen.h"
#include "platform/system/ini.h"
#include "runtime/add_in_50.h"
#include "runtime/helpfiles.h"
#include "runtime/sprachemodul.h"
#include "runtime/start.h"
#include "tests/datenfusion/wizard_fixture.h"
#include "tests/support/qt_printers.h"

#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Centred on the screen as it was sized before it showed.
void erwarteMittig(const Auswahl& form) {
  // `Width()` and `Height()` now include the window frame, which was unknown when the window was
  // centred, so the frame is added back. Example: screen 19200, width 9300, frame 300 gives left
  // (19200 - 9300 + 300) / 2 = 5100, give or take 15 twips.
  const QSizeF rahmen = wizard_test::rahmen(form);
  EXPECT_NEAR(form.Left(), (forms::Screen::Width() - form.Width() + rahmen.width()) / 2, 15);
  EXPECT_NEAR(form.Top(), (forms::Screen::Height() - form.Height() + rahmen.height()) / 2, 15);
}

// Adds reading and writing of the test's own ini file to the wizard fixture.
class Fenster : public wizard_test::Wizard {
 protected:
  // The default "(fehlt)" lets a test tell a key that was never written from one written empty.
  QString ini(const QString& abschnitt, const QString& schluessel, const QString& vorgabe = u"(fehlt)"_s) {
    return os::iniRead(inidatei(), abschnitt, schluessel, vorgabe);
  }
  void schreiben(const QString& abschnitt, const QString& schluessel, const QString& wert) {
    // An `ASSERT` inside a helper returns only from the helper, so a failed write is recorded but
    // the test goes on.
    ASSERT_TRUE(os::iniWrite(inidatei(), abschnitt, schluessel, wert));
  }
};

TEST_F(Fenster, StartsThroughTheCommonStartUpAndFinishesTheSplash) {
  std::vector<int> fortschritt;
  std::unique_ptr<QSignalSpy> spy;
  // The factory runs while the splash `Start` is loaded. The spy made here records only bar
  // changes from this point on, so the expected list holds the steps set after the main form is
  // made.
  Add_in_50::Main(Add_in_50::Programm::Datenfusion, [&]() -> forms::Form* {
    // The splash is on the screen when the main form is made.
    auto* balken = forms::loadedForm<Start>()->Fortschritt.widget()->findChild<QProgressBar*>();
    // `findChild` searches only children, so this covers the case where `Fortschritt`'s widget is
    // itself the bar.
    if (!balken) balken = qobject_cast<QProgressBar*>(forms::loadedForm<Start>()->Fortschritt.widget());
    spy = std::make_unique<QSignalSpy>(balken, &QProgressBar::valueChanged);
    return new Auswahl();
  });
  // A null spy means `Main` never called the factory.
  ASSERT_TRUE(spy);
  for (const QList<QVariant>& wert : *spy) fortschritt.push_back(wert.at(0).toInt());
  EXPECT_EQ(fortschritt, (std::vector<int>{10, 20, 30, 100}));
  // Once `Main` returns, the splash has been unloaded.
  EXPECT_EQ(forms::loadedForm<Start>(), nullptr);

  auto* form = forms::loadedForm<Auswahl>();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(Add_in_50::Hauptform, form);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->Caption(), u"Datenaustausch zwischen Datenbanken von Kinvalo 5.0"_s);
  EXPECT_EQ(form->Caption(), Sprachemodul::Text_holen(1196));
  EXPECT_EQ(form->MousePointer(), forms::Form::kDefault);
  EXPECT_EQ(Add_in_50::Inidatei, inidatei());
  EXPECT_TRUE(form->Daten_geaendert);
  EXPECT_FALSE(form->MinButton());
  // Sized from the wizard, the button bar below it.
  const QSizeF rahmen = wizard_test::rahmen(*form);
  // The window is sized before it shows, so the frame is subtracted: 100 twips wider than the
  // wizard, and 500 twips plus the coolbar taller.
  EXPECT_NEAR(form->Width() - rahmen.width(), form->sevWizard->Width() + 100, 15);
  EXPECT_NEAR(form->Height() - rahmen.height(), form->sevWizard->Height() + 500 + form->Coolbar->Height(), 15);
  EXPECT_TRUE(form->Coolbar->button(u"Version"_s).Text().startsWith(u"Version "_s));
  EXPECT_EQ(form->Hilfedatei, kit.programm + u"/exchange/Datenfusion.chm"_s);
  EXPECT_FALSE(form->sevWizard->Picture().isEmpty());  // the kit's archivar.gif
}

// Cells name their icon by its number, so each grid's order is what counts.
TEST_F(Fenster, EachGridGetsItsIconsFromTheSharedListInItsOrder) {
  Auswahl& form = starten();
  const forms::ImageList& icons16 = forms::form<Allgemein>().Icons16;
  int ereignisarten = 0;
  // Image lists count from 1. Keys ending in ".ICO" without "-SW" are the event-type icons; their
  // number sizes grids 2 and 3 below.
  for (int n = 1; n <= icons16.Count(); ++n)
    if (icons16.image(n).Key().endsWith(u".ICO"_s) && !icons16.image(n).Key().contains(u"-SW"_s)) ++ereignisarten;
  ASSERT_GT(ereignisarten, 0);  // the event icons were loaded before the grids took theirs

  const struct {
    int grid;
    std::vector<const char16_t*> keys;
  } erwartet[] = {
      {0, {u"Filter", u"Mann", u"Frau", u"Bild2", u"lebt"}},
      {1, {u"Filter", u"Mann", u"Frau", u"Bild2", u"lebt"}},
      {4, {u"Filter"}},
      {5, {u"Filter", u"Bild2"}},
      {6, {u"Filter", u"Bild", u"Filter3", u"Filter4", u"Filter5", u"Dok_Art_D", u"Dok_Art_H", u"Dok_Art_T",
           u"Dok_Art_A", u"Dok_Art_F", u"Filter11", u"Filter12", u"Filter13", u"Dok_Vor_O", u"Dok_Vor_K",
           u"Dok_Vor_A", u"Dok_Vor_?", u"Dok_Vor_H"}},
      {10, {u"Filter"}},
  };
  for (const auto& e : erwartet) {
    const controls::GridIcons& icons = form.Datengrid[e.grid].Icons();
    // The count is checked first, so a missing or extra icon stops that grid before the per-key
    // checks.
    ASSERT_EQ(icons.Count(), static_cast<int>(e.keys.size())) << "Datengrid " << e.grid;
    for (int n = 0; n < icons.Count(); ++n)
      EXPECT_EQ(icons.IndexOf(QString::fromUtf16(e.keys[n])), n + 1) << "Datengrid " << e.grid;
  }
  // The man's icon is the picture "Mannsymbol", not the one named "Mann".
  EXPECT_EQ(form.Datengrid[0].Icons().Item(2).image(), icons16.image(u"Mannsymbol"_s).Picture().image());
  EXPECT_NE(form.Datengrid[0].Icons().Item(2).image(), icons16.image(u"Mann"_s).Picture().image());
  // Grids 2 and 3 hold "Filter" and "Bild", then one icon per event type.
  for (int grid : {2, 3}) {
    const controls::GridIcons& icons = form.Datengrid[grid].Icons();
    EXPECT_EQ(icons.Count(), 2 + ereignisarten);
    EXPECT_EQ(icons.IndexOf(u"Filter"_s), 1);
    EXPECT_EQ(icons.IndexOf(u"Bild"_s), 2);
  }
}

TEST_F(Fenster, FirstStartWithoutSettingsIsCentredOnTheDataFolderWithNothingChosen) {
  ASSERT_FALSE(QFile::exists(inidatei()));
  Auswahl& form = starten();
  erwarteMittig(form);
  EXPECT_EQ(form.Verzeichnis->Text(), kit.daten);
  EXPECT_EQ(form.Datei->Path(), kit.daten);
  // `ListIndex` -1 means no file is chosen, which is why Next stays disabled.
  EXPECT_EQ(form.Datei->ListIndex(), -1);
  EXPECT_FALSE(form.sevWizard->NextEnabled());
  EXPECT_EQ(form.sevWizard->CurrentPage(), 1);
}

TEST_F(Fenster, AStoredFolderThatIsGoneGivesTheDataFolder) {
  schreiben(u"Datei"_s, u"Verzeichnis0"_s, tree.file(u"weg"_s));
  EXPECT_EQ(starten().Verzeichnis->Text(), kit.daten);
}

TEST_F(Fenster, AStoredPositionIsUsedOnlyWhereTheWindowCanBeGrabbed) {
  // The screen's size in twips, and a window of the wizard's size.
  const double breite = forms::Screen::Width(), hoehe = forms::Screen::Height();
  // Cases marked `gespeichert` expect the stored place; all others expect centring. A left edge at
  // -3000 is kept, while one only 1000 twips short of the right edge is not. Text that is not a
  // number and empty text both count as unusable.
  const struct {
    const char* name;
    QString links, oben;
    bool gespeichert;
  } faelle[] = {
      {"on_the_screen", u"300"_s, u"450"_s, true},
      {"top_left_corner", u"0"_s, u"0"_s, true},
      {"left_edge_off_the_screen", u"-3000"_s, u"600"_s, true},
      {"right_of_the_screen", QString::number(breite), u"600"_s, false},
      {"only_a_sliver_left", QString::number(breite - 1000), u"600"_s, false},
      {"title_above_the_screen", u"300"_s, u"-30"_s, false},
      {"below_the_screen", u"300"_s, QString::number(hoehe - 200), false},
      {"not_a_number", u"links"_s, u"600"_s, false},
      {"empty", u""_s, u"600"_s, false},
  };
  // Each case writes both keys before it starts, so nothing carries over from the previous case's
  // run.
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    schreiben(u"Fenster"_s, u"Links"_s, fall.links);
    schreiben(u"Fenster"_s, u"Top"_s, fall.oben);
    Auswahl& form = starten();
    if (fall.gespeichert) {
      EXPECT_NEAR(form.Left(), fall.links.toDouble(), 15);
      EXPECT_NEAR(form.Top(), fall.oben.toDouble(), 15);
    } else {
      erwarteMittig(form);
    }
    // Each run is ended so that the next `starten` loads a fresh window.
    beenden();
  }
}

TEST_F(Fenster, ClosingByBeendenWritesThePlaceAndTheFolderAndEndsTheProgram) {
  // `File0` names a file that is not there, so it survives closing unchanged.
  schreiben(u"Datei"_s, u"File0"_s, u"frueher.KV5"_s);  // no such file: nothing gets selected
  Auswahl& form = starten();
  form.setLeft(1500);
  form.setTop(900);
  // Cancel is the Beenden button. The fixture's end handler records status 0 instead of ending the
  // process.
  QTest::mouseClick(form.sevWizard->buttonWidget(controls::Wizard::Button::Cancel), Qt::LeftButton);
  EXPECT_EQ(beendet, (std::vector<int>{0}));
  EXPECT_EQ(ini(u"Fenster"_s, u"Links"_s), u"1500"_s);
  EXPECT_EQ(ini(u"Fenster"_s, u"Top"_s), u"900"_s);
  EXPECT_EQ(ini(u"Datei"_s, u"Verzeichnis0"_s), kit.daten);
  EXPECT_EQ(ini(u"Datei"_s, u"File0"_s), u"frueher.KV5"_s);
}

TEST_F(Fenster, ClosingByTheFrameEndsTheProgramTheSameWay) {
  Auswahl& form = starten();
  form.close();
  // Lets the close event be handled before the checks run.
  QCoreApplication::processEvents();
  EXPECT_EQ(beendet, (std::vector<int>{0}));
  EXPECT_EQ(ini(u"Datei"_s, u"Verzeichnis0"_s), kit.daten);
  EXPECT_NE(ini(u"Fenster"_s, u"Links"_s), u"(fehlt)"_s);
  // Nothing was chosen and nothing was stored before, so closing writes no `File0`.
  EXPECT_EQ(ini(u"Datei"_s, u"File0"_s), u"(fehlt)"_s);
}

TEST_F(Fenster, ClosingIsIgnoredWhileALongOperationRuns) {
  Auswahl& form = starten();
  {
    // While the guard lives, both Cancel and the frame's close are ignored. When it leaves scope,
    // the window is no longer busy.
    forms::BusyGuard beschaeftigt(form);
    form.sevWizard_CancelClick();
    form.close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(beendet.empty());
    EXPECT_EQ(ini(u"Fenster"_s, u"Links"_s), u"(fehlt)"_s);  // the folder alone is kept at load
  }
  // The same call that was ignored above now ends the program.
  form.sevWizard_CancelClick();
  EXPECT_EQ(beendet, (std::vector<int>{0}));
}

TEST_F(Fenster, WithoutTheIniFolderTheClosingWritesAreLostWithoutAMessage) {
  ASSERT_TRUE(QDir(kit.ini).removeRecursively());
  Auswahl& form = starten();
  form.sevWizard_CancelClick();  // the scripted dialogs fail the test on any message
  EXPECT_EQ(beendet, (std::vector<int>{0}));
  // Closing does not recreate the missing ini folder or file.
  EXPECT_FALSE(QFile::exists(inidatei()));
  EXPECT_FALSE(QDir(kit.ini).exists());
}

TEST_F(Fenster, HelpShowsTheWelcomePageOfTheProgramsHelp) {
  Auswahl& form = starten();
  QTest::mouseClick(form.sevWizard->buttonWidget(controls::Wizard::Button::Help), Qt::LeftButton);
  QTextBrowser* hilfe = Helpfiles::Hilfefenster();
  ASSERT_NE(hilfe, nullptr);
  // The help file's path is treated as a folder holding Willkommen.htm. On failure, the actual
  // source is printed.
  EXPECT_TRUE(hilfe->source().toLocalFile().endsWith(u"/exchange/Datenfusion.chm/Willkommen.htm"_s))
      << hilfe->source().toString().toStdString();
  EXPECT_FALSE(hilfe->toPlainText().isEmpty());
}

TEST_F(Fenster, TheProgressBarsShowTheirPercentageInTheScanFrame) {
  Auswahl& form = starten();
  for (int balken : {0, 1}) {
    form.Fortschritt[balken].setValue(35 + balken);
    // Both bars write into `Fortschritttext[1]`: 35 shows "35%" and 36 shows "36%".
    EXPECT_EQ(form.Fortschritttext[1].Caption(), QString::number(35 + balken) + u'%');
  }
}

}  // namespace
