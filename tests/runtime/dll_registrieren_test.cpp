// Registering component files with a time limit, and the registry that then creates their
// objects.
#include "platform/system/components.h"
#include "platform/system/error.h"
#include "runtime/dateienmodul.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test gets a fresh TempTree. The helpers copy a built module into it, and turn a failed
// object creation into its error number.
class Registrieren : public ::testing::Test {
 protected:
  // A copy in the test's folder, so that the marks it leaves and its deletion stay there.
  QString kopie(const char* modul, const QString& name) {
    // The source is a UTF-8 C string. A failed copy only marks the test as failed: the target path
    // is still returned, and later steps then find no file there.
    const QString ziel = tree.file(name);
    EXPECT_TRUE(QFile::copy(QString::fromUtf8(modul), ziel));
    return ziel;
  }

  // Returns the number of the os::Error that createComponentObject throws, or 0 when it throws
  // nothing. A created object is dropped at once, and any other exception type passes through.
  int fehlerBeimErstellen(const QString& klasse) {
    try {
      os::createComponentObject(klasse);
    } catch (const os::Error& e) {
      return e.number();
    }
    return 0;
  }

  testing_support::TempTree tree;
};

// There are three kinds of file without a usable entry: one that is no library, a library lacking
// the entry, and a path with no file. Each must answer false both for registering and for
// unregistering, and in under 2000 ms, which is far below the ten-second limit seen in the later
// test.
TEST_F(Registrieren, WasKeinEinstiegIstGibtSofortFalsch) {
  const QString keine = tree.write(u"kein_modul.so"_s, "Dies ist keine Bibliothek.");
  const QString ohne = kopie(KOMPONENTE_OHNE_EINSTIEG, u"ohne.so"_s);
  for (const QString& pfad : {keine, ohne, tree.file(u"fehlt.so"_s)}) {
    for (bool registrieren : {true, false}) {
      // The trace names the path only, so a failure with the flag true and one with it false show
      // the same trace.
      SCOPED_TRACE(pfad.toStdString());
      QElapsedTimer uhr;
      uhr.start();
      EXPECT_FALSE(Dateienmodul::DLL_registrieren(pfad, registrieren));
      EXPECT_LT(uhr.elapsed(), 2000);
    }
  }
}

// The module's entry leaves a mark beside the copied file: ".registriert" on registering,
// ".abgemeldet" on unregistering. Registering must not leave the unregister mark.
TEST_F(Registrieren, EinEinstiegDerEndetGibtWahr) {
  const QString modul = kopie(KOMPONENTE_RECHNER, u"rechner.so"_s);
  EXPECT_TRUE(Dateienmodul::DLL_registrieren(modul, true));
  EXPECT_TRUE(QFile::exists(modul + u".registriert"_s));
  EXPECT_FALSE(QFile::exists(modul + u".abgemeldet"_s));
  EXPECT_TRUE(Dateienmodul::DLL_registrieren(modul, false));
  EXPECT_TRUE(QFile::exists(modul + u".abgemeldet"_s));
}

// The call gives up after about ten seconds (a window of 9900 to 11500 ms) and answers false,
// before the entry has left its mark. The test then polls every 50 ms, up to 20 s from the start,
// for the mark to appear.
TEST_F(Registrieren, NachZehnSekundenGibtEsAufUndDerEinstiegLaeuftWeiter) {
  const QString modul = kopie(KOMPONENTE_LANGSAM, u"langsam.so"_s);
  QElapsedTimer uhr;
  uhr.start();
  EXPECT_FALSE(Dateienmodul::DLL_registrieren(modul, true));
  EXPECT_GE(uhr.elapsed(), 9900);
  EXPECT_LT(uhr.elapsed(), 11500);
  EXPECT_FALSE(QFile::exists(modul + u".registriert"_s));
  // The worker still runs the library's code, so the library was kept loaded.
  while (!QFile::exists(modul + u".registriert"_s) && uhr.elapsed() < 20000) QThread::msleep(50);
  EXPECT_TRUE(QFile::exists(modul + u".registriert"_s));
}

// Creation fails with 429 before registration. After it, the registry maps the class to the copied
// path, and the object's Summe method adds 2 and 3.5 to give 5.5. A class name that nothing
// registered still fails with 429.
TEST_F(Registrieren, DieRegistrierteKlasseWirdErstelltUndAntwortet) {
  const QString klasse = u"Testkomponente.Rechner"_s;
  EXPECT_EQ(fehlerBeimErstellen(klasse), 429);
  const QString modul = kopie(KOMPONENTE_RECHNER, u"rechner.so"_s);
  ASSERT_TRUE(Dateienmodul::DLL_registrieren(modul, true));
  EXPECT_EQ(os::registeredComponentFile(klasse), modul);

  const std::unique_ptr<os::ComponentObject> rechner = os::createComponentObject(klasse);
  ASSERT_TRUE(rechner);
  EXPECT_EQ(rechner->call(u"Summe"_s, {2, 3.5}).toDouble(), 5.5);
  EXPECT_EQ(fehlerBeimErstellen(u"Testkomponente.Unbekannt"_s), 429);

  // Registered again after its file went: creation fails until it is registered again.
  ASSERT_TRUE(QFile::remove(modul));
  // With the file gone, creation fails with 429 even though the registration itself was never
  // undone.
  EXPECT_EQ(fehlerBeimErstellen(klasse), 429);
  ASSERT_TRUE(QFile::copy(QString::fromUtf8(KOMPONENTE_RECHNER), modul));
  // The file is copied back to the same path without a new call to DLL_registrieren, and creation
  // succeeds again, so the registry entry outlived the file.
  EXPECT_NE(os::createComponentObject(klasse), nullptr);

  // Unregistering empties the class's registered file, and creation fails with 429 once more.
  ASSERT_TRUE(Dateienmodul::DLL_registrieren(modul, false));
  EXPECT_EQ(os::registeredComponentFile(klasse), QString());
  EXPECT_EQ(fehlerBeimErstellen(klasse), 429);
}

TEST_F(Registrieren, Fehler429IstInBeidenSprachenBenannt) {
  try {
    os::createComponentObject(u"Nie.Registriert"_s);
    // This line is reached only if creation threw nothing. FAIL() ends the test here.
    FAIL() << "no error";
  } catch (const os::Error& e) {
    EXPECT_TRUE(e.text().contains(u"Nie.Registriert"_s));
    EXPECT_TRUE(e.text().startsWith(os::errorText(429)));
    // Comparing with an unused number checks that 429 has a text of its own, and not a shared one
    // for unknown numbers.
    EXPECT_NE(os::errorText(429), os::errorText(99999));
  }
}

}  // namespace
