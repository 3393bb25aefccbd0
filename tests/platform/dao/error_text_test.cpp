// The engine's error texts in the user's language, with the names they are about.
#include "platform/dao/error_text.h"
#include "tests/platform/dao/dao_test_support.h"
#include "tests/support/user_language.h"

using namespace Qt::StringLiterals;

namespace {

// Extends the engine fixture with the text of an error raised along the real open path, so one of
// the checked texts is built from a file name rather than from an error number.
class ErrorText : public dao_test::DaoTest {
 protected:
  // The text of the error that opening a missing file raises.
  QString missingFileText() {
    // A file the tree never holds makes open throw dao::Error; its description comes in the
    // language in force at the time of the call.
    try {
      open(u"fehlt.mdb"_s);
    } catch (const dao::Error& e) {
      return e.description();
    }
    // Reached only when open returned without throwing; the empty text then fails the comparison
    // as well.
    ADD_FAILURE() << "no error";
    return {};
  }
};

TEST_F(ErrorText, EachTextIsWordedInTheUsersLanguageWithItsNames) {
  const struct {
    QLocale::Language language;
    QString noCurrentRecord;
    QString syntax;
    QString unknownNumber;
    QString missingFile;
  } cases[] = {
      {QLocale::English, u"No current record."_s, u"Syntax error (missing operator) in query expression 'a b'."_s,
       u"Reserved error (2999); there is no message for this error."_s, u"Could not find file '%1'."_s},
      {QLocale::German, u"Kein aktueller Datensatz."_s, u"Syntaxfehler (missing operator) im Abfrageausdruck 'a b'."_s,
       u"Reservierter Fehler (2999); für diesen Fehler gibt es keine Meldung."_s,
       u"Die Datei '%1' wurde nicht gefunden."_s},
      {QLocale::French, u"No current record."_s, u"Syntax error (missing operator) in query expression 'a b'."_s,
       u"Reserved error (2999); there is no message for this error."_s, u"Could not find file '%1'."_s},
  };
  // French expects the English texts, so a language with no texts of its own falls back to
  // English.
  for (const auto& c : cases) {
    SCOPED_TRACE(QLocale::languageToString(c.language).toStdString());
    testing_support::InUserLanguage language(c.language);
    EXPECT_EQ(dao::errorDescription(dao::err::NoCurrentRecord), c.noCurrentRecord);
    // The two arguments fill the brackets and the quotes in order; German keeps "missing operator"
    // as given.
    EXPECT_EQ(dao::errorDescription(dao::err::SyntaxErrorInExpression, {u"missing operator"_s, u"a b"_s}), c.syntax);
    EXPECT_EQ(dao::errorDescription(2999), c.unknownNumber);
    // The full path from the tree stands in for %1, so the message must carry the whole path.
    EXPECT_EQ(missingFileText(), c.missingFile.arg(tree.file(u"fehlt.mdb"_s)));
  }
}

}  // namespace
