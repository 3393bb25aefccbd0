// The routines that drive the host's record windows, on test windows with the members they
// reach and hooks that answer as the host's would.
#include "database/datenbankmodul_50.h"
#include "database/datensatz_50.h"
#include "platform/forms/mouse_pointer.h"
#include "runtime/add_in_50.h"
#include "runtime/ini.h"
#include "runtime/sprachemodul.h"
#include "tests/database/host_database.h"
#include "tests/database/hostfenster.h"
#include "tests/support/error_number.h"

#include <QEvent>
#include <QPointer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace ds = Datensatz_50;
using database_test::Testcontainer;
using database_test::Testdatensatzfenster;

namespace {

// Counts the paints of a window.
class Malzaehler : public QObject {
 public:
  // Installs itself as the window's event filter; returning false lets each paint go through after
  // it has been counted.
  explicit Malzaehler(QWidget* fenster) { fenster->installEventFilter(this); }
  int gemalt = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++gemalt;
    return false;
  }
};

class Datensatzfenster : public database_test::HostDatabase {
 protected:
  // Each hook appends its call as text to hooks, so the tests compare the exact calls and their
  // order.
  Datensatzfenster() : container(forms::form<Testcontainer>()) {
    container.Show();
    // Formularstatus called with no values is a query and is answered from formularstatus; a call
    // with values gets an invalid QVariant. waehrend_Formularstatus lets a test run code from
    // inside the hook.
    Add_in_50::Hooks.Formularstatus = [this](const QList<bool>& werte) {
      QStringList texte;
      for (bool wert : werte) texte << (wert ? u"true"_s : u"false"_s);
      hooks << u"Formularstatus("_s + texte.join(u", "_s) + u')';
      if (waehrend_Formularstatus) waehrend_Formularstatus();
      return werte.isEmpty() ? formularstatus : QVariant();
    };
    // Logs the flag it is given and answers with speichern.
    Add_in_50::Hooks.Speichern = [this](qint16& flag) {
      hooks << u"Speichern("_s + QString::number(flag) + u')';
      return speichern;
    };
    Add_in_50::Hooks.Navigation = [this](const QString& caption, const QString& form, quint8 tab, qint64 k1, qint64 k2) {
      hooks << u"Navigation(%1, %2, %3, %4, %5)"_s.arg(caption, form).arg(tab).arg(k1).arg(k2);
      return QVariant();
    };
    Add_in_50::Hooks.Status = [this](forms::Control& status) { hooks << u"Status("_s + status.Name() + u')'; };
    Add_in_50::Hooks.Ansicht_aktualisieren = [this] { hooks << u"Ansicht_aktualisieren"_s; };
  }
  // Resets the global hooks, the update guard and the screen pointer, so no test sees the state
  // another test left.
  ~Datensatzfenster() override {
    Add_in_50::Hooks = {};
    ds::Aktualisierung_laeuft = 0;
    forms::Screen::setMousePointer(forms::Form::kDefault);
  }

  // Every test window has three rows with keys 3, 5 and 9 (Anna, Berta, Clara). The tests number
  // them as grid rows 1 to 3, with row 0 meaning no row is current.
  Testdatensatzfenster& fenster(const QString& name, bool mit_Updateleiste = true) {
    auto* f = new Testdatensatzfenster(name, mit_Updateleiste);
    f->Show();
    f->Zeilen({{3, u"Anna"_s}, {5, u"Berta"_s}, {9, u"Clara"_s}});
    return *f;
  }

  // Queues one message box answer that also checks text nummer, the program's title, the buttons
  // and the icon.
  void erwarte_Meldung(int nummer, forms::MsgButtons knoepfe, forms::MsgIcon symbol, int antwort) {
    dialogs.answerMessageBox([=](const forms::MessageBoxRequest& r) {
      EXPECT_EQ(r.prompt, Sprachemodul::Text_holen(nummer));
      EXPECT_EQ(r.title, u"Kinvalo 5.0"_s);
      EXPECT_EQ(r.buttons, knoepfe);
      EXPECT_EQ(r.icon, symbol);
      return forms::MessageBoxAnswer{antwort, 0};
    });
  }

  Testcontainer& container;
  QStringList hooks;
  QVariant formularstatus;
  QVariant speichern;
  std::function<void()> waehrend_Formularstatus;
};

// Cancel returns false without calling the save hook. OK calls Speichern(-1); the deletion is
// confirmed when the hook answers true or "-1", and refused when it answers false or nothing.
TEST_F(Datensatzfenster, ADeletionIsConfirmedByTheUserAndTheSaveHook) {
  const struct {
    int antwort;
    QVariant speichern;
    bool ergebnis;
    QStringList hooks;
  } faelle[] = {
      {forms::kCancel, true, false, {}},
      {forms::kOK, true, true, {u"Speichern(-1)"_s}},
      {forms::kOK, u"-1"_s, true, {u"Speichern(-1)"_s}},
      {forms::kOK, false, false, {u"Speichern(-1)"_s}},
      {forms::kOK, QVariant(), false, {u"Speichern(-1)"_s}},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.speichern.toString().toStdString());
    hooks.clear();
    speichern = fall.speichern;
    dialogs.answerMessageBox([&](const forms::MessageBoxRequest& r) {
      EXPECT_EQ(r.prompt, Sprachemodul::Text_holen(8078));
      EXPECT_EQ(r.buttons, forms::MsgButtons::OKCancel);
      // The second button, Cancel, is the default.
      EXPECT_EQ(r.defaultButton, 2);
      return forms::MessageBoxAnswer{fall.antwort, 0};
    });
    EXPECT_EQ(ds::Loeschen_bestaetigen(), fall.ergebnis);
    EXPECT_EQ(hooks, fall.hooks);
  }
}

// Key 5 is on the second row. The grid moves there, the panel's Tag takes 5 and tab 2 is shown.
// The filter is cleared before the record is loaded, and the hourglass goes.
TEST_F(Datensatzfenster, JumpingToARecordShowsItOnTheRecordTab) {
  Testdatensatzfenster& f = fenster(u"Datenblattform"_s);
  f.setMousePointer(forms::Form::kHourglass);
  ds::Datensatz_anspringen(f, 5);
  EXPECT_EQ(f.Datengrid->Row(), 2);
  EXPECT_EQ(f.Satzpanel->Tag(), u"5"_s);
  EXPECT_EQ(f.Tabulator->ActiveTab(), 2);
  EXPECT_EQ(f.MousePointer(), forms::Form::kDefault);
  EXPECT_EQ(f.Aufrufe, (QStringList{u"filter_loeschen 0"_s, u"Datensatz_laden 5"_s}));

  f.Satzpanel->setCaption(u"Berta"_s);
  // Clearing the panel goes back to tab 1, with an empty caption and Tag 0.
  ds::Satzpanel_leeren(f);
  EXPECT_EQ(f.Tabulator->ActiveTab(), 1);
  EXPECT_EQ(f.Satzpanel->Caption(), QString());
  EXPECT_EQ(f.Satzpanel->Tag(), u"0"_s);
}

TEST_F(Datensatzfenster, SteppingBackDropsTheLastHistoryEntryAndClosesTheWindow) {
  namespace modul = Datenbankmodul_50;
  // Fills Navigation with keys 1 to eintraege and sets the history counter in Version.
  const auto verlauf = [this](int eintraege, int zaehler) {
    db.execute(u"DELETE FROM Navigation"_s);
    for (int i = 1; i <= eintraege; ++i) {
      modul::rsNavigation.addNew();
      modul::rsNavigation.setValue(u"Counter"_s, i);
      modul::rsNavigation.update();
    }
    modul::rsVersion.moveFirst();
    modul::rsVersion.edit();
    modul::rsVersion.setValue(u"Navigation"_s, zaehler);
    modul::rsVersion.update();
  };
  const auto eintraege = [] {
    QStringList keys;
    dao::Recordset rs = modul::aktuelleDatenbank.openRecordset(u"SELECT Counter FROM Navigation ORDER BY Counter"_s);
    for (; !rs.eof(); rs.moveNext()) keys << rs.value(0).toString();
    return keys;
  };
  const auto zaehler = [] {
    modul::rsVersion.moveFirst();
    return modul::rsVersion.value(u"Navigation"_s).toInt();
  };

  // A QPointer, because the call may destroy the window.
  QPointer<Testdatensatzfenster> nummeriert = &fenster(u"Datenblattform"_s);
  nummeriert->setTag(u"3"_s);
  verlauf(3, 3);
  // A window whose Tag is a nonzero number stays loaded, and the counter is unchanged.
  ds::zurueck_navigieren(*nummeriert);
  EXPECT_TRUE(nummeriert->isLoaded());
  EXPECT_EQ(zaehler(), 3);

  const struct {
    const char* fall;
    int zaehler;
    QStringList bleiben;
    int danach;
  } faelle[] = {{"three entries", 3, {u"1"_s, u"2"_s}, 2}, {"a count of 0 counts as 1", 0, {u"2"_s, u"3"_s}, 0}};
  // The entry at the counter's place is dropped and the counter goes down by one, a counter of 0
  // counting as 1. Counter 3 drops entry 3 and becomes 2; counter 0 drops entry 1 and becomes 0.
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.fall);
    hooks.clear();
    verlauf(3, fall.zaehler);
    QPointer<Testdatensatzfenster> f = &fenster(u"EreignisseForm"_s);
    f->setTag(u"0"_s);
    // A Tag of 0 shows the critical message 8089 before the window is closed.
    erwarte_Meldung(8089, forms::MsgButtons::OK, forms::MsgIcon::Critical, forms::kOK);
    ds::zurueck_navigieren(*f);
    EXPECT_EQ(eintraege(), fall.bleiben);
    EXPECT_EQ(zaehler(), fall.danach);
    EXPECT_EQ(hooks, QStringList{u"Ansicht_aktualisieren"_s});
    // The window is either destroyed or no longer loaded.
    EXPECT_TRUE(!f || !f->isLoaded());
  }
}

// Key 5 with a form status that is not true. Row 2 and Tag 5 are shown, the bar is reset to 0 and
// visible, and the coolbar is locked with its delete button off. The screen shows the hourglass
// and the window is disabled. The guard is free again when the call returns, and the status was
// queried once.
TEST_F(Datensatzfenster, TheStartFindsTheRecordOrTheFirstOne) {
  Testdatensatzfenster& f = fenster(u"Datenblattform"_s);
  qint64 schluessel = 5;
  ds::Formular_aktualisieren_start(f, schluessel);
  EXPECT_EQ(f.Datengrid->Row(), 2);
  EXPECT_EQ(f.Satzpanel->Tag(), u"5"_s);
  EXPECT_EQ(f.Updateleiste->Value(), 0);
  EXPECT_TRUE(f.Updateleiste->Visible());
  EXPECT_TRUE(container.Coolbar->UpdateLocked());
  EXPECT_FALSE(container.Coolbar->button(u"loeschen"_s).Enabled());
  EXPECT_EQ(forms::Screen::MousePointer(), forms::Form::kHourglass);
  EXPECT_FALSE(f.isEnabled());
  EXPECT_EQ(ds::Aktualisierung_laeuft, 0);
  EXPECT_EQ(hooks, QStringList{u"Formularstatus()"_s});
  EXPECT_TRUE(f.Aufrufe.isEmpty());  // the form status was not true

  // A key the grid lacks gives the first row's; a form status of true saves first.
  formularstatus = true;
  schluessel = 7;
  ds::Formular_aktualisieren_start(f, schluessel);
  // Key 7 is not in the grid, so the first row's key, 3, is written back.
  EXPECT_EQ(schluessel, 3);
  EXPECT_EQ(f.Satzpanel->Tag(), u"3"_s);
  // The true status made the window save its record first.
  EXPECT_EQ(f.Aufrufe, QStringList{u"Datensatz_speichern"_s});
}

// An empty grid sets the key to 0, hides the update frame and clears the panel, but leaves the
// bar's value at 50.
TEST_F(Datensatzfenster, AnEmptyGridClearsThePanelAndFreesTheNextUpdate) {
  Testdatensatzfenster& f = fenster(u"Orteform"_s);
  f.Zeilen({});
  f.Satzpanel->setCaption(u"Alt"_s);
  f.Satzpanel->setTag(u"4"_s);
  f.Updateleiste->setValue(50);
  qint64 schluessel = 4;
  ds::Formular_aktualisieren_start(f, schluessel);
  EXPECT_EQ(schluessel, 0);
  EXPECT_FALSE(f.Updaterahmen->Visible());
  EXPECT_EQ(f.Satzpanel->Caption(), QString());
  EXPECT_EQ(f.Satzpanel->Tag(), u"0"_s);
  EXPECT_EQ(f.Updateleiste->Value(), 50);
  EXPECT_EQ(ds::Aktualisierung_laeuft, 0);
}

TEST_F(Datensatzfenster, ASecondStartDuringARunReturnsAtOnce) {
  Testdatensatzfenster& f = fenster(u"Familienform"_s);
  Testdatensatzfenster& andere = fenster(u"Namenform"_s);
  qint64 zweiter = 9;
  // Runs once, clearing itself, and starts a second update from inside the first update's status
  // query.
  waehrend_Formularstatus = [&] {
    waehrend_Formularstatus = nullptr;
    ds::Formular_aktualisieren_start(andere, zweiter);
  };
  qint64 schluessel = 5;
  ds::Formular_aktualisieren_start(f, schluessel);
  // The nested start returned at once: there is no second query, and the other window is still
  // enabled and on row 0, while the first window ends on row 2.
  EXPECT_EQ(hooks, QStringList{u"Formularstatus()"_s});
  EXPECT_TRUE(andere.isEnabled());
  EXPECT_EQ(andere.Datengrid->Row(), 0);
  EXPECT_EQ(f.Datengrid->Row(), 2);
}

// Druckausgabeform gets only the hourglass, the disabling and the coolbar lock; its grid row, its
// panel Tag and its hidden bar stay as they were.
TEST_F(Datensatzfenster, AnotherWindowGetsOnlyThePointerEnablingAndBarSteps) {
  Testdatensatzfenster& f = fenster(u"Druckausgabeform"_s);
  f.Satzpanel->setTag(u"1"_s);
  f.Updateleiste->setVisible(false);
  qint64 schluessel = 5;
  ds::Formular_aktualisieren_start(f, schluessel);
  EXPECT_EQ(f.Datengrid->Row(), 0);
  EXPECT_EQ(f.Satzpanel->Tag(), u"1"_s);
  EXPECT_FALSE(f.Updateleiste->Visible());
  EXPECT_FALSE(f.isEnabled());
  EXPECT_TRUE(container.Coolbar->UpdateLocked());
  EXPECT_EQ(forms::Screen::MousePointer(), forms::Form::kHourglass);
  // The guard is free again: the next update of a record window runs.
  Testdatensatzfenster& datenblatt = fenster(u"Datenblattform"_s);
  // The guard is free again, so the record window updated next reaches key 5.
  ds::Formular_aktualisieren_start(datenblatt, schluessel);
  EXPECT_EQ(datenblatt.Satzpanel->Tag(), u"5"_s);

  // Ending the other window records no history and unlocks the coolbar.
  ds::Formular_aktualisieren_ende(f);
  EXPECT_EQ(hooks.filter(u"Navigation"_s), QStringList());
  EXPECT_FALSE(container.Coolbar->UpdateLocked());
}

// Without the progress bar, both the start and the end fail with error 438, and the failed start
// still frees the guard. A plain form without these members fails the same way when asked to jump
// to a record.
TEST_F(Datensatzfenster, AWindowWithoutItsProgressBarRaises438) {
  Testdatensatzfenster& f = fenster(u"Bilderform"_s, false);
  qint64 schluessel = 5;
  EXPECT_EQ(testing_support::errorNumberOf([&] { ds::Formular_aktualisieren_start(f, schluessel); }), 438);
  EXPECT_EQ(ds::Aktualisierung_laeuft, 0);
  EXPECT_EQ(testing_support::errorNumberOf([&] { ds::Formular_aktualisieren_ende(f); }), 438);
  forms::Form ohne(u"Datenblattform"_s);
  EXPECT_EQ(testing_support::errorNumberOf([&] { ds::Datensatz_anspringen(ohne, 5); }), 438);
}

// Of these three windows only Stichwortform gets a history entry: its caption, the form's name,
// the active tab, the panel's key and 0, recorded before Formularstatus(true, false). Each window
// then has its bar at 100 and hidden, is enabled with the default pointer, and has the coolbar
// unlocked and repainted.
TEST_F(Datensatzfenster, TheEndRecordsTheHistoryExceptForBankWindows) {
  Malzaehler maler(container.Coolbar->widget());
  for (const QString& name : {u"Namenbankform"_s, u"Geschichteform"_s, u"Stichwortform"_s}) {
    SCOPED_TRACE(name.toStdString());
    hooks.clear();
    Testdatensatzfenster& f = fenster(name);
    f.Satzpanel->setCaption(u"Berta Meier"_s);
    f.Satzpanel->setTag(u"5"_s);
    f.Tabulator->setActiveTab(2);
    f.setEnabled(false);
    f.setMousePointer(forms::Form::kHourglass);
    container.Coolbar->LockUpdate(true);
    forms::Screen::setMousePointer(forms::Form::kHourglass);
    // The paint count before the end, to show that the end repaints the coolbar.
    const int gemalt = maler.gemalt;
    ds::Formular_aktualisieren_ende(f);
    const QStringList navigation =
        name == u"Stichwortform"_s ? QStringList{u"Navigation(Berta Meier, Stichwortform, 2, 5, 0)"_s} : QStringList();
    EXPECT_EQ(hooks, navigation + QStringList{u"Formularstatus(true, false)"_s});
    EXPECT_EQ(f.Updateleiste->Value(), 100);
    EXPECT_FALSE(f.Updateleiste->Visible());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(f.MousePointer(), forms::Form::kDefault);
    EXPECT_FALSE(container.Coolbar->UpdateLocked());
    EXPECT_GT(maler.gemalt, gemalt);
    EXPECT_EQ(forms::Screen::MousePointer(), forms::Form::kDefault);
  }
  // No record shown, no entry.
  hooks.clear();
  // A panel Tag of 0 means no record is shown, so only the status call follows.
  Testdatensatzfenster& leer = fenster(u"Datenblattform"_s);
  leer.Satzpanel->setTag(u"0"_s);
  ds::Formular_aktualisieren_ende(leer);
  EXPECT_EQ(hooks, QStringList{u"Formularstatus(true, false)"_s});
}

// With Formular_aktualisieren_ende2 and wizard page 3 set, Datenblattschnellform records tab 2.
// Namenbankform, which the plain end skips, gets an entry with tab 1.
TEST_F(Datensatzfenster, TheQuickDataSheetTakesItsWizardPageForTheTab) {
  const struct {
    const char16_t* name;
    const char* navigation;
  } faelle[] = {{u"Datenblattschnellform", "Navigation(Anna, Datenblattschnellform, 2, 3, 0)"},
                {u"Namenbankform", "Navigation(Anna, Namenbankform, 1, 3, 0)"}};
  for (const auto& fall : faelle) {
    hooks.clear();
    Testdatensatzfenster& f = fenster(QString::fromUtf16(fall.name));
    new database_test::Testreiter(f, u"sevWizard"_s);
    f.control(u"sevWizard"_s)->writeProperty(u"page"_s, 3);
    f.Satzpanel->setCaption(u"Anna"_s);
    f.Satzpanel->setTag(u"3"_s);
    f.setEnabled(false);
    ds::Formular_aktualisieren_ende2(f);
    EXPECT_EQ(hooks, (QStringList{QString::fromLatin1(fall.navigation), u"Formularstatus(true, false)"_s}));
    EXPECT_EQ(f.Updateleiste->Value(), 100);
    EXPECT_TRUE(f.isEnabled());
  }
}

// Each call passes 0 to the save hook.
TEST_F(Datensatzfenster, AfterADeletionTheRowAtThatPlaceIsShown) {
  Testdatensatzfenster& f = fenster(u"Adressenform"_s);
  ds::nach_Loeschen(f);  // no row was current: the first one
  EXPECT_EQ(f.Datengrid->Row(), 1);
  EXPECT_EQ(f.Aufrufe, (QStringList{u"filter_loeschen 0"_s, u"Datensatz_laden 3"_s}));
  EXPECT_EQ(hooks, QStringList{u"Speichern(0)"_s});

  f.Aufrufe.clear();
  f.Datengrid->setRow(3);
  speichern = true;
  // When the save hook answers true, the information message 8070 is shown before the row at that
  // place is loaded: key 9 on row 3.
  erwarte_Meldung(8070, forms::MsgButtons::OK, forms::MsgIcon::Information, forms::kOK);
  ds::nach_Loeschen(f);
  EXPECT_EQ(f.Aufrufe, (QStringList{u"filter_loeschen 0"_s, u"Datensatz_laden 9"_s}));
}

// An unchanged form is only queried and returns nothing. Autospeicherung 0, or ohne_fragen -1,
// saves without asking. Otherwise question 1006 is asked: Yes saves, and No calls Speichern(-1).
// If the host then does not save, the question comes again; if it does save, the result is empty
// and no status is shown.
TEST_F(Datensatzfenster, SavingOnLeavingARecordAsksWhenTheSettingsSaySo) {
  Testdatensatzfenster& f = fenster(u"Notizenform"_s);
  const struct {
    const char* fall;
    QVariant formularstatus;
    const char16_t* autospeicherung;  // null: not set
    qint16 ohne_fragen;
    QList<int> antworten;  // to 1006
    QVariant speichern;
    QVariant ergebnis;
    QStringList hooks;
  } faelle[] = {
      {"no changes", false, nullptr, 0, {}, {}, {}, {u"Formularstatus()"_s}},
      {"saving without asking", true, u"0", 0, {}, {}, true,
       {u"Formularstatus()"_s, u"Status(Status)"_s, u"Formularstatus(true, false)"_s}},
      {"told not to ask", true, u"1", -1, {}, {}, true,
       {u"Formularstatus()"_s, u"Status(Status)"_s, u"Formularstatus(true, false)"_s}},
      {"Yes", true, nullptr, 0, {forms::kYes}, {}, true,
       {u"Formularstatus()"_s, u"Status(Status)"_s, u"Formularstatus(true, false)"_s}},
      {"No, the host not saving: asked again", true, u"1", 0, {forms::kNo, forms::kYes}, false, true,
       {u"Formularstatus()"_s, u"Speichern(-1)"_s, u"Status(Status)"_s, u"Formularstatus(true, false)"_s}},
      {"No, the host saving", true, u"1", 0, {forms::kNo}, true, {},
       {u"Formularstatus()"_s, u"Speichern(-1)"_s, u"Formularstatus(true, false)"_s}},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.fall);
    hooks.clear();
    formularstatus = fall.formularstatus;
    speichern = fall.speichern;
    // The section is deleted when the case gives no value, so the setting does not carry over from
    // the case before.
    if (fall.autospeicherung) setProgrammIni(u"Ansicht"_s, u"Autospeicherung"_s, QString::fromUtf16(fall.autospeicherung));
    else INI::Abschnitt_loeschen(daten + u"/programm.ini"_s, u"Ansicht"_s);
    for (int antwort : fall.antworten) {
      dialogs.answerMessageBox([antwort](const forms::MessageBoxRequest& r) {
        EXPECT_EQ(r.prompt, Sprachemodul::Text_holen(1006));
        EXPECT_EQ(r.buttons, forms::MsgButtons::YesNo);
        EXPECT_EQ(r.icon, forms::MsgIcon::Question);
        EXPECT_EQ(r.defaultButton, 2);
        return forms::MessageBoxAnswer{antwort, 0};
      });
    }
    const QVariant ergebnis = ds::automatisch_speichern(f, fall.ohne_fragen);
    EXPECT_EQ(ergebnis, fall.ergebnis);
    EXPECT_EQ(hooks, fall.hooks);
    EXPECT_EQ(f.MousePointer(), forms::Form::kDefault);
    // No queued answer may be left over, so each case asks exactly as many times as it lists
    // answers.
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
  }
}

}  // namespace
