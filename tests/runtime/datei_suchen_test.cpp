// The search for a file that is no longer where its path says.
#include "platform/forms/form.h"
#include "platform/forms/mouse_pointer.h"
#include "runtime/add_in_50.h"
#include "runtime/dateienmodul.h"
#include "runtime/ini.h"
#include "runtime/sprachemodul.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_tree.h"
#include "tests/support/qt_printers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Records one call of the tree search: its root, whether it was kept to one file system, and the
// mouse pointer at the moment of the call.
struct Suchlauf {
  QString wurzel;
  bool einDateisystem;
  int zeiger;
};

// Fixture for fehlende_Datei_suchen. Its searches are recorded through the replaceable
// Dateienmodul::Suche hook, and the globals it sets are reset afterwards.
class FehlendeDatei : public ::testing::Test {
 protected:
  // The data folder holds Fotos/anderes.jpg, so a search of the data folder meets a file with a
  // different name.
  void SetUp() override {
    Add_in_50::Datenpfad = tree.mkdir(u"Daten"_s);
    Add_in_50::Programmname = u"Testprogramm"_s;
    tree.write(u"Daten/Fotos/anderes.jpg"_s, "jpg");
    // The real search is kept, so the recording wrapper can delegate to it and TearDown can
    // restore it.
    echteSuche_ = Dateienmodul::Suche;
    // The wrapper only records the call. The result still comes from the real tree search, so the
    // recorded roots match what was actually searched.
    Dateienmodul::Suche = [this](const QString& wurzel, const QString& name, bool einDateisystem) {
      suchlaeufe.push_back({wurzel, einDateisystem, forms::Screen::MousePointer()});
      return echteSuche_(wurzel, name, einDateisystem);
    };
  }
  // These are process-wide globals. Without this reset, a replaced search, a test mount table or a
  // data path would carry over into later tests.
  void TearDown() override {
    Dateienmodul::Suche = echteSuche_;
    Dateienmodul::Mounttabelle = u"/proc/self/mounts"_s;
    Add_in_50::Datenpfad.clear();
    Add_in_50::Programmname.clear();
  }

  testing_support::TempTree tree;
  testing_support::ScriptedDialogs dialogs;

  // Roots are recorded with a trailing slash, so the expected data root carries one too.
  QString daten() const { return Add_in_50::Datenpfad + u'/'; }
  // The pictures folder, passed as the second search root. Tests create it only where a case needs
  // it.
  QString bilder() const { return tree.file(u"Bilder"_s); }
  // Writes the Ansicht/Fehlende_Bilder_melden switch into programm.ini in the data folder. The
  // value "0" turns off the question to the user.
  void melden(const QString& wert) {
    INI::Wert_schreiben(Add_in_50::Datenpfad + u"/programm.ini"_s, u"Ansicht"_s,
                        u"Fehlende_Bilder_melden"_s, wert);
  }
  // The path is taken by value because fehlende_Datei_suchen may rewrite its argument. The case
  // tables therefore keep their own values.
  QString suchen(QString pfad, bool& still) {
    return Dateienmodul::fehlende_Datei_suchen(pfad, bilder(), still);
  }
  // Lists the roots in call order, for comparing whole search sequences.
  QStringList wurzeln() const {
    QStringList alle;
    for (const Suchlauf& lauf : suchlaeufe) alle << lauf.wurzel;
    return alle;
  }

  std::vector<Suchlauf> suchlaeufe;

 private:
  Dateienmodul::Baumsuche echteSuche_;
};

// Blanks around an existing path are trimmed. The file comes back as is, no search runs and the
// still switch is left unchanged.
TEST_F(FehlendeDatei, EinVorhandenerPfadKommtOhneSucheZurueck) {
  const QString datei = tree.write(u"Alt/verschollen.jpg"_s, "jpg");
  bool still = false;
  EXPECT_EQ(suchen(u"  "_s + datei + u" "_s, still), datei);
  EXPECT_TRUE(suchlaeufe.empty());
  EXPECT_FALSE(still);
}

// The file lies at "Verschollen.jpg", while the caller asks for "verschollen.jpg". This shows the
// match ignores case, and the count shows how many roots were tried before a hit.
TEST_F(FehlendeDatei, SuchtUnterDemOrdnerDenBildernUndDenDatenInDieserFolge) {
  tree.mkdir(u"Alt"_s);
  tree.mkdir(u"Bilder"_s);
  const struct {
    const char* fall;
    QString ablage;  // where the file now is
    QString pfad;    // what the caller still has
    int suchen;
  } faelle[] = {
      {"unter dem Ordner des Pfades", tree.file(u"Alt/Unter"_s), tree.file(u"Alt/verschollen.jpg"_s), 1},
      {"im Bilderordner", tree.file(u"Bilder/2020"_s), tree.file(u"Alt/verschollen.jpg"_s), 2},
      {"in den Daten", Add_in_50::Datenpfad + u"/Fotos"_s, tree.file(u"Alt/verschollen.jpg"_s), 3},
      {"ein fehlender Ordner wird der Datenordner", Add_in_50::Datenpfad + u"/Fotos"_s,
       tree.file(u"Weg/verschollen.jpg"_s), 1},
      {"ein Pfad mit \\", tree.file(u"Alt/Unter"_s),
       QString(tree.file(u"Alt/verschollen.jpg"_s)).replace(u'/', u'\\'), 1},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.fall);
    // Cleared so that the count and the order cover only this case.
    suchlaeufe.clear();
    QDir().mkpath(fall.ablage);
    QFile(fall.ablage + u"/Verschollen.jpg"_s).open(QIODevice::WriteOnly);
    bool still = false;
    EXPECT_EQ(suchen(fall.pfad, still), fall.ablage + u"/Verschollen.jpg"_s);
    ASSERT_EQ(int(suchlaeufe.size()), fall.suchen);
    // The expected order is the path's own folder, then the pictures folder, then the data folder.
    const QStringList folge{tree.file(u"Alt/"_s), bilder() + u'/', daten()};
    // Only multi-search cases compare roots. A missing folder starts at the data folder instead,
    // so the first root differs there.
    if (fall.suchen > 1) {
      EXPECT_EQ(wurzeln(), folge.first(fall.suchen));
    }
    for (const Suchlauf& lauf : suchlaeufe) {
      // The hourglass shows during every search. None of these searches is kept to one file
      // system.
      EXPECT_EQ(lauf.zeiger, forms::Form::kHourglass);
      EXPECT_FALSE(lauf.einDateisystem);
    }
    EXPECT_EQ(forms::Screen::MousePointer(), forms::Form::kDefault);
    // Removed, because a file left behind under Alt/Unter would be found by a later case in its
    // first search.
    QFile::remove(fall.ablage + u"/Verschollen.jpg"_s);
  }
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

// An empty path, blanks only, a path ending in a slash and a lone backslash each give an empty
// result without any search.
TEST_F(FehlendeDatei, LeereAngabenGebenLeer) {
  bool still = false;
  for (const QString& pfad : {QString(), u"   "_s, tree.file(u"Alt/"_s), u"\\"_s}) {
    SCOPED_TRACE(pfad.toStdString());
    EXPECT_EQ(suchen(pfad, still), QString());
  }
  EXPECT_TRUE(suchlaeufe.empty());
}

// A NUL inside the path makes it unusable, so only the file name survives. The caller's variable
// is rewritten to that name, and the search starts at the data folder.
TEST_F(FehlendeDatei, EinPfadDenKeinDateisystemNimmtBehaeltNurSeinenNamen) {
  const QString gefunden = tree.write(u"Daten/Fotos/verschollen.jpg"_s, "jpg");
  QString pfad = tree.file(u"Alt"_s) + QChar(0) + u"/verschollen.jpg"_s;
  bool still = false;
  EXPECT_EQ(Dateienmodul::fehlende_Datei_suchen(pfad, bilder(), still), gefunden);
  EXPECT_EQ(pfad, u"verschollen.jpg"_s);
  EXPECT_EQ(wurzeln().first(), daten());
}

// With the switch at "0", all three roots are still searched. No question is asked, and the
// caller's still flag is set to true.
TEST_F(FehlendeDatei, StillGeschaltetFragtSieNieUndSetztDenSchalterDesAufrufers) {
  melden(u"0"_s);
  bool still = false;
  EXPECT_EQ(suchen(tree.file(u"Alt/nirgends.jpg"_s), still), QString());
  EXPECT_TRUE(still);
  EXPECT_EQ(suchlaeufe.size(), 3u);
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

// The mount table lists proc and sysfs among two ext4 disks. Only the disks are searched after an
// OK, each kept to its own file system.
TEST_F(FehlendeDatei, FragtNachAllenDateisystemenUndSuchtSieNachOK) {
  const QString erste = tree.mkdir(u"Platte1"_s);
  const QString zweite = tree.mkdir(u"Platte2"_s);
  const QString gefunden = tree.write(u"Platte2/tief/nirgends.jpg"_s, "jpg");
  Dateienmodul::Mounttabelle = tree.write(
      u"mounts"_s, ("proc /proc proc rw 0 0\n/dev/sda1 " + erste.toUtf8() +
                    " ext4 rw 0 0\nsysfs /sys sysfs rw 0 0\n/dev/sdb1 " + zweite.toUtf8() +
                    " ext4 rw 0 0\n"));
  forms::Form oben(u"Oben"_s);
  oben.setTopMost(true);
  oben.show();
  oben.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&oben));

  // This starts at true, so the check below also fails if the box is never shown.
  bool stillGefragt = true;
  dialogs.answerMessageBox([&](const forms::MessageBoxRequest& frage) {
    // Records whether the always-on-top form was still on top while the question showed. The check
    // below expects it not to be.
    stillGefragt = oben.TopMost();
    // The prompt names the data folder and not the missing Alt folder, because a missing folder is
    // replaced by the data folder.
    EXPECT_EQ(frage.prompt,
              Sprachemodul::Text_holen(1700) + u"\r\n\r\n"_s + daten() + u"nirgends.jpg"_s);
    EXPECT_EQ(frage.title, u"Testprogramm"_s);
    EXPECT_EQ(frage.buttons, forms::MsgButtons::OKCancel);
    EXPECT_EQ(frage.icon, forms::MsgIcon::Exclamation);
    EXPECT_EQ(frage.defaultButton, 2);
    return forms::MessageBoxAnswer{forms::kCancel};
  });
  bool still = false;
  // Cancel stops after the three usual roots and returns empty.
  EXPECT_EQ(suchen(tree.file(u"Alt/nirgends.jpg"_s), still), QString());
  EXPECT_FALSE(stillGefragt);
  EXPECT_EQ(suchlaeufe.size(), 3u);

  suchlaeufe.clear();
  dialogs.answerMessageBox(forms::kOK);
  EXPECT_EQ(suchen(tree.file(u"Alt/nirgends.jpg"_s), still), gefunden);
  // After OK: the data folder (replacing the missing Alt), the pictures folder, the data folder
  // again, then each disk from the mount table in order.
  EXPECT_EQ(wurzeln(), (QStringList{daten(), bilder() + u'/', daten(), erste, zweite}));
  EXPECT_TRUE(suchlaeufe.back().einDateisystem);
  EXPECT_EQ(suchlaeufe.back().zeiger, forms::Form::kHourglass);
  EXPECT_EQ(forms::Screen::MousePointer(), forms::Form::kDefault);
}

// The failing search shows that the pointer is restored even when an exception leaves the call.
// Datei_suchen goes through the same hook, so it fails too.
TEST_F(FehlendeDatei, DerZeigerKommtAuchNachEinemFehlerZurueck) {
  Dateienmodul::Suche = [](const QString&, const QString&, bool) -> QString {
    throw std::runtime_error("Suche gestoert");
  };
  bool still = false;
  EXPECT_THROW(suchen(tree.file(u"Alt/verschollen.jpg"_s), still), std::runtime_error);
  EXPECT_EQ(forms::Screen::MousePointer(), forms::Form::kDefault);
  EXPECT_THROW(Dateienmodul::Datei_suchen(tree.path(), u"foto.jpg"_s), std::runtime_error);
  EXPECT_EQ(forms::Screen::MousePointer(), forms::Form::kDefault);
}

}  // namespace
