// The shared print routines on the real print control of a host main window: entries,
// separators, new pages, the page bar and the text routines, the table read back through
// TableCell and the pages through poppler.
#include "presentation/bilder.h"
#include "presentation/druck.h"
#include "presentation/textleiste.h"
#include "runtime/add_in_50.h"
#include "tests/presentation/druck_fixture.h"
#include "tests/support/error_number.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/qt_printers.h"

#include <QPrinterInfo>
#include <functional>

using namespace Qt::StringLiterals;
using namespace controls;
using Add_in_50::Druck_Eintrag;

namespace presentation_test {
namespace {

// Begins with the rich-text marker, so Druck_Eintrag hands it to the rich-text routine when
// printing. In the text export it comes out as its plain words.
const QString kRtf = uR"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0 Eine \b Notiz\par})"_s;

// One entry case: was names it in the trace, tun prints into the fixture's open document, and
// pruefen reads the table back afterwards.
struct Eintragsfall {
  const char* was;
  std::function<void(DruckFixture&)> tun;
  std::function<void(DruckFixture&)> pruefen;
};

class Eintraege : public DruckFixture, public ::testing::WithParamInterface<Eintragsfall> {};

TEST_P(Eintraege, LandInTheTable) {
  SCOPED_TRACE(GetParam().was);
  GetParam().tun(*this);
  GetParam().pruefen(*this);
}

// The header is taken by value, so Druck_Eintrag clears only this copy. The arguments in order are
// counter, icon key, heading text, heading style 1, the entry text in style 0, then the extra text
// and its style.
void eintragen(const QString& icon, QString header, const QString& zusatz, qint16 zusatzstil, qint64 counter = 7) {
  Druck_Eintrag(counter, icon, header, 1, u"Hans Meier"_s, 0, zusatz, zusatzstil);
}

INSTANTIATE_TEST_SUITE_P(
    Druck, Eintraege,
    ::testing::Values(
        Eintragsfall{"without header and extra text one row",
                     [](DruckFixture&) { eintragen({}, {}, {}, 1); },
                     [](DruckFixture& f) {
                       EXPECT_EQ(f.Spalte(1), QStringList{u"Hans Meier"_s});
                       // Without an icon the text spans all three columns.
                       EXPECT_EQ(f.p().TableCell(kColSpan, 1, 1).toInt(), 3);
                       EXPECT_EQ(f.p().TableCell(kKeepOnPage, 1).toInt(), 1);
                       // No header was given, so row 1 is the entry itself and not a heading row.
                       EXPECT_FALSE(f.p().TableCell(kHeadingRow, 1, 1).toBool());
                     }},
        Eintragsfall{"with header, extra text and the switch 1 three rows",
                     [](DruckFixture&) { eintragen({}, u"Personen"_s, u"geb. 1850"_s, 1); },
                     [](DruckFixture& f) {
                       EXPECT_EQ(f.Spalte(1), (QStringList{u"Personen"_s, u"Hans Meier"_s, u"geb. 1850"_s}));
                       EXPECT_TRUE(f.p().TableCell(kHeadingRow, 1, 1).toBool());
                       // Style 1 reads "#TRUE#" as true for bold, and takes size 12 and colour 128
                       // from the style lists.
                       EXPECT_TRUE(f.p().TableCell(kFontBold, 1, 1).toBool());       // style 1
                       EXPECT_EQ(f.p().TableCell(kFontSize, 1, 1).toDouble(), 12);
                       EXPECT_EQ(f.p().TableCell(kCellColor, 1, 1).toLongLong(), 128);
                       // The entry row uses style 0, whose bold value "FALSE" is false.
                       EXPECT_FALSE(f.p().TableCell(kFontBold, 2, 1).toBool());      // style 0
                       EXPECT_EQ(f.p().TableCell(kFontSize, 2, 3).toDouble(), 10);
                       // Each of the entry's three rows is kept on its page.
                       for (int zeile = 1; zeile <= 3; ++zeile) EXPECT_EQ(f.p().TableCell(kKeepOnPage, zeile).toInt(), 1);
                     }},
        Eintragsfall{"two entries sharing the header variable: the heading above the first only",
                     [](DruckFixture&) {
                       QString header = u"Kinder"_s;
                       Druck_Eintrag(1, {}, header, 1, u"Anna"_s, 0, {}, 0);
                       // Printing the heading clears the caller's variable, so the second entry
                       // sharing it gets no heading.
                       EXPECT_TRUE(header.isEmpty());
                       Druck_Eintrag(2, {}, header, 1, u"Karl"_s, 0, {}, 0);
                     },
                     [](DruckFixture& f) { EXPECT_EQ(f.Spalte(1), (QStringList{u"Kinder"_s, u"Anna"_s, u"Karl"_s})); }},
        Eintragsfall{"an extra text whose style's switch is not 1 adds no row",
                     [](DruckFixture&) { eintragen({}, {}, u"geb. 1850"_s, 2); },
                     [](DruckFixture& f) { EXPECT_EQ(f.Zeilen(), 1); }},
        Eintragsfall{"a rich-text entry goes through RTF_fuer_Druck",
                     [](DruckFixture&) {
                       // The fixture leaves Druckhilfen empty, so this case installs the rich-text
                       // routine and checks that it receives the raw text and factor 1. The table
                       // row then holds what the routine returns.
                       Add_in_50::Druckhilfen.RTF_fuer_Druck = [](QString& text, double faktor) {
                         EXPECT_EQ(text, kRtf);
                         EXPECT_EQ(faktor, 1);
                         return u"{\\rtf1\\ansi vorbereitet}"_s;
                       };
                       QString header;
                       Druck_Eintrag(3, {}, header, 0, kRtf, 0, {}, 0);
                       // Without the rich-text marker the text goes in unchanged and the routine
                       // is not called; if it were, its check against kRtf would fail.
                       Druck_Eintrag(4, {}, header, 0, u"{kein rtf}"_s, 0, {}, 0);
                     },
                     [](DruckFixture& f) {
                       EXPECT_EQ(f.Spalte(1), (QStringList{u"{\\rtf1\\ansi vorbereitet}"_s, u"{kein rtf}"_s}));
                     }},
        Eintragsfall{"the separator and spacer rows have their settings",
                     [](DruckFixture&) {
                       eintragen({}, {}, {}, 0);
                       // After the entry's single row this adds row 2, the separator, and row 3,
                       // the spacer.
                       Add_in_50::Druck_Trennzeile(2, 3);
                     },
                     [](DruckFixture& f) {
                       ASSERT_EQ(f.Zeilen(), 3);
                       // The entry above is bound to the separator, so no page break falls between
                       // them.
                       EXPECT_TRUE(f.p().TableCell(kKeepWithNext, 1).toBool());
                       // The separator is a one-point full stop with a rule, spanning columns 2
                       // and 3.
                       EXPECT_EQ(f.p().TableCell(kCellText, 2, 2).toString(), u"."_s);
                       EXPECT_TRUE(f.p().TableCell(kRule, 2, 2).toBool());
                       EXPECT_EQ(f.p().TableCell(kFontSize, 2, 2).toDouble(), 1);
                       EXPECT_EQ(f.p().TableCell(kFontName, 2, 2).toString(), u"Arial"_s);
                       EXPECT_EQ(f.p().TableCell(kColSpan, 2, 2).toInt(), 2);
                       EXPECT_TRUE(f.p().TableCell(kKeepWithNext, 2).toBool());
                       EXPECT_EQ(f.p().TableCell(kRowHeight, 3).toInt(), 30);
                       EXPECT_TRUE(f.p().TableCell(kSpacer, 3).toBool());
                       // The spacer is not bound to the next row, so a page may break after it.
                       EXPECT_FALSE(f.p().TableCell(kKeepWithNext, 3).toBool());
                       EXPECT_EQ(f.p().TableCell(kColSpan, 3, 2).toInt(), 2);
                     }},
        Eintragsfall{"the block switch covers the entry's rows, columns 1 to 3",
                     [](DruckFixture&) {
                       eintragen({}, {}, {}, 0);
                       // Style 1's last list holds "1", so the extra text adds a third row and
                       // this entry fills rows 2 to 4.
                       eintragen(u"Mann"_s, u"Eltern"_s, u"geb. 1850"_s, 1);
                     },
                     [](DruckFixture& f) {
                       const PrintTable& t = f.p().table();
                       ASSERT_EQ(f.Zeilen(), 4);
                       for (int zeile = 2; zeile <= 4; ++zeile)
                         for (int spalte = 1; spalte <= 3; ++spalte) {
                           EXPECT_TRUE(f.p().TableCell(kBlock, zeile, spalte).toBool());
                           // Each cell's block value equals its row's block value, so all three
                           // rows form one block across columns 1 to 3.
                           EXPECT_EQ(t.row(zeile).cells[spalte - 1].block, t.row(2).block());
                         }
                       // Consecutive entries get different block values.
                       EXPECT_NE(t.row(1).block(), t.row(2).block());
                     }},
        Eintragsfall{"the icon cell while printing: the picture, texts from column 2",
                     [](DruckFixture&) { eintragen(u"Mann"_s, {}, {}, 0); },
                     [](DruckFixture& f) {
                       // With an icon, column 1 holds the picture and the text moves to column 2.
                       EXPECT_EQ(f.Spalte(2), QStringList{u"Hans Meier"_s});
                       const QImage icon = f.allgemein.Icons16.image(u"Mann"_s).Picture().image();
                       EXPECT_EQ(f.p().TableCell(kCellPicture, 1, 1).value<QImage>(), icon);
                       // The icon passes through Bild_original, which still holds it afterwards.
                       EXPECT_EQ(f.allgemein.Bild_original.Picture().image(), icon);
                       // The row grows to at least the picture's height.
                       EXPECT_GE(f.p().TableCell(kRowHeight, 1).toInt(), static_cast<int>(f.allgemein.Bild_original.Picture().Height()));
                     }},
        Eintragsfall{"the icon cell of the text export: the key and a full stop",
                     [](DruckFixture& f) {
                       // Set before printing. In the text export the icon cell holds the key with
                       // a full stop instead of a picture.
                       f.p().setExportFormat(PrintControl::kTextExport);
                       eintragen(u"Mann"_s, {}, {}, 0);
                     },
                     [](DruckFixture& f) {
                       EXPECT_EQ(f.Spalte(1), QStringList{u"Mann."_s});
                       EXPECT_TRUE(f.p().TableCell(kCellPicture, 1, 1).value<QImage>().isNull());
                     }},
        Eintragsfall{"an unknown icon key leaves Bild_original as it was",
                     [](DruckFixture& f) {
                       // Bild_original starts with a known picture, so the check below can show
                       // that it was not replaced.
                       f.allgemein.Bild_original.setPicture(f.allgemein.Icons16.image(u"Frau"_s).Picture());
                       eintragen(u"Unbekannt"_s, {}, {}, 0);
                     },
                     [](DruckFixture& f) {
                       EXPECT_EQ(f.allgemein.Bild_original.Picture().image(), f.allgemein.Icons16.image(u"Frau"_s).Picture().image());
                       // The text still moves to column 2, just as for a known icon.
                       EXPECT_EQ(f.Spalte(2), QStringList{u"Hans Meier"_s});
                     }}));

// Runs without the fixture: the default entries must wrap exactly these two functions. target<>
// gives null when the std::function holds another callable type, hence the ASSERT before each
// dereference.
TEST(Druckhilfen, TheProgramsEntriesCallThePictureAndRichTextModules) {
  const Add_in_50::Druckaufrufe module = Add_in_50::Druckaufrufe_der_Module();
  using RTF = QString (*)(QString&, double);
  using Konvertieren = void (*)(const forms::PictureBox&, QString&, const QString&);
  ASSERT_NE(module.RTF_fuer_Druck.target<RTF>(), nullptr);
  EXPECT_EQ(*module.RTF_fuer_Druck.target<RTF>(), &Add_in_50::RTF_fuer_Druck);
  ASSERT_NE(module.Bild_konvertieren.target<Konvertieren>(), nullptr);
  EXPECT_EQ(*module.Bild_konvertieren.target<Konvertieren>(), &Bilder::Bild_konvertieren);
}

TEST_F(DruckFixture, WithoutThePrintControlOrAllgemeinTheErrorReachesTheCaller) {
  forms::Form leer(u"Container"_s);
  Add_in_50::Hauptform = &leer;
  QString header;
  // With a Hauptform that has no VSPrinter, the error reaches the caller.
  EXPECT_EQ(testing_support::errorNumberOf([&] { Druck_Eintrag(1, {}, header, 0, u"x"_s, 0, {}, 0); }), os::kNoSuchProperty);
  Add_in_50::Hauptform = &container;
  // The control is back but Allgemein is unloaded, which gives the same error number.
  forms::Unload(allgemein);
  EXPECT_EQ(testing_support::errorNumberOf([&] { Druck_Eintrag(1, {}, header, 0, u"x"_s, 0, {}, 0); }), os::kNoSuchProperty);
  // Reloads Allgemein. The destructor unloads this new instance through loadedForm.
  forms::form<AllgemeinFuerDruck>();
  // Heading style 5 lies outside the three styles, but with an empty header it is never looked up,
  // so the call succeeds.
  EXPECT_EQ(testing_support::errorNumberOf([&] { Druck_Eintrag(1, {}, header, 5, u"x"_s, 0, {}, 0); }), 0);
  // A non-empty header makes the style lookup happen, and index 5 of three raises
  // kSubscriptOutOfRange.
  header = u"H"_s;
  EXPECT_EQ(testing_support::errorNumberOf([&] { Druck_Eintrag(1, {}, header, 5, u"x"_s, 0, {}, 0); }),
            os::kSubscriptOutOfRange);
}

TEST_F(DruckFixture, TextExportWritesALinePerRowCellsSeparatedByTabs) {
  p().setExportFormat(PrintControl::kTextExport);
  p().setExportFile(tree.file(u"liste.txt"_s));
  // The document is restarted once the export format and file are set.
  p().StartDoc();
  QString header = u"Personen"_s;
  Druck_Eintrag(1, u"Mann"_s, header, 1, u"Hans Meier"_s, 0, u"geb. 1850"_s, 1);
  Druck_Eintrag(2, u"Frau"_s, header, 1, kRtf, 0, {}, 0);
  Add_in_50::Druck_Trennzeile(1, 3);
  p().EndDoc();
  // Each table row becomes one line ending in CR LF, with cells joined by tabs. The heading sits
  // behind an empty icon cell, the cleared header gives the second entry no heading, the rich text
  // is reduced to its words, and the separator and spacer come out as two empty lines.
  EXPECT_EQ(QString::fromUtf8(tree.read(u"liste.txt"_s)),
            u"\tPersonen\r\nMann.\tHans Meier\r\n\tgeb. 1850\r\nFrau.\tEine Notiz\r\n\r\n\r\n"_s);
}

// The preview page to show, and whether the two back buttons and the two forward buttons should be
// enabled.
struct Leistenfall {
  int seite;
  bool vorn, hinten;  // Page_first and Page_back; Page_next and Page_last
};

class Vorschauleiste : public DruckFixture, public ::testing::WithParamInterface<Leistenfall> {};

TEST_P(Vorschauleiste, ShowsPageZoomAndTheButtonsThatGoSomewhere) {
  // Three pages: every entry after the first is preceded by Druck_neue_Seite, and EndDoc closes
  // the document so that PageCount and the preview page can be read.
  for (int i = 0; i < 3; ++i) {
    if (i) Add_in_50::Druck_neue_Seite();
    QString header;
    Druck_Eintrag(i, {}, header, 0, u"Seite"_s, 0, {}, 0);
  }
  p().EndDoc();
  ASSERT_EQ(p().PageCount(), 3);
  p().setZoom(75);
  p().setPreviewPage(GetParam().seite);
  // Reads zoom and page from the print control and writes them into the page bar found through
  // Hauptform.
  Add_in_50::Vorschauleiste_aktualisieren();
  const ButtonBar& leiste = container.Seitenleiste;
  EXPECT_EQ(leiste.button(u"Page_first"_s).Enabled(), GetParam().vorn);
  EXPECT_EQ(leiste.button(u"Page_back"_s).Enabled(), GetParam().vorn);
  EXPECT_EQ(leiste.button(u"Page_next"_s).Enabled(), GetParam().hinten);
  EXPECT_EQ(leiste.button(u"Page_last"_s).Enabled(), GetParam().hinten);
  // The zoom shows a decimal comma and one decimal place, and the page shows as current/total.
  EXPECT_EQ(leiste.button(u"Page_Zoom"_s).Text(), u"75,0 %"_s);
  EXPECT_EQ(leiste.button(u"Page_Seiten"_s).Text(), u"%1/3"_s.arg(GetParam().seite));
  // The filter bar shares the name at index 0 and is left alone.
  EXPECT_EQ(container.Filterleiste.button(u"Filter"_s).Text(), u"Filter"_s);
}

// First, middle and last page: only the directions that still have pages are enabled.
INSTANTIATE_TEST_SUITE_P(Druck, Vorschauleiste,
                         ::testing::Values(Leistenfall{1, false, true}, Leistenfall{2, true, true},
                                           Leistenfall{3, true, false}));

TEST_F(DruckFixture, WithoutAPageBarThePageBarErrorReachesTheCaller) {
  forms::Form ohne(u"Container"_s);
  PrintControl VSPrinter(ohne, u"VSPrinter"_s);
  // The only Coolbar_Datengrid here is at index 0, so the page bar at index 1 is missing and
  // kObjectVariableNotSet reaches the caller.
  controls::ButtonBar andere(ohne, u"Coolbar_Datengrid"_s, 0);
  andere.addButton(u"Filter"_s);
  Add_in_50::Hauptform = &ohne;
  EXPECT_EQ(testing_support::errorNumberOf(Add_in_50::Vorschauleiste_aktualisieren), os::kObjectVariableNotSet);
}

// After a first page, three new pages, the second's section running over two pages.
void drei_neue_Seiten(DruckFixture& f) {
  // Header and footer are set for page 1 only; the new pages drop them.
  f.p().setHeader(u"Bericht||"_s);
  f.p().setFooter(u"|Fußzeile|"_s);
  QString header = u"Erste Seite"_s;
  Druck_Eintrag(1, {}, header, 1, u"Eintrag auf Seite 1"_s, 0, {}, 0);
  for (int abschnitt = 1; abschnitt <= 3; ++abschnitt) {
    Add_in_50::Druck_neue_Seite();
    header = u"Abschnitt %1"_s.arg(abschnitt);
    // Section 2 has 70 entries, which run over two pages. That gives five pages: page 1, section
    // 1, two pages of section 2, and section 3.
    const int eintraege = abschnitt == 2 ? 70 : 1;
    for (int i = 1; i <= eintraege; ++i)
      Druck_Eintrag(i, {}, header, 1, u"Abschnitt %1 Eintrag %2"_s.arg(abschnitt).arg(i), 0, {}, 0);
  }
  f.p().EndDoc();
}

TEST_F(DruckFixture, NewPagesShowTheirRealNumbersAndNoFooterInThePdf) {
  drei_neue_Seiten(*this);
  ASSERT_EQ(p().PageCount(), 5);
  const QString pdf = tree.file(u"bericht.pdf"_s);
  p().PrintToPdf(pdf);
  ASSERT_EQ(testing_support::pdfPageCount(pdf), 5);
  const QString erste = testing_support::pdfPageText(pdf, 1);
  EXPECT_TRUE(erste.contains(u"Bericht"_s));
  EXPECT_TRUE(erste.contains(u"Fußzeile"_s));
  EXPECT_TRUE(erste.contains(u"Eintrag auf Seite 1"_s));
  for (int seite = 2; seite <= 5; ++seite) {
    const QString text = testing_support::pdfPageText(pdf, seite);
    // From page 2 on, each page shows its real number as "- n-" and neither the first page's
    // header nor its footer.
    EXPECT_TRUE(text.contains(u"- %1-"_s.arg(seite))) << seite;
    EXPECT_FALSE(text.contains(u"Fußzeile"_s)) << seite;
    EXPECT_FALSE(text.contains(u"Bericht"_s)) << seite;
  }
  EXPECT_TRUE(testing_support::pdfPageText(pdf, 2).contains(u"Abschnitt 1 Eintrag 1"_s));
  EXPECT_TRUE(testing_support::pdfPageText(pdf, 3).contains(u"Abschnitt 2 Eintrag 1"_s));
  EXPECT_TRUE(testing_support::pdfPageText(pdf, 4).contains(u"Abschnitt 2 Eintrag 70"_s));
  EXPECT_TRUE(testing_support::pdfPageText(pdf, 5).contains(u"Abschnitt 3 Eintrag 1"_s));
  // Page 4, the second page of section 2, still carries its own number in the middle of three
  // parts.
  EXPECT_EQ(p().pageTexts(4, false), (QStringList{QString(), u"- 4-"_s, QString()}));
  // Renders the PDF to pictures; the check only makes sure that some were written.
  EXPECT_FALSE(testing_support::pdfToPngs(pdf, u"druck_neue_seiten"_s).isEmpty());
  // The print call is checked only when no printer is installed, and then it must raise
  // kPrinterError.
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    EXPECT_EQ(testing_support::errorNumberOf([&] { p().PrintToPrinter(); }), os::kPrinterError);
  }
}

TEST_F(DruckFixture, ANewPageDoesNothingWhileExporting) {
  p().setExportFormat(PrintControl::kHtmlExport);
  p().setHeader(u"Kopf"_s);
  p().setFooter(u"Fuß"_s);
  // In the HTML export, Druck_neue_Seite changes neither header, footer nor page count.
  Add_in_50::Druck_neue_Seite();
  EXPECT_EQ(p().Header(), u"Kopf"_s);
  EXPECT_EQ(p().Footer(), u"Fuß"_s);
  EXPECT_EQ(p().PageCount(), 1);
}

// The style lists use these words. "#TRUE#", and "true" and "wahr" in the cases shown, are true;
// numbers, padded text and other words are false.
TEST(DruckTexte, Wahrheitswert) {
  for (const char16_t* wahr : {u"#TRUE#", u"true", u"Wahr", u"TRUE", u"wahr"})
    EXPECT_TRUE(Add_in_50::Wahrheitswert(QString::fromUtf16(wahr))) << QString::fromUtf16(wahr).toStdString();
  for (const char16_t* falsch : {u"1", u"", u" TRUE", u"-1", u"#FALSE#", u"Falsch"})
    EXPECT_FALSE(Add_in_50::Wahrheitswert(QString::fromUtf16(falsch))) << QString::fromUtf16(falsch).toStdString();
}

// Underscore day or month fields are dropped together with the separator behind them, '.' or '-'.
// The date is changed in place and also returned.
TEST(DruckTexte, UnterstrichdatumEntfernen) {
  const std::pair<const char16_t*, const char16_t*> faelle[] = {
      {u"__.__.1850", u"1850"}, {u"__.03.1850", u"03.1850"}, {u"__-__-1850", u"1850"},
      {u"12.03.1850", u"12.03.1850"}, {u"", u""}, {u"__.__-1850", u"1850"}};
  for (const auto& [vorher, nachher] : faelle) {
    QString datum = QString::fromUtf16(vorher);
    EXPECT_EQ(Add_in_50::Unterstrichdatum_entfernen(datum), QString::fromUtf16(nachher));
    EXPECT_EQ(datum, QString::fromUtf16(nachher));
  }
}

TEST(DruckTexte, LeerzeichenEntfernen) {
  struct Fall {
    const char16_t* trennzeichen;
    const char16_t* vorher;
    const char16_t* nachher;
  };
  // The blanks go first, then the tabs: a blank behind a tab stays.
  const Fall faelle[] = {{u"", u" a b\tc  ", u"abc"},
                         {u",", u"a, b,\tc", u"a,b,c"},
                         {u",", u" a ,  b ", u"a ,b"},
                         {u";", u"a;  \t b", u"a; b"}};
  for (const Fall& f : faelle) {
    // Trennzeichen is a global that the routine reads, so each case sets it first.
    Add_in_50::Trennzeichen = QString::fromUtf16(f.trennzeichen);
    QString text = QString::fromUtf16(f.vorher);
    // With an empty separator every blank and tab goes. With a separator, the leading and trailing
    // blanks and those behind the separator go, while a blank before the separator stays.
    EXPECT_EQ(Add_in_50::Leerzeichen_entfernen(text), QString::fromUtf16(f.nachher));
    EXPECT_EQ(text, QString::fromUtf16(f.nachher));
  }
  // A plain TEST has no fixture destructor to clear the global, so it is cleared here for later
  // tests.
  Add_in_50::Trennzeichen.clear();
}

}  // namespace
}  // namespace presentation_test
