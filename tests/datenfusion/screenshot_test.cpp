// Each page of the wizard as a person sees it, saved into the build folder, with every text
// of its controls read as the form translation writes them.
#include "database/datenbankmodul_50.h"
#include "database/importform.h"
#include "hostkit/older_databases.h"
#include "datenfusion/austausch/datensatzarten.h"
#include "hostkit/language_tables.h"
#include "hostkit/target_sample.h"
#include "runtime/sprachemodul.h"
#include "runtime/steuerelementarten.h"
#include "tests/datenfusion/wizard_fixture.h"
#include "tests/hostkit/design_text_scan.h"
#include "platform/controls/grid/grid_view.h"
#include "tests/support/screenshot.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Screenshot = wizard_test::Wizard;

const Sprachemodul::Steuerelementart& artVon(const forms::Control& control) {
  for (const Sprachemodul::Steuerelementart& art : Sprachemodul::Steuerelementarten())
    if (control.typeName() == QString::fromUtf16(art.typname)) return art;
  return Sprachemodul::Sonstige_Art();
}

// Every text that the translation's steps reach on the element, named for the message.
void texteSammeln(const forms::Element& element, std::span<const Sprachemodul::Schritt> schritte,
                  const QString& wo, QList<std::pair<QString, QString>>& texte) {
  for (const Sprachemodul::Schritt& schritt : schritte) {
    const QString eigenschaft = QString::fromUtf16(schritt.eigenschaft);
    if (schritt.regel == Sprachemodul::Regel::Jeder) {
      if (!element.collectionNames().contains(eigenschaft)) continue;
      int nummer = 0;
      for (const forms::Item* posten : element.collection(eigenschaft))
        texteSammeln(*posten, schritt.posten, wo + u'.' + eigenschaft + u'(' + QString::number(++nummer) + u')', texte);
    } else if (element.hasProperty(eigenschaft)) {
      texte.append({wo + u'.' + eigenschaft, element.readProperty(eigenschaft).toString()});
    }
  }
}

// The controls shown on the page: those inside it, and those of the window around the pages.
QList<forms::Control*> steuerelementeDerSeite(Auswahl& form, int seite) {
  const QWidget* blatt = form.sevWizardPage[seite - 1].widget();
  QList<forms::Control*> liste;
  for (forms::Control* control : form.controls()) {
    const QWidget* fenster = control->widget();
    bool aufDerSeite = fenster && blatt->isAncestorOf(fenster);
    bool imFenster = !fenster || !form.sevWizard->childArea()->isAncestorOf(fenster);
    if (aufDerSeite || imFenster) liste.append(control);
  }
  return liste;
}

// The kit's second family database chosen as the target in the file list.
void Ziel_waehlen(Auswahl& form) {
  for (int i = 0; i < form.Datei->ListCount(); ++i)
    if (form.Datei->List(i) == hostkit::kTargetSampleName) form.Datei->setListIndex(i);
}

TEST_F(Screenshot, EveryPageShowsItsTranslatedTexts) {
  Auswahl& form = starten();
  ersteAnordnungAbwarten(form);
  const QRegularExpression leererEintrag(u"^\\?\\?\\d+\\?\\?$"_s);
  for (int seite = 1; seite <= 4; ++seite) {
    SCOPED_TRACE(seite);
    if (seite > 1) form.sevWizard->setCurrentPage(seite);
    QList<std::pair<QString, QString>> texte{{u"Caption"_s, form.Caption()}};
    for (forms::Control* control : steuerelementeDerSeite(form, seite)) {
      const Sprachemodul::Steuerelementart& art = artVon(*control);
      const QString wo = control->Name() + (control->Index() >= 0 ? u'(' + QString::number(control->Index()) + u')' : QString());
      texteSammeln(*control, art.texte, wo, texte);
      texteSammeln(*control, art.tooltips, wo, texte);
    }
    EXPECT_GT(texte.size(), 20);
    for (const auto& [wo, text] : texte) {
      EXPECT_NE(text, u"???"_s) << wo.toStdString();
      EXPECT_FALSE(leererEintrag.match(text).hasMatch()) << wo.toStdString() << ": " << text.toStdString();
      EXPECT_FALSE(design_texts::designTextNumber(text)) << wo.toStdString() << ": " << text.toStdString();
    }
    const QImage bild = testing_support::saveScreenshot(form, u"datenfusion_page%1"_s.arg(seite));
    ASSERT_FALSE(bild.isNull());
    // The page's own controls show something on the screen.
    const QRect blatt = testing_support::areaOf(*form.sevWizardPage[seite - 1].widget(), form, bild);
    EXPECT_GT(testing_support::pixelsDifferingFrom(bild, blatt, form.palette().color(QPalette::Window)), 1000);
  }
}

// A new user's host, whose language table was laid out by the host and so lacks our own
// texts (numbers from 90000 up): page 2's button "Markieren" carries its caption all the same.
TEST_F(Screenshot, OnAHostTableWithoutOurTextsThePersonPageShowsMarkieren) {
  std::vector<hostkit::CatalogueEntry> hosttexte = hostkit::shippedCatalogue();
  std::erase_if(hosttexte, [](const hostkit::CatalogueEntry& e) { return e.counter >= 90000; });
  hostkit::writeLanguageTable(kit.programm + u"/language.mdb"_s, hosttexte);
  Auswahl& form = starten();
  ersteAnordnungAbwarten(form);
  form.sevWizard->setCurrentPage(2);
  controls::BarButton& markieren = form.Coolbar_Datengrid[1].button(u"Markieren"_s);
  EXPECT_EQ(markieren.Text(), u"Markieren"_s);
  const QImage bild = testing_support::saveScreenshot(form, u"datenfusion_page2_host_language_table"_s);
  ASSERT_FALSE(bild.isNull());
  const QRect knopf = testing_support::areaOf(*markieren.widget(), form, bild);
  EXPECT_GT(knopf.width(), form.fontMetrics().horizontalAdvance(u"???"_s) * 2);
  EXPECT_GT(testing_support::pixelsDifferingFrom(bild, knopf, bild.pixelColor(knopf.topLeft())), 30);
}

// Page 2 with a target: the person lists, and the merge button with its picture and its whole
// caption on the similar persons' caption bar, covering none of their rows.
// An older target chosen on page 1: the progress form of its upgrade over the wizard, grabbed
// while the run lets events through (the whole screen under a window system).
TEST_F(Screenshot, TheProgressFormOfAnUpgradeStandsOverTheWizard) {
  Auswahl& form = starten();
  ersteAnordnungAbwarten(form);
  const QString alt = kit.daten + u"/Alt.KV5"_s;
  hostkit::OlderDatabase aelter;
  aelter.stepsLeftOut = {Datenbankschema::Step::S10};
  hostkit::writeOlderDatabase(kit.daten + u'/' + hostkit::kTargetSampleName.toString(), alt, aelter);
  dialogs.answerMessageBox(forms::kOK);
  QImage fortschritt;
  bool oben = false;
  QTimer::singleShot(0, [&] {
    Importform* f = forms::loadedForm<Importform>();
    if (!f) return;
    oben = f->TopMost() && f->isVisible();
    fortschritt = testing_support::saveScreenshot(*f, u"datenfusion_upgrade_progress"_s);
    if (QGuiApplication::platformName() == u"xcb"_s)
      QGuiApplication::primaryScreen()->grabWindow(0).save(testing_support::screenshotFolder() +
                                                           u"/datenfusion_upgrade_over_wizard.png"_s);
  });
  form.Datei->Refresh();
  for (int i = 0; i < form.Datei->ListCount(); ++i)
    if (form.Datei->List(i) == u"Alt.KV5"_s) form.Datei->setListIndex(i);
  ASSERT_FALSE(fortschritt.isNull());
  EXPECT_TRUE(oben);
  EXPECT_EQ(form.Zieldatenbank.name(), alt);
  // The bar stands at its last value, 80 of 100: most of it is drawn.
  const QRect balken(0, 0, fortschritt.width(), fortschritt.height() / 2);
  EXPECT_GT(testing_support::pixelsDifferingFrom(fortschritt, balken, fortschritt.pixelColor(fortschritt.width() - 2, 2)), 100);
}

TEST_F(Screenshot, ThePersonPageWithATargetShowsTheMergeButtonWhole) {
  Auswahl& form = starten();
  ersteAnordnungAbwarten(form);
  Ziel_waehlen(form);
  ASSERT_TRUE(form.Zieldatenbank.isValid());
  form.sevWizard->setCurrentPage(2);
  form.Datengrid[0].setRow(2);
  const QImage bild = testing_support::saveScreenshot(form, u"datenfusion_page2_target"_s);
  ASSERT_FALSE(bild.isNull());
  const QRect knopf = testing_support::areaOf(*form.verschmelzencmd[0].widget(), form, bild);
  const QRect zeilen = testing_support::areaOf(*form.Datengrid[1].view().viewport(), form, bild);
  EXPECT_FALSE(knopf.intersects(zeilen)) << "the button covers the similar persons";
}

// Page 2 with rows that show what the row display makes of them: the persons' icons, the red
// tick of a source person whose merge is chosen, the red tick column of its target partner.
// Neither is the current row of its list, whose selection would cover the colour.
TEST_F(Screenshot, ThePersonPageShowsIconsAndTheMergeChoiceInColour) {
  Auswahl& form = starten();
  ersteAnordnungAbwarten(form);
  form.setHeight(8700);  // the similar persons' list as high as it gets
  ersteAnordnungAbwarten(form);
  Ziel_waehlen(form);
  ASSERT_TRUE(form.Zieldatenbank.isValid());
  form.sevWizard->setCurrentPage(2);
  controls::Grid& quelle = form.Datengrid[0];
  controls::Grid& aehnliche = form.Datengrid[1];
  int zeile = quelle.Row();  // from the current one, the first source person with similar target persons
  while (zeile < quelle.Rows() && aehnliche.Rows() == 0) quelle.setRow(++zeile);
  ASSERT_GT(aehnliche.Rows(), 0);
  aehnliche.setRow(0);
  const int gewaehlt = zeile == 1 ? 2 : 1;  // another source person, merged into the first similar one
  form.Zuordnung.setzen(1, quelle.Value(gewaehlt, u"Counter"_s).toInt(), -aehnliche.Value(1, u"Counter"_s).toInt());
  quelle.Refresh();
  aehnliche.Refresh();
  const QImage bild = testing_support::saveScreenshot(form, u"datenfusion_page2_rows"_s);
  ASSERT_FALSE(bild.isNull());
  EXPECT_EQ(quelle.look(gewaehlt, quelle.GetCol(u"Druck"_s)).backColor.value_or(-1), 255);
  EXPECT_EQ(aehnliche.look(1, 2).backColor.value_or(-1), 255);
  // Both show on the screen.
  const QColor rot(255, 0, 0);
  for (const controls::Grid* grid : {&quelle, &aehnliche}) {
    const QRect zeilen = testing_support::areaOf(*grid->view().viewport(), form, bild).intersected(bild.rect());
    const int anders = testing_support::pixelsDifferingFrom(bild, zeilen, rot);
    EXPECT_GT(zeilen.width() * zeilen.height() - anders, 50) << "no red in grid " << grid->Index();
  }
  int symbole = 0;
  for (int r = 1; r <= quelle.Rows(); ++r) symbole += quelle.look(r, quelle.GetCol(u"Geschlecht"_s)).icon > 0;
  EXPECT_GT(symbole, 0);
}

// Page 3 with the events and the documents the scan marked: type icons and templates.
TEST_F(Screenshot, TheLinkedDataPageShowsEventIconsAndTemplates) {
  Auswahl& form = starten();
  ersteAnordnungAbwarten(form);
  Ziel_waehlen(form);
  ASSERT_TRUE(form.Zieldatenbank.isValid());
  dao::Database& quelle = Datenbankmodul_50::aktuelleDatenbank;
  quelle.execute(u"UPDATE Ereignis SET Marker = True"_s);
  quelle.execute(u"UPDATE Dokument SET Marker = True, vorlage = IIf(Counter Mod 2 = 0, 'O', 'K')"_s);
  form.Daten_geaendert = false;  // page 3 lists these rows, no scan replaces them
  form.sevWizard->setCurrentPage(3);
  form.Seite3_Listen_aufbauen();
  form.Fortschrittframe[0].setVisible(false);
  form.sevTab->setVisible(true);
  form.Datengrid[2].setVisible(true);
  const struct {
    int reiter;
    const char16_t* spalte;
    const char16_t* name;
  } seiten[] = {{1, u"Art", u"datenfusion_page3_events"}, {4, u"Vorlage", u"datenfusion_page3_documents"}};
  for (const auto& seite : seiten) {
    SCOPED_TRACE(seite.reiter);
    form.sevTab->setSelectedTab(seite.reiter);
    form.sevTab_TabClick();
    controls::Grid& liste = form.Datengrid[Datensatzarten::von_Reiter(seite.reiter).grid];
    ASSERT_GT(liste.Rows(), 0);
    liste.Refresh();
    const QImage bild = testing_support::saveScreenshot(form, QString::fromUtf16(seite.name));
    ASSERT_FALSE(bild.isNull());
    EXPECT_GT(liste.look(1, liste.GetCol(QString::fromUtf16(seite.spalte))).icon, 0);
  }
}

// Page 3 while the scan runs, its progress frame at 40 %, and once it is done, with the lists
// and the similar target records of the first event.
TEST_F(Screenshot, TheLinkedDataPageDuringAndAfterTheScan) {
  Auswahl& form = starten();
  ersteAnordnungAbwarten(form);
  Ziel_waehlen(form);
  ASSERT_TRUE(form.Zieldatenbank.isValid());
  Datenbankmodul_50::aktuelleDatenbank.execute(u"UPDATE Daten SET Druck = True"_s);
  form.sevWizard->setCurrentPage(2);
  QImage waehrend;
  QRect balken;
  form.Fortschritt.on(&controls::ThemedProgressBar::Change, [&](int index, int wert) {
    form.Fortschritt_Change(index, wert);
    if (index != 0 || wert != 40) return;
    waehrend = testing_support::saveScreenshot(form, u"datenfusion_page3_progress40"_s);
    if (!waehrend.isNull()) balken = testing_support::areaOf(*form.Fortschritt[0].widget(), form, waehrend);
    EXPECT_TRUE(form.Fortschrittframe[0].Visible());
    EXPECT_EQ(form.Fortschritttext[1].Caption(), u"40%"_s);
  });
  form.sevWizard->setCurrentPage(3);
  ASSERT_FALSE(waehrend.isNull());
  ASSERT_FALSE(balken.isEmpty());
  EXPECT_GT(testing_support::pixelsDifferingFrom(waehrend, balken, waehrend.pixelColor(balken.topLeft())), 0);

  EXPECT_FALSE(form.Fortschrittframe[0].Visible());
  controls::Grid& ereignisse = form.Datengrid[3];
  ASSERT_GT(ereignisse.Rows(), 0);
  // Johann Friedrich Brenner's death, which the target knows too.
  for (int zeile = 1; zeile <= ereignisse.Rows(); ++zeile)
    if (ereignisse.Value(zeile, u"Counter"_s).toInt() == 9) ereignisse.setRow(zeile);
  EXPECT_GT(form.Datengrid[2].Rows(), 0);
  const QImage danach = testing_support::saveScreenshot(form, u"datenfusion_page3_scanned"_s);
  ASSERT_FALSE(danach.isNull());
  const QRect zeilen = testing_support::areaOf(*ereignisse.view().viewport(), form, danach);
  EXPECT_GT(testing_support::pixelsDifferingFrom(danach, zeilen, Qt::white), 0);
}

// Page 4 after a transfer: the summary with its bold kind labels, the status boxes, the
// protocol with every phase line completed and the progress bar full.
TEST_F(Screenshot, TheSummaryPageAfterATransfer) {
  Auswahl& form = starten();
  ersteAnordnungAbwarten(form);
  Ziel_waehlen(form);
  ASSERT_TRUE(form.Zieldatenbank.isValid());
  dao::Database& quelle = Datenbankmodul_50::aktuelleDatenbank;
  quelle.execute(u"UPDATE Daten SET Druck = True WHERE Counter <= 5"_s);
  quelle.execute(u"UPDATE Ort SET Druck = True WHERE Counter <= 3"_s);
  form.Zuordnung.setzen(1, 1, -1);
  form.sevWizard->setCurrentPage(4);
  dialogs.answerMessageBox(forms::kNo);
  dialogs.answerMessageBox(forms::kOK);
  form.sevWizard->FinishClick();
  const QImage bild = testing_support::saveScreenshot(form, u"datenfusion_page4_done"_s);
  ASSERT_FALSE(bild.isNull());

  controls::Grid& summe = form.DBInfogrid[1];
  ASSERT_GT(summe.Rows(), 1);
  for (int r = 1; r <= summe.Rows(); ++r) EXPECT_TRUE(summe.CellFlag(r, summe.GetCol(u"info"_s))) << r;
  EXPECT_TRUE(form.Status[1].Enabled());
  EXPECT_EQ(form.Fortschritt[1].Value(), form.Fortschritt[1].Max());
  EXPECT_TRUE(form.Protokoll->Text().endsWith(Sprachemodul::Text_holen(10)));
  // The bar shows its fill from end to end.
  const QRect balken = testing_support::areaOf(*form.Fortschritt[1].widget(), form, bild);
  const QRect rechts(balken.right() - balken.width() / 10, balken.top() + balken.height() / 4, balken.width() / 20,
                     balken.height() / 2);
  const QRect links(balken.left() + balken.width() / 20, rechts.top(), rechts.width(), rechts.height());
  EXPECT_EQ(bild.pixelColor(rechts.center()), bild.pixelColor(links.center()));
}

}  // namespace
