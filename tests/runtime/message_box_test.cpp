// Messages as the user sees them through the dialog seam: style codes, result codes and the
// check box that lets a user silence a message.
#include "platform/forms/dialogs.h"
#include "platform/system/ini.h"
#include "runtime/add_in_50.h"
#include "runtime/meldungskomponente.h"
#include "runtime/msgboxmodul.h"
#include "tests/runtime/host_tree.h"
#include "tests/support/qt_printers.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using forms::MsgIcon;

namespace {

// SetUp starts the add-in as Datenfusion before each test, so the program name and data folder
// that the messages use are set. Each test queues the seam's answer before the call that shows a
// box.
class Meldungen : public runtime_test::HostTree {
 protected:
  void SetUp() override {
    Add_in_50::Main(Add_in_50::Programm::Datenfusion, [] { return new forms::Form(u"Auswahl"_s); });
  }
  // This programm.ini, in the kit's data folder, holds the Msgboxen section, where each message's
  // check-box switch is kept under its own key.
  QString programmIni() const { return kit.daten + u"/programm.ini"_s; }
};

TEST_F(Meldungen, EachStyleTheCallersPassShowsItsButtonsIconAndDefault) {
  // Each row pairs a style code with the buttons, icon and default button the seam must receive.
  // For example, 292 must show Yes and No with a question icon and the second button, No, as the
  // default.
  const struct {
    int stil;
    QList<int> knoepfe;
    MsgIcon symbol;
    int vorgabe;  // counted from 1 in the order shown
  } faelle[] = {
      {0, {forms::kOK}, MsgIcon::None, 1},
      {16, {forms::kOK}, MsgIcon::Critical, 1},
      {20, {forms::kYes, forms::kNo}, MsgIcon::Critical, 1},
      {22, {forms::kCancel, forms::kTryAgain, forms::kContinue}, MsgIcon::Critical, 1},
      {48, {forms::kOK}, MsgIcon::Exclamation, 1},
      {64, {forms::kOK}, MsgIcon::Information, 1},
      {71, {forms::kOK}, MsgIcon::Information, 1},
      {273, {forms::kOK, forms::kCancel}, MsgIcon::Critical, 2},
      {292, {forms::kYes, forms::kNo}, MsgIcon::Question, 2},
      {305, {forms::kOK, forms::kCancel}, MsgIcon::Exclamation, 2},
      {308, {forms::kYes, forms::kNo}, MsgIcon::Exclamation, 2},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.stil);
    // Every button shown answers with its own code.
    for (int knopf : fall.knoepfe) {
      dialogs.answerMessageBox(knopf);
      EXPECT_EQ(Msgboxmodul::Meldung(u"Text"_s, fall.stil, Add_in_50::Programmname), knopf);
      const forms::MessageBoxRequest& gezeigt = dialogs.messageBoxes.back();
      EXPECT_EQ(forms::buttonCodes(gezeigt.buttons), fall.knoepfe);
      EXPECT_EQ(gezeigt.icon, fall.symbol);
      EXPECT_EQ(gezeigt.defaultButton, fall.vorgabe);
      // The title passed is Programmname, the edition's name set at start-up, and the seam must
      // receive it unchanged.
      EXPECT_EQ(gezeigt.title, u"Kinvalo 5.0"_s);
      EXPECT_EQ(gezeigt.prompt, u"Text"_s);
      EXPECT_FALSE(gezeigt.checkBoxShown);
    }
  }
}

TEST_F(Meldungen, AnEmptyTitleShowsTheProgramsName) {
  dialogs.answerMessageBox(forms::kOK);
  // An empty title falls back to the running program's own name, Datenfusion, not to the edition's
  // name.
  Msgboxmodul::Meldung(u"Text"_s, 0, QString());
  EXPECT_EQ(dialogs.messageBoxes.back().title, u"Datenfusion"_s);
}

TEST_F(Meldungen, TheCheckBoxStateIsReadFromTheSameMessage) {
  Meldungskomponente::Meldungsbox box;
  dialogs.answerMessageBox(forms::kOK, 0);
  // The box asks for caption "Nochmal" with the check box ticked (1), but the seam answers 0.
  // Checkboxstatus then reports the user's answer, not the state requested.
  box.zeigen(u"Text"_s, 71, u"T"_s, {}, 0, -1, u"Nochmal"_s, 1, 0, {});
  EXPECT_TRUE(dialogs.messageBoxes.back().checkBoxShown);
  EXPECT_EQ(dialogs.messageBoxes.back().checkBoxCaption, u"Nochmal"_s);
  EXPECT_EQ(dialogs.messageBoxes.back().checkBoxState, 1);
  EXPECT_EQ(box.Checkboxstatus(), 0);
  // Whatever the seam hands back, a check box is either ticked (1) or cleared (0).
  dialogs.answerMessageBox(forms::kOK, 7);
  // An answer of 7 from the seam reads back as 0, not as ticked.
  box.zeigen(u"Text"_s, 71, u"T"_s, {}, 0, -1, u"Nochmal"_s, 0, 0, {});
  EXPECT_EQ(box.Checkboxstatus(), 0);
  dialogs.answerMessageBox(forms::kOK, 1);
  box.zeigen(u"Text"_s, 71, u"T"_s, {}, 0, -1, u"Nochmal"_s, 0, 0, {});
  EXPECT_EQ(box.Checkboxstatus(), 1);
}

TEST_F(Meldungen, AClearedCheckBoxSilencesTheMessageFromThenOn) {
  const QString schluessel = QString::fromUtf16(Meldungskomponente::kReparieren);
  // With the box kept ticked, the message's switch in Msgboxen is written as 1 under its key.
  dialogs.answerMessageBox(forms::kOK, 1);  // kept ticked
  Meldungskomponente::Meldung_mit_Checkbox(schluessel, u"Die Datenbank wurde repariert."_s);
  ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
  const forms::MessageBoxRequest& gezeigt = dialogs.messageBoxes.back();
  EXPECT_EQ(gezeigt.prompt, u"Die Datenbank wurde repariert."_s);
  EXPECT_EQ(gezeigt.title, u"Kinvalo 5.0"_s);
  EXPECT_EQ(gezeigt.icon, MsgIcon::Information);
  EXPECT_EQ(forms::buttonCodes(gezeigt.buttons), QList<int>{forms::kOK});
  EXPECT_TRUE(gezeigt.checkBoxShown);
  EXPECT_EQ(gezeigt.checkBoxCaption, u"Meldung weiterhin anzeigen"_s);
  EXPECT_EQ(gezeigt.checkBoxState, 1);
  EXPECT_EQ(os::iniRead(programmIni(), u"Msgboxen"_s, schluessel, {}), u"1"_s);

  // Clearing the check box writes 0 under the same key.
  dialogs.answerMessageBox(forms::kOK, 0);  // cleared
  Meldungskomponente::Meldung_mit_Checkbox(schluessel, u"Die Datenbank wurde repariert."_s);
  EXPECT_EQ(os::iniRead(programmIni(), u"Msgboxen"_s, schluessel, {}), u"0"_s);

  // No answer is queued for this call, and the count stays at two: the switch now reads 0, so no
  // box is shown.
  Meldungskomponente::Meldung_mit_Checkbox(schluessel, u"Die Datenbank wurde repariert."_s);
  EXPECT_EQ(dialogs.messageBoxes.size(), 2u);
  // The other messages keep their own switch.
  dialogs.answerMessageBox(forms::kOK);
  Meldungskomponente::Meldung_mit_Checkbox(QString::fromUtf16(Meldungskomponente::kSortierung), u"x"_s);
  EXPECT_EQ(dialogs.messageBoxes.size(), 3u);
}

TEST_F(Meldungen, OnlyASwitchThatReadsOneShowsTheMessage) {
  const QString schluessel = QString::fromUtf16(Meldungskomponente::kKomprimieren);
  // None of these switch values shows the message: 0, 2, a word, or 1 followed by letters. Only a
  // value that reads as 1 does, and a leading blank is accepted.
  for (const QString& wert : {u"0"_s, u"2"_s, u"nein"_s, u"1x"_s}) {
    os::iniWrite(programmIni(), u"Msgboxen"_s, schluessel, wert);
    Meldungskomponente::Meldung_mit_Checkbox(schluessel, u"x"_s);
  }
  EXPECT_TRUE(dialogs.messageBoxes.empty());
  os::iniWrite(programmIni(), u"Msgboxen"_s, schluessel, u" 1"_s);
  dialogs.answerMessageBox(forms::kOK, 1);
  Meldungskomponente::Meldung_mit_Checkbox(schluessel, u"x"_s);
  EXPECT_EQ(dialogs.messageBoxes.size(), 1u);
}

}  // namespace
