// Window routines and the help window.
#include "platform/forms/label.h"
#include "platform/forms/screen.h"
#include "runtime/add_in_50.h"
#include "runtime/fenster.h"
#include "runtime/helpfiles.h"
#include "runtime/sprachemodul.h"
#include "tests/runtime/host_tree.h"
#include "tests/support/qt_printers.h"

#include <QPointer>
#include <QTextBrowser>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fixture over the host tree; the tests use its kit paths and its dialogs, which answer message
// boxes from a queue in the order they are set.
class Fenstertest : public runtime_test::HostTree {};

// A host record form that notes when it was asked to save.
class Datensatzformular : public forms::Form, public Fenster::Datensatzform {
 public:
  explicit Datensatzformular(const QString& name) : forms::Form(name) {}
  // Fenster::alle_Fenster_schliessen calls this before unloading the form, which the closing-all
  // test reads back through gespeichert.
  void Datensatz_speichern() override { gespeichert = true; }
  // Stays false until Datensatz_speichern runs.
  bool gespeichert = false;
};

// Shows the form so that it counts as loaded before the routine under test acts on it; the form is
// made with new and not deleted here.
forms::Form& geladen(forms::Form* form) {
  form->Show();
  return *form;
}

TEST_F(Fenstertest, CentringUsesTheScreenAndLeavesTheHourglass) {
  forms::Form& klein = geladen(new forms::Form(u"Klein"_s));
  klein.Move(0, 0, 3000, 2000);
  Fenster::zentrieren(klein);
  // A 3000 by 2000 form ends up half the spare screen width from the left and half the spare
  // height from the top, within 15 units for rounding.
  EXPECT_NEAR(klein.Left(), (forms::Screen::Width() - klein.Width()) / 2, 15);
  EXPECT_NEAR(klein.Top(), (forms::Screen::Height() - klein.Height()) / 2, 15);
  // Centring sets the hourglass pointer and leaves it set.
  EXPECT_EQ(klein.MousePointer(), forms::Form::kHourglass);

  forms::Form& gross = geladen(new forms::Form(u"Gross"_s));
  gross.Move(0, 0, forms::Screen::Width() + 3000, forms::Screen::Height() + 3000);
  Fenster::zentrieren(gross);
  // A form wider and taller than the screen is not clamped: with width W+3000 the left comes to
  // (W-(W+3000))/2, about -1500, and the same for the top.
  EXPECT_LT(gross.Left(), 0);
  EXPECT_LT(gross.Top(), 0);
}

TEST_F(Fenstertest, ClosingAWindowByName) {
  // An empty name shows no message box; the count of 2 below includes only the later calls.
  Fenster::Fenster_schliessen(QString());  // nothing, and no message
  forms::Form& infoform = geladen(new forms::Form(u"Infoform"_s));
  QPointer<forms::Form> bleibt(&infoform);
  Fenster::Fenster_schliessen(u"Infoform"_s);
  EXPECT_FALSE(infoform.isLoaded());
  // Gives no message box either, since both boxes counted below come from the next two calls.
  Fenster::Fenster_schliessen(u"Upgradeform"_s);  // a host window that is not open

  // Each answer is taken by the next message box, so two answers cover the two error boxes that
  // follow.
  dialogs.answerMessageBox(forms::kOK);
  // Lower case does not find "Infoform", so this raises the first error box.
  Fenster::Fenster_schliessen(u"infoform"_s);  // the names match exactly
  dialogs.answerMessageBox(forms::kOK);
  Fenster::Fenster_schliessen(u"Auswahl"_s);
  ASSERT_EQ(dialogs.messageBoxes.size(), 2u);
  // The error text names the window that was asked for, and the box offers OK alone.
  EXPECT_EQ(dialogs.messageBoxes[1].prompt, u"Fehler Fensterschließen:\nAuswahl"_s);
  EXPECT_EQ(forms::buttonCodes(dialogs.messageBoxes[1].buttons), QList<int>{forms::kOK});
}

TEST_F(Fenstertest, ClosingAllWindowsKeepsTheMainWindowAndTheOneNamed) {
  forms::Form& container = geladen(new forms::Form(u"Container"_s));
  forms::Form& bleibt = geladen(new forms::Form(u"Stichwortform"_s));
  auto* adressen = new Datensatzformular(u"Adressenform"_s);
  adressen->Show();
  QPointer<Datensatzformular> adressenform(adressen);
  forms::Form& andere = geladen(new forms::Form(u"Druckausgabeform"_s));

  QStringList angeordnet;
  // Records each name handed to the arranging hook; the check below expects one call, for the
  // container.
  Add_in_50::Hooks.Fenster_anordnen = [&](const QString& name) { angeordnet << name; };
  Fenster::alle_Fenster_schliessen(u"Stichwortform"_s);
  EXPECT_EQ(angeordnet, QStringList{u"Container"_s});
  EXPECT_TRUE(container.isLoaded());
  EXPECT_TRUE(bleibt.isLoaded());
  EXPECT_FALSE(andere.isLoaded());
  ASSERT_TRUE(adressenform);
  EXPECT_TRUE(adressenform->gespeichert);
  EXPECT_FALSE(adressenform->isLoaded());
  // After closing, only the container and the named form remain, in that order.
  EXPECT_EQ(forms::Forms(), (QList<forms::Form*>{&container, &bleibt}));
}

TEST_F(Fenstertest, ADialogIsTranslatedAndCentredOverTheMainForm) {
  Add_in_50::aktuelleSprache = u"English"_s;
  Sprachemodul::Sprachdatenbank_oeffnen(kit.programm + u"/language.mdb"_s);
  forms::Form& haupt = geladen(new forms::Form(u"Auswahl"_s));
  haupt.Move(1500, 1500, 9000, 6000);
  // With Hauptform set, the dialog is centred over that form rather than over the screen.
  Add_in_50::Hauptform = &haupt;
  forms::Form& dialog = geladen(new forms::Form(u"Dialog"_s));
  dialog.setCaption(u"112 Titel"_s);
  auto* hinweis = new forms::Label(dialog, u"Hinweis"_s);
  // Captions that begin with a number are looked up in the English language database, so "485
  // Meldung weiterhin anzeigen" becomes "Keep showing this message".
  hinweis->setCaption(u"485 Meldung weiterhin anzeigen"_s);
  dialog.Move(0, 0, 3000, 2000);
  Add_in_50::Dialog_zentrieren(dialog);
  EXPECT_EQ(dialog.Caption(), u"Title"_s);
  EXPECT_EQ(hinweis->Caption(), u"Keep showing this message"_s);
  // For a main form at 1500,1500 sized 9000 by 6000 and a 3000 by 2000 dialog, left comes to about
  // 1500+(9000-3000)/2 = 4500 and top to about 1500+(6000-2000)/2 = 3500.
  EXPECT_NEAR(dialog.Left(), haupt.Left() + (haupt.Width() - dialog.Width()) / 2, 15);
  EXPECT_NEAR(dialog.Top(), haupt.Top() + (haupt.Height() - dialog.Height()) / 2, 15);
}

TEST_F(Fenstertest, TheHostHooksDoNothingUntilTheHostAnswers) {
  forms::Form form(u"Datenblattform"_s);
  auto* status = new forms::Label(form, u"Status"_s);
  qint16 flag = -1;
  // Without a handler: nothing happens, and what a hook gives is empty.
  Add_in_50::Hook_Bildwahl(u"Bildwahlform"_s, 0, 1, 2);
  Add_in_50::Hook_Status(*status);
  // Without a handler each hook returns an invalid QVariant.
  EXPECT_FALSE(Add_in_50::Hook_Formularstatus().isValid());
  EXPECT_FALSE(Add_in_50::Hook_Formularstatus(true, false).isValid());
  EXPECT_FALSE(Add_in_50::Hook_Speichern(flag).isValid());
  EXPECT_FALSE(Add_in_50::Hook_Navigation(u"x"_s, u"y"_s, 1, 2, 3).isValid());

  QStringList aufrufe;
  Add_in_50::Hooks.Bildwahl = [&](const QString& f, int a, qint64 b, qint64 c) {
    aufrufe << u"%1 %2 %3 %4"_s.arg(f).arg(a).arg(b).arg(c);
  };
  Add_in_50::Hooks.Status = [&](forms::Control& c) { aufrufe << c.Name(); };
  // The bool arguments reach the handler as a list, so no arguments give size 0 and value(0, true)
  // returns true, while (false) gives size 1 and returns false.
  Add_in_50::Hooks.Formularstatus = [&](const QList<bool>& werte) {
    aufrufe << u"Formularstatus "_s + QString::number(werte.size());
    return QVariant(werte.value(0, true));
  };
  // The flag is passed by reference, so the handler sees -1 as set above.
  Add_in_50::Hooks.Speichern = [&](qint16& f) {
    aufrufe << u"Speichern "_s + QString::number(f);
    return QVariant(u"True"_s);
  };
  Add_in_50::Hook_Bildwahl(u"Bildwahlform"_s, 0, 1, 2);
  Add_in_50::Hook_Status(*status);
  EXPECT_TRUE(Add_in_50::ist_wahr(Add_in_50::Hook_Formularstatus()));
  EXPECT_FALSE(Add_in_50::ist_wahr(Add_in_50::Hook_Formularstatus(false)));
  Add_in_50::Hook_Formularstatus(true, false);
  EXPECT_TRUE(Add_in_50::ist_wahr(Add_in_50::Hook_Speichern(flag)));
  // Each call reaches its handler exactly once, in call order, with the argument counts 0, 1 and
  // 2.
  EXPECT_EQ(aufrufe, (QStringList{u"Bildwahlform 0 1 2"_s, u"Status"_s, u"Formularstatus 0"_s, u"Formularstatus 1"_s,
                                  u"Formularstatus 2"_s, u"Speichern -1"_s}));

  const struct {
    QVariant wert;
    bool wahr;
  } werte[] = {{QVariant(), false}, {true, true}, {false, false}, {-1, true}, {0, false},
               {u"True"_s, true}, {u"-1"_s, true}, {u""_s, false}, {u"0"_s, false}, {u"nein"_s, false}};
  for (const auto& w : werte) EXPECT_EQ(Add_in_50::ist_wahr(w.wert), w.wahr) << w.wert.toString().toStdString();
}

class Hilfe : public runtime_test::HostTree {
 protected:
  void SetUp() override {
    // The help file is laid out as a folder named Datenfusion.chm, holding one .htm file per
    // topic.
    tree.write(u"Host/Programm/exchange/Datenfusion.chm/Willkommen.htm"_s,
               "<html><head><title>Willkommen</title></head><body><h1>Datenfusion</h1>"
               "<a href=\"Ziel.htm\">Ziel</a></body></html>");
    tree.write(u"Host/Programm/exchange/Datenfusion.chm/Ziel.htm"_s, "<html><body>Ziel</body></html>");
  }
  // Given with backslashes; the window's source shows it resolving to the same folder under
  // kit.exchange with forward slashes.
  QString hilfedatei() const { return kit.programm + u"\\exchange\\Datenfusion.chm"_s; }
};

TEST_F(Hilfe, TheTopicPageOpensInTheHelpWindow) {
  Helpfiles::Hilfe_anzeigen(hilfedatei(), u"Willkommen.htm"_s);
  QTextBrowser* fenster = Helpfiles::Hilfefenster();
  ASSERT_NE(fenster, nullptr);
  EXPECT_TRUE(fenster->isVisible());
  EXPECT_EQ(fenster->source().toLocalFile(), kit.exchange + u"/Datenfusion.chm/Willkommen.htm"_s);
  // The window title comes from the page's title element.
  EXPECT_EQ(fenster->windowTitle(), u"Willkommen"_s);
  EXPECT_TRUE(fenster->toPlainText().contains(u"Datenfusion"_s));
  // The same window shows the next topic; names are found whatever their case.
  Helpfiles::Hilfe_anzeigen(kit.exchange + u"/DATENFUSION.CHM"_s, u"ziel.HTM"_s);
  EXPECT_EQ(Helpfiles::Hilfefenster(), fenster);
  EXPECT_EQ(fenster->source().toLocalFile(), kit.exchange + u"/Datenfusion.chm/Ziel.htm"_s);
}

TEST_F(Hilfe, AMissingHelpFileOrPageOpensNothing) {
  Helpfiles::Hilfe_anzeigen(hilfedatei(), u"Fehlt.htm"_s);
  Helpfiles::Hilfe_anzeigen(kit.exchange + u"/Translate.chm"_s, u"Willkommen.htm"_s);
  Helpfiles::Hilfe_anzeigen(hilfedatei(), QString());
  Helpfiles::Hilfe_anzeigen(QString(), u"Willkommen.htm"_s);
  // A missing page, a missing file, an empty page name and an empty file name all leave the help
  // window uncreated.
  EXPECT_EQ(Helpfiles::Hilfefenster(), nullptr);
}

}  // namespace
