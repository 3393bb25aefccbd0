// The user's language: the platform's own wording, Qt's texts and the month and day names
// follow it, while the regional settings stay the system's.
#include "platform/system/user_language.h"
#include "tests/support/user_language.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(UserLanguage, UntilSetItIsTheSystemsLanguage) {
  EXPECT_EQ(os::userLanguage(), QLocale::system().language());
  EXPECT_EQ(os::germanUser(), QLocale::system().language() == QLocale::German);
}

TEST(UserLanguage, WordingQtTextsAndMonthNamesFollowItButNotTheRegionalSettings) {
  const QLocale regional;
  const struct {
    QLocale::Language language;
    bool german;
    QString yes;  // Qt's own wording of a standard button
    QString december;
    QString monday;
  } cases[] = {
      {QLocale::German, true, u"&Ja"_s, u"Dezember"_s, u"Montag"_s},
      {QLocale::English, false, u"&Yes"_s, u"December"_s, u"Monday"_s},
      {QLocale::French, false, u"&Oui"_s, u"décembre"_s, u"lundi"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QLocale::languageToString(c.language).toStdString());
    testing_support::InUserLanguage language(c.language);
    EXPECT_EQ(os::userLanguage(), c.language);
    EXPECT_EQ(os::germanUser(), c.german);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), c.yes);
    EXPECT_EQ(os::userLocale().monthName(12), c.december);
    EXPECT_EQ(os::userLocale().dayName(1), c.monday);
    EXPECT_EQ(QLocale(), regional);
    EXPECT_EQ(QLocale().decimalPoint(), regional.decimalPoint());
  }
}

}  // namespace
