/*
 * Checks the dao pattern matcher and text ordering against tables of expected answers. likeMatches
 * takes a value and a pattern. isPlainPrefixPattern reports whether a pattern is plain text ending
 * in one star, and hands back that text. collate orders two texts like a comparison, returning a
 * negative, zero or positive number.
 */
#include "platform/dao/collation.h"
#include "platform/dao/like_pattern.h"

#include "tests/platform/dao/dao_test_support.h"

using namespace Qt::StringLiterals;

TEST(LikePattern, TheHostsPatterns) {
  struct Case {
    const char16_t* value;
    const char16_t* pattern;
    bool matches;
  };
  // In these rows `*` matches any run, `?` one character, `#` one digit, and `[...]` a class that
  // a leading `!` negates. Inside brackets `*`, `#`, `?` and `[` stand for themselves, while `%`
  // and `_` are plain characters. `ä` falls in `[a-z]` because the collation puts it between a and
  // b. `*ab?` against `abcabd` succeeds only if the star gives up its first try at `ab`.
  const Case cases[] = {
      {u"Müller", u"Mü*", true},       {u"MÜLLER", u"mü*", true},     {u"Muller", u"Mü*", false},
      {u"Ä", u"ä", true},              {u"abc", u"a?c", true},        {u"ac", u"a?c", false},
      {u"a1c", u"a#c", true},          {u"abc", u"a#c", false},       {u"b", u"[a-c]", true},
      {u"B", u"[a-c]", true},          {u"d", u"[a-c]", false},       {u"ä", u"[a-z]", true},
      {u"x", u"[!x]", false},          {u"y", u"[!x]", true},         {u"a*c", u"a[*]c", true},
      {u"abc", u"a[*]c", false},       {u"#", u"[#]", true},          {u"1", u"[#]", false},
      {u"?", u"[?]", true},            {u"a", u"[?]", false},         {u"[x", u"[[]x", true},
      {u"100%", u"100%", true},        {u"100x", u"100%", false},     {u"a_c", u"a_c", true},
      {u"abc", u"a_c", false},         {u"", u"*", true},             {u"abc", u"*b*", true},
      {u"abc", u"*d*", false},         {u"abcabd", u"*ab?", true},    {u"abcabc", u"*abd", false},
      {u"O'Brien", u"O'*", true},      {u"Straße", u"STRASSE", false}, {u"straße", u"STRAßE", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dao::likeMatches(QStringView(c.value), QStringView(c.pattern)), c.matches)
        << QString::fromUtf16(c.value).toStdString() << " LIKE " << QString::fromUtf16(c.pattern).toStdString();
}

TEST(LikePattern, PlainPrefixes) {
  QString prefix;
  EXPECT_TRUE(dao::isPlainPrefixPattern(u"Mü*", &prefix));
  EXPECT_EQ(prefix, u"Mü"_s);
  // A wildcard before the star, a leading star or no star at all each make the pattern not a plain
  // prefix.
  EXPECT_FALSE(dao::isPlainPrefixPattern(u"M?*", &prefix));
  EXPECT_FALSE(dao::isPlainPrefixPattern(u"*a", &prefix));
  EXPECT_FALSE(dao::isPlainPrefixPattern(u"abc", &prefix));
}

TEST(Collation, IgnoresCaseForEveryLetterButKeepsAccents) {
  EXPECT_EQ(dao::collate(u"Müller", u"MÜLLER"), 0);
  EXPECT_EQ(dao::collate(u"Ä", u"ä"), 0);
  EXPECT_LT(dao::collate(u"Muller", u"Müller"), 0);
  EXPECT_LT(dao::collate(u"a", u"ä"), 0);
  EXPECT_LT(dao::collate(u"ä", u"b"), 0);
  // The range bound used for prefix matches sorts after every text with the prefix.
  const QString bound = u"Mü"_s + QString::fromUcs4(&dao::kCollationMaximum, 1);
  // MÜLLERZZZ starts with Mü in another case and sorts below the bound; Mv lacks the prefix and
  // sorts above it.
  EXPECT_LT(dao::collate(u"MÜLLERZZZ", bound), 0);
  EXPECT_GT(dao::collate(u"Mv", bound), 0);
}
