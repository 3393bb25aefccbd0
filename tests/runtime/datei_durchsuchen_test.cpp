// The block-wise scan of a file for the texts around a word.
#include "runtime/dateienmodul.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_tree.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fixture for the block-wise scan: it gives each test a scratch folder, and it records every
// dialog so that a test can check whether the scan reported anything and what it reported.
class Durchsuchen : public ::testing::Test {
 protected:
  // Files written here are the input that Datei_durchsuchen reads.
  testing_support::TempTree tree;
  // Scripts the answers to message boxes and collects what was shown, so the scan never blocks on
  // a real dialog.
  testing_support::ScriptedDialogs dialogs;
};

// `fueller` bytes of filler before the text, so that it lies where a case needs it.
QByteArray nach(int fueller, const QByteArray& text) { return QByteArray(fueller, 'x') + text; }

// Each case places a text between "<" and ">" so that the scan must find it. In "ueber die
// Blockgrenze" the "<" sits at byte 1015 and the ">" at byte 1026, and 1100 bytes of filler
// follow.
TEST_F(Durchsuchen, TexteUmDasWort) {
  const struct {
    const char* fall;
    QByteArray inhalt;
    QString wort;
    QStringList gefunden;  // without the closing empty element
  } faelle[] = {
      {"in einem Block", "Name: <Anna Meier> Ort", u"Meier"_s, {u"Anna Meier"_s}},
      {"ueber die Blockgrenze", nach(1015, "<Anna Meier> ") + nach(1100, ""), u"Meier"_s,
       {u"Anna Meier"_s}},
      {"Wort genau auf der Grenze", nach(1020, "<Anna Meier>"), u"Meier"_s, {u"Anna Meier"_s}},
      {"ohne Ende vor dem Dateiende", "<Anna Meier", u"Meier"_s, {}},
      {"mehrere in ihrer Folge", "<a1> <b1> <c2> <d1>", u"1"_s, {u"a1"_s, u"b1"_s, u"d1"_s}},
      {"ohne Anfangszeichen ab dem Textanfang", "Anna Meier> Rest", u"Meier"_s,
       {u"Anna Meier"_s}},
      {"Bytes ueber 127 und ein Nullbyte", QByteArray("<M\xFCller\0A>", 10), u"ller"_s,
       {u"Müller"_s + QChar(0) + u"A"_s}},
      {"das Wort beginnt mit einem Endezeichen", "<a> <b>", u">"_s, {u"a"_s, u"b"_s}},
  };
  // The same file name is written again for each case, so each case reads only its own content.
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.fall);
    const QString datei = tree.write(u"suche.txt"_s, fall.inhalt);
    // The list starts with "alt" so that the check below proves the scan replaces the caller's
    // list rather than appending to it.
    QStringList gefunden{u"alt"_s};
    EXPECT_EQ(Dateienmodul::Datei_durchsuchen(datei, fall.wort, gefunden, u"<"_s, u">"_s),
              !fall.gefunden.isEmpty());
    // A successful scan and a failed one both end the list with one empty string. An empty
    // expected list therefore compares against just that one element.
    EXPECT_EQ(gefunden, fall.gefunden + QStringList{QString()});
  }
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

// An empty file counts as not found and shows no dialog, unlike the missing-parameter cases below.
TEST_F(Durchsuchen, EineLeereDateiGibtFalschOhneMeldung) {
  QStringList gefunden;
  EXPECT_FALSE(Dateienmodul::Datei_durchsuchen(tree.write(u"leer.txt"_s, ""), u"a"_s, gefunden,
                                               u"<"_s, u">"_s));
  EXPECT_EQ(gefunden, QStringList{QString()});
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

// An empty word, an empty start mark, an empty end mark, a missing file and a folder instead of a
// file each lead to the same fixed message.
TEST_F(Durchsuchen, FehlendeAngabenZeigenDieFesteMeldung) {
  const QString datei = tree.write(u"da.txt"_s, "<a>");
  const struct {
    QString pfad, wort, anfang, ende;
  } faelle[] = {
      {datei, QString(), u"<"_s, u">"_s},
      {datei, u"a"_s, QString(), u">"_s},
      {datei, u"a"_s, u"<"_s, QString()},
      {tree.file(u"fehlt.txt"_s), u"a"_s, u"<"_s, u">"_s},
      {tree.path(), u"a"_s, u"<"_s, u">"_s},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE((fall.pfad + u" "_s + fall.wort + fall.anfang + fall.ende).toStdString());
    // An OK answer is queued before every call, because each case shows exactly one box.
    dialogs.answerMessageBox(forms::kOK);
    QStringList gefunden{u"alt"_s};
    EXPECT_FALSE(Dateienmodul::Datei_durchsuchen(fall.pfad, fall.wort, gefunden, fall.anfang, fall.ende));
    EXPECT_EQ(gefunden, QStringList{QString()});
    // Asserted, because back() on an empty list would be undefined.
    ASSERT_FALSE(dialogs.messageBoxes.empty());
    const forms::MessageBoxRequest& meldung = dialogs.messageBoxes.back();
    EXPECT_EQ(meldung.prompt, u"Paramter stimmen nicht!"_s);
    // The message goes out without a title; the box shows the program's name in its place.
    EXPECT_EQ(meldung.title, QCoreApplication::applicationName());
    EXPECT_EQ(meldung.buttons, forms::MsgButtons::OK);
    EXPECT_EQ(meldung.icon, forms::MsgIcon::None);
  }
  // The count proves that each case showed exactly one box.
  EXPECT_EQ(dialogs.messageBoxes.size(), std::size(faelle));
}

}  // namespace
