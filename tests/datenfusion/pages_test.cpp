// What entering each page does, the check of host marks on pages 2 and 3, the tab click of
// page 3 and the finish button.
#include "database/datenbankmodul_50.h"
#include "platform/forms/screen.h"
#include "runtime/sprachemodul.h"
#include "tests/datenfusion/wizard_fixture.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Counts the calls of the pages' work and whether the window was busy meanwhile.
struct Aufrufe {
  // How many times the scan, the summary and the transfer ran.
  int scan = 0, summe = 0, uebertragung = 0;
  // Read from form.Busy() inside the stubs, while the work would run.
  bool scanBeschaeftigt = false, uebertragungBeschaeftigt = false;
};

class Seiten : public wizard_test::Wizard {
 protected:
  // Replaces the form's scan, summary and finish work with counting stubs after the first layout.
  Auswahl& starten_und_beobachten() {
    Auswahl& form = starten();
    ersteAnordnungAbwarten(form);
    form.Daten_ermitteln = [this, &form] {
      ++aufrufe.scan;
      aufrufe.scanBeschaeftigt = form.Busy();
    };
    form.Einstellungen_zeigen = [this] { ++aufrufe.summe; };
    form.sevWizard_FinishClick = [this, &form] {
      ++aufrufe.uebertragung;
      aufrufe.uebertragungBeschaeftigt = form.Busy();
      // The stub is running as the transfer, so this click comes in while a transfer is already
      // running; the test expects the count to stay at 1.
      form.sevWizard->FinishClick();  // a second start inside the first runs nothing
    };
    return form;
  }
  Aufrufe aufrufe;
};

TEST_F(Seiten, DuringTheScanBackAndNextKeepThePage) {
  Auswahl& form = starten();
  ersteAnordnungAbwarten(form);
  controls::Wizard& wizard = *form.sevWizard;
  std::vector<int> seiten;
  // The stub clicks Back and then Next while the scan runs and notes the page after each click.
  form.Daten_ermitteln = [&] {
    for (auto knopf : {controls::Wizard::Button::Back, controls::Wizard::Button::Next}) {
      QTest::mouseClick(wizard.buttonWidget(knopf), Qt::LeftButton);
      seiten.push_back(wizard.CurrentPage());
    }
  };
  wizard.setCurrentPage(2);
  wizard.setCurrentPage(3);
  // Neither click leaves page 3 while the scan runs.
  EXPECT_EQ(seiten, (std::vector<int>{3, 3}));
  EXPECT_EQ(wizard.CurrentPage(), 3);
  // Once the scan is over, Back works again.
  QTest::mouseClick(wizard.buttonWidget(controls::Wizard::Button::Back), Qt::LeftButton);
  EXPECT_EQ(wizard.CurrentPage(), 2);
}

// Marks of the host: in the persons or not, and in which of the other tables, if any.
void markieren(bool personen, std::optional<QString> tabelle) {
  const dao::Database& quelle = Datenbankmodul_50::aktuelleDatenbank;
  // Clears the host marks in all nine tables first, so only the marks asked for remain.
  for (const char* t : {"Daten", "Ereignis", "Namen", "Ort", "Dokument", "Adressen", "Bilder", "Notiz", "Stichwort"})
    quelle.execute(u"UPDATE %1 SET Markierung = False"_s.arg(QLatin1String(t)));
  if (personen) quelle.execute(u"UPDATE Daten SET Markierung = True WHERE Counter = 1"_s);
  if (tabelle) {
    // The first row of the given table is the one that gets marked.
    dao::Recordset zeilen = quelle.openRecordset(u"SELECT Counter FROM "_s + *tabelle);
    // The ASSERT returns from this function only. The test calling it goes on.
    ASSERT_FALSE(zeilen.eof()) << tabelle->toStdString() << " has no row in the sample";
    quelle.execute(u"UPDATE %1 SET Markierung = True WHERE Counter = %2"_s.arg(*tabelle).arg(zeilen.value(0).toInt()));
  }
}

TEST_F(Seiten, EnteringPageThreeScansOnlyFromBelowAndPageFourShowsTheSummary) {
  Auswahl& form = starten_und_beobachten();
  controls::Wizard& wizard = *form.sevWizard;
  wizard.setCurrentPage(2);
  wizard.setCurrentPage(3);
  EXPECT_EQ(aufrufe.scan, 1);
  // The window is busy during the scan and free again afterwards.
  EXPECT_TRUE(aufrufe.scanBeschaeftigt);
  EXPECT_FALSE(form.Busy());
  wizard.setCurrentPage(4);
  EXPECT_EQ(aufrufe.summe, 1);
  EXPECT_EQ(form.Protokoll->Text(), Sprachemodul::Text_holen(1224));
  // Only entering page 3 from pages 1 or 2 scans again.
  wizard.setCurrentPage(3);  // back from page 4: no new scan
  EXPECT_EQ(aufrufe.scan, 1);
  EXPECT_TRUE(form.sevTab->Visible());
  wizard.setCurrentPage(1);
  wizard.setCurrentPage(3);  // straight from page 1
  EXPECT_EQ(aufrufe.scan, 2);
  wizard.setCurrentPage(4);
  EXPECT_EQ(aufrufe.summe, 2);
}

TEST_F(Seiten, BeforeTheScanThePageHidesItsListsAndCentresTheProgressFrame) {
  Auswahl& form = starten_und_beobachten();
  bool sichtbarImScan = true;
  // Notes whether any of the page's lists is still shown when the scan starts.
  form.Daten_ermitteln = [&] {
    sichtbarImScan = form.sevTab->Visible() || form.Datengrid[2].Visible() || form.verschmelzencmd[1].Visible();
  };
  form.sevWizard->setCurrentPage(3);
  EXPECT_FALSE(sichtbarImScan);
  const double W = form.Width(), H = form.Height();
  // The progress frame is centred: its left edge is (W - bar width - 900) / 2, and its top uses
  // 4000 in the same way.
  EXPECT_NEAR(form.Fortschrittframe[0].Left(), (W - form.Fortschritt[0].Width() - 900) / 2, 15);
  EXPECT_NEAR(form.Fortschrittframe[0].Top(), (H - form.Fortschritt[0].Height() - 4000) / 2, 15);
  EXPECT_NEAR(form.Coolbar_Datengrid[2].Top(), H - 3080, 15);
  // The page shows its lists again after the scan.
  EXPECT_TRUE(form.sevTab->Visible() && form.Datengrid[2].Visible() && form.verschmelzencmd[1].Visible());
}

TEST_F(Seiten, TheHostMarkCheckDisablesWhatTheMarksCannotServe) {
  Auswahl& form = starten();
  controls::BarButton& pruefknopf = form.Coolbar_Datengrid[1].button(u"Markierung"_s);
  controls::MenuEntry& menue = form.Coolbar_Datengrid[1].button(u"Markieren"_s).menuButton(u"Markierung"_s);
  // Per case, the host marks set up and the page the check runs for, then the expected state of
  // the menu entry, the check button and Next.
  const struct {
    const char* name;
    bool personen;
    std::optional<QString> tabelle;
    qint16 seite;
    bool menueAn, pruefknopfAn, weiterAn;
  } faelle[] = {
      {"page2_persons_marked_only", true, std::nullopt, 2, true, true, false},
      {"page2_nothing_marked", false, std::nullopt, 2, false, true, false},
      {"page2_keyword_marked", false, u"Stichwort"_s, 2, false, true, true},
      {"page2_both_marked", true, u"Ereignis"_s, 2, true, true, true},
      {"page3_persons_marked_only", true, std::nullopt, 3, true, false, true},
      {"page3_nothing_marked", false, std::nullopt, 3, false, false, true},
      {"page3_place_marked", false, u"Ort"_s, 3, false, true, true},
      {"page4_nothing_marked", false, std::nullopt, 4, false, true, true},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    markieren(fall.personen, fall.tabelle);
    // Everything is enabled before each check, so anything found off was turned off by the check.
    menue.setEnabled(true);
    pruefknopf.setEnabled(true);
    form.sevWizard->setNextEnabled(true);
    form.db_markierung_check(fall.seite);
    EXPECT_EQ(menue.Enabled(), fall.menueAn);
    EXPECT_EQ(pruefknopf.Enabled(), fall.pruefknopfAn);
    EXPECT_EQ(form.sevWizard->NextEnabled(), fall.weiterAn);
  }
}

TEST_F(Seiten, EnteringPageTwoRunsTheMarkCheck) {
  Auswahl& form = starten();
  markieren(false, std::nullopt);
  form.sevWizard->setCurrentPage(2);
  // With no host marks, entering page 2 turns off both Next and the menu entry.
  EXPECT_FALSE(form.sevWizard->NextEnabled());
  EXPECT_FALSE(form.Coolbar_Datengrid[1].button(u"Markieren"_s).menuButton(u"Markierung"_s).Enabled());
}

TEST_F(Seiten, ATabClickLaysOutTheChosenKindsList) {
  Auswahl& form = starten_und_beobachten();
  form.sevWizard->setCurrentPage(3);
  // The centre of tab 5's rectangle, mapped into the child at that point, so the click lands on
  // the tab as a user's would.
  const QPoint mitte = form.sevTab->tabRect(5).center();
  QWidget* reiterzeile = form.sevTab->widget()->childAt(mitte);
  ASSERT_NE(reiterzeile, nullptr);
  QTest::mouseClick(reiterzeile, Qt::LeftButton, {}, reiterzeile->mapFrom(form.sevTab->widget(), mitte));
  ASSERT_EQ(form.sevTab->SelectedTab(), 5);
  controls::Grid& adressen = form.Datengrid[7];
  EXPECT_TRUE(adressen.widget()->isVisible());
  // The grid starts under the tab row, converted from pixels, and is 80 narrower than the tab
  // control.
  EXPECT_NEAR(adressen.Top(), form.sevTab->TabRowHeight() * forms::Screen::TwipsPerPixelY(), 15);
  EXPECT_NEAR(adressen.Width(), form.sevTab->Width() - 80, 15);
  // The caption ends with text 1205 and the source file's name.
  EXPECT_TRUE(adressen.Caption().endsWith(Sprachemodul::Text_holen(1205) + u" Beispiel.KV5"_s))
      << adressen.Caption().toStdString();
}

TEST_F(Seiten, StartenRunsTheTransferOnceAtATime) {
  Auswahl& form = starten_und_beobachten();
  form.sevWizard->setCurrentPage(4);
  QTest::mouseClick(form.sevWizard->buttonWidget(controls::Wizard::Button::Finish), Qt::LeftButton);
  EXPECT_EQ(aufrufe.uebertragung, 1);
  EXPECT_TRUE(aufrufe.uebertragungBeschaeftigt);
  // The window is busy only while the transfer runs.
  EXPECT_FALSE(form.Busy());
}

}  // namespace
