#pragma once
// Numbers written by the platform's number patterns ("#0.00 %", "000").

#include <QString>
#include <QStringView>

namespace values {

// Digit places "0" (always a digit) and "#" (a digit only where the number has one), one "."
// shown as the regional decimal sign, "%" multiplying by 100 where it stands; text in double
// quotes and the character after "\" are literal, as is any other character. Rounds half away
// from zero, on the number's shortest decimal form, so 0.285 with two places is 0,29. A number
// whose integer part has more digits than the pattern places shows them all.
QString formatNumber(double value, QStringView pattern);

}  // namespace values
