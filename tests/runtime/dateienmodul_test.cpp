// The file and system routines: folders of paths, file properties, the tree search, the
// optical drive, the desktop's open service.
#include "platform/system/error.h"
#include "platform/system/tree_search.h"
#include "runtime/add_in_50.h"
#include "runtime/dateienmodul.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fixture whose destructor resets the add-in path and the mount table, which some tests change.
class Dateien : public ::testing::Test {
 protected:
  ~Dateien() override {
    Add_in_50::Addinpfad.clear();
    Dateienmodul::Mounttabelle = u"/proc/self/mounts"_s;
  }
  testing_support::TempTree tree;
};

// The folder of a path always ends in a slash. Backslashes and surrounding blanks are accepted. An
// empty path gives the add-in folder.
TEST_F(Dateien, VerzeichnisVon) {
  Add_in_50::Addinpfad = u"/opt/Host/Austausch"_s;
  const struct {
    QString pfad;
    QString ordner;
  } faelle[] = {
      {u"/Bilder/foto.jpg"_s, u"/Bilder/"_s},
      {u"/Bilder"_s, u"/Bilder/"_s},
      {u"//Bilder/x.jpg"_s, u"/Bilder/"_s},
      {u"\\Bilder\\foto.jpg"_s, u"/Bilder/"_s},
      {u"  /Bilder/foto.jpg "_s, u"/Bilder/"_s},
      {u"/Familie.alt/Bilder"_s, u"/Familie.alt/"_s},
      {u"/Bilder/"_s, u"/Bilder/"_s},
      {u"///Bilder"_s, u"//Bilder/"_s},  // doubles are replaced once from the left
      {QString(), u"/opt/Host/Austausch/"_s},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.pfad.toStdString());
    EXPECT_EQ(Dateienmodul::Verzeichnis_von(fall.pfad), fall.ordner);
  }
}

// Dots, slashes, backslashes, question marks and asterisks become blanks, and blanks at the ends
// are trimmed. "a.b/c?d" becomes "a b c d", and a trailing dot disappears. Non-ASCII letters stay.
TEST_F(Dateien, DateinameBereinigen) {
  const struct {
    QString text;
    QString bereinigt;
  } faelle[] = {
      {u"a.b/c?d"_s, u"a b c d"_s},
      {u"Foto."_s, u"Foto"_s},
      {u"*x\\y*"_s, u"x y"_s},
      {u"Müller"_s, u"Müller"_s},
  };
  for (const auto& fall : faelle) {
    QString text = fall.text;
    Dateienmodul::Dateiname_bereinigen(text);
    EXPECT_EQ(text, fall.bereinigt) << fall.text.toStdString();
  }
}

// The keywords are size, LastModified and Created.
TEST_F(Dateien, DateieigenschaftNachSchluesselwort) {
  const QString datei = tree.write(u"notiz.txt"_s, "12345");
  const QDateTime geaendert(QDate(2020, 5, 17), QTime(10, 30));
  QFile f(datei);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(geaendert, QFileDevice::FileModificationTime));
  f.close();

  EXPECT_EQ(Dateienmodul::Dateieigenschaft(u"size"_s, datei).toDouble(), 5.0);
  EXPECT_EQ(Dateienmodul::Dateieigenschaft(u"LastModified"_s, datei).toDateTime(), geaendert);
  // Made just now: the birth time where recorded, else the status change of setting the time.
  const QDateTime erstellt = Dateienmodul::Dateieigenschaft(u"Created"_s, datei).toDateTime();
  EXPECT_LE(qAbs(erstellt.secsTo(QDateTime::currentDateTime())), 60);
  // Case matters: "SIZE" is invalid. "Version" is unknown here. An empty path, a missing file and
  // a folder each give an invalid variant.
  for (const auto& [schluessel, pfad] :
       {std::pair{u"SIZE"_s, datei}, std::pair{u"Version"_s, datei}, std::pair{u"size"_s, QString()},
        std::pair{u"size"_s, tree.file(u"fehlt.txt"_s)}, std::pair{u"size"_s, tree.path()}}) {
    SCOPED_TRACE((schluessel + u" "_s + pfad).toStdString());
    EXPECT_FALSE(Dateienmodul::Dateieigenschaft(schluessel, pfad).isValid());
  }
}

TEST_F(Dateien, GroesseVersionUndWasEsHierNichtGibt) {
  const QString datei = tree.write(u"a/b.bin"_s, QByteArray(3000, 'x'));
  EXPECT_EQ(Dateienmodul::Dateigroesse(datei), 3000.0);
  try {
    Dateienmodul::Dateigroesse(tree.file(u"fehlt.bin"_s));
    ADD_FAILURE() << "no error";
  } catch (const os::Error& e) {
    EXPECT_EQ(e.number(), 53);
  }
  const Dateienmodul::Dateiversion_Info version = Dateienmodul::Dateiversion(datei);
  EXPECT_EQ(version.Dateiname, u"b.bin"_s);
  EXPECT_EQ(version.Dateityp, u"Unbekannt"_s);
  EXPECT_EQ(version.Version, u"0.0.0.0"_s);
  EXPECT_EQ(version.Pfad, datei);

  EXPECT_EQ(Dateienmodul::Kurzer_Pfadname(datei), datei);
  EXPECT_EQ(Dateienmodul::Kurzer_Pfadname(tree.file(u"fehlt"_s)), QString());
  EXPECT_EQ(Dateienmodul::Systemverzeichnis(), QString());
  EXPECT_EQ(Dateienmodul::Windowsverzeichnis(), QString());
  QString bezeichnung = u"vorher"_s, servicepack = u"vorher"_s;
  EXPECT_FALSE(Dateienmodul::Betriebssystem(bezeichnung, {}, servicepack));
  EXPECT_EQ(bezeichnung, u"vorher"_s);
  EXPECT_EQ(servicepack, u"vorher"_s);
}

// Builds an icon file header: two reserved zero bytes, type 1, then the image count low byte
// first, followed by 16 bytes per entry and 40 more. Three images give 6 + 48 + 40 = 94 bytes.
QByteArray iconDatei(quint16 bilder) {
  QByteArray bytes("\0\0\1\0", 4);
  bytes += char(bilder & 0xFF);
  bytes += char(bilder >> 8);
  return bytes + QByteArray(16 * bilder + 40, '\0');
}

// Type 2 marks a cursor and counts 0. A file cut to 30 bytes is shorter than its 6 + 48 byte
// header and entries, so it also counts 0, as do text and a missing file.
TEST_F(Dateien, IconsZaehlen) {
  EXPECT_EQ(Dateienmodul::Icons_zaehlen(tree.write(u"drei.ico"_s, iconDatei(3))), 3);
  EXPECT_EQ(Dateienmodul::Icons_zaehlen(tree.write(u"text.txt"_s, "Hallo Welt, kein Icon")), 0);
  QByteArray cursor = iconDatei(2);
  cursor[2] = 2;  // a cursor file holds no icons
  EXPECT_EQ(Dateienmodul::Icons_zaehlen(tree.write(u"zeiger.cur"_s, cursor)), 0);
  EXPECT_EQ(Dateienmodul::Icons_zaehlen(tree.write(u"kurz.ico"_s, iconDatei(3).left(30))), 0);
  EXPECT_EQ(Dateienmodul::Icons_zaehlen(tree.file(u"fehlt.ico"_s)), 0);
}

// Baum/x.jpg is found before Baum/a/x.jpg, so the shallower file wins. The name matches without
// regard to case.
TEST_F(Dateien, DateiSuchenFindetOhneRuecksichtAufGrossschreibungDieNaechsteDatei) {
  tree.write(u"Baum/a/x.jpg"_s, "tief");
  tree.write(u"Baum/x.jpg"_s, "oben");
  tree.write(u"Baum/b/c/Foto.JPG"_s, "foto");
  // A link back up would send a search that follows it round for ever.
  ASSERT_TRUE(QFile::link(tree.file(u"Baum"_s), tree.file(u"Baum/a/zurueck"_s)));
  EXPECT_EQ(Dateienmodul::Datei_suchen(tree.file(u"Baum"_s), u"x.jpg"_s), tree.file(u"Baum/x.jpg"_s));
  EXPECT_EQ(Dateienmodul::Datei_suchen(tree.file(u"Baum"_s), u"foto.jpg"_s),
            tree.file(u"Baum/b/c/Foto.JPG"_s));
  EXPECT_EQ(Dateienmodul::Datei_suchen(tree.file(u"Baum"_s), u"fehlt.jpg"_s), QString());
  EXPECT_EQ(Dateienmodul::Datei_suchen(tree.file(u"Baum/a"_s), u"x.jpg"_s), tree.file(u"Baum/a/x.jpg"_s));
}

// A limit equal to the near path's length still finds it. One less passes it over, and the deeper
// path is longer still, so nothing is found.
TEST_F(Dateien, EinZuLangerPfadWirdNichtGemeldet) {
  const QString nah = tree.write(u"x.jpg"_s, "nah");
  const QString tief = tree.write(u"a/x.jpg"_s, "tief");
  // The file at the root is passed over when its path is too long, the search goes on.
  EXPECT_EQ(os::findInTree(tree.path(), u"x.jpg"_s, {.maxPathLength = nah.size()}), nah);
  EXPECT_EQ(os::findInTree(tree.path(), u"x.jpg"_s, {.maxPathLength = nah.size() - 1}), QString());
  // A root with a trailing slash and an upper-case name still find the file.
  EXPECT_EQ(os::findInTree(tree.path() + u"/"_s, u"X.JPG"_s, {}), nah);
  QFile::remove(nah);
  EXPECT_EQ(os::findInTree(tree.path(), u"x.jpg"_s, {.stayOnFileSystem = true}), tief);
}

// Without an optical entry, the result is the mount point that holds the add-in path. With one,
// the first optical mount wins, with its "\040" escape read as a blank. A missing table gives
// empty.
TEST_F(Dateien, CDLaufwerkAusDerMounttabelle) {
  Add_in_50::Addinpfad = u"/home/nutzer/Host/Austausch"_s;
  const QByteArray ohne =
      "proc /proc proc rw 0 0\n/dev/sda1 / ext4 rw 0 0\n/dev/sda2 /home ext4 rw 0 0\n";
  Dateienmodul::Mounttabelle = tree.write(u"ohne"_s, ohne);
  EXPECT_EQ(Dateienmodul::CD_Laufwerk(), u"/home/"_s);
  Dateienmodul::Mounttabelle =
      tree.write(u"mit"_s, ohne + "/dev/sr0 /media/nutzer/Fotos\\0402020 iso9660 ro 0 0\n"
                                  "/dev/sr1 /media/zweite udf ro 0 0\n");
  EXPECT_EQ(Dateienmodul::CD_Laufwerk(), u"/media/nutzer/Fotos 2020/"_s);
  Dateienmodul::Mounttabelle = tree.file(u"fehlt"_s);
  EXPECT_EQ(Dateienmodul::CD_Laufwerk(), QString());
}

// Receives the URLs that QDesktopServices passes to the registered slot.
class UrlEmpfaenger : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void oeffnen(const QUrl& url) { urls << url; }
};

// A file name with shell characters reaches the desktop unchanged, inside a file URL.
TEST_F(Dateien, DateiOeffnenGibtDemDesktopEineDateiUrl) {
  UrlEmpfaenger empfaenger;
  QDesktopServices::setUrlHandler(u"file"_s, &empfaenger, "oeffnen");
  const QString datei = tree.write(u"Brief; rm -rf ~.txt"_s, "x");
  Dateienmodul::Datei_oeffnen(datei);
  // Unset right after the call, before empfaenger goes out of scope.
  QDesktopServices::unsetUrlHandler(u"file"_s);
  ASSERT_EQ(empfaenger.urls.size(), 1);
  EXPECT_EQ(empfaenger.urls[0].toLocalFile(), datei);
}

}  // namespace

#include "dateienmodul_test.moc"
