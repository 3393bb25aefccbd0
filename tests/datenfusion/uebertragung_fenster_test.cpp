// Page 4 as the user sees it: the summary of what the transfer will do, the transfer started
// by "Starten" with its backup offer, its protocol and progress, the window while it runs,
// and what the window shows when the run fails and is undone.
#include "database/datenbankmodul_50.h"
#include "datenfusion/austausch/datensatzarten.h"
#include "hostkit/host_databases.h"
#include "hostkit/large_source.h"
#include "hostkit/target_sample.h"
#include "platform/dao/engine.h"
#include "platform/dao/error_text.h"
#include "platform/dao/page_limit_for_tests.h"
#include "platform/dao/write_hooks.h"
#include "platform/system/ini.h"
#include "platform/values/clock.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"
#include "tests/datenfusion/wizard_fixture.h"
#include "tests/support/qt_printers.h"

#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;

const QString kKopie = u"Kopie"_s;

// Every table the transfer may write, whole, for comparing states of the target.
std::string Stand(const dao::Database& datenbank) {
  static const char16_t* const kTabellen[] = {u"Daten", u"Ereignis", u"Namen", u"Ort", u"Dokument",
                                              u"Adressen", u"Bilder", u"Notiz", u"Stichwort", u"Ereignis_DS",
                                              u"Adressen_DS", u"Stichwort_DS", u"Quellen_DS", u"Daten_DS", u"Status"};
  std::string stand;
  for (const char16_t* tabelle : kTabellen) {
    dao::Recordset rs = datenbank.openRecordset(u"SELECT * FROM "_s + QString::fromUtf16(tabelle));
    stand += QString::fromUtf16(tabelle).toStdString() + ':';
    for (; !rs.eof(); rs.moveNext()) {
      for (int f = 0; f < rs.fieldCount(); ++f) stand += rs.value(f).toString().toStdString() + '|';
      stand += ';';
    }
    rs.close();
    stand += '\n';
  }
  return stand;
}

// The name of the target's status row of that key; "-" for none.
QString Statusname(const dao::Database& ziel, const dao::Value& counter) {
  dao::Recordset rs = ziel.openRecordset(u"SELECT Namen FROM Status WHERE Counter = ?"_s, {counter});
  const QString name = rs.eof() ? u"-"_s : rs.value(0).toString();
  rs.close();
  return name;
}

class Seite4 : public wizard_test::Wizard {
 protected:
  // The wizard with the kit's second family as its target, the given source persons ticked.
  Auswahl& mit_Ziel(const QString& personen = {}) {
    Auswahl& form = starten();
    wizard_test::zweite_Familie_waehlen(form);
    EXPECT_TRUE(form.Zieldatenbank.isValid());
    // Only what the test ticks is chosen, as after a scan that found nothing.
    for (const Datensatzarten::Art& art : Datensatzarten::alle())
      db::aktuelleDatenbank.execute(u"UPDATE ["_s + QString::fromUtf16(art.tabelle) + u"] SET Druck = False"_s);
    if (!personen.isEmpty()) waehlen(u"Daten"_s, personen);
    return form;
  }
  static void waehlen(const QString& tabelle, const QString& counter) {
    db::aktuelleDatenbank.execute(u"UPDATE "_s + tabelle + u" SET Druck = True WHERE Counter IN ("_s + counter + u')');
  }

  // The summary's rows as "label|new|merged"; every label cell carries the grid's flag.
  static QStringList zusammenfassung(Auswahl& form) {
    controls::Grid& summe = form.DBInfogrid[1];
    QStringList zeilen;
    for (int r = 1; r <= summe.Rows(); ++r) {
      zeilen << summe.Text(r, u"info"_s) + u'|' + summe.Text(r, u"neu"_s) + u'|' + summe.Text(r, u"verschmelzen"_s);
      EXPECT_TRUE(summe.CellFlag(r, summe.GetCol(u"info"_s))) << r;
    }
    return zeilen;
  }

  // "Starten" as the user presses it; the backup offer answered with that button.
  void druecken(Auswahl& form, int angebot = forms::kNo) {
    dialogs.answerMessageBox(angebot);
    dialogs.answerMessageBox(forms::kOK);
    form.sevWizard->FinishClick();
  }

  QStringList meldungen() const {
    QStringList texte;
    for (const auto& m : dialogs.messageBoxes) texte << m.prompt;
    return texte;
  }
  static QString text(int nummer) { return Sprachemodul::Text_holen(nummer); }
  QString ziel() const { return kit.daten + u'/' + hostkit::kTargetSampleName.toString(); }
};

TEST_F(Seite4, TheSummaryCountsWhatIsCreatedAndWhatIsMerged) {
  const struct {
    const char* fall;
    const char16_t* personen;
    const char16_t* orte;
    std::vector<std::pair<int, int>> zuordnung;  // source person, target person merged into
    std::vector<std::pair<int, const char16_t*>> zeilen;  // the label's text, the counts
    bool verschmolzen;  // Status(1) enabled
  } faelle[] = {
      {"nothing chosen", u"", u"", {}, {}, false},
      {"three persons, one merged", u"1, 2, 3", u"", {{2, 1}}, {{3704, u"|2|1"}}, true},
      {"none merged", u"1, 2, 3", u"1, 4", {}, {{3704, u"|3|"}, {4114, u"|2|"}}, false},
      {"a merge choice whose tick was removed", u"1, 2, 3", u"", {{5, 1}}, {{3704, u"|3|"}}, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    Auswahl& form = mit_Ziel(QString::fromUtf16(f.personen));
    if (*f.orte) waehlen(u"Ort"_s, QString::fromUtf16(f.orte));
    for (const auto& [quelle, ziel] : f.zuordnung) form.Zuordnung.setzen(1, quelle, -ziel);
    form.sevWizard->setCurrentPage(4);
    QStringList erwartet;
    int anzahl = 0;
    for (const auto& [beschriftung, zahlen] : f.zeilen) {
      erwartet << text(beschriftung) + QString::fromUtf16(zahlen);
      for (const QString& zahl : QString::fromUtf16(zahlen).split(u'|')) anzahl += zahl.toInt();
    }
    EXPECT_EQ(zusammenfassung(form), erwartet);
    EXPECT_TRUE(form.Status[0].Enabled());
    EXPECT_EQ(form.Status[1].Enabled(), f.verschmolzen);
    // The run's progress reaches 100 and one step per record counted.
    druecken(form);
    EXPECT_EQ(form.Fortschritt[1].Max(), 100 + anzahl);
    EXPECT_EQ(form.Fortschritt[1].Value(), 100 + anzahl);
    beenden();
  }
}

TEST_F(Seite4, TheStatusTextsCarryTheTimePageFourWasEnteredReplacingWhatWasTyped) {
  Auswahl& form = mit_Ziel(u"1"_s);
  {
    const values::SetClock uhr(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 59)));
    form.sevWizard->setCurrentPage(4);
  }
  EXPECT_EQ(form.Status[0].Text(), u"importiert:04.03.26 05:06"_s);
  EXPECT_EQ(form.Status[1].Text(), u"wurde verschmolzen: 04.03.26 05:06"_s);
  form.Status[0].setText(u"getippt"_s);
  form.sevWizard->setCurrentPage(3);
  const values::SetClock uhr(QDateTime(QDate(2026, 12, 31), QTime(23, 59)));
  form.sevWizard->setCurrentPage(4);
  EXPECT_EQ(form.Status[0].Text(), u"importiert:31.12.26 23:59"_s);
  // A longer name is not taken: the status field holds 50 characters.
  EXPECT_EQ(form.Status[0].MaxLength(), 50);
  EXPECT_EQ(form.Status[1].MaxLength(), 50);
}

// The whole protocol as the German catalogue writes it, character for character: the box's
// start, each phase line completed by "Fertig", the create line left open.
TEST_F(Seite4, TheProtocolAndTheProgressOfARun) {
  Auswahl& form = mit_Ziel(u"1, 2, 3"_s);
  waehlen(u"Ort"_s, u"1"_s);
  form.Zuordnung.setzen(1, 2, -1);
  form.sevWizard->setCurrentPage(4);
  druecken(form);

  EXPECT_EQ(form.Protokoll->Text(),
            u"\r\n\r\n"
            u"\r\nErstelle Status Einträge ...Fertig"
            u"\r\nLege Datenätze an ... "
            u"\r\nKopiere und verschmelze Personendaten ...Fertig"
            u"\r\nKopiere und verschmelze Orte ...Fertig"
            u"\r\nÜberprüfe Verknüpfungen ...Fertig"_s);
  EXPECT_EQ(meldungen(), (QStringList{text(1231), text(9733)}));
  EXPECT_EQ(dialogs.messageBoxes[0].buttons, forms::MsgButtons::YesNo);
  EXPECT_EQ(dialogs.messageBoxes[1].title, Add_in_50::Programmname);
  EXPECT_EQ(form.Fortschritt[1].Max(), 100 + 2 + 1 + 1);
  EXPECT_EQ(form.Fortschritt[1].Value(), form.Fortschritt[1].Max());
  EXPECT_EQ(form.MousePointer(), forms::Form::kDefault);
  EXPECT_TRUE(form.sevWizard->BackEnabled());
  EXPECT_TRUE(form.sevWizard->CancelEnabled());
  EXPECT_TRUE(form.sevWizard->FinishEnabled());
  EXPECT_EQ(form.Ziel_Daten.recordCount(), 4 + 2);
}

// Each kind's merge member is called for its own merged records: the source row on its
// record, the target row in edit with the merge status; two persons merged into one give two
// calls.
TEST_F(Seite4, EachKindsMergeMemberIsCalledForItsMergedRecords) {
  Auswahl& form = mit_Ziel();
  QStringList aufrufe;
  const auto aufzeichnen = [&](const char* name) {
    return [&aufrufe, &form, name](const dao::Recordset& quelle, dao::Recordset& ziel) {
      const dao::Value status = ziel.hasField(u"Status"_s) ? ziel.value(u"Status"_s) : dao::Value();
      aufrufe << u"%1 %2>%3 %4 %5"_s.arg(QString::fromLatin1(name))
                     .arg(quelle.value(u"Counter"_s).toInt())
                     .arg(ziel.value(u"Counter"_s).toInt())
                     .arg(ziel.editMode() == dao::EditMode::Editing ? u"edit"_s : u"?"_s)
                     .arg(Statusname(form.Zieldatenbank, status));
    };
  };
  form.verschmelze_Daten = aufzeichnen("Daten");
  form.verschmelze_Ereignisse = aufzeichnen("Ereignisse");
  form.verschmelze_Namen = aufzeichnen("Namen");
  form.verschmelze_Orte = aufzeichnen("Orte");
  form.verschmelze_Dokumente = aufzeichnen("Dokumente");
  form.verschmelze_Adressen = aufzeichnen("Adressen");
  form.verschmelze_Bilder = aufzeichnen("Bilder");
  form.verschmelze_Notizen = aufzeichnen("Notizen");
  form.verschmelze_Stichwoerter = aufzeichnen("Stichwoerter");
  // Record 90 of every kind is merged into the target's record 90; persons 1 and 2 into 1.
  for (const Datensatzarten::Art& art : Datensatzarten::alle()) {
    const QString tabelle = QString::fromUtf16(art.tabelle);
    hostkit::hostTable(db::aktuelleDatenbank, tabelle).add({{u"Counter"_s, 90}, {u"Druck"_s, true}});
    hostkit::hostTable(form.Zieldatenbank, tabelle).add({{u"Counter"_s, 90}});
    form.Zuordnung.setzen(art.fach, 90, -90);
  }
  waehlen(u"Daten"_s, u"1, 2"_s);
  form.Zuordnung.setzen(1, 1, -1);
  form.Zuordnung.setzen(1, 2, -1);
  form.sevWizard->setCurrentPage(4);
  form.Status[1].setText(u"zusammen"_s);
  druecken(form);

  EXPECT_EQ(aufrufe, (QStringList{u"Daten 1>1 edit zusammen"_s, u"Daten 2>1 edit zusammen"_s,
                                  u"Daten 90>90 edit zusammen"_s, u"Ereignisse 90>90 edit zusammen"_s,
                                  u"Namen 90>90 edit zusammen"_s, u"Orte 90>90 edit zusammen"_s,
                                  u"Dokumente 90>90 edit zusammen"_s, u"Adressen 90>90 edit zusammen"_s,
                                  u"Bilder 90>90 edit zusammen"_s, u"Notizen 90>90 edit zusammen"_s,
                                  u"Stichwoerter 90>90 edit -"_s}));
}

// Seen from inside the run (a merge is called after the persons' protocol line): nothing
// else starts and the window does not close.
TEST_F(Seite4, DuringARunNothingElseStartsAndTheWindowStaysOpen) {
  Auswahl& form = mit_Ziel(u"1, 2"_s);
  form.Zuordnung.setzen(1, 2, -1);
  form.sevWizard->setCurrentPage(4);
  int laeufe = 0;
  form.verschmelze_Daten = [&](const dao::Recordset&, dao::Recordset&) {
    ++laeufe;
    EXPECT_TRUE(form.Protokoll->Text().endsWith(text(1233)));
    EXPECT_EQ(form.MousePointer(), forms::Form::kHourglass);
    EXPECT_FALSE(form.sevWizard->BackEnabled());
    EXPECT_FALSE(form.sevWizard->CancelEnabled());
    EXPECT_FALSE(form.sevWizard->FinishEnabled());
    form.sevWizard->FinishClick();
    form.sevWizard->CancelClick();
    ASSERT_TRUE(form.Coolbar_Datengrid[3].button(kKopie).Enabled());
    form.Coolbar_Datengrid[3].ButtonClick(kKopie);  // would ask nothing, but copy the target
    form.close();
    EXPECT_TRUE(forms::loadedForm<Auswahl>());
  };
  druecken(form);
  EXPECT_EQ(laeufe, 1);
  EXPECT_TRUE(beendet.empty());
  EXPECT_FALSE(QFile::exists(ziel() + u"_Backup"_s));
  EXPECT_EQ(meldungen(), (QStringList{text(1231), text(9733)}));
}

TEST_F(Seite4, TheBackupIsOfferedWhileNoneWasMadeAndKeepsTheMergeChoices) {
  Auswahl& form = mit_Ziel(u"1, 2"_s);
  form.Zuordnung.setzen(1, 2, -1);
  form.sevWizard->setCurrentPage(4);
  QStringList verschmolzen;
  form.verschmelze_Daten = [&](const dao::Recordset& quelle, dao::Recordset& ziel) {
    verschmolzen << u"%1>%2"_s.arg(quelle.value(u"Counter"_s).toInt()).arg(ziel.value(u"Counter"_s).toInt());
  };
  dialogs.answerMessageBox(forms::kYes);
  dialogs.answerMessageBox(forms::kOK);  // the copy's own message
  dialogs.answerMessageBox(forms::kOK);
  form.sevWizard->FinishClick();

  const QString kopiert = text(1226).replace(u"###"_s, ziel() + u"_Backup"_s);
  EXPECT_EQ(meldungen(), (QStringList{text(1231), kopiert, text(9733)}));
  EXPECT_EQ(dialogs.messageBoxes[0].buttons, forms::MsgButtons::YesNo);
  EXPECT_EQ(dialogs.messageBoxes[0].icon, forms::MsgIcon::Critical);
  EXPECT_EQ(dialogs.messageBoxes[1].icon, forms::MsgIcon::Information);
  EXPECT_TRUE(form.Protokoll->Text().startsWith(u"\r\n\r\n"_s + kopiert + u"\r\n"_s));
  EXPECT_TRUE(QFile::exists(ziel() + u"_Backup"_s));
  EXPECT_FALSE(form.Coolbar_Datengrid[3].button(kKopie).Enabled());
  EXPECT_EQ(verschmolzen, QStringList{u"2>1"_s});

  // With a copy made, a second press asks nothing and carries nothing new.
  dialogs.messageBoxes.clear();
  dialogs.answerMessageBox(forms::kOK);
  const std::string nach_dem_ersten = Stand(form.Zieldatenbank);
  form.sevWizard->FinishClick();
  EXPECT_EQ(meldungen(), QStringList{text(9733)});
  EXPECT_EQ(verschmolzen, (QStringList{u"2>1"_s, u"2>1"_s}));
  EXPECT_EQ(Stand(form.Zieldatenbank), nach_dem_ersten);
}

TEST_F(Seite4, ABackupThatFailsStartsNoTransfer) {
  const QString kopie = ziel() + u"_Backup"_s;
  dao::engine().copyDatabase(ziel(), kopie);
  Auswahl& form = mit_Ziel(u"1, 2"_s);
  form.sevWizard->setCurrentPage(4);
  const std::string vorher = Stand(form.Zieldatenbank);
  // An older copy that someone has open cannot be replaced.
  dao::Database offen = dao::engine().defaultWorkspace().openDatabase(kopie);
  offen.execute(u"DELETE FROM Daten WHERE Counter = 4"_s);
  dialogs.answerMessageBox(forms::kYes);
  dialogs.answerMessageBox(forms::kOK);
  form.sevWizard->FinishClick();
  offen.close();

  ASSERT_EQ(meldungen().size(), 2);
  EXPECT_TRUE(meldungen()[1].startsWith(u"Die Kopie %1 der Zieldatenbank konnte nicht angelegt werden: "_s.arg(kopie)));
  EXPECT_EQ(form.Protokoll->Text(), u"\r\n\r\n\r\n"_s + text(90542));
  EXPECT_EQ(Stand(form.Zieldatenbank), vorher);
  EXPECT_TRUE(form.Coolbar_Datengrid[3].button(kKopie).Enabled());
  EXPECT_TRUE(form.sevWizard->FinishEnabled());
}

// A write of the target that fails at the first write, within the copy phase and at the last
// one: the target is as at the press, the key map as before, the user told the error.
TEST_F(Seite4, AFailedRunIsUndoneAndReportedWithTheError) {
  const values::SetClock uhr(QDateTime(QDate(2026, 3, 4), QTime(5, 6)));
  const QString unberuehrt = ziel() + u".unberuehrt"_s;
  ASSERT_TRUE(QFile::copy(ziel(), unberuehrt));
  Auswahl& form = mit_Ziel(u"1, 2, 3"_s);
  waehlen(u"Ort"_s, u"1"_s);
  form.Zuordnung.setzen(1, 2, -1);
  form.sevWizard->setCurrentPage(4);
  const std::string vorher = Stand(form.Zieldatenbank);
  const std::string quelle_vorher = Stand(db::aktuelleDatenbank);
  const quint64 bis_jetzt = dao::write_hooks::writeCount(form.Zieldatenbank);
  druecken(form);
  const int schreibvorgaenge = static_cast<int>(dao::write_hooks::writeCount(form.Zieldatenbank) - bis_jetzt);
  const std::string nach_einem_Lauf = Stand(form.Zieldatenbank);
  ASSERT_GT(schreibvorgaenge, 3);
  beenden();

  for (const int n : {1, schreibvorgaenge / 2, schreibvorgaenge}) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(QFile::remove(ziel()));
    ASSERT_TRUE(QFile::copy(unberuehrt, ziel()));
    Auswahl& form = mit_Ziel(u"1, 2, 3"_s);
    waehlen(u"Ort"_s, u"1"_s);
    form.Zuordnung.setzen(1, 2, -1);
    form.sevWizard->setCurrentPage(4);
    ASSERT_EQ(Stand(form.Zieldatenbank), vorher);
    const Zuordnungstabelle karte = form.Zuordnung;
    dao::write_hooks::failWrite(form.Zieldatenbank, n, 13 /* SQLITE_FULL */);
    dialogs.messageBoxes.clear();
    druecken(form);

    ASSERT_EQ(meldungen().size(), 2);
    const QString fehler = meldungen()[1].mid(text(90540).size());
    EXPECT_TRUE(meldungen()[1].startsWith(text(90540) + u' ')) << meldungen()[1].toStdString();
    EXPECT_TRUE(fehler.contains(u':')) << "the error's number and text";
    EXPECT_EQ(dialogs.messageBoxes[1].icon, forms::MsgIcon::Exclamation);
    EXPECT_TRUE(form.Protokoll->Text().endsWith(u"\r\n"_s + text(90541) + fehler)) << form.Protokoll->Text().toStdString();
    EXPECT_EQ(Stand(form.Zieldatenbank), vorher);
    EXPECT_EQ(Stand(db::aktuelleDatenbank), quelle_vorher);
    for (qint64 c = 0; c <= 12; ++c) EXPECT_EQ(form.Zuordnung.Eintrag(1, c), karte.Eintrag(1, c)) << c;
    EXPECT_EQ(form.Zuordnung.Grenze(), karte.Grenze());
    EXPECT_EQ(form.MousePointer(), forms::Form::kDefault);
    EXPECT_TRUE(form.sevWizard->BackEnabled());
    EXPECT_TRUE(form.sevWizard->CancelEnabled());
    EXPECT_TRUE(form.sevWizard->FinishEnabled());

    // Once the cause is gone, a run gives the target of one that never failed.
    dialogs.messageBoxes.clear();
    druecken(form);
    EXPECT_EQ(meldungen(), (QStringList{text(1231), text(9733)}));
    EXPECT_EQ(Stand(form.Zieldatenbank), nach_einem_Lauf);
    beenden();
  }
}

// A disk that fills in the create phase, with the backup accepted, so that the target is
// opened again under its size limit: the user is told the engine's error, every button is
// back, the target is as at the press, and once there is room again "Starten" carries
// everything over as a run that never failed.
TEST_F(Seite4, AFullDiskIsReportedAndAStartWithRoomAgainCarriesEverythingOver) {
  const values::SetClock uhr(QDateTime(QDate(2026, 3, 4), QTime(5, 6)));
  const QString quelle = kit.daten + u"/Gross.KV5"_s;  // the kit's sample fits into the target's free room
  hostkit::writeLargeSource(quelle, {250, true});
  ASSERT_TRUE(os::iniWrite(kit.daten + u"/programm.ini"_s, u"KV-Files"_s, u"0"_s, quelle));
  const QString unberuehrt = ziel() + u".unberuehrt"_s;
  ASSERT_TRUE(QFile::copy(ziel(), unberuehrt));
  const auto vorbereiten = [&]() -> Auswahl& {
    Auswahl& form = starten();
    wizard_test::zweite_Familie_waehlen(form);
    for (const Datensatzarten::Art& art : Datensatzarten::alle())
      db::aktuelleDatenbank.execute(u"UPDATE ["_s + QString::fromUtf16(art.tabelle) + u"] SET Druck = True"_s);
    form.Zuordnung.setzen(1, 2, -1);
    form.sevWizard->setCurrentPage(4);
    return form;
  };
  const auto mit_Kopie_druecken = [&](Auswahl& form) {
    dialogs.answerMessageBox(forms::kYes);
    dialogs.answerMessageBox(forms::kOK);  // the copy's own message
    dialogs.answerMessageBox(forms::kOK);
    form.sevWizard->FinishClick();
  };

  // A run with room, noting the target's size whenever the protocol shows a new line.
  Auswahl& form = vorbereiten();
  const std::string vorher = Stand(form.Zieldatenbank);
  std::vector<std::pair<QString, int>> seiten;
  QTimer beobachter;
  beobachter.setInterval(0);
  QObject::connect(&beobachter, &QTimer::timeout, [&] {
    const QString protokoll = form.Protokoll->Text();
    if (seiten.empty() || seiten.back().first != protokoll)
      seiten.emplace_back(protokoll, dao::testing_hooks::pageCount(form.Zieldatenbank));
  });
  beobachter.start();
  mit_Kopie_druecken(form);
  beobachter.stop();
  const std::string nach_einem_Lauf = Stand(form.Zieldatenbank);
  const auto anlegen =
      std::find_if(seiten.begin(), seiten.end(), [](const auto& s) { return s.first.endsWith(text(1232)); });
  ASSERT_NE(anlegen, seiten.end());
  ASSERT_GT(seiten.back().second, anlegen->second);
  beenden();

  ASSERT_TRUE(QFile::remove(ziel()));
  ASSERT_TRUE(QFile::copy(unberuehrt, ziel()));
  dao::testing_hooks::setPageLimit(ziel(), anlegen->second);
  Auswahl& voll = vorbereiten();
  ASSERT_EQ(Stand(voll.Zieldatenbank), vorher);
  const std::string quelle_vorher = Stand(db::aktuelleDatenbank);
  const Zuordnungstabelle karte = voll.Zuordnung;
  dialogs.messageBoxes.clear();
  mit_Kopie_druecken(voll);

  ASSERT_EQ(meldungen().size(), 3) << meldungen().join(u"|"_s).toStdString();
  const QString fehler = u" 3026: "_s + dao::errorDescription(dao::err::DiskFull);
  EXPECT_EQ(meldungen()[2], text(90540) + fehler);
  EXPECT_TRUE(voll.Protokoll->Text().contains(text(1232)));
  EXPECT_FALSE(voll.Protokoll->Text().contains(text(1233))) << "the disk was full before the copy";
  EXPECT_EQ(Stand(voll.Zieldatenbank), vorher);
  EXPECT_EQ(Stand(db::aktuelleDatenbank), quelle_vorher);
  EXPECT_EQ(voll.Zuordnung.Grenze(), karte.Grenze());
  for (qint64 c = 0; c <= karte.Grenze(); ++c) ASSERT_EQ(voll.Zuordnung.Eintrag(1, c), karte.Eintrag(1, c)) << c;
  for (const auto& [knopf, beschriftung] :
       {std::pair{controls::Wizard::Button::Back, QString()}, std::pair{controls::Wizard::Button::Cancel, text(518)},
        std::pair{controls::Wizard::Button::Finish, text(517)}}) {
    EXPECT_TRUE(voll.sevWizard->buttonWidget(knopf)->isEnabled()) << beschriftung.toStdString();
    if (!beschriftung.isEmpty()) {
      EXPECT_EQ(voll.sevWizard->buttonText(knopf), beschriftung);
    }
  }

  dao::testing_hooks::setPageLimit(ziel(), 0);
  dialogs.messageBoxes.clear();
  dialogs.answerMessageBox(forms::kOK);
  voll.sevWizard->FinishClick();
  EXPECT_EQ(meldungen(), QStringList{text(9733)});
  EXPECT_EQ(Stand(voll.Zieldatenbank), nach_einem_Lauf);
}

}  // namespace
