// The language editor's window as the program starts it: the splash, its size and place,
// the help, the bar, the wizard's buttons and pages, and the texts of every control.
#include "platform/forms/screen.h"
#include "platform/system/ini.h"
#include "runtime/add_in_50.h"
#include "runtime/helpfiles.h"
#include "runtime/start.h"
#include "tests/translate/translate_fixture.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using Fenster = translate_test::Sprachen;
using controls::Wizard;

// The window system adds its frame once the window shows, after the load handler sized and
// placed it: sizes and places are compared within a frame's width.
constexpr double kRahmen = 120;

void erwarteMittig(const Auswahl& form) {
  EXPECT_NEAR(form.Left(), (forms::Screen::Width() - form.Width()) / 2, kRahmen / 2);
  EXPECT_NEAR(form.Top(), (forms::Screen::Height() - form.Height()) / 2, kRahmen / 2);
}

// Main runs the shared start-up for the translate programme with a factory that builds the
// selection form. The factory is called while the start splash is still loaded, so it hooks the
// splash's progress bar there. Everything after Main checks what the start-up left behind once it
// has returned.
TEST_F(Fenster, StartsThroughTheCommonStartUpSizedToTheWizard) {
  std::unique_ptr<QSignalSpy> spy;
  QStringList titel;
  Add_in_50::Main(Add_in_50::Programm::Translate, [&]() -> forms::Form* {
    Start* start = forms::loadedForm<Start>();
    // The progress control is either a widget that holds a bar or the bar itself. findChild only
    // searches descendants, so the cast covers the second case.
    auto* balken = start->Fortschritt.widget()->findChild<QProgressBar*>();
    if (!balken) balken = qobject_cast<QProgressBar*>(start->Fortschritt.widget());
    // The spy must be made inside the factory, because the splash is unloaded by the time Main
    // returns. It records every value the bar takes, for checking afterwards.
    spy = std::make_unique<QSignalSpy>(balken, &QProgressBar::valueChanged);
    // The handler captures titel by reference and start by value. It reads the splash's two title
    // captions at the moment the bar reaches 10, while they still show.
    QObject::connect(balken, &QProgressBar::valueChanged, balken, [&, start](int wert) {
      if (wert == 10) titel << start->Titel[0].Caption() << start->Titel[1].Caption();
    });
    return new Auswahl();
  });
  // The spy exists only if the factory ran, so a start-up that never called it fails here.
  ASSERT_TRUE(spy);
  std::vector<int> fortschritt;
  // Each spy entry is the argument list of one emitted signal, and its first element is the new
  // value.
  for (const QList<QVariant>& wert : *spy) fortschritt.push_back(wert.at(0).toInt());
  // The comparison is exact and ordered, so a step that is added, dropped or emitted twice fails.
  EXPECT_EQ(fortschritt, (std::vector<int>{10, 20, 40, 50, 60, 70, 80, 100}));
  const QString erwartet = u"Übersetzungstool für "_s + Add_in_50::Programmname;
  EXPECT_EQ(titel, (QStringList{erwartet, erwartet}));
  EXPECT_EQ(forms::loadedForm<Start>(), nullptr);
  // Any message box shown during start-up fails the test, and the joined list names each one.
  EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(u'\n').toStdString();

  Auswahl* form = forms::loadedForm<Auswahl>();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->Caption().trimmed(), u"Sprache bearbeiten"_s);
  EXPECT_EQ(form->BorderStyle(), forms::Form::Border::FixedSingle);
  EXPECT_FALSE(form->MinButton());
  EXPECT_FALSE(form->MaxButton());
  EXPECT_EQ(form->MousePointer(), forms::Form::kDefault);
  // The expected inner width is the wizard's width plus 100. The tolerance of half kRahmen is
  // centred on breite plus half kRahmen, so any width from breite up to breite plus a full frame
  // passes.
  const double breite = form->sevWizard->Width() + 100;
  EXPECT_NEAR(form->Width(), breite + kRahmen / 2, kRahmen / 2);
  // The height is built the same way: the wizard's height, plus 500, plus the bar's height, within
  // one frame above.
  EXPECT_NEAR(form->Height(), form->sevWizard->Height() + 500 + form->Coolbar->Height() + kRahmen / 2, kRahmen / 2);
  erwarteMittig(*form);
  // Both paths derive from directories the fixture's kit sets up.
  EXPECT_EQ(Add_in_50::Inidatei, kit.ini + u"/Translate.ini"_s);
  EXPECT_EQ(form->Hilfedatei, kit.programm + u"/tools/translate.chm"_s);

  const QString version = form->Coolbar->button(u"Version"_s).Text();
  // The version text must be exactly "Version " followed by three dot-separated numbers, with
  // nothing before or after.
  EXPECT_TRUE(QRegularExpression(u"^Version \\d+\\.\\d+\\.\\d+$"_s).match(version).hasMatch()) << version.toStdString();
  EXPECT_TRUE(form->Coolbar->button(u"Version"_s).Bold());
  // The spacer's width is in pixels: breite divided by twips per pixel, less 180, rounded to
  // nearest. For example, 9100 at 15 per pixel gives 606.67 − 180 = 426.67, which rounds to 427.
  EXPECT_EQ(form->Coolbar->button(u"space"_s).Width(),
            static_cast<int>(std::nearbyint(breite / forms::Screen::TwipsPerPixelX() - 180)));

  Wizard& wizard = *form->sevWizard;
  // The wizard starts on page one of two. It has no usable cancel button, but a Finish button on
  // every page, so either page can end the tool.
  EXPECT_EQ(wizard.CurrentPage(), 1);
  EXPECT_EQ(wizard.PageCount(), 2);
  EXPECT_FALSE(wizard.CancelVisible());
  EXPECT_FALSE(wizard.CancelEnabled());
  EXPECT_TRUE(wizard.FinishOnEveryPage());
  EXPECT_EQ(wizard.FinishBtnText(), u"&Beenden"_s);
  EXPECT_TRUE(wizard.buttonWidget(Wizard::Button::Finish)->isVisible());
  EXPECT_EQ(wizard.shownTitle(), u"Sprache wählen"_s);
  EXPECT_EQ(form->Icon16->image(1).Key(), u"leer"_s);
  EXPECT_EQ(form->Titel->MaxLength(), 20);

  // Grid index 2 holds the entries. On page one it has three columns and no rows; the
  // back-and-forth test shows it gets rows only after Next.
  controls::Grid& eintraege = form->Sprachegrid[2];
  ASSERT_EQ(eintraege.Cols(), 3);
  const struct {
    const char16_t* key;
    const char16_t* caption;
    double breite;
  } kSpalten[] = {{u"Counter", u"Nr.", 600}, {u"Sprache1", u"Quelle", 2200}, {u"Sprache2", u"Ziel", 2200}};
  // Grid columns are one-based, so Columns(n) pairs with kSpalten[n - 1]. Widths may be off by 15
  // either way.
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(eintraege.Columns(n).Key(), QString::fromUtf16(kSpalten[n - 1].key));
    EXPECT_EQ(eintraege.Columns(n).Caption(), QString::fromUtf16(kSpalten[n - 1].caption));
    EXPECT_NEAR(eintraege.Columns(n).Width(), kSpalten[n - 1].breite, 15);
  }
  EXPECT_EQ(eintraege.Rows(), 0);
}

TEST_F(Fenster, AStoredPositionIsUsedOnlyWhereTheWindowCanBeGrabbed) {
  // The screen width sets up the off-screen case, whose left edge lies 2000 beyond it.
  const double breite = forms::Screen::Width();
  const struct {
    const char* name;
    std::optional<QString> links, oben;
    bool linksGespeichert, obenGespeichert;
  } faelle[] = {
      {"both", u"300"_s, u"450"_s, true, true},
      {"only_the_left_edge", u"600"_s, std::nullopt, true, false},
      {"only_the_top", std::nullopt, u"300"_s, false, true},
      {"none", std::nullopt, std::nullopt, false, false},
      {"not_a_number", u"links"_s, u"450"_s, false, false},
      {"off_every_screen", QString::number(breite + 2000), u"450"_s, false, false},
  };
  // Across the cases, each key is used on its own when only it is stored. A left value that is no
  // number, or that lies off the screen, also drops the stored top, so both axes are centred.
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // Deleting the section first keeps a value from the previous case out of this one.
    os::iniDeleteSection(kit.ini + u"/Translate.ini"_s, u"Fenster"_s);
    if (fall.links) {
      ASSERT_TRUE(os::iniWrite(kit.ini + u"/Translate.ini"_s, u"Fenster"_s, u"Links"_s, *fall.links));
    }
    if (fall.oben) {
      ASSERT_TRUE(os::iniWrite(kit.ini + u"/Translate.ini"_s, u"Fenster"_s, u"Top"_s, *fall.oben));
    }
    // A fresh form per case makes its load read the ini file again, and beenden closes it before
    // the next case writes new values.
    Auswahl* form = starten();
    ASSERT_NE(form, nullptr);
    const double mitteLinks = (forms::Screen::Width() - form->Width()) / 2;
    const double mitteOben = (forms::Screen::Height() - form->Height()) / 2;
    // The expected left is the stored number where the case keeps it, otherwise the centre, within
    // the usual half-frame tolerance.
    EXPECT_NEAR(form->Left(), fall.linksGespeichert ? fall.links->toDouble() : mitteLinks, kRahmen / 2);
    EXPECT_NEAR(form->Top(), fall.obenGespeichert ? fall.oben->toDouble() : mitteOben, kRahmen / 2);
    beenden();
  }
}

// A click on the wizard's Help button must open the help viewer on the welcome page inside the
// tool's help file, and that page must have text.
TEST_F(Fenster, HelpShowsTheWelcomePageOfTheEditorsHelp) {
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  QTest::mouseClick(form->sevWizard->buttonWidget(Wizard::Button::Help), Qt::LeftButton);
  QTextBrowser* hilfe = Helpfiles::Hilfefenster();
  ASSERT_NE(hilfe, nullptr);
  EXPECT_TRUE(hilfe->source().toLocalFile().endsWith(u"/tools/translate.chm/Willkommen.htm"_s))
      << hilfe->source().toString().toStdString();
  EXPECT_FALSE(hilfe->toPlainText().isEmpty());
}

// After the load every text is looked up: none is unknown, empty in both languages, or still
// carries its number.
TEST_F(Fenster, NoControlShowsAnUnknownOrUntranslatedText) {
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  // Three patterns count as untranslated: a run of three question marks, digits enclosed in double
  // question marks, or a text that begins with a digit after optional spaces.
  const QRegularExpression fehlt(u"\\?\\?\\?|\\?\\?\\d+\\?\\?|^\\s*\\d"_s);
  QStringList texte{form->Caption()};
  const char* const kEigenschaften[] = {"Caption", "Text", "HeaderTitle", "HeaderDescr", "HelpBtnText",
                                        "BackBtnText", "NextBtnText", "FinishBtnText"};
  // Each text-bearing property that a control actually has is collected as "Name.Property=value",
  // so a failure names the control.
  for (forms::Control* control : form->controls())
    for (const char* eigenschaft : kEigenschaften) {
      const QString name = QString::fromLatin1(eigenschaft);
      if (control->hasProperty(name))
        texte << control->Name() + u'.' + name + u'=' + control->readProperty(name).toString();
    }
  texte << u"Version="_s + form->Coolbar->button(u"Version"_s).Text();
  for (const QString& text : texte) {
    // For "Name.Property=value" entries only the part after the first '=' is matched, so a control
    // name never trips the digit rule. The form's caption has no '=' and is matched whole.
    const QString wert = text.section(u'=', 1);
    EXPECT_FALSE(fehlt.match(text.contains(u'=') ? wert : text).hasMatch()) << text.toStdString();
  }
  // More than 15 texts guards against a loop that found hardly any controls and so checked almost
  // nothing.
  EXPECT_GT(texte.size(), 15);
}

TEST_F(Fenster, BackFindsPageOneAsItWasLeft) {
  Zielsprachen({u"Platt"_s, u"Schwäbisch"_s});
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  // Ticking the first target row enables Next; the ticked sources are recorded so each return to
  // page one can be compared with them.
  translate_test::ankreuzen(*form, 1, 1);  // Platt
  ASSERT_TRUE(form->sevWizard->NextEnabled());
  const QStringList quellen = translate_test::Angekreuzt(form->Sprachegrid[0]);

  Wizard& wizard = *form->sevWizard;
  // The round trip runs twice, so a loss that shows only on a second return to page one is caught
  // as well.
  for (int mal = 1; mal <= 2; ++mal) {
    QTest::mouseClick(wizard.buttonWidget(Wizard::Button::Next), Qt::LeftButton);
    EXPECT_EQ(wizard.CurrentPage(), 2);
    EXPECT_GT(form->Sprachegrid[2].Rows(), 0);
    EXPECT_EQ(wizard.shownTitle(), u"Sprache bearbeiten"_s);
    EXPECT_TRUE(wizard.buttonWidget(Wizard::Button::Finish)->isVisible());
    QTest::mouseClick(wizard.buttonWidget(Wizard::Button::Back), Qt::LeftButton);
    EXPECT_EQ(wizard.CurrentPage(), 1);
    // Back must restore the ticked target, the sources, the title box, Zielsprache and the enabled
    // Next.
    EXPECT_EQ(translate_test::Angekreuzt(form->Sprachegrid[1]), QStringList{u"Platt"_s});
    EXPECT_EQ(translate_test::Angekreuzt(form->Sprachegrid[0]), quellen);
    EXPECT_EQ(form->Titel->Text(), u"Platt"_s);
    EXPECT_EQ(form->Zielsprache, u"Platt"_s);
    EXPECT_TRUE(wizard.NextEnabled());
  }
  EXPECT_TRUE(beendet.empty());
}

}  // namespace
