// Each page of the wizard as a person sees it, saved into the build folder, with every text
// of its controls read as the form translation writes them.
#include "hostkit/target_sample.h"
#include "runtime/steuerelementarten.h"
#include "tests/datenfusion/wizard_fixture.h"
#include "tests/hostkit/design_text_scan.h"
#include "platform/controls/grid_view.h"
#include "tests/support/screenshot.h"

#include <QRegularExpression>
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

// Page 2 with a target: the person lists, and the merge button with its picture and its whole
// caption on the similar persons' caption bar, covering none of their rows.
TEST_F(Screenshot, ThePersonPageWithATargetShowsTheMergeButtonWhole) {
  Auswahl& form = starten();
  ersteAnordnungAbwarten(form);
  for (int i = 0; i < form.Datei->ListCount(); ++i)
    if (form.Datei->List(i) == hostkit::kTargetSampleName) form.Datei->setListIndex(i);
  ASSERT_TRUE(form.Zieldatenbank.isValid());
  form.sevWizard->setCurrentPage(2);
  form.Datengrid[0].setRow(2);
  const QImage bild = testing_support::saveScreenshot(form, u"datenfusion_page2_target"_s);
  ASSERT_FALSE(bild.isNull());
  const QRect knopf = testing_support::areaOf(*form.verschmelzencmd[0].widget(), form, bild);
  const QRect zeilen = testing_support::areaOf(*form.Datengrid[1].view().viewport(), form, bild);
  EXPECT_FALSE(knopf.intersects(zeilen)) << "the button covers the similar persons";
}

}  // namespace
