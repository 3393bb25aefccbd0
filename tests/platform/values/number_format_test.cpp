/*
 * Checks formatNumber patterns: 0 forces a digit and # shows one only when needed, so zero under
 * #### is empty; % multiplies by 100; halves round away from zero (2.5 gives 3, -2.5 gives -3,
 * 0.285 gives 0,29); the decimal mark printed is a comma; -0.001 rounds to 0,00 without a sign;
 * quoted text and backslash-escaped characters are copied as they are.
 */
#include "platform/values/number_format.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(NumberFormat, DigitPlacesPercentAndRounding) {
  const struct {
    double value;
    const char16_t* pattern;
    const char16_t* text;
  } cases[] = {
      {0.45678, u"#0.00 %", u"45,68 %"}, {0.007, u"#0.00 %", u"0,70 %"},  {1, u"#0.00 %", u"100,00 %"},
      {0.75, u"##0.0 %", u"75,0 %"},     {0.0005, u"##0.0 %", u"0,1 %"},  {0, u"####", u""},
      {7, u"000", u"007"},               {-7, u"000", u"-007"},           {2.5, u"0", u"3"},
      {-2.5, u"0", u"-3"},               {3.5, u"0", u"4"},               {1234.5, u"0.0", u"1234,5"},
      {12345, u"##0", u"12345"},         {12, u"####", u"12"},            {0.285, u"0.00", u"0,29"},
      {9.999, u"0.00", u"10,00"},        {1.5, u"0.0#", u"1,5"},          {1.25, u"#.##", u"1,25"},
      {0.5, u"#.##", u",5"},             {-0.001, u"0.00", u"0,00"},      {42, u"\"Nr. \"0", u"Nr. 42"},
      {5, u"\\#0", u"#5"},               {1e20, u"0", u"100000000000000000000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(values::formatNumber(c.value, c.pattern), QString::fromUtf16(c.text))
        << c.value << " " << QString::fromUtf16(c.pattern).toStdString();
}

}  // namespace
