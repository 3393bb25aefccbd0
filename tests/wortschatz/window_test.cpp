// The lexicon window as the program starts and ends it.
#include "platform/system/ini.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"
#include "runtime/start.h"
#include "tests/wortschatz/lexikon_fixture.h"

#include <QFile>
#include <QProgressBar>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Fenster = lexikon_test::Lexikon;

TEST_F(Fenster, StartsThroughTheCommonStartUpWithTheTermsSortedByName) {
  std::unique_ptr<QSignalSpy> spy;
  QStringList titel;
  int vorlagen = 0;
  Add_in_50::Main(Add_in_50::Programm::Wortschatz, [&]() -> forms::Form* {
    Start* start = forms::loadedForm<Start>();
    auto* balken = start->Fortschritt.widget()->findChild<QProgressBar*>();
    if (!balken) balken = qobject_cast<QProgressBar*>(start->Fortschritt.widget());
    spy = std::make_unique<QSignalSpy>(balken, &QProgressBar::valueChanged);
    auto* form = new Auswahl();
    form->Vorlage_laden = [&, start] {
      ++vorlagen;
      titel << start->Titel[0].Caption() << start->Titel[1].Caption();
      EXPECT_EQ(Add_in_50::Inidatei, kit.ini + u"/Lexikon.ini"_s);  // step 4 went first
    };
    return form;
  });
  ASSERT_TRUE(spy);
  std::vector<int> fortschritt;
  for (const QList<QVariant>& wert : *spy) fortschritt.push_back(wert.at(0).toInt());
  EXPECT_EQ(fortschritt, (std::vector<int>{10, 20, 30, 40, 50, 80, 100}));
  EXPECT_EQ(vorlagen, 1);
  EXPECT_EQ(titel, (QStringList{u"Wortschatz - Lexikon"_s, u"Wortschatz - Lexikon"_s}));
  EXPECT_EQ(forms::loadedForm<Start>(), nullptr);
  EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(u'\n').toStdString();

  Auswahl* form = forms::loadedForm<Auswahl>();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->Caption(), u"Wortschatz - Lexikon"_s);
  EXPECT_FALSE(form->MaxButton());
  EXPECT_EQ(form->Hilfedatei, kit.exchange + u"/Wortschatz.chm"_s);
  EXPECT_EQ(form->Tabulator->tab(1).Caption(), u"Wortschatz - Lexikon"_s);
  EXPECT_EQ(form->Tabulator->tab(2).Caption(), u"Info"_s);
  EXPECT_EQ(form->nachsoundex->Caption(), u"nach Soundex"_s);
  EXPECT_FALSE(form->markiertesWort->Visible());

  controls::Grid& grid = form->Datengrid[0];
  ASSERT_EQ(grid.Cols(), 3);
  EXPECT_FALSE(grid.Columns(u"Counter"_s).Visible());
  EXPECT_EQ(grid.Columns(u"Namen"_s).Caption(), u"Begriffe"_s);
  EXPECT_EQ(grid.Columns(u"Vorkommen"_s).Caption(), u"Vorkommen"_s);
  EXPECT_NEAR(grid.Columns(u"Vorkommen"_s).Width(), 3500, 15);
  EXPECT_TRUE(grid.FilterBar());
  EXPECT_EQ(grid.SortOrder(), u"[Namen] ASC"_s);
  const QStringList begriffe = lexikon_test::Begriffe(*form);
  EXPECT_EQ(begriffe.size(), 20);
  EXPECT_EQ(begriffe.first(), u"a. St."_s);
  EXPECT_EQ(form->Coolbar->button(u"Satzzahl"_s).Text(), u"Datensätze: 20"_s);
  EXPECT_TRUE(form->Coolbar->button(u"Version"_s).Text().startsWith(u"Version "_s));
  EXPECT_EQ(form->Schluessel.size(), 8);
}

TEST_F(Fenster, AMissingLexiconEndsTheProgramBeforeTheWindowShows) {
  ASSERT_TRUE(QFile::remove(kit.exchange + u"/Wortschatz.mdb"_s));
  dialogs.answerMessageBox(1);
  EXPECT_EQ(starten(), nullptr);
  EXPECT_EQ(beendet, std::vector<int>{1});
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_TRUE(dialogs.shown.first().endsWith(Sprachemodul::Text_holen(1395))) << dialogs.shown.first().toStdString();
  EXPECT_FALSE(QFile::exists(kit.ini + u"/Lexikon.ini"_s));
}

TEST_F(Fenster, ClosingWritesThePositionAndClosesEveryDatabase) {
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(forms::Unload(*form));
  EXPECT_NE(os::iniRead(kit.ini + u"/Lexikon.ini"_s, u"Fenster"_s, u"Links"_s, u"-"_s), u"-"_s);
  EXPECT_NE(os::iniRead(kit.ini + u"/Lexikon.ini"_s, u"Fenster"_s, u"Top"_s, u"-"_s), u"-"_s);
  EXPECT_FALSE(form->Begriffstabelle.isValid());
}

TEST_F(Fenster, AKeyMissingOrOfAnotherLengthIsToldOnceAndLeavesTheTermsWorking) {
  for (const QString& schluessel : {QString(), u"1234567"_s, u"123456789"_s}) {
    SCOPED_TRACE(schluessel.toStdString());
    ASSERT_TRUE(os::iniWrite(kit.exchange + u"/Wortschatz.ini"_s, u"Crypter"_s, u"Schluessel"_s, schluessel));
    dialogs.shown.clear();
    dialogs.answerMessageBox(1);
    Auswahl* form = starten();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.first().contains(u"Wortschatz.ini"_s));
    if (!schluessel.isEmpty()) {
      EXPECT_FALSE(dialogs.shown.first().contains(schluessel));
    }
    EXPECT_TRUE(form->Schluessel.isEmpty());
    form->Datengrid[0].Columns(u"Namen"_s).setFilter(u"ei"_s);
    form->Datengrid_FilterChange(0, 2);
    EXPECT_EQ(form->Datengrid[0].Rows(), 2);  // Allerlei, Meier
    beenden();
  }
}

TEST_F(Fenster, CategoryNamesOfTheLetters) {
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  const struct {
    const char16_t* buchstaben;
    const char16_t* namen;
  } kFaelle[] = {
      {u"AU", u"Abkürzungen, Behörden und &Urkundensprache"},
      {u"a", u"Diverse"},
      {u"", u""},
      {u"X", u"Diverse"},
      {u"WW", u"diverse Wörter, diverse Wörter"},
      {u" K ", u"Diverse, Krankheiten, Diverse"},
  };
  for (const auto& fall : kFaelle)
    EXPECT_EQ(form->vorkommen(QString::fromUtf16(fall.buchstaben)), QString::fromUtf16(fall.namen))
        << QString::fromUtf16(fall.buchstaben).toStdString();
}

TEST_F(Fenster, TheGridsGuardsAndDoubleClick) {
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  bool abbrechen = false;
  form->Datengrid_BeforeEdit(0, 1, 2, abbrechen);
  EXPECT_TRUE(abbrechen);
  abbrechen = false;
  form->Datengrid_BeforeSort(0, u"[Namen] ASC"_s, abbrechen);
  EXPECT_FALSE(abbrechen);
  EXPECT_TRUE(dialogs.shown.isEmpty());
  form->Datengrid_DblClick(0);
  EXPECT_EQ(form->Tabulator->SelectedTab(), 2);
}

}  // namespace
