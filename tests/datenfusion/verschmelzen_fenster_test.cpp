// Merges through the window, on the kit's two family databases: a person chosen on page 2 and
// a name word on page 3 merged into their partners of the target, then the transfer of page 4.
#include "database/datenbankmodul_50.h"
#include "platform/dao/write_hooks.h"
#include "platform/richtext/text.h"
#include "runtime/sprachemodul.h"
#include "tests/datenfusion/wizard_fixture.h"
#include "tests/support/scripted_dialogs.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;

// The rows of a query as "a|b; c|d", memos by their plain text.
std::string Auszug(const dao::Database& datenbank, const QString& sql) {
  dao::Recordset rs = datenbank.openRecordset(sql);
  QStringList zeilen;
  for (; !rs.eof(); rs.moveNext()) {
    QStringList werte;
    for (int f = 0; f < rs.fieldCount(); ++f) {
      QString wert = rs.value(f).toString();
      if (wert.startsWith(u"{\\rtf"_s)) wert = richtext::plainText(richtext::readContent(wert));
      werte << wert.replace(u"\r\n"_s, u" / "_s);
    }
    zeilen << werte.join(u'|');
  }
  rs.close();
  return zeilen.join(u"; "_s).toStdString();
}

class Verschmelzen_im_Fenster : public wizard_test::Wizard {
 protected:
  // Page 2 with Wilhelm Karl of the sample merged into his American record, page 3 with the
  // name word Brenner merged into the target's, page 4 shown.
  Auswahl& vorbereiten() {
    Auswahl& form = starten();
    ersteAnordnungAbwarten(form);
    wizard_test::zweite_Familie_waehlen(form);
    EXPECT_TRUE(form.Zieldatenbank.isValid());
    // Memos on both sides: the sample's in rich text, the target's plain.
    db::aktuelleDatenbank.execute(
        u"UPDATE Daten SET Memo = ? WHERE Counter = 9"_s,
        {QStringLiteral(R"({\rtf1\ansi{\fonttbl{\f0\fswiss Arial;}}\f0\fs20 Geboren in {\b Ulm}.\par})")});
    form.Zieldatenbank.execute(u"UPDATE Daten SET Memo = 'Kam 1872 nach Milwaukee.' WHERE Counter = 3"_s);
    form.sevWizard->setCurrentPage(2);
    paaren(form, 0, form.Datengrid[0], 9, form.Datengrid[1], 3);
    EXPECT_EQ(form.Zuordnung.Eintrag(1, 9), -3);

    form.sevWizard->setCurrentPage(3);
    form.sevTab->setSelectedTab(2);
    form.sevTab_TabClick();
    paaren(form, 1, form.Datengrid[4], 3, form.Datengrid[2], 101);
    EXPECT_EQ(form.Zuordnung.Eintrag(4, 3), -101);
    form.sevWizard->setCurrentPage(4);
    return form;
  }

  static int Zeile_von(const controls::Grid& grid, qint64 counter) {
    for (int zeile = 1; zeile <= grid.Rows(); ++zeile)
      if (static_cast<qint64>(grid.Value(zeile, u"Counter"_s).toDouble()) == counter) return zeile;
    QStringList da;
    for (int zeile = 1; zeile <= grid.Rows(); ++zeile) da << grid.Value(zeile, u"Counter"_s).toString();
    ADD_FAILURE() << "no row of Counter " << counter << " in " << da.join(u',').toStdString();
    return 0;
  }
  // The source row and its partner chosen as the user chooses them, then the merge button.
  static void paaren(Auswahl& form, int knopf, controls::Grid& quelle, qint64 quellcounter, controls::Grid& aehnliche,
                     qint64 zielcounter) {
    quelle.setRow(Zeile_von(quelle, quellcounter));
    aehnliche.setRow(Zeile_von(aehnliche, zielcounter));
    QWidget* widget = form.verschmelzencmd[knopf].widget();
    auto* taste = widget->findChild<QToolButton*>();
    QTest::mouseClick(taste ? taste : widget, Qt::LeftButton);
  }
  // "517 Starten" with the backup declined; the message that ends the run is answered.
  void starten_druecken(Auswahl& form) {
    dialoge.answerMessageBox(7);
    dialoge.answerMessageBox(1);
    form.sevWizard->FinishClick();
  }

  static std::string Person(Auswahl& form) {
    return Auszug(form.Zieldatenbank,
                  u"SELECT GIVN, RufNamen, Mutter, Vater, GOrt, SOrt, Memo FROM Daten WHERE Counter = 3"_s);
  }
  static std::string Name(Auswahl& form) {
    return Auszug(form.Zieldatenbank, u"SELECT Namen, Vorkommen FROM Namen WHERE Counter = 101"_s);
  }
  static std::string Stichwoerter(Auswahl& form) {
    return Auszug(form.Zieldatenbank,
                  u"SELECT d.Ursprung, d.Quelle, s.Stichwort, s.Markierung, s.Text FROM Stichwort AS s "
                  u"INNER JOIN Stichwort_DS AS d ON d.Ziel = s.Counter WHERE s.Markierung = True ORDER BY s.Counter"_s);
  }

  testing_support::ScriptedDialogs dialoge;
};

TEST_F(Verschmelzen_im_Fenster, TheMergedRecordsAndTheirConflictKeywords) {
  Auswahl& form = vorbereiten();
  starten_druecken(form);
  // Wilhelm Karl keeps his American call name and places; his mother, Louise, stays the
  // target's; the sample's memo follows the target's; the name word takes the letter "G". His
  // places were created as second records of their names, which the report says.
  EXPECT_EQ(Person(form), "Wilhelm Karl|William|2|0|4|7|Kam 1872 nach Milwaukee.Geboren in Ulm.");
  EXPECT_EQ(Name(form), "Brenner|NG");
  const std::string stichwort =
      "D|3|[Fehler beim verschmelzen] Wilhelm Karl Brenner *14.09.1873 +1931|True|"
      "Folgende Daten konnten nicht verschmolzen werden: / Notiz = \xC3\x9C" "berfahrt 1895 ab Bremerhaven "
      "(in der Zieldatenbank: keiner) / RufNamen = Wilhelm / "
      "GOrt = Stuttgart (in der Zieldatenbank: ein anderer Datensatz namens Stuttgart) / "
      "SOrt = Milwaukee (in der Zieldatenbank: ein anderer Datensatz namens Milwaukee)";
  EXPECT_EQ(Stichwoerter(form), stichwort);  // the name word had no conflict

  // A second press appends the memo again and stores another keyword.
  starten_druecken(form);
  EXPECT_EQ(Person(form), "Wilhelm Karl|William|2|0|4|7|Kam 1872 nach Milwaukee.Geboren in Ulm.Geboren in Ulm.");
  EXPECT_EQ(Name(form), "Brenner|NG");
  EXPECT_EQ(Stichwoerter(form), stichwort + "; " + stichwort);
}

TEST_F(Verschmelzen_im_Fenster, AFailedTransferLeavesNeitherMergedValuesNorKeywords) {
  Auswahl& form = vorbereiten();
  const std::string person = Person(form), name = Name(form), stichwoerter = Stichwoerter(form);
  // The write after the name word's merge fails: the person is merged and its keyword
  // stored by then.
  form.verschmelze_Namen = [&form, namen = form.verschmelze_Namen](const dao::Recordset& quelle, dao::Recordset& ziel) {
    namen(quelle, ziel);
    dao::write_hooks::failWrite(form.Zieldatenbank, 1, 13 /* SQLITE_FULL */);
  };
  dialoge.answerMessageBox(7);
  dialoge.answerMessageBox([](const forms::MessageBoxRequest& meldung) {
    EXPECT_TRUE(meldung.prompt.startsWith(Sprachemodul::Text_holen(90540))) << meldung.prompt.toStdString();
    return forms::MessageBoxAnswer{1};
  });
  form.sevWizard->FinishClick();
  EXPECT_EQ(Person(form), person);
  EXPECT_EQ(Name(form), name);
  EXPECT_EQ(Stichwoerter(form), stichwoerter);
}

}  // namespace
