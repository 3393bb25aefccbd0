/*
 * Checks that withoutAccessKeyMarks drops each single ampersand, turns a doubled one into a
 * literal ampersand, removes a trailing lone one and gives empty text for empty text.
 */
#include "platform/values/access_keys.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(AccessKeys, MarksDroppedAsAListShowsACaption) {
  const struct {
    const char16_t* caption;
    const char16_t* shown;
  } kFaelle[] = {
      {u"Behörden und &Urkundensprache", u"Behörden und Urkundensprache"},
      {u"&Hilfe", u"Hilfe"},
      {u"Maß && Gewicht", u"Maß & Gewicht"},
      {u"&&&B", u"&B"},
      {u"am Ende &", u"am Ende "},
      {u"", u""},
  };
  for (const auto& fall : kFaelle)
    EXPECT_EQ(values::withoutAccessKeyMarks(fall.caption), QString::fromUtf16(fall.shown))
        << QString::fromUtf16(fall.caption).toStdString();
}

}  // namespace
