// Pictures fitted into their boxes, picture records shown in a host picture panel (found
// where stored, moved, missing, with sound, damaged), the panel's layout and the chooser.
#include "database/datenbankmodul_50.h"
#include "platform/system/error.h"
#include "presentation/bilder.h"
#include "runtime/add_in_50.h"
#include "tests/presentation/bilder_fixture.h"

#include <QDir>
#include <QFile>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace presentation_test {
namespace {

using Bilder::Bildzustand;

// One fitting case: the picture's size in pixels and the box it should end up in, in the twips the
// routine computes. The tests compare them through Raster because the box keeps only positions on
// the pixel grid. For "breiter", 400 x 100 px is 6000 x 1500 twips. The smaller of 3000 / 6000 and
// 1500 / 1500 is 0.5, giving 3000 x 750, and the top is 300 + (1500 - 750) / 2 + 50 = 725.
struct Einpassung {
  const char* fall;
  int bildbreite, bildhoehe;  // pixels
  double breite, hoehe, links, oben;  // twips, as the routine works them out
};

// A box of 3000 x 1500 twips at (150, 300); a pixel is 15 twips.
constexpr Einpassung kEinpassungen[] = {
    {"kleiner: natürliche Größe, mittig und um 50 verschoben", 40, 20, 600, 300, 150 + 1200 + 50, 300 + 600 + 50},
    {"breiter: halbiert, berührt die Breite", 400, 100, 3000, 750, 150 + 0 + 50, 300 + 375 + 50},
    {"höher: ein Drittel, berührt die Höhe", 100, 300, 500, 1500, 150 + 1250 + 50, 300 + 0 + 50},
    {"genau passend: Faktor 1", 200, 100, 3000, 1500, 150 + 50, 300 + 50},
    {"eine Seite genau, die andere kleiner: nie vergrößert", 200, 50, 3000, 750, 150 + 50, 300 + 375 + 50},
};

class BilderAnzeigen : public BilderFixture {};

// Every case writes the same file anew at its own size, so the box is fitted from the file just
// made. Only the box is resized: the loaded picture keeps its own pixel width and the stretch flag
// stays on.
TEST_F(BilderAnzeigen, BildEinpassenScaledDownOnlyAndCentredShiftedBy50) {
  Bildform form;
  for (const Einpassung& fall : kEinpassungen) {
    QString pfad = Bilddatei(tree.file(u"einpassen.png"_s), fall.bildbreite, fall.bildhoehe);
    Bilder::Bild_einpassen(form.Bild, 150, 300, 3000, 1500, pfad, true);
    EXPECT_EQ(form.Bild.Width(), Raster(fall.breite)) << fall.fall;
    EXPECT_EQ(form.Bild.Height(), Raster(fall.hoehe)) << fall.fall;
    EXPECT_EQ(form.Bild.Left(), Raster(fall.links)) << fall.fall;
    EXPECT_EQ(form.Bild.Top(), Raster(fall.oben)) << fall.fall;
    EXPECT_TRUE(form.Bild.Stretch()) << fall.fall;
    EXPECT_TRUE(form.Bild.Visible()) << fall.fall;
    EXPECT_EQ(form.Bild.Picture().pixelWidth(), fall.bildbreite) << fall.fall;
  }
  // With the last argument false the routine only hides the box; the path still names the file of
  // the last case.
  QString pfad = tree.file(u"einpassen.png"_s);
  Bilder::Bild_einpassen(form.Bild, 150, 300, 3000, 1500, pfad, false);
  EXPECT_FALSE(form.Bild.Visible());
}

// Same cases, but the picture is set directly and fitted into the Bildrahmen shape at (150, 300,
// 3000, 1500). The loop runs once with the "Auswahl" main window as Hauptform and once with none.
TEST_F(BilderAnzeigen, BildInRahmenFitsTheShownPictureIntoTheFrame) {
  Bildform form;
  // Referencing the Allgemein form here is what separates this test from
  // WithoutAllgemeinTheFittingRaises438, where the same call throws.
  forms::form<Allgemeinform>();
  Hauptfenster auswahl;
  for (const bool ist_auswahl : {true, false}) {
    // Hauptform is global; the loop ends on nullptr, so no pointer to the local auswahl is left
    // set.
    Add_in_50::Hauptform = ist_auswahl ? &auswahl : nullptr;
    for (const Einpassung& fall : kEinpassungen) {
      form.Bild.setPicture(forms::Picture(Zeichnung(fall.bildbreite, fall.bildhoehe)));
      form.Bild.setStretch(true);
      Bilder::Bild_in_Rahmen(form.Bild, form.Bildrahmen);
      EXPECT_EQ(form.Bild.Width(), Raster(fall.breite)) << fall.fall;
      EXPECT_EQ(form.Bild.Height(), Raster(fall.hoehe)) << fall.fall;
      // Centred on the frame, without the shift of the fitting from a file.
      EXPECT_EQ(form.Bild.Left(), Raster(150 - (fall.breite - 3000) / 2)) << fall.fall;
      // For "kleiner" this gives a left of 150 - (600 - 3000) / 2 = 1350 and a top of 900, each 50
      // less than Bild_einpassen gives.
      EXPECT_EQ(form.Bild.Top(), Raster(300 - (fall.hoehe - 1500) / 2)) << fall.fall;
    }
    // The picture passes through a different shared box depending on the main window:
    // Bild_original under "Auswahl", Bildmesser otherwise. Either one still holds the last case's
    // 200-pixel-wide picture.
    const auto& messer = ist_auswahl ? forms::form<Allgemeinform>().Bild_original : forms::form<Allgemeinform>().Bildmesser;
    EXPECT_EQ(messer.Picture().pixelWidth(), 200);
  }
}

// No Allgemein form is referenced, and the fitting throws os::Error 438 instead of resizing;
// FAIL() catches a call that returns normally.
TEST_F(BilderAnzeigen, WithoutAllgemeinTheFittingRaises438) {
  Bildform form;
  form.Bild.setPicture(forms::Picture(Zeichnung(10, 10)));
  try {
    Bilder::Bild_in_Rahmen(form.Bild, form.Bildrahmen);
    FAIL();
  } catch (const os::Error& e) {
    EXPECT_EQ(e.number(), 438);
  }
}

class BildAnzeigen : public BilderFixture {
 protected:
  // The placeholder GIF goes into the exchange folder's bmp/prog and da.png into the pictures
  // folder. weg.jpg goes one level down under unter, although record 2 names a folder alt.
  // kaputt.png holds text, not an image.
  BildAnzeigen() {
    Bilddatei(kit.exchange + u"/bmp/prog/bildfehlt.gif"_s, 30, 30);
    Bilddatei(bilderordner + u"/da.png"_s, 100, 50);
    Bilddatei(bilderordner + u"/unter/weg.jpg"_s, 60, 90);
    QFile kaputt(bilderordner + u"/kaputt.png"_s);
    EXPECT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("kein Bild");
    kaputt.close();
    QFile ton(tree.file(u"Klaenge/ton.wav"_s));
    // The folder must exist before open, as QFile does not create directories; opening for writing
    // leaves an empty ton.wav.
    QDir().mkpath(tree.file(u"Klaenge"_s));
    EXPECT_TRUE(ton.open(QIODevice::WriteOnly));
    // One record per case. Record 3 names its file with a single space, record 4 adds a sound
    // file, and record 5 points at the damaged file.
    Bilder_oeffnen({
        {{u"Counter"_s, 1}, {u"bildpfad"_s, bilderordner + u"/"_s}, {u"bildfile"_s, u"da.png"_s}, {u"listentext"_s, u"Da"_s}},
        {{u"Counter"_s, 2}, {u"bildpfad"_s, tree.file(u"alt"_s)}, {u"bildfile"_s, u"weg.jpg"_s}, {u"listentext"_s, u"Weg"_s}},
        {{u"Counter"_s, 3}, {u"bildpfad"_s, bilderordner}, {u"bildfile"_s, u" "_s}, {u"listentext"_s, u"Ohne"_s}},
        {{u"Counter"_s, 4}, {u"bildpfad"_s, bilderordner}, {u"bildfile"_s, u"da.png"_s},
         {u"MCIpfad"_s, tree.file(u"Klaenge"_s)}, {u"MCIfile"_s, u"ton.wav"_s}},
        {{u"Counter"_s, 5}, {u"bildpfad"_s, bilderordner}, {u"bildfile"_s, u"kaputt.png"_s}},
    });
  }

  // Reads one field of the record with that Counter. The seek relies on the Counter index that
  // Bilder_oeffnen sets, and it moves the shared rsBilder to that record.
  QString Feld(qint64 counter, const QString& feld) {
    dao::Recordset& satz = Datenbankmodul_50::rsBilder;
    satz.seek(u"="_s, {dao::Value::fromCurrency(double(counter))});
    return satz.value(feld).toString();
  }

  // Every BildAnzeigen test gets a fresh panel with the geometry from Bildform's constructor.
  Bildform form;
};

// Counter 99 has no record, so every trace of the earlier picture goes: the picture and tooltip
// are cleared, the Tag becomes "0", and the box and sound symbol are hidden.
TEST_F(BildAnzeigen, NoRecordEmptiesAndHidesTheBox) {
  form.Bild.setPicture(forms::Picture(Zeichnung(5, 5)));
  form.Bild.setToolTipText(u"alt"_s);
  form.Bild.setTag(u"7"_s);
  form.multimed.setVisible(true);
  Bilder::Bild_anzeigen(form, 99);
  EXPECT_TRUE(form.Bild.Picture().isEmpty());
  EXPECT_EQ(form.Bild.ToolTipText(), QString());
  EXPECT_EQ(form.Bild.Tag(), u"0"_s);
  EXPECT_FALSE(form.Bild.Visible());
  EXPECT_FALSE(form.multimed.Visible());
}

// The write counter, read before and after, shows that a picture found at its stored path leaves
// the database untouched. The tooltip comes from listentext and the Tag from Counter.
TEST_F(BildAnzeigen, AFileWhereStoredIsShownAndTheRecordStaysUnwritten) {
  const quint64 vorher = Schreibzaehler();
  Bilder::Bild_anzeigen(form, 1);
  EXPECT_EQ(Schreibzaehler(), vorher);
  EXPECT_EQ(form.Bild.Picture().pixelWidth(), 100);
  EXPECT_EQ(form.Bild.ToolTipText(), u"Da"_s);
  EXPECT_EQ(form.Bild.Tag(), u"1"_s);
  EXPECT_TRUE(form.Bild.Visible());
  EXPECT_FALSE(form.multimed.Visible());
  EXPECT_EQ(form.multimed.Tag(), QString());
  // Fitted into the frame less 100 twips: 1500 x 750 twips at its natural size.
  EXPECT_EQ(form.Bild.Width(), 1500);
  // 100 px is 1500 twips, which fits the 2900-twip frame without shrinking: 150 + (2900 - 1500) /
  // 2 + 50 = 900.
  EXPECT_EQ(form.Bild.Left(), Raster(150 + (2900 - 1500) / 2 + 50));
}

// The folder alt does not exist, so the file is searched for below the pictures folder and found
// in unter. The record is then rewritten with that folder, ending in a slash, and the unchanged
// file name.
TEST_F(BildAnzeigen, AFileMovedBelowThePicturesFolderIsFoundAndTheRecordRewritten) {
  Bilder::Bild_anzeigen(form, 2);
  EXPECT_EQ(form.Bild.Picture().pixelWidth(), 60);
  EXPECT_EQ(Feld(2, u"bildpfad"_s), bilderordner + u"/unter/"_s);
  EXPECT_EQ(Feld(2, u"bildfile"_s), u"weg.jpg"_s);
  // Found where the record now says: not written again.
  const quint64 vorher = Schreibzaehler();
  Bilder::Bild_anzeigen(form, 2);
  EXPECT_EQ(Schreibzaehler(), vorher);
}

// A file name of a single space counts as none. The 30-pixel placeholder is shown, the record
// keeps its blank name, and the Tag still carries the Counter.
TEST_F(BildAnzeigen, NoFileNameShowsThePlaceholderAndNeverWrites) {
  const quint64 vorher = Schreibzaehler();
  Bilder::Bild_anzeigen(form, 3);
  EXPECT_EQ(Schreibzaehler(), vorher);
  EXPECT_EQ(form.Bild.Picture().pixelWidth(), 30);
  EXPECT_EQ(Feld(3, u"bildfile"_s), u" "_s);
  EXPECT_EQ(form.Bild.Tag(), u"3"_s);
}

// The sound symbol's Tag holds MCIpfad and MCIfile joined with a slash.
TEST_F(BildAnzeigen, ASoundFileShowsTheSymbolWithItsPath) {
  Bilder::Bild_anzeigen(form, 4);
  EXPECT_TRUE(form.multimed.Visible());
  EXPECT_EQ(form.multimed.Tag(), tree.file(u"Klaenge/ton.wav"_s));
}

// The OK answer is queued before the call because the failure raises a critical message box titled
// with the fixture's Programmname. Afterwards the Tag still marks the record and the box stays
// visible.
TEST_F(BildAnzeigen, AFileThatCannotBeLoadedIsReportedAndTheRestDone) {
  dialogs.answerMessageBox(forms::kOK);
  Bilder::Bild_anzeigen(form, 5);
  ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
  EXPECT_EQ(dialogs.messageBoxes[0].prompt, u"Das Bild konnte nicht geladen werden: "_s + bilderordner + u"/kaputt.png"_s);
  EXPECT_EQ(dialogs.messageBoxes[0].icon, forms::MsgIcon::Critical);
  EXPECT_EQ(dialogs.messageBoxes[0].title, u"Testprogramm"_s);
  EXPECT_EQ(form.Bild.Tag(), u"5"_s);
  EXPECT_TRUE(form.Bild.Visible());
}

// Writes the pictures folder with backslashes, a leading backslash replacing the first slash. The
// routine gives it back with slashes through the reference and stores the folder part, with a
// trailing slash, in record 2.
TEST_F(BildAnzeigen, BildpfadKorrigierenNormalisesSeparatorsAndStoresWithSlashes) {
  QString pfad = u"\\"_s + bilderordner.mid(1).replace(u'/', u'\\') + u"\\unter\\weg.jpg"_s;
  Bilder::Bildpfad_korrigieren(2, pfad);
  EXPECT_EQ(pfad, bilderordner + u"/unter/weg.jpg"_s);
  EXPECT_EQ(Feld(2, u"bildpfad"_s), bilderordner + u"/unter/"_s);
  QString leer;
  // An empty path and a Counter without a record are both left alone: neither writes.
  const quint64 vorher = Schreibzaehler();
  Bilder::Bildpfad_korrigieren(2, leer);
  Bilder::Bildpfad_korrigieren(99, pfad);
  EXPECT_EQ(Schreibzaehler(), vorher);
}

// The container is 4500 x 3000 twips at the origin. The frame sits 50 in and 100 down and leaves
// 100 free to the right and below. The sound symbol sits 300 from the bottom right corner, and
// Bildangaben is right-aligned in the 6000-wide Bildframe.
TEST_F(BildAnzeigen, BildbereichAnordnenPlacesFrameAndSymbolAndShowsOrRefits) {
  forms::form<Allgemeinform>();
  forms::Frame behaelter(form, u"Behaelter"_s);
  behaelter.Move(0, 0, 4500, 3000);
  form.Bild.setTag(u"1"_s);
  Bilder::Bildbereich_anordnen(form, behaelter);
  EXPECT_EQ(form.Bildrahmen.Left(), Raster(50));
  EXPECT_EQ(form.Bildrahmen.Top(), Raster(100));
  EXPECT_EQ(form.Bildrahmen.Width(), Raster(4500 - 150));
  EXPECT_EQ(form.Bildrahmen.Height(), Raster(3000 - 200));
  EXPECT_EQ(form.multimed.Left(), 4500 - 300);
  EXPECT_EQ(form.multimed.Top(), 3000 - 300);
  EXPECT_EQ(form.Bildangaben.Left(), 6000 - 1500);
  // Another picture than the one laid out last: shown anew.
  EXPECT_EQ(form.Bild.Picture().pixelWidth(), 100);
  // Bildangaben's Tag takes the Counter just laid out; the test sets it together with Bild's Tag
  // further down.
  EXPECT_EQ(form.Bildangaben.Tag(), u"1"_s);
  EXPECT_TRUE(form.Bild.Visible());

  // The same picture in a program whose main window is not the wizard: refitted only once
  // the tab strip changed.
  form.Bild.setWidth(15);
  Bilder::Bildbereich_anordnen(form, behaelter);
  EXPECT_EQ(form.Bild.Width(), 1500);  // the first time differs from the kept size
  form.Bild.setWidth(15);
  // Nothing changed since the last call, so the 15 stays.
  Bilder::Bildbereich_anordnen(form, behaelter);
  EXPECT_EQ(form.Bild.Width(), 15);
  // Selecting another tab causes the refit, and Bildzustand then holds the selected tab.
  form.Tabulator.setSelectedTab(2);
  Bilder::Bildbereich_anordnen(form, behaelter);
  EXPECT_EQ(form.Bild.Width(), 1500);
  EXPECT_EQ(Bildzustand.Tabulator_Reiter, 2);

  // Under the wizard's main window it is refitted every time.
  Hauptfenster auswahl;
  // auswahl lives only in this test; Hauptform is set back to nullptr below.
  Add_in_50::Hauptform = &auswahl;
  form.Bild.setWidth(15);
  Bilder::Bildbereich_anordnen(form, behaelter);
  EXPECT_EQ(form.Bild.Width(), 1500);

  // No picture: hidden under another main window, shown for a non-empty Tag under the wizard.
  form.Bild.setTag(u"0"_s);
  form.Bildangaben.setTag(u"0"_s);
  Bilder::Bildbereich_anordnen(form, behaelter);
  EXPECT_TRUE(form.Bild.Visible());
  Add_in_50::Hauptform = nullptr;
  Bilder::Bildbereich_anordnen(form, behaelter);
  EXPECT_FALSE(form.Bild.Visible());
}

// The host's picture chooser, which a test fills in place of the host.
class Bildwahlform : public forms::Form, public Bilder::Bildwahl {
 public:
  // This form name is the one Bild_waehlen hands to the Bildwahl hook.
  Bildwahlform() : forms::Form(u"Bildwahlform"_s) {}
  // Keeps what the routine hands over; the recordset is held by value so the test can compare it
  // with rsBilder afterwards.
  void uebernehmen(forms::Control& c, forms::Form& f, dao::Recordset& r) override {
    ctl = &c;
    frm = &f;
    rs = r;
  }
  forms::Control* ctl = nullptr;
  forms::Form* frm = nullptr;
  dao::Recordset rs;
  int gezeigt = 0;

 protected:
  // Counts each showing and hides the form on the next turn of the event loop, so a modal show
  // returns and the test goes on.
  void showEvent(QShowEvent* event) override {
    forms::Form::showEvent(event);
    ++gezeigt;
    QTimer::singleShot(0, this, [this] { Hide(); });
  }
};

// A single showing, with the panel's picture box, the panel and the shared rsBilder passed to
// uebernehmen.
TEST_F(BildAnzeigen, TheChooserGetsControlFormAndRecordsAndShowsModally) {
  auto& wahl = forms::form<Bildwahlform>();
  Bilder::Bildwahl_zeigen(form, form.Bild);
  EXPECT_EQ(wahl.ctl, &form.Bild);
  EXPECT_EQ(wahl.frm, &form);
  EXPECT_EQ(wahl.rs, Datenbankmodul_50::rsBilder);
  EXPECT_EQ(wahl.gezeigt, 1);
}

TEST_F(BildAnzeigen, BildWaehlenHandsTheHostThePartsValuesAndShowsTheNewPicture) {
  auto& wahl = forms::form<Bildwahlform>();
  QStringList aufrufe;
  // The hook plays the host's chooser: it logs its arguments and changes Bild's Tag to 2, as if
  // the user had picked record 2.
  Add_in_50::Hooks.Bildwahl = [&](const QString& name, int flag, qint64 c1, qint64 c2) {
    aufrufe << u"%1 %2 %3 %4"_s.arg(name).arg(flag).arg(c1).arg(c2);
    form.Bild.setTag(u"2"_s);  // the user chose another picture
  };
  // Logs whether the form status arrived as the single value true.
  Add_in_50::Hooks.Formularstatus = [&](const QList<bool>& werte) {
    aufrufe << u"Formularstatus %1"_s.arg(werte == QList<bool>{true} ? u"true"_s : u"other"_s);
    return QVariant();
  };
  form.Bild.setTag(u"1"_s);
  form.Bildanker.setTag(u"1"_s);
  Bilder::Bild_waehlen(form, u"Person"_s);
  // Because the Tag differs after the chooser, the form status is set and record 2 is shown. That
  // record's weg.jpg, found below the pictures folder, is 60 px wide.
  EXPECT_EQ(aufrufe, (QStringList{u"Bildwahlform 0 1 0"_s, u"Formularstatus true"_s}));
  // The chooser form's Tag carries the second argument of Bild_waehlen.
  EXPECT_EQ(wahl.Tag(), u"Person"_s);
  EXPECT_EQ(form.Bild.Picture().pixelWidth(), 60);
  EXPECT_TRUE(form.Bild.Visible());

  // The same picture kept: nothing told, nothing shown anew; a Tag of 0 hides the box.
  aufrufe.clear();
  // This time the hook leaves a Tag of "0".
  Add_in_50::Hooks.Bildwahl = [&](const QString&, int, qint64, qint64) { form.Bild.setTag(u"0"_s); };
  form.Bildanker.setTag(u"0"_s);
  Bilder::Bild_waehlen(form, u"Person"_s);
  // No Formularstatus call follows, and the box is hidden.
  EXPECT_TRUE(aufrufe.isEmpty());
  EXPECT_FALSE(form.Bild.Visible());
}

class OhneBilder : public BilderFixture {
 protected:
  // Opens rsBilder on an empty table.
  OhneBilder() { Bilder_oeffnen({}); }
  Bildform form;
};

// The answers are queued in call order: OK, Cancel, OK. Each call shows the same critical text.
// Bildwahl_zeigen offers OK only and Bild_waehlen OK and Cancel. Cancel leaves Bildanker's Tag
// alone, while OK sets it to "?".
TEST_F(OhneBilder, ChoosingWithoutPicturesTellsTheUser) {
  dialogs.answerMessageBox(forms::kOK);
  Bilder::Bildwahl_zeigen(form, form.Bild);
  dialogs.answerMessageBox(forms::kCancel);
  form.Bildanker.setTag(u"4"_s);
  Bilder::Bild_waehlen(form, {});
  EXPECT_EQ(form.Bildanker.Tag(), u"4"_s);
  dialogs.answerMessageBox(forms::kOK);
  Bilder::Bild_waehlen(form, {});
  EXPECT_EQ(form.Bildanker.Tag(), u"?"_s);
  ASSERT_EQ(dialogs.messageBoxes.size(), 3u);
  for (const auto& meldung : dialogs.messageBoxes) {
    EXPECT_EQ(meldung.prompt, u"In dieser Datenbank sind noch keine Bilder vorhanden."_s);
    EXPECT_EQ(meldung.icon, forms::MsgIcon::Critical);
  }
  EXPECT_EQ(dialogs.messageBoxes[0].buttons, forms::MsgButtons::OK);
  EXPECT_EQ(dialogs.messageBoxes[1].buttons, forms::MsgButtons::OKCancel);
}

}  // namespace
}  // namespace presentation_test
