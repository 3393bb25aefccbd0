// New and renamed target languages, each case checked in the window and in the file.
#include "platform/dao/engine.h"
#include "platform/dao/table_def.h"
#include "platform/forms/dialogs.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"
#include "tests/translate/translate_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using Verwaltung = translate_test::Sprachen;
using translate_test::Angekreuzt;
using translate_test::Felder;
using translate_test::Namen;

// Which message a rename or a new name produced: none, the name already taken (text 1188), or
// invalid (text 90700).
enum class Meldung { Keine, Vergeben, Ungueltig };

// The message shown, by its text.
Meldung gezeigt(const testing_support::ScriptedDialogs& dialogs) {
  // Boxes are searched in the order shown, and the first match decides. The opening question
  // matches neither text.
  for (const forms::MessageBoxRequest& m : dialogs.messageBoxes) {
    if (m.prompt == Sprachemodul::Text_holen(1188)) return Meldung::Vergeben;
    // Only the part of text 90700 before its first "###" is compared, since the shown message goes
    // on with the entered name.
    if (m.prompt.startsWith(Sprachemodul::Text_holen(90700).section(u"###"_s, 0, 0))) return Meldung::Ungueltig;
  }
  return Meldung::Keine;
}

TEST_F(Verwaltung, ANewLanguage) {
  // 65 characters, which is rejected as invalid.
  const QString lang = QString(65, u'x');
  const struct {
    const char* name;
    QStringList ziele;
    std::optional<QString> sprache2;
    bool ok;                       // the answer to 1187
    std::optional<QString> eingabe;  // none: the input box is not reached
    Meldung meldung;
    QStringList felder;            // of "language2.mdb" afterwards
    QString gewaehlt;
  } faelle[] = {
      {"cancel_at_the_question", {u"Platt"_s}, {}, false, {}, Meldung::Keine, {u"Counter"_s, u"Platt"_s}, u"Platt"_s},
      {"an_empty_name", {u"Platt"_s}, {}, true, u""_s, Meldung::Keine, {u"Counter"_s, u"Platt"_s}, u"Platt"_s},
      {"a_blank_name", {u"Platt"_s}, {}, true, u"   "_s, Meldung::Keine, {u"Counter"_s, u"Platt"_s}, u"Platt"_s},
      {"a_host_language_in_another_case", {u"Platt"_s}, {}, true, u"deutsch"_s, Meldung::Vergeben,
       {u"Counter"_s, u"Platt"_s}, u"Platt"_s},
      {"a_field_of_the_host_table", {u"Platt"_s}, {}, true, u"INFO"_s, Meldung::Vergeben,
       {u"Counter"_s, u"Platt"_s}, u"Platt"_s},
      {"the_key_field", {u"Platt"_s}, {}, true, u"counter"_s, Meldung::Vergeben, {u"Counter"_s, u"Platt"_s}, u"Platt"_s},
      {"a_language_of_the_user", {u"Platt"_s}, {}, true, u"pLATT"_s, Meldung::Vergeben,
       {u"Counter"_s, u"Platt"_s}, u"Platt"_s},
      {"a_dot", {u"Platt"_s}, {}, true, u"."_s, Meldung::Ungueltig, {u"Counter"_s, u"Platt"_s}, u"Platt"_s},
      {"brackets", {u"Platt"_s}, {}, true, u"[x]"_s, Meldung::Ungueltig, {u"Counter"_s, u"Platt"_s}, u"Platt"_s},
      {"65_characters", {u"Platt"_s}, {}, true, lang, Meldung::Ungueltig, {u"Counter"_s, u"Platt"_s}, u"Platt"_s},
      {"a_good_name_as_the_only_language", {}, u"Platt"_s, true, u" Friesisch "_s, Meldung::Keine,
       {u"Counter"_s, u"Friesisch"_s}, u"Friesisch"_s},
      {"a_good_name_without_Sprache2", {u"Platt"_s}, {}, true, u"Friesisch"_s, Meldung::Keine,
       {u"Counter"_s, u"Platt"_s, u"Friesisch"_s}, u"Friesisch"_s},
      {"a_good_name_with_Sprache2_set", {u"Platt"_s, u"Schwäbisch"_s}, u"Platt"_s, true, u"Friesisch"_s,
       Meldung::Keine, {u"Counter"_s, u"Platt"_s, u"Schwäbisch"_s, u"Friesisch"_s}, u"Platt"_s},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Zielsprachen(fall.ziele);
    Ansicht_neu(fall.sprache2);
    Auswahl* form = starten();
    ASSERT_NE(form, nullptr);
    dialogs.messageBoxes.clear();
    // Scripted answers are used in order: 1 (OK) or 2 (Cancel) for the question, then the typed
    // name, then OK for any error message.
    dialogs.answerMessageBox(fall.ok ? 1 : 2);
    if (fall.eingabe) dialogs.answerInputBox(*fall.eingabe);
    if (fall.meldung != Meldung::Keine) dialogs.answerMessageBox(1);

    // Every case shows the question first, so that box is always at the front of the list.
    form->NeueSprachecmd_Click();

    ASSERT_FALSE(dialogs.messageBoxes.empty());
    const forms::MessageBoxRequest& frage = dialogs.messageBoxes.front();
    EXPECT_EQ(frage.prompt, u"Neue Sprache...:"_s);
    EXPECT_EQ(frage.title, Add_in_50::Programmname);
    EXPECT_EQ(frage.buttons, forms::MsgButtons::OKCancel);
    EXPECT_EQ(frage.icon, forms::MsgIcon::Critical);
    // The default button is 2, so Cancel is preselected.
    EXPECT_EQ(frage.defaultButton, 2);
    if (fall.eingabe) {
      ASSERT_EQ(dialogs.inputBoxes.size(), 1u);
      EXPECT_EQ(dialogs.inputBoxes.front().prompt, Sprachemodul::Text_holen(1185));
      // An empty title shows the program's name, as the platform's input box does.
      EXPECT_EQ(dialogs.inputBoxes.front().title, QCoreApplication::applicationName());
      EXPECT_TRUE(dialogs.inputBoxes.front().defaultText.isEmpty());
    }
    EXPECT_EQ(gezeigt(dialogs), fall.meldung);
    if (fall.meldung == Meldung::Ungueltig) {
      // The invalid-name message contains the name as typed, e.g. "[x]".
      EXPECT_TRUE(dialogs.messageBoxes.back().prompt.contains(*fall.eingabe));
    }
    // Every rejected or cancelled case leaves the file's fields unchanged. A good name is trimmed,
    // " Friesisch " becomes "Friesisch", and is appended as the last field.
    EXPECT_EQ(Felder(datei()), fall.felder);
    EXPECT_EQ(Sprachemodul::Sprachtabelle2.fieldCount(), fall.felder.size());  // open again, on the new fields
    // The new language becomes the choice, except when Sprache2 names an existing target: in the
    // last case Platt stays chosen.
    EXPECT_EQ(Angekreuzt(form->Sprachegrid[1]), QStringList{fall.gewaehlt});
    EXPECT_EQ(form->Zielsprache, fall.gewaehlt);
    EXPECT_EQ(form->Titel->Text(), fall.gewaehlt);
    // Every case ends with a target ticked, so Next stays enabled.
    EXPECT_TRUE(form->sevWizard->NextEnabled());
    // Cleared for each case, so the size check of the next case sees only its own input box.
    dialogs.inputBoxes.clear();
    beenden();
  }
}

// The field is read after beenden(), once the editor has closed the file.
TEST_F(Verwaltung, TheNewFieldIsTextOf255Characters) {
  Zielsprachen({u"Platt"_s});
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  dialogs.answerMessageBox(1);
  dialogs.answerInputBox(u"Friesisch"_s);
  form->NeueSprachecmd_Click();
  beenden();
  dao::Database tabelle = dao::engine().defaultWorkspace().openDatabase(datei(), false, true);
  const dao::FieldDef feld = tabelle.tableDef(u"Languages"_s).field(u"Friesisch"_s);
  tabelle.close();
  EXPECT_EQ(feld.type, dao::FieldType::Text);
  EXPECT_EQ(feld.size, 255);
}

// A new title is checked when Titel loses focus. A rejected name reverts to the old one in Titel,
// its Tag, Zielsprache, the grid and the file. Names count as taken regardless of letter case
// ("pLATT"), yet a case-only change of the language's own name is accepted, and a blank title
// becomes "Übersetzung".
TEST_F(Verwaltung, RenamingTheChosenLanguage) {
  const struct {
    const char* name;
    QString titel;
    Meldung meldung;
    QString name_danach;  // of the chosen language, everywhere
  } faelle[] = {
      {"emptied_becomes_Uebersetzung", u"  "_s, Meldung::Keine, u"Übersetzung"_s},
      {"another_language_of_the_user", u"Platt"_s, Meldung::Vergeben, u"Schwäbisch"_s},
      {"another_language_in_another_case", u"pLATT"_s, Meldung::Vergeben, u"Schwäbisch"_s},
      {"a_host_language", u"English"_s, Meldung::Vergeben, u"Schwäbisch"_s},
      {"a_field_of_the_host_table", u"Nocheck"_s, Meldung::Vergeben, u"Schwäbisch"_s},
      {"unchanged", u"Schwäbisch"_s, Meldung::Keine, u"Schwäbisch"_s},
      {"letter_case_only", u"SCHWÄBISCH"_s, Meldung::Keine, u"SCHWÄBISCH"_s},
      {"a_leading_blank", u" Alemannisch"_s, Meldung::Ungueltig, u"Schwäbisch"_s},
      {"a_dot", u"a.b"_s, Meldung::Ungueltig, u"Schwäbisch"_s},
      {"brackets", u"[x]"_s, Meldung::Ungueltig, u"Schwäbisch"_s},
      {"a_good_name", u"Alemannisch"_s, Meldung::Keine, u"Alemannisch"_s},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Zielsprachen({u"Platt"_s, u"Schwäbisch"_s});
    Auswahl* form = starten();
    ASSERT_NE(form, nullptr);
    // With Sprache2 not set by this test, the last field, Schwäbisch, is chosen. It sorts to row
    // 2, which the checks below read.
    ASSERT_EQ(form->Zielsprache, u"Schwäbisch"_s);
    controls::Grid& ziele = form->Sprachegrid[1];
    dialogs.messageBoxes.clear();
    if (fall.meldung != Meldung::Keine) dialogs.answerMessageBox(1);

    form->Titel->setText(fall.titel);
    // The grid row is renamed while typing, before any check.
    EXPECT_EQ(ziele.Text(2, u"Sprache"_s), fall.titel);  // the list follows the typing
    form->Titel_LostFocus();

    EXPECT_EQ(gezeigt(dialogs), fall.meldung);
    if (fall.meldung == Meldung::Keine) {
      EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(u'\n').toStdString();
    }
    EXPECT_EQ(form->Titel->Text(), fall.name_danach);
    EXPECT_EQ(form->Titel->Tag(), fall.name_danach);
    EXPECT_EQ(form->Zielsprache, fall.name_danach);
    EXPECT_EQ(ziele.Text(2, u"Sprache"_s), fall.name_danach);
    // The field keeps its place as the last one in the file.
    EXPECT_EQ(Felder(datei()), (QStringList{u"Counter"_s, u"Platt"_s, fall.name_danach}));
    EXPECT_TRUE(Sprachemodul::Sprachtabelle2.isValid());
    EXPECT_TRUE(Sprachemodul::Sprachtabelle2.hasField(fall.name_danach));
    // A second loss of focus finds nothing to do.
    dialogs.shown.clear();
    // With the title and its Tag already equal, a second loss of focus shows no message.
    form->Titel_LostFocus();
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(u'\n').toStdString();
    beenden();
  }
}

// Sprache2 names no target, so nothing is chosen, and editing the title changes no row, no field
// and shows nothing.
TEST_F(Verwaltung, WithoutAChosenTargetTheTitleRenamesNothing) {
  Zielsprachen({u"Platt"_s, u"Schwäbisch"_s});
  Ansicht(u"Sprache2"_s, u"Kölsch"_s);
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  form->Titel->setText(u"Alemannisch"_s);
  form->Titel_LostFocus();
  EXPECT_EQ(Namen(form->Sprachegrid[1]), (QStringList{u"Platt"_s, u"Schwäbisch"_s}));
  EXPECT_EQ(Felder(datei()), (QStringList{u"Counter"_s, u"Platt"_s, u"Schwäbisch"_s}));
  EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(u'\n').toStdString();
}

}  // namespace
