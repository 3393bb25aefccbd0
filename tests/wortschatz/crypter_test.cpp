// The scrambling of the explanations.
#include "hostkit/lexicon.h"
#include "platform/dao/engine.h"
#include "platform/dao/recordset.h"
#include "tests/support/qt_printers.h"
#include "tests/wortschatz/lexikon_fixture.h"
#include "wortschatz/crypter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The key is eight characters, as gueltiger_Schluessel requires, and includes a non-ASCII one, so
// the code-page mapping of the key is exercised too.
const QString kSchluessel = u"Mühle#42"_s;

// Each character's code-page byte is XORed with the key byte at the same position, and the result
// is returned as the character of that byte.
TEST(Crypter, ScramblesEachCodeWithTheKeysCharacterAtItsPlace) {
  // Worked out by hand: 'A' (0x41) ^ 'M' (0x4D) = 0x0C; 'ü' (0xFC) ^ 'ü' = 0; 'B' ^ 'ü' = 0xBE '¾'.
  EXPECT_EQ(Crypter::Text_umwandeln(u"A"_s, kSchluessel), QString(QChar(0x0C)));
  // A code 0 in the middle of the result is kept as a character and does not shorten the text.
  EXPECT_EQ(Crypter::Text_umwandeln(u"Aü"_s, kSchluessel), QString(QChar(0x0C)) + QChar(0));
  EXPECT_EQ(Crypter::Text_umwandeln(u"AB"_s, kSchluessel), QString(QChar(0x0C)) + QChar(0xBE));
  // '€' is 0x80 in the code page: 0x80 ^ 'M' = 0xCD 'Í'; 0x81 (unassigned) ^ 0xFC = 0x7D '}'.
  EXPECT_EQ(Crypter::Text_umwandeln(u"€\u0081"_s, kSchluessel), u"Í}"_s);
}

TEST(Crypter, TwiceGivesTheTextBack) {
  QString alle_codes;
  // Latin-1 maps bytes 128 to 159 to control characters. The first 32 of these are therefore
  // replaced by the literal row, which holds the code page's characters for those bytes.
  for (int code = 128; code < 256; ++code) {
    const char byte = static_cast<char>(code);
    alle_codes += QString::fromLatin1(&byte, 1);
  }
  alle_codes = QString::fromUtf16(u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ") + alle_codes.mid(32);
  // The texts run from empty, through shorter than and as long as the key, up to longer than the
  // key, plus every upper code.
  for (const QString& text : {QString(), u"kurz"_s, u"achtlang"_s, u"länger als der Schlüssel, mit Umlauten"_s,
                              u"Mühle"_s, alle_codes}) {
    const QString umgewandelt = Crypter::Text_umwandeln(text, kSchluessel);
    // Scrambling never changes the length; applying it a second time with the same key restores
    // the text.
    EXPECT_EQ(umgewandelt.size(), text.size());
    EXPECT_EQ(Crypter::Text_umwandeln(umgewandelt, kSchluessel), text) << text.toStdString();
  }
  // A character equal to the key's at its place gives code 0.
  EXPECT_EQ(Crypter::Text_umwandeln(u"Mühle#42"_s, kSchluessel), QString(8, QChar(0)));
}

TEST(Crypter, ACharacterTheCodePageLacksCountsAsAQuestionMark) {
  // A character the code page lacks scrambles exactly like '?', so it cannot come back as itself.
  EXPECT_EQ(Crypter::Text_umwandeln(u"\u0101"_s, kSchluessel), Crypter::Text_umwandeln(u"?"_s, kSchluessel));
}

// A valid key is exactly eight characters, each with a code-page byte. Empty, seven, nine, or one
// unmappable character fails.
TEST(Crypter, KeysOfEightCodePageCharactersOnly) {
  EXPECT_TRUE(Crypter::gueltiger_Schluessel(kSchluessel));
  EXPECT_TRUE(Crypter::gueltiger_Schluessel(hostkit::kLexiconKey));
  EXPECT_FALSE(Crypter::gueltiger_Schluessel(QString()));
  EXPECT_FALSE(Crypter::gueltiger_Schluessel(u"1234567"_s));
  EXPECT_FALSE(Crypter::gueltiger_Schluessel(u"123456789"_s));
  EXPECT_FALSE(Crypter::gueltiger_Schluessel(u"1234567\u0101"_s));
}

TEST(Crypter, ApostrophesDoubledAsInAnSqlText) {
  // Each apostrophe is doubled where it stands, and an empty text stays empty.
  EXPECT_EQ(Crypter::Hochkomma_verdoppeln(u"Martini's 'Zins'"_s), u"Martini''s ''Zins''"_s);
  EXPECT_EQ(Crypter::Hochkomma_verdoppeln(QString()), QString());
}

using Gespeichert = lexikon_test::Lexikon;

// The first character of klar scrambles to code 0 against the key's first character, and the
// assert confirms that case is really hit. The stored value must then survive a database round
// trip unchanged.
TEST_F(Gespeichert, ACodeZeroIsStoredAndReadBackThroughTheDatabase) {
  dao::Database lexikon = dao::engine().defaultWorkspace().openDatabase(kit.exchange + u"/Wortschatz.mdb"_s);
  const QString klar = u"Mühle mit € und \u0081"_s;
  const QString verschluesselt = Crypter::Text_umwandeln(klar, kSchluessel);
  ASSERT_EQ(verschluesselt.front(), QChar(0));
  lexikon.execute(u"UPDATE Begriff SET erlaeuterung = ? WHERE Counter = 1"_s, {verschluesselt});
  dao::Recordset zeile = lexikon.openRecordset(u"SELECT erlaeuterung FROM Begriff WHERE Counter = 1"_s);
  const QString gelesen = zeile.value(u"erlaeuterung"_s).toString();
  zeile.close();
  lexikon.close();
  EXPECT_EQ(gelesen, verschluesselt);
  EXPECT_EQ(Crypter::Text_umwandeln(gelesen, kSchluessel), klar);
}

// Rows are read in Counter order and matched one to one with the kit's terms. Each stored
// explanation differs from its plain text but unscrambles to it, and the row count must equal the
// term count.
TEST_F(Gespeichert, TheKitsExplanationsReadBackAsTheirPlainTexts) {
  dao::Database lexikon = dao::engine().defaultWorkspace().openDatabase(kit.exchange + u"/Wortschatz.mdb"_s);
  dao::Recordset zeilen = lexikon.openRecordset(u"SELECT Counter, erlaeuterung FROM Begriff ORDER BY Counter"_s);
  std::size_t n = 0;
  for (; !zeilen.eof(); zeilen.moveNext(), ++n) {
    ASSERT_LT(n, hostkit::lexiconTerms().size());
    const hostkit::LexiconTerm& begriff = hostkit::lexiconTerms()[n];
    ASSERT_EQ(zeilen.value(u"Counter"_s).toInt(), begriff.counter);
    const QString gespeichert = zeilen.value(u"erlaeuterung"_s).toString();
    EXPECT_NE(gespeichert, begriff.erlaeuterung);
    EXPECT_EQ(Crypter::Text_umwandeln(gespeichert, hostkit::kLexiconKey), begriff.erlaeuterung);
  }
  EXPECT_EQ(n, hostkit::lexiconTerms().size());
  zeilen.close();
  lexikon.close();
}

}  // namespace
